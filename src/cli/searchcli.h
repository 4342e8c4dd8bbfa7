// sectionprops-cli --search: the lightest girders on a grid of stocked plates.
#pragma once

#include "cli/messages.h"

#include <cstdio>
#include <string>
#include <vector>

namespace sp {

/// Runs the search on `args` (the whole command line but the program name, --search among
/// them). Exit status: 0 found, 1 a bad value or no section meets the requirements, 2 wrong usage.
int RunSearchCli(const std::vector<std::string> &args, TOutput &out, std::FILE *err);

extern const char *const kSearchUsage;

} // namespace sp
