// The Girder Design block of the report: its lines for a girder whose results are given here,
// so that every figure and column can be read off.
#include "girder/girderreport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sp {
namespace {

// The two braces are given out of order, and the report prints them sorted after the supports. The
// 1200 kip live load brings out the thousands separator.
TGirderInputs SixtyFootSpan()
{
    TGirderInputs g;
    g.Span = 60;
    g.Dead = 0.5;
    g.Live = 1.25;
    g.Points = {{20, 10, 15}, {45.5, 0, 1200}};
    g.Braces = {40, 20};
    return g;
}

// Set by hand, not by RateGirder, so the report is tested only on formatting these values. Segment
// fields run Start, End, Lb, Cb, Mr, Combination, Mc, Ratio, Governs. Shear fields run Kind, Vr,
// Vc, Ratio, TensionField.
TGirderResult Rated()
{
    TGirderResult r;
    r.Span = 60;
    // Printed to three decimals as 0.235.
    r.SelfWeight = 0.2346;
    r.MrMax = 1234.56;
    r.MrMaxAt = 30;
    r.VrMax = 98.76;
    r.Segments = {
        {0, 20, 20, 1.6667, 1000, TCombination::Lrfd12D16L, 1500, 0.6667, TLimitState::Yielding},
        {20, 40, 20, 1.0125, 1234.56, TCombination::Lrfd12D16L, 1100, 1.1223, TLimitState::LateralTorsionalBuckling},
        {40, 60, 20, 1.5, 900, TCombination::Lrfd14D, 1500, 0.6, TLimitState::Yielding}};
    r.Shear = {{TShearRegionKind::End, 98.76, 300, 0.3292, false}, {TShearRegionKind::Interior, 50, 400, 0.125, true}};
    // The report derives the deflection ratios itself: 1.5 / 2 = 0.75 and 2.5 / 3 = 0.83, both
    // printed OK.
    r.DeflectionLive = 1.5;
    r.DeflectionLiveLimit = 2;
    r.DeflectionTotal = 2.5;
    r.DeflectionTotalLimit = 3;
    r.DeflectionDead = 1;
    // Ratio and Ok are set directly. The verdict line prints 1.12 and NOT OK from them, even
    // though both deflections pass.
    r.Ratio = 1.1223;
    r.Ok = false;
    return r;
}

// Only the stiffeners are set. Fy and the method keep their defaults, printed as 50.00 ksi and
// LRFD.
TDesignInputs Stiffened()
{
    TDesignInputs d;
    d.StiffenerSpacing = 90;
    d.TensionField = true;
    return d;
}

// Every line gets a trailing newline, so the two empty leading lines become the "\n\n" the
// expected text starts with.
std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

TEST(GirderReport, TheBlockListsInputsSegmentsShearDeflectionsAndTheVerdict)
{
    const std::vector<std::string> lines =
        BuildGirderReportLines(Rated(), SixtyFootSpan(), Stiffened(), TNumberFormat{".", ","});
    EXPECT_EQ(Joined(lines), "\n"
                             "\n"
                             "Girder Design\n"
                             "=======================\n"
                             "Span L (ft) = 60.00\n"
                             "Uniform dead load wD (kip/ft) = 0.500\n"
                             "Uniform live load wL (kip/ft) = 1.250\n"
                             "Point loads (x ft: PD, PL kips):\n"
                             "  1. x = 20.00: PD = 10.00, PL = 15.00\n"
                             "  2. x = 45.50: PD = 0.00, PL = 1,200.00\n"
                             "Compression flange braced at (ft) = supports; 20.00; 40.00\n"
                             "Deflection limits = L/360 (live load), L/240 (dead plus live load)\n"
                             "Fy (ksi) = 50.00\n"
                             "Stiffener spacing a (in.) = 90.00\n"
                             "Tension field action = chosen (interior panels)\n"
                             "Method = LRFD\n"
                             "Self weight (kip/ft) = 0.235 (a dead load)\n"
                             "\n"
                             "Mr max (kip-ft) = 1,234.6 at x (ft) = 30.00\n"
                             "Vr max (kips) = 98.8\n"
                             "\n"
                             "Braced segments (kip-ft):\n"
                             "---------------------------------\n"
                             "From (ft)  To (ft)  Lb (ft)  Combination    Cb       Mr       Mc  Ratio  Governs\n"
                             "     0.00    20.00    20.00  1.2D+1.6L    1.67  1,000.0  1,500.0   0.67  yielding\n"
                             "    20.00    40.00    20.00  1.2D+1.6L    1.01  1,234.6  1,100.0   1.12  LTB\n"
                             "    40.00    60.00    20.00  1.4D         1.50    900.0  1,500.0   0.60  yielding\n"
                             "Mc = phi_b Mn at the segment's Lb and Cb\n"
                             "\n"
                             "Shear (kips):\n"
                             "---------------------------------\n"
                             "Region        Vr     Vc  Ratio  Vn by\n"
                             "End panels  98.8  300.0   0.33  G2.1\n"
                             "Interior    50.0  400.0   0.13  tension field (G2.2)\n"
                             "Vc = phi_v Vn\n"
                             "\n"
                             "Deflection (in.):\n"
                             "---------------------------------\n"
                             "Live load = 1.50 (limit L/360 = 2.00, ratio 0.75)  OK\n"
                             "Dead plus live load = 2.50 (limit L/240 = 3.00, ratio 0.83)  OK\n"
                             "Dead load = 1.00 (the camber to consider)\n"
                             "\n"
                             "Largest ratio = 1.12: the girder is NOT OK\n");
}

TEST(GirderReport, ContinuousBracingAsdAndAnUnstiffenedWebInALocaleWithADecimalComma)
{
    TGirderInputs g = SixtyFootSpan();
    // No points prints "none". Continuous bracing prints "continuously" in place of the brace
    // list.
    g.Points.clear();
    g.ContinuousBracing = true;
    // A fractional limit prints as L/480,5 under the decimal comma.
    g.LiveLimit = 480.5;
    TGirderResult r = Rated();
    r.Method = TDesignMethod::Asd;
    r.Segments = {{0, 60, 0, 1, 1234.5, TCombination::AsdDL, 2000, 0.61725, TLimitState::Yielding}};
    // With a single end region, the row is labelled "Whole span" rather than "End panels".
    r.Shear = {{TShearRegionKind::End, 98.76, 300, 0.3292, false}};
    TDesignInputs d;
    d.Method = TDesignMethod::Asd;
    const std::string text = Joined(BuildGirderReportLines(r, g, d, TNumberFormat{",", "."}));
    // Each expected line is wrapped in newlines, so it must match a whole line of the text. On
    // failure the missing line and the full text are printed.
    for (const char *line : {"\nPoint loads = none\n", "\nCompression flange braced = continuously\n",
                             "\nDeflection limits = L/480,5 (live load), L/240 (dead plus live load)\n",
                             "\nStiffener spacing a (in.) = none\n", "\nTension field action = not chosen\n",
                             "\nMethod = ASD\n", "\nMr max (kip-ft) = 1.234,6 at x (ft) = 30,00\n",
                             "\n     0,00    60,00     0,00  D+L          1,00  1.234,5  2.000,0   0,62  yielding\n",
                             "\nMc = Mn/Omega_b at the segment's Lb and Cb\n",
                             "\nWhole span  98,8  300,0   0,33  G2.1\n", "\nVc = Vn/Omega_v\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
}

TEST(GirderReport, TheBlockSaysWhyTheGirderCannotBeRated)
{
    // The error block repeats the report's two blank lines and heading, then gives the reason
    // after a fixed prefix.
    EXPECT_EQ(BuildGirderErrorLines("Span is empty"),
              (std::vector<std::string>{"", "", "Girder Design",
                                        "=======================", "The girder cannot be rated: Span is empty"}));
}

} // namespace
} // namespace sp
