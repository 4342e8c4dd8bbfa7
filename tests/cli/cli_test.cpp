/*
 * Runs the command-line program through sp::test::Cli, which takes the arguments, the text for
 * standard input and optionally the output stream, and gives back the exit status, standard output
 * and standard error. The tests cover each mode: the single-section report in text, JSON, RTF and
 * SVG; the batch CSV mode; the design check with its demands; and the search over a grid of
 * plates. The exit statuses are 0 for success, 1 for input that is rejected or output that cannot
 * be written, and 2 for usage errors. Most tests compare whole messages, or find fixed markers in
 * the output with the helpers With, CsvCells, CsvNumbers and JsonValue. Input files are written by
 * WriteTemp into a QTemporaryDir that lasts for one test.
 */
#include "cli/cli.h"
#include "cli/searchcli.h"
#include "sp_config.h"

#include "clirun.h"
#include "examplegirder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <regex>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

using sp::test::Cli;
using sp::test::CliRun;

// The example girder's section options, built once and shared by every test below.
const std::vector<std::string> kExample = sp::test::ExampleOptions();

// Takes args by value and returns the copy with more appended, so calls nest: With(With(kExample,
// head), extra) adds two groups in that order.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string> &more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

} // namespace

TEST(Cli, PrintsTheExampleReport)
{
    // The locale and the date are fixed so that the compared lines do not depend on the machine or
    // the day.
    const CliRun r = Cli(With(kExample, {"--locale", "en_US", "--date", "2026-12-17", "--design-by", "AB"}));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::istringstream lines(r.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);)
        got.push_back(line);
    // The report's length is fixed at 110 lines, so a line added anywhere moves every index
    // checked below.
    ASSERT_EQ(got.size(), 110u);
    EXPECT_EQ(got[5], "Design By:  AB                   Date:  12/17/26");
    // Indexes count from zero. en_US groups thousands with a comma and shows Ix with no decimals,
    // so 1573 reads "1,573".
    EXPECT_EQ(got[52], "Ix (in.4) = 1,573");
    EXPECT_EQ(got[60], "Ixy (in.4) = 599,330");
    EXPECT_EQ(got[92], "Cw (in.6) = 18,802");
    EXPECT_EQ(got[109], "Zy (in.3) = 84");
}

TEST(Cli, HeadOptionsAndLocale)
{
    const CliRun r =
        Cli({"--locale", "de_DE", "--date", "2026-12-17", "--no-design-by", "--comments", "Girder G1\nspan 60 ft",
             "--bfc", "14,7", "--tfc", "1,03", "--hw", "14,7", "--tw", "0,645", "--bft", "12", "--tft", "0,75"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nRun Date:  17.12.26\n\nGirder G1\nspan 60 ft\n\nDimensions\n"), std::string::npos) << r.out;
    // de_DE swaps both separators: the thousands of Ix take a point (1.573), and bfc takes a comma
    // and four decimals (14,7000).
    EXPECT_NE(r.out.find("\nIx (in.4) = 1.573\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nbfc (in.) = 14,7000\n"), std::string::npos);
}

TEST(Cli, DepthOption)
{
    // With --depth the --hw value 30 is the overall depth d. The web height becomes 30 - 1.5 - 1 =
    // 27.5, taking off both flange thicknesses.
    const CliRun r = Cli({"--depth", "--format", "json", "--bfc", "14.7", "--tfc", "1.5", "--hw", "30", "--tw", "0.645",
                          "--bft", "12", "--tft", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"hw\": 27.5,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"d\": 30,"), std::string::npos);
}

TEST(Cli, JsonHoldsEveryField)
{
    const CliRun r = Cli(With(kExample, {"--format", "json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // rfind at position 0 is a prefix test: the JSON object opens with bfc and tfc in the order
    // they were entered.
    EXPECT_EQ(r.out.rfind("{\n  \"bfc\": 14.7,\n  \"tfc\": 1.03,\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\n  \"PNA_in_web\": true,\n  \"PNA_location\": \"web\",\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n  \"tw\": 0.645,\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n  \"lamda_web\": "), std::string::npos);
    EXPECT_EQ(r.out.substr(r.out.size() - 3), "\n}\n");
}

TEST(Cli, RejectedInputExitsOneWithTheWarning)
{
    // A value that does not read as a number rejects the section with exit 1, prints the warning
    // on standard error and writes nothing to standard output.
    const CliRun bad = Cli({"--bfc", "abc", "--tfc", "1", "--hw", "10", "--tw", "0.5", "--bft", "5", "--tft", "1"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "Tavrik says, ''I'm uncertain about this!'' \n \n'abc' is not a valid floating point value. "
                       "\n \n Please make Tavrik happy by fixing the noted error.\n");
    // A number that reads but is out of range is also exit 1. Its message gives the value and the
    // unit.
    const CliRun zero = Cli({"--bfc", "0", "--tfc", "1", "--hw", "10", "--tw", "0.5", "--bft", "5", "--tft", "1"});
    EXPECT_EQ(zero.status, 1);
    EXPECT_NE(zero.err.find("The compression flange width bfc must be greater than zero (it is 0 in.)"),
              std::string::npos);
}

TEST(Cli, WrongUsageExitsTwo)
{
    // The usage errors are: no arguments, an incomplete section, an unknown format, a date not in
    // year-month-day form, --comments without its value, and --batch mixed with a section option.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--bfc", "1"},
        With(kExample, {"--format", "xml"}),
        With(kExample, {"--date", "17/12/2026"}),
        With(kExample, {"--comments"}),
        {"--batch", "in.csv", "--bfc", "1"},
    };
    for (const auto &args : cases) {
        const CliRun r = Cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("usage: sectionprops-cli"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
}

TEST(Cli, VersionPrintsTheNameAndTheProjectVersion)
{
    // --version wins wherever it stands and in every mode, even after a complete section or with
    // --batch.
    const std::vector<std::vector<std::string>> cases = {
        {"--version"},
        With(kExample, {"--version"}),
        {"--search", "--min-zx", "40", "--version"},
        {"--batch", "--version"},
    };
    for (const auto &args : cases) {
        // The trace names the last argument and how many arguments came before it.
        SCOPED_TRACE(args.back() + " after " + std::to_string(args.size() - 1) + " arguments");
        const CliRun r = Cli(args);
        EXPECT_EQ(r.status, 0);
        // SP_VERSION is the version in the project's CMakeLists.txt.
        EXPECT_EQ(r.out, "sectionprops-cli " SP_VERSION "\n");
        // Beyond matching SP_VERSION, the version must be dotted whole numbers such as 1.2 or
        // 1.2.3.
        EXPECT_TRUE(std::regex_match(r.out, std::regex("sectionprops-cli [0-9]+(\\.[0-9]+)+\n"))) << r.out;
        EXPECT_EQ(r.err, "");
    }
}

TEST(Cli, HelpExitsZeroWithTheUsageOnStandardOutput)
{
    const struct {
        std::vector<std::string> args;
        const char *usage;
    } cases[] = {
        {{"--help"}, sp::kCliUsage},
        {{"-h"}, sp::kCliUsage},
        {With(kExample, {"--help"}), sp::kCliUsage},
        {{"--search", "--help"}, sp::kSearchUsage},
        {{"--search", "-h"}, sp::kSearchUsage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, c.usage);
        EXPECT_EQ(r.err, "");
    }
    EXPECT_NE(std::string(sp::kCliUsage).find("--version"), std::string::npos);
}

TEST(Cli, UnknownOptionIsOneLineNamingItWithAPointerToHelp)
{
    const struct {
        std::vector<std::string> args;
        const char *option;
    } cases[] = {
        {{"--frob"}, "--frob"},
        {With(kExample, {"--frob"}), "--frob"},
        {{"--format=json", "--bfc", "1"}, "--format=json"},
        {{"-v"}, "-v"},
        {{"--search", "--min-zx", "40", "--frob"}, "--frob"},
        {{"--batch", "-", "--frob"}, "--frob"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err,
                  std::string("sectionprops-cli: unknown option '") + c.option + "'; see 'sectionprops-cli --help'\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST(Cli, AnOptionOfTheOtherModeSaysWhereItGoes)
{
    // A search option in a calculation, or a calculation option in a search, gets its own first
    // line naming the mode it belongs to, then the usage.
    const CliRun search = Cli(With(kExample, {"--min-zx", "40"}));
    EXPECT_EQ(search.status, 2);
    EXPECT_TRUE(search.err.starts_with("sectionprops-cli: --min-zx goes with --search\nusage: ")) << search.err;

    const CliRun calculation = Cli({"--search", "--min-zx", "40", "--design-by", "TK"});
    EXPECT_EQ(calculation.status, 2);
    EXPECT_TRUE(calculation.err.starts_with("sectionprops-cli: --design-by does not go with --search\nusage: "))
        << calculation.err;
}

TEST(Cli, AppendUsageLaysOutOwnAndSharedLines)
{
    // Read off the cases: an entry is option, value, help, then the spaces that join it to the
    // line before (0 starts a new line), then the least gap before the help (2 if not given).
    struct TCase {
        std::vector<sp::TUsageEntry> Entries;
        std::string Text;
    };
    const TCase cases[] = {
        // The help from column 23, or the least gap after a long head.
        {{{"--count", "N", "how many"}}, "  --count N            how many\n"},
        {{{"--no-practical-rules", "", "drop", 0, 1}}, "  --no-practical-rules drop\n"},
        {{{"--no-practical-rules", "", "drop"}}, "  --no-practical-rules  drop\n"},
        {{{"--flange-thicknesses", "LIST", "list", 0, 3}}, "  --flange-thicknesses LIST   list\n"},
        // No help: the option alone.
        {{{"--format", "a|b"}}, "  --format a|b\n"},
        // Shared lines: the given spaces after the option before, then its own help.
        {{{"--a", "", "first", 0, 1}, {"--b", "", "second", 6, 3}}, "  --a                  first      --b   second\n"},
        {{{"--a", "X"}, {"--b", "Y", "", 2}, {"--c", "Z", "", 2}, {"--d"}}, "  --a X  --b Y  --c Z\n  --d\n"},
        // The first entry of a text always starts a line.
        {{{"--a", "", "", 2}}, "  --a\n"},
    };
    for (const TCase &c : cases) {
        std::string text;
        for (const sp::TUsageEntry &entry : c.Entries)
            sp::AppendUsage(text, entry);
        EXPECT_EQ(text, c.Text);
    }
}

TEST(Cli, UsageNamesOptionMatchesWholeNamesOnly)
{
    // The names are bounded here by spaces, '|', a line start or the text's end.
    const char *usage = "  --fy KSI   --min-zx IN3|--format report|json\n--tail";
    for (const char *named : {"--fy", "--min-zx", "--format", "--tail"}) {
        SCOPED_TRACE(named);
        EXPECT_TRUE(sp::UsageNamesOption(usage, named));
    }
    // Prefixes ("--f", "--form"), a tail ("-zx" inside "--min-zx"), a longer name ("--fy-x") and
    // "KSI-" must all fail. A match counts only when the whole option name stands alone.
    for (const char *other : {"--f", "--min", "-zx", "--fy-x", "--form", "KSI-"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(sp::UsageNamesOption(usage, other));
    }
}

TEST(Cli, BatchWritesGoodRowsAndReportsBadOnes)
{
    const std::string csv = "bfc,tfc,hw,tw,bft,tft,depth\n"
                            "14.7,1.03,14.7,0.645,12,0.75,0\n"
                            "abc,1,10,0.5,5,1,0\n"
                            "\n"
                            "20,2,10,0.5,5,0.5,0\n"
                            "1,1,1,1\n"
                            "14.7,1.5,30,0.645,12,1,1\n"
                            "6,0.5,10,0.25,14,1.5,2\n"
                            "6,0.5,10,0.25,14,-1.5,0\r\n";
    const CliRun r = Cli({"--batch", "-"}, csv);
    // One rejected row makes the whole run exit 1, but the good rows are still written.
    EXPECT_EQ(r.status, 1); // rows were rejected
    EXPECT_EQ(r.err, "line 3: 'abc' is not a valid floating point value\n"
                     "line 6: expected 7 fields, found 4\n"
                     "line 8: depth must be 0 or 1 (it is '2')\n"
                     "line 9: The tension flange thickness tft must be greater than zero (it is -1.5 in.)\n");
    std::istringstream lines(r.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    ASSERT_EQ(rows.size(), 4u);
    // The output columns have their own fixed order (bft and tft before hw and tw, then d),
    // whatever the input's order, and each row is led by its input line number.
    EXPECT_EQ(rows[0].rfind("line,bfc,tfc,bft,tft,hw,tw,d,Afc,", 0), 0u);
    EXPECT_NE(rows[0].find(",PNA_in_web,PNA_location,PNA_yt,"), std::string::npos);
    // d = tfc + hw + tft = 1.03 + 14.7 + 0.75 = 16.48.
    EXPECT_EQ(rows[1].rfind("2,14.7,1.03,12,0.75,14.7,0.645,16.48,", 0), 0u) << rows[1];
    EXPECT_NE(rows[1].find(",true,web,"), std::string::npos);
    EXPECT_EQ(rows[2].rfind("5,20,2,5,0.5,10,0.5,", 0), 0u);
    EXPECT_NE(rows[2].find(",false,compression flange,"), std::string::npos);
    EXPECT_EQ(rows[3].rfind("7,14.7,1.5,12,1,27.5,0.645,30,", 0), 0u) << rows[3];
}

TEST(Cli, BatchHeaderProblems)
{
    const struct {
        const char *csv;
        const char *err;
    } cases[] = {
        {"", "line 1: no header line (expected bfc,tfc,hw,tw,bft,tft)\n"},
        {"bfc,tfc,hw,tw,bft\n1,1,1,1,1\n", "line 1: the header lacks the column tft\n"},
        {"bfc,tfc,hw,tw,bft,tft,weight\n",
         "line 1: unknown or repeated column 'weight' (expected bfc,tfc,hw,tw,bft,tft and optionally depth)\n"},
    };
    for (const auto &c : cases) {
        const CliRun r = Cli({"--batch"}, c.csv);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
    }
    // Columns in another order are matched by name.
    const CliRun r = Cli({"--batch"}, "tft,bft,tw,hw,tfc,bfc\n0.75,12,0.645,14.7,1.03,14.7\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\n2,14.7,1.03,12,0.75,14.7,0.645,16.48,"), std::string::npos) << r.out;
}

TEST(Cli, BatchExitsOneWhenAnyRowIsRejected)
{
    const std::string header = "bfc,tfc,hw,tw,bft,tft\n";
    const std::string good = "14.7,1.03,14.7,0.645,12,0.75\n";
    const struct {
        const char *name;
        std::string rows;
        int status;
        // Counted as '\n' characters: the column line plus one for each good row.
        std::size_t outLines; // the column line and the good rows
    } cases[] = {
        {"all good", good + "\n" + good, 0, 3},
        {"no rows", "\n\n", 0, 1},
        {"one bad among good", good + "1,2\n" + good, 1, 3},
        {"all bad", "x,1,1,1,1,1\n0,1,1,1,1,1\n", 1, 1},
        {"bad last row without a line end", good + "1,2", 1, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = Cli({"--batch"}, header + c.rows);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(static_cast<std::size_t>(std::count(r.out.begin(), r.out.end(), '\n')), c.outLines);
    }
}

// A line may hold 64 KiB; a longer one is reported by its number and skipped unread.
TEST(Cli, BatchBoundsALine)
{
    // 64 × 1024 = 65,536 bytes, the limit named in the messages.
    constexpr std::size_t kMaxLine = 64 * 1024;
    const std::string header = "bfc,tfc,hw,tw,bft,tft\n";
    const std::string good = "14.7,1.03,14.7,0.645,12,0.75";
    // Pads the good row with trailing spaces to exactly `length` bytes. The trailing spaces must
    // not spoil the last number, since the 64 KiB case succeeds.
    const auto padded = [&](std::size_t length) { return good + std::string(length - good.size(), ' '); };
    const std::string longError = "line 3: the line is longer than 65536 bytes\n";
    const struct {
        const char *name;
        std::string csv;
        int status;
        std::string err;
        std::vector<std::string> lineNumbers; // of the rows written
    } cases[] = {
        {"a row of exactly 64 KiB",
         header + good + "\n" + padded(kMaxLine) + "\n" + good + "\n",
         0,
         "",
         {"2", "3", "4"}},
        {"a row one byte over",
         header + good + "\n" + padded(kMaxLine + 1) + "\n" + good + "\n",
         1,
         longError,
         {"2", "4"}},
        {"a row over by a line end in CRLF",
         header + good + "\n" + padded(kMaxLine) + "\r\n" + good + "\n",
         1,
         longError,
         {"2", "4"}},
        {"10 MB of zeros without a line end",
         header + good + "\n" + std::string(10'000'000, '\0'),
         1,
         longError,
         {"2"}},
        {"a 3 MB row, then more rows",
         header + good + "\n" + std::string(3'000'000, '7') + "\n" + good + "\n",
         1,
         longError,
         {"2", "4"}},
        {"a long text in a field is quoted short",
         header + good + "\n" + std::string(1000, 'x') + ",1,1,1,1,1\n",
         1,
         "line 3: '" + std::string(60, 'x') + "...' is not a valid floating point value\n",
         {"2"}},
        {"an over-long header ends the run",
         std::string(kMaxLine + 1, 'b') + "\n" + good + "\n",
         1,
         "line 1: the header line is longer than 65536 bytes\n",
         {}},
        {"a header of NULs that never ends",
         std::string(5'000'000, '\0'),
         1,
         "line 1: the header line is longer than 65536 bytes\n",
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = Cli({"--batch"}, c.csv);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        std::istringstream lines(r.out);
        std::vector<std::string> numbers;
        for (std::string line; std::getline(lines, line);)
            numbers.push_back(line.substr(0, line.find(',')));
        // When rows are expected, the first output line must be the column line, which is then
        // dropped so only row numbers are compared.
        if (!c.lineNumbers.empty()) {
            ASSERT_FALSE(numbers.empty());
            EXPECT_EQ(numbers.front(), "line");
            numbers.erase(numbers.begin());
        }
        EXPECT_EQ(numbers, c.lineNumbers);
    }
}

TEST(Cli, BatchAcceptsAByteOrderMarkBeforeTheHeader)
{
    // The three bytes are the UTF-8 byte order mark. Before the header it is skipped.
    const CliRun r = Cli({"--batch"}, "\xEF\xBB\xBF"
                                      "bfc,tfc,hw,tw,bft,tft\n14.7,1.03,14.7,0.645,12,0.75\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("\n2,14.7,1.03,12,0.75,14.7,0.645,16.48,"), std::string::npos) << r.out;
    // Only before the header: elsewhere the mark is text like any other.
    const CliRun row = Cli({"--batch"}, "bfc,tfc,hw,tw,bft,tft\n\xEF\xBB\xBF"
                                        "14.7,1.03,14.7,0.645,12,0.75\n");
    EXPECT_EQ(row.status, 1);
    // After the header the mark stays part of the first cell, which then fails to read as a
    // number.
    EXPECT_EQ(row.err, "line 2: '\xEF\xBB\xBF"
                       "14.7' is not a valid floating point value\n");
}

// Input is shown in messages, never passed to the terminal as control characters.
TEST(Cli, MessagesEscapeControlCharacters)
{
    using namespace std::string_literals;
    // The depth column lets a control character land in the cell that is checked for 0 or 1.
    const std::string header = "bfc,tfc,hw,tw,bft,tft,depth\n";
    const struct {
        const char *name;
        std::vector<std::string> args;
        std::string input;
        // The escapes expected below write a control byte as \x and two lowercase hex digits: ESC
        // as \x1b, NUL as \x00, CR as \x0d.
        std::string err; // the whole of standard error, or its start when `startOnly`
        bool startOnly = false;
    } cases[] = {
        {"escape sequence in a row",
         {"--batch"},
         header + "\x1b[2J,1,1,1,1,1,0\n",
         "line 2: '\\x1b[2J' is not a valid floating point value\n"},
        {"NUL in a row",
         {"--batch"},
         header
             + "1\0"
               "5,1,1,1,1,1,0\n"s,
         "line 2: '1\\x005' is not a valid floating point value\n"},
        {"NUL in the depth cell",
         {"--batch"},
         header + "1,1,1,1,1,1,\0\x1b]0;x\x07\n"s,
         "line 2: depth must be 0 or 1 (it is '\\x00\\x1b]0;x\\x07')\n"},
        {"carriage return inside a row",
         {"--batch"},
         header + "1\r2,1,1,1,1,1,0\n",
         "line 2: '1\\x0d2' is not a valid floating point value\n"},
        {"escape sequence in the header",
         {"--batch"},
         "bfc,tfc,hw,tw,bft,tft,\x1b[31mred\n",
         "line 1: unknown or repeated column '\\x1b[31mred' (expected bfc,tfc,hw,tw,bft,tft and optionally depth)\n"},
        {"escape sequence in an option's value",
         {"--bfc", "\x1b[2J", "--tfc", "1", "--hw", "10", "--tw", "0.5", "--bft", "5", "--tft", "1"},
         "",
         "Tavrik says, ''I'm uncertain about this!'' \n \n'\\x1b[2J' is not a valid floating point value. "
         "\n \n Please make Tavrik happy by fixing the noted error.\n"},
        {"escape sequence in a file name", {"miss\x1b[2Jing.input"}, "", "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = Cli(c.args, c.input);
        EXPECT_EQ(r.status, 1);
        if (!c.startOnly) {
            EXPECT_EQ(r.err, c.err);
        }
        // Whatever the message, no raw ESC or NUL byte may reach standard error.
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\0'), std::string::npos) << r.err;
    }
}

TEST(Cli, LocaleNamesQtKnowsOrAUsageError)
{
    // Whole numbers read alike in every locale; the report shows the locale's separator.
    const std::vector<std::string> girder = {"--bfc", "20", "--tfc", "2",  "--hw",  "30",
                                             "--tw",  "1",  "--bft", "20", "--tft", "2"};
    const struct {
        const char *name;
        int status;
        const char *bfc; // how the report writes bfc = 20 in.
    } cases[] = {
        {"en_US", 0, "20.0000"},   {"en-US", 0, "20.0000"}, {"de_DE", 0, "20,0000"}, {"de_DE.UTF-8", 0, "20,0000"},
        {"de", 0, "20,0000"},      {"fr_CA", 0, "20,0000"}, {"C", 0, "20.0000"},     {"POSIX", 0, "20.0000"},
        {"C.UTF-8", 0, "20.0000"}, {"xx_YY", 2, nullptr},   {"klingon", 2, nullptr}, {"", 2, nullptr},
        {"en_XX", 2, nullptr},     {"de_US", 2, nullptr},   {"en_", 2, nullptr},     {"sr_Cyrl_US", 2, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = Cli(With(girder, {"--locale", c.name, "--date", "2026-12-17"}));
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.bfc) {
            EXPECT_NE(r.out.find(std::string("\nbfc (in.) = ") + c.bfc + "\n"), std::string::npos)
                << r.out.substr(0, 600);
        } else {
            EXPECT_EQ(r.out, "");
            EXPECT_TRUE(r.err.starts_with(std::string("sectionprops-cli: unknown locale '") + c.name + "'")) << r.err;
        }
    }
    // --batch checks --locale too, even though its CSV output does not depend on it.
    EXPECT_EQ(Cli({"--batch", "--locale", "xx_YY"}, "bfc,tfc,hw,tw,bft,tft\n").status, 2);
}

// Output that cannot be written is a failure, whatever the output was.
TEST(Cli, AFullOutputIsAFailure)
{
    const std::string csv = "bfc,tfc,hw,tw,bft,tft\n14.7,1.03,14.7,0.645,12,0.75\n";
    const struct {
        const char *name;
        std::vector<std::string> args;
    } cases[] = {
        {"report", kExample},
        {"json", With(kExample, {"--format", "json"})},
        {"rtf", With(kExample, {"--format", "rtf"})},
        {"svg", With(kExample, {"--format", "svg"})},
        {"batch", {"--batch"}},
        {"search", {"--search", "--min-zx", "40", "--web-heights", "20:24:1", "--format", "csv"}},
        {"help", {"--help"}},
    };
    // The same text for every mode, help included: /dev/full fails each write with ENOSPC.
    const std::string expected =
        std::string("sectionprops-cli: cannot write the output: ") + std::strerror(ENOSPC) + "\n";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh /dev/full stream for each case is handed to Cli as the output.
        std::FILE *full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        const CliRun r = Cli(c.args, csv, full);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, expected);
    }
}

namespace {

// Writes bytes to name in dir, replacing any earlier file, and returns the path.
std::string WriteTemp(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path.toStdString();
}

// A saved girder with CRLF line ends. Use Beam Depth=1 makes Height the overall depth, so hw =
// 16.48 - 1.03 - 0.75 = 14.7. Comments=2 is followed by that many CommentN keys.
const QByteArray kGirder = "[Program]\r\nName=vorl\r\nVersion=1\r\n[Compression Flange]\r\nWidth=14.7\r\n"
                           "Thickness=1.03\r\n[Web]\r\nHeight=16.48\r\nThickness=0.645\r\nUse Beam Depth=1\r\n"
                           "[Tension Flange]\r\nWidth=12\r\nThickness=0.75\r\nUse Compression Flange=0\r\n"
                           "[User]\r\nDesign By=TK\r\nComments=2\r\nComment0=Girder G1\r\nComment1=span 60 ft\r\n";

} // namespace

TEST(Cli, ComputesTheSectionSavedInAnInputFile)
{
    QTemporaryDir dir;
    const std::string girder = WriteTemp(dir, "girder.input", kGirder);
    const CliRun json = Cli({"--format", "json", girder});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"hw\": 14.7"), std::string::npos) << json.out; // from the depth 16.48
    EXPECT_NE(json.out.find("\"d\": 16.48,"), std::string::npos);
    EXPECT_NE(json.out.find("\"Zx\": 208.83"), std::string::npos);

    // Design By and the two comments come from the file's [User] section.
    const CliRun report = Cli({"--locale", "en_US", "--date", "2026-12-17", girder});
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("\nDesign By:  TK                   Date:  12/17/26\n"), std::string::npos);
    EXPECT_NE(report.out.find("\n\nGirder G1\nspan 60 ft\n\nDimensions\n"), std::string::npos);
    // Options given on the command line win over the file's head.
    const CliRun head =
        Cli({"--no-design-by", "--comments", "other", "--date", "2026-12-17", "--locale", "en_US", girder});
    EXPECT_NE(head.out.find("\nRun Date:  12/17/26\n\nother\n\nDimensions\n"), std::string::npos) << head.out;
}

TEST(Cli, InputFileProblems)
{
    QTemporaryDir dir;
    QByteArray foreign = kGirder;
    // Only the Name value changes, and its case alone is enough for refusal. The message points to
    // --force, which lets the same file through.
    foreign.replace("Name=vorl", "Name=VORL");
    const std::string path = WriteTemp(dir, "foreign.input", foreign);
    const CliRun refused = Cli({path});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("doesn't seem to be a valid input file"), std::string::npos);
    EXPECT_NE(refused.err.find("--force"), std::string::npos);
    EXPECT_EQ(Cli({"--force", path}).status, 0);

    // A file that does not exist is exit 1, and the message names the file.
    const CliRun missing = Cli({dir.filePath("missing.input").toStdString()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.input"), std::string::npos);

    const std::string empty = WriteTemp(dir, "empty.input", "[Program]\r\nName=vorl\r\n");
    // The web height is the error expected for a file of zeros.
    const CliRun zeros = Cli({empty}); // every dimension reads "0"
    EXPECT_EQ(zeros.status, 1);
    EXPECT_NE(zeros.err.find("The web height hw must be greater than zero (it is 0 in.)"), std::string::npos);

    // A file cannot be mixed with section options, and only one file is taken. Both are usage
    // errors.
    EXPECT_EQ(Cli({"--bfc", "1", path}).status, 2);
    EXPECT_EQ(Cli({path, path}).status, 2);
}

TEST(Cli, RtfIsTheReportAsTheWindowSavesIt)
{
    const CliRun r = Cli(With(kExample, {"--format", "rtf", "--locale", "en_US", "--date", "2026-12-17"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // The RTF starts with its ANSI code-page header and ends with "}" and CRLF. Numbers use the
    // en_US grouping, as in the text report.
    EXPECT_EQ(r.out.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u) << r.out.substr(0, 80);
    EXPECT_NE(r.out.find("Tahoma"), std::string::npos);
    // \fs20 is RTF's font size in half-points, that is 10 pt.
    EXPECT_NE(r.out.find("\\fs20"), std::string::npos);
    EXPECT_NE(r.out.find("Ix (in.4) = 1,573\\par"), std::string::npos);
    EXPECT_NE(r.out.find("Copyright \\'a9 2026"), std::string::npos);
    EXPECT_EQ(r.out.substr(r.out.size() - 3), "}\r\n");
}

namespace {

// A CSV row's cells, a trailing empty one included.
std::vector<std::string> CsvCells(const std::string &row)
{
    // std::getline makes no cell for a comma at the very end, so one empty cell is added back:
    // "a,,b," gives a, "", b, "". An empty row gives no cells.
    std::vector<std::string> cells;
    std::stringstream in(row);
    for (std::string cell; std::getline(in, cell, ',');)
        cells.push_back(cell);
    if (row.ends_with(','))
        cells.emplace_back();
    return cells;
}

std::vector<double> CsvNumbers(const std::string &row)
{
    std::vector<double> numbers;
    // std::stod throws on an empty or non-numeric cell, which fails the test that called it.
    for (const std::string &cell : CsvCells(row))
        numbers.push_back(std::stod(cell));
    return numbers;
}

// The value of "name" in a JSON text, as written.
std::string JsonValue(const std::string &json, const std::string &name)
{
    // Takes the first occurrence of the key in the text, so callers pass the check block alone
    // where the name may also occur earlier. Names are matched case-sensitively.
    const std::string key = "\"" + name + "\": ";
    const auto at = json.find(key);
    if (at == std::string::npos)
        return "<none>";
    const auto start = at + key.size();
    return json.substr(start, json.find_first_of(",\n", start) - start);
}

} // namespace

// The worked example of the check's rules: F4, lateral-torsional buckling, Mn 9,643 kip-in.
TEST(CliCheck, JsonOfTheExampleGirder)
{
    const CliRun r = Cli(With(kExample, {"--check", "--fy", "50", "--lb", "20", "--format", "json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto check = r.out.find("\n  \"check\": {\n");
    ASSERT_NE(check, std::string::npos);
    const std::string block = r.out.substr(check);
    EXPECT_EQ(JsonValue(block, "section"), "\"F4\"");
    EXPECT_EQ(JsonValue(block, "governs"), "\"ltb\"");
    // Only the first five characters are compared, so the digits after the point are free.
    EXPECT_EQ(JsonValue(block, "Mn").substr(0, 5), "9643.");
    EXPECT_EQ(JsonValue(block, "Rpg"), "null");
    EXPECT_EQ(JsonValue(block, "tension_field"), "false");
    EXPECT_EQ(JsonValue(block, "web_to_flange_ok"), "true");
    EXPECT_TRUE(r.out.ends_with("\n  }\n}\n"));
    // Without --check: no block, the same object as ever.
    const CliRun plain = Cli(With(kExample, {"--format", "json"}));
    EXPECT_EQ(plain.out.find("check"), std::string::npos);
    // The check block is appended as the object's last member. Everything before it equals the
    // plain output, minus that output's closing "\n}\n", plus a comma.
    EXPECT_EQ(r.out.substr(0, check), plain.out.substr(0, plain.out.size() - 3) + ",");
}

// The inputs and the values beside the results, after the results.
TEST(CliCheck, JsonCarriesTheInputsAndIntermediates)
{
    const CliRun r = Cli(With(kExample, {"--check", "--lb", "20", "--format", "json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string block = r.out.substr(r.out.find("\n  \"check\": {\n"));
    const struct {
        const char *name, *value;
    } expected[] = {
        {"fy", "50"},
        {"lb", "20"},
        {"cb", "1"},
        {"stiffener_spacing", "null"},
        {"tension_field_requested", "false"},
        {"method", "\"lrfd\""},
        {"compression_flange", "\"top\""},
        {"equation", "\"F4-2\""},
        {"a_over_h", "null"},
        {"tfa_equation", "null"},
    };
    for (const auto &e : expected)
        EXPECT_EQ(JsonValue(block, e.name), e.value) << e.name;
    // 0.6 × 50 × 16.48 × 0.645 = 318.888 kips.
    EXPECT_EQ(JsonValue(block, "Vn_G21").substr(0, 6), "318.88"); // 0.6 Fy d tw: 318.888
    // h/tw = 14.7 / 0.645 = 22.7907.
    EXPECT_EQ(JsonValue(block, "h_over_tw").substr(0, 6), "22.790");
    // The names follow web_to_flange_ok in their order.
    const std::vector<std::string> order = {"web_to_flange_ok",
                                            "fy",
                                            "lb",
                                            "cb",
                                            "stiffener_spacing",
                                            "tension_field_requested",
                                            "method",
                                            "compression_flange",
                                            "Myc",
                                            "Myt",
                                            "aw",
                                            "equation",
                                            "a_over_h",
                                            "h_over_tw",
                                            "Vn_G21",
                                            "tfa_equation"};
    // Each name must be found strictly after the one before it. The block opens with the "check"
    // line, so even web_to_flange_ok lies past offset 0.
    std::size_t at = 0;
    for (const std::string &name : order) {
        const std::size_t next = block.find("\n    \"" + name + "\": ");
        ASSERT_NE(next, std::string::npos) << name;
        EXPECT_GT(next, at) << name;
        at = next;
    }

    // Stiffened, tension field, ASD, given in feet as typed.
    const CliRun tfa = Cli({"--check",  "--format",
                            "json",     "--bfc",
                            "16",       "--tfc",
                            "1.5",      "--hw",
                            "33",       "--tw",
                            "0.3125",   "--bft",
                            "16",       "--tft",
                            "1.5",      "--lb",
                            "11.7",     "--cb",
                            "1.3",      "--fy",
                            "36",       "--stiffener-spacing",
                            "90",       "--tension-field",
                            "--method", "asd"});
    ASSERT_EQ(tfa.status, 0) << tfa.err;
    const struct {
        const char *name, *value;
    } stiffened[] = {
        {"fy", "36"},
        {"lb", "11.7"},
        {"cb", "1.3"},
        {"stiffener_spacing", "90"},
        {"tension_field_requested", "true"},
        {"tension_field", "true"},
        {"method", "\"asd\""},
        {"a_over_h", "2.727272727272727"},
        {"h_over_tw", "105.6"},
        {"tfa_equation", "\"G2-7\""},
        {"web_to_flange_ok", "true"},
    };
    for (const auto &e : stiffened)
        EXPECT_EQ(JsonValue(tfa.out, e.name), e.value) << e.name;
}

// Over a support: the section is rated upside down, its properties stay as entered.
TEST(CliCheck, BottomFlangeInCompression)
{
    const CliRun top = Cli(With(kExample, {"--check", "--lb", "20", "--format", "json"}));
    const CliRun bottom =
        Cli(With(kExample, {"--check", "--lb", "20", "--format", "json", "--compression-flange", "Bottom"}));
    ASSERT_EQ(bottom.status, 0) << bottom.err;
    const std::string head = "\n  \"check\": {\n";
    // Everything before the check block is identical: the section's properties do not depend on
    // the flange in compression.
    EXPECT_EQ(bottom.out.substr(0, bottom.out.find(head)), top.out.substr(0, top.out.find(head)));
    const std::string block = bottom.out.substr(bottom.out.find(head));
    EXPECT_EQ(JsonValue(block, "compression_flange"), "\"bottom\"");
    // With the 12 × 0.75 bottom flange in compression, Iyc = 0.75 × 12³ / 12 = 108. The top flange
    // gives 1.03 × 14.7³ / 12 = 272.7 and the web about 0.3, so 108 / 381 = 0.2835.
    EXPECT_EQ(JsonValue(block, "Iyc_over_Iy").substr(0, 5), "0.283");
    EXPECT_EQ(JsonValue(block, "lambda_f"), "8"); // 12 / (2 x 0.75): the bottom flange's
    EXPECT_EQ(JsonValue(block, "Mn_tfy"), "null");
    EXPECT_EQ(JsonValue(block, "equation"), "\"F4-2\"");

    const std::vector<std::string> head2 = {"--locale", "en_US", "--date", "2026-12-17"};
    const CliRun report = Cli(With(With(kExample, head2), {"--check", "--compression-flange", "bottom"}));
    ASSERT_EQ(report.status, 0) << report.err;
    // The report with the check starts with the whole plain report, and the check block follows
    // it.
    EXPECT_TRUE(report.out.starts_with(Cli(With(kExample, head2)).out));
    EXPECT_NE(report.out.find("\nCompression flange = bottom (negative moment)\n"), std::string::npos);
}

// A saved girder's [Design] section chooses the flange; the option goes over it.
TEST(CliCheck, InputFileChoosesTheFlangeInCompression)
{
    QTemporaryDir dir;
    const std::string girder =
        WriteTemp(dir, "support.input", kGirder + QByteArray("[Design]\r\nLb=20\r\nCompressionFlange=Bottom\r\n"));
    const CliRun fromFile = Cli({"--check", "--format", "json", girder});
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(JsonValue(fromFile.out, "compression_flange"), "\"bottom\"");
    EXPECT_EQ(JsonValue(fromFile.out, "lb"), "20");
    const CliRun overridden = Cli({"--check", "--format", "json", "--compression-flange", "top", girder});
    EXPECT_EQ(JsonValue(overridden.out, "compression_flange"), "\"top\"");

    // A flange the file names wrongly is refused, unless the option replaces it.
    const std::string wrong =
        WriteTemp(dir, "wrong.input", kGirder + QByteArray("[Design]\r\nCompressionFlange=left\r\n"));
    const CliRun refused = Cli({"--check", wrong});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    // find skips the path that starts the message.
    EXPECT_NE(refused.err.find(": [Design] CompressionFlange: 'left' is not Top or Bottom"), std::string::npos)
        << refused.err;
    // When the option replaces the file's value, the wrong text is never read, and the run
    // succeeds.
    const CliRun replaced = Cli({"--check", "--format", "json", "--compression-flange", "bottom", wrong});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(JsonValue(replaced.out, "compression_flange"), "\"bottom\"");
}

// The review's girders: aw by hc exceeds 10, stiffened or not.
TEST(CliCheck, WebToFlangeLimitUsesHcForEveryGirder)
{
    const struct {
        const char *name;
        std::vector<std::string> args;
    } cases[] = {
        {"12 x 1/2 top, 116 x 1/2 web, 18 x 1 bottom",
         {"--bfc", "12", "--tfc", "0.5", "--hw", "116", "--tw", "0.5", "--bft", "18", "--tft", "1"}},
        {"5 x 1/2 flanges, 80 x 3/8 web, stiffeners at 80 in.",
         {"--bfc", "5", "--tfc", "0.5", "--hw", "80", "--tw", "0.375", "--bft", "5", "--tft", "0.5",
          "--stiffener-spacing", "80"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = Cli(With(c.args, {"--check", "--format", "json"}));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(JsonValue(r.out, "web_to_flange_ok"), "false");
    }
}

TEST(CliCheck, ReportGetsTheBlockAfterItAndOnlyWithCheck)
{
    const std::vector<std::string> head = {"--locale", "en_US", "--date", "2026-12-17"};
    const CliRun plain = Cli(With(kExample, head));
    const CliRun lrfd = Cli(With(With(kExample, head), {"--check", "--lb", "20"}));
    const CliRun asd = Cli(With(With(kExample, head), {"--check", "--lb", "20", "--method", "ASD"}));
    ASSERT_EQ(lrfd.status, 0);
    ASSERT_EQ(asd.status, 0);
    EXPECT_TRUE(lrfd.out.starts_with(plain.out));
    // 9,643 kip-in / 12 = 803.6 kip-ft. phi_b Mn = 0.9 × 803.6 = 723.2.
    EXPECT_NE(lrfd.out.find("\nLateral-torsional buckling Mn = 803.6 (F4-2)  <-- governs\n"), std::string::npos);
    EXPECT_NE(lrfd.out.find("\nphi_b Mn = 723.2\n"), std::string::npos);
    EXPECT_NE(asd.out.find("\nMn/Omega_b = 481.2\n"), std::string::npos); // 9,643 / 1.67 / 12
    // ASD shows Mn/Omega_b and no phi_b line.
    EXPECT_EQ(asd.out.find("phi_b Mn"), std::string::npos);
}

TEST(CliCheck, BadInputsExitOneAndPrintNothing)
{
    const struct {
        const char *name;
        std::vector<std::string> options;
        const char *message;
    } cases[] = {
        {"Fy not a number", {"--fy", "abc"}, "Fy must be a number"},
        {"Fy zero", {"--fy", "0"}, "Fy must be greater than zero and at most 150 ksi (it is 0 ksi)"},
        {"Fy absurd", {"--fy", "1e308"}, "Fy must be greater than zero and at most 150 ksi (it is 1e+308 ksi)"},
        {"Lb negative", {"--lb", "-1"}, "Lb must be from 0 to 1,000 ft (it is -1 ft)"},
        {"Lb absurd", {"--lb", "1e154"}, "Lb must be from 0 to 1,000 ft (it is 1e+154 ft)"},
        {"Cb below one", {"--cb", "0.9"}, "Cb must be from 1 to 5 (it is 0.9)"},
        {"Cb above five", {"--cb", "5.5"}, "Cb must be from 1 to 5 (it is 5.5)"},
        {"a zero", {"--stiffener-spacing", "0"}, "The stiffener spacing a must be from 1 to 1,000 in. (it is 0 in.)"},
        {"a tiny",
         {"--stiffener-spacing", "1e-300"},
         "The stiffener spacing a must be from 1 to 1,000 in. (it is 1e-300 in.)"},
        {"tension field without stiffeners", {"--tension-field"}, "Tension field action needs transverse stiffeners"},
        {"a/h above 3", {"--tension-field", "--stiffener-spacing", "50"}, "a / h of 3 or less"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = Cli(With(With(kExample, {"--check", "--locale", "en_US"}), c.options));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        // Every check input is checked before anything is printed: exit 1 with the message and an
        // empty standard output.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(CliCheck, CheckOptionsWithoutCheckOrAnUnknownMethodAreUsageErrors)
{
    // Check options without --check, an unknown method and --cb without its value are all usage
    // errors (exit 2).
    for (const std::vector<std::string> &options : {std::vector<std::string>{"--fy", "50"},
                                                    {"--tension-field"},
                                                    {"--check", "--method", "both"},
                                                    {"--check", "--cb"}}) {
        const CliRun r = Cli(With(kExample, options));
        EXPECT_EQ(r.status, 2) << options[0];
        EXPECT_EQ(r.out, "");
    }
    const struct {
        std::vector<std::string> options;
        const char *message;
    } flanges[] = {
        {{"--check", "--compression-flange", "middle"}, "--compression-flange must be top or bottom"},
        {{"--check", "--compression-flange", ""}, "--compression-flange must be top or bottom"},
        {{"--check", "--compression-flange"}, "option --compression-flange needs a value"},
        {{"--compression-flange", "bottom"}, "go with --check"},
    };
    for (const auto &f : flanges) {
        SCOPED_TRACE(f.message);
        const CliRun r = Cli(With(kExample, f.options));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(f.message), std::string::npos) << r.err;
    }
    const CliRun search = Cli({"--search", "--min-zx", "100", "--compression-flange", "bottom"});
    EXPECT_EQ(search.status, 2);
    EXPECT_NE(search.err.find("--compression-flange does not go with --search"), std::string::npos) << search.err;
}

TEST(CliCheck, BatchAddsCheckColumnsAndRowOverrides)
{
    const CliRun r = Cli({"--batch", "--check", "--lb", "20"},
                         "bfc,tfc,hw,tw,bft,tft,fy,lb,cb,stiffener_spacing\n"
                         "14.7,1.03,14.7,0.645,12,0.75,,,,\n"        // the options: Lb 20 ft
                         "14.7,1.03,14.7,0.645,12,0.75,50,0,1,\n"    // braced: yielding governs
                         "14.7,1.03,14.7,0.645,12,0.75,-5,,,\n"      // bad Fy: reported, skipped
                         "14.7,1.03,14.7,0.645,12,0.75,36,,,abc\n"); // bad a
    EXPECT_EQ(r.status, 1);                                          // rows were rejected
    std::istringstream lines(r.out);
    std::string header, first, second, extra;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_FALSE(std::getline(lines, extra)) << extra;
    EXPECT_NE(header.find(",lamda_web,check_section,check_flange_class,"), std::string::npos);
    EXPECT_NE(header.find(",check_web_slenderness_ok,check_web_to_flange_ok,check_fy,"), std::string::npos);
    EXPECT_TRUE(header.ends_with(",check_Vn_G21,check_tfa_equation,check_mu,check_vu,check_moment_ratio,"
                                 "check_shear_ratio"));
    const auto column = [&](const std::string &row, const std::string &name) {
        const std::vector<std::string> names = CsvCells(header), cells = CsvCells(row);
        const auto at = std::find(names.begin(), names.end(), name) - names.begin();
        return static_cast<std::size_t>(at) < cells.size() ? cells[at] : std::string("<none>");
    };
    EXPECT_EQ(column(first, "line"), "2");
    EXPECT_EQ(column(first, "check_governs"), "ltb");
    EXPECT_EQ(column(first, "check_Mn").substr(0, 5), "9643.");
    EXPECT_EQ(column(first, "check_Rpg"), "");
    EXPECT_EQ(column(second, "line"), "3");
    // Lb 0 from the row removes lateral-torsional buckling, so yielding governs and the ltb moment
    // cell is empty.
    EXPECT_EQ(column(second, "check_governs"), "yielding");
    EXPECT_EQ(column(second, "check_Mn_ltb"), "");
    EXPECT_NE(r.err.find("line 4: Fy must be greater than zero"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 5: The stiffener spacing a must be a number"), std::string::npos) << r.err;

    // Without --check the override columns are read past, and said so once.
    const CliRun plain = Cli({"--batch"}, "bfc,tfc,hw,tw,bft,tft,fy,cb\n14.7,1.03,14.7,0.645,12,0.75,36,1\n"
                                          "14.7,1.03,14.7,0.645,12,0.75,50,2\n");
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.err, "sectionprops-cli: without --check these columns are ignored: fy, cb\n");
    // Three lines: the column line and two rows.
    EXPECT_EQ(std::count(plain.out.begin(), plain.out.end(), '\n'), 3) << plain.out;
    EXPECT_EQ(plain.out.find("check_"), std::string::npos);
    const CliRun ignored =
        Cli({"--batch"}, "bfc,tfc,hw,tw,bft,tft,compression_flange\n14.7,1.03,14.7,0.645,12,0.75,x\n");
    EXPECT_EQ(ignored.status, 0);
    EXPECT_EQ(ignored.err, "sectionprops-cli: without --check these columns are ignored: compression_flange\n");
}

TEST(CliCheck, BatchRowsChooseTheFlangeInCompression)
{
    const CliRun r = Cli({"--batch", "--check", "--lb", "20", "--compression-flange", "bottom"},
                         "bfc,tfc,hw,tw,bft,tft,compression_flange\n"
                         "14.7,1.03,14.7,0.645,12,0.75,\n" // the option: bottom
                         "14.7,1.03,14.7,0.645,12,0.75,top\n"
                         "14.7,1.03,14.7,0.645,12,0.75,TOP\n"
                         "14.7,1.03,14.7,0.645,12,0.75,sideways\n");
    EXPECT_EQ(r.status, 1);
    std::istringstream lines(r.out);
    std::string header;
    std::vector<std::string> rows;
    std::getline(lines, header);
    for (std::string row; std::getline(lines, row);)
        rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    const auto column = [&](const std::string &row, const std::string &name) {
        const std::vector<std::string> names = CsvCells(header), cells = CsvCells(row);
        const auto at = std::find(names.begin(), names.end(), name) - names.begin();
        return static_cast<std::size_t>(at) < cells.size() ? cells[at] : std::string("<none>");
    };
    EXPECT_EQ(column(rows[0], "check_compression_flange"), "bottom");
    EXPECT_EQ(column(rows[0], "check_Mn_tfy"), "");
    EXPECT_EQ(column(rows[1], "check_compression_flange"), "top");
    EXPECT_EQ(column(rows[1], "check_Mn").substr(0, 5), "9643.");
    EXPECT_EQ(column(rows[1], "check_equation"), "F4-2");
    EXPECT_EQ(column(rows[1], "check_tfa_equation"), "");
    EXPECT_EQ(column(rows[1], "check_stiffener_spacing"), "");
    EXPECT_EQ(column(rows[2], "check_compression_flange"), "top");
    // The section's own columns are those of the section as entered, whichever flange.
    EXPECT_EQ(column(rows[0], "Sxc"), column(rows[1], "Sxc"));
    EXPECT_NE(r.err.find("line 5: The compression flange must be top or bottom (it is 'sideways')"), std::string::npos)
        << r.err;
}

// The example girder at Lb 20 ft: phi_b Mn 723.2 kip-ft (8,678.7 kip-in), phi_v Vn 287.0
// kips; Mn / Omega_b 481.2 kip-ft, Vn / Omega_v 191.0 kips.
TEST(CliCheck, DemandsEndTheCheckObjectWithTheirRatios)
{
    const CliRun r = Cli(With(kExample, {"--check", "--lb", "20", "--mu", "500", "--vu", "300", "--format", "json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // The two ratio texts are copied from the output, so this checks the order and the fixed
    // values. Mu 500 kip-ft is written as 500 × 12 = 6000 kip-in, and the ratios close the object.
    const std::string end = std::string("\"tfa_equation\": null,\n    \"mu\": 6000,\n    \"vu\": 300,\n")
                            + "    \"moment_ratio\": " + JsonValue(r.out, "moment_ratio") + ",\n"
                            + "    \"shear_ratio\": " + JsonValue(r.out, "shear_ratio") + "\n  }\n}\n";
    EXPECT_TRUE(r.out.ends_with(end)) << r.out;
    // 500 / 723.2 = 0.691. Both moments are in kip-in, so the ratio has no unit.
    EXPECT_NEAR(std::stod(JsonValue(r.out, "moment_ratio")), 500 / 723.2, 0.0005); // kip-in over kip-in
    EXPECT_NEAR(std::stod(JsonValue(r.out, "shear_ratio")), 300 / 287.0, 0.0005);

    const CliRun asd =
        Cli(With(kExample, {"--check", "--lb", "20", "--mu", "500", "--method", "asd", "--format", "json"}));
    ASSERT_EQ(asd.status, 0) << asd.err;
    EXPECT_NEAR(std::stod(JsonValue(asd.out, "moment_ratio")), 500 / 481.2, 0.0005);
    // --vu was not given, so Vu and its ratio are null.
    EXPECT_EQ(JsonValue(asd.out, "vu"), "null");
    EXPECT_EQ(JsonValue(asd.out, "shear_ratio"), "null");

    const CliRun none = Cli(With(kExample, {"--check", "--format", "json"}));
    for (const char *name : {"mu", "vu", "moment_ratio", "shear_ratio"})
        EXPECT_EQ(JsonValue(none.out, name), "null") << name;

    // The report block shows them with two decimals.
    const CliRun report =
        Cli(With(kExample, {"--check", "--lb", "20", "--mu", "500", "--vu", "300", "--locale", "en_US"}));
    EXPECT_NE(report.out.find("\nMethod = LRFD\nCompression flange = top (positive moment)\nMu (kip-ft) = 500.00\n"
                              "Vu (kips) = 300.00\n"),
              std::string::npos)
        << report.out;
    EXPECT_NE(report.out.find("\nphi_b Mn = 723.2\nMu/phi_b Mn = 0.69  OK\n"), std::string::npos);
    // 300 / 287.0 = 1.045, shown as 1.05, which exceeds 1 and so is NOT OK.
    EXPECT_NE(report.out.find("\nphi_v Vn = 287.0\nVu/phi_v Vn = 1.05  NOT OK\n"), std::string::npos);
}

TEST(CliCheck, DemandsAreMagnitudesAndGoWithCheck)
{
    const struct {
        std::vector<std::string> options;
        int status;
        const char *message;
    } cases[] = {
        {{"--check", "--mu", "-5"}, 1, "Mu must be zero or more (it is -5 kip-ft)"},
        {{"--check", "--vu", "-0.5"}, 1, "Vu must be zero or more (it is -0.5 kips)"},
        {{"--check", "--vu", "abc"}, 1, "Vu must be a number"},
        {{"--check", "--mu", "1e400"}, 1, "Mu must be a finite number, zero or more (it is too large)"},
        {{"--mu", "500"}, 2, "--mu, --vu and --compression-flange go with --check"},
        {{"--check", "--vu"}, 2, "option --vu needs a value"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun r = Cli(With(With(kExample, {"--locale", "en_US"}), c.options));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // The search refuses demands with a message about --mu and --vu only.
    const CliRun search = Cli({"--search", "--min-moment", "100", "--mu", "100"});
    EXPECT_EQ(search.status, 2);
    EXPECT_NE(search.err.find("--mu and --vu go with --check"), std::string::npos) << search.err;
}

TEST(CliCheck, BatchTakesDemandColumns)
{
    const CliRun r = Cli({"--batch", "--check", "--lb", "20", "--mu", "500"},
                         "bfc,tfc,hw,tw,bft,tft,mu,vu\n"
                         "14.7,1.03,14.7,0.645,12,0.75,,\n"       // --mu only
                         "14.7,1.03,14.7,0.645,12,0.75,800,100\n" // the row's own
                         "14.7,1.03,14.7,0.645,12,0.75,,-1\n");   // refused
    EXPECT_EQ(r.status, 1);
    std::vector<std::string> rows;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    ASSERT_EQ(rows.size(), 3u) << r.out; // the header and the two good rows
    const std::vector<std::string> names = CsvCells(rows[0]);
    const std::string &first = rows[1], &second = rows[2];
    const auto cells = [&](const std::string &row) {
        std::vector<std::string> all = CsvCells(row);
        all.resize(names.size()); // the empty cells at the end
        return all;
    };
    const auto at = [&](const char *name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    // --mu 500 kip-ft becomes 6000 kip-in. 500 / 723.2 = 0.691.
    EXPECT_EQ(cells(first)[at("check_mu")], "6000");
    EXPECT_EQ(cells(first)[at("check_vu")], "");
    EXPECT_EQ(cells(first)[at("check_moment_ratio")].substr(0, 5), "0.691");
    EXPECT_EQ(cells(first)[at("check_shear_ratio")], "");
    // 800 × 12 = 9600.
    EXPECT_EQ(cells(second)[at("check_mu")], "9600");
    EXPECT_EQ(cells(second)[at("check_moment_ratio")].substr(0, 5), "1.106"); // 800 / 723.2
    EXPECT_EQ(cells(second)[at("check_shear_ratio")].substr(0, 5), "0.348");  // 100 / 287.0
    EXPECT_NE(r.err.find("line 4: Vu must be zero or more (it is -1 kips)"), std::string::npos) << r.err;
}

TEST(CliCheck, AnInputFileSuppliesTheCheckInputsAndDemands)
{
    QTemporaryDir dir;
    // The [Design] section gives Fy, Lb and both demands. Mu=500 is in kip-ft, like the option,
    // and is written as 6000.
    const std::string path =
        WriteTemp(dir, "girder.input", kGirder + "[Design]\r\nFy=50\r\nLb=20\r\nMu=500\r\nVu=100\r\n");
    const CliRun r = Cli({"--check", "--format", "json", path});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(JsonValue(r.out, "mu"), "6000");
    EXPECT_EQ(JsonValue(r.out, "vu"), "100");
    // --vu replaces only the file's Vu. Mu still comes from the file.
    const CliRun over = Cli({"--check", "--vu", "50", "--format", "json", path});
    EXPECT_EQ(JsonValue(over.out, "vu"), "50") << "the option goes over the file";
    EXPECT_EQ(JsonValue(over.out, "mu"), "6000");
}

// A value of [Design] that does not read is refused with the file, the key and the text,
// never read as a default; one that an option replaces is not read at all.
TEST(CliCheck, AnInputFileValueThatDoesNotReadIsRefused)
{
    QTemporaryDir dir;
    const struct {
        const char *line;
        const char *message;
        std::vector<std::string> replacing;
    } cases[] = {
        {"Fy=36,5",
         ": [Design] Fy: '36,5' is not a number"
         " (the file takes a point as decimal separator)\n",
         {"--fy", "36.5"}},
        {"Fy=1e400", ": [Design] Fy: '1e400' is not a number\n", {"--fy", "50"}},
        {"Lb=nan", ": [Design] Lb: 'nan' is not a number\n", {"--lb", "0"}},
        {"Method=bogus", ": [Design] Method: 'bogus' is not LRFD or ASD\n", {"--method", "asd"}},
        {"TensionField=yes",
         ": [Design] TensionField: 'yes' is not 0 or 1\n",
         {"--tension-field", "--stiffener-spacing", "20"}},
        {"Mu=lots", ": [Design] Mu: 'lots' is not a number\n", {"--mu", "1"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const std::string path = WriteTemp(dir, "bad.input", kGirder + "[Design]\r\n" + c.line + "\r\n");
        const CliRun r = Cli({"--check", path});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        // The message starts with the file's path, then the section, the key and the text as
        // written.
        EXPECT_EQ(r.err, path + c.message);
        // The replacing option means the bad value is never read, so the run succeeds.
        EXPECT_EQ(Cli(With({"--check", path}, c.replacing)).status, 0);
        EXPECT_EQ(Cli({path}).status, 0) << "without --check the section is all there is";
    }
}

// A grid small enough to check by eye: webs 20..24 in., two web and two flange sizes.
const std::vector<std::string> kSmallGrid = {"--web-heights",   "20:24:1", "--web-thicknesses",    "0.25:0.375:0.125",
                                             "--flange-widths", "6:8:1",   "--flange-thicknesses", "0.5,0.75"};

TEST(CliSearch, FindsTheLightestInEveryFormat)
{
    // The outer With appends nothing.
    const std::vector<std::string> ask = With(With({"--search", "--min-zx", "40", "--count", "3"}, kSmallGrid), {});
    const CliRun json = Cli(With(ask, {"--format", "json"}));
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_TRUE(json.out.starts_with("{\n  \"evaluated\": ")) << json.out;
    EXPECT_NE(json.out.find("\"Zx\": "), std::string::npos);
    // Only the requirement asked for (Zx) gets a column or member. phiMn appears only when a
    // moment is required.
    EXPECT_EQ(json.out.find("\"phiMn\""), std::string::npos); // only what a requirement named

    const CliRun csv = Cli(With(ask, {"--format", "csv"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::string header, row;
    std::getline(lines, header);
    EXPECT_EQ(header, "bfc,tfc,hw,tw,bft,tft,d,weight,Zx");
    double lastWeight = 0;
    int rows = 0;
    while (std::getline(lines, row)) {
        ++rows;
        const std::vector<double> cells = CsvNumbers(row);
        ASSERT_EQ(cells.size(), 9u) << row;
        // Each row must meet the requirement, have d = tfc + hw + tft, and weigh no less than the
        // row before. lastWeight starts at 0.
        EXPECT_GE(cells[8], 40.0) << row;                           // meets the requirement
        EXPECT_DOUBLE_EQ(cells[6], cells[1] + cells[2] + cells[5]); // d = tfc + hw + tft
        EXPECT_GE(cells[7], lastWeight) << row;                     // lightest first
        lastWeight = cells[7];
    }
    EXPECT_EQ(rows, 3);

    const CliRun report = Cli(ask);
    EXPECT_EQ(report.status, 0);
    EXPECT_NE(report.out.find(" 1. "), std::string::npos) << report.out;
}

TEST(CliSearch, TheWorkedExampleRequirementIsMet)
{
    const CliRun r = Cli({"--search", "--min-moment", "2000", "--fy", "50", "--lb", "20", "--cb", "1", "--min-shear",
                          "250", "--max-depth", "48", "--count", "1", "--format", "csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string header, row;
    std::getline(lines, header);
    std::getline(lines, row);
    // The moment and shear requirements each add their own column, phiMn and phiVn.
    EXPECT_EQ(header, "bfc,tfc,hw,tw,bft,tft,d,weight,phiMn,phiVn");
    const std::vector<double> cells = CsvNumbers(row);
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_LE(cells[6], 48.0);
    EXPECT_GE(cells[8], 24000.0); // 2,000 kip-ft in kip-in
    EXPECT_GE(cells[9], 250.0);
}

TEST(CliSearch, NoSolutionBadValuesAndUsage)
{
    // An Ix no grid section reaches gives exit 1 with "No section" and no output.
    const CliRun none = Cli(With({"--search", "--min-ix", "1e9"}, kSmallGrid));
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("No section"), std::string::npos) << none.err;

    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"--search", "--min-zx", "0"}, 1},
        {{"--search", "--min-zx", "abc"}, 1},
        {{"--search", "--min-moment", "100", "--fy", "-50"}, 1},
        {{"--search", "--min-moment", "100", "--lb", "-1"}, 1},
        {{"--search", "--min-moment", "100", "--cb", "0.5"}, 1},
        {{"--search", "--min-zx", "40", "--bfc", "12"}, 2},
        {{"--search", "--batch"}, 2},
        {{"--search", "--web-heights", "12:120"}, 2},
        {{"--search", "--web-heights", "120:12:1"}, 2},
        {{"--search", "--flange-thicknesses", "0.5,,1"}, 2},
        {{"--search", "--format", "rtf"}, 2},
        {{"--search", "--count", "x"}, 2},
        {{"--search", "girder.input"}, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args[1] + " " + (c.args.size() > 2 ? c.args[2] : ""));
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(CliDrawing, SvgOfTheExampleGirder)
{
    const CliRun r = Cli(With(kExample, {"--format", "svg", "--locale", "en_US"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("<?xml")) << r.out.substr(0, 80);
    // Each part of the drawing carries its own id.
    for (const char *id :
         {"compression-flange", "web", "tension-flange", "elastic-axis", "plastic-axis", "shear-centre"})
        EXPECT_NE(r.out.find(std::string("id=\"") + id + "\""), std::string::npos) << id;
    // The web: 0.645 wide and 14.7 high, in the section's own units.
    const auto web = r.out.find("id=\"web\"");
    ASSERT_NE(web, std::string::npos);
    const std::string rect = r.out.substr(web, r.out.find("/>", web) - web);
    // The rectangle's attributes are the plate's size in inches, without scaling.
    EXPECT_NE(rect.find("width=\"0.645\""), std::string::npos) << rect;
    EXPECT_NE(rect.find("height=\"14.7\""), std::string::npos) << rect;
    // Dimensions without the zeros that end their decimals, a heading above the drawing.
    EXPECT_NE(r.out.find(">14.7</text>"), std::string::npos);
    EXPECT_NE(r.out.find(">0.645</text>"), std::string::npos);
    EXPECT_NE(r.out.find(">12</text>"), std::string::npos);
    const std::string title = "Welded I-section: bfc 14.7, tfc 1.03, hw 14.7, tw 0.645, bft 12, tft 0.75";
    EXPECT_NE(r.out.find("<title>" + title + "</title>"), std::string::npos);
    EXPECT_NE(r.out.find("class=\"title\""), std::string::npos);
    EXPECT_NE(r.out.find(">" + title + "</text>"), std::string::npos);
    EXPECT_NE(r.out.find("class=\"units\""), std::string::npos);
    EXPECT_NE(r.out.find(">Dimensions in inches</text>"), std::string::npos);
    // No visible number keeps trailing zeros such as 14.70000.
    EXPECT_EQ(r.out.find("0000<"), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("</svg>\n"));

    // Decimal commas where the locale writes them; the section's own numbers stay as SVG reads them.
    const CliRun de = Cli({"--format", "svg", "--locale", "de_DE", "--bfc", "14,7", "--tfc", "1,03", "--hw", "14,7",
                           "--tw", "0,645", "--bft", "12", "--tft", "0,75"});
    ASSERT_EQ(de.status, 0) << de.err;
    EXPECT_NE(de.out.find(">14,7</text>"), std::string::npos);
    EXPECT_NE(de.out.find(">0,645</text>"), std::string::npos);
    EXPECT_NE(de.out.find(">Welded I-section: bfc 14,7, tfc 1,03, hw 14,7, tw 0,645, bft 12, tft 0,75</text>"),
              std::string::npos);
    // Under de_DE the texts take commas, but the attributes keep the point that SVG reads.
    EXPECT_NE(de.out.find("width=\"0.645\""), std::string::npos);
}

// An option's value never starts with "--": an option given without its value is a usage
// error, never the value of the option before it.
TEST(CliOptions, AValueNeverStartsWithTwoDashes)
{
    const struct {
        const char *name;
        std::vector<std::string> args;
        const char *message; // in the first line of the usage error
    } cases[] = {
        {"Fy before Lb", With(kExample, {"--check", "--fy", "--lb", "5"}), "option --fy needs a value"},
        {"designer before depth", With(kExample, {"--design-by", "--depth"}), "option --design-by needs a value"},
        {"date before format", With(kExample, {"--date", "--format", "json"}), "option --date needs a value"},
        {"format last", With(kExample, {"--format"}), "option --format needs a value"},
        {"comments before search", {"--comments", "--search"}, "--comments does not go with --search"},
        {"search requirement before count", {"--search", "--min-zx", "--count", "3"}, "option --min-zx needs a value"},
        {"search grid before another",
         {"--search", "--web-heights", "--min-zx", "40"},
         "option --web-heights needs a value"},
        {"search check option", {"--search", "--min-moment", "100", "--lb", "--cb", "1"}, "option --lb needs a value"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), std::string("sectionprops-cli: ") + c.message);
    }
    // A negative number is a value.
    const CliRun negative = Cli(With(kExample, {"--check", "--lb", "-2"}));
    // "-2" has one dash, so it is Lb's value, and it then fails the range check with exit 1.
    EXPECT_EQ(negative.status, 1);
    EXPECT_EQ(negative.err, "Lb must be from 0 to 1,000 ft (it is -2 ft)\n");
    // --batch takes a file only when one follows.
    const CliRun batch = Cli({"--batch", "--check"}, "bfc,tfc,hw,tw,bft,tft\n14.7,1.03,14.7,0.645,12,0.75\n");
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("check_Mn"), std::string::npos);
}

TEST(CliCheck, TheDrawingTakesNoCheck)
{
    const CliRun r = Cli(With(kExample, {"--check", "--format", "svg"}));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
              "sectionprops-cli: --check does not go with --format svg (the drawing holds no check)");
}

// A compression flange so heavy that the elastic neutral axis lies in it: the check's rules
// do not cover the section, which is said instead of numbers.
TEST(CliCheck, ASectionWithItsNeutralAxisInTheCompressionFlangeIsNotRated)
{
    // The 100 × 10 top flange holds 1000 of the 1001.1 in² area. The elastic axis, 15.09 in. up
    // from the bottom, lies inside that flange (10.1 to 20.1), so hc = 2 × (10.1 - 15.09) = -9.98.
    const std::vector<std::string> plates = {"--bfc", "100", "--tfc", "10", "--hw",  "10",
                                             "--tw",  "0.1", "--bft", "1",  "--tft", "0.1"};
    // Without --check the same plates are a valid section.
    const CliRun section = Cli(With(plates, {"--format", "json"}));
    ASSERT_EQ(section.status, 0) << section.err;
    const CliRun check = Cli(With(plates, {"--check", "--locale", "en_US"}));
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, "");
    EXPECT_TRUE(check.err.starts_with("The design check does not apply to this section: its elastic neutral axis lies "
                                      "in the compression flange (hc = -"))
        << check.err;
    const CliRun batch =
        Cli({"--batch", "--check"}, "bfc,tfc,hw,tw,bft,tft\n100,10,10,0.1,1,0.1\n14.7,1.03,14.7,0.645,12,0.75\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_TRUE(batch.err.starts_with("line 2: The design check does not apply to this section")) << batch.err;
    EXPECT_NE(batch.out.find("\n3,"), std::string::npos) << "the good row is written";
}

TEST(CliSearch, CountIsOneRuleForEveryWholeNumber)
{
    const struct {
        const char *count;
        int status;
        const char *err; // the first line
    } cases[] = {
        {"0", 1, "The number of sections must be 1 to 1000 (it is 0)"},
        {"-5", 1, "The number of sections must be 1 to 1000 (it is -5)"},
        {"1001", 1, "The number of sections must be 1 to 1000 (it is 1001)"},
        {"2147483647", 1, "The number of sections must be 1 to 1000 (it is 2147483647)"},
        {"2147483648", 1, "The number of sections must be 1 to 1000 (it is 2147483648)"},
        {"-99999999999999999999", 1, "The number of sections must be 1 to 1000 (it is -99999999999999999999)"},
        {"1.5", 2, "sectionprops-cli: --count needs a whole number"},
        {"x", 2, "sectionprops-cli: --count needs a whole number"},
        {"", 2, "sectionprops-cli: --count needs a whole number"},
        {"+-5", 2, "sectionprops-cli: --count needs a whole number"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        const CliRun r = Cli(With({"--search", "--min-zx", "40", "--count", c.count}, kSmallGrid));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.err);
    }
    // A leading plus sign is accepted.
    EXPECT_EQ(Cli(With({"--search", "--min-zx", "40", "--count", "+2"}, kSmallGrid)).status, 0);
}

TEST(CliSearch, ValuesAreNamedInTheUnitTheyAreGivenIn)
{
    const struct {
        std::vector<std::string> args;
        // Each message names the value in the unit it was typed in: kip-ft, kips, in.3, ft, ksi or
        // in.
        const char *err;
    } cases[] = {
        {{"--min-moment", "-5"},
         "The minimum design moment must be a finite number greater than zero (it is -5 kip-ft)"},
        {{"--min-moment", "0.1", "--min-shear", "-2.5"},
         "The minimum design shear must be a finite number greater than zero (it is -2.5 kips)"},
        {{"--min-zx", "0"}, "The minimum Zx must be a finite number greater than zero (it is 0 in.3)"},
        {{"--min-moment", "200", "--lb", "1e300"}, "Lb must be from 0 to 1,000 ft (it is 1e+300 ft)"},
        {{"--min-moment", "200", "--fy", "1e308"},
         "Fy must be greater than zero and at most 150 ksi (it is 1e+308 ksi)"},
        {{"--min-shear", "200", "--stiffener-spacing", "1e-300"},
         "The stiffener spacing a must be from 1 to 1,000 in. (it is 1e-300 in.)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args[1]);
        const CliRun r = Cli(With(With({"--search"}, c.args), kSmallGrid));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        // The whole of standard error is this one line.
        EXPECT_EQ(r.err, std::string(c.err) + "\n");
    }
}

// The lists a grid builds are bounded before any is built; a range says when it alone has
// too many values.
TEST(CliSearch, AGridTooLargeIsAUsageErrorNamingTheBound)
{
    const struct {
        const char *name;
        std::vector<std::string> args;
        const char *err; // the first line
    } cases[] = {
        {"webs",
         {"--web-heights", "1:100000:1", "--web-thicknesses", "0.01:1000:0.01"},
         "sectionprops-cli: The grid has too many webs: 100,000 web heights times 100,000 web thicknesses are "
         "more than the 100,000 a search takes"},
        {"flange plates",
         {"--flange-widths", "1:2000:1", "--flange-thicknesses",
          "0.5,0.75,1,1.25,1.5,1.75,2,2.5,3,3.5,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,"
          "29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51"},
         "sectionprops-cli: The grid has too many flange plates: 2,000 flange widths times 58 flange thicknesses are "
         "more than the 100,000 a search takes"},
        {"one axis",
         {"--web-heights", "1:1000000:1"},
         "sectionprops-cli: --web-heights 1:1000000:1 has too many values (at most 100000 on one axis)"},
        {"a range backwards",
         {"--web-heights", "20:10:1"},
         "sectionprops-cli: --web-heights needs FROM:TO:STEP with FROM <= TO and STEP > 0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = Cli(With({"--search", "--min-zx", "40"}, c.args));
        EXPECT_EQ(r.status, 2);
        // Every grid problem is a usage error that leaves standard output empty.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.err);
    }
}
