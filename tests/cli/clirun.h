// Runs sectionprops-cli in the test's own process, its output and messages caught.
#pragma once

#include "cli/cli.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace sp::test {

struct CliRun {
    int status = -1;
    std::string out, err;
};

inline std::string Slurp(std::FILE *f)
{
    std::rewind(f);
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    std::fclose(f);
    return text;
}

// Runs the tool in this process; with `out`, writes there (and closes it) instead of into
// CliRun::out.
inline CliRun Cli(std::vector<std::string> args, const std::string &input = "", std::FILE *out = nullptr)
{
    std::istringstream in(input);
    std::FILE *to = out ? out : std::tmpfile();
    std::FILE *err = std::tmpfile();
    CliRun r;
    r.status = sp::RunCli(args, in, to, err);
    if (out)
        std::fclose(out);
    else
        r.out = Slurp(to);
    r.err = Slurp(err);
    return r;
}

} // namespace sp::test
