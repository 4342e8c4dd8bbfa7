// The section from six texts: the six dimension texts and the depth option in, a computed
// section or the noted error out. The whole run with its report and check is RunReport
// (document/calculationrun.h), built on this.
#pragma once

#include "engine/section.h"
#include "run/number.h"
#include "run/plates.h"

#include <optional>
#include <string>
#include <string_view>

namespace sp {

/// The plates as typed: texts exactly as the fields hold them (the web's
/// is hw, or the overall depth d when UseBeamDepth).
struct TPlateTexts {
    TPlateValues<std::string> Texts;
    bool UseBeamDepth = false;
};

/// Either a computed section or the noted error (the first problem found).
struct TSectionResult {
    std::optional<TSection> Section;
    std::string Error;
    bool Ok() const { return Section.has_value(); }
};

/// Converts the texts in kConversionOrder (the first failure is the noted error), derives
/// hw from the depth when asked, rejects a plate dimension that is not a finite number
/// greater than zero, runs both passes and rejects a section whose results are not finite.
TSectionResult SectionFromTexts(const TPlateValues<std::string_view> &texts, bool useBeamDepth,
                                const TNumberFormat &format);

/// SectionFromTexts on texts held as strings.
TSectionResult SectionFromTexts(const TPlateTexts &inputs, const TNumberFormat &format);

/// The opening line of every warning the program gives.
inline constexpr char kWarningOpening[] = "Tavrik says, ''I'm uncertain about this!''";

/// The warning dialog's text around a noted error (carriage returns, no line feeds).
std::string BuildConversionWarning(const std::string &notedError);

} // namespace sp
