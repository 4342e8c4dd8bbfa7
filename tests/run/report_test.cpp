#include "run/calculation.h"
#include "run/report.h"

#include "sp_config.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using sp::BuildReportLines;
using sp::TReportHeader;
using sp::TSection;

namespace {

const sp::TNumberFormat kUS{".", ","};

TSection Compute(const char *bfc, const char *tfc, const char *hw, const char *tw, const char *bft,
                 const char *tft)
{
    sp::TCalcInputs in;
    in.BfcText = bfc;
    in.TfcText = tfc;
    in.WebText = hw;
    in.TwText = tw;
    in.BftText = bft;
    in.TftText = tft;
    return *sp::CalculateSection(in, kUS).Section;
}

TSection Example() { return Compute("14.7", "1.03", "14.7", "0.645", "12", "0.75"); }

std::vector<std::string> Golden(const std::string &name)
{
    std::ifstream file(std::string(SP_RUN_TEST_DATA) + "/" + name);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(file, line)) {
        if (line == "{COPYRIGHT}")
            line = SP_COPYRIGHT_LINE;
        else if (line == "{RIGHTS}")
            line = SP_RIGHTS_LINE;
        lines.push_back(line);
    }
    return lines;
}

void ExpectLines(const std::vector<std::string> &actual, const std::vector<std::string> &expected)
{
    const std::size_t n = std::max(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string a = i < actual.size() ? actual[i] : "<missing>";
        const std::string e = i < expected.size() ? expected[i] : "<missing>";
        EXPECT_EQ(a, e) << "line " << i + 1;
    }
}

} // namespace

TEST(Report, GoldenWithDesignBy)
{
    const TReportHeader header{true, "AB", "", "12/17/26"};
    ExpectLines(sp::ReportPaneLines(BuildReportLines(Example(), header, kUS)), Golden("example_design_by.txt"));
}

TEST(Report, GoldenWithRunDateAndThreeCommentLines)
{
    const TReportHeader header{false, "AB", "Girder G1\nspan 60 ft\nchecked for fatigue", "12/17/26"};
    ExpectLines(sp::ReportPaneLines(BuildReportLines(Example(), header, kUS)), Golden("example_run_date.txt"));
}

TEST(Report, EntriesOfTheExampleSection)
{
    const auto e = BuildReportLines(Example(), TReportHeader{true, "", "", "12/17/26"}, kUS);
    ASSERT_EQ(e.size(), 110u);
    const struct {
        int entry;
        const char *text;
    } cases[] = {
        {14, "bfc (in.) = 14.7000"},  {18, "tw (in.) = 0.6450"},       {19, "d (in.) = 16.4800"},
        {24, "ho (in.) = 15.59"},     {25, "hc (in.) = 11.75"},        {29, "lamda_fc (bfc/2tfc) = 7.136"},
        {30, "lamda_web (hw/tw) = 18"}, {32, "Nominal Weight (lb/ft) = 114"}, {39, "Ag (in.2) = 33.62"},
        {53, "Ix (in.4) = 1,573"},    {58, "Sxc (in.3) = 228"},        {59, "Sxt (in.3) = 164"},
        {61, "Ixy (in.4) = 599,330"}, {92, "J (in.4) = 8.05"},         {93, "Cw (in.6) = 18,802"},
        {98, "PNA in Web"},           {100, "hp (in.) = 5.18"},        {109, "Zx (in.3) = 209"},
        {110, "Zy (in.3) = 84"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(e[c.entry - 1], c.text) << "entry " << c.entry;
}

TEST(Report, HeadForms)
{
    const TSection S = Example();
    const auto with = BuildReportLines(S, TReportHeader{true, "AB", "", "17.12.26"}, kUS);
    ASSERT_EQ(with.size(), 110u);
    EXPECT_EQ(with[0], "Rivarez Idoduzizaz Adarazezav       Version 1.1");
    EXPECT_EQ(with[1], SP_COPYRIGHT_LINE);
    EXPECT_EQ(with[2], SP_RIGHTS_LINE);
    EXPECT_EQ(with[3], std::string(59, '='));
    EXPECT_EQ(with[5], "Design By:  AB" + std::string(19, ' ') + "Date:  17.12.26");
    EXPECT_EQ(with[7], "Checked By: _________      Date: __________");
    EXPECT_EQ(with[8], "");
    EXPECT_EQ(with[9], "");  // empty comments: one empty entry

    const auto empty = BuildReportLines(S, TReportHeader{true, "", "", "d"}, kUS);
    EXPECT_EQ(empty[5], "Design By:  " + std::string(19, ' ') + "Date:  d");

    const auto without = BuildReportLines(S, TReportHeader{false, "AB", "", "17.12.26"}, kUS);
    ASSERT_EQ(without.size(), 108u);
    EXPECT_EQ(without[5], "Run Date:  17.12.26");
    EXPECT_EQ(without[6], "");
    EXPECT_EQ(without[9], "Dimensions");
    EXPECT_EQ(without.back(), "Zy (in.3) = 84");
}

TEST(Report, CommentLinesStandBetweenHeadAndDimensions)
{
    const TSection S = Example();
    const struct {
        const char *comments;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {""}},
        {"one line", {"one line"}},
        {"a\nb\nc", {"a", "b", "c"}},
        {"a\r\nb\rc", {"a", "b", "c"}},
        {"a\n\nc", {"a", "", "c"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.comments);
        const auto pane = sp::ReportPaneLines(BuildReportLines(S, TReportHeader{false, "", c.comments, "d"}, kUS));
        ASSERT_EQ(pane.size(), 107u + c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(pane[7 + i], c.lines[i]);
        EXPECT_EQ(pane[7 + c.lines.size()], "");
        EXPECT_EQ(pane[8 + c.lines.size()], "Dimensions");
    }
}

TEST(Report, PlasticCases)
{
    const struct {
        const char *name;
        TSection section;
        const char *where;
        const char *hp;
        int entry;
        const char *text;
    } cases[] = {
        {"compression flange", Compute("20", "2", "10", "0.5", "5", "0.5"), "PNA in Compression Flange",
         "hp is not defined for PNA in Flange", 105, "PNA Awc (in.2) = 0.00"},
        {"tension flange", Compute("6", "0.5", "10", "0.25", "14", "1.5"), "PNA in Tension Flange",
         "hp (in.) = 21.11", 109, "Zx (in.3) = 55"},
        {"boundary", Compute("10", "1", "8", "0.5", "6", "1"), "PNA in Web", "hp (in.) = 0.00", 109,
         "Zx (in.3) = 72"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = BuildReportLines(c.section, TReportHeader{true, "", "", "d"}, kUS);
        EXPECT_EQ(e[97], c.where);
        EXPECT_EQ(e[99], c.hp);
        EXPECT_EQ(e[c.entry - 1], c.text);
    }
}

TEST(Report, NegativeHpWhateverTheCaseLine)
{
    TSection S = Example();
    S.hp = -0.01;
    const auto e = BuildReportLines(S, TReportHeader{true, "", "", "d"}, kUS);
    EXPECT_EQ(e[97], "PNA in Web");
    EXPECT_EQ(e[99], "hp is not defined for PNA in Flange");
    S.hp = NAN;
    EXPECT_EQ(BuildReportLines(S, TReportHeader{true, "", "", "d"}, kUS)[99], "hp is not defined for PNA in Flange");
}
