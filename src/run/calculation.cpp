#include "run/calculation.h"

#include <cmath>

namespace sp {

namespace {

// A plate value as the error messages show it: shortest text, regional decimal separator.
std::string ValueText(double value, const TNumberFormat &format)
{
    if (value == 0)
        return "0";
    std::string text = ShortestText(value);
    const auto dot = text.find('.');
    if (dot != std::string::npos)
        text.replace(dot, 1, format.DecimalSeparator);
    return text;
}

std::string CheckDimension(const char *name, double value, const TNumberFormat &format)
{
    if (std::isnan(value))
        return std::string("The ") + name + " must be a finite number greater than zero (it is not a number)";
    if (std::isinf(value))
        return std::string("The ") + name + " must be a finite number greater than zero (it is "
               + (value > 0 ? "too large" : "too large a negative number") + ")";
    if (!(value > 0))
        return std::string("The ") + name + " must be greater than zero (it is " + ValueText(value, format) + " in.)";
    return {};
}

} // namespace

TCalcResult CalculateSection(const TCalcInputs &inputs, const TNumberFormat &format)
{
    return CalculateSection(TCalcTexts{inputs.WebText, inputs.TwText, inputs.BfcText, inputs.TfcText, inputs.BftText,
                                       inputs.TftText},
                            inputs.UseBeamDepth, format);
}

TCalcResult CalculateSection(const TCalcTexts &texts, bool useBeamDepth, const TNumberFormat &format)
{
    TCalcResult result;
    double values[6];
    for (int k = 0; k < 6; ++k) {
        TParseResult parsed = ParseFloat(texts[k], format);
        if (!parsed.Ok) {
            result.Error = std::move(parsed.Error);
            return result;
        }
        values[k] = parsed.Value;
    }
    const double tw = values[1], bfc = values[2], tfc = values[3], bft = values[4], tft = values[5];
    const double hw = useBeamDepth ? (values[0] - tft) - tfc : values[0];

    const struct {
        const char *name;
        double value;
    } plates[6] = {{"web height hw", hw},
                   {"web thickness tw", tw},
                   {"compression flange width bfc", bfc},
                   {"compression flange thickness tfc", tfc},
                   {"tension flange width bft", bft},
                   {"tension flange thickness tft", tft}};
    for (const auto &plate : plates) {
        std::string error = CheckDimension(plate.name, plate.value, format);
        if (!error.empty()) {
            result.Error = std::move(error);
            return result;
        }
    }

    TSection &S = result.Section.emplace();
    S.hw = hw;
    S.bfc = bfc;
    S.tfc = tfc;
    S.bft = bft;
    S.tft = tft;
    S.tw = tw;
    S.CalcProperties(S);
    S.CalcSlenderness(S);

    // Extreme but positive plates can overflow or underflow a property; never print those.
    const char *badField = nullptr;
    ForEachField(S, [&](const char *name, auto value) {
        if constexpr (std::is_same_v<decltype(value), double>) {
            if (!badField && !std::isfinite(value))
                badField = name;
        }
    });
    if (badField) {
        result.Section.reset();
        result.Error = std::string("The section cannot be computed: ") + badField
                       + " is not a finite number (the dimensions are too large or too small)";
    }
    return result;
}

std::string BuildConversionWarning(const std::string &notedError)
{
    return std::string(kWarningOpening) + " \r \r" + notedError
           + ". \r \r Please make Tavrik happy by fixing the noted error.";
}

} // namespace sp
