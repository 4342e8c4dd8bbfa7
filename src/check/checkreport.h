// The "Design Check" block that follows the property report when the check is asked for.
#pragma once

#include "check/check.h"
#include "run/number.h"

#include <string>
#include <vector>

namespace sp {

/// "LRFD" or "ASD".
const char *DesignMethodName(TDesignMethod method);

/// The block's lines: the inputs (the demands when given), the classification, each limit
/// state's Mn [kip-ft] with the one that governs, the design strengths by inputs.Method (each
/// followed by its demand's ratio, two decimals, when given), and the proportion limits.
std::vector<std::string> BuildDesignCheckLines(const TDesignCheck &check, const TDesignInputs &inputs,
                                               const TNumberFormat &format);

/// The block when the check cannot be made: its head and the reason.
std::vector<std::string> BuildDesignCheckErrorLines(const std::string &reason);

} // namespace sp
