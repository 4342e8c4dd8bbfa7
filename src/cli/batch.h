// sectionprops-cli --batch: CSV rows of plate dimensions in, one CSV row of every
// TSection field out per good row. Streams line by line: memory stays flat.
#pragma once

#include <cstdio>
#include <istream>
#include <optional>

#include "design/check.h"

namespace sp {

/// Reads CSV from `in`, writes CSV to `out`, reports bad rows on `err` as "line N: MESSAGE".
/// With `check`, each row also gets the design check (columns check_*), its inputs taken
/// from `check` and the row's optional columns fy, lb (feet), cb and stiffener_spacing.
/// Returns 0, or 1 when the header is unusable.
int RunBatch(std::istream &in, std::FILE *out, std::FILE *err, const std::optional<TDesignInputs> &check = std::nullopt);

} // namespace sp
