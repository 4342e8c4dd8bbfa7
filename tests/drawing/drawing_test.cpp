// The section drawing: primitives from the section, the layout's fit and text placement,
// and the SVG document read back.
#include "drawing/drawing.h"

#include "examplegirder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace sp {
namespace {

// Section units hold the typed values; sums such as tft + hw may round in the last place.
constexpr double kExact = 1e-12;
// Device positions are sums and products of a few doubles.
constexpr double kDevice = 1e-9;

using TDims = TPlates;

const TNumberFormat kPoint{".", ","};
const TDims kExample = test::kExampleGirder;

// A fixed-metric font: every character 7 units wide, a line 13 high.
constexpr double kTextSpacing = 6.5 - 1e-9; // half a line, less rounding
TTextSize FixedMeasure(std::string_view text) { return {7.0 * static_cast<double>(text.size()), 13}; }

bool Overlap(const TDrawingRect &a, const TDrawingRect &b)
{
    return a.X < b.Right() && b.X < a.Right() && a.Y < b.Bottom() && b.Y < a.Bottom();
}

const TDrawingDimension &Dimension(const TSectionDrawing &drawing, std::string_view symbol)
{
    for (const TDrawingDimension &dim : drawing.Dimensions)
        if (symbol == dim.Symbol)
            return dim;
    ADD_FAILURE() << "no dimension " << symbol;
    return drawing.Dimensions[0];
}

class ExampleDrawing : public ::testing::Test {
protected:
    const TSection S = ComputeSection(kExample);
    const TSectionDrawing drawing = BuildSectionDrawing(S, false, kPoint);
};

TEST_F(ExampleDrawing, PlatesStackToScale)
{
    struct TExpected {
        const char *id;
        double x, y, width, height;
    };
    // Centred on the web's centre line, stacked up from the bottom face.
    const TExpected expected[] = {{"compression-flange", -7.35, 0.75 + 14.7, 14.7, 1.03},
                                  {"web", -0.3225, 0.75, 0.645, 14.7},
                                  {"tension-flange", -6, 0, 12, 0.75}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].id);
        const TDrawingPlate &plate = drawing.Plates[i];
        EXPECT_STREQ(plate.Id, expected[i].id);
        EXPECT_NEAR(plate.Rect.X, expected[i].x, kExact);
        EXPECT_NEAR(plate.Rect.Y, expected[i].y, kExact);
        EXPECT_NEAR(plate.Rect.Width, expected[i].width, kExact);
        EXPECT_NEAR(plate.Rect.Height, expected[i].height, kExact);
    }
    EXPECT_NEAR(drawing.Plates[0].Rect.Bottom(), S.d, kExact);
    EXPECT_DOUBLE_EQ(drawing.Width, 14.7);
    EXPECT_DOUBLE_EQ(drawing.Depth, S.d);
}

TEST_F(ExampleDrawing, DimensionsMeasureTheirPlates)
{
    // Rounded as the report's Dimensions block prints them (tests/run/data/example_design_by.txt),
    // without the zeros that end the decimals.
    struct TExpected {
        const char *symbol;
        const char *text;
        TDimensionSide side;
    };
    const TExpected expected[] = {{"bfc", "14.7", TDimensionSide::Above}, {"tfc", "1.03", TDimensionSide::Right},
                                  {"hw", "14.7", TDimensionSide::Right},  {"tw", "0.645", TDimensionSide::Across},
                                  {"bft", "12", TDimensionSide::Below},   {"tft", "0.75", TDimensionSide::Right},
                                  {"d", "16.48", TDimensionSide::Left}};
    ASSERT_EQ(std::size(expected), drawing.Dimensions.size());
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].symbol);
        const TDrawingDimension &dim = drawing.Dimensions[i];
        EXPECT_STREQ(dim.Symbol, expected[i].symbol);
        EXPECT_EQ(dim.Text, expected[i].text);
        EXPECT_EQ(dim.Side, expected[i].side);
        // The measured segment is as long as the value, along the dimension's direction.
        const bool horizontal = dim.Side == TDimensionSide::Above || dim.Side == TDimensionSide::Below
                                || dim.Side == TDimensionSide::Across;
        const double along = horizontal ? dim.To.X - dim.From.X : dim.To.Y - dim.From.Y;
        EXPECT_NEAR(along, dim.Value, kExact);
    }
    // tw is measured across the web, at a height within it.
    const TDrawingDimension &tw = Dimension(drawing, "tw");
    EXPECT_GT(tw.From.Y, S.tft);
    EXPECT_LT(tw.From.Y, S.tft + S.hw);
    EXPECT_EQ(drawing.Title, "Welded I-section: bfc 14.7, tfc 1.03, hw 14.7, tw 0.645, bft 12, tft 0.75");
}

TEST_F(ExampleDrawing, AxesAtTheComputedHeights)
{
    struct TExpected {
        const char *id;
        const char *label;
        double height;
    };
    // The engine's own results: the drawing must show them, not its own figures.
    const TExpected expected[] = {
        {"elastic-axis", "ENA", S.yt}, {"plastic-axis", "PNA", S.PNA_yt}, {"shear-centre", "SC", S.yt + S.yo}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_STREQ(drawing.Axes[i].Id, expected[i].id);
        EXPECT_STREQ(drawing.Axes[i].Label, expected[i].label);
        EXPECT_EQ(drawing.Axes[i].Height, expected[i].height);
    }
    // Unequal flanges: the three marks lie apart, the shear centre towards the larger flange.
    EXPECT_GT(S.yt + S.yo, S.yt);
    EXPECT_NE(S.PNA_yt, S.yt);
}

TEST(SectionDrawing, DepthOptionNamesTheTypedDepth)
{
    const TSection S = ComputeSection(kExample);
    const TSectionDrawing drawing = BuildSectionDrawing(S, true, TNumberFormat{",", "."});
    EXPECT_FALSE(Dimension(drawing, "hw").Typed);
    EXPECT_TRUE(Dimension(drawing, "d").Typed);
    EXPECT_EQ(Dimension(drawing, "bfc").Text, "14,7");
    EXPECT_EQ(drawing.Title, "Welded I-section: bfc 14,7, tfc 1,03, tw 0,645, bft 12, tft 0,75, d 16,48");
}

TEST(SectionDrawing, DimensionsDropTheZerosThatEndTheirDecimals)
{
    // Rounded at four decimals as the report prints plates, then trimmed.
    const TSection S = ComputeSection({14, 1.25, 48, 0.5625, 14.33333, 2.00005});
    const TSectionDrawing drawing = BuildSectionDrawing(S, false, kPoint);
    const struct {
        const char *symbol;
        const char *text;
    } expected[] = {{"bfc", "14"},    {"tfc", "1.25"},    {"hw", "48"},
                    {"tw", "0.5625"}, {"bft", "14.3333"}, {"tft", "2"}}; // 2.00005 is just below the half as a double
    for (const auto &e : expected) {
        SCOPED_TRACE(e.symbol);
        EXPECT_EQ(Dimension(drawing, e.symbol).Text, e.text);
    }
    EXPECT_EQ(drawing.Title, "Welded I-section: bfc 14, tfc 1.25, hw 48, tw 0.5625, bft 14.3333, tft 2");
}

TEST(SectionDrawing, PlasticAxisInAHeavyTensionFlange)
{
    // The bottom flange outweighs the rest: half the area lies within it.
    const TSection S = ComputeSection({6, 0.5, 20, 0.25, 30, 3});
    ASSERT_EQ(S.PNA_location, TPNALocation::TensionFlange);
    const TSectionDrawing drawing = BuildSectionDrawing(S, false, kPoint);
    EXPECT_EQ(drawing.Axes[1].Height, S.PNA_yt);
    EXPECT_GT(drawing.Axes[1].Height, 0);
    EXPECT_LT(drawing.Axes[1].Height, S.tft);

    const TDrawingLayout layout = LayoutSectionDrawing(drawing, 480, 560, FixedMeasure);
    // The mark sits within the tension flange as drawn.
    const TDrawingRect &flange = layout.Plates[2];
    EXPECT_GT(layout.Axes[1].Mark.Y, flange.Y);
    EXPECT_LT(layout.Axes[1].Mark.Y, flange.Bottom());
    for (const TDrawingRect &plate : layout.Plates)
        EXPECT_FALSE(Overlap(layout.Axes[1].Label.Box, plate));
}

// ---- Layout ------------------------------------------------------------------------------

struct TShapeCase {
    const char *name;
    TDims dims;
};

const TShapeCase kShapes[] = {
    {"example girder", kExample},
    {"deep narrow plate girder", {16, 1.5, 60, 0.3125, 16, 1.5}},
    {"shallow wide, unequal flanges", {8, 0.5, 10, 0.25, 20, 2}},
    {"doubly symmetric: the three axes coincide", {12, 1, 30, 0.5, 12, 1}},
    {"thin flanges, short web", {30, 0.1, 2, 0.1, 30, 0.1}},
    {"heavy tension flange", {6, 0.5, 20, 0.25, 30, 3}},
    {"tall and thin", {2, 0.25, 100, 0.125, 2, 0.25}},
    {"huge numbers", {12000.5, 1000, 25000, 500, 14000, 800}},
};

struct TArea {
    double width, height;
};
const TArea kAreas[] = {{480, 560}, {320, 320}, {900, 400}, {300, 700}};

std::vector<TDrawingRect> TextBoxes(const TDrawingLayout &layout)
{
    std::vector<TDrawingRect> boxes;
    for (const TLayoutDimension &dim : layout.Dimensions)
        boxes.push_back(dim.Label.Box);
    for (const TLayoutAxis &axis : layout.Axes)
        boxes.push_back(axis.Label.Box);
    return boxes;
}

// Calls check(drawing, area, layout) for every shape laid out in every area, traced.
template <class F> void ForEachShapeAndArea(F &&check)
{
    for (const TShapeCase &shape : kShapes) {
        const TSectionDrawing drawing = BuildSectionDrawing(ComputeSection(shape.dims), false, kPoint);
        for (const TArea &area : kAreas) {
            SCOPED_TRACE(std::string(shape.name) + " in " + std::to_string(area.width) + " x "
                         + std::to_string(area.height));
            check(drawing, area, LayoutSectionDrawing(drawing, area.width, area.height, FixedMeasure));
        }
    }
}

TEST(SectionDrawingLayout, TextsOverlapNeitherEachOtherNorThePlates)
{
    ForEachShapeAndArea([](const TSectionDrawing &, const TArea &, const TDrawingLayout &layout) {
        const std::vector<TDrawingRect> boxes = TextBoxes(layout);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].Height, 13) << "text " << i;
            // Side by side, texts stay half a line apart so that two numbers never read as one.
            const TDrawingRect widened{boxes[i].X - kTextSpacing, boxes[i].Y, boxes[i].Width + 2 * kTextSpacing,
                                       boxes[i].Height};
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(widened, boxes[j])) << "texts " << i << " and " << j;
            for (const TDrawingRect &plate : layout.Plates)
                EXPECT_FALSE(Overlap(boxes[i], plate)) << "text " << i << " on a plate";
        }
    });
}

TEST(SectionDrawingLayout, FitsTheAreaAtOneScaleWithMargins)
{
    ForEachShapeAndArea([](const TSectionDrawing &drawing, const TArea &area, const TDrawingLayout &layout) {
        const TDrawingRect &b = layout.Bounds;
        // Half a text height of margin all round (FixedMeasure's line is 13).
        const double margin = 6.5;
        EXPECT_GE(b.X, margin - kDevice);
        EXPECT_GE(b.Y, margin - kDevice);
        EXPECT_LE(b.Right(), area.width - margin + kDevice);
        EXPECT_LE(b.Bottom(), area.height - margin + kDevice);
        // Fitted: one direction is filled to its margins.
        const double slack = std::min(area.width - 2 * margin - b.Width, area.height - 2 * margin - b.Height);
        EXPECT_NEAR(slack, 0, 1.0);

        // The same scale across and down, for every plate not widened to one unit.
        for (std::size_t i = 0; i < 3; ++i) {
            const TDrawingRect &section = drawing.Plates[i].Rect;
            const TDrawingRect &shown = layout.Plates[i];
            if (layout.Scale * section.Width >= 1) {
                EXPECT_NEAR(shown.Width, layout.Scale * section.Width, kDevice * shown.Width);
            }
            if (layout.Scale * section.Height >= 1) {
                EXPECT_NEAR(shown.Height, layout.Scale * section.Height, kDevice * shown.Height);
            }
        }
        // The origin is the bottom face's centre: the elastic axis lies yt above it.
        EXPECT_NEAR(layout.Axes[0].Mark.X, layout.Origin.X, kDevice * area.width);
        EXPECT_NEAR(layout.Axes[0].Mark.Y, layout.Origin.Y - layout.Scale * drawing.Axes[0].Height,
                    kDevice * area.height);
    });
}

TEST(SectionDrawingLayout, AreaTooSmallForTheTextsStillGivesACentredDrawing)
{
    // 40 x 40 cannot hold the texts beside any girder: the drawing overflows evenly.
    const TSectionDrawing drawing = BuildSectionDrawing(ComputeSection(kExample), false, kPoint);
    const TDrawingLayout layout = LayoutSectionDrawing(drawing, 40, 40, FixedMeasure);
    EXPECT_GT(layout.Scale, 0);
    EXPECT_TRUE(std::isfinite(layout.Bounds.Width) && std::isfinite(layout.Bounds.Height));
    EXPECT_NEAR(layout.Bounds.X + layout.Bounds.Width / 2, 20, kDevice * 40);
    EXPECT_NEAR(layout.Bounds.Y + layout.Bounds.Height / 2, 20, kDevice * 40);
}

TEST(SectionDrawingLayout, PlateThinnerThanAUnitIsDrawnOneUnitWide)
{
    // A 0.001 in. web on a 60 in. girder is far below a device unit at any window size.
    const TSection S = ComputeSection({16, 1.5, 60, 0.001, 16, 1.5});
    const TSectionDrawing drawing = BuildSectionDrawing(S, false, kPoint);
    const TDrawingLayout layout = LayoutSectionDrawing(drawing, 480, 560, FixedMeasure);
    ASSERT_LT(layout.Scale * S.tw, 1);
    const TDrawingRect &web = layout.Plates[1];
    EXPECT_DOUBLE_EQ(web.Width, 1);
    EXPECT_NEAR(web.X + web.Width / 2, layout.Origin.X, kDevice * 480); // still on the centre line
    EXPECT_NEAR(web.Height, layout.Scale * S.hw, kDevice * web.Height);
    // The flanges keep their true size.
    EXPECT_NEAR(layout.Plates[0].Width, layout.Scale * 16, kDevice * 480);
    // The tw arrows point at the web as drawn.
    const TLayoutDimension &tw = layout.Dimensions[3];
    EXPECT_TRUE(tw.ArrowsOutside);
    EXPECT_DOUBLE_EQ(tw.Line.A.X, web.X);
    EXPECT_DOUBLE_EQ(tw.Line.B.X, web.Right());
}

TEST(SectionDrawingLayout, CoincidentAxesGetStackedLabelsWithLeaders)
{
    // Doubly symmetric: yt = PNA_yt = yt + yo = d / 2.
    const TSectionDrawing drawing = BuildSectionDrawing(ComputeSection({12, 1, 30, 0.5, 12, 1}), false, kPoint);
    const TDrawingLayout layout = LayoutSectionDrawing(drawing, 480, 560, FixedMeasure);
    int leaders = 0;
    for (const TLayoutAxis &axis : layout.Axes) {
        EXPECT_NEAR(axis.Mark.Y, layout.Axes[0].Mark.Y, kDevice * 560);
        if (axis.Label.HasLeader) {
            ++leaders;
            // From the line's end to the label's box.
            EXPECT_DOUBLE_EQ(axis.Label.Leader.A.X, axis.Line.A.X);
            EXPECT_DOUBLE_EQ(axis.Label.Leader.A.Y, axis.Mark.Y);
            EXPECT_DOUBLE_EQ(axis.Label.Leader.B.X, axis.Label.Box.Right());
        }
    }
    // One label stays on the line; the other two move off it, one each way.
    EXPECT_EQ(leaders, 2);
    const double y = layout.Axes[0].Mark.Y;
    int above = 0, below = 0;
    for (const TLayoutAxis &axis : layout.Axes) {
        above += axis.Label.Box.Bottom() < y;
        below += axis.Label.Box.Y > y;
    }
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

TEST(SectionDrawingLayout, ThinFlangesChainTextsMoveOutwardsWithLeaders)
{
    // tfc and tft are a fraction of a text line high: their texts cannot sit beside them
    // without running into the web's text.
    const TSectionDrawing drawing = BuildSectionDrawing(ComputeSection({30, 0.1, 2, 0.1, 30, 0.1}), false, kPoint);
    const TDrawingLayout layout = LayoutSectionDrawing(drawing, 480, 560, FixedMeasure);
    const TLayoutDimension &tfc = layout.Dimensions[1];
    const TLayoutDimension &hw = layout.Dimensions[2];
    const TLayoutDimension &tft = layout.Dimensions[5];
    EXPECT_TRUE(tfc.ArrowsOutside);
    EXPECT_TRUE(tft.ArrowsOutside);
    EXPECT_FALSE(hw.Label.HasLeader);
    EXPECT_LT(tfc.Label.Box.Bottom(), hw.Label.Box.Y + kDevice); // tfc's text above hw's
    EXPECT_GT(tft.Label.Box.Y, hw.Label.Box.Bottom() - kDevice); // tft's below
    // A shared face gets one extension line: hw's two faces are tfc's and tft's.
    EXPECT_EQ(tfc.ExtensionCount + hw.ExtensionCount + tft.ExtensionCount, 4);
}

// ---- Sheet -------------------------------------------------------------------------------

// Bold characters of the fixed-metric font: 8 units wide.
TTextSize FixedBoldMeasure(std::string_view text) { return {8.0 * static_cast<double>(text.size()), 13}; }

// The title lines of a sheet joined as one text, and the lines' count.
std::string JoinedTitle(const TDrawingSheet &sheet)
{
    std::string title;
    for (const THeadingLine &line : sheet.Heading)
        if (line.Bold)
            title += (title.empty() ? "" : " ") + line.Text;
    return title;
}

TEST(SectionDrawingSheet, HeadingAboveTheDrawingCentredAndWithinTheArea)
{
    for (const TShapeCase &shape : kShapes) {
        const TSectionDrawing drawing = BuildSectionDrawing(ComputeSection(shape.dims), false, kPoint);
        for (const TArea &area : kAreas) {
            SCOPED_TRACE(std::string(shape.name) + " in " + std::to_string(area.width) + " x "
                         + std::to_string(area.height));
            const TDrawingSheet sheet =
                LayoutDrawingSheet(drawing, area.width, area.height, FixedMeasure, FixedBoldMeasure);
            ASSERT_GE(sheet.Heading.size(), 2u);
            // The title in bold, all of it, then the units line in plain text.
            EXPECT_EQ(JoinedTitle(sheet), drawing.Title);
            EXPECT_EQ(sheet.Heading.back().Text, "Dimensions in inches");
            EXPECT_FALSE(sheet.Heading.back().Bold);
            double y = 0;
            for (const THeadingLine &line : sheet.Heading) {
                SCOPED_TRACE(line.Text);
                const double width = (line.Bold ? 8.0 : 7.0) * static_cast<double>(line.Text.size());
                EXPECT_DOUBLE_EQ(line.Box.Width, width);
                EXPECT_NEAR(line.Box.X + line.Box.Width / 2, area.width / 2, kDevice);
                // Within the width less the margins: each line holds what fits.
                EXPECT_LE(line.Box.Width, area.width - 13);
                EXPECT_GE(line.Box.Y, y - kDevice); // one below the other
                y = line.Box.Bottom();
            }
            // The drawing below the heading, everything within the area.
            EXPECT_GE(sheet.Drawing.Bounds.Y, y - kDevice);
            const TDrawingRect &b = sheet.Bounds;
            EXPECT_GE(b.X, -kDevice);
            EXPECT_GE(b.Y, -kDevice);
            EXPECT_LE(b.Right(), area.width + kDevice);
            EXPECT_LE(b.Bottom(), area.height + kDevice);
            for (const TDrawingRect &plate : sheet.Drawing.Plates) {
                EXPECT_GE(plate.Y, y);
                EXPECT_LE(plate.Bottom(), area.height);
            }
        }
    }
}

TEST(SectionDrawingSheet, TitleWrapsEvenlyBetweenThePlatesNeverInsideANumber)
{
    // Decimal commas: a break after "14," would split the number 14,7.
    const TSectionDrawing drawing = BuildSectionDrawing(ComputeSection(kExample), false, TNumberFormat{",", "."});
    ASSERT_EQ(drawing.Title, "Welded I-section: bfc 14,7, tfc 1,03, hw 14,7, tw 0,645, bft 12, tft 0,75");
    struct TCase {
        double width;
        std::vector<std::string> lines;
    };
    // 73 characters, 584 units in bold; the lines hold the width less half a line each side.
    const TCase cases[] = {
        {1000, {drawing.Title}},
        // Two lines fit from 46 characters on; the break that evens them is earlier.
        {420, {"Welded I-section: bfc 14,7, tfc 1,03,", "hw 14,7, tw 0,645, bft 12, tft 0,75"}},
        {200, {"Welded I-section:", "bfc 14,7, tfc 1,03,", "hw 14,7, tw 0,645,", "bft 12, tft 0,75"}},
        // Narrower than a piece: one a line.
        {60, {"Welded I-section:", "bfc 14,7,", "tfc 1,03,", "hw 14,7,", "tw 0,645,", "bft 12,", "tft 0,75"}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.width);
        const TDrawingSheet sheet = LayoutDrawingSheet(drawing, c.width, 600, FixedMeasure, FixedBoldMeasure);
        std::vector<std::string> lines;
        for (const THeadingLine &line : sheet.Heading)
            if (line.Bold)
                lines.push_back(line.Text);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(JoinedTitle(sheet), drawing.Title);
    }
}

TEST(SectionDrawingSheet, TooSmallAnAreaStillGivesTheHeadingAndADrawing)
{
    const TSectionDrawing drawing = BuildSectionDrawing(ComputeSection(kExample), false, kPoint);
    const TDrawingSheet sheet = LayoutDrawingSheet(drawing, 40, 40, FixedMeasure, FixedBoldMeasure);
    EXPECT_EQ(JoinedTitle(sheet), drawing.Title);
    EXPECT_GT(sheet.Drawing.Scale, 0);
    EXPECT_TRUE(std::isfinite(sheet.Bounds.Width) && std::isfinite(sheet.Bounds.Height));
}

// ---- SVG ---------------------------------------------------------------------------------

// A small reader for the writer's own output: one element per line, attributes in quotes.
struct TElement {
    std::string Name;
    std::map<std::string, std::string> Attributes;
    std::string Text;

    double Number(const std::string &name) const
    {
        const auto found = Attributes.find(name);
        EXPECT_NE(found, Attributes.end()) << Name << " has no " << name;
        return found == Attributes.end() ? NAN : std::strtod(found->second.c_str(), nullptr);
    }
};

std::vector<TElement> Elements(const std::string &svg)
{
    static const std::regex element(R"(<([a-z]+)((?:\s+[A-Za-z0-9-]+="[^"]*")*)\s*/?>([^<]*))");
    static const std::regex attribute(R"re(([A-Za-z0-9-]+)="([^"]*)")re");
    std::vector<TElement> elements;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
        TElement e{(*it)[1], {}, (*it)[3]};
        const std::string attributes = (*it)[2];
        for (auto a = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
             a != std::sregex_iterator(); ++a)
            e.Attributes[(*a)[1]] = (*a)[2];
        elements.push_back(std::move(e));
    }
    return elements;
}

const TElement *ById(const std::vector<TElement> &elements, const std::string &id)
{
    for (const TElement &e : elements) {
        const auto found = e.Attributes.find("id");
        if (found != e.Attributes.end() && found->second == id)
            return &e;
    }
    ADD_FAILURE() << "no element " << id;
    return nullptr;
}

TEST_F(ExampleDrawing, SvgReadsBack)
{
    const std::string svg = SectionDrawingSvg(drawing);
    const std::vector<TElement> elements = Elements(svg);

    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements[0].Name, "svg");
    EXPECT_EQ(elements[0].Attributes.at("xmlns"), "http://www.w3.org/2000/svg");
    EXPECT_GT(elements[0].Number("width"), 0);
    EXPECT_GT(elements[0].Number("height"), 0);
    EXPECT_EQ(svg.find("transform"), std::string::npos); // nothing is transformed
    EXPECT_NE(svg.find("<title>" + drawing.Title + "</title>"), std::string::npos);

    // The plates hold the typed sizes exactly: the shortest texts read back to the same doubles.
    const TElement *top = ById(elements, "compression-flange");
    const TElement *web = ById(elements, "web");
    const TElement *bottom = ById(elements, "tension-flange");
    ASSERT_TRUE(top && web && bottom);
    for (const TElement *plate : {top, web, bottom})
        EXPECT_EQ(plate->Attributes.at("class"), "plate");
    EXPECT_EQ(top->Number("width"), 14.7);
    EXPECT_EQ(top->Number("height"), 1.03);
    EXPECT_EQ(web->Number("width"), 0.645);
    EXPECT_EQ(web->Number("height"), 14.7);
    EXPECT_EQ(bottom->Number("width"), 12);
    EXPECT_EQ(bottom->Number("height"), 0.75);
    EXPECT_EQ(top->Number("y"), 0); // the top face
    EXPECT_EQ(top->Number("x"), -7.35);
    const double bottomFace = bottom->Number("y") + bottom->Number("height");
    EXPECT_NEAR(bottomFace, S.d, kExact);
    EXPECT_EQ(web->Number("y"), 1.03); // each plate starts where the one above ends

    // Axes at their heights above the bottom face.
    const TElement *elastic = ById(elements, "elastic-axis");
    const TElement *plastic = ById(elements, "plastic-axis");
    const TElement *centre = ById(elements, "shear-centre");
    ASSERT_TRUE(elastic && plastic && centre);
    EXPECT_NEAR(bottomFace - elastic->Number("y1"), S.yt, kExact);
    EXPECT_NEAR(bottomFace - elastic->Number("y2"), S.yt, kExact);
    EXPECT_NEAR(bottomFace - plastic->Number("y1"), S.PNA_yt, kExact);
    EXPECT_NEAR(bottomFace - centre->Number("cy"), S.yt + S.yo, kExact);
    EXPECT_NEAR(centre->Number("cx"), 0, kExact);

    std::vector<std::string> texts;
    for (const TElement &e : elements)
        if (e.Name == "text" && e.Attributes.count("class") && e.Attributes.at("class") == "dimension")
            texts.push_back(e.Attributes.at("data-symbol") + " " + e.Text);
    const std::vector<std::string> expected{"bfc 14.7", "tfc 1.03", "hw 14.7", "tw 0.645",
                                            "bft 12",   "tft 0.75", "d 16.48"};
    EXPECT_EQ(texts, expected);

    // The heading: the title in bold, then the units line, above the top face (y = 0) and
    // within the view box.
    std::string title;
    std::vector<const TElement *> heading;
    for (const TElement &e : elements) {
        const auto found = e.Attributes.find("class");
        if (e.Name != "text" || found == e.Attributes.end() || (found->second != "title" && found->second != "units"))
            continue;
        heading.push_back(&e);
        if (found->second == "title") {
            EXPECT_EQ(e.Attributes.at("font-weight"), "bold");
            title += (title.empty() ? "" : " ") + e.Text;
        }
    }
    EXPECT_EQ(title, drawing.Title);
    ASSERT_FALSE(heading.empty());
    EXPECT_EQ(heading.back()->Attributes.at("class"), "units");
    EXPECT_EQ(heading.back()->Text, "Dimensions in inches");
    std::istringstream viewBox(elements[0].Attributes.at("viewBox"));
    double boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
    viewBox >> boxLeft >> boxTop >> boxWidth >> boxHeight;
    const double fontSize = ById(elements, "heading")->Number("font-size");
    for (const TElement *e : heading) {
        SCOPED_TRACE(e->Text);
        EXPECT_LT(e->Number("y"), 0);
        EXPECT_GT(e->Number("y") - fontSize, boxTop);
        EXPECT_NEAR(e->Number("x"), boxLeft + boxWidth / 2, 1e-9 * boxWidth); // centred
    }
}

TEST(SectionDrawingSvg, TextsAreEscaped)
{
    // A thousands separator that XML must not take as markup.
    const TSectionDrawing drawing =
        BuildSectionDrawing(ComputeSection({1200, 1, 30, 0.5, 1200, 1}), false, TNumberFormat{".", "&"});
    const std::string svg = SectionDrawingSvg(drawing);
    EXPECT_NE(svg.find(">1&amp;200</text>"), std::string::npos);
    EXPECT_EQ(svg.find("1&200"), std::string::npos);
}

} // namespace
} // namespace sp
