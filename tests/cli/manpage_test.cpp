// The manual page sectionprops-cli(1) against the tool's own --help texts.
#include "cli/cli.h"
#include "cli/searchcli.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// The long options a text names: "--fy" in "--fy KSI", "--format" in "--format report|json".
std::set<std::string> LongOptions(const std::string &text, const std::string &dash)
{
    std::set<std::string> options;
    // The name must start with a lower-case letter and may go on with letters and dashes, so "--fy
    // KSI" yields "fy" and "--min-zx IN3" yields "min-zx". The first group asks for the start of
    // the text, or a character that is not a letter, digit, backslash or hyphen, so "x--no" is
    // skipped, and so is a pair of dashes that begins inside a longer run of dashes.
    const std::regex option("(^|[^A-Za-z0-9\\\\-])" + dash + dash + "([a-z](?:[a-z]|" + dash + ")*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        options.insert("--" + std::regex_replace((*it)[2].str(), std::regex(dash), "-"));
    return options;
}

std::string ManPage()
{
    std::ifstream file(SP_CLI_MAN_PAGE);
    // EXPECT rather than ASSERT, since an unreadable page only yields an empty text; the
    // comparison in the test then reports every option as missing.
    EXPECT_TRUE(file) << SP_CLI_MAN_PAGE;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(CliManual, NamesEveryOptionOfTheHelpAndNoOther)
{
    // Both usage texts are merged into one set, so an option that appears in each is counted once.
    std::set<std::string> help = LongOptions(sp::kCliUsage, "-");
    help.merge(LongOptions(sp::kSearchUsage, "-"));
    // The page writes an option's dashes as roff's minus sign, "\-".
    const std::set<std::string> page = LongOptions(ManPage(), "\\\\-");
    // Guards against a regex that matches nothing: with both sets empty, the two loops below would
    // pass vacuously.
    ASSERT_GT(help.size(), 30u) << "the help texts were read";
    for (const std::string &option : help)
        EXPECT_TRUE(page.count(option)) << option << " is missing from the manual page";
    for (const std::string &option : page)
        EXPECT_TRUE(help.count(option)) << option << " is in the manual page but not in --help";
}

TEST(CliManual, LongOptionsFindsWholeOptionsInBothSpellings)
{
    EXPECT_EQ(LongOptions("  --fy KSI   --min-zx IN3|x--no\n--format report", "-"),
              (std::set<std::string>{"--fy", "--min-zx", "--format"}));
    EXPECT_EQ(LongOptions(".BI \\-\\-stiffener\\-spacing \" IN\"\n.B \\-\\-check", "\\\\-"),
              (std::set<std::string>{"--stiffener-spacing", "--check"}));
}

} // namespace
