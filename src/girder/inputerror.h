// Internal to the girder layer: the message that names an input out of its range.
#pragma once

#include "run/number.h"

#include <string>

namespace sp {

/// Empty when `value` lies in [low, high] (low excluded when lowOpen); else the message naming
/// the input, e.g. "The span must be greater than zero and at most 1000 ft (it is -5 ft)".
std::string GirderRangeError(const std::string &name, double value, double low, bool lowOpen, double high,
                             const std::string &unit, const TNumberFormat &format);

} // namespace sp
