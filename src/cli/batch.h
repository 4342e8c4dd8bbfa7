// sectionprops-cli --batch: CSV rows of plate dimensions in, one CSV row of every
// TSection field out per good row. Streams line by line through fixed buffers: memory
// stays flat whatever the input.
#pragma once

#include <cstdio>
#include <istream>
#include <optional>
#include <string>

#include "cli/messages.h"
#include "check/check.h"

namespace sp {

/// Reads CSV from `in`, writes CSV to `out`, reports bad rows on `err` as "line N: MESSAGE".
/// With `check`, each row also gets the design check (columns check_*), its inputs taken
/// from `check` and the row's optional columns fy, lb (feet), cb, stiffener_spacing, mu
/// (kip-ft) and vu (kips); the demands and their ratios end the check's columns.
/// A line longer than TLineReader::kMaxLine is a bad row; a header that long ends the run.
/// A UTF-8 byte order mark before the header is passed over. Returns 0 when every row was
/// written, 1 when a row was rejected (the good ones are written still) or the header is
/// unusable. Stops reading once `out` has failed. When `in` cannot be read (a folder, an I/O
/// error) says "cannot read SOURCE: REASON" and returns 1; the rows before stay written.
int RunBatch(std::istream &in, TOutput &out, std::FILE *err, const std::optional<TDesignInputs> &check = std::nullopt,
             const std::string &source = "standard input");

/// RunBatch on the file at `path`; a file that cannot be opened is said as one that cannot
/// be read (exit 1).
int RunBatchFile(const std::string &path, TOutput &out, std::FILE *err,
                 const std::optional<TDesignInputs> &check = std::nullopt);

} // namespace sp
