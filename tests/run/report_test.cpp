/*
 * Tests BuildReportLines, which turns a computed TSection and a TReportHeader into report lines,
 * and ReportPaneLines, whose output is compared line by line with golden files read from
 * SP_RUN_TEST_DATA. Sections come from the example girder or from plate texts parsed through
 * SectionFromTexts. The checks cover the two header forms, the comment lines between header and
 * Dimensions, chosen entries found by their labels, and the cases of the plastic neutral axis,
 * including a negative or NaN hp.
 */
#include "run/calculation.h"
#include "run/report.h"

#include "examplegirder.h"

#include "sp_config.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using sp::BuildReportLines;
using sp::TReportHeader;
using sp::TSection;

namespace {

const sp::TNumberFormat kUS{".", ","};

// Parses the six plate texts with the US format and dereferences the Section that results, so
// every caller must pass texts that yield a section.
TSection Compute(const char *bfc, const char *tfc, const char *hw, const char *tw, const char *bft, const char *tft)
{
    sp::TPlateTexts in;
    in.Texts[sp::TPlate::Bfc] = bfc;
    in.Texts[sp::TPlate::Tfc] = tfc;
    in.Texts[sp::TPlate::Web] = hw;
    in.Texts[sp::TPlate::Tw] = tw;
    in.Texts[sp::TPlate::Bft] = bft;
    in.Texts[sp::TPlate::Tft] = tft;
    return *sp::SectionFromTexts(in, kUS).Section;
}

TSection Example() { return sp::test::ExampleSection(); }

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

// Compares up to the longer of the two lists and writes <missing> for the side that has run out.
// Each mismatch is reported with its line number counted from 1, so a length difference shows
// exactly where the lists diverge.
void ExpectLines(const std::vector<std::string> &actual, const std::vector<std::string> &expected)
{
    const std::size_t n = std::max(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string a = i < actual.size() ? actual[i] : "<missing>";
        const std::string e = i < expected.size() ? expected[i] : "<missing>";
        EXPECT_EQ(a, e) << "line " << i + 1;
    }
}

// The one line that starts with `label`; "<none>" or "<several>" otherwise.
std::string LineWithLabel(const std::vector<std::string> &lines, const std::string &label)
{
    std::string found = "<none>";
    for (const std::string &line : lines) {
        // rfind from position 0 matches only a prefix. A second match turns the result into
        // <several>, so a label that repeats fails the comparison.
        if (line.rfind(label, 0) == 0)
            found = found == "<none>" ? line : "<several>";
    }
    return found;
}

} // namespace

// A true first field selects the Design By form. The date is passed as text and printed as given.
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

// Each expected line is looked up by its text up to and including "= ", or by the whole text when
// it has none (as with PNA in Web). The lookup therefore checks both that the label occurs exactly
// once and that its value is written as shown.
TEST(Report, EntriesOfTheExampleSection)
{
    const auto e = BuildReportLines(Example(), TReportHeader{true, "", "", "12/17/26"}, kUS);
    ASSERT_EQ(e.size(), 110u);
    const char *const expected[] = {
        "bfc (in.) = 14.7000",    "tw (in.) = 0.6450",
        "d (in.) = 16.4800",      "ho (in.) = 15.59",
        "hc (in.) = 11.75",       "lamda_fc (bfc/2tfc) = 7.136",
        "lamda_web (hw/tw) = 18", "Nominal Weight (lb/ft) = 114",
        "Ag (in.2) = 33.62",      "Ix (in.4) = 1,573",
        "Sxc (in.3) = 228",       "Sxt (in.3) = 164",
        "Ixy (in.4) = 599,330",   "J (in.4) = 8.05",
        "Cw (in.6) = 18,802",     "PNA in Web",
        "hp (in.) = 5.18",        "Zx (in.3) = 209",
        "Zy (in.3) = 84",
    };
    for (const std::string text : expected) {
        // find("= ") + 2 keeps the separator in the label, so "Zx (in.3) = " does not also match a
        // longer label that starts with Zx.
        const std::string label =
            text.substr(0, text.find("= ") == std::string::npos ? text.size() : text.find("= ") + 2);
        EXPECT_EQ(LineWithLabel(e, label), text);
    }
}

TEST(Report, HeadForms)
{
    const TSection S = Example();
    const auto with = BuildReportLines(S, TReportHeader{true, "AB", "", "17.12.26"}, kUS);
    ASSERT_EQ(with.size(), 110u);
    EXPECT_EQ(with[0], "Rivarez Idoduzizaz Adarazezav       Version 1.1"); // the designed head, as written
    EXPECT_EQ(with[1], SP_COPYRIGHT_LINE);
    EXPECT_EQ(with[2], SP_RIGHTS_LINE);
    EXPECT_EQ(with[3], std::string(59, '='));
    // Nineteen spaces follow the designer whatever its length, as the empty-designer case below
    // shows, so the date does not stay in a fixed column.
    EXPECT_EQ(with[5], "Design By:  AB" + std::string(19, ' ') + "Date:  17.12.26");
    EXPECT_EQ(with[7], "Checked By: _________      Date: __________");
    EXPECT_EQ(with[8], "");
    EXPECT_EQ(with[9], ""); // empty comments: one empty entry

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

// Plate texts place the plastic neutral axis in the compression flange, in the tension flange, or
// just at the top of the web. The first gives the not-defined hp line and an Awc of 0.00, the
// second an hp of 21.11 in., and the boundary case reports PNA in Web with hp 0.00.
TEST(Report, PlasticCases)
{
    const struct {
        const char *name;
        TSection section;
        const char *where;
        const char *hp;
        const char *label;
        const char *text;
    } cases[] = {
        {"compression flange", Compute("20", "2", "10", "0.5", "5", "0.5"), "PNA in Compression Flange",
         "hp is not defined for PNA in Flange", "PNA Awc (in.2) = ", "PNA Awc (in.2) = 0.00"},
        {"tension flange", Compute("6", "0.5", "10", "0.25", "14", "1.5"), "PNA in Tension Flange", "hp (in.) = 21.11",
         "Zx (in.3) = ", "Zx (in.3) = 55"},
        {"boundary", Compute("10", "1", "8", "0.5", "6", "1"), "PNA in Web", "hp (in.) = 0.00",
         "Zx (in.3) = ", "Zx (in.3) = 72"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = BuildReportLines(c.section, TReportHeader{true, "", "", "d"}, kUS);
        EXPECT_EQ(LineWithLabel(e, "PNA in "), c.where);
        EXPECT_EQ(LineWithLabel(e, "hp "), c.hp);
        EXPECT_EQ(LineWithLabel(e, c.label), c.text);
    }
}

// The hp line depends only on hp. A negative or NaN hp prints the not-defined line even while the
// case line still says PNA in Web.
TEST(Report, NegativeHpWhateverTheCaseLine)
{
    TSection S = Example();
    S.hp = -0.01;
    const auto e = BuildReportLines(S, TReportHeader{true, "", "", "d"}, kUS);
    EXPECT_EQ(LineWithLabel(e, "PNA in "), "PNA in Web");
    EXPECT_EQ(LineWithLabel(e, "hp "), "hp is not defined for PNA in Flange");
    S.hp = NAN;
    EXPECT_EQ(LineWithLabel(BuildReportLines(S, TReportHeader{true, "", "", "d"}, kUS), "hp "),
              "hp is not defined for PNA in Flange");
}
