// sectionprops-cli: computes sections without a window (see README for the usage).
#pragma once

#include <cstdio>
#include <istream>
#include <string>
#include <vector>

namespace sp {

/// Runs the tool on `args` (without the program name). Exit status: 0 done, 1 an input (or a
/// batch row) was rejected or `out` did not take all of the output, 2 wrong usage.
int RunCli(const std::vector<std::string> &args, std::istream &in, std::FILE *out, std::FILE *err);

extern const char *const kCliUsage;

} // namespace sp
