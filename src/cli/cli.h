// sectionprops-cli: computes sections without a window (see README for the usage).
#pragma once

#include <cstdio>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace sp {

/// Runs the tool on `args` (without the program name). Exit status: 0 done, 1 an input (or a
/// batch row) was rejected or `out` did not take all of the output, 2 wrong usage.
int RunCli(const std::vector<std::string> &args, std::istream &in, std::FILE *out, std::FILE *err);

extern const char *const kCliUsage;

class TOutput;

/// Prints `sectionprops-cli VERSION` to `out`; returns 0.
int PrintVersion(TOutput &out);

/// Reports an option that no mode of the tool knows, in one line with a pointer to --help;
/// returns 2.
int UnknownOption(std::FILE *err, const std::string &option);

/// One line of a usage text: `head` (an option and its value, two spaces in), then `help`
/// from column 23, at least `leastGap` spaces after the head.
std::string UsageLine(const std::string &head, const char *help, std::size_t leastGap);

/// An option as a usage text shows it. Most have a line of their own; a few short ones share
/// the line of the option before them.
struct TUsageEntry {
    const char *Option;
    const char *Value = "";   ///< e.g. "N" in "--count N"; empty for a switch
    const char *Help = "";    ///< empty: the option stands alone
    std::size_t SameLine = 0; ///< 0: starts a line; else on the previous option's line, this many spaces after it
    std::size_t LeastGap = 2; ///< the least spaces between the option and its help
};

/// Appends `entry` to the usage text `text`: a line of its own, or the end of the last line.
void AppendUsage(std::string &text, const TUsageEntry &entry);

/// The usage lines of an option table whose rows hold their TUsageEntry as `Usage`.
template <class Option, std::size_t N> std::string UsageLines(const Option (&options)[N])
{
    std::string text;
    for (const Option &option : options)
        AppendUsage(text, option.Usage);
    return text;
}

/// Names as a message lists them: "a", "a and b", "a, b and c".
std::string AndList(const std::vector<std::string> &names);

/// Whether `usage` names `option` as a whole word, e.g. "--fy" but not "--f".
bool UsageNamesOption(const char *usage, const std::string &option);

/// Whether `arg` has the form of an option: a dash and more ("-" alone names standard input).
bool LooksLikeOption(const std::string &arg);

/// The value of the option at args[i], taken (i moves onto it): the next argument, unless
/// there is none or it starts with "--". An option's value never does, so an option given
/// without its value never swallows the option after it (a negative number still is a value).
std::optional<std::string> TakeOptionValue(const std::vector<std::string> &args, std::size_t &i);

} // namespace sp
