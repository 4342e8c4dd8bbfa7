#include "cli/checkoptions.h"

#include "cli/cli.h"
#include "run/quoted.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace sp {

bool TakeCheckOption(const std::vector<std::string> &args, std::size_t &i, TCheckOptions &options, bool &missingValue)
{
    const std::string &a = args[i];
    std::optional<std::string> *target = nullptr;
    if (a == "--fy")
        target = &options.Fy;
    else if (a == "--lb")
        target = &options.LbFeet;
    else if (a == "--cb")
        target = &options.Cb;
    else if (a == "--stiffener-spacing")
        target = &options.StiffenerSpacing;
    else if (a == "--method")
        target = &options.Method;
    else if (a == "--compression-flange")
        target = &options.CompressionFlange;
    else if (a == "--mu")
        target = &options.MuKipFt;
    else if (a == "--vu")
        target = &options.Vu;
    else if (a == "--tension-field") {
        options.TensionField = true;
        return true;
    } else {
        return false;
    }
    const std::optional<std::string> value = TakeOptionValue(args, i);
    missingValue = !value;
    if (value)
        *target = value;
    return true;
}

namespace {

// One of a choice's words (as the JSON writes them), in any case: the value it names.
template <class T>
std::optional<T> ParseChoice(std::string_view word, std::initializer_list<T> values, const char *(*name)(T))
{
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
    const TParseResult parsed = ParseFloat(text, format);
    if (!parsed.Ok)
        return std::string(name) + " must be a number: " + parsed.Error;
    value = parsed.Value;
    return {};
}

std::string ApplyCheckOptions(const TCheckOptions &options, const TNumberFormat &format, TDesignInputs &inputs)
{
    std::string error;
    if (options.Fy && !(error = ReadDesignNumber("Fy", *options.Fy, format, inputs.Fy)).empty())
        return error;
    if (options.LbFeet) {
        double feet = 0;
        if (!(error = ReadDesignNumber("Lb", *options.LbFeet, format, feet)).empty())
            return error;
        inputs.Lb = feet * kInchesPerFoot;
    }
    if (options.Cb && !(error = ReadDesignNumber("Cb", *options.Cb, format, inputs.Cb)).empty())
        return error;
    if (options.StiffenerSpacing) {
        double a = 0;
        if (!(error = ReadDesignNumber("The stiffener spacing a", *options.StiffenerSpacing, format, a)).empty())
            return error;
        inputs.StiffenerSpacing = a;
    }
    if (options.MuKipFt) {
        double kipFt = 0;
        if (!(error = ReadDesignNumber("Mu", *options.MuKipFt, format, kipFt)).empty())
            return error;
        inputs.Mu = kipFt * kInchesPerFoot;
    }
    if (options.Vu) {
        double kips = 0;
        if (!(error = ReadDesignNumber("Vu", *options.Vu, format, kips)).empty())
            return error;
        inputs.Vu = kips;
    }
    if (options.TensionField)
        inputs.TensionField = true;
    if (options.Method)
        inputs.Method = *ParseDesignMethod(*options.Method); // checked as usage
    if (options.CompressionFlange) {
        const auto flange = ParseCompressionFlange(*options.CompressionFlange);
        if (!flange)
            return "The compression flange must be top or bottom (it is " + QuotedText(*options.CompressionFlange)
                   + ")";
        inputs.CompressionFlange = *flange;
    }
    return {};
}

} // namespace sp
