// The calculation run without a window: six dimension texts and the depth option in, a
// computed section or the noted error out.
#pragma once

#include "engine/section.h"
#include "run/number.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sp {

/// What the run needs from the window, texts exactly as the fields hold them.
struct TCalcInputs {
    std::string WebText;   ///< hw, or the overall depth d when UseBeamDepth [in.]
    std::string TwText;    ///< tw [in.]
    std::string BfcText;   ///< bfc [in.]
    std::string TfcText;   ///< tfc [in.]
    std::string BftText;   ///< bft [in.]
    std::string TftText;   ///< tft [in.]
    bool UseBeamDepth = false;
};

/// Either a computed section or the noted error (the first problem found).
struct TCalcResult {
    std::optional<TSection> Section;
    std::string Error;
    bool Ok() const { return Section.has_value(); }
};

/// Converts the texts in the order web, tw, bfc, tfc, bft, tft (the first failure is the
/// noted error), derives hw from the depth when asked, rejects a plate dimension that is
/// not a finite number greater than zero, runs both passes and rejects a section whose
/// results are not finite.
TCalcResult CalculateSection(const TCalcInputs &inputs, const TNumberFormat &format);

/// The six texts in the order of conversion: web, tw, bfc, tfc, bft, tft.
using TCalcTexts = std::array<std::string_view, 6>;

/// CalculateSection on texts held elsewhere (--batch takes them straight from its lines).
TCalcResult CalculateSection(const TCalcTexts &texts, bool useBeamDepth, const TNumberFormat &format);

/// The opening line of every warning the program gives.
inline constexpr char kWarningOpening[] = "Tavrik says, ''I'm uncertain about this!''";

/// The warning dialog's text around a noted error (carriage returns, no line feeds).
std::string BuildConversionWarning(const std::string &notedError);

} // namespace sp
