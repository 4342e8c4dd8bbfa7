/*
 * Tests the girder design check in check/check.h. Each test builds a TSection, either from six
 * plate sizes through ComputeSection or field by field, and passes it with a TDesignInputs to
 * CheckDesign. The returned TDesignCheck's rule set, element classes, limit-state moments, shear
 * values and equation names are then compared with expected figures. The helpers at the top
 * compare within a relative tolerance or to a printed number of decimals. Later tests cover
 * ValidateDesignInputs messages, the field order of ForEachCheckField, bottom-flange compression
 * through RatedSection, DesignStrengthCurve sampling, and RunDesignCheck returning either a check
 * or an error text.
 */
#include "check/check.h"
#include "run/shortest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace sp {
namespace {

// Values from an independent calculation of the equations (a separate script fed the
// engine's properties of the same plates) agree to rounding of the last printed digit.
constexpr double kRelTol = 1e-8;
// Worked examples are published to three or four figures, often from rounded inputs.
constexpr double kAnchorRelTol = 2e-3;
// What a handful of floating-point operations may add at a limit that two formulas share.
constexpr double kRoundoffRelTol = 1e-9;

// NaN and infinity probe the non-finite branches: validation reports them as "not a number" or
// "too large", and DesignStrengthCurve collapses to its single point at Lb 0 for either.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The arguments follow ComputeSection's order: top flange width and thickness, web height and
// thickness, then bottom flange width and thickness. Swapping the two flange pairs gives the
// section turned over, as the flipped example girder further down does.
TSection Plates(double bfc, double tfc, double hw, double tw, double bft, double tft)
{
    return ComputeSection({bfc, tfc, hw, tw, bft, tft});
}

// The example girder of the program's own report.
TSection ExampleGirder() { return Plates(14.7, 1.03, 14.7, 0.645, 12, 0.75); }

// Lb is in inches: callers pass feet times 12, and validation messages turn it back into feet, so
// -1.1 * 12 is shown as -1.1 ft. Method and CompressionFlange keep their defaults, which the curve
// tests treat as LRFD with the top flange in compression.
TDesignInputs Inputs(double Fy, double Lb, double Cb, std::optional<double> a = {}, bool tensionField = false)
{
    TDesignInputs in;
    in.Fy = Fy;
    in.Lb = Lb;
    in.Cb = Cb;
    in.StiffenerSpacing = a;
    in.TensionField = tensionField;
    return in;
}

void ExpectRel(double actual, double expected, double relTol)
{
    EXPECT_NEAR(actual, expected, relTol * std::abs(expected));
}

// A published figure: equal once rounded to its `decimals`.
struct TRounded {
    const char *name;
    double actual;
    double expected;
    int decimals;
};

// The bound is half a unit in the last printed decimal, widened by a factor of 1 + 1e-9 so that a
// value lying exactly on the rounding boundary still passes. For example, 108.0 at 1 decimal
// accepts 107.95 to 108.05.
template <std::size_t N> void ExpectRounded(const TRounded (&values)[N])
{
    for (const TRounded &v : values) {
        // SCOPED_TRACE adds the entry's name to any failure inside this iteration, so a mismatch
        // in the table can be traced to its entry.
        SCOPED_TRACE(v.name);
        EXPECT_NEAR(v.actual, v.expected, 0.5 * std::pow(10.0, -v.decimals) * (1 + 1e-9));
    }
}

// The enum-to-text helpers give the exact lower-case or code words that appear in the output
// object, for example "ltb" for lateral-torsional buckling.
TEST(CheckNames, WordsOfTheJsonObject)
{
    EXPECT_STREQ(FlexureRulesName(TFlexureRules::F4), "F4");
    EXPECT_STREQ(ElementClassName(TElementClass::Noncompact), "noncompact");
    EXPECT_STREQ(LimitStateName(TLimitState::LateralTorsionalBuckling), "ltb");
}

// First worked anchor: a doubly symmetric rolled I given by its properties (Zx 101, Sx 88.9,
// ry 1.65, rts 1.98, J 1.24, ho 17.4). The check reads only TSection fields, so they are
// set by hand: Ag and Iy give ry, Cw gives rts; plates only decide the class (compact).
TEST(CheckDesign, WorkedAnchorOfTheF2Equations)
{
    // Only the fields CheckDesign reads are filled in. Plate sizes are set too, because
    // classification still reads them.
    TSection S;
    S.bfc = S.bft = 7.5;
    S.tfc = S.tft = 0.57;
    S.hw = 16.0;
    S.tw = 0.355;
    S.Zx = 101;
    S.Sxc = S.Sxt = 88.9;
    S.J = 1.24;
    S.ho = 17.4;
    S.Ag = 14.7;
    // Iy = ry^2 Ag, so ry comes out as 1.65.
    S.Iy = 1.65 * 1.65 * S.Ag;                   // ry = 1.65
    // rts^2 = sqrt(Iy Cw) / Sxc, so sqrt(Iy Cw) is fixed at 1.98^2 Sxc, and squaring it and
    // dividing by Iy gives the Cw that produces rts 1.98.
    const double rootIyCw = 1.98 * 1.98 * S.Sxc; // rts = 1.98
    S.Cw = rootIyCw * rootIyCw / S.Iy;
    // Each flange carries half of Iy when the section is symmetric, so Iyc/Iy is 0.5.
    S.Iyfc = S.Iy / 2;
    S.Afc = S.Aft = 7.5 * 0.57;
    S.Aw = 16.0 * 0.355;
    S.d = 17.14;
    // The shear area is the full depth times the web thickness, as in the G2.1 value 0.6 Fy d tw
    // Cv1 checked further down.
    S.Aw_shear = S.d * S.tw;

    // Lb of 11.7 ft passed in inches, with Cb of 1.01, lands between Lp (69.9) and Lr (203), so
    // the inelastic lateral-torsional branch is exercised.
    const TDesignCheck c = CheckDesign(S, Inputs(50, 11.7 * 12, 1.01));
    EXPECT_EQ(c.section, TFlexureRules::F2);
    EXPECT_EQ(c.governs, TLimitState::LateralTorsionalBuckling);
    ExpectRel(c.Lp, 69.9, kAnchorRelTol);
    ExpectRel(c.Lr, 203, kAnchorRelTol);
    ExpectRel(c.Mn, 4062, kAnchorRelTol);
    // rt is reported only for the F4 and F5 rule sets, so an F2 section leaves it empty.
    EXPECT_FALSE(c.rt.has_value());
}

TEST(CheckDesign, ExampleGirder)
{
    // Lb of 20 ft is 240 in., which lies between this girder's Lp (108.0) and Lr (516.1).
    const TDesignCheck c = CheckDesign(ExampleGirder(), Inputs(50, 20 * 12, 1));
    EXPECT_EQ(c.section, TFlexureRules::F4);
    EXPECT_EQ(c.flange_class, TElementClass::Compact);
    EXPECT_EQ(c.web_class, TElementClass::Compact);
    EXPECT_EQ(c.governs, TLimitState::LateralTorsionalBuckling);
    ASSERT_TRUE(c.Rpc.has_value());
    // design-check.md's worked anchor, to its printed digits.
    const TRounded values[] = {
        {"Rpc", *c.Rpc, 0.9168, 4},
        {"Lp", c.Lp, 108.0, 1},
        {"Lr", c.Lr, 516.1, 1},
        {"Mn", c.Mn, 9643, 0},
        {"phiMn [kip-ft]", c.phiMn / 12, 723.2, 1},
        {"Vn", c.Vn, 318.9, 1},
    };
    ExpectRounded(values);
    // The ASD strength divides Mn by Omega 1.67. The exact division is checked here, not a rounded
    // value.
    EXPECT_DOUBLE_EQ(c.Mn_over_omega, c.Mn / 1.67);
}

// Shear anchor: h 33, tw 5/16, d 36, flanges 16 x 1-1/2, Fy 50.
TEST(CheckDesign, WorkedAnchorOfTheShearEquations)
{
    // The web is 33 x 5/16 with 16 x 1-1/2 flanges. Both panels below use the same section and
    // differ only in stiffener spacing and the tension field flag.
    const TSection S = Plates(16, 1.5, 33, 0.3125, 16, 1.5);

    // An end panel with a = 42 in. and tension field off produces no Cv2, and Vn comes from G2.1.
    const TDesignCheck end = CheckDesign(S, Inputs(50, 0, 1, 42.0));
    EXPECT_FALSE(end.Cv2.has_value());
    EXPECT_FALSE(end.tension_field);
    const TRounded endValues[] = {{"kv", end.kv, 8.09, 2}, {"Cv1", end.Cv1, 0.713, 3}, {"phiVn", end.phiVn, 217, 0}};
    ExpectRounded(endValues);

    // A panel spacing of 90 in. with tension field asked for produces Cv2 and a tension-field Vn.
    const TDesignCheck inner = CheckDesign(S, Inputs(50, 0, 1, 90.0, true));
    EXPECT_TRUE(inner.tension_field);
    ASSERT_TRUE(inner.Cv2.has_value());
    const TRounded innerValues[] = {
        {"kv", inner.kv, 5.67, 2}, {"Cv2", *inner.Cv2, 0.445, 3}, {"phiVn", inner.phiVn, 186, 0}};
    ExpectRounded(innerValues);
}

// Plate girder anchor: flanges 14 x 2, web 62 x 1/2, Fy 50, Lb 12.5 ft, Cb 1.25, a / h 4.83.
TEST(CheckDesign, WorkedAnchorOfAPlateGirderWithANoncompactWeb)
{
    // The stiffener spacing a is given as a / h times the web height: 4.83 x 62 = 299.46 in.
    const TDesignCheck c = CheckDesign(Plates(14, 2, 62, 0.5, 14, 2), Inputs(50, 12.5 * 12, 1.25, 4.83 * 62));
    EXPECT_EQ(c.section, TFlexureRules::F4);
    EXPECT_EQ(c.web_class, TElementClass::Noncompact);
    // All four must be present before they are dereferenced below. ASSERT stops the test rather
    // than dereference an empty optional.
    ASSERT_TRUE(c.Rpc && c.rt && c.Mn_states[TLimitState::LateralTorsionalBuckling]
                && c.Mn_states[TLimitState::Yielding]);
    // The lateral-torsional value is capped at Rpc Myc: a tie that yielding keeps.
    EXPECT_EQ(*c.Mn_states[TLimitState::LateralTorsionalBuckling], *c.Mn_states[TLimitState::Yielding]);
    // When yielding and lateral-torsional buckling tie, governs reports yielding.
    EXPECT_EQ(c.governs, TLimitState::Yielding);
    const TRounded values[] = {{"Rpc", *c.Rpc, 1.03, 2},  {"rt", *c.rt, 3.71, 2},
                               {"Lp", c.Lp, 98.4, 1},     {"Lr (the report's J)", c.Lr, 366, 0},
                               {"kv", c.kv, 5.34, 2},     {"Cv1", c.Cv1, 0.494, 3},
                               {"phiVn", c.phiVn, 440, 0}};
    ExpectRounded(values);
    // Mn is in kip-in.; dividing phiMn by 12 gives kip-ft, the unit in which the anchor is
    // printed.
    ExpectRel(c.Mn, 105300, kAnchorRelTol);
    ExpectRel(c.phiMn / 12, 7890, kAnchorRelTol);
}

// One case per path through the flexure rules. `states` tells which limit states apply:
// y(ielding), l(tb), f(lb), t(fy) or '-'. Mn from the independent calculation.
struct TFlexureCase {
    const char *name;
    double bfc, tfc, hw, tw, bft, tft;
    double Lb; // [in.]
    double Cb;
    TFlexureRules rules;
    TElementClass flange, web;
    // A four-character mask in the order yielding, lateral-torsional buckling, flange local
    // buckling, tension flange yielding. A letter marks a state that has a value; '-' marks one
    // that does not.
    const char *states;
    TLimitState governs;
    double Mn;
    const char *equations; // each state's, as "F4-1 F4-2 - F4-15"
};

// Each row pins one branch: Lb 0 keeps lateral-torsional buckling out, Lb between Lp and Lr
// selects the inelastic equation, and a longer Lb selects the elastic one. The plate proportions
// steer the rule set and the element classes.
const TFlexureCase kFlexureCases[] = {
    {"F2, braced: yielding", 12, 1, 20, 0.5, 12, 1, 0, 1, TFlexureRules::F2, TElementClass::Compact,
     TElementClass::Compact, "y---", TLimitState::Yielding, 15100, "F2-1 - - -"},
    {"F2, inelastic ltb", 12, 1, 20, 0.5, 12, 1, 150, 1, TFlexureRules::F2, TElementClass::Compact,
     TElementClass::Compact, "yl--", TLimitState::LateralTorsionalBuckling, 14517.39986, "F2-1 F2-2 - -"},
    {"F2, elastic ltb", 12, 1, 20, 0.5, 12, 1, 600, 1, TFlexureRules::F2, TElementClass::Compact,
     TElementClass::Compact, "yl--", TLimitState::LateralTorsionalBuckling, 5224.581657, "F2-1 F2-3 - -"},
    {"F3, noncompact flange", 20, 0.9, 20, 0.5, 20, 0.9, 0, 1, TFlexureRules::F3, TElementClass::Noncompact,
     TElementClass::Compact, "--f-", TLimitState::FlangeLocalBuckling, 20126.35195, "- - F3-1 -"},
    {"F3, slender flange, long span", 24, 0.5, 20, 0.5, 24, 0.5, 400, 1, TFlexureRules::F3, TElementClass::Slender,
     TElementClass::Compact, "-lf-", TLimitState::FlangeLocalBuckling, 7793.194868, "- F2-2 F3-2 -"},
    {"F4, Iyc/Iy > 0.23, tfy applies", 14.7, 1.03, 14.7, 0.645, 12, 0.75, 240, 1, TFlexureRules::F4,
     TElementClass::Compact, TElementClass::Compact, "yl-t", TLimitState::LateralTorsionalBuckling, 9643.241371,
     "F4-1 F4-2 - F4-15"},
    {"F4, ltb capped at Rpc Myc", 14.7, 1.03, 14.7, 0.645, 12, 0.75, 120, 1.5, TFlexureRules::F4,
     TElementClass::Compact, TElementClass::Compact, "yl-t", TLimitState::Yielding, 10441.82347, "F4-1 F4-2 - F4-15"},
    {"F4, tfy governs", 16, 1.25, 60, 0.5, 12, 1, 0, 1, TFlexureRules::F4, TElementClass::Compact,
     TElementClass::Noncompact, "y--t", TLimitState::TensionFlangeYielding, 58769.53339, "F4-1 - - F4-15"},
    {"F4, tfy ties yielding", 20, 1.5, 30, 0.5, 10, 0.75, 0, 1, TFlexureRules::F4, TElementClass::Compact,
     TElementClass::Compact, "y--t", TLimitState::Yielding, 23730.46875, "F4-1 - - F4-15"},
    {"F4, Mp capped at 1.6 Fy Sxt", 12, 1, 20, 0.5, 2, 0.5, 0, 1, TFlexureRules::F4, TElementClass::Compact,
     TElementClass::Compact, "y--t", TLimitState::Yielding, 6076.981572, "F4-1 - - F4-15"},
    {"F4, Sxt > Sxc: no tfy", 10, 0.75, 30, 0.5, 12, 1, 300, 1, TFlexureRules::F4, TElementClass::Compact,
     TElementClass::Noncompact, "yl--", TLimitState::LateralTorsionalBuckling, 8070.965076, "F4-1 F4-3 - -"},
    {"F4, Iyc/Iy <= 0.23", 8, 0.75, 30, 0.5, 16, 1, 200, 1, TFlexureRules::F4, TElementClass::Compact,
     TElementClass::Noncompact, "yl--", TLimitState::LateralTorsionalBuckling, 7147.991545, "F4-1 F4-3 - -"},
    {"F4, doubly symmetric, noncompact flange", 20, 0.9, 50, 0.5, 20, 0.9, 0, 1, TFlexureRules::F4,
     TElementClass::Noncompact, TElementClass::Noncompact, "y-f-", TLimitState::FlangeLocalBuckling, 54951.79698,
     "F4-1 - F4-13 -"},
    {"F4, doubly symmetric, slender flange", 24, 0.6, 50, 0.5, 24, 0.6, 0, 1, TFlexureRules::F4, TElementClass::Slender,
     TElementClass::Noncompact, "y-f-", TLimitState::FlangeLocalBuckling, 24105.58209, "F4-1 - F4-14 -"},
    {"F5, compact flange, braced", 20, 1.5, 100, 0.5, 20, 1.5, 0, 1, TFlexureRules::F5, TElementClass::Compact,
     TElementClass::Slender, "y---", TLimitState::Yielding, 178781.9931, "F5-1 - - -"},
    {"F5, inelastic ltb", 20, 1.5, 100, 0.5, 20, 1.5, 300, 1, TFlexureRules::F5, TElementClass::Compact,
     TElementClass::Slender, "yl--", TLimitState::LateralTorsionalBuckling, 151733.4215, "F5-1 F5-2 - -"},
    {"F5, elastic ltb", 20, 1.5, 100, 0.5, 20, 1.5, 800, 1, TFlexureRules::F5, TElementClass::Compact,
     TElementClass::Slender, "yl--", TLimitState::LateralTorsionalBuckling, 41715.25992, "F5-1 F5-2 - -"},
    {"F5, noncompact flange", 24, 1, 100, 0.5, 24, 1, 0, 1, TFlexureRules::F5, TElementClass::Noncompact,
     TElementClass::Slender, "y-f-", TLimitState::FlangeLocalBuckling, 131183.5726, "F5-1 - F5-7 -"},
    {"F5, slender flange", 36, 1, 100, 0.5, 36, 1, 0, 1, TFlexureRules::F5, TElementClass::Slender,
     TElementClass::Slender, "y-f-", TLimitState::FlangeLocalBuckling, 117836.2848, "F5-1 - F5-7 -"},
    {"F5, tfy governs", 24, 1.5, 100, 0.45, 16, 1, 0, 1, TFlexureRules::F5, TElementClass::Compact,
     TElementClass::Slender, "y--t", TLimitState::TensionFlangeYielding, 130336.7024, "F5-1 - - F5-10"},
};

// Each row runs through a single check, and every reported piece is compared: the rule set, the
// classes, the presence mask, the governing state, Mn, the equation names and the resistance
// factors.
TEST(CheckDesign, EveryPathThroughTheFlexureRules)
{
    for (const TFlexureCase &k : kFlexureCases) {
        SCOPED_TRACE(k.name);
        const TSection S = Plates(k.bfc, k.tfc, k.hw, k.tw, k.bft, k.tft);
        const TDesignCheck c = CheckDesign(S, Inputs(50, k.Lb, k.Cb));
        EXPECT_EQ(c.section, k.rules);
        EXPECT_EQ(c.flange_class, k.flange);
        EXPECT_EQ(c.web_class, k.web);
        // The pointers are listed in the order of the "ylft" mask, so index i of this array
        // matches character i of the mask.
        const std::optional<double> *states[] = {
            &c.Mn_states[TLimitState::Yielding], &c.Mn_states[TLimitState::LateralTorsionalBuckling],
            &c.Mn_states[TLimitState::FlangeLocalBuckling], &c.Mn_states[TLimitState::TensionFlangeYielding]};
        std::string present;
        for (int i = 0; i < 4; ++i)
            present += states[i]->has_value() ? "ylft"[i] : '-';
        EXPECT_EQ(present, k.states);
        EXPECT_EQ(c.governs, k.governs);
        ExpectRel(c.Mn, k.Mn, kRelTol);
        std::string equations;
        for (const char *e : c.equations)
            equations += std::string(equations.empty() ? "" : " ") + (e ? e : "-");
        EXPECT_EQ(equations, k.equations);
        // GoverningEquation must return the entry of c.equations at the governing state's enum
        // index, so the order of TLimitState and the order of equations have to agree.
        EXPECT_STREQ(GoverningEquation(c), c.equations[static_cast<int>(k.governs)]);
        // The LRFD resistance factor for flexure is 0.9.
        EXPECT_DOUBLE_EQ(c.phiMn, 0.9 * c.Mn);
        EXPECT_DOUBLE_EQ(c.Mn_over_omega, c.Mn / 1.67);
    }
}

// The optional factors depend on the rule set: rt for F4 and F5, Rpc for F4 only, Rpt for F4 when
// tension flange yielding applies, and Rpg for F5 only.
TEST(CheckDesign, FactorsPresentOnlyWhereTheirRulesApply)
{
    for (const TFlexureCase &k : kFlexureCases) {
        SCOPED_TRACE(k.name);
        const TDesignCheck c = CheckDesign(Plates(k.bfc, k.tfc, k.hw, k.tw, k.bft, k.tft), Inputs(50, k.Lb, k.Cb));
        const bool F4 = k.rules == TFlexureRules::F4, F5 = k.rules == TFlexureRules::F5;
        EXPECT_EQ(c.rt.has_value(), F4 || F5);
        EXPECT_EQ(c.Rpc.has_value(), F4);
        // k.states[3] is the tension-flange-yielding character of the mask, so Rpt must exist
        // exactly when that state has a value.
        EXPECT_EQ(c.Rpt.has_value(), F4 && k.states[3] == 't');
        EXPECT_EQ(c.Rpg.has_value(), F5);
        // A lateral-torsional value exists only for Lb strictly beyond Lp. Rows with Lb 0 and rows
        // below Lp must have none.
        if (c.Mn_states[TLimitState::LateralTorsionalBuckling])
            EXPECT_GT(k.Lb, c.Lp);
        else
            EXPECT_LE(k.Lb, c.Lp);
    }
}

// The readings design-check.md spells out, each against a value of the independent
// calculation.
// Table B4.1b's limits, from the independent calculation.
TEST(CheckDesign, ClassificationLimits)
{
    // Each row fixes one reading of the limits. kc, FL and the web's plastic limit vary with the
    // section, while the two limits checked after the row depend only on Fy, which is 50
    // throughout.
    const struct {
        const char *name;
        TSection S;
        double kc, FL, lambdaPw, lambdaRf;
    } cases[] = {
        {"doubly symmetric: 3.76 sqrt(E/Fy)", Plates(12, 1, 20, 0.5, 12, 1), 0.632455532, 35, 90.55279123, 21.74721159},
        {"Sxt/Sxc 0.72: FL 0.7 Fy; kc at most 0.76; hc/hp large: lambda_rw", ExampleGirder(), 0.76, 35, 137.2741782,
         23.83940316},
        {"Sxt/Sxc 0.61: FL Fy Sxt/Sxc", Plates(16, 1.5, 40, 0.5, 10, 1), 0.4472135955, 30.4134548, 137.2741782,
         19.61766098},
        {"Sxt/Sxc 0.38: FL 0.5 Fy; hp < 0: lambda_rw", Plates(12, 1, 20, 0.5, 2, 0.5), 0.632455532, 25, 137.2741782,
         25.73164776},
        {"singly symmetric below lambda_rw", Plates(14, 1.25, 40, 0.5, 10, 1), 0.4472135955, 35, 86.32213754,
         18.28715226},
        {"slender web: FL 0.7 Fy though Sxt/Sxc is 0.67; kc at least 0.35", Plates(24, 1.5, 100, 0.45, 16, 1), 0.35, 35,
         82.85317118, 16.17791705},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        // Lb 0 and Cb 1 are used because classification does not depend on the unbraced length.
        const TDesignCheck c = CheckDesign(k.S, Inputs(50, 0, 1));
        ExpectRel(c.kc, k.kc, kRelTol);
        ExpectRel(c.FL, k.FL, kRelTol);
        ExpectRel(c.lambda_pw, k.lambdaPw, kRelTol);
        ExpectRel(c.lambda_rf, k.lambdaRf, kRelTol);
        // The value is the same for every row: 5.70 x sqrt(29000 / 50) = 137.27.
        ExpectRel(c.lambda_rw, 137.2741782, kRelTol); // 5.70 sqrt(E/Fy)
        ExpectRel(c.lambda_pf, 9.151611880, kRelTol); // 0.38 sqrt(E/Fy)
    }
}

TEST(CheckDesign, F4Readings)
{
    // Iyc/Iy at most 0.23: Rpc 1, and J counted as 0 in Lr (so that Lr has its closed form).
    const struct {
        const char *name;
        TSection S;
        double Lr;
    } small[] = {
        {"Iyc/Iy 0.086", Plates(8, 0.75, 30, 0.5, 16, 1), 168.7835546},
        {"Iyc/Iy 0.214", Plates(10, 0.75, 30, 0.5, 14, 1), 221.1926187},
    };
    // Both sections have Iyc/Iy at most 0.23, so Rpc must be exactly 1 and Lr must match its
    // closed form with J removed.
    for (const auto &k : small) {
        SCOPED_TRACE(k.name);
        const TDesignCheck c = CheckDesign(k.S, Inputs(50, 0, 1));
        EXPECT_LE(c.Iyc_over_Iy, 0.23);
        EXPECT_EQ(c.Rpc, 1.0);
        ExpectRel(c.Lr, k.Lr, kRelTol);
        ASSERT_TRUE(c.rt.has_value());
        // The closed form is Lr = 1.95 rt sqrt(2.6 E / FL). It is recomputed here from the check's
        // own rt and FL, so the two can agree only if J really was dropped.
        ExpectRel(c.Lr, 1.95 * *c.rt * std::sqrt(2.6 * kSteelE / c.FL), kRelTol);
    }

    // Mp at most 1.6 Fy min(Sxc, Sxt): here Sxt is the lesser and Zx / Sxt is 1.66.
    const TSection T = Plates(12, 1, 20, 0.5, 2, 0.5);
    // Zx / Sxt is 1.66, which is above 1.6, so Mp is cut to 1.6 Fy Sxt.
    const TDesignCheck capped = CheckDesign(T, Inputs(50, 0, 1));
    ExpectRel(capped.Mp, 1.6 * 50 * T.Sxt, kRelTol);
    ASSERT_TRUE(capped.Rpt.has_value());
    // Mp is 1.6 Fy Sxt and Myt is Fy Sxt, so their ratio Rpt is exactly 1.6.
    ExpectRel(*capped.Rpt, 1.6, kRelTol);

    // Rpt's interpolation runs on h/tw, Rpc's on hc/tw: the case where tfy governs.
    const TDesignCheck tfy = CheckDesign(Plates(16, 1.25, 60, 0.5, 12, 1), Inputs(50, 0, 1));
    // Here Rpc (1.0021) and Rpt (1.0834) differ because they interpolate on different web ratios.
    ASSERT_TRUE(tfy.Rpc && tfy.Rpt);
    ExpectRel(*tfy.Rpc, 1.002117603, kRelTol);
    ExpectRel(*tfy.Rpt, 1.083434124, kRelTol);

    // The example girder: Zx < Sxc, so Rpc < 1; a compact web gives Rpt = Mp / Myt.
    const TDesignCheck ex = CheckDesign(ExampleGirder(), Inputs(50, 0, 1));
    // With a compact web, Rpt is simply Mp / Myt, which is 1.271 for this girder.
    ASSERT_TRUE(ex.Rpt.has_value());
    ExpectRel(*ex.Rpt, 1.27097079, kRelTol);
}

// The check a hair's breadth below and above the unbraced length L.
std::pair<TDesignCheck, TDesignCheck> AroundLength(const TSection &S, double Cb, double L)
{
    // A relative step of 1e-9 places the two lengths just either side of L. For example, an L of
    // 123.4 gives about 123.39999988 and 123.40000012. The step is large enough to change the
    // comparison with Lp or Lr, yet small enough that Mn barely moves.
    constexpr double kStep = 1e-9;
    return {CheckDesign(S, Inputs(50, L * (1 - kStep), Cb)), CheckDesign(S, Inputs(50, L * (1 + kStep), Cb))};
}

// Mn must not jump where lateral-torsional buckling starts to apply, for each rule set and for Cb
// above 1.
TEST(CheckDesign, StrengthIsContinuousAtLp)
{
    const struct {
        const char *name;
        TSection S;
        double Cb;
    } cases[] = {
        {"F2", Plates(12, 1, 20, 0.5, 12, 1), 1},      {"F3", Plates(24, 0.5, 20, 0.5, 24, 0.5), 1},
        {"F4, J counted", ExampleGirder(), 1},         {"F4, J taken as 0", Plates(8, 0.75, 30, 0.5, 16, 1), 1},
        {"F5", Plates(20, 1.5, 100, 0.5, 20, 1.5), 1}, {"F5, Cb 1.3", Plates(20, 1.5, 100, 0.5, 20, 1.5), 1.3},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        // Lp does not depend on Lb, so it is read from a braced check with the same Cb.
        const auto [below, above] = AroundLength(k.S, k.Cb, CheckDesign(k.S, Inputs(50, 0, k.Cb)).Lp);
        // Together with the next check, this confirms that the lateral-torsional state switches on
        // exactly at the Lp the check reports.
        EXPECT_FALSE(below.Mn_states[TLimitState::LateralTorsionalBuckling].has_value());
        EXPECT_TRUE(above.Mn_states[TLimitState::LateralTorsionalBuckling].has_value());
        // A relative tolerance of 1e-6 allows for the 2e-9 change in Lb across the boundary.
        ExpectRel(above.Mn, below.Mn, 1e-6);
    }
}

// At Lr the inelastic line meets the elastic curve only to the rounding of the constants
// 1.95 and 6.76 in Lr's formula: the strength steps down by up to 0.2 % (F5's Lr is exact).
TEST(CheckDesign, StrengthStepsDownSlightlyAtLr)
{
    const struct {
        const char *name;
        TSection S;
        double largestStep;
    } cases[] = {
        {"F2", Plates(12, 1, 20, 0.5, 12, 1), 2e-3},
        {"F4, J counted", ExampleGirder(), 2e-3},
        {"F4, J taken as 0: 1 - pi^2 / (1.95^2 2.6)", Plates(8, 0.75, 30, 0.5, 16, 1), 1.8e-3},
        {"F5", Plates(20, 1.5, 100, 0.5, 20, 1.5), 1e-6},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        const auto [below, above] = AroundLength(k.S, 1, CheckDesign(k.S, Inputs(50, 0, 1)).Lr);
        // The strength may not rise across Lr beyond roundoff.
        EXPECT_LE(above.Mn, below.Mn * (1 + kRoundoffRelTol));
        // The drop across Lr is bounded by each row's largestStep.
        EXPECT_GE(above.Mn, below.Mn * (1 - k.largestStep));
    }
}

// One shear scenario: the plates, an optional stiffener spacing a in inches, whether tension field
// is asked for, and the expected kv, Cv1, optional Cv2, whether Vn came from tension field action,
// and Vn.
struct TShearCase {
    const char *name;
    double bfc, tfc, hw, tw, bft, tft;
    std::optional<double> a;
    bool tensionField;
    double kv, Cv1;
    std::optional<double> Cv2;
    // This may be false even when tension field was asked for, because the check then keeps the
    // G2.1 value (see the last two rows of the table).
    bool fromTensionField;
    double Vn;
};

TEST(CheckDesign, Shear)
{
    // Expected values from the independent calculation; which G2.2 form applies is noted.
    const TShearCase cases[] = {
        {"unstiffened, stocky web", 14.7, 1.03, 14.7, 0.645, 12, 0.75, {}, false, 5.34, 1, {}, false, 318.888},
        {"unstiffened, slender web", 20, 1.5, 100, 0.5, 20, 1.5, {}, false, 5.34, 0.3060887126, {}, false, 472.907061},
        {"stiffeners beyond 3 h count as none",
         20,
         1.5,
         100,
         0.5,
         20,
         1.5,
         350.0,
         false,
         5.34,
         0.3060887126,
         {},
         false,
         472.907061},
        {"stiffened, no tension field",
         20,
         1.5,
         100,
         0.5,
         20,
         1.5,
         100.0,
         false,
         10,
         0.4188675208,
         {},
         false,
         647.1503197},
        {"tension field, G2-7", 20, 1.5, 100, 0.5, 20, 1.5, 100.0, true, 10, 0.4188675208, 0.21895, true, 1080.261651},
        {"tension field, G2-8 (h / bf > 6)", 9, 0.75, 60, 0.375, 9, 0.75, 60.0, true, 10, 0.523584401, 0.342109375,
         true, 400.6455607},
        {"tension field, Cv2 by G2-10", 16, 1.5, 33, 0.375, 16, 1.5, 42.0, true, 8.086734694, 0.8560726205,
         0.8560726205, true, 378.0252217},
        {"tension field, G2.1 larger", 9, 0.75, 60, 0.375, 9, 0.75, 180.0, true, 5.555555556, 0.3902567709,
         0.1900607639, false, 270.0089034},
        {"tension field, web yields in shear first",
         14.7,
         1.03,
         14.7,
         0.645,
         12,
         0.75,
         20.0,
         true,
         7.701125,
         1,
         {},
         false,
         318.888},
    };
    // Every row runs at Fy 50 and Lb 0, so only the shear inputs vary.
    for (const TShearCase &k : cases) {
        SCOPED_TRACE(k.name);
        const TDesignCheck c =
            CheckDesign(Plates(k.bfc, k.tfc, k.hw, k.tw, k.bft, k.tft), Inputs(50, 0, 1, k.a, k.tensionField));
        ExpectRel(c.kv, k.kv, kRelTol);
        ExpectRel(c.Cv1, k.Cv1, kRelTol);
        // The presence of Cv2 is compared first, and only then is its value dereferenced.
        ASSERT_EQ(c.Cv2.has_value(), k.Cv2.has_value());
        if (k.Cv2)
            ExpectRel(*c.Cv2, *k.Cv2, kRelTol);
        EXPECT_EQ(c.tension_field, k.fromTensionField);
        ExpectRel(c.Vn, k.Vn, kRelTol);
        // Both the LRFD factor of 0.9 and the ASD divisor of 1.67 are applied exactly to Vn.
        EXPECT_DOUBLE_EQ(c.phiVn, 0.9 * c.Vn);
        EXPECT_DOUBLE_EQ(c.Vn_over_omega, c.Vn / 1.67);
    }
}

// What the shear check shows beside Vn: h / tw, a / h, the G2.1 value whatever gave Vn, and
// the form of tension field action that gave it.
TEST(CheckDesign, ShearIntermediates)
{
    const struct {
        const char *name;
        TSection S;
        std::optional<double> a;
        bool tensionField;
        std::optional<double> aOverH;
        std::optional<const char *> tfaEquation;
    } cases[] = {
        {"unstiffened", Plates(20, 1.5, 100, 0.5, 20, 1.5), {}, false, {}, {}},
        {"stiffeners beyond 3 h: a / h shown all the same", Plates(20, 1.5, 100, 0.5, 20, 1.5), 350.0, false, 3.5, {}},
        {"tension field by G2-7", Plates(20, 1.5, 100, 0.5, 20, 1.5), 100.0, true, 1.0, "G2-7"},
        {"tension field by G2-8 (h / bf > 6)", Plates(9, 0.75, 60, 0.375, 9, 0.75), 60.0, true, 1.0, "G2-8"},
        {"tension field asked, G2.1 larger", Plates(9, 0.75, 60, 0.375, 9, 0.75), 180.0, true, 3.0, {}},
        {"tension field asked, web yields in shear first", ExampleGirder(), 20.0, true, 20 / 14.7, {}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        const TDesignCheck c = CheckDesign(k.S, Inputs(50, 0, 1, k.a, k.tensionField));
        // h / tw uses the web plate height hw, not hc. With hw 100 and tw 0.5 it is 200.
        EXPECT_DOUBLE_EQ(c.h_over_tw, k.S.hw / k.S.tw);
        // a / h is present whenever a is given, even beyond 3 h, where the stiffeners count as
        // none for kv.
        ASSERT_EQ(c.a_over_h.has_value(), k.aOverH.has_value());
        if (k.aOverH)
            ExpectRel(*c.a_over_h, *k.aOverH, kRoundoffRelTol);
        // At Fy 50 this is 30 d tw Cv1, and it is reported whether or not tension field action
        // gave Vn.
        ExpectRel(c.Vn_G21, 0.6 * 50 * k.S.d * k.S.tw * c.Cv1, kRoundoffRelTol);
        // tension_field and tfa_equation are both present or both absent: a form name exists only
        // when tension field action produced Vn.
        EXPECT_EQ(c.tension_field, k.tfaEquation.has_value());
        ASSERT_EQ(c.tfa_equation.has_value(), k.tfaEquation.has_value());
        if (k.tfaEquation) {
            EXPECT_STREQ(*c.tfa_equation, *k.tfaEquation);
        }
        // When the tension field value is used it is strictly larger than the G2.1 value.
        if (!c.tension_field)
            EXPECT_EQ(c.Vn, c.Vn_G21);
        else
            EXPECT_GT(c.Vn, c.Vn_G21);
    }
}

// The welded girder's shear anchor: the end panel (a = 42 in.) takes G2.1, phi Vn 217 kips.
// Tension field action is for interior panels: asked for here, the check rates the panel as
// an interior one, and still shows the G2.1 value an end panel would have.
TEST(CheckDesign, EndPanelTakesTheG21Value)
{
    const TSection S = Plates(16, 1.5, 33, 0.3125, 16, 1.5);
    const TDesignCheck end = CheckDesign(S, Inputs(50, 0, 1, 42.0));
    // The same 42 in. panel, now with tension field asked for, is rated as an interior panel. Its
    // G2.1 value must still round to the end panel's 217 kips.
    const TDesignCheck interior = CheckDesign(S, Inputs(50, 0, 1, 42.0, true));
    const TRounded values[] = {{"end panel phi Vn", end.phiVn, 217, 0},
                               {"end panel phi Vn by G2.1", kPhiV * end.Vn_G21, 217, 0},
                               {"G2.1 beside the interior panel's value", kPhiV * interior.Vn_G21, 217, 0}};
    ExpectRounded(values);
    EXPECT_FALSE(end.tfa_equation.has_value());
    ASSERT_TRUE(interior.tfa_equation.has_value());
    EXPECT_STREQ(*interior.tfa_equation, "G2-7");
    // The interior rating exceeds the G2.1 value, as it must whenever tension field action gives
    // Vn.
    EXPECT_GT(interior.Vn, interior.Vn_G21);
}

// The names of the JSON object, in order: the check's results, then its inputs and the
// intermediates beside them.
TEST(ForEachCheckField, NamesInOrder)
{
    std::vector<std::string> names;
    // A default TDesignCheck is enough here, because only the names passed to the visitor are
    // collected.
    ForEachCheckField(TDesignCheck{}, [&](const char *name, const auto &) { names.push_back(name); });
    const std::vector<std::string> expected = {"section",
                                               "flange_class",
                                               "web_class",
                                               "lambda_f",
                                               "lambda_pf",
                                               "lambda_rf",
                                               "lambda_w",
                                               "lambda_pw",
                                               "lambda_rw",
                                               "kc",
                                               "FL",
                                               "Mp",
                                               "rt",
                                               "Lp",
                                               "Lr",
                                               "Rpc",
                                               "Rpt",
                                               "Rpg",
                                               "Mn_yielding",
                                               "Mn_ltb",
                                               "Mn_flb",
                                               "Mn_tfy",
                                               "Mn",
                                               "governs",
                                               "phiMn",
                                               "Mn_over_omega",
                                               "kv",
                                               "Cv1",
                                               "Cv2",
                                               "tension_field",
                                               "Vn",
                                               "phiVn",
                                               "Vn_over_omega",
                                               "Iyc_over_Iy",
                                               "iyc_ratio_ok",
                                               "web_slenderness_ok",
                                               "web_to_flange_ok",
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
    // The order matters as well as the set of names, because the comparison is of whole vectors.
    EXPECT_EQ(names, expected);
}

// Every value as text: numbers in full, words as they are, "null" for what does not apply.
std::map<std::string, std::string> CheckTexts(const TDesignCheck &c)
{
    // The map is keyed by field name, so a test can look up any one field's text.
    std::map<std::string, std::string> texts;
    // bool becomes "true" or "false". A null const char * becomes "<nullptr>", which keeps it
    // distinct from "null", the text for an absent optional. Numbers go through ShortestText.
    const auto text = [](const auto &value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_same_v<T, const char *>)
            return value ? value : "<nullptr>";
        else
            return ShortestText(value);
    };
    // An optional double, bool or word prints "null" when empty and its value otherwise. Every
    // other field is printed directly.
    ForEachCheckField(c, [&](const char *name, const auto &value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (
            std::is_same_v<
                T,
                std::optional<
                    double>> || std::is_same_v<T, std::optional<bool>> || std::is_same_v<T, std::optional<const char *>>)
            texts[name] = value ? text(*value) : "null";
        else
            texts[name] = text(value);
    });
    return texts;
}

// Expected numbers are formatted with the same ShortestText the check's output uses, so text
// comparisons do not depend on how many digits are printed.
std::string Number(double value) { return ShortestText(value); }

// Extends Inputs with the design method and the flange in compression, which the parameterised
// tests need.
TDesignInputs In(double Fy, double LbInches, double Cb, std::optional<double> a, bool tensionField,
                 TDesignMethod method, TCompressionFlange flange)
{
    TDesignInputs in = Inputs(Fy, LbInches, Cb, a, tensionField);
    in.Method = method;
    in.CompressionFlange = flange;
    return in;
}

// The inputs and intermediates for each rule set, with and without stiffeners and tension
// field, LRFD and ASD, either flange in compression. The moments, aw and the ratios are
// those of the section as rated, by their definitions.
TEST(CheckDesign, InputsAndIntermediatesOfEveryRuleSet)
{
    const TDesignMethod lrfd = TDesignMethod::Lrfd, asd = TDesignMethod::Asd;
    const TCompressionFlange top = TCompressionFlange::Top, bottom = TCompressionFlange::Bottom;
    // The rows vary the rule set, the stiffeners, tension field, the method and the compression
    // flange, so that every input and intermediate is printed at least once under each
    // combination.
    const struct {
        const char *name;
        TSection S;
        TDesignInputs in;
        TFlexureRules rules;
        const char *equation;
        const char *tfaEquation; // "null" when tension field did not give Vn
    } cases[] = {
        {"F2, unstiffened, LRFD", Plates(12, 1, 20, 0.5, 12, 1), In(50, 20 * 12, 1.14, {}, false, lrfd, top),
         TFlexureRules::F2, "F2-2", "null"},
        {"F2, ASD, bottom (doubly symmetric: the same rating)", Plates(12, 1, 20, 0.5, 12, 1),
         In(36, 600, 1, {}, false, asd, bottom), TFlexureRules::F2, "F2-3", "null"},
        {"F3, stiffened, ASD", Plates(20, 0.9, 20, 0.5, 20, 0.9), In(50, 0, 1, 30.0, false, asd, top),
         TFlexureRules::F3, "F3-1", "null"},
        {"F3, slender flange, tension field asked on a stocky web", Plates(24, 0.5, 20, 0.5, 24, 0.5),
         In(50, 400, 1, 30.0, true, lrfd, top), TFlexureRules::F3, "F3-2", "null"},
        {"F4, top, LRFD", ExampleGirder(), In(50, 240, 1, {}, false, lrfd, top), TFlexureRules::F4, "F4-2", "null"},
        {"F4, bottom, ASD, stiffened", ExampleGirder(), In(50, 240, 1, 20.0, false, asd, bottom), TFlexureRules::F4,
         "F4-2", "null"},
        {"F4, tension flange yielding", Plates(16, 1.25, 60, 0.5, 12, 1), In(50, 0, 1, {}, false, lrfd, top),
         TFlexureRules::F4, "F4-15", "null"},
        {"F5, tension field G2-7, LRFD", Plates(20, 1.5, 100, 0.5, 20, 1.5), In(50, 0, 1, 100.0, true, lrfd, top),
         TFlexureRules::F5, "F5-1", "G2-7"},
        {"F5, bottom, tension field G2-8, ASD", Plates(9, 0.75, 60, 0.375, 10, 0.75),
         In(50, 0, 1, 60.0, true, asd, bottom), TFlexureRules::F5, "F5-10", "G2-8"},
        {"F5, bottom, unstiffened", Plates(24, 1.5, 100, 0.45, 16, 1), In(50, 300, 1, {}, false, lrfd, bottom),
         TFlexureRules::F5, "F5-2", "null"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        // Every row must be valid input; otherwise the check would run on inputs RunDesignCheck
        // would reject.
        ASSERT_EQ(ValidateDesignInputs(k.S, k.in), "");
        const TDesignCheck c = CheckDesign(k.S, k.in);
        // Myc, Myt, aw, a / h and h / tw are defined on the section as rated, which is the flipped
        // one when the bottom flange is in compression.
        const TSection R = RatedSection(k.S, k.in.CompressionFlange);
        EXPECT_EQ(c.section, k.rules);
        auto texts = CheckTexts(c);
        EXPECT_EQ(texts["fy"], Number(k.in.Fy));
        // Lb is stored in inches but printed in feet. ScaledShortest divides by kInchesPerFoot and
        // gives the shortest text that reads back to that value.
        EXPECT_EQ(texts["lb"], Number(ScaledShortest(k.in.Lb, kInchesPerFoot)));
        EXPECT_EQ(texts["cb"], Number(k.in.Cb));
        EXPECT_EQ(texts["stiffener_spacing"], k.in.StiffenerSpacing ? Number(*k.in.StiffenerSpacing) : "null");
        EXPECT_EQ(texts["tension_field_requested"], k.in.TensionField ? "true" : "false");
        EXPECT_EQ(texts["method"], k.in.Method == asd ? "asd" : "lrfd");
        EXPECT_EQ(texts["compression_flange"], k.in.CompressionFlange == bottom ? "bottom" : "top");
        EXPECT_EQ(texts["Myc"], Number(k.in.Fy * R.Sxc));
        EXPECT_EQ(texts["Myt"], Number(k.in.Fy * R.Sxt));
        // aw = hc tw / (bfc tfc) is printed as computed, without the cap of 10 that Rpg applies.
        EXPECT_EQ(texts["aw"], Number(R.hc * R.tw / (R.bfc * R.tfc)));
        EXPECT_EQ(texts["equation"], k.equation);
        EXPECT_EQ(texts["a_over_h"], k.in.StiffenerSpacing ? Number(*k.in.StiffenerSpacing / R.hw) : "null");
        EXPECT_EQ(texts["h_over_tw"], Number(R.hw / R.tw));
        ExpectRel(c.Vn_G21, 0.6 * k.in.Fy * R.d * R.tw * c.Cv1, kRoundoffRelTol);
        EXPECT_EQ(texts["tfa_equation"], k.tfaEquation);
        // The check keeps a copy of the inputs it was given, and it must equal them field by
        // field.
        EXPECT_EQ(c.inputs, k.in);
    }
    // Lb as typed in feet, not 11.699999999999998.
    EXPECT_EQ(CheckTexts(CheckDesign(Plates(12, 1, 20, 0.5, 12, 1), Inputs(50, 11.7 * 12, 1)))["lb"], "11.7");
}

// Over a support the bottom flange is in compression: the section is rated upside down.
TEST(CheckDesign, BottomFlangeInCompressionRatesTheSectionUpsideDown)
{
    const TSection S = ExampleGirder();
    // The same plates with the flanges swapped: the 12 x 0.75 flange is now on top and in
    // compression.
    const TSection flipped = Plates(12, 0.75, 14.7, 0.645, 14.7, 1.03);
    TDesignInputs in = Inputs(50, 240, 1);
    in.CompressionFlange = TCompressionFlange::Bottom;
    const TDesignCheck bottom = CheckDesign(S, in);
    const TDesignCheck upsideDown = CheckDesign(flipped, Inputs(50, 240, 1));
    EXPECT_EQ(bottom.section, upsideDown.section);
    EXPECT_EQ(bottom.governs, upsideDown.governs);
    EXPECT_EQ(bottom.Mn, upsideDown.Mn);
    EXPECT_EQ(bottom.Iyc_over_Iy, upsideDown.Iyc_over_Iy);
    // The slenderness of the rated compression flange is bf / (2 tf) = 12 / 1.5 = 8, taken from
    // the bottom plate.
    EXPECT_EQ(bottom.lambda_f, 12 / (2 * 0.75));
    EXPECT_EQ(bottom.Vn, upsideDown.Vn);
    EXPECT_EQ(bottom.iyc_ratio_ok, upsideDown.iyc_ratio_ok);
    EXPECT_EQ(bottom.aw, upsideDown.aw);
    EXPECT_FALSE(
        bottom.Mn_states[TLimitState::TensionFlangeYielding].has_value()); // the wider flange now in tension: Sxt > Sxc
    // The narrower flange in compression is the weaker case.
    const TDesignCheck top = CheckDesign(S, Inputs(50, 240, 1));
    // Mn is lower with the narrower flange in compression than in the default top rating.
    EXPECT_LT(bottom.Mn, top.Mn);
    EXPECT_NEAR(bottom.Iyc_over_Iy, 0.283, 5e-4);
    EXPECT_NEAR(top.Iyc_over_Iy, 0.716, 5e-4);

    // The properties as entered are not touched, and the rated section is the flipped one.
    const TSection rated = RatedSection(S, TCompressionFlange::Bottom);
    EXPECT_EQ(rated.Sxc, flipped.Sxc);
    EXPECT_EQ(rated.hc, flipped.hc);
    // Rating with the top flange returns the section as entered.
    EXPECT_EQ(RatedSection(S, TCompressionFlange::Top).Sxc, S.Sxc);

    // The chart follows the choice.
    const auto curve = DesignStrengthCurve(S, in, 600, 13);
    const auto upsideDownCurve = DesignStrengthCurve(flipped, Inputs(50, 0, 1), 600, 13);
    EXPECT_EQ(curve, upsideDownCurve);
    // The curve is compared with one from default inputs, showing the flange choice actually
    // changes the samples.
    EXPECT_NE(curve, DesignStrengthCurve(S, Inputs(50, 0, 1), 600, 13));
}

TEST(CheckDesign, ProportionLimits)
{
    const struct {
        const char *name;
        TSection S;
        double Fy;
        std::optional<double> a;
        // This is empty for doubly symmetric sections, where the Iyc/Iy limit does not apply.
        std::optional<bool> iycRatio;
        bool webSlenderness;
        bool webToFlange;
    } cases[] = {
        // Iyc/Iy: 0.716, 0.086, 0.95; doubly symmetric sections have no such limit.
        {"example girder", ExampleGirder(), 50, {}, true, true, true},
        {"small compression flange", Plates(8, 0.75, 30, 0.5, 16, 1), 50, {}, false, true, true},
        {"small tension flange", Plates(20, 1, 30, 0.5, 8, 0.75), 50, {}, false, true, true},
        {"doubly symmetric", Plates(20, 1.5, 100, 0.5, 20, 1.5), 50, {}, {}, true, true},
        // Unstiffened: h/tw at most 260 and 0.40 E/Fy (232 at Fy 50, 322 at Fy 36).
        {"h/tw 240, Fy 50", Plates(20, 1.5, 120, 0.5, 20, 1.5), 50, {}, {}, false, true},
        {"h/tw 240, Fy 36", Plates(20, 1.5, 120, 0.5, 20, 1.5), 36, {}, {}, true, true},
        {"h/tw 270, Fy 36", Plates(20, 1.5, 135, 0.5, 20, 1.5), 36, {}, {}, false, true},
        {"hw tw / Afc 12.5", Plates(8, 0.5, 100, 0.5, 8, 0.5), 50, {}, {}, true, false},
        {"hw tw / Afc 10 (d tw / Afc would be 10.25)", Plates(4, 0.5, 40, 0.5, 4, 0.5), 50, {}, {}, true, true},
        // Stiffened: 12.0 sqrt(E/Fy) (289 at Fy 50) up to a/h 1.5, 0.40 E/Fy beyond.
        {"h/tw 280, a/h 1", Plates(20, 1.5, 140, 0.5, 20, 1.5), 50, 140.0, {}, true, true},
        {"h/tw 280, a/h 1.5", Plates(20, 1.5, 140, 0.5, 20, 1.5), 50, 210.0, {}, true, true},
        {"h/tw 280, a/h 2", Plates(20, 1.5, 140, 0.5, 20, 1.5), 50, 280.0, {}, false, true},
        {"h/tw 300, a/h 1", Plates(20, 1.5, 150, 0.5, 20, 1.5), 50, 150.0, {}, false, true},
        // aw = hc tw / (bfc tfc) <= 10 for every girder. The review's two girders: hw tw / Afc
        // is 9.67 for the first (hc 133 in. > hw), and the second has stiffeners.
        {"aw 11.1: 12 x 1/2 top flange, 116 x 1/2 web, 18 x 1 bottom flange",
         Plates(12, 0.5, 116, 0.5, 18, 1),
         50,
         {},
         true,
         true,
         false},
        {"aw 12 with stiffeners: 5 x 1/2 flanges, 80 x 3/8 web",
         Plates(5, 0.5, 80, 0.375, 5, 0.5),
         50,
         80.0,
         {},
         true,
         false},
        {"aw 12.5, web not slender", Plates(4, 0.5, 50, 0.5, 4, 0.5), 50, 200.0, {}, true, false},
        // F13-3 and F13-4 bound slender webs only. A large compression flange keeps hc / tw
        // (100, 127) below lambda_rw (137) while h / tw passes 0.40 E / Fy (232); 260 still
        // bounds unstiffened webs.
        {"web not slender, h/tw 240, unstiffened", Plates(30, 3, 120, 0.5, 6, 0.5), 50, {}, false, true, true},
        {"web not slender, h/tw 280, a/h 2", Plates(30, 3, 140, 0.5, 6, 0.5), 50, 280.0, false, true, true},
        {"web not slender, h/tw 280, unstiffened", Plates(30, 3, 140, 0.5, 6, 0.5), 50, {}, false, false, true},
        // At Fy 150, 0.40 E/Fy (77.3) lies below lambda_rw (79.2): h/tw 78 is a noncompact web.
        {"Fy 150, h/tw 78, web not slender", Plates(20, 1.5, 39, 0.5, 20, 1.5), 150, {}, {}, true, true},
        {"Fy 150, h/tw 80, slender web", Plates(20, 1.5, 40, 0.5, 20, 1.5), 150, {}, {}, false, true},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        // Lb does not affect the proportion limits, so it is 0, and only Fy and the stiffener
        // spacing vary.
        const TDesignCheck c = CheckDesign(k.S, Inputs(k.Fy, 0, 1, k.a));
        EXPECT_EQ(c.iyc_ratio_ok, k.iycRatio);
        EXPECT_EQ(c.web_slenderness_ok, k.webSlenderness);
        EXPECT_EQ(c.web_to_flange_ok, k.webToFlange);
        EXPECT_DOUBLE_EQ(c.Iyc_over_Iy, k.S.Iyfc / k.S.Iy);
        // aw is reported from the section as entered here, because these sections are rated with
        // the top flange in compression.
        EXPECT_DOUBLE_EQ(c.aw, k.S.hc * k.S.tw / (k.S.bfc * k.S.tfc));
    }
}

TEST(CheckDesign, AwOfTheReviewedGirder)
{
    const TDesignCheck c = CheckDesign(Plates(12, 0.5, 116, 0.5, 18, 1), Inputs(50, 0, 1));
    // For these plates, hc tw / (bfc tfc) rounds to 11.1, above the limit of 10.
    const TRounded values[] = {{"aw", c.aw, 11.1, 1}};
    ExpectRounded(values);
}

// aw enters rt (F4-11) as it is; only Rpg (F5-6) takes it at most 10. Closed forms:
// rt = bfc / sqrt(12 + 2 aw).
TEST(CheckDesign, AwIsCappedOnlyInRpg)
{
    // F4, noncompact web: aw = 50 x 0.5 / 2 = 12.5.
    const TDesignCheck f4 = CheckDesign(Plates(4, 0.5, 50, 0.5, 4, 0.5), Inputs(50, 0, 1));
    // The rule set is asserted first, because rt's closed form below applies only when the web is
    // not slender.
    ASSERT_EQ(f4.section, TFlexureRules::F4);
    ExpectRel(f4.aw, 12.5, kRoundoffRelTol);
    ASSERT_TRUE(f4.rt.has_value());
    // rt = bfc / sqrt(12 + 2 aw) with aw 12.5 uncapped gives 4 / sqrt(37). A capped aw of 10 would
    // give 4 / sqrt(32).
    ExpectRel(*f4.rt, 4 / std::sqrt(37.0), kRoundoffRelTol);

    // F5: aw = 80 x 0.375 / 2.5 = 12, h/tw = 213.33; rt 5 / 6; Rpg with aw 10.
    const TDesignCheck f5 = CheckDesign(Plates(5, 0.5, 80, 0.375, 5, 0.5), Inputs(50, 0, 1));
    ASSERT_EQ(f5.section, TFlexureRules::F5);
    ExpectRel(f5.aw, 12, kRoundoffRelTol);
    ASSERT_TRUE(f5.rt && f5.Rpg);
    // With aw 12, rt is 5 / sqrt(12 + 24) = 5 / 6, again uncapped.
    ExpectRel(*f5.rt, 5.0 / 6, kRoundoffRelTol);
    // Rpg = 1 - aw / (1200 + 300 aw) (hc / tw - 5.7 sqrt(E / Fy)). With aw capped at 10 the factor
    // is 10 / 4200, and sqrt(E / Fy) is sqrt(29000 / 50) = sqrt(580). For this doubly symmetric
    // web, hc / tw is 80 / 0.375.
    ExpectRel(*f5.Rpg, 1 - 10.0 / 4200 * (80 / 0.375 - 5.7 * std::sqrt(580.0)), kRoundoffRelTol);
}

TEST(ValidateDesignInputs, NamesTheFirstBadInput)
{
    // With h = 100 in., a = 300 in. is exactly a / h of 3, the largest spacing that tension field
    // action accepts.
    const TSection S = Plates(20, 1.5, 100, 0.5, 20, 1.5); // h = 100 in.
    const struct {
        const char *name;
        TDesignInputs inputs;
        // An empty message means the inputs are valid. Otherwise the message names the first
        // failing input in the order Fy, Lb, Cb, a, then tension field.
        const char *message;
    } cases[] = {
        {"defaults", TDesignInputs(), ""},
        {"every limit met exactly", Inputs(50, 0, 1, 300.0, true), ""},
        {"Fy zero", Inputs(0, 0, 1), "Fy must be greater than zero and at most 150 ksi (it is 0 ksi)"},
        {"Fy negative", Inputs(-2.5, 0, 1), "Fy must be greater than zero and at most 150 ksi (it is -2.5 ksi)"},
        {"Fy not a number", Inputs(kNaN, 0, 1),
         "Fy must be greater than zero and at most 150 ksi (it is not a number)"},
        {"Fy infinite", Inputs(kInf, 0, 1), "Fy must be greater than zero and at most 150 ksi (it is too large)"},
        {"Fy at its largest", Inputs(150, 0, 1), ""},
        {"Fy above its range", Inputs(150.5, 0, 1),
         "Fy must be greater than zero and at most 150 ksi (it is 150.5 ksi)"},
        {"Fy absurd", Inputs(1e308, 0, 1), "Fy must be greater than zero and at most 150 ksi (it is 1e+308 ksi)"},
        {"Lb negative, shown in ft", Inputs(50, -1.1 * 12, 1), "Lb must be from 0 to 1,000 ft (it is -1.1 ft)"},
        {"Lb not a number", Inputs(50, kNaN, 1), "Lb must be from 0 to 1,000 ft (it is not a number)"},
        {"Lb infinite", Inputs(50, kInf, 1), "Lb must be from 0 to 1,000 ft (it is too large)"},
        {"Lb at its longest", Inputs(50, 1000 * 12, 1), ""},
        {"Lb beyond its range", Inputs(50, 1000.25 * 12, 1), "Lb must be from 0 to 1,000 ft (it is 1000.25 ft)"},
        {"Lb absurd", Inputs(50, 1e154 * 12, 1), "Lb must be from 0 to 1,000 ft (it is 1e+154 ft)"},
        {"Cb below 1", Inputs(50, 0, 0.9999999), "Cb must be from 1 to 5 (it is 0.9999999)"},
        {"Cb not a number", Inputs(50, 0, kNaN), "Cb must be from 1 to 5 (it is not a number)"},
        {"Cb minus infinity", Inputs(50, 0, -kInf), "Cb must be from 1 to 5 (it is too large a negative number)"},
        {"Cb at its largest", Inputs(50, 0, 5), ""},
        {"Cb above its range", Inputs(50, 0, 5.01), "Cb must be from 1 to 5 (it is 5.01)"},
        {"a zero", Inputs(50, 0, 1, 0.0), "The stiffener spacing a must be from 1 to 1,000 in. (it is 0 in.)"},
        {"a negative", Inputs(50, 0, 1, -48.0), "The stiffener spacing a must be from 1 to 1,000 in. (it is -48 in.)"},
        {"a not a number", Inputs(50, 0, 1, kNaN),
         "The stiffener spacing a must be from 1 to 1,000 in. (it is not a number)"},
        {"a infinite", Inputs(50, 0, 1, kInf), "The stiffener spacing a must be from 1 to 1,000 in. (it is too large)"},
        {"a below 1 in.", Inputs(50, 0, 1, 1e-300),
         "The stiffener spacing a must be from 1 to 1,000 in. (it is 1e-300 in.)"},
        {"a at its least", Inputs(50, 0, 1, 1.0), ""},
        {"a at its widest", Inputs(50, 0, 1, 1000.0), ""},
        {"a beyond its range", Inputs(50, 0, 1, 1000.5),
         "The stiffener spacing a must be from 1 to 1,000 in. (it is 1000.5 in.)"},
        {"tension field without stiffeners", Inputs(50, 0, 1, {}, true),
         "Tension field action needs transverse stiffeners: give the stiffener spacing a, or turn tension field off"},
        {"tension field, a / h above 3", Inputs(50, 0, 1, 350.0, true),
         "Tension field action needs a / h of 3 or less (it is 3.50 here): space the stiffeners closer, or turn "
         "tension field off"},
        {"a / h rounded as the window shows ratios", Inputs(50, 0, 1, 1250.0 / 3, true),
         "Tension field action needs a / h of 3 or less (it is 4.17 here): space the stiffeners closer, or turn "
         "tension field off"},
        {"stiffeners beyond 3 h without tension field", Inputs(50, 0, 1, 350.0), ""},
        {"Fy and Cb bad: Fy first", Inputs(-1, 0, 0),
         "Fy must be greater than zero and at most 150 ksi (it is -1 ksi)"},
        {"Lb and a bad: Lb first", Inputs(50, -12, 1, 0.0), "Lb must be from 0 to 1,000 ft (it is -1 ft)"},
    };
    // Each case is checked against the same section, so only the inputs decide the message.
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(ValidateDesignInputs(S, k.inputs), k.message);
    }
}

TEST(ValidateDesignInputs, ShowsTheRegionalDecimalSeparator)
{
    // The first string is the decimal separator and the second is the thousands separator, as the
    // "-2,5" and "1.000" below show.
    const TNumberFormat german{",", "."};
    EXPECT_EQ(ValidateDesignInputs(ExampleGirder(), Inputs(-2.5, 0, 1), german),
              "Fy must be greater than zero and at most 150 ksi (it is -2,5 ksi)");
    EXPECT_EQ(ValidateDesignInputs(ExampleGirder(), Inputs(50, 1234.5 * 12, 1), german),
              "Lb must be from 0 to 1.000 ft (it is 1234,5 ft)");
    // a / h = 90 / 14.7 = 6.1224...
    EXPECT_EQ(ValidateDesignInputs(ExampleGirder(), Inputs(50, 0, 1, 90.0, true), german),
              "Tension field action needs a / h of 3 or less (it is 6,12 here): space the stiffeners closer, or "
              "turn tension field off");
}

// One curve scenario: a section, Cb and the method that chooses between phiMn and Mn / Omega.
struct TCurveCase {
    const char *name;
    TSection S;
    double Cb;
    TDesignMethod method;
};

TEST(DesignStrengthCurve, FallsWithLbThroughLpAndLr)
{
    const TCurveCase cases[] = {
        {"F2, LRFD", Plates(12, 1, 20, 0.5, 12, 1), 1, TDesignMethod::Lrfd},
        {"F3, ASD", Plates(24, 0.5, 20, 0.5, 24, 0.5), 1, TDesignMethod::Asd},
        {"F4, LRFD, Cb 1.3", ExampleGirder(), 1.3, TDesignMethod::Lrfd},
        {"F4, J taken as 0, ASD", Plates(8, 0.75, 30, 0.5, 16, 1), 1, TDesignMethod::Asd},
        {"F5, LRFD", Plates(20, 1.5, 100, 0.5, 20, 1.5), 1, TDesignMethod::Lrfd},
    };
    constexpr double kLbMax = 1000;
    // 41 points over 1000 in. are 40 steps of 1000 / 40 = 25 in.
    constexpr int kPoints = 41; // steps of 25 in.
    for (const TCurveCase &k : cases) {
        SCOPED_TRACE(k.name);
        TDesignInputs in = Inputs(50, 480, k.Cb); // its Lb plays no part
        in.Method = k.method;
        // Lp and Lr are added to the 41 evenly spaced points, so the kinks of the curve are
        // sampled exactly.
        const auto curve = DesignStrengthCurve(k.S, in, kLbMax, kPoints);
        const TDesignCheck at0 = CheckDesign(k.S, Inputs(50, 0, k.Cb));
        // Lr must lie inside the range, or it would not be inserted and the size check below would
        // be wrong.
        ASSERT_LT(at0.Lr, kLbMax);

        // That makes 41 grid points plus Lp and Lr, 43 in all, for these sections.
        ASSERT_EQ(curve.size(), kPoints + 2u); // no step lands on Lp or Lr here
        EXPECT_EQ(curve.front().first, 0);
        // The point at Lb 0 is the braced design strength: phiMn for LRFD, Mn / Omega for ASD.
        EXPECT_EQ(curve.front().second, k.method == TDesignMethod::Lrfd ? at0.phiMn : at0.Mn_over_omega);
        EXPECT_EQ(curve.back().first, kLbMax);
        // The first step is 1000 / 40 = 25 in.
        EXPECT_EQ(curve[1].first, kLbMax / (kPoints - 1));
        // Lp and Lr must appear as exact Lb values, not just lie near a grid point.
        for (double L : {at0.Lp, at0.Lr}) {
            EXPECT_TRUE(std::any_of(curve.begin(), curve.end(), [&](const auto &p) { return p.first == L; }))
                << "missing Lb " << L;
        }
        // Lb must strictly increase, and the strength must not rise by more than roundoff from one
        // point to the next.
        for (std::size_t i = 1; i < curve.size(); ++i) {
            EXPECT_LT(curve[i - 1].first, curve[i].first);
            EXPECT_LE(curve[i].second, curve[i - 1].second * (1 + kRoundoffRelTol)) << "at Lb " << curve[i].first;
        }
        // Beyond Lp the curve falls for real.
        EXPECT_LT(curve.back().second, 0.9 * curve.front().second);
    }
}

TEST(DesignStrengthCurve, EveryPointIsTheFullCheckAtItsLb)
{
    const TCurveCase cases[] = {
        {"F2, LRFD", Plates(12, 1, 20, 0.5, 12, 1), 1, TDesignMethod::Lrfd},
        {"F3, ASD", Plates(24, 0.5, 20, 0.5, 24, 0.5), 1, TDesignMethod::Asd},
        {"F4 with tension flange yielding, Cb 1.3", Plates(16, 1.5, 40, 0.5, 10, 1), 1.3, TDesignMethod::Lrfd},
        {"F5, ASD", Plates(20, 1.5, 100, 0.5, 20, 1.5), 1, TDesignMethod::Asd},
    };
    for (const TCurveCase &k : cases) {
        // Every scenario runs with each flange in compression, so the curve is checked against the
        // rating of the flipped section as well.
        for (const TCompressionFlange flange : {TCompressionFlange::Top, TCompressionFlange::Bottom}) {
            SCOPED_TRACE(std::string(k.name) + (flange == TCompressionFlange::Top ? ", top" : ", bottom"));
            // Stiffeners and tension field are set so that every input other than Lb is carried
            // into the samples.
            TDesignInputs in = Inputs(50, 480, k.Cb, 60.0, true);
            in.Method = k.method;
            in.CompressionFlange = flange;
            const auto curve = DesignStrengthCurve(k.S, in, 1000, 23);
            // 23 points were asked for, so more than 20 must come back, Lp and Lr included.
            ASSERT_GT(curve.size(), 20u);
            for (const auto &[Lb, strength] : curve) {
                TDesignInputs at = in;
                at.Lb = Lb;
                // Equality is exact: each point is one full check at its Lb, not an interpolation.
                EXPECT_EQ(strength, DesignMoment(CheckDesign(k.S, at), k.method)) << "at Lb " << Lb;
            }
        }
    }
}

TEST(DesignStrengthCurve, EdgeCases)
{
    // This section has Lp 123.4 and Lr 379.7 in., so a curve to 200 in. includes Lp but not Lr.
    const TSection S = Plates(12, 1, 20, 0.5, 12, 1); // Lp 123.4, Lr 379.7 in.
    const TDesignInputs in = Inputs(50, 0, 1);
    const double atZero = CheckDesign(S, in).phiMn;

    // A range that is zero, negative, NaN or infinite leaves only the braced point at Lb 0.
    for (double LbMax : {0.0, -5.0, kNaN, kInf}) {
        SCOPED_TRACE(LbMax);
        const auto curve = DesignStrengthCurve(S, in, LbMax, 10);
        ASSERT_EQ(curve.size(), 1u);
        EXPECT_EQ(curve[0], std::make_pair(0.0, atZero));
    }

    // Fewer than two points asked: the two ends, with Lp between them; Lr lies beyond.
    const auto ends = DesignStrengthCurve(S, in, 200, 0);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[0].first, 0);
    EXPECT_EQ(ends[1].first, CheckDesign(S, in).Lp);
    EXPECT_EQ(ends[2].first, 200);
    // At Lp no lateral-torsional state applies yet, so the strength equals the braced value.
    EXPECT_EQ(ends[1].second, atZero); // no buckling up to Lp

    // A step that lands on Lp is not repeated.
    const double Lp = CheckDesign(S, in).Lp;
    // With LbMax equal to Lp and 5 points, the grid is 0, Lp/4, Lp/2, 3Lp/4 and Lp. The last grid
    // point is Lp itself, so no extra point is added.
    const auto onLp = DesignStrengthCurve(S, in, Lp, 5);
    ASSERT_EQ(onLp.size(), 5u);
    EXPECT_EQ(onLp.back().first, Lp);
}

} // namespace
} // namespace sp

namespace sp {
namespace {

// A compression flange so heavy that the elastic neutral axis lies in it: no web in
// compression, so the rules (hc / tw, aw, rt) have nothing to rate.
TEST(RunDesignCheck, ASectionWithItsNeutralAxisInTheCompressionFlangeIsNotRated)
{
    // A 100 x 10 top flange over a 10 x 0.1 web and a 1 x 0.1 bottom flange places the elastic
    // neutral axis inside the top flange, so hc comes out negative.
    const TSection S = Plates(100, 10, 10, 0.1, 1, 0.1);
    ASSERT_LE(S.hc, 0);
    EXPECT_FALSE(DesignCheckApplies(S));
    // RunDesignCheck checks that the rating applies before anything else, and returns no check
    // together with an explanation.
    const TDesignCheckOutcome outcome = RunDesignCheck(S, TDesignInputs());
    EXPECT_FALSE(outcome.Check.has_value());
    // hc is formatted to 2 decimals with the default number format, and that text is part of the
    // message.
    EXPECT_EQ(outcome.Error, "The design check does not apply to this section: its elastic neutral axis lies in the "
                             "compression flange (hc = "
                                 + FormatNumber(S.hc, 2, TNumberFormat()) + " in.)");
    EXPECT_TRUE(outcome.Error.ends_with("(hc = -9.98 in.)")) << outcome.Error;
    // Even with inputs that are bad as well: the section is the first reason.
    EXPECT_EQ(RunDesignCheck(S, Inputs(-1, 0, 1)).Error, outcome.Error);
    EXPECT_TRUE(DesignCheckApplies(ExampleGirder()));
}

// The same girder turned over: rated with the heavy flange at the bottom in compression, its
// neutral axis lies in that flange; with the light top one in compression it is rated.
TEST(RunDesignCheck, TheBottomFlangeInCompressionAsksItOfTheSectionTurnedOver)
{
    // These are the plates of the previous test with the flanges swapped: the heavy flange is now
    // at the bottom.
    const TSection S = Plates(1, 0.1, 10, 0.1, 100, 10);
    ASSERT_GT(S.hc, 0);
    TDesignInputs bottom;
    bottom.CompressionFlange = TCompressionFlange::Bottom;
    // With the bottom flange in compression, the rated section is the heavy-flange-on-top case,
    // whose hc is -9.98.
    const TSection rated = RatedSection(S, TCompressionFlange::Bottom);
    EXPECT_FALSE(DesignCheckApplies(rated));
    const TDesignCheckOutcome outcome = RunDesignCheck(S, bottom);
    EXPECT_FALSE(outcome.Check.has_value());
    EXPECT_TRUE(outcome.Error.ends_with("(hc = -9.98 in.)")) << outcome.Error;
    // Default inputs rate the top flange in compression, where the light flange puts the neutral
    // axis inside the web.
    EXPECT_TRUE(RunDesignCheck(S, TDesignInputs()).Check.has_value());
}

TEST(RunDesignCheck, GivesTheCheckOrTheInputsMessage)
{
    const TSection S = ExampleGirder();
    const TDesignInputs inputs = Inputs(50, 20 * 12, 1);
    const TDesignCheckOutcome good = RunDesignCheck(S, inputs);
    ASSERT_TRUE(good.Check.has_value()) << good.Error;
    EXPECT_EQ(good.Error, "");
    EXPECT_EQ(good.Check->Mn, CheckDesign(S, inputs).Mn);
    // Cb 6 is above the range of 1 to 5, so validation rejects it and no check is returned.
    const TDesignCheckOutcome bad = RunDesignCheck(S, Inputs(50, 0, 6));
    EXPECT_FALSE(bad.Check.has_value());
    EXPECT_EQ(bad.Error, "Cb must be from 1 to 5 (it is 6)");
}

// Beyond the input ranges the lateral-torsional strength overflows to NaN (Lb^2 times an
// infinite root): the least of the limit states must then be NaN, never the yielding value
// that a skipped NaN would leave.
TEST(CheckDesign, ALimitStateThatIsNotANumberIsTheAnswer)
{
    // Lb of 1e160 ft in inches lies far outside the validated range. CheckDesign is called
    // directly, bypassing validation.
    const TDesignCheck c = CheckDesign(ExampleGirder(), Inputs(50, 1e160 * 12, 1));
    ASSERT_TRUE(c.Mn_states[TLimitState::LateralTorsionalBuckling].has_value());
    ASSERT_TRUE(std::isnan(*c.Mn_states[TLimitState::LateralTorsionalBuckling]));
    EXPECT_TRUE(std::isnan(c.Mn));
    // Because NaN propagates to Mn, the governing state is the lateral-torsional one, not the
    // finite yielding value.
    EXPECT_EQ(c.governs, TLimitState::LateralTorsionalBuckling);
    EXPECT_TRUE(std::isnan(c.phiMn));
}

// A compression flange narrower than 0.63 tfc makes the engine's J negative, and the elastic
// lateral-torsional buckling then takes the root of a negative number. The check says it
// cannot rate the section rather than leave Mn to another limit state.
TEST(RunDesignCheck, AResultThatIsNotAFiniteNumberIsAnError)
{
    // These plates produce a negative J while passing the input checks. The NaN therefore arises
    // from the section, not from out-of-range inputs.
    const TSection S = Plates(2.09271, 4.82148, 69.2228, 0.903827, 2.95795, 1.89092);
    ASSERT_LT(S.J, 0);
    // Lb is long enough to reach the elastic lateral-torsional branch, where the negative J enters
    // a square root.
    const TDesignInputs inputs = Inputs(50, 2953.44, 1.02675);
    ASSERT_EQ(ValidateDesignInputs(S, inputs), "");
    const TDesignCheck c = CheckDesign(S, inputs);
    ASSERT_TRUE(c.Mn_states[TLimitState::LateralTorsionalBuckling].has_value());
    EXPECT_TRUE(std::isnan(*c.Mn_states[TLimitState::LateralTorsionalBuckling]));
    EXPECT_TRUE(std::isnan(c.Mn));
    const TDesignCheckOutcome outcome = RunDesignCheck(S, inputs);
    EXPECT_FALSE(outcome.Check.has_value());
    // RunDesignCheck turns a non-finite limit state into an error that names the field, rather
    // than returning a check with Mn NaN.
    EXPECT_EQ(outcome.Error, "The design check cannot be computed for this section: Mn_ltb is not a finite number "
                             "(check the plate sizes)");
    // Braced, the same section is rated.
    EXPECT_TRUE(RunDesignCheck(S, Inputs(50, 0, 1)).Check.has_value());
}

} // namespace
} // namespace sp
