/*
 * Turns the six plate texts into a section: each text is parsed in kConversionOrder and the first
 * parse error ends the run; with the depth option the web height becomes the depth less both
 * flange thicknesses; each dimension is then checked, in the same order, for underflow, NaN,
 * infinity and a value not above zero; only then is ComputeSection run, and the section is dropped
 * when any of its double fields is not finite. It also wraps a noted error in the warning dialog's
 * text.
 */
#include "run/calculation.h"

#include "engine/fields.h"
#include "engine/units.h"
#include "run/shortest.h"

#include <cmath>

namespace sp {

namespace {

// A plate value as the error messages show it: shortest text, regional decimal separator.
std::string ValueText(double value, const TNumberFormat &format)
{
    // Zero, negative zero included, is written as "0".
    if (value == 0)
        return "0";
    return WithDecimalSeparator(ShortestText(value), format);
}

std::string CheckDimension(const char *name, double value, bool underflow, const TNumberFormat &format)
{
    if (underflow) // not zero as typed: "(it is 0 in.)" would say what the user never wrote
        return std::string("The ") + name
               + " is too small to be a plate size (it is nearer zero than any number the program holds)";
    // NaN is tested before the sign test below, which NaN would also fail, so it gets its own
    // message.
    if (std::isnan(value))
        return std::string("The ") + name + " must be a finite number greater than zero (it is not a number)";
    if (std::isinf(value))
        return std::string("The ") + name + " must be a finite number greater than zero (it is "
               + (value > 0 ? "too large" : "too large a negative number") + ")";
    if (!(value > 0))
        return std::string("The ") + name + " must be greater than zero (it is " + ValueText(value, format)
               + UnitSuffix(TQuantity::Length) + ")";
    return {};
}

} // namespace

TSectionResult SectionFromTexts(const TPlateTexts &inputs, const TNumberFormat &format)
{
    TPlateValues<std::string_view> texts;
    // The views point into the caller's strings and stay valid only for this call.
    for (std::size_t k = 0; k < kPlateCount; ++k)
        texts.Items[k] = inputs.Texts.Items[k];
    return SectionFromTexts(texts, inputs.UseBeamDepth, format);
}

TSectionResult SectionFromTexts(const TPlateValues<std::string_view> &texts, bool useBeamDepth,
                                const TNumberFormat &format)
{
    TSectionResult result;
    TPlates values;
    TPlateValues<bool> underflows;
    for (const TPlate plate : kConversionOrder) {
        TParseResult parsed = ParseFloat(texts[plate], format);
        if (!parsed.Ok) {
            result.Error = std::move(parsed.Error);
            return result;
        }
        values.*PlateInfo(plate).Member = parsed.Value;
        underflows[plate] = parsed.Underflow;
    }
    if (useBeamDepth) {
        // hw held the depth d here: d = 20, tft = 1, tfc = 0.75 gives hw = 18.25; a result not
        // above zero is caught by the checks below.
        values.hw = (values.hw - values.tft) - values.tfc;
        underflows[TPlate::Web] = false; // a depth, not the web: its web height is judged as it is
    }

    for (const TPlate plate : kConversionOrder) {
        std::string error =
            CheckDimension(PlateInfo(plate).Words, values.*PlateInfo(plate).Member, underflows[plate], format);
        if (!error.empty()) {
            result.Error = std::move(error);
            return result;
        }
    }

    // emplace returns the stored section, so S refers to the result's own copy.
    const TSection &S = result.Section.emplace(ComputeSection(values));

    // Extreme but positive plates can overflow or underflow a property; never print those.
    const char *badField = nullptr;
    // Only double fields are tested; the first field found not finite is the one named.
    ForEachField(S, [&](const char *name, auto value) {
        if constexpr (std::is_same_v<decltype(value), double>) {
            if (!badField && !std::isfinite(value))
                badField = name;
        }
    });
    if (badField) {
        // Clearing the section keeps Ok() false whenever Error is set.
        result.Section.reset();
        result.Error = std::string("The section cannot be computed: ") + badField
                       + " is not a finite number (the dimensions are too large or too small)";
    }
    return result;
}

std::string BuildConversionWarning(const std::string &notedError)
{
    // Lines are parted by carriage returns with spaces between, with no line feeds.
    return std::string(kWarningOpening) + " \r \r" + notedError
           + ". \r \r Please make Tavrik happy by fixing the noted error.";
}

} // namespace sp
