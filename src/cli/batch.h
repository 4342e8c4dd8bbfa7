// sectionprops-cli --batch: CSV rows of plate dimensions in, one CSV row of every
// TSection field out per good row. Streams line by line: memory stays flat.
#pragma once

#include <cstdio>
#include <istream>

namespace sp {

/// Reads CSV from `in`, writes CSV to `out`, reports bad rows on `err` as "line N: MESSAGE".
/// Returns 0, or 1 when the header is unusable.
int RunBatch(std::istream &in, std::FILE *out, std::FILE *err);

} // namespace sp
