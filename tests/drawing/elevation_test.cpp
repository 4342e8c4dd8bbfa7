// The girder's elevation sketch: positions along the span, the stiffeners' symmetry, the
// load labels kept apart, and nothing outside the area given.
#include "drawing/elevation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sp {
namespace {

// The slack used when comparing drawing coordinates, and the margin Inside allows past the area's
// edges, so that rounding in the layout does not fail a test.
constexpr double kDevice = 1e-9;

// The decimal separator comes first and the group separator second: kComma turns 2.5 into "2,5"
// and 1250 into "1.250" in the locale test below.
const TNumberFormat kPoint{".", ","};
const TNumberFormat kComma{",", "."};

// A fixed-metric font: every character 7 units wide, a line 14 high.
TTextSize FixedMeasure(std::string_view text) { return {7.0 * static_cast<double>(text.size()), 14}; }

// The comparisons are strict, so boxes that only share an edge do not count as overlapping: a box
// from x 0 to 10 and one starting at x 10 give 10 < 10, which is false.
bool Overlap(const TDrawingRect &a, const TDrawingRect &b)
{
    return a.X < b.Right() && b.X < a.Right() && a.Y < b.Bottom() && b.Y < a.Bottom();
}

// True when the rectangle lies within a width-by-height area with its origin at the top left,
// allowing kDevice of slack on each side.
bool Inside(const TDrawingRect &inner, double width, double height)
{
    return inner.X >= -kDevice && inner.Y >= -kDevice && inner.Right() <= width + kDevice
           && inner.Bottom() <= height + kDevice;
}

// The example girder: 60 ft, braced at thirds, a point load at each brace.
TElevationInputs ExampleInputs()
{
    TElevationInputs in;
    in.Span = 60;
    // Each load reads as a position in ft followed by PD and PL in kips, as the label "PD 20 / PL
    // 30 kips" for the load at 20 ft shows.
    in.Loads = {{20, 20, 30}, {40, 20, 30}};
    in.Braces = {20, 40};
    // The spacing is in ft, so the 60 ft span gets a stiffener every 5 ft from each support.
    in.StiffenerSpacing = 5;
    return in;
}

// Keeps the order of layout.Texts; the pointers point into the layout and last only as long as it
// does.
std::vector<const TElevationText *> TextsOf(const TElevationLayout &layout, TElevationRole role)
{
    std::vector<const TElevationText *> texts;
    for (const TElevationText &text : layout.Texts) {
        if (text.Role == role)
            texts.push_back(&text);
    }
    return texts;
}

TEST(StiffenerPositionsTest, FromEachSupportTowardsTheMiddle)
{
    struct TCase {
        const char *Name;
        double Span;
        std::optional<double> Spacing;
        std::vector<double> Expected;
    };
    // Traced for span 60 and spacing 25: from the left 25, and the next step, 50, passes the
    // middle at 30; from the right 60 − 25 = 35; so the result is {25, 35}. With spacing 30 both
    // sides land on 30, which is listed once. With 31 the first step already passes the middle.
    const TCase cases[] = {
        {"none without a spacing", 60, std::nullopt, {}},
        {"none at half the span or more apart", 60, 31, {}},
        {"one at the middle, drawn once", 60, 30, {30}},
        {"middle reached from both sides", 60, 10, {10, 20, 30, 40, 50}},
        {"a gap in the middle", 60, 25, {25, 35}},
        {"uneven: the middle panel is the longer", 50, 20, {20, 30}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<double> at = StiffenerPositions(c.Span, c.Spacing);
        // The sizes are checked first with ASSERT so the loop below never indexes past either
        // vector.
        ASSERT_EQ(at.size(), c.Expected.size());
        for (std::size_t k = 0; k < at.size(); ++k)
            EXPECT_NEAR(at[k], c.Expected[k], 1e-12);
    }
}

TEST(ElevationTest, PositionsAlongTheSpanAtOneScale)
{
    const TElevationLayout layout = LayoutElevation(ExampleInputs(), 800, 260, FixedMeasure, kPoint);
    ASSERT_GT(layout.Scale, 0);
    EXPECT_NEAR(layout.Girder.X, layout.Left, kDevice);
    EXPECT_NEAR(layout.Girder.Width, 60 * layout.Scale, kDevice);

    // The arrows' tips on the top flange at 20 and 40 ft.
    std::vector<double> tips;
    for (const TElevationPolygon &polygon : layout.Polygons) {
        if (polygon.Role == TElevationRole::Load) {
            // The first point of each load arrow is its tip, and a Y equal to Girder.Y puts it on
            // the girder rectangle's top edge, the top flange.
            EXPECT_NEAR(polygon.Points[0].Y, layout.Girder.Y, kDevice);
            tips.push_back(polygon.Points[0].X);
        }
    }
    // The tips come in the order of the input loads, 20 ft before 40 ft.
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_NEAR(tips[0], ElevationX(layout, 20), kDevice);
    EXPECT_NEAR(tips[1], ElevationX(layout, 40), kDevice);

    // Each brace a cross centred on the top flange at its point (the legend's cross lies below).
    std::vector<double> braces;
    for (const TElevationLine &line : layout.Lines) {
        // Both strokes of a brace cross have their middle on the flange, so requiring A.Y < B.Y
        // keeps one stroke per cross and each brace is counted once; the flange test leaves out
        // the legend's cross.
        const bool onFlange = std::abs((line.A.Y + line.B.Y) / 2 - layout.Girder.Y) < kDevice;
        if (line.Role == TElevationRole::Brace && onFlange && line.A.Y < line.B.Y)
            braces.push_back((line.A.X + line.B.X) / 2);
    }
    ASSERT_EQ(braces.size(), 2u);
    EXPECT_NEAR(braces[0], ElevationX(layout, 20), kDevice);
    EXPECT_NEAR(braces[1], ElevationX(layout, 40), kDevice);

    const auto loads = TextsOf(layout, TElevationRole::Load);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0]->Text, "PD 20 / PL 30 kips");
    const auto span = TextsOf(layout, TElevationRole::Dimension);
    ASSERT_EQ(span.size(), 1u);
    EXPECT_EQ(span[0]->Text, "L = 60 ft");
    // The span label is centred at midspan, 30 ft along the 60 ft girder.
    EXPECT_NEAR(span[0]->Box.X + span[0]->Box.Width / 2, ElevationX(layout, 30), kDevice);
}

TEST(ElevationTest, StiffenersSymmetricAboutTheMiddle)
{
    // With spacing 7 the positions from the left, 7 to 28, and from the right, 32 to 53, never
    // coincide; spacing 25 leaves a 10 ft gap in the middle.
    for (double spacing : {5.0, 7.0, 25.0}) {
        SCOPED_TRACE(spacing);
        TElevationInputs in = ExampleInputs();
        in.StiffenerSpacing = spacing;
        const TElevationLayout layout = LayoutElevation(in, 700, 240, FixedMeasure, kPoint);
        const std::vector<double> &x = layout.StiffenerX;
        ASSERT_FALSE(x.empty());
        const double middle = layout.Girder.X + layout.Girder.Width / 2;
        for (std::size_t k = 0; k < x.size(); ++k)
            EXPECT_NEAR(x[k] - middle, middle - x[x.size() - 1 - k], 1e-9);
        EXPECT_NEAR(x.front(), ElevationX(layout, spacing), kDevice);
        // Each a line across the web, from flange to flange.
        const auto lines = std::count_if(layout.Lines.begin(), layout.Lines.end(), [&](const TElevationLine &line) {
            // A lies on the top flange and B on the bottom one, that is, from Girder.Y to
            // Girder.Bottom().
            return line.Role == TElevationRole::Stiffener && std::abs(line.A.Y - layout.Girder.Y) < kDevice
                   && std::abs(line.B.Y - layout.Girder.Bottom()) < kDevice;
        });
        // There is one line per position, so a stiffener listed once is also drawn once.
        EXPECT_EQ(static_cast<std::size_t>(lines), x.size());
    }
}

TEST(ElevationTest, NothingOutsideTheArea)
{
    struct TCase {
        const char *Name;
        TElevationInputs Inputs;
        double Width, Height;
    };
    TElevationInputs crowded = ExampleInputs();
    // Loads half a foot from either support, with magnitudes up to four digits, give long labels
    // crowded at both ends that the layout must still keep apart and inside the area.
    crowded.Loads = {{0.5, 100.25, 200.5}, {1, 10, 20}, {1.5, 5, 5}, {30, 1, 1}, {59.5, 1000, 2000}};
    TElevationInputs continuous = ExampleInputs();
    continuous.ContinuousBracing = true;
    // Left at its defaults apart from the span, so it has no loads and no braces.
    TElevationInputs bare;
    bare.Span = 12.5;
    const TCase cases[] = {
        {"example", ExampleInputs(), 800, 260},
        {"narrow", ExampleInputs(), 320, 260},
        {"crowded loads at both ends", crowded, 600, 320},
        {"continuous bracing", continuous, 500, 220},
        {"no loads, no braces", bare, 400, 160},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const TElevationLayout layout = LayoutElevation(c.Inputs, c.Width, c.Height, FixedMeasure, kPoint);
        EXPECT_TRUE(Inside(layout.Bounds, c.Width, c.Height)) << layout.Bounds.X << ' ' << layout.Bounds.Y << ' '
                                                              << layout.Bounds.Right() << ' ' << layout.Bounds.Bottom();
        // Every pair of texts is checked once, and each text is also checked against the girder's
        // rectangle.
        for (std::size_t a = 0; a < layout.Texts.size(); ++a) {
            for (std::size_t b = a + 1; b < layout.Texts.size(); ++b)
                EXPECT_FALSE(Overlap(layout.Texts[a].Box, layout.Texts[b].Box))
                    << layout.Texts[a].Text << " / " << layout.Texts[b].Text;
            EXPECT_FALSE(Overlap(layout.Texts[a].Box, layout.Girder)) << layout.Texts[a].Text;
        }
    }
}

TEST(ElevationTest, LegendSaysHowTheFlangeIsBraced)
{
    TElevationInputs in = ExampleInputs();
    // at(0) throws when there is no note, so a missing legend fails the test instead of reading
    // past the end.
    EXPECT_EQ(TextsOf(LayoutElevation(in, 800, 260, FixedMeasure, kPoint), TElevationRole::Note).at(0)->Text,
              "brace of the top flange");
    in.ContinuousBracing = true;
    const TElevationLayout continuous = LayoutElevation(in, 800, 260, FixedMeasure, kPoint);
    EXPECT_EQ(TextsOf(continuous, TElevationRole::Note).at(0)->Text, "top flange braced continuously");
    // No brace marks when the flange is braced all along.
    for (const TElevationLine &line : continuous.Lines)
        EXPECT_NE(line.Role, TElevationRole::Brace);
    in.ContinuousBracing = false;
    in.Braces.clear();
    // With neither braces nor continuous bracing, no legend note is written at all.
    EXPECT_TRUE(TextsOf(LayoutElevation(in, 800, 260, FixedMeasure, kPoint), TElevationRole::Note).empty());
}

TEST(ElevationTest, NumbersInTheLocaleForm)
{
    TElevationInputs in = ExampleInputs();
    in.Span = 62.5;
    in.Loads = {{20, 2.5, 1250}};
    const TElevationLayout layout = LayoutElevation(in, 800, 260, FixedMeasure, kComma);
    // Both separators are at work here: 2.5 takes the comma as its decimal mark, and 1250 takes a
    // point between its thousands group and the rest.
    EXPECT_EQ(TextsOf(layout, TElevationRole::Load).at(0)->Text, "PD 2,5 / PL 1.250 kips");
    EXPECT_EQ(TextsOf(layout, TElevationRole::Dimension).at(0)->Text, "L = 62,5 ft");
}

} // namespace
} // namespace sp
