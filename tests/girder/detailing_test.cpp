/*
 * Checks girder detailing against published worked values and edge cases: fillet welds between
 * flange and web, intermediate and bearing stiffeners, and the local web checks at supports and
 * point loads. Small helpers build fixed sections and web bearings. TWorked holds a 60 ft girder
 * that is rated first; the rating then feeds DesignDetailing, and GirderVerdict merges the two.
 * Values are compared within half a unit of the published last digit. A small JSON-like lister
 * drives ForEachDetailingField to pin down the field order.
 */
#include "girder/detailing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace sp {
namespace {

// Published values are rounded to three significant figures (or to the digits shown):
// compared within half a unit of their last digit.
constexpr double kHalfUnit3 = 0.005; // x.xx
constexpr double kHalfUnit2 = 0.05;  // xx.x
constexpr double kHalfUnit1 = 0.5;   // xxx
// kExact is for values the code derives by plain arithmetic, not those copied from published
// rounded tables.
constexpr double kExact = 1e-9;

constexpr TDesignMethod kLrfd = TDesignMethod::Lrfd;
constexpr TDesignMethod kAsd = TDesignMethod::Asd;

// The plate girder with a 62 x 1/2 web and 14 x 2 flanges (Fy 50).
TSection PlateGirder() { return ComputeSection({14, 2, 62, 0.5, 14, 2}); }

// The minimum leg steps at inclusive bounds: up to 1/4 in. gives 1/8, up to 1/2 gives 3/16, up to
// 3/4 gives 1/4, and anything thicker gives 5/16. So 0.25 still gives 1/8, while 0.2501 gives
// 3/16.
TEST(DetailingWeldTest, MinimumLegFollowsTheThinnerPart)
{
    const struct {
        double thinner, leg;
    } cases[] = {{0.1875, 0.125}, {0.25, 0.125}, {0.2501, 0.1875}, {0.5, 0.1875},
                 {0.625, 0.25},   {0.75, 0.25},  {0.7501, 0.3125}, {2, 0.3125}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.thinner);
        EXPECT_EQ(MinimumFilletWeld(c.thinner), c.leg);
    }
}

TEST(DetailingWeldTest, AThreeSixteenthsE70WeldCarriesItsNominalStrength)
{
    EXPECT_NEAR(FilletWeldStrength(0.1875, 70), 5.57, kHalfUnit3);
    // The nominal strength per inch is 0.6 FEXX times the throat, the leg over sqrt 2: 0.6 x 70 x
    // 0.1875 / 1.414 = 5.568 kip/in.
    EXPECT_NEAR(FilletWeldStrength(0.1875, 70), 0.6 * 70 * 0.1875 / std::sqrt(2.0), kExact);
}

TEST(DetailingWeldTest, PlateGirderWeldsByBothMethods)
{
    const TSection S = PlateGirder();
    // Ru = Vu Q / Ix with Vu 281: the published 3.74 (from Ix rounded to 67,300).
    EXPECT_NEAR(S.Qxfc, 896, kExact);
    // 281 x 896 / Ix (about 67,300) = 3.74 kip/in., the shear flow each flange weld pair carries.
    const double Ru = 281 * S.Qxfc / S.Ix;
    EXPECT_NEAR(Ru, 3.74, kHalfUnit3);

    // The 0.5 and 2 are PlateGirder's web and flange thicknesses, with Fy 50, Fu 65 and FEXX 70.
    const TFlangeWeld lrfd = DesignFlangeWeld(Ru, 0.5, 2, 50, 65, 70, kLrfd);
    EXPECT_EQ(lrfd.w_min, 0.1875);
    // The needed 1.34 sixteenths is below the 3/16 minimum, so the minimum governs.
    EXPECT_EQ(lrfd.w, 0.1875); // needs 1.34 sixteenths
    EXPECT_NEAR(Ru / (2 * 0.75 * FilletWeldStrength(1, 70)) * 16, 1.34, kHalfUnit3);
    // Two welds at phi 0.75: 2 x 0.75 x 5.568 = 8.35 kip/in., so the ratio is 3.74 / 8.35 = 0.448.
    EXPECT_NEAR(lrfd.strength, 8.35, kHalfUnit3);
    // The web limits are 0.6 Fy tw = 0.6 x 50 x 0.5 = 15.0 and 0.75 x 0.6 Fu tw = 0.75 x 0.6 x 65
    // x 0.5 = 14.625.
    EXPECT_NEAR(lrfd.web_yielding, 15.0, kExact);
    EXPECT_NEAR(lrfd.web_rupture, 14.625, kExact); // published 14.6
    EXPECT_NEAR(lrfd.ratio, 0.448, 0.0005);

    const TFlangeWeld asd = DesignFlangeWeld(2.76, 0.5, 2, 50, 65, 70, kAsd);
    // ASD divides the two welds' nominal strength by 2, so 2.76 needs 1.49 sixteenths, again under
    // the minimum. The web limits become 15 / 1.5 = 10.0 and 19.5 / 2 = 9.75.
    EXPECT_NEAR(2.76 / (2 * FilletWeldStrength(1, 70) / 2) * 16, 1.49, kHalfUnit3);
    EXPECT_EQ(asd.w, 0.1875);
    EXPECT_NEAR(asd.web_rupture, 9.75, kExact);
    EXPECT_NEAR(asd.web_yielding, 10.0, kExact);
}

TEST(DetailingWeldTest, TheLegRoundsUpToASixteenth)
{
    // perSixteenth is what two 1/16 in. welds carry under LRFD. Demands in multiples of it show
    // the round up to whole sixteenths (3.01 becomes 4) and the 3/16 floor.
    const double perSixteenth = 2 * 0.75 * FilletWeldStrength(1.0 / 16, 70);
    const struct {
        double q, w;
    } cases[] = {{3 * perSixteenth, 0.1875},    // exactly three sixteenths
                 {3.01 * perSixteenth, 0.25},   // a little more: four
                 {7.5 * perSixteenth, 0.5},     // larger than the minimum
                 {0.1 * perSixteenth, 0.1875}}; // the minimum governs
    for (const auto &c : cases) {
        SCOPED_TRACE(c.q);
        EXPECT_EQ(DesignFlangeWeld(c.q, 0.5, 2, 50, 65, 70, kLrfd).w, c.w);
    }
}

// The G.8 girder: web 33 x 5/16, depth 36 (flanges 1-1/2 thick), Fy 50.
TSection G8Girder() { return ComputeSection({12, 1.5, 33, 0.3125, 12, 1.5}); }

// Unstiffened, Vn 196 gives phi 0.9 x 196 = 176 and 196 / 1.67 = 117, both short of the 210
// required.
TEST(DetailingStiffenerTest, G8ShearStrengthsAndPanelRatios)
{
    const TSection S = G8Girder();
    TDesignInputs in;
    const TDesignCheck unstiffened = CheckDesign(S, in);
    EXPECT_NEAR(unstiffened.Vn, 196, kHalfUnit1);
    EXPECT_NEAR(unstiffened.phiVn, 176, kHalfUnit1);
    EXPECT_NEAR(unstiffened.Vn_over_omega, 117, kHalfUnit1);
    EXPECT_LT(unstiffened.phiVn, 210); // required

    in.StiffenerSpacing = 42;
    const TDesignCheck end = CheckDesign(S, in);
    // kv 8.09 = 5 + 5 / (a/h)^2 with a/h = 42/33.
    EXPECT_NEAR(end.kv, 8.09, kHalfUnit3);
    EXPECT_NEAR(end.phiVn, 217, kHalfUnit1);
    // Vc2 is rebuilt here from Cv2 as 0.9 x 0.6 Fy Aw Cv2, because CheckDesign does not report it.
    const double endVc2 = 0.9 * 0.6 * 50 * S.Aw_shear * ShearBucklingCv2(S.hw / S.tw, end.kv, 50);
    EXPECT_NEAR(endVc2, 192.9, 0.1); // 192.97 here: the published 192.9 is cut, not rounded

    // The 90 in. panel with tension field action: Vc1 185 (185.7 here). Its Vc2 is 135.3 by
    // G2-11; the published 134 is taken as given for the panel ratio below.
    in.StiffenerSpacing = 90;
    in.TensionField = true;
    const TDesignCheck inner = CheckDesign(S, in);
    EXPECT_NEAR(inner.phiVn, 185.7, kHalfUnit2);
    EXPECT_NEAR(0.9 * 0.6 * 50 * S.Aw_shear * ShearBucklingCv2(S.hw / S.tw, inner.kv, 50), 135.3, kHalfUnit2);

    // PanelRatio interpolates (Vr - Vc2) / (Vc1 - Vc2): (210 - 192.9) / (217 - 192.9) = 0.7095,
    // and (184 - 134) / (185 - 134) = 0.980.
    EXPECT_NEAR(PanelRatio(210, 217, 192.9), 0.7095, 0.0005);
    EXPECT_NEAR(PanelRatio(184, 185, 134), 0.980, 0.0005);
}

// The ratio never drops below 0 and has no upper cap when Vc1 exceeds Vc2. When Vc1 is at most
// Vc2, it is 0 up to Vc1 and 1 beyond it.
TEST(DetailingStiffenerTest, PanelRatioEdges)
{
    const struct {
        double Vr, Vc1, Vc2, ratio;
    } cases[] = {{150, 200, 180, 0},                       // below Vc2: never negative
                 {190, 200, 180, 0.5}, {180, 180, 180, 0}, // Vc1 = Vc2, within Vc1
                 {181, 180, 180, 1},                       // Vc1 = Vc2, beyond it
                 {170, 175, 190, 0},                       // Vc1 < Vc2
                 {176, 175, 190, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Vr);
        EXPECT_NEAR(PanelRatio(c.Vr, c.Vc1, c.Vc2), c.ratio, kExact);
    }
}

TEST(DetailingStiffenerTest, G8RequiredInertiaAndLightestSizes)
{
    const double h = 33, tw = 0.3125;
    const TStiffenerInertia inertia = StiffenerInertia(h, tw, 42, 50);
    EXPECT_NEAR(inertia.Ist1, 2.12, kHalfUnit3);
    EXPECT_NEAR(inertia.Ist2, 0.504, 0.0005); // the bracket is -0.457: 0.5 bp tw^3 governs
    EXPECT_NEAR(2.5 / std::pow(42 / h, 2) - 2, -0.457, 0.0005);
    // Required interpolates from Ist2 to Ist1 by the panel ratio: 0.504 + 0.980 x (2.12 - 0.504) =
    // 2.09.
    const double required = inertia.Required(0.980);
    EXPECT_NEAR(required, 2.09, kHalfUnit3);

    const struct {
        double t, b;
        int sides;
        double Ist;
    } sizes[] = {
        {0.25, 3, 1, 2.25}, {0.25, 2.5, 1, 1.30}, {0.3125, 2, 1, 0.833}, {0.25, 2.5, 2, 3.12}, {0.25, 2, 2, 1.67}};
    for (const auto &s : sizes) {
        SCOPED_TRACE(s.b);
        // A single plate gives t b^3 / 3, e.g. 0.25 x 27 / 3 = 2.25. A pair gives t (2b + tw)^3 /
        // 12, e.g. 0.25 x 5.3125^3 / 12 = 3.12.
        EXPECT_NEAR(StiffenerIst({s.t, s.b}, tw, s.sides), s.Ist, 0.005);
    }
    // Single plates need 1/4 x 3 (2.25, since 1/4 x 2.5 gives only 1.30), while a pair of 1/4 x
    // 2.5 plates (3.12) already suffices.
    EXPECT_EQ(LightestStiffener(required, tw, 50, 1, 10), (TStiffenerSize{0.25, 3}));
    EXPECT_EQ(LightestStiffener(required, tw, 50, 2, 10), (TStiffenerSize{0.25, 2.5}));
}

TEST(DetailingStiffenerTest, SelectionTakesTheLeastAreaThenTheThinner)
{
    // At Fy 100 (b/t at most 9.52) with single plates, 3/8 x 3-1/2 and 7/16 x 3 have the
    // same area; both are stiff enough, nothing lighter is.
    EXPECT_EQ(LightestStiffener(3.5, 0.5, 100, 1, 10), (TStiffenerSize{0.375, 3.5}));
    // The widest plate bounds the choice: with b at most 2 only thicker plates are left.
    EXPECT_EQ(LightestStiffener(1.5, 0.5, 50, 1, 2), (TStiffenerSize{0.625, 2}));
    // None fits.
    EXPECT_FALSE(LightestStiffener(1e6, 0.5, 50, 2, 6.5));
    EXPECT_FALSE(LightestStiffener(0.1, 0.5, 50, 2, 1.5));
}

TEST(DetailingStiffenerTest, FittingWidthRoundsDownToAHalf)
{
    // The width is half of the flange less the web, rounded down to a half inch: (14 - 0.5) / 2 =
    // 6.75 gives 6.5, (8 - 0.5) / 2 = 3.75 gives 3.5, and 12 / 2 = 6 stays 6.
    EXPECT_EQ(FittingWidth(14, 0.5), 6.5);
    EXPECT_EQ(FittingWidth(14, 0.375), 6.5);
    EXPECT_EQ(FittingWidth(12, 0), 6);
    EXPECT_EQ(FittingWidth(8, 0.5), 3.5);
}

// The J.7 rolled beam, its load away from the ends.
TWebBearing J7Beam() { return {0.395, 0.505, 1.01, 23.6, 0.395 * 54.6, 7.01, 7.5, 1000, 50}; }

TEST(DetailingWebTest, J7RolledBeam)
{
    const TWebBearing web = J7Beam();
    const TWebCheck yielding = WebLocalYielding(web, 100, kLrfd);
    EXPECT_STREQ(yielding.equation, "J10-2");
    // J10-2 away from the end: 50 x 0.395 x (5 x 1.01 + 7.5) = 248. Phi 1.0 keeps Rc at 248, and
    // ASD gives 248 / 1.5 = 165.
    EXPECT_NEAR(yielding.Rn, 248, kHalfUnit1);
    EXPECT_NEAR(yielding.Rc, 248, kHalfUnit1);
    EXPECT_NEAR(yielding.ratio, 100 / yielding.Rc, kExact);
    EXPECT_NEAR(WebLocalYielding(web, 100, kAsd).Rc, 165, kHalfUnit1);

    const TWebCheck crippling = WebLocalCrippling(web, 100, kLrfd);
    EXPECT_STREQ(crippling.equation, "J10-4");
    EXPECT_NEAR(crippling.Rn, 282, kHalfUnit1);
    // Crippling Rc is 0.75 x 282 = 212 under LRFD and 282 / 2 = 141 under ASD.
    EXPECT_NEAR(crippling.Rc, 212, kHalfUnit1);
    EXPECT_NEAR(WebLocalCrippling(web, 100, kAsd).Rc, 141, kHalfUnit1);

    // (h/tw)/(Lb/bf) is 54.6 / (240 / 7.01) = 1.59, under the 1.7 at which WebSidesway stops
    // giving a value.
    EXPECT_NEAR((54.6) / (240 / 7.01), 1.59, kHalfUnit3);
    const std::optional<double> sidesway = WebSidesway(web, 240, 960000);
    ASSERT_TRUE(sidesway);
    EXPECT_NEAR(*sidesway, 104, kHalfUnit1);
    EXPECT_NEAR(0.85 * *sidesway, 88.6, kHalfUnit2);
}

// The plate girder at its end, bearing on a flange 14 x 2 with a 3/16 weld.
TWebBearing PlateGirderEnd(double lb) { return {0.5, 2, 2.1875, 66, 62, 14, lb, 0, 50}; }

TEST(DetailingWebTest, PlateGirderAtItsEnd)
{
    const TWebCheck yielding = WebLocalYielding(PlateGirderEnd(6), 0, kLrfd);
    EXPECT_STREQ(yielding.equation, "J10-3");
    // At the end J10-3 takes 2.5 k: 50 x 0.5 x (2.5 x 2.1875 + 6) = 286.72.
    EXPECT_NEAR(yielding.Rn, 286.72, 0.005);

    // lb/d decides the crippling form: 6/66 = 0.09 takes J10-5a, while 16/66 = 0.24 takes J10-5b.
    const TWebCheck short_ = WebLocalCrippling(PlateGirderEnd(6), 0, kLrfd);
    EXPECT_STREQ(short_.equation, "J10-5a");
    EXPECT_NEAR(short_.Rn, 249.04, 0.005);
    EXPECT_NEAR(short_.Rc, 187, kHalfUnit1);

    const TWebCheck long_ = WebLocalCrippling(PlateGirderEnd(16), 0, kLrfd);
    EXPECT_STREQ(long_.equation, "J10-5b");
    EXPECT_NEAR(long_.Rn, 264, kHalfUnit1);

    // 124 / (150/14) = 11.6, far past 1.7, so no sidesway value is given.
    EXPECT_NEAR(62 / 0.5 / (150.0 / 14), 11.6, kHalfUnit2);
    EXPECT_FALSE(WebSidesway(PlateGirderEnd(6), 150, 960000)); // beyond 1.7
}

// With d = 66, crippling leaves the end form once the distance reaches d/2 = 33, and yielding
// leaves it only once the distance passes d.
TEST(DetailingWebTest, DistanceFromTheEndPicksTheEquations)
{
    const struct {
        double distance;
        const char *yielding, *crippling;
    } cases[] = {{0, "J10-3", "J10-5a"},
                 {32.9, "J10-3", "J10-5a"},
                 {33, "J10-3", "J10-4"},
                 {66, "J10-3", "J10-4"},
                 {66.1, "J10-2", "J10-4"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.distance);
        TWebBearing web = PlateGirderEnd(6);
        web.distance = c.distance;
        EXPECT_STREQ(WebLocalYielding(web, 1, kLrfd).equation, c.yielding);
        EXPECT_STREQ(WebLocalCrippling(web, 1, kLrfd).equation, c.crippling);
    }
}

TEST(DetailingBearingTest, ColumnValues)
{
    const struct {
        const char *name;
        TBearingColumn column;
        TStiffenerSize size;
        double Lc_r, Pn, Pc, bearingRn, bearingRc;
    } cases[] = {
        // Inside the span: web strip 25 tw (Ag 16.75, I 191, r 3.37).
        {"inside 3/4 x 7", {62, 0.5, 50, 12.5, 1}, {0.75, 7}, 13.8, 837.5, 753.75, 810, 607.5},
        // At an end: 12 tw (Ag 13.5).
        {"end 3/4 x 7", {62, 0.5, 50, 6, 1}, {0.75, 7}, 12.4, 675, 607.5, 810, 607.5},
        // A slender web, E3 (Ag 2.67, I 5.25, r 1.40; Fe 100.0, Fn 40.6).
        {"end 1/4 x 3", {100, 0.3125, 50, 3.75, 0.5}, {0.25, 3}, 53.5, 108, 97.5, 112.5, 84.375},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The bearing uses the plates' width past the clip: 1.8 x 50 x 2 x (7 - 1) x 0.75 = 810,
        // and 0.75 x 810 = 607.5. The ratio takes the worse of the column and the bearing.
        const TBearingStiffener s = RateBearingStiffener(c.column, c.size, 100, kLrfd);
        ASSERT_TRUE(s.Found());
        EXPECT_NEAR(*s.Lc_r, c.Lc_r, kHalfUnit2);
        EXPECT_NEAR(*s.Pn, c.Pn, kHalfUnit1);
        EXPECT_NEAR(*s.Pc, c.Pc, kHalfUnit1);
        EXPECT_NEAR(*s.bearing_Rn, c.bearingRn, kExact);
        EXPECT_NEAR(*s.bearing_Rc, c.bearingRc, kExact);
        EXPECT_NEAR(*s.ratio, std::max(100 / *s.Pc, 100 / *s.bearing_Rc), kExact);
    }
    // ASD divides by its safety factors.
    const TBearingStiffener asd = RateBearingStiffener({62, 0.5, 50, 12.5, 1}, {0.75, 7}, 100, kAsd);
    // ASD divides by 1.67 for the column and by 2 for the bearing (810 / 2 = 405).
    EXPECT_NEAR(*asd.Pc, 837.5 / 1.67, 1e-6);
    EXPECT_NEAR(*asd.bearing_Rc, 405, kExact);
}

TEST(DetailingBearingTest, FlexuralBucklingAlone)
{
    const struct {
        double Lc_r, Fe, Fn;
    } cases[] = {{58.6, 83.3, 38.9}, {51.3, 109, 41.2}, {154, 12.1, 10.6}};
    // Fe = pi^2 E / (Lc/r)^2 with E 29,000, e.g. 83.3 at 58.6. At 154, Fy/Fe exceeds 2.25, so Fn =
    // 0.877 Fe.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Lc_r);
        const TFlexuralBuckling f = FlexuralBuckling(c.Lc_r, 50);
        EXPECT_NEAR(f.Fe, c.Fe, c.Fe < 100 ? kHalfUnit2 : kHalfUnit1);
        EXPECT_NEAR(f.Fn, c.Fn, kHalfUnit2);
    }
    EXPECT_NEAR(FlexuralBuckling(154, 50).Fn, 0.877 * FlexuralBuckling(154, 50).Fe, kExact); // E3-3
}

TEST(DetailingBearingTest, LightestPairAndNoneFits)
{
    // The plate girder's support: R 286.66, the clip 3/16 + 1/2, b at most 6-1/2.
    const TBearingColumn support{62, 0.5, 50, 6, 0.6875};
    // 1/2 x 5 bears 0.75 x 1.8 x 50 x 2 x (5 - 0.6875) x 0.5 = 291.09, just enough for 286.66.
    const TBearingStiffener s = LightestBearingStiffener(support, 286.66, 6.5, kLrfd);
    ASSERT_TRUE(s.Found());
    EXPECT_EQ(*s.t, 0.5);
    EXPECT_EQ(*s.b, 5);
    // 7/16 x 5-1/2, lighter, bears only 284.2.
    EXPECT_NEAR(*RateBearingStiffener(support, {0.4375, 5.5}, 286.66, kLrfd).bearing_Rc, 284.2, kHalfUnit2);

    const TBearingStiffener none = LightestBearingStiffener(support, 2000, 6.5, kLrfd);
    EXPECT_FALSE(none.Found());
    // When nothing fits, every rated member stays empty, not just the size.
    EXPECT_FALSE(none.b || none.Lc_r || none.Pn || none.Pc || none.bearing_Rn || none.bearing_Rc || none.ratio);
    // Plates no wider than the clip do not qualify.
    EXPECT_FALSE(LightestBearingStiffener({62, 0.5, 50, 6, 2.5}, 1, 2.5, kLrfd).Found());
}

// The worked girder: 60 ft, dead 1, live 2 klf, 40 D + 60 L at 20 ft and 40 ft (N 6 and 8),
// braced at both, stiffeners at 60 in.
struct TWorked {
    TSection S = PlateGirder();
    TGirderInputs g;
    TDesignInputs design;
    TDetailingInputs inputs;

    TWorked()
    {
        g.Span = 60;
        g.Dead = 1;
        g.Live = 2;
        g.Points = {{20, 40, 60}, {40, 40, 60}};
        g.Braces = {20, 40};
        design.StiffenerSpacing = 60;
        inputs.PointBearingLengths = {6.0, 8.0};
    }
    // Each Detailing call rates afresh, so changes to g or design after construction reach both
    // the rating and the detailing.
    TGirderResult Rating() const { return RateGirder(S, g, design); }
    TDetailing Detailing() const { return DesignDetailing(S, g, design, Rating(), inputs); }
};

TEST(DetailingGirderTest, WorkedGirder)
{
    const TWorked w;
    const TGirderResult rating = w.Rating();
    // Symmetric loads send one full point load to each support: 1.2 x 1.296 x 30 + 1.6 x 2 x 30 +
    // 1.2 x 40 + 1.6 x 60 = 286.66.
    EXPECT_NEAR(rating.VrMax, 286.66, 0.005);
    const TDetailing d = w.Detailing();

    for (const TFlangeWeld &weld : d.welds) {
        SCOPED_TRACE(weld.flange);
        // q = 286.66 x 896 / Ix = 3.817, over the 8.35 strength of two 3/16 welds: a ratio of
        // 0.457.
        EXPECT_NEAR(weld.q, 3.817, 0.0005);
        EXPECT_EQ(weld.w, 0.1875);
        EXPECT_NEAR(weld.ratio, 0.457, 0.0005);
    }
    EXPECT_STREQ(d.welds[0].flange, "compression flange");
    EXPECT_STREQ(d.welds[1].flange, "tension flange");

    ASSERT_TRUE(d.stiffeners);
    const TIntermediateStiffener &st = *d.stiffeners;
    EXPECT_FALSE(st.required);
    EXPECT_EQ(st.rho_w, 0);
    // With rho_w 0, the requirement is Ist2 alone.
    EXPECT_NEAR(st.Ist_required, 5.02, kHalfUnit3);
    EXPECT_EQ(st.x, 5); // x = a on a tie
    ASSERT_TRUE(st.size);
    EXPECT_EQ(*st.size, (TStiffenerSize{0.25, 3}));
    EXPECT_EQ(st.sides, 2);
    // The pair gives 0.25 x (6 + 0.5)^3 / 12 = 5.72 against the 5.02 needed. b/t is 3 / 0.25 = 12
    // against 0.56 sqrt(29,000 / 50) = 13.5, and b_fit is (14 - 0.5) / 2 = 6.75.
    EXPECT_NEAR(*st.Ist, 5.72, kHalfUnit3);
    EXPECT_NEAR(*st.b_t, 12, kExact);
    EXPECT_NEAR(st.b_t_limit, 13.5, kHalfUnit2);
    EXPECT_NEAR(st.b_fit, 6.75, kExact);
    EXPECT_TRUE(st.ok);

    ASSERT_EQ(d.supports.size(), 2u);
    EXPECT_EQ(d.supports[0].x, 0);
    EXPECT_EQ(d.supports[1].x, 60);
    for (const TWebAtLoad &support : d.supports) {
        SCOPED_TRACE(support.x);
        EXPECT_NEAR(support.R, 286.66, 0.005);
        EXPECT_EQ(support.N, 6);
        EXPECT_NEAR(support.yielding.Rn, 286.72, 0.005);
        EXPECT_NEAR(support.crippling.Rn, 249.04, 0.005);
        EXPECT_FALSE(support.sidesway);
        ASSERT_TRUE(support.bearing_stiffener && support.bearing_stiffener->Found());
        const TBearingStiffener &b = *support.bearing_stiffener;
        EXPECT_EQ(*b.t, 0.5);
        EXPECT_EQ(*b.b, 5);
        // Ag = 2 x 5 x 0.5 + 6 x 0.5 = 8, and with Lc/r under 25 Pn = 50 x 8 = 400. The ratio is
        // 286.66 / 291.09 = 0.985.
        EXPECT_NEAR(*b.Lc_r, 18.93, 0.005);
        EXPECT_NEAR(*b.Pn, 400, kExact);
        EXPECT_NEAR(*b.Pc, 360, kExact);
        EXPECT_NEAR(*b.bearing_Rn, 388.125, kExact); // published 388.13
        EXPECT_NEAR(*b.bearing_Rc, 291.09, 0.005);
        EXPECT_NEAR(*b.ratio, 0.985, 0.0005);
        EXPECT_NEAR(support.ratio, *b.ratio, kExact);
    }

    ASSERT_EQ(d.point_loads.size(), 2u);
    const double N[] = {6, 8};
    for (std::size_t i = 0; i < 2; ++i) {
        const TWebAtLoad &load = d.point_loads[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(load.x, w.g.Points[i].X);
        // Each point load's R is 1.2 x 40 + 1.6 x 60 = 144.
        EXPECT_NEAR(load.R, 144, kExact);
        EXPECT_EQ(load.N, N[i]);
        EXPECT_STREQ(load.yielding.equation, "J10-2");
        EXPECT_STREQ(load.crippling.equation, "J10-4");
        EXPECT_FALSE(load.sidesway); // at brace points
        EXPECT_FALSE(load.bearing_stiffener);
        EXPECT_LT(load.ratio, 1);
    }
    EXPECT_TRUE(d.ok);

    const TGirderVerdict verdict = GirderVerdict(rating, d);
    EXPECT_LT(rating.Ratio, 0.985);
    // The verdict takes the larger of the rating's ratio and the detailing's, here the 0.985 of
    // the bearing stiffeners.
    EXPECT_NEAR(verdict.Ratio, 0.985, 0.0005);
    EXPECT_TRUE(verdict.Ok);
}

// The sidesway girder: 8 x 3/4 flanges, a 30 x 1/2 web, 40 ft unbraced, dead 0.5 and live
// 4 klf, PD 20 at 15 ft.
TSection SideswaySection() { return ComputeSection({8, 0.75, 30, 0.5, 8, 0.75}); }

TGirderInputs SideswaySpan()
{
    TGirderInputs g;
    g.Span = 40;
    g.Dead = 0.5;
    g.Live = 4;
    g.Points = {{15, 20, 0}};
    return g;
}

TEST(DetailingGirderTest, WorkedSideswayGirder)
{
    const TSection S = SideswaySection();
    TGirderInputs g = SideswaySpan();
    const TDesignInputs design;
    const TGirderResult rating = RateGirder(S, g, design);
    const TDetailing d = DesignDetailing(S, g, design, rating, {});

    ASSERT_EQ(d.point_loads.size(), 1u);
    const TWebAtLoad &load = d.point_loads[0];
    EXPECT_NEAR(load.R, 28, kExact);
    ASSERT_TRUE(load.sidesway);
    const TSideswayCheck &s = *load.sidesway;
    // (h/tw)/(Lb/bf) = 60 / 60 = 1.0. 1.4D: R 28, Mr 5,014 < My 12,579 kip-in, Cr 960,000, phi Rn 34.0 (ratio 0.82);
    // 1.2D+1.6L: R 24, Mr 18,698, Cr 480,000: ratio 1.41 is reported.
    EXPECT_NEAR(50 * std::min(S.Sxc, S.Sxt), 12579, kHalfUnit1);
    EXPECT_EQ(s.combination, TCombination::Lrfd12D16L);
    EXPECT_STREQ(s.equation, "J10-7");
    EXPECT_NEAR(s.R, 24, kExact);
    EXPECT_NEAR(s.Mr, 18698, kHalfUnit1);
    EXPECT_EQ(s.Cr, 480000);
    // 1.2D+1.6L: phi 0.85 x 20.0 = 17.0, and 24 / 17.0 = 1.41.
    EXPECT_NEAR(s.Rn, 20.0, kHalfUnit2);
    EXPECT_NEAR(s.Rc, 17.0, kHalfUnit2);
    EXPECT_NEAR(s.ratio, 1.41, kHalfUnit3);
    // The 1.4D case rebuilt by hand: Lb 480 in. with Cr 960,000 gives 0.85 Rn = 34.0, comfortably
    // above R 28.
    EXPECT_NEAR(0.85 * *WebSidesway({0.5, 0.75, 0, 31.5, 30, 8, 6, 0, 50}, 480, 960000), 34.0, kHalfUnit2);

    ASSERT_TRUE(load.bearing_stiffener && load.bearing_stiffener->Found());
    EXPECT_EQ(*load.bearing_stiffener->t, 0.25);
    EXPECT_EQ(*load.bearing_stiffener->b, 2);
    EXPECT_NEAR(*load.bearing_stiffener->Lc_r, 42.6, kHalfUnit2);
    EXPECT_GT(*load.bearing_stiffener->Lc_r, 25); // E3, not J4.4
    EXPECT_NEAR(load.ratio, *load.bearing_stiffener->ratio, kExact);
    // The web checks pass under the stiffener; 40 ft unbraced, the flexure does not.
    EXPECT_TRUE(d.ok);
    const TGirderVerdict verdict = GirderVerdict(rating, d);
    EXPECT_GT(rating.Ratio, 1);
    // When the rating ratio exceeds every detailing ratio, the verdict copies it exactly.
    EXPECT_EQ(verdict.Ratio, rating.Ratio);
    EXPECT_FALSE(verdict.Ok);
}

TEST(DetailingGirderTest, SingleStiffenersOnOneSide)
{
    TWorked w;
    w.inputs.StiffenerSides = 1;
    const TDetailing d = w.Detailing();
    ASSERT_TRUE(d.stiffeners && d.stiffeners->size);
    // 1/4 plates stop at 3 in. (b/t 13.5): 5/16 x 4 is the lightest with t b^3 / 3 >= 5.02.
    EXPECT_EQ(*d.stiffeners->size, (TStiffenerSize{0.3125, 4}));
    EXPECT_EQ(d.stiffeners->sides, 1);
    // One plate gives t b^3 / 3 = 0.3125 x 64 / 3 = 6.67.
    EXPECT_NEAR(*d.stiffeners->Ist, 0.3125 * 64 / 3, kExact);
    EXPECT_TRUE(d.stiffeners->ok);
}

TEST(DetailingGirderTest, AGivenStiffenerIsChecked)
{
    const struct {
        const char *name;
        TStiffenerSize size;
        bool ok;
        double ratio;
    } cases[] = {
        {"the lightest", {0.25, 3}, true, 12 / (0.56 * std::sqrt(580.0))},
        {"too little Ist", {0.25, 2}, false, StiffenerInertia(62, 0.5, 60, 50).Ist2 / StiffenerIst({0.25, 2}, 0.5, 2)},
        {"too slender", {0.25, 4}, false, 16 / (0.56 * std::sqrt(580.0))},
        {"wider than the flange holds", {0.625, 7}, false, 7 / 6.75},
        {"as wide as it holds, not rounded", {0.625, 6.75}, true, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TWorked w;
        w.inputs.StiffenerSize = c.size;
        const TDetailing d = w.Detailing();
        ASSERT_TRUE(d.stiffeners && d.stiffeners->size);
        EXPECT_EQ(*d.stiffeners->size, c.size);
        EXPECT_EQ(d.stiffeners->ok, c.ok);
        EXPECT_NEAR(d.stiffeners->ratio, c.ratio, 1e-4);
        EXPECT_EQ(d.ok, c.ok);
        const TGirderVerdict verdict = GirderVerdict(w.Rating(), d);
        // The verdict's ratio is the larger of the bearing's 0.985 and the stiffener's own ratio.
        EXPECT_NEAR(verdict.Ratio, std::max(0.985, c.ratio), 0.0005);
        EXPECT_EQ(verdict.Ok, c.ok && verdict.Ratio <= 1);
    }
}

TEST(DetailingGirderTest, StiffenersOnlyWhereOneStandsInside)
{
    const struct {
        std::optional<double> a;
        bool present;
    } cases[] = {{std::nullopt, false}, {360, false}, {400, false}, {359, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.a.value_or(0));
        TWorked w;
        w.design.StiffenerSpacing = c.a;
        EXPECT_EQ(w.Detailing().stiffeners.has_value(), c.present);
    }
}

TEST(DetailingGirderTest, TheInnerPanelIsTheSmallerOne)
{
    // a = 25 ft in a 60 ft span: the inner panel is 10 ft; a / h > 3, so kv = 5.34 and the
    // panels' Vc2 lies below Vr.
    TWorked w;
    // Panels of 300 in. from each end leave 720 - 600 = 120 in. inside, the size used for the
    // expected Ist below.
    w.design.StiffenerSpacing = 300;
    const TDetailing d = w.Detailing();
    ASSERT_TRUE(d.stiffeners);
    EXPECT_GT(d.stiffeners->rho_w, 0);
    EXPECT_LT(d.stiffeners->rho_w, 1);
    EXPECT_NEAR(d.stiffeners->Ist_required, StiffenerInertia(62, 0.5, 120, 50).Required(d.stiffeners->rho_w), kExact);
}

TEST(DetailingGirderTest, TheStiffenerBesideTheLargerShearGoverns)
{
    TWorked w;
    // One heavy load 3 ft from the right support. The governing stiffener stands at 55 ft, one 60
    // in. panel from that end.
    w.g.Points = {{57, 200, 300}};
    w.inputs.PointBearingLengths.clear();
    const TDetailing d = w.Detailing();
    ASSERT_TRUE(d.stiffeners);
    EXPECT_EQ(d.stiffeners->x, 55);
    // Vr passes Vc1 in the right end panel (the shear check fails there too): rho_w has no cap.
    EXPECT_GT(d.stiffeners->rho_w, 1);
    EXPECT_GT(d.stiffeners->Ist_required, StiffenerInertia(62, 0.5, 60, 50).Ist1);
    EXPECT_TRUE(d.stiffeners->required);
}

TEST(DetailingGirderTest, SideswayTakesTheBracedSegmentHoldingTheLoad)
{
    const TSection S = SideswaySection();
    TGirderInputs g = SideswaySpan();
    const struct {
        const char *name;
        std::vector<double> braces;
        bool continuous;
        std::optional<double> Lb; // [in.]; none: no sidesway check
    } cases[] = {
        {"segment 0 to 30 ft", {30}, false, 360},
        {"segment 10 to 30 ft: too short", {30, 10}, false, std::nullopt},
        {"at a brace", {15}, false, std::nullopt},
        {"continuous bracing", {}, true, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g.Braces = c.braces;
        g.ContinuousBracing = c.continuous;
        const TDetailing d = DesignDetailing(S, g, {}, RateGirder(S, g, {}), {});
        const std::optional<TSideswayCheck> &s = d.point_loads[0].sidesway;
        ASSERT_EQ(s.has_value(), c.Lb.has_value());
        if (s) {
            // The sidesway web: k is the flange plus a 3/16 weld, and the load stands 180 in. (15
            // ft) from the end.
            const TWebBearing web{0.5, 0.75, 0.75 + 0.1875, 31.5, 30, 8, 6, 180, 50};
            EXPECT_NEAR(s->Rn, *WebSidesway(web, *c.Lb, s->Cr), kExact);
        }
    }
}

TEST(DetailingGirderTest, NoBearingStiffenerFits)
{
    TWorked w;
    // A 400 D + 1000 L load overwhelms every pair, so the load's ratio falls back to the worse web
    // check.
    w.g.Points = {{20, 400, 1000}, {40, 40, 60}};
    const TDetailing d = w.Detailing();
    const TWebAtLoad &heavy = d.point_loads[0];
    ASSERT_TRUE(heavy.bearing_stiffener);
    EXPECT_FALSE(heavy.bearing_stiffener->Found());
    EXPECT_NEAR(heavy.ratio, std::max(heavy.yielding.ratio, heavy.crippling.ratio), kExact);
    EXPECT_FALSE(d.point_loads[1].bearing_stiffener);
    EXPECT_FALSE(d.ok);
    EXPECT_FALSE(GirderVerdict(w.Rating(), d).Ok);
}

TEST(DetailingGirderTest, AllowableStrengthDesign)
{
    TWorked w;
    w.design.Method = TDesignMethod::Asd;
    const TDetailing d = w.Detailing();
    const TGirderResult rating = w.Rating();
    // D+L governs the reaction: (1.296 + 2) 30 + 100.
    EXPECT_NEAR(d.supports[0].R, rating.VrMax, kExact);
    // Self weight plus dead plus live over half the span, plus one unfactored point load of 40 +
    // 60.
    EXPECT_NEAR(d.supports[0].R, (1 + rating.SelfWeight + 2) * 30 + 100, 1e-9);
    EXPECT_NEAR(d.supports[0].yielding.Rc, d.supports[0].yielding.Rn / 1.5, kExact);
    EXPECT_NEAR(d.supports[0].crippling.Rc, d.supports[0].crippling.Rn / 2, kExact);
    EXPECT_NEAR(d.welds[0].strength, 2 * FilletWeldStrength(0.1875, 70) / 2, kExact);
    EXPECT_NEAR(d.point_loads[0].R, 100, kExact);
}

TEST(DetailingInputsTest, BearingLengthsOfPointLoads)
{
    TDetailingInputs in;
    in.PointBearingLengths = {8.0, std::nullopt};
    // A null entry, or an index past the list, falls back to kDefaultBearingLength.
    EXPECT_EQ(in.PointBearingLength(0), 8);
    EXPECT_EQ(in.PointBearingLength(1), kDefaultBearingLength);
    EXPECT_EQ(in.PointBearingLength(2), kDefaultBearingLength);
}

TEST(DetailingInputsTest, RefusedInputsAreNamed)
{
    TGirderInputs g;
    g.Span = 60;
    g.Points = {{20, 1, 1}, {40, 1, 1}};
    const struct {
        const char *name;
        void (*change)(TDetailingInputs &);
        const char *message;
    } cases[] = {
        {"good", [](TDetailingInputs &) {}, ""},
        {"FEXX", [](TDetailingInputs &in) { in.FEXX = 0; },
         "FEXX must be greater than zero and at most 150 ksi (it is 0 ksi)"},
        {"Fu", [](TDetailingInputs &in) { in.Fu = std::nan(""); },
         "Fu must be greater than zero and at most 150 ksi (it is not a number)"},
        {"N", [](TDetailingInputs &in) { in.BearingLength = -1; },
         "The bearing length N at the supports must be greater than zero and at most 1000 in. (it is -1 in.)"},
        {"point N",
         [](TDetailingInputs &in) {
             in.PointBearingLengths = {std::nullopt, 0.0};
         },
         "Point load 2: the bearing length N must be greater than zero and at most 1000 in. (it is 0 in.)"},
        {"too many N",
         [](TDetailingInputs &in) {
             in.PointBearingLengths = {6.0, 6.0, 6.0};
         },
         "A bearing length is given for point load 3, but there are 2 point loads"},
        {"sides", [](TDetailingInputs &in) { in.StiffenerSides = 3; }, "The stiffener sides must be 1 or 2 (it is 3)"},
        {"T",
         [](TDetailingInputs &in) {
             in.StiffenerSize = TStiffenerSize{0, 4};
         },
         "The stiffener thickness T must be greater than zero and at most 100 in. (it is 0 in.)"},
        {"B",
         [](TDetailingInputs &in) {
             in.StiffenerSize = TStiffenerSize{0.5, HUGE_VAL};
         },
         "The stiffener width B must be greater than zero and at most 100 in. (it is too large)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TDetailingInputs in;
        c.change(in);
        // Each case changes one input; an empty message means the inputs pass. NaN reads "not a
        // number" and infinity reads "too large".
        EXPECT_EQ(ValidateDetailingInputs(in, g), c.message);
    }
    // The decimal separator of the user's numbers.
    TDetailingInputs in;
    in.FEXX = 150.5;
    TNumberFormat comma;
    comma.DecimalSeparator = ",";
    comma.ThousandsSeparator = ".";
    // The given number format shapes the value quoted in the message: 150.5 appears as 150,5.
    EXPECT_EQ(ValidateDetailingInputs(in, g, comma),
              "FEXX must be greater than zero and at most 150 ksi (it is 150,5 ksi)");
}

// A small JSON writer on ForEachDetailingField: names in order, numbers as the detailing holds
// them (only their presence matters here), null for what is empty.
struct TJsonLister {
    std::string out;

    // Every number prints 0, so the expected strings pin down field names, order and presence, not
    // values.
    void Value(double) { out += "0"; }
    void Value(bool b) { out += b ? "true" : "false"; }
    void Value(const char *s) { out += std::string("\"") + s + "\""; }
    template <class T> void Value(const std::optional<T> &v)
    {
        if (v)
            Value(*v);
        else
            out += "null";
    }
    template <class T> void Value(const std::vector<T> &items) { List(items); }
    template <class T, std::size_t N> void Value(const std::array<T, N> &items) { List(items); }
    // Any type without its own overload is taken as a detailing struct and walked through
    // ForEachDetailingField in its listed order.
    template <class T> void Value(const T &part)
    {
        out += "{";
        bool first = true;
        ForEachDetailingField(part, [&](const char *name, const auto &value) {
            out += std::string(first ? "" : ",") + name + ":";
            first = false;
            Value(value);
        });
        out += "}";
    }
    template <class L> void List(const L &items)
    {
        out += "[";
        for (std::size_t i = 0; i < items.size(); ++i) {
            out += i ? "," : "";
            Value(items[i]);
        }
        out += "]";
    }
};

TEST(DetailingFieldsTest, ListedInTheOrderOfTheJsonObject)
{
    TWorked w;
    w.g.Points = {{20, 40, 60}};
    w.inputs.PointBearingLengths.clear();
    TJsonLister json;
    json.Value(w.Detailing());
    const std::string weld = "q:0,w:0,w_min:0,strength:0,ratio:0,web_yielding:0,web_rupture:0}";
    const std::string check = "{Rn:0,Rc:0,ratio:0}";
    const std::string bearing = "{t:0,b:0,Lc_r:0,Pn:0,Pc:0,bearing_Rn:0,bearing_Rc:0,ratio:0}";
    const std::string support =
        "{x:0,R:0,N:0,yielding:" + check + ",crippling:" + check + ",sidesway:null,bearing_stiffener:" + bearing + "}";
    // Both supports carry a bearing stiffener while the single point load carries none. The
    // stiffener size lists t, b and sides together.
    EXPECT_EQ(json.out, "{welds:[{flange:\"compression flange\"," + weld + ",{flange:\"tension flange\"," + weld
                            + "],stiffeners:{required:false,Ist_required:0,rho_w:0,size:{t:0,b:0,sides:0},b_t:0,"
                              "b_t_limit:0,Ist:0,ok:true},supports:["
                            + support + "," + support + "],point_loads:[{x:0,R:0,N:0,yielding:" + check
                            + ",crippling:" + check + ",sidesway:null,bearing_stiffener:null}],ok:true}");

    // Sidesway lists what every web check lists.
    TJsonLister sidesway;
    // A default sidesway check lists exactly the Rn, Rc and ratio of a web check.
    sidesway.Value(TSideswayCheck());
    EXPECT_EQ(sidesway.out, check);

    // A bearing pair that none fits lists every member as null.
    TJsonLister none;
    none.Value(TBearingStiffener());
    EXPECT_EQ(none.out, "{t:null,b:null,Lc_r:null,Pn:null,Pc:null,bearing_Rn:null,bearing_Rc:null,ratio:null}");
}

} // namespace
} // namespace sp
