/*
 * Checks each quantity's unit texts and its conversions between held and shown units, the steel
 * weight constant, and the round trip from plates to a section and back.
 */
#include "engine/section.h"
#include "engine/units.h"

#include <gtest/gtest.h>

namespace sp {
namespace {

TEST(Units, TextsAndConversionsOfTheQuantitiesShownInOtherUnits)
{
    // Span and Moment are shown in feet, 150 / 12 = 12.5 ft and 6000 / 12 = 500 kip-ft, while the
    // other quantities pass through unchanged.
    const struct {
        TQuantity quantity;
        const char *text;
        const char *display;
        double held, shown;
    } cases[] = {
        {TQuantity::Length, "in.", "in.", 14.7, 14.7},      {TQuantity::Modulus, "in.3", "in.³", 100, 100},
        {TQuantity::Inertia, "in.4", "in.⁴", 2000, 2000},   {TQuantity::Span, "ft", "ft", 150, 12.5},
        {TQuantity::Moment, "kip-ft", "kip-ft", 6000, 500}, {TQuantity::Force, "kips", "kips", 80, 80},
        {TQuantity::Stress, "ksi", "ksi", 50, 50},          {TQuantity::Ratio, "", "", 0.5, 0.5},
    };
    for (const auto &c : cases) {
        EXPECT_STREQ(UnitText(c.quantity), c.text);
        EXPECT_STREQ(UnitOf(c.quantity).Display, c.display);
        EXPECT_DOUBLE_EQ(InShownUnit(c.quantity, c.held), c.shown) << c.text;
        EXPECT_DOUBLE_EQ(InHeldUnit(c.quantity, c.shown), c.held) << c.text;
    }
    // The suffix starts with a space, and Ratio has no suffix at all.
    EXPECT_EQ(UnitSuffix(TQuantity::Stress), " ksi");
    EXPECT_EQ(UnitSuffix(TQuantity::Ratio), "");
}

TEST(Units, SteelWeighs490PoundsPerCubicFoot)
{
    EXPECT_DOUBLE_EQ(kSteelWeightPerArea * kSquareInchesPerSquareFoot, 490);
    // Flanges of 60 in.^2 each and a web of 24 in.^2: a square foot of steel.
    const TSection S = ComputeSection({12, 5, 24, 1, 12, 5});
    EXPECT_DOUBLE_EQ(S.Ag, kSquareInchesPerSquareFoot);
    EXPECT_DOUBLE_EQ(S.weight, 490);
}

TEST(Plates, ASectionGivesBackThePlatesItWasComputedFrom)
{
    const TPlates plates{14.7, 1.03, 14.7, 0.645, 12, 0.75};
    const TSection S = ComputeSection(plates);
    EXPECT_EQ(PlatesOf(S), plates);
    EXPECT_DOUBLE_EQ(S.d, 14.7 + 1.03 + 0.75);
    TSection placed;
    PlacePlates(placed, plates);
    EXPECT_EQ(PlatesOf(placed), plates);
    // PlacePlates sets only the plates, so d and the other derived fields stay zero.
    EXPECT_EQ(placed.d, 0) << "placing computes nothing";
}

} // namespace
} // namespace sp
