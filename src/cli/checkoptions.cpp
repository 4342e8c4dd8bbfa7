/*
 * Turns the design check's command-line options into design inputs in two stages. TakeCheckOption
 * matches an argument against the kDesignInputs table and stores its raw text by key.
 * CheckOptionWordsError vets the method and flange words as usage. ApplyCheckOptions then reads
 * each stored text into a TDesignInputs, with the number format the caller chooses. The usage
 * lines and the option list are built from the same table.
 */
#include "cli/checkoptions.h"

#include "cli/cli.h"
#include "run/quoted.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace sp {

// A switch stores an empty text because it takes no value. A value option stores nothing and sets
// missingValue when TakeOptionValue finds no next argument, or finds one starting with "--".
// Returns true whenever args[i] matched, even with its value missing, so the caller can name the
// option in its usage error.
bool TakeCheckOption(const std::vector<std::string> &args, std::size_t &i, TCheckOptions &options, bool &missingValue)
{
    for (const TDesignKeyInfo &input : kDesignInputs) {
        if (args[i] != input.Option)
            continue;
        if (input.Kind == TDesignValueKind::Flag) {
            options[input.Key] = std::string();
            return true;
        }
        const std::optional<std::string> value = TakeOptionValue(args, i);
        missingValue = !value;
        if (value)
            options[input.Key] = value;
        return true;
    }
    return false;
}

std::string CheckOptionsUsage()
{
    std::string text;
    for (const TDesignKeyInfo &input : kDesignInputs)
        AppendUsage(text, {input.Option, input.Value, input.Help});
    return text;
}

std::string CheckOptionList()
{
    std::string list;
    // The first option has no separator, the last gets " and ", the others ", ". For example,
    // three options a, b, c give "a, b and c", and a single one stands alone.
    for (std::size_t k = 0; k < kDesignInputs.size(); ++k)
        list += (k == 0 ? "" : k + 1 == kDesignInputs.size() ? " and " : ", ") + std::string(kDesignInputs[k].Option);
    return list;
}

std::string CheckOptionWordsError(const TCheckOptions &options)
{
    // These words are refused here, at usage time (exit 2), before ApplyCheckOptions reads them;
    // the method branch there dereferences its parse result unchecked.
    if (const auto &method = options[TDesignKey::Method]; method && !ParseDesignMethod(*method))
        return std::string(DesignKeyInfo(TDesignKey::Method).Option) + " must be lrfd or asd";
    if (const auto &flange = options[TDesignKey::CompressionFlange]; flange && !ParseCompressionFlange(*flange))
        return std::string(DesignKeyInfo(TDesignKey::CompressionFlange).Option) + " must be top or bottom";
    return {};
}

namespace {

// One of a choice's words (as the JSON writes them), in any case: the value it names.
template <class T>
std::optional<T> ParseChoice(std::string_view word, std::initializer_list<T> values, const char *(*name)(T))
{
    // Each byte goes through unsigned char so std::tolower never sees a negative value. The match
    // is exact after lowering, so it succeeds only when name(value) is itself lowercase.
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (T value : values)
        if (lower == name(value))
            return value;
    return std::nullopt;
}

} // namespace

std::optional<TDesignMethod> ParseDesignMethod(std::string_view word)
{
    return ParseChoice(word, {TDesignMethod::Lrfd, TDesignMethod::Asd}, DesignMethodWord);
}

std::optional<TCompressionFlange> ParseCompressionFlange(std::string_view word)
{
    return ParseChoice(word, {TCompressionFlange::Top, TCompressionFlange::Bottom}, CompressionFlangeWord);
}

std::string ReadDesignNumber(const char *name, std::string_view text, const TNumberFormat &format, double &value)
{
    // On a parse failure `value` is left as it was and the message starts with the option's name;
    // success returns an empty string.
    const TParseResult parsed = ParseFloat(text, format);
    if (!parsed.Ok)
        return std::string(name) + " must be a number: " + parsed.Error;
    value = parsed.Value;
    return {};
}

std::string ApplyCheckOptions(const TCheckOptions &options, const TNumberFormat &format, TDesignInputs &inputs)
{
    // Inputs whose option was not given keep the value already in `inputs`, so the caller's base
    // values or file values stay. The first bad text ends the loop, and the inputs applied before
    // it remain changed.
    for (const TDesignKeyInfo &input : kDesignInputs) {
        const std::optional<std::string> &text = options[input.Key];
        if (!text)
            continue;
        switch (input.Kind) {
        case TDesignValueKind::Number: {
            double value = 0;
            if (std::string error = ReadDesignNumber(input.Name, *text, format, value); !error.empty())
                return error;
            // A table entry points either at a plain member (Number) or at an optional one
            // (OptionalNumber); the value is converted by InHeldUnit for the entry's quantity
            // before it is stored.
            if (input.Number)
                inputs.*input.Number = InHeldUnit(input.Quantity, value);
            else
                inputs.*input.OptionalNumber = InHeldUnit(input.Quantity, value);
            break;
        }
        // The switch's text is not read: being given sets TensionField.
        case TDesignValueKind::Flag: inputs.TensionField = true; break;
        case TDesignValueKind::Method: inputs.Method = *ParseDesignMethod(*text); break; // checked as usage
        case TDesignValueKind::Flange: {
            const auto flange = ParseCompressionFlange(*text);
            if (!flange)
                return "The compression flange must be top or bottom (it is " + QuotedText(*text) + ")";
            inputs.CompressionFlange = *flange;
            break;
        }
        }
    }
    return {};
}

} // namespace sp
