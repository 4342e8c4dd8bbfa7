/*
 * Checks RateGirder, ValidateGirderInputs, RunGirder and GirderDiagram against closed-form simply
 * supported beam results. Each test builds a welded section with ComputeSection and girder inputs
 * from Span, then rates them with TDesignInputs; a default {} rates by LRFD, as the expected
 * combinations show. Spans, positions and moments are in ft and kip-ft, distributed loads in
 * kip/ft and point loads in kips, while section properties and deflections are in inches. kFt
 * converts between the two. Expected moments, shears, Cb values and deflections are rebuilt here
 * from the factored loads, so the tolerances can stay tight.
 */
#include "girder/girder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace sp {
namespace {

// Divides kip/ft loads into kip/in., multiplies ft lengths into inches, and divides CheckDesign's
// kip-in. phiMn into the kip-ft the girder results use.
constexpr double kFt = 12; // in. per ft

// A 48 in. plate girder with 16 x 1-1/4 flanges: compact, stocky enough for a 60 ft span.
TSection PlateGirder() { return ComputeSection({16, 1.25, 48, 0.5, 16, 1.25}); }

// Sets only the span, so loads, braces and limits keep their defaults. The tests show those
// defaults as no loads, no braces and limits of L/360 (live) and L/240 (total).
TGirderInputs Span(double feet)
{
    TGirderInputs g;
    g.Span = feet;
    return g;
}

// Converts the section weight to kip/ft by dividing by 1000; the result must equal r.SelfWeight,
// which RateGirder adds to the dead load.
double SelfWeight(const TSection &S) { return S.weight / 1000; }

TEST(GirderTest, UniformLoadGivesTheClosedForms)
{
    const TSection S = PlateGirder();
    TGirderInputs g = Span(40);
    g.Dead = 1;
    g.Live = 2;
    const TGirderResult r = RateGirder(S, g, {});
    const double wD = 1 + SelfWeight(S), L = 40;
    // With wD just over 1 kip/ft, 1.2 wD + 3.2 is above 4.4, while 1.4 wD stays under 2, so
    // 1.2D+1.6L has to be reported.
    const double wu = 1.2 * wD + 1.6 * 2; // 1.2D+1.6L governs 1.4D here
    EXPECT_NEAR(r.MrMax, wu * L * L / 8, 1e-9);
    EXPECT_NEAR(r.MrMaxAt, L / 2, 1e-12);
    EXPECT_EQ(r.Governing, TCombination::Lrfd12D16L);
    EXPECT_NEAR(r.VrMax, wu * L / 2, 1e-9);
    EXPECT_NEAR(r.SelfWeight, S.weight / 1000, 1e-15);

    // 5 w L^4 / (384 E I), in kip and in.
    const double EI = 29000 * S.Ix, Lin = L * kFt;
    // w / kFt turns kip/ft into kip/in. With E = 29000 ksi, the result is in inches.
    const auto uniform = [&](double w) { return 5 * (w / kFt) * std::pow(Lin, 4) / (384 * EI); };
    EXPECT_NEAR(r.DeflectionLive, uniform(2), 1e-9);
    EXPECT_NEAR(r.DeflectionTotal, uniform(wD + 2), 1e-9);
    EXPECT_NEAR(r.DeflectionDead, uniform(wD), 1e-9);
    // The default limits on a 40 ft span: 480 / 360 = 1.333 in. live and 480 / 240 = 2 in. total.
    EXPECT_DOUBLE_EQ(r.DeflectionLiveLimit, Lin / 360);
    EXPECT_DOUBLE_EQ(r.DeflectionTotalLimit, Lin / 240);
}

TEST(GirderTest, CentralPointLoadGivesTheClosedForms)
{
    const TSection S = PlateGirder();
    TGirderInputs g = Span(30);
    // One point load at midspan, {x, PD, PL} = {15, 10, 40}. ASD D+L adds these unfactored, so P =
    // 50 kips and the moment is 50 * 30 / 4 = 375 kip-ft plus the self weight's share.
    g.Points = {{15, 10, 40}};
    TDesignInputs asd;
    asd.Method = TDesignMethod::Asd;
    const TGirderResult r = RateGirder(S, g, asd);
    const double L = 30, w = SelfWeight(S), P = 50;
    EXPECT_NEAR(r.MrMax, P * L / 4 + w * L * L / 8, 1e-9);
    EXPECT_DOUBLE_EQ(r.MrMaxAt, 15);
    EXPECT_EQ(r.Governing, TCombination::AsdDL);
    EXPECT_NEAR(r.VrMax, P / 2 + w * L / 2, 1e-9);
    // P L^3 / (48 E I) for the live part alone.
    const double EI = 29000 * S.Ix, Lin = L * kFt;
    // The live deflection uses only PL = 40; the 10 kip dead part and the self weight count toward
    // the total only.
    EXPECT_NEAR(r.DeflectionLive, 40 * std::pow(Lin, 3) / (48 * EI), 1e-9);
}

TEST(GirderTest, OffCentreLoadPeaksWhereTheSlopeVanishes)
{
    // P b (L^2 - b^2)^1.5 / (9 sqrt 3 L E I) at x = sqrt((L^2 - b^2) / 3), for a > b.
    const TSection S = PlateGirder();
    TGirderInputs g = Span(50);
    // The 60 kip live load sits 15 ft from the right support, so b = 15 < a = 35 and the formula
    // applies. The zero load at 5 ft must change nothing. The peak falls at sqrt((2500 - 225) /
    // 3), about 27.5 ft.
    g.Points = {{35, 0, 60}, {5, 0, 0}};
    const TGirderResult r = RateGirder(S, g, {});
    const double L = 50 * kFt, b = 15 * kFt, EI = 29000 * S.Ix;
    const double expected = 60 * b * std::pow(L * L - b * b, 1.5) / (9 * std::sqrt(3.0) * L * EI);
    EXPECT_NEAR(r.DeflectionLive, expected, 1e-6 * expected);
}

TEST(GirderTest, UniformlyLoadedSpanBracedAtItsEndsHasCb114)
{
    TGirderInputs g = Span(36);
    g.Live = 1.5;
    const TGirderResult r = RateGirder(PlateGirder(), g, {});
    // With no braces, the whole 36 ft span is one unbraced segment.
    ASSERT_EQ(r.Segments.size(), 1u);
    const TGirderSegment &s = r.Segments[0];
    // Cb = 12.5 Mmax / (2.5 Mmax + 3 MA + 4 MB + 3 MC). A parabola gives 0.75 Mmax at the quarter
    // points and Mmax at the middle, so 12.5 / 11 = 1.136, which rounds to 1.14.
    EXPECT_NEAR(s.Cb, 12.5 / (2.5 + 3 * 0.75 + 4 + 3 * 0.75), 1e-12);
    EXPECT_EQ(std::round(s.Cb * 100) / 100, 1.14);
    EXPECT_DOUBLE_EQ(s.Lb, 36);
    EXPECT_EQ(s.Combination, TCombination::Lrfd12D16L);
}

TEST(GirderTest, SegmentFromASupportToAPointLoadHasCb167)
{
    // Only the self weight loads the segment between the support and the load: Cb falls just
    // short of the linear diagram's 12.5 / 7.5.
    const TSection S = ComputeSection({6, 0.25, 12, 0.25, 6, 0.25});
    TGirderInputs g = Span(30);
    // A 100 kip live load at 10 ft, with a brace at the same point, splits the span into segments
    // [0, 10] and [10, 30].
    g.Points = {{10, 0, 100}};
    g.Braces = {10};
    const TGirderResult r = RateGirder(S, g, {});
    ASSERT_EQ(r.Segments.size(), 2u);
    // Only the self weight is dead, so w = 1.2 sw, and P = 1.6 * 100 = 160 kips.
    const double L = 30, a = 10, w = 1.2 * SelfWeight(S), P = 160;
    // The moment left of the load: the left reaction P (L - a) / L times x, plus the uniform
    // load's parabola. It holds for x up to 10.
    const auto M = [&](double x) { return P * (L - a) * x / L + w * x * (L - x) / 2; };
    // The quarter points of [0, 10] are 2.5, 5 and 7.5 ft. With w = 0 the diagram is linear: 125 /
    // (25 + 7.5 + 20 + 22.5) = 12.5 / 7.5.
    const double Cb = 12.5 * M(10) / (2.5 * M(10) + 3 * M(2.5) + 4 * M(5) + 3 * M(7.5));
    EXPECT_NEAR(r.Segments[0].Cb, Cb, 1e-12);
    EXPECT_NEAR(r.Segments[0].Cb, 12.5 / 7.5, 0.01);
    EXPECT_DOUBLE_EQ(r.Segments[0].Start, 0);
    EXPECT_DOUBLE_EQ(r.Segments[0].End, 10);
    EXPECT_NEAR(r.Segments[0].Mr, M(10), 1e-9);
}

TEST(GirderTest, SegmentsAreRatedByTheCheckAtTheirLengthAndCb)
{
    const TSection S = PlateGirder();
    TGirderInputs g = Span(60);
    g.Dead = 1;
    g.Live = 2;
    g.Points = {{20, 20, 30}, {40, 20, 30}};
    // The braces are unsorted, yet the segments come out ordered by position, as Segments[1] being
    // [20, 40] shows.
    g.Braces = {40, 20}; // any order
    const TGirderResult r = RateGirder(S, g, {});
    ASSERT_EQ(r.Segments.size(), 3u);
    for (const TGirderSegment &s : r.Segments) {
        TDesignInputs in;
        // CheckDesign takes Lb in inches, so the segment's ft length is converted. Its kip-in.
        // phiMn is divided back by kFt to compare with Mc.
        in.Lb = s.Lb * kFt;
        in.Cb = s.Cb;
        const TDesignCheck c = CheckDesign(S, in);
        EXPECT_NEAR(s.Mc, c.phiMn / kFt, 1e-9);
        EXPECT_EQ(s.Governs, c.governs);
        EXPECT_NEAR(s.Ratio, s.Mr / s.Mc, 1e-15);
    }
    EXPECT_DOUBLE_EQ(r.Segments[1].Start, 20);
    EXPECT_DOUBLE_EQ(r.Segments[1].End, 40);
    // The middle third carries a uniform moment plus the distributed load's bump.
    const double wu = 1.2 * (1 + SelfWeight(S)) + 3.2, Pu = 1.2 * 20 + 1.6 * 30;
    EXPECT_NEAR(r.Segments[1].Mr, Pu * 20 + wu * 60 * 60 / 8, 1e-9);
    EXPECT_NEAR(r.MrMax, Pu * 20 + wu * 60 * 60 / 8, 1e-9);
    EXPECT_DOUBLE_EQ(r.MrMaxAt, 30);
    // The first segment peaks at its brace, x = 20: Pu * 20 plus w x (L - x) / 2 = wu * 20 * 40 /
    // 2.
    EXPECT_NEAR(r.Segments[0].Mr, Pu * 20 + wu * 20 * 40 / 2, 1e-9);
}

TEST(GirderTest, ContinuousBracingIsOneSegmentAtCb1)
{
    const TSection S = PlateGirder();
    TGirderInputs g = Span(60);
    g.Live = 2;
    g.Braces = {20, 40};
    // Continuous bracing overrides the listed braces: one segment with Lb = 0 and Cb = 1, rated
    // like CheckDesign with default inputs.
    g.ContinuousBracing = true;
    const TGirderResult r = RateGirder(S, g, {});
    ASSERT_EQ(r.Segments.size(), 1u);
    EXPECT_DOUBLE_EQ(r.Segments[0].Lb, 0);
    EXPECT_DOUBLE_EQ(r.Segments[0].Cb, 1);
    EXPECT_NEAR(r.Segments[0].Mc, CheckDesign(S, {}).phiMn / kFt, 1e-9);
}

TEST(GirderTest, TiedCombinationsReportTheFirst)
{
    // No live load: D and D+L are the same loads.
    TGirderInputs g = Span(20);
    g.Dead = 1;
    TDesignInputs asd;
    asd.Method = TDesignMethod::Asd;
    const TGirderResult r = RateGirder(PlateGirder(), g, asd);
    EXPECT_EQ(r.Segments[0].Combination, TCombination::AsdD);
    EXPECT_EQ(r.Governing, TCombination::AsdD);
    EXPECT_DOUBLE_EQ(r.DeflectionLive, 0);
    // ... while under LRFD 1.4D outweighs 1.2D.
    EXPECT_EQ(RateGirder(PlateGirder(), g, {}).Segments[0].Combination, TCombination::Lrfd14D);
}

// The welded girder of the shear anchors: h 33, tw 5/16, flanges 16 x 1-1/2.
TSection ShearGirder() { return ComputeSection({16, 1.5, 33, 0.3125, 16, 1.5}); }

TEST(GirderTest, EndPanelsTakeG21AndTheInteriorTensionField)
{
    const TSection S = ShearGirder();
    TGirderInputs g = Span(40);
    g.Live = 4;
    TDesignInputs in;
    // a = 90 in. = 7.5 ft. The end panels are [0, 7.5] and [32.5, 40], and the interior panel lies
    // between them.
    in.StiffenerSpacing = 90;
    in.TensionField = true;
    const TGirderResult r = RateGirder(S, g, in);
    ASSERT_EQ(r.Shear.size(), 2u);
    const TShearRegion &end = r.Shear[0], &interior = r.Shear[1];
    EXPECT_EQ(end.Kind, TShearRegionKind::End);
    EXPECT_EQ(interior.Kind, TShearRegionKind::Interior);
    EXPECT_FALSE(end.TensionField);
    EXPECT_TRUE(interior.TensionField);
    EXPECT_NEAR(interior.Vc, 186, 1); // G2-7 at a = 90 in.
    TDesignInputs noField = in;
    noField.TensionField = false;
    // The end panel's Vc equals the check without a tension field: tension field action applies
    // only to the interior.
    EXPECT_NEAR(end.Vc, CheckDesign(S, noField).phiVn, 1e-9);
    EXPECT_LT(end.Vc, interior.Vc);
    // A uniform load: |V| peaks at the supports, and at a from them inside.
    const double wu = 1.2 * SelfWeight(S) + 1.6 * 4, a = 90.0 / kFt;
    EXPECT_NEAR(end.Vr, wu * 40 / 2, 1e-9);
    EXPECT_NEAR(interior.Vr, wu * (20 - a), 1e-9);
    EXPECT_NEAR(end.Ratio, end.Vr / end.Vc, 1e-15);
}

TEST(GirderTest, ShearRegions)
{
    const TSection S = ShearGirder();
    TGirderInputs g = Span(20);
    g.Points = {{3, 0, 50}, {10, 0, 80}};
    // Dead load is only self weight, factored by 1.2; the 50 and 80 kip point loads are live and
    // take 1.6.
    const double w = 1.2 * SelfWeight(S);
    struct TCase {
        const char *name;
        std::optional<double> a;
        std::size_t regions;
        double endVr, interiorVr;
    };
    // The left reaction carries 1.6 (50 * 17 + 80 * 10) / 20 kips plus half the self weight.
    const double R = 1.6 * (50.0 * 17 + 80 * 10) / 20 + w * 10;
    // a = 48 in. is 4 ft, so the interior is [4, 16]. Past both loads, V = R - 208 - w x, which at
    // 16 ft gives the |V| of about 76 used below. Just right of 4 ft, |V| is only about 52. a =
    // 120 in. is 10 ft, half the span.
    const TCase cases[] = {
        {"unstiffened: one region over the span", std::nullopt, 1, R, 0},
        // The end panels [0, 4] and [16, 20] hold the 50 kip load; |V| inside peaks at 16 ft.
        {"a = 48 in.", 48, 2, R, 1.6 * (50 + 80) + w * 16 - R},
        // 2a = L: the end panels meet and there is no interior.
        {"a = 120 in.", 120, 1, R, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        TDesignInputs in;
        in.StiffenerSpacing = c.a;
        const TGirderResult r = RateGirder(S, g, in);
        ASSERT_EQ(r.Shear.size(), c.regions);
        EXPECT_NEAR(r.Shear[0].Vr, c.endVr, 1e-9);
        // Only a two-region case has an interior value to check.
        if (c.regions == 2) {
            EXPECT_NEAR(r.Shear[1].Vr, c.interiorVr, 1e-9);
        }
    }
}

TEST(GirderTest, RatioIsTheLargestOfEveryCheck)
{
    const TSection S = PlateGirder();
    TGirderInputs g = Span(60);
    g.Live = 2;
    g.ContinuousBracing = true;
    // L/5000 on a 720 in. span is 0.144 in., which a 2 kip/ft live load exceeds.
    g.LiveLimit = 5000; // a limit no girder meets: deflection governs
    const TGirderResult r = RateGirder(S, g, {});
    // The overall Ratio equals the governing check's ratio, and Ok turns false once it passes 1.
    EXPECT_DOUBLE_EQ(r.Ratio, r.DeflectionLive / r.DeflectionLiveLimit);
    EXPECT_GT(r.Ratio, 1);
    EXPECT_FALSE(r.Ok);
    g.LiveLimit = 360;
    const TGirderResult fine = RateGirder(S, g, {});
    EXPECT_TRUE(fine.Ok);
    EXPECT_GE(fine.Ratio, fine.Segments[0].Ratio);
    EXPECT_GE(fine.Ratio, fine.Shear[0].Ratio);
}

TEST(GirderTest, RefusedInputsAreNamed)
{
    const double nan = std::nan("");
    struct TCase {
        const char *name;
        TGirderInputs g;
        std::string message;
    };
    // Starts each case from a valid 60 ft span and changes one field, so the message names just
    // that field.
    const auto with = [](auto change) {
        TGirderInputs g = Span(60);
        change(g);
        return g;
    };
    const TCase cases[] = {
        {"span 0", Span(0), "The span must be greater than zero and at most 1000 ft (it is 0 ft)"},
        {"span NaN", Span(nan), "The span must be greater than zero and at most 1000 ft (it is not a number)"},
        {"negative dead load", with([](TGirderInputs &g) { g.Dead = -1; }),
         "The uniform dead load must be zero or more (it is -1 kip/ft)"},
        {"point at a support", with([](TGirderInputs &g) {
             // The first load is valid. The second sits on the support at 60 ft, which is refused:
             // loads must lie strictly inside the span, and messages number them from 1.
             g.Points = {{20, 1, 1}, {60, 1, 1}};
         }),
         "Point load 2 must lie inside the span, between 0 and 60 ft (it is at 60 ft)"},
        {"negative point load", with([](TGirderInputs &g) {
             g.Points = {{20, 1, -2.5}};
         }),
         "Point load 1: PL must be zero or more (it is -2.5 kips)"},
        {"brace outside", with([](TGirderInputs &g) { g.Braces = {-3}; }),
         "Brace 1 must lie inside the span, between 0 and 60 ft (it is at -3 ft)"},
        {"repeated brace", with([](TGirderInputs &g) {
             // A duplicate brace is reported by its own number and the number of the earlier one
             // it repeats.
             g.Braces = {20, 40, 20};
         }),
         "Brace 3 repeats brace 1 at 20 ft"},
        {"limit 0", with([](TGirderInputs &g) { g.TotalLimit = 0; }),
         "The total load deflection limit L / must be greater than zero (it is 0)"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValidateGirderInputs(c.g), c.message);
    }
    // Braces do not count with continuous bracing.
    TGirderInputs continuous = with([](TGirderInputs &g) { g.Braces = {20, 20}; });
    continuous.ContinuousBracing = true;
    EXPECT_EQ(ValidateGirderInputs(continuous), "");
    // The first field is the decimal separator and the second the thousands separator, so -0.5 is
    // printed back as -0,5.
    TNumberFormat german{",", "."};
    EXPECT_EQ(ValidateGirderInputs(with([](TGirderInputs &g) { g.Live = -0.5; }), german),
              "The uniform live load must be zero or more (it is -0,5 kip/ft)");
}

TEST(GirderTest, RunGirderRefusesWhatTheCheckRefuses)
{
    TGirderInputs g = Span(30);
    TDesignInputs in;
    in.Fy = 0;
    // RunGirder also validates the design inputs and returns their message in Error.
    EXPECT_EQ(RunGirder(PlateGirder(), g, in).Error, "Fy must be greater than zero and at most 150 ksi (it is 0 ksi)");
    g.Span = -1;
    EXPECT_EQ(RunGirder(PlateGirder(), g, {}).Error,
              "The span must be greater than zero and at most 1000 ft (it is -1 ft)");
    g.Span = 30;
    // On success, Result holds the rating and Error is empty.
    const TGirderOutcome ok = RunGirder(PlateGirder(), g, {});
    ASSERT_TRUE(ok.Result);
    EXPECT_TRUE(ok.Error.empty());
}

TEST(GirderTest, DiagramJumpsAtPointLoads)
{
    const TSection S = PlateGirder();
    TGirderInputs g = Span(30);
    g.Points = {{10, 0, 30}};
    const std::vector<TDiagramPoint> d = GirderDiagram(S, g, TCombination::AsdDL, 6);
    // The left reaction: 30 kips * 20 / 30 = 20 from the load at 10 ft, plus half the self weight,
    // w * 15.
    const double w = SelfWeight(S), R = 30.0 * 20 / 30 + w * 15;
    ASSERT_FALSE(d.empty());
    EXPECT_DOUBLE_EQ(d.front().X, 0);
    EXPECT_NEAR(d.front().V, R, 1e-12);
    EXPECT_DOUBLE_EQ(d.back().X, 30);
    // At the right end, V is R less the point load and the whole self weight, that is, minus the
    // right reaction.
    EXPECT_NEAR(d.back().V, R - 30 - w * 30, 1e-9);
    EXPECT_NEAR(d.back().M, 0, 1e-9);
    int atLoad = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (i > 0) {
            // X never decreases, but two points may share one X, so the shear can jump there.
            EXPECT_LE(d[i - 1].X, d[i].X);
        }
        if (d[i].X == 10) {
            ++atLoad;
            // Both points at the load carry the same moment, R * 10 - w * 10^2 / 2. Only V differs
            // across the jump.
            EXPECT_NEAR(d[i].M, R * 10 - w * 50, 1e-9);
        }
    }
    EXPECT_EQ(atLoad, 2); // both sides of the jump
}

} // namespace
} // namespace sp
