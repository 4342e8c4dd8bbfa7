// The command line's girder: its options, what it refuses, its JSON object and report block,
// and its inputs saved beside the report.
#include "cli/cli.h"
#include "check/check.h"
#include "search/search.h"
#include "engine/units.h"

#include "clirun.h"
#include "desktoplocale.h"
#include "examplegirder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace {

using sp::test::Cli;
using sp::test::CliRun;

// Drives the command line's girder mode in-process through Cli and checks its exit status,
// standard output and standard error against expected text, closed-form beam results and a direct
// library search. Arguments are built by prefixing the example section's options (Example) and
// optionally the 30 ft span case (Span30), and JSON output is probed by plain text search rather
// than parsed. Status 2 marks usage errors, status 1 refused values or failed searches, and 0
// success. kRelTol bounds the relative error accepted where a value should match a formula almost
// exactly.
constexpr double kRelTol = 1e-12;

// The example section's options come first, so any option in `more` follows them and can extend or
// repeat them.
std::vector<std::string> Example(const std::vector<std::string> &more)
{
    std::vector<std::string> args = sp::test::ExampleOptions();
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A 30 ft span under a uniform live load of 1 kip/ft, braced at midspan.
const std::vector<std::string> kSpan30 = {"--girder", "--span", "30", "--live", "1", "--brace", "15"};

// `more` is appended after the span options, so a case's extra option is parsed after --girder and
// its loads.
std::vector<std::string> Span30(std::vector<std::string> more)
{
    std::vector<std::string> args = kSpan30;
    args.insert(args.end(), more.begin(), more.end());
    return Example(args);
}

// The number after "name": in a JSON text, the first one.
double JsonNumber(const std::string &json, const std::string &name)
{
    // Only the first match counts, so with repeated member names (one "ratio" per segment, say)
    // this reads the earliest one in the text.
    const std::size_t at = json.find("\"" + name + "\": ");
    EXPECT_NE(at, std::string::npos) << name;
    double value = 0;
    if (at != std::string::npos) {
        // The extra 4 characters skip the two quotes, the colon and the space of the searched
        // pattern.
        const char *first = json.data() + at + name.size() + 4;
        // from_chars stops at the first character that is not part of the number, such as the
        // trailing comma or newline.
        EXPECT_EQ(std::from_chars(first, json.data() + json.size(), value).ec, std::errc()) << name;
    }
    // On a missing name or an unparsable number the test has already failed, and 0 is returned so
    // the caller can go on.
    return value;
}

// The member names of a JSON text, in order, a space between.
std::string JsonNames(const std::string &json)
{
    std::string names;
    // Only names of letters and underscores followed by a colon and a space match, so string
    // values such as "lrfd" are not counted as names.
    const std::regex name("\"([A-Za-z_]+)\": ");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), name); it != std::sregex_iterator(); ++it)
        names += (names.empty() ? "" : " ") + (*it)[1].str();
    return names;
}

std::string ReadText(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty string, so the callers' find checks fail instead
    // of the test stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

TEST(GirderCli, OptionsThatDoNotGoTogetherAreUsageErrors)
{
    // Each case pairs an argument list with text that standard error must contain.
    const struct {
        std::vector<std::string> args;
        const char *message;
    } cases[] = {
        {Span30({"--lb", "10"}), "--lb does not go with --girder: the girder computes Lb, Cb and the demands"},
        {Span30({"--cb", "1.2"}), "--cb does not go with --girder: the girder computes"},
        {Span30({"--check"}), "--check does not go with --girder: the girder computes"},
        {Span30({"--mu", "100"}), "--mu does not go with --girder"},
        {Span30({"--compression-flange", "bottom"}), "--compression-flange does not go with --girder"},
        {Example({"--span", "30"}), "--span, --dead, --live, --point, --brace, --continuous-bracing, --live-limit and "
                                    "--total-limit go with --girder"},
        {Example({"--brace", "10"}), "go with --girder"},
        {{"--batch", "--girder", "--span", "30"}, "--girder does not go with --batch"},
        {{"--search", "--span", "30"}, "go with --girder"},
        {{"--search", "--girder", "--span", "30", "--min-moment", "100"},
         "--min-moment does not go with --girder: the girder's loads are the demands"},
        {{"--search", "--girder", "--span", "30", "--lb", "10"}, "--lb does not go with --girder"},
        {Span30({"--format", "svg"}), "--girder does not go with --format svg"},
        {Example({"--girder", "--span"}), "option --span needs a value"},
        {Example({"--girder", "--point", "--span", "30"}), "option --point needs a value"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun r = Cli(c.args);
        // Status 2 marks a usage error, unlike the status 1 of a refused value, and nothing may
        // reach standard output.
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // The design inputs that the girder takes go with it, and the usage lists its options.
    EXPECT_EQ(Cli(Span30({"--fy", "36", "--stiffener-spacing", "40", "--tension-field", "--method", "asd"})).status, 0);
    // The help text lists each option indented by two spaces and followed by a space, which keeps
    // e.g. "--span" from matching inside another option's name.
    const CliRun help = Cli({"--help"});
    for (const char *option : {"--girder", "--span FT", "--dead KLF", "--live KLF", "--point X,PD,PL", "--brace X",
                               "--continuous-bracing", "--live-limit N", "--total-limit N"})
        EXPECT_NE(help.out.find(std::string("  ") + option + " "), std::string::npos) << option;
}

// A grid small enough to search in a moment: 7 x 3 x (7 x 6)^2 sections.
std::vector<std::string> GirderSearch(std::vector<std::string> more)
{
    std::vector<std::string> args = {"--search",
                                     "--web-heights",
                                     "14:50:6",
                                     "--web-thicknesses",
                                     "0.25:0.5:0.125",
                                     "--flange-widths",
                                     "6:18:2",
                                     "--flange-thicknesses",
                                     "0.25,0.375,0.5,0.75,1,1.5",
                                     "--girder"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(GirderCli, SearchFindsTheLightestGirdersForTheSpan)
{
    // The same grid and girder run through the command line and, below, straight through the
    // library, so their lightest hits must agree.
    const CliRun r =
        Cli(GirderSearch({"--span", "30", "--live", "1.5", "--brace", "15", "--count", "3", "--format", "json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The lightest of the grid, as a search with the same girder gives it.
    sp::TSearchGrid grid;
    grid.WebHeights = sp::GridAxis(14, 50, 6);
    grid.WebThicknesses = sp::GridAxis(0.25, 0.5, 0.125);
    grid.FlangeWidths = sp::GridAxis(6, 18, 2);
    grid.FlangeThicknesses = {0.25, 0.375, 0.5, 0.75, 1, 1.5};
    sp::TSearchRequirements requirements;
    requirements.Count = 3;
    sp::TGirderInputs girder;
    girder.Span = 30;
    girder.Live = 1.5;
    girder.Braces = {15};
    requirements.Girder = girder;
    // Three hits are asked for; the JSON's first "weight", "ratio" and "governs" belong to the
    // first, lightest hit.
    const sp::TSearchResult found = sp::FindLightestGirders(grid, requirements);
    ASSERT_EQ(found.Hits.size(), 3u);
    const sp::TSearchHit &first = found.Hits.front();
    // Exact equality: the written numbers must read back to the very doubles the library computed.
    EXPECT_EQ(JsonNumber(r.out, "weight"), first.weight);
    EXPECT_EQ(JsonNumber(r.out, "ratio"), *first.GirderRatio);
    EXPECT_LE(*first.GirderRatio, 1);
    EXPECT_NE(r.out.find(std::string("\"governs\": \"") + first.GirderGoverns + "\""), std::string::npos) << r.out;

    // Without --format the plain report is written, with a block naming the girder's span and a
    // girder ratio line per hit.
    const CliRun report = Cli(GirderSearch({"--span", "30", "--live", "1.5", "--brace", "15", "--count", "1"}));
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("For the girder:\n  Span L (ft) = 30.00\n"), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("    girder ratio = "), std::string::npos) << report.out;
    // Only the CSV header is checked here, so this run leaves out the brace.
    const CliRun csv = Cli(GirderSearch({"--span", "30", "--live", "1.5", "--count", "1", "--format", "csv"}));
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')), "bfc,tfc,hw,tw,bft,tft,d,weight,ratio,governs");
}

TEST(GirderCli, SearchWithoutASolutionSaysWhatStopsTheHeaviestSection)
{
    // A 5 kip/ft live load over 60 ft with depth capped at 30 in leaves no section in the grid
    // that passes, so the search ends with status 1 and explains only on standard error.
    const CliRun r = Cli(GirderSearch({"--span", "60", "--live", "5", "--max-depth", "30"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(
        r.err.find(
            "Even the best of the heaviest sections allowed (18 x 1.5 flanges on a 26 x 0.5 web) fails deflection"),
        std::string::npos)
        << r.err;
    // A point load at 70 ft on a 60 ft span is checked before any searching, as in the plain
    // girder mode.
    const CliRun bad = Cli(GirderSearch({"--span", "60", "--point", "70,1,1"}));
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("Point load 1 must lie inside the span"), std::string::npos) << bad.err;
}

TEST(GirderCli, BadValuesAreRefusedNamingTheInputWithNothingOnStandardOutput)
{
    const struct {
        std::vector<std::string> more;
        const char *message;
    } cases[] = {
        {{"--girder", "--span", "0"}, "The span must be greater than zero"},
        {{"--girder", "--span", "-30"}, "The span must be greater than zero"},
        {{"--girder"}, "Span is empty"},
        {{"--girder", "--span", "x"}, "Span: 'x' is not a number"},
        {{"--girder", "--span", "30,5"},
         "Span: '30,5' is not a number (the girder's numbers take a point as decimal separator)"},
        {{"--girder", "--span", "30", "--dead", "-1"}, "The uniform dead load must be zero or more"},
        {{"--girder", "--span", "30", "--live", "-0.5"}, "The uniform live load must be zero or more"},
        {{"--girder", "--span", "30", "--point", "10,2"},
         "Point load 1: '10,2' is not X,PD,PL (three numbers separated by commas, with a point as decimal "
         "separator)"},
        {{"--girder", "--span", "30", "--point", "10,2,3", "--point", "5,1,2,5"}, "Point load 2: '5,1,2,5' is not"},
        {{"--girder", "--span", "30", "--point", "10,x,3"}, "Point load 1: PD: 'x' is not a number"},
        {{"--girder", "--span", "30", "--point", "10,-2,3"}, "Point load 1: PD must be zero or more"},
        {{"--girder", "--span", "30", "--point", "30,2,3"}, "Point load 1 must lie inside the span"},
        {{"--girder", "--span", "30", "--point", "0,2,3"}, "Point load 1 must lie inside the span"},
        {{"--girder", "--span", "30", "--brace", "31"}, "Brace 1 must lie inside the span"},
        {{"--girder", "--span", "30", "--brace", "10", "--brace", "20", "--brace", "10"},
         "Brace 3 repeats brace 1 at 10"},
        {{"--girder", "--span", "30", "--live-limit", "0"}, "The live load deflection limit L / must be greater"},
        {{"--girder", "--span", "30", "--fy", "-50"}, "Fy"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun r = Cli(Example(c.more));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        // rfind with position 0 checks that standard error begins with the message, so the named
        // input is the first thing reported.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    }
}

// A uniform load on a simple span: M = wL^2/8 at midspan, and the live load deflection
// 5 wL^4 / 384 EI; the self weight is the section's weight, a dead load.
TEST(GirderCli, JsonHasTheGirderObjectWithItsMembersInOrderAndClosedFormValues)
{
    const CliRun r = Cli(Span30({"--format", "json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // The girder object is a top-level member at two spaces' indent, written after the section's
    // own fields.
    const std::size_t at = r.out.find(",\n  \"girder\": {\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(r.out.find("\"lamda_web\""), std::string::npos);
    EXPECT_LT(r.out.find("\"lamda_web\""), at) << "after the section's fields";
    const std::string girder = r.out.substr(at);
    // The brace at 15 ft splits the span into two segments, so this name list appears twice,
    // followed by the shear object's members.
    const std::string segment = "start end Lb Cb Mr combination Mc ratio governs";
    EXPECT_EQ(JsonNames(girder), "girder span self_weight method Mr_max Mr_max_at Vr_max segments " + segment + " "
                                     + segment
                                     + " shear region Vr Vc ratio tension_field deflection_live "
                                       "deflection_live_limit deflection_total deflection_total_limit "
                                       "deflection_dead ratio ok");
    // The girder object closes the whole JSON text, so it is the last member.
    EXPECT_TRUE(girder.ends_with("\n  }\n}\n"));
    EXPECT_NE(girder.find("\"method\": \"lrfd\""), std::string::npos);
    EXPECT_NE(girder.find("\"combination\": \"1.2D+1.6L\""), std::string::npos);
    EXPECT_NE(girder.find("\"region\": \"end\""), std::string::npos);
    EXPECT_NE(girder.find("\"tension_field\": false"), std::string::npos);

    const sp::TSection S = sp::test::ExampleSection();
    // The section weight is divided by 1000 to give a dead load in kip/ft; e.g. 85 gives 0.085.
    const double self = S.weight / 1000; // [kip/ft]
    const double L = 30;
    EXPECT_NEAR(JsonNumber(girder, "self_weight"), self, kRelTol * self);
    // LRFD factors 1.2 on dead and 1.6 on the 1 kip/ft live load; with L = 30, L^2/8 = 112.5, so
    // Mr = 112.5 (1.2 self + 1.6).
    const double mr = (1.2 * self + 1.6 * 1) * L * L / 8;
    EXPECT_NEAR(JsonNumber(girder, "Mr_max"), mr, 1e-9 * mr);
    EXPECT_NEAR(JsonNumber(girder, "Mr_max_at"), 15, 1e-9);
    // The end shear of a simple span under a uniform load is wL/2, here 15 times the factored load
    // per foot.
    EXPECT_NEAR(JsonNumber(girder, "Vr_max"), (1.2 * self + 1.6) * L / 2, 1e-9);
    const double Lin = L * sp::kInchesPerFoot;
    // The load is turned from kip/ft to kip/in by dividing by 12 and the span into inches (360),
    // so the deflection comes out in inches.
    const double live = 5 * (1 / sp::kInchesPerFoot) * Lin * Lin * Lin * Lin / (384 * sp::kSteelE * S.Ix);
    EXPECT_NEAR(JsonNumber(girder, "deflection_live"), live, 1e-6);
    // L/360 with L = 360 in gives a 1 in limit.
    EXPECT_NEAR(JsonNumber(girder, "deflection_live_limit"), Lin / 360, 1e-12);
    // The same formula scales linearly with the load, so the self weight deflects self times the 1
    // kip/ft live deflection, and the total adds the two.
    EXPECT_NEAR(JsonNumber(girder, "deflection_dead"), live * self, 1e-6);
    EXPECT_NEAR(JsonNumber(girder, "deflection_total"), live * (1 + self), 1e-6);
    // Braced at midspan, each half's moment rises from zero at its support: Cb above 1.
    EXPECT_NEAR(JsonNumber(girder, "start"), 0, 0);
    EXPECT_NEAR(JsonNumber(girder, "Lb"), 15, 0);
    EXPECT_GT(JsonNumber(girder, "Cb"), 1.0);
}

TEST(GirderCli, TheReportEndsWithTheGirderBlockInTheLocalesNumbers)
{
    // A fixed date and designer make the heads of the separate runs identical, so their reports
    // can be compared as text.
    const std::vector<std::string> head = {"--date", "2026-12-17", "--design-by", "AB"};
    // The plates as the locale writes them; the girder's numbers always with a point.
    auto run = [&](std::vector<std::string> more, const char *locale) {
        std::vector<std::string> args = sp::test::ExampleOptions();
        // For the German locale the section's own options are given with swapped separators, as
        // that locale writes numbers.
        if (std::string(locale) == "de_DE")
            for (std::string &arg : args)
                arg = sp::test::SwapSeparators(arg);
        args.insert(args.end(), more.begin(), more.end());
        args.insert(args.end(), head.begin(), head.end());
        args.insert(args.end(), {"--locale", locale});
        return Cli(args);
    };
    // The run without --girder gives the designed report that the girder run must repeat unchanged
    // before its block.
    const CliRun plain = run({}, "en_US");
    const CliRun r = run(kSpan30, "en_US");
    ASSERT_EQ(r.status, 0) << r.err;
    // The final newline is dropped so that the girder report can be matched as that text followed
    // by three newlines and the block heading.
    ASSERT_EQ(plain.out.back(), '\n');
    const std::string designed = plain.out.substr(0, plain.out.size() - 1);
    EXPECT_EQ(r.out.rfind(designed + "\n\n\nGirder Design\n=======================\nSpan L (ft) = 30.00\n", 0), 0u)
        << "the designed report first, unchanged";
    for (const char *line : {"\nUniform live load wL (kip/ft) = 1.000\n", "\nPoint loads = none\n",
                             "\nCompression flange braced at (ft) = supports; 15.00\n", "\nMethod = LRFD\n",
                             "\nFrom (ft)  To (ft)  Lb (ft)  Combination    Cb     Mr     Mc  Ratio  Governs\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    EXPECT_TRUE(r.out.ends_with(": the girder is OK\n")) << r.out;

    // Without the comma locale installed the test stops here, naming the missing locale.
    ASSERT_TRUE(sp::test::LocaleInstalled(sp::test::kCommaLocale))
        << sp::test::MissingLocaleMessage(sp::test::kCommaLocale);
    const CliRun de = run(kSpan30, "de_DE");
    ASSERT_EQ(de.status, 0) << de.err;
    EXPECT_NE(de.out.find("\nSpan L (ft) = 30,00\n"), std::string::npos);
    EXPECT_NE(de.out.find("\nCompression flange braced at (ft) = supports; 15,00\n"), std::string::npos);
    // Every number of the block as in English, with the separators swapped; names such as
    // 1.2D+1.6L and G2.1 are no numbers.
    std::string block = sp::test::SwapSeparators(r.out.substr(r.out.find("\nGirder Design\n")));
    // The replacement has the same length as the swapped text, so searching again from `at` moves
    // past it.
    for (const auto &[swapped, name] : {std::pair{"1,2D+1,6L", "1.2D+1.6L"}, std::pair{"G2,1", "G2.1"}})
        for (std::size_t at = block.find(swapped); at != std::string::npos; at = block.find(swapped, at))
            block.replace(at, std::strlen(swapped), name);
    // Everything from the block heading to the end of the German report must equal the English
    // block with its separators swapped.
    EXPECT_EQ(de.out.substr(de.out.find("\nGirder Design\n")), block);

    // The RTF run only has to succeed and hold the block heading somewhere in its markup.
    const CliRun rtf = run(Span30({"--format", "rtf"}), "en_US");
    EXPECT_EQ(rtf.status, 0);
    EXPECT_NE(rtf.out.find("Girder Design"), std::string::npos);
}

// Saved with --girder, the input file holds its inputs; read back with --girder they give
// the same girder, and an option given then overrides the file's.
TEST(GirderCli, SaveWritesTheGirderSectionAndTheFileGivesItBack)
{
    QTemporaryDir dir;
    // The input file is checked beside the report, under the same base name with the .input
    // suffix.
    const std::string report = dir.filePath(QStringLiteral("g1.txt")).toStdString();
    const std::vector<std::string> girder = {"--girder", "--span",        "30",      "--dead", "0.25",
                                             "--point",  "10,2.5,4",      "--brace", "15",     "--fy",
                                             "36",       "--total-limit", "300"};
    std::vector<std::string> save = girder;
    save.insert(save.end(), {"--save", report});
    const CliRun saved = Cli(Example(save));
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(saved.out, "");
    // Saving writes nothing to standard output.
    const std::string input = ReadText(dir.filePath(QStringLiteral("g1.input")));
    // The input file uses CRLF line endings; the design's Fy is saved under its own section.
    EXPECT_NE(input.find("[Design]\r\nFy=36\r\n"), std::string::npos) << input;
    // Options not given still appear: Live stays empty, and the live load limit holds 360, the L /
    // 360 also checked in the JSON test.
    EXPECT_NE(input.find("[Girder]\r\nSpan=30\r\nDead=0.25\r\nLive=\r\nPoint1=10,2.5,4\r\nBrace1=15\r\n"
                         "ContinuousBracing=0\r\nLiveLimit=360\r\nTotalLimit=300\r\n"),
              std::string::npos)
        << input;
    EXPECT_NE(ReadText(dir.filePath(QStringLiteral("g1.txt"))).find("\r\nGirder Design\r\n"), std::string::npos);

    const std::string inputPath = dir.filePath(QStringLiteral("g1.input")).toStdString();
    std::vector<std::string> json = girder;
    json.insert(json.end(), {"--format", "json"});
    const CliRun fromOptions = Cli(Example(json));
    // Only the input file and --girder are given here, so every girder and section input comes
    // from the file.
    const CliRun fromFile = Cli({inputPath, "--girder", "--format", "json"});
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, fromOptions.out);

    // A --span given after the file replaces the file's Span=30.
    const CliRun overridden = Cli({inputPath, "--girder", "--span", "40", "--format", "json"});
    ASSERT_EQ(overridden.status, 0) << overridden.err;
    EXPECT_NE(overridden.out.find("\"span\": 40,"), std::string::npos);
    // Without --girder the file's girder is not rated, and the report is the designed one.
    const CliRun plain = Cli({inputPath, "--format", "json"});
    EXPECT_EQ(plain.out.find("\"girder\""), std::string::npos);
}

} // namespace
