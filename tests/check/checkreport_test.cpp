/*
 * Tests that the design-check report builder turns a check result into the expected lines of text.
 * Golden reads an expected file from the SP_CHECK_TEST_DATA directory, and ExpectLines compares it
 * with the built lines one by one. Each test builds a section, sets TDesignInputs, runs
 * CheckDesign, then BuildDesignCheckLines with a TNumberFormat whose first string is the decimal
 * mark. It then matches either the whole golden file or chosen lines through a local has lambda.
 */
#include "check/checkreport.h"

#include "examplegirder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string_view>

namespace sp {
namespace {

std::vector<std::string> Golden(const std::string &name)
{
    // EXPECT rather than ASSERT, so a missing file yields an empty list and every built line is
    // then reported against "<missing>".
    std::ifstream file(std::string(SP_CHECK_TEST_DATA) + "/" + name);
    EXPECT_TRUE(file.good()) << name;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

void ExpectLines(const std::vector<std::string> &actual, const std::vector<std::string> &expected)
{
    const std::size_t n = std::max(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(i < actual.size() ? actual[i] : "<missing>", i < expected.size() ? expected[i] : "<missing>")
            << "line " << i + 1;
    }
}

// The example girder at Fy 50, Lb 20 ft, Cb 1: the worked figures of the rules (Mn 9,643
// kip-in = 803.6 kip-ft by lateral-torsional buckling, phi Mn 723.2 kip-ft, Vn 318.9 kips).
TEST(DesignCheckReport, ExampleGirderBlock)
{
    const TSection S = test::ExampleSection();
    TDesignInputs inputs;
    // Lb is held in inches, so 240 is the 20 ft of the worked example; Fy and Cb keep their
    // defaults.
    inputs.Lb = 240;
    ExpectLines(BuildDesignCheckLines(CheckDesign(S, inputs), inputs, TNumberFormat{".", ","}),
                Golden("example_check_lrfd.txt"));
}

// The same girder with demands: each shown after the inputs, its ratio after its strength,
// with two decimals (500 / 723.2 = 0.69, met; 300 / 287.0 = 1.05, not met).
TEST(DesignCheckReport, DemandsAndTheirRatios)
{
    const TSection S = test::ExampleSection();
    TDesignInputs inputs;
    inputs.Lb = 240;
    // Mu is held in kip-in: 500 kip-ft times 12 is 6000.
    inputs.Mu = 500 * 12;
    inputs.Vu = 300;
    ExpectLines(BuildDesignCheckLines(CheckDesign(S, inputs), inputs, TNumberFormat{".", ","}),
                Golden("example_check_lrfd_demands.txt"));

    // ASD names them Ma and Va, over the allowable strengths; one demand alone.
    inputs.Method = TDesignMethod::Asd;
    // Only the moment demand is left, so the loop below can check that no Va line appears and that
    // no LRFD name such as Mu does.
    inputs.Vu.reset();
    const TDesignCheck check = CheckDesign(S, inputs);
    // The comma decimal format is why the expected text reads 500,00.
    const auto lines = BuildDesignCheckLines(check, inputs, TNumberFormat{",", "."});
    auto has = [&](const std::string &line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("Ma (kip-ft) = 500,00"));
    EXPECT_TRUE(has("Ma/(Mn/Omega_b) = 1,04  NOT OK")); // 500 / 481.2
    for (const std::string &line : lines)
        EXPECT_FALSE(line.starts_with("Va") || line.starts_with("Mu")) << line;
}

TEST(DesignCheckReport, AsdAndStiffenedTensionField)
{
    // A deep girder with stiffeners at 90 in. and tension field action, read by ASD.
    TSection S;
    S.bfc = 16, S.tfc = 1.5, S.hw = 33, S.tw = 0.3125, S.bft = 16, S.tft = 1.5;
    // The properties are computed before the slenderness, which the h/tw line reads: 33 / 0.3125 =
    // 105.60.
    S.CalcProperties(S);
    S.CalcSlenderness(S);
    const TDesignInputs inputs{.Fy = 50,
                               .Lb = 120,
                               .Cb = 1.14,
                               .StiffenerSpacing = 90,
                               .TensionField = true,
                               .Method = TDesignMethod::Asd,
                               .Mu = {},
                               .Vu = {}};
    // An empty message means the inputs are valid; ASSERT stops the test before the check values
    // are read.
    ASSERT_EQ(ValidateDesignInputs(S, inputs), "");
    const TDesignCheck check = CheckDesign(S, inputs);
    const auto lines = BuildDesignCheckLines(check, inputs, TNumberFormat{",", "."});
    auto has = [&](const std::string &line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("Stiffener spacing a (in.) = 90,00"));
    EXPECT_TRUE(has("Tension field action = chosen (interior panel)"));
    EXPECT_TRUE(has("Method = ASD"));
    EXPECT_TRUE(has("Compression flange = top (positive moment)"));
    EXPECT_TRUE(has("Omega_b = 1,67"));
    EXPECT_TRUE(has("Omega_v = 1,67"));
    EXPECT_TRUE(has("h/tw = 105,60"));
    // 90 / 33 = 2.727, shown as 2,73.
    EXPECT_TRUE(has("a/h = 2,73"));
    // The G2.1 value beside the interior panel's tension field value (the anchor: 186 kips
    // by LRFD is 206.4 / 1.67 = 123.6 by ASD).
    EXPECT_TRUE(
        has("Vn without tension field = " + FormatNumber(check.Vn_G21, 1, TNumberFormat{",", "."}) + " (G2-1)"));
    EXPECT_TRUE(has("Vn = 206,4 (tension field action, interior panel, G2-7)"));
    EXPECT_TRUE(has("Vn/Omega_v = 123,6"));
    EXPECT_FALSE(has("phi_b = 0,90"));
    // Mn_over_omega is held in kip-in and is divided by 12 for the kip-ft line.
    EXPECT_TRUE(has("Mn/Omega_b = " + FormatNumber(check.Mn_over_omega / 12, 1, TNumberFormat{",", "."})));
    EXPECT_TRUE(has("Vn/Omega_v = " + FormatNumber(check.Vn_over_omega, 1, TNumberFormat{",", "."})));
    // Dereferencing assumes the check set Cv2 for this stiffened panel.
    EXPECT_TRUE(has("Cv2 = " + FormatNumber(*check.Cv2, 3, TNumberFormat{",", "."})));
    EXPECT_TRUE(has("Web to flange area: met")); // aw <= 10 holds for every girder
    // Both flanges are 16 x 1.5, so Iyc is half of Iy.
    EXPECT_TRUE(has("Iyc/Iy = 0,500: does not apply (doubly symmetric)"));
    // Under ASD no phi_b Mn line may appear.
    EXPECT_FALSE(has("phi_b Mn = " + FormatNumber(check.phiMn / 12, 1, TNumberFormat{",", "."})));
}

// A slender web over a support: the bottom flange in compression, rated by F5. Rpg takes the
// place of Rpc and Rpt; each limit state that applies names its equation.
TEST(DesignCheckReport, F5WithTheBottomFlangeInCompression)
{
    const TSection S = ComputeSection({16, 1, 100, 0.45, 24, 1.5});
    TDesignInputs inputs;
    // 300 in. is 25 ft.
    inputs.Lb = 300;
    inputs.CompressionFlange = TCompressionFlange::Bottom;
    const TDesignCheck check = CheckDesign(S, inputs);
    // These ASSERTs guard the optional dereferences below.
    ASSERT_EQ(check.section, TFlexureRules::F5);
    ASSERT_TRUE(check.Rpg && check.Mn_states[TLimitState::LateralTorsionalBuckling]
                && check.Mn_states[TLimitState::TensionFlangeYielding]);
    const TNumberFormat format{".", ","};
    const auto lines = BuildDesignCheckLines(check, inputs, format);
    auto has = [&](const std::string &line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    // Converts a kip-in strength to the one-decimal kip-ft text of the report.
    auto kipft = [&](double kipin) { return FormatNumber(kipin / 12, 1, format); };
    EXPECT_TRUE(has("Compression flange = bottom (negative moment)"));
    EXPECT_TRUE(has("Rpg = " + FormatNumber(*check.Rpg, 3, format)));
    EXPECT_TRUE(has("FL (ksi) = 35.00"));
    EXPECT_TRUE(has("Lp (ft) = " + FormatNumber(check.Lp / 12, 2, format)));
    EXPECT_TRUE(has("Lr (ft) = " + FormatNumber(check.Lr / 12, 2, format)));
    EXPECT_TRUE(has("Compression flange yielding Mn = " + kipft(*check.Mn_states[TLimitState::Yielding]) + " (F5-1)"));
    EXPECT_TRUE(has("Flange local buckling Mn = does not apply"));
    EXPECT_TRUE(has("phi_b = 0.90"));
    EXPECT_TRUE(has("phi_v = 0.90"));
    EXPECT_TRUE(has("Vn = " + FormatNumber(check.Vn, 1, format) + " (G2-1)"));
    const std::string ltb =
        "Lateral-torsional buckling Mn = " + kipft(*check.Mn_states[TLimitState::LateralTorsionalBuckling]) + " (F5-2)";
    const std::string tfy =
        "Tension flange yielding Mn = " + kipft(*check.Mn_states[TLimitState::TensionFlangeYielding]) + " (F5-10)";
    // Only the governing state carries the "  <-- governs" marker, so which line gets it follows
    // the check's choice.
    const bool ltbGoverns = check.governs == TLimitState::LateralTorsionalBuckling;
    EXPECT_TRUE(has(ltbGoverns ? ltb + "  <-- governs" : ltb));
    EXPECT_TRUE(has(ltbGoverns ? tfy : tfy + "  <-- governs"));
    // None of these may begin a line: F5 reports Rpg alone, and this panel has no stiffener
    // spacing.
    for (std::string_view absent : {"Rpc = ", "Rpt = ", "a/h = ", "Cv2 = "})
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [&](const std::string &l) {
            return l.starts_with(absent);
        })) << absent;
}

TEST(DesignCheckReport, ErrorBlockNamesTheReason)
{
    // The error block is five lines, with the heading at index 2 and the reason at index 4.
    const auto lines = BuildDesignCheckErrorLines("Cb must be 1 or more (it is 0.5)");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "Design Check");
    EXPECT_EQ(lines[4], "The check cannot be made: Cb must be 1 or more (it is 0.5)");
}

} // namespace
} // namespace sp
