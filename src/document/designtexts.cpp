/*
 * Converts the design inputs between the texts that the file and the window hold and the values in
 * TDesignInputs, one key at a time, as DesignKeyInfo describes each key. ReadDesignTexts starts
 * from default inputs and calls ReadDesignText for each entry of kDesignInputs. ReadDesignText
 * dispatches on the key's kind: the flag, method and flange are matched as words, and numbers go
 * through ReadFileNumber and then SetDesignNumber, which applies the key's Scale. DesignText and
 * DesignTextsOf go the other way, writing numbers with ScaledShortestText and the same Scale.
 * Failures come back as messages, and success as an empty string.
 */
#include "document/designtexts.h"

#include "check/checkreport.h"
#include "document/inifile.h"
#include "run/quoted.h"
#include "run/shortest.h"

#include <cmath>

namespace sp {

namespace {

// The file's numbers, whatever the region of the machine that wrote them.
const TNumberFormat kFileNumbers{".", ""};

// The flange in compression as the file names it.
const QString kTopText = QStringLiteral("Top");
const QString kBottomText = QStringLiteral("Bottom");

// Builds messages such as "Fy: '36,5' is not a number" from the name, the quoted text and the
// expected words.
std::string Unreadable(const std::string &name, const QString &text, const char *expected)
{
    return name + ": " + QuotedText(text.toStdString()) + " is not " + expected;
}

} // namespace

// Each text is placed by its info's Key, so the array follows the enum order and not the order of
// kDesignInputs. A key missing from kDesignInputs keeps an empty text.
std::array<QString, kDesignKeyCount> TDesignTexts::DefaultItems()
{
    std::array<QString, kDesignKeyCount> items;
    for (const TDesignKeyInfo &info : kDesignInputs)
        items[static_cast<std::size_t>(info.Key)] = QString::fromLatin1(info.DefaultText);
    return items;
}

std::string ReadDesignText(TDesignKey key, const QString &text, const std::string &name, TDesignInputs &inputs)
{
    const TDesignKeyInfo &info = DesignKeyInfo(key);
    switch (info.Kind) {
    case TDesignValueKind::Flag: {
        // A whole number, as the file's other switches are read; anything else is no choice.
        const std::optional<qint64> number = ParseIniWholeNumber(text);
        if (!number)
            return Unreadable(name, text, "0 or 1");
        inputs.TensionField = *number != 0;
        return {};
    }
    case TDesignValueKind::Method: {
        // The text is trimmed and compared case-insensitively, so " lrfd " reads as LRFD. The
        // names compared are the ones DesignText writes back.
        const QString word = text.trimmed();
        if (word.compare(QLatin1String(DesignMethodName(TDesignMethod::Lrfd)), Qt::CaseInsensitive) == 0)
            inputs.Method = TDesignMethod::Lrfd;
        else if (word.compare(QLatin1String(DesignMethodName(TDesignMethod::Asd)), Qt::CaseInsensitive) == 0)
            inputs.Method = TDesignMethod::Asd;
        else
            return Unreadable(name, text, "LRFD or ASD");
        return {};
    }
    case TDesignValueKind::Flange: {
        const QString word = text.trimmed();
        // An empty text means the top flange, which matches DesignText writing nothing for Top, so
        // an untouched value reads back the same.
        if (word.isEmpty() || word.compare(kTopText, Qt::CaseInsensitive) == 0)
            inputs.CompressionFlange = TCompressionFlange::Top;
        else if (word.compare(kBottomText, Qt::CaseInsensitive) == 0)
            inputs.CompressionFlange = TCompressionFlange::Bottom;
        else
            return Unreadable(name, text, "Top or Bottom");
        return {};
    }
    // Numbers fall through to the shared path below.
    case TDesignValueKind::Number: break;
    }

    // A text of only whitespace counts as empty. A required number reports "name is empty" and
    // leaves `inputs` unchanged, while an optional one becomes "not given".
    if (text.trimmed().isEmpty()) {
        if (!info.Optional)
            return name + " is empty";
        SetDesignNumber(key, std::nullopt, inputs);
        return {};
    }
    double value = 0;
    std::string error = ReadFileNumber(text, name, value);
    // On a failure nothing is stored, so the input keeps its previous value: the default when
    // ReadDesignTexts is the caller.
    if (error.empty())
        SetDesignNumber(key, value, inputs);
    return error;
}

std::string ReadFileNumber(const QString &text, const std::string &name, double &value, const char *pointNote)
{
    const TParseResult parsed = ParseFloat(text.toStdString(), kFileNumbers);
    // Infinities and NaN are refused here even if ParseFloat accepts them.
    if (!parsed.Ok || !std::isfinite(parsed.Value)) {
        // A decimal comma reads as a number on the screen of a region that writes one: say
        // why it is none here.
        const TParseResult withComma = ParseFloat(text.toStdString(), TNumberFormat{",", ""});
        // The note is added only when the text has a comma and would parse as a finite number with
        // a comma separator: "36,5" gets the note, "abc," does not.
        const bool comma = text.contains(u',') && withComma.Ok && std::isfinite(withComma.Value);
        return Unreadable(name, text, "a number") + (comma ? std::string(" (") + pointNote + ")" : std::string());
    }
    value = parsed.Value;
    return {};
}

void SetDesignNumber(TDesignKey key, std::optional<double> value, TDesignInputs &inputs)
{
    const TDesignKeyInfo &info = DesignKeyInfo(key);
    // The scale is applied before storing: with a Scale of 2, a read 10 is stored as 20.
    if (value)
        *value *= info.Scale();
    // A required number with no value gets the default from a fresh TDesignInputs, and an optional
    // one stores "not given". A key with neither pointer is left alone.
    if (info.Number)
        inputs.*info.Number = value.value_or(TDesignInputs().*info.Number);
    else if (info.OptionalNumber)
        inputs.*info.OptionalNumber = value;
}

std::string ReadDesignTexts(const TDesignTexts &texts, TDesignInputs &inputs,
                            const std::function<std::string(const TDesignKeyInfo &)> &name)
{
    // Reset first, so an input whose text fails keeps its default.
    inputs = TDesignInputs();
    std::string first;
    for (const TDesignKeyInfo &info : kDesignInputs) {
        // Reading goes on after a failure so that every readable input is set; only the first
        // non-empty message is kept.
        const std::string error = ReadDesignText(info.Key, texts[info.Key], name ? name(info) : info.Name, inputs);
        if (first.empty())
            first = error;
    }
    return first;
}

QString DesignNumberText(double value) { return QString::fromStdString(ShortestText(value)); }

QString DesignText(TDesignKey key, const TDesignInputs &inputs)
{
    const TDesignKeyInfo &info = DesignKeyInfo(key);
    auto number = [&](const std::optional<double> &value) {
        return value ? QString::fromStdString(ScaledShortestText(*value, info.Scale())) : QString();
    };
    if (info.Number)
        return number(inputs.*info.Number);
    if (info.OptionalNumber)
        return number(inputs.*info.OptionalNumber);
    // Keys without a number pointer are written by kind here; any other key gets an empty text.
    switch (key) {
    case TDesignKey::TensionField: return inputs.TensionField ? QStringLiteral("1") : QStringLiteral("0");
    case TDesignKey::Method: return QString::fromLatin1(DesignMethodName(inputs.Method));
    case TDesignKey::CompressionFlange:
        // Top is written as an empty text, which ReadDesignText reads back as Top.
        return inputs.CompressionFlange == TCompressionFlange::Bottom ? kBottomText : QString();
    default: return {};
    }
    return {};
}

TDesignTexts DesignTextsOf(const TDesignInputs &inputs)
{
    TDesignTexts texts;
    for (const TDesignKeyInfo &info : kDesignInputs)
        texts[info.Key] = DesignText(info.Key, inputs);
    return texts;
}

} // namespace sp
