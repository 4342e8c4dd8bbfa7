// The "Girder Design" block that follows the property report (and the design check's block)
// when the girder is asked for: its inputs, the section's own weight, the braced segments as
// a table, the shear regions, the deflections and the verdict. Set in a fixed-width font.
#pragma once

#include "girder/girder.h"
#include "run/number.h"

#include <string>
#include <vector>

namespace sp {

/// The block's lines: spans, positions and Lb in ft, loads in kip/ft and kips, moments in
/// kip-ft, forces in kips, deflections in in.; Cb and the ratios to two decimals.
std::vector<std::string> BuildGirderReportLines(const TGirderResult &result, const TGirderInputs &girder,
                                                const TDesignInputs &design, const TNumberFormat &format);

/// The block when the girder cannot be rated: its head and the reason.
std::vector<std::string> BuildGirderErrorLines(const std::string &reason);

} // namespace sp
