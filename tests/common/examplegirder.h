// The example girder every layer's tests use: compression flange 14.7 x 1.03, web
// 14.7 x 0.645, tension flange 12 x 0.75 [in.]; its texts and options.
#pragma once

#include "run/calculation.h"

#include <string>
#include <utility>
#include <vector>

namespace sp::test {

/// The girder of the report's worked example.
inline constexpr TPlates kExampleGirder{14.7, 1.03, 14.7, 0.645, 12, 0.75};

/// The six texts, by plate (the numbers of kExampleGirder as typed).
inline constexpr TPlateValues<const char *> kExampleTexts{{"14.7", "1.03", "14.7", "0.645", "12", "0.75"}};

/// The texts as the run takes them (web height, not depth).
inline TPlateTexts ExampleInputs()
{
    TPlateTexts in;
    for (std::size_t k = 0; k < kPlateCount; ++k)
        in.Texts.Items[k] = kExampleTexts.Items[k];
    return in;
}

/// The computed example girder.
inline TSection ExampleSection() { return *SectionFromTexts(ExampleInputs(), TNumberFormat{".", ","}).Section; }

/// (window field, text) pairs, in the window's order.
inline std::vector<std::pair<const char *, const char *>> ExampleFieldTexts()
{
    std::vector<std::pair<const char *, const char *>> fields;
    for (const TPlateInfo &plate : kPlates)
        fields.emplace_back(plate.FieldName, kExampleTexts[plate.Plate]);
    return fields;
}

/// The command line's plate options: --bfc 14.7 ... --tft 0.75.
inline std::vector<std::string> ExampleOptions()
{
    std::vector<std::string> args;
    for (const TPlateInfo &plate : kPlates) {
        args.push_back(std::string("--") + plate.Symbol);
        args.push_back(kExampleTexts[plate.Plate]);
    }
    return args;
}

} // namespace sp::test
