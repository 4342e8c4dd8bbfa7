/*
 * Checks the girder section properties that ComputeSection derives from six plate sizes, both
 * against values quoted to four decimals and against relations that must hold between the fields.
 * Field looks up a double field by name through ForEachField, so the tests can read quoted fields
 * and also compare whole sections member by member. The computation runs in two passes,
 * CalcProperties and then CalcSlenderness. The tests check that the second pass changes only the
 * two slenderness ratios, and that ComputeSection gives what the two passes give when run by hand.
 * The plastic neutral axis cases cover the web and each flange, and Zx is cross-checked by strip
 * integration.
 */
#include "engine/fields.h"
#include "examplegirder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using sp::TPNALocation;
using sp::TSection;

namespace {

// Expected values are quoted to four decimals; some sit on a rounding half.
constexpr double kFourDecimals = 5.1e-5;

using Dims = sp::TPlates;
using sp::ComputeSection;

// Returns NaN when no double field has that name, so a misspelled name fails EXPECT_NEAR instead
// of quietly matching something.
double Field(const TSection &S, const std::string &wanted)
{
    double found = NAN;
    sp::ForEachField(S, [&](const char *name, auto value) {
        // The generic lambda gets each field with its own type, and only doubles are compared,
        // which skips the bool PNA_in_web and the PNA_location enum.
        if constexpr (std::is_same_v<decltype(value), double>) {
            if (wanted == name)
                found = value;
        }
    });
    return found;
}

struct Expect {
    const char *field;
    double value;
};

struct SectionCase {
    const char *name;
    Dims dims;
    std::vector<Expect> expected;
};

const Dims kExample{14.7, 1.03, 14.7, 0.645, 12, 0.75};
// Both flanges are the same, so the section is symmetric about mid-depth.
const Dims kEqual{14.7, 1.03, 14.7, 0.645, 14.7, 1.03};

// Each case lists only the fields it quotes, and the rest go unchecked. In the tension flange case
// Afc = 3, Aw = 2.5 and Aft = 21, and half of Ag is 13.25, which is less than Aft, so the PNA lies
// 13.25 / 14 = 0.9464 above that flange's bottom face. In the compression flange case Afc = 40 is
// more than half of 47.5, which gives 23.75 / 20 = 1.1875.
const std::vector<SectionCase> kCases = {
    {"heavier compression flange",
     kExample,
     {{"d", 16.4800},       {"Afc", 15.1410},     {"Aft", 9.0000},        {"Aw", 9.4815},       {"Aw_shear", 10.6296},
      {"Ag", 33.6225},      {"weight", 114.4099}, {"yt", 9.5740},         {"yc", 6.9060},       {"yft", 9.1990},
      {"yfc", 6.3910},      {"yw", 1.4740},       {"hc", 11.7520},        {"ho", 15.5900},      {"Ixfc", 1.3386},
      {"Ixw", 170.7381},    {"Ixft", 0.4219},     {"Ix", 1573.1256},      {"Iyfc", 272.6516},   {"Iyw", 0.3287},
      {"Iyft", 108.0000},   {"Iy", 380.9803},     {"Sxc", 227.7905},      {"Sxt", 164.3126},    {"Syc", 51.8341},
      {"Syt", 63.4967},     {"Qxc", 109.9389},    {"Qxt", 110.0812},      {"Qxfc", 96.7664},    {"Qxft", 82.7908},
      {"Ixy", 599329.7981}, {"lamda_fc", 7.1359}, {"lamda_web", 18.2202}, {"rx", 6.8402},       {"ry", 3.3662},
      {"J", 8.0539},        {"alpha", 0.2837},    {"Cw", 18801.6670},     {"yo", 1.9678},       {"Ip", 2084.2948},
      {"rp", 7.8734},       {"aw", 0.5006},       {"rts", 4.0359},        {"rt", 4.2096},       {"PNA_yt", 12.8605},
      {"PNA_yc", 3.6195},   {"PNA_yft", 12.4855}, {"PNA_yfc", 3.1045},    {"PNA_Afc", 15.1410}, {"PNA_Aft", 9.0000},
      {"PNA_Awc", 1.6703},  {"PNA_Awt", 7.8113},  {"Zx", 208.8365},       {"Zy", 84.1721},      {"hp", 5.1791}}},
    {"equal flanges",
     kEqual,
     {{"yt", 8.38},      {"yc", 8.38},           {"yfc", 7.865},     {"yft", 7.865},      {"yw", 0},
      {"hc", 14.7},      {"Sxc", 244.2251},      {"Sxt", 244.2251},  {"Syc", 74.2356},    {"Syt", 74.2356},
      {"Qxc", 139.0332}, {"Qxt", 139.0332},      {"Qxfc", 119.0840}, {"Qxft", 119.0840},  {"Ix", 2046.6061},
      {"Iy", 545.6318},  {"lamda_web", 22.7907}, {"alpha", 0.5},     {"yo", 0},           {"Ip", 2592.2379},
      {"rp", 8.0741},    {"Cw", 33731.4828},     {"J", 11.5509},     {"rts", 4.1912},     {"rt", 4.1933},
      {"PNA_yt", 8.38},  {"PNA_yc", 8.38},       {"hp", 14.7},       {"PNA_Awc", 4.7407}, {"PNA_Awt", 4.7407},
      {"Zx", 273.0124},  {"Zy", 112.8152}}},
    {"much heavier tension flange",
     {6, 0.5, 10, 0.25, 14, 1.5},
     {{"yw", -3.9623},
      {"hc", 17.9245},
      {"lamda_web", 71.6981},
      // PNA in the tension flange (the web formulas would give Zx = -181.25).
      {"PNA_yt", 0.9464},
      {"PNA_yc", 11.0536},
      {"PNA_Afc", 10.75},
      {"PNA_Aft", 13.25},
      {"PNA_Awc", 2.5},
      {"PNA_Awt", 0},
      {"Zx", 54.7098},
      {"hp", 21.1071}}},
    {"aw capped at 10", {2, 0.25, 30, 0.5, 12, 1}, {{"aw", 10}, {"rt", 0.3617}, {"yo", -8.9760}, {"Ip", 5325.6641}}},
    {"boundary, Aft + Aw = Afc", {10, 1, 8, 0.5, 6, 1}, {{"PNA_yc", 1}, {"PNA_Awc", 0}, {"hp", 0}, {"Zx", 72}}},
    {"PNA in the compression flange",
     {20, 2, 10, 0.5, 5, 0.5},
     {{"PNA_yc", 1.1875},
      {"PNA_yt", 11.3125},
      {"PNA_yfc", 0.59375},
      {"PNA_yft", 11.0625},
      {"PNA_Afc", 23.75},
      {"PNA_Aft", 18.75},
      {"PNA_Awc", 0},
      {"PNA_Awt", 5},
      {"Zx", 77.421875},
      {"Zy", 203.75},
      {"hp", -1.625},
      {"Sxt", 46.7416}}},
};

} // namespace

TEST(Section, QuotedValues)
{
    for (const SectionCase &c : kCases) {
        SCOPED_TRACE(c.name);
        const TSection S = ComputeSection(c.dims);
        for (const Expect &e : c.expected) {
            // Nested traces, so a failure names both the case and the field.
            SCOPED_TRACE(e.field);
            EXPECT_NEAR(Field(S, e.field), e.value, kFourDecimals);
        }
    }
}

TEST(Section, NewSectionIsZero)
{
    // A default-constructed section, in which every double is zero and PNA_in_web is false.
    const TSection S;
    EXPECT_FALSE(S.PNA_in_web);
    sp::ForEachField(S, [](const char *name, auto value) {
        if constexpr (std::is_same_v<decltype(value), double>) {
            EXPECT_EQ(value, 0.0) << name;
        }
    });
}

TEST(Section, SlendernessOnlyInSecondPass)
{
    TSection S;
    S.bfc = kExample.bfc;
    S.tfc = kExample.tfc;
    S.hw = kExample.hw;
    S.tw = kExample.tw;
    S.bft = kExample.bft;
    S.tft = kExample.tft;
    // The section is passed as its own argument, and this first pass leaves both slenderness
    // ratios at zero.
    S.CalcProperties(S);
    EXPECT_EQ(S.lamda_fc, 0.0);
    EXPECT_EQ(S.lamda_web, 0.0);
    // A copy taken between the passes, to compare against once the second pass has run.
    const TSection before = S;
    S.CalcSlenderness(S);
    EXPECT_NEAR(S.lamda_fc, 7.1359, kFourDecimals);
    EXPECT_NEAR(S.lamda_web, 18.2202, kFourDecimals);
    // Nothing else changed.
    TSection check = S;
    // These are zeroed in the copy so that the field-by-field compare with before, where they were
    // still zero, covers only the other fields; EXPECT_EQ is exact, so any change at all fails.
    check.lamda_fc = 0;
    check.lamda_web = 0;
    sp::ForEachField(check, [&](const char *name, auto value) {
        if constexpr (std::is_same_v<decltype(value), double>) {
            EXPECT_EQ(value, Field(before, name)) << name;
        }
    });
}

// Six plates in, both passes run: every field as the two passes give it.
TEST(Section, ComputedSectionRunsBothPasses)
{
    const TSection S = sp::ComputeSection(kExample);
    TSection byHand;
    byHand.bfc = kExample.bfc;
    byHand.tfc = kExample.tfc;
    byHand.hw = kExample.hw;
    byHand.tw = kExample.tw;
    byHand.bft = kExample.bft;
    byHand.tft = kExample.tft;
    byHand.CalcProperties(byHand);
    byHand.CalcSlenderness(byHand);
    EXPECT_NEAR(S.lamda_web, 18.2202, kFourDecimals);
    // Exact equality, because ComputeSection is expected to run the same arithmetic as the two
    // calls above.
    sp::ForEachField(S, [&](const char *name, auto value) {
        if constexpr (std::is_same_v<decltype(value), double>) {
            EXPECT_EQ(value, Field(byHand, name)) << name;
        }
    });
}

TEST(Section, EqualFlangesGiveEqualTwins)
{
    const TSection S = ComputeSection(kEqual);
    const double tol = 1e-12;
    // The tolerances scale with the value compared, so they stay relative.
    EXPECT_NEAR(S.yt, S.yc, tol * S.d);
    EXPECT_NEAR(S.yt, S.d / 2, tol * S.d);
    EXPECT_NEAR(S.Sxc, S.Sxt, tol * S.Sxc);
    EXPECT_NEAR(S.Syc, S.Syt, tol * S.Syc);
    EXPECT_NEAR(S.Qxc, S.Qxt, tol * S.Qxc);
    EXPECT_NEAR(S.Qxfc, S.Qxft, tol * S.Qxfc);
    EXPECT_NEAR(S.yo, 0, tol * S.d);
    EXPECT_NEAR(S.Ip, S.Ix + S.Iy, tol * S.Ip);
}

TEST(Section, IpIsAboutTheShearCentre)
{
    for (const SectionCase &c : kCases) {
        SCOPED_TRACE(c.name);
        const TSection S = ComputeSection(c.dims);
        // The parallel axis shift from the centroid to the shear centre. With equal flanges yo is
        // 0 and this reduces to Ix + Iy, for example 2046.6061 + 545.6318 = 2592.2379.
        EXPECT_NEAR(S.Ip, S.Ix + S.Iy + S.Ag * S.yo * S.yo, 1e-9 * S.Ip);
    }
}

TEST(Section, PNAHoldsHalfTheAreaOnEachSide)
{
    // The boundary cases put the PNA exactly at a web edge. {10, 1, 8, 0.5, 6, 1} has Aft + Aw = 6
    // + 4 = Afc = 10 at the top, and {6, 1, 8, 0.5, 10, 1} has Afc + Aw = Aft at the bottom; both
    // count as Web.
    struct {
        const char *name;
        Dims dims;
        TPNALocation location;
    } cases[] = {
        {"web", kExample, TPNALocation::Web},
        {"compression flange", {20, 2, 10, 0.5, 5, 0.5}, TPNALocation::CompressionFlange},
        {"tension flange", {6, 0.5, 10, 0.25, 14, 1.5}, TPNALocation::TensionFlange},
        {"boundary", {10, 1, 8, 0.5, 6, 1}, TPNALocation::Web},
        {"tension boundary", {6, 1, 8, 0.5, 10, 1}, TPNALocation::Web},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TSection S = ComputeSection(c.dims);
        EXPECT_EQ(S.PNA_location, c.location);
        EXPECT_EQ(S.PNA_in_web, c.location == TPNALocation::Web);
        // Half the gross area lies on each side wherever the PNA is, and the web parts never go
        // negative, even at a boundary where one of them is zero.
        EXPECT_NEAR(S.PNA_Afc + S.PNA_Awc, S.Ag / 2, 1e-12 * S.Ag);
        EXPECT_NEAR(S.PNA_Aft + S.PNA_Awt, S.Ag / 2, 1e-12 * S.Ag);
        EXPECT_NEAR(S.PNA_yt + S.PNA_yc, S.d, 1e-12 * S.d);
        EXPECT_GE(S.PNA_Awc, 0);
        EXPECT_GE(S.PNA_Awt, 0);
    }
}

// Zx by summing thin horizontal strips of the section about the PNA.
double StripZx(const TSection &S, double pnaFromBottom)
{
    // Uses 200000 midpoint strips over the depth, with y measured up from the bottom: the tension
    // flange below tft, the web up to tft + hw, and the compression flange above. Each strip adds
    // width × h × its distance to the PNA. A strip that straddles a plate edge takes a single
    // width, which the 1e-3 relative tolerance at the call absorbs.
    const int n = 200000;
    double zx = 0;
    const double h = S.d / n;
    for (int k = 0; k < n; ++k) {
        const double y = (k + 0.5) * h;
        const double width = y < S.tft ? S.bft : (y < S.tft + S.hw ? S.tw : S.bfc);
        zx += width * h * std::fabs(y - pnaFromBottom);
    }
    return zx;
}

TEST(Section, ZxMatchesStripIntegration)
{
    const Dims cases[] = {kExample, {20, 2, 10, 0.5, 5, 0.5}, {6, 0.5, 10, 0.25, 14, 1.5}};
    for (const Dims &d : cases) {
        const TSection S = ComputeSection(d);
        // PNA_yt is the PNA's distance from the bottom face, which is what StripZx expects.
        EXPECT_NEAR(S.Zx, StripZx(S, S.PNA_yt), 1e-3 * S.Zx);
    }
}

TEST(Section, BothCaseFormulasAgreeOnTheBoundary)
{
    // Aft + Aw = Afc exactly: the compression flange case at its limit gives the same Zx.
    const TSection S = ComputeSection({10, 1, 8, 0.5, 6, 1});
    // The compression flange formula at its limit, with PNA_yc = 1 and PNA_yt = 9: 10 × 1 × 1 / 2
    // = 5, plus 4 × (9 − 1 − 4) = 16, plus 6 × 8.5 = 51, gives 72, which is exactly the web case's
    // result.
    const double flangeZx = S.bfc * S.PNA_yc * S.PNA_yc / 2 + S.Aw * (S.PNA_yt - S.tft - S.hw / 2) + S.Aft * S.PNA_yft;
    EXPECT_DOUBLE_EQ(S.Zx, flangeZx);
}

TEST(Section, FieldOrderIsDeclaredOrder)
{
    std::vector<std::string> names;
    sp::ForEachField(TSection{}, [&](const char *name, auto) { names.emplace_back(name); });
    // ForEachField visits all 63 members in declaration order, the bool and the enum included;
    // positions 42 and 43 hold the PNA's location fields.
    ASSERT_EQ(names.size(), 63u);
    EXPECT_EQ(names.front(), "bfc");
    EXPECT_EQ(names[42], "PNA_in_web");
    EXPECT_EQ(names[43], "PNA_location");
    EXPECT_EQ(names.back(), "lamda_web");
}
