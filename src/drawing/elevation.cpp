#include "drawing/elevation.h"

#include <algorithm>
#include <cmath>

namespace sp {

namespace {

// More stiffeners than this per half span draw as a solid block anyway.
constexpr double kMostStiffenersPerSide = 2000;

// Proportions of the sketch, in text heights.
constexpr double kMargin = 0.5;
constexpr double kArrowLength = 2.0;
constexpr double kArrowHead = 0.45;
constexpr double kGirderDepth = 1.4;
constexpr double kSupportHeight = 1.1;
constexpr double kRollerRadius = 0.18;
constexpr double kBraceMark = 0.32;
constexpr double kDimensionGap = 0.8;
constexpr double kGap = 0.25;

TDrawingRect CentredBox(double x, double y, TTextSize size) { return {x - size.Width / 2, y, size.Width, size.Height}; }

// Keeps a box within [low, high] horizontally where it fits.
void ClampBox(TDrawingRect &box, double low, double high)
{
    if (box.Right() > high)
        box.X = high - box.Width;
    box.X = std::max(box.X, low);
}

std::string LoadLabel(const TElevationLoad &load, const TNumberFormat &format)
{
    return "PD " + FormatNumberTrimmed(load.PD, 3, format) + " / PL " + FormatNumberTrimmed(load.PL, 3, format)
           + " kips";
}

void Include(TDrawingRect &bounds, const TDrawingRect &box)
{
    const double left = std::min(bounds.X, box.X);
    const double top = std::min(bounds.Y, box.Y);
    bounds = {left, top, std::max(bounds.Right(), box.Right()) - left, std::max(bounds.Bottom(), box.Bottom()) - top};
}

void IncludePoint(TDrawingRect &bounds, TDrawingPoint p) { Include(bounds, {p.X, p.Y, 0, 0}); }

// A cross centred on p: the brace's mark.
void AddCross(TElevationLayout &layout, TDrawingPoint p, double half)
{
    layout.Lines.push_back({{p.X - half, p.Y - half}, {p.X + half, p.Y + half}, TElevationRole::Brace});
    layout.Lines.push_back({{p.X - half, p.Y + half}, {p.X + half, p.Y - half}, TElevationRole::Brace});
}

// The arrow head with its tip at `tip`, pointing along (dx, dy) (a unit direction).
TElevationPolygon ArrowHead(TDrawingPoint tip, double dx, double dy, double length, TElevationRole role)
{
    const double half = length * 0.35;
    const TDrawingPoint base{tip.X - dx * length, tip.Y - dy * length};
    return {{tip, {base.X - dy * half, base.Y + dx * half}, {base.X + dy * half, base.Y - dx * half}}, true, role};
}

} // namespace

std::vector<double> StiffenerPositions(double span, std::optional<double> spacing)
{
    std::vector<double> left;
    if (!spacing || !(*spacing > 0) || !(span > 0) || !std::isfinite(*spacing) || !std::isfinite(span))
        return left;
    const double half = span / 2;
    const double count = std::min(std::floor(half / *spacing), kMostStiffenersPerSide);
    for (int k = 1; k <= static_cast<int>(count); ++k)
        left.push_back(k * *spacing);
    // A stiffener exactly at the middle is reached from both sides: drawn once.
    const bool middle = !left.empty() && left.back() == half;
    std::vector<double> all = left;
    for (auto it = left.rbegin() + (middle ? 1 : 0); it != left.rend(); ++it)
        all.push_back(span - *it);
    return all;
}

namespace {

struct TPlacedLabel {
    std::size_t Load; ///< its index in the inputs
    TDrawingRect Box; ///< placed across; its height set once the rows are known
    int Row;          ///< 0 nearest the girder
};

// The load labels, each centred above its arrow where the area allows, in the lowest row
// where it clears the labels already there.
std::vector<TPlacedLabel> PlaceLoadLabels(const TElevationInputs &inputs, const TElevationLayout &layout,
                                          const TTextMeasure &measure, const TNumberFormat &format, double low,
                                          double high, int &rows)
{
    std::vector<std::size_t> order(inputs.Loads.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return inputs.Loads[a].X < inputs.Loads[b].X; });
    std::vector<TPlacedLabel> labels;
    std::vector<double> rowEnds; // the right edge of each row's last label
    const double labelGap = measure("0").Height * 0.6;
    for (std::size_t k : order) {
        TDrawingRect box =
            CentredBox(ElevationX(layout, inputs.Loads[k].X), 0, measure(LoadLabel(inputs.Loads[k], format)));
        ClampBox(box, low, high);
        std::size_t row = 0;
        while (row < rowEnds.size() && rowEnds[row] + labelGap > box.X)
            ++row;
        if (row == rowEnds.size())
            rowEnds.push_back(0);
        rowEnds[row] = box.Right();
        labels.push_back({k, box, static_cast<int>(row)});
    }
    rows = static_cast<int>(rowEnds.size());
    return labels;
}

// A pin at the left, a roller at the right, under the girder's bottom at `seat`, on a common
// ground line. Returns the ground's y.
double AddSupports(TElevationLayout &layout, double right, double seat, double th)
{
    const double supportHalf = kSupportHeight * th * 0.75;
    const double ground = seat + kSupportHeight * th;
    const double radius = kRollerRadius * th;
    const double rollerApex = ground - 2 * radius;
    layout.Polygons.push_back(
        {{{layout.Left, seat}, {layout.Left - supportHalf * 0.8, ground}, {layout.Left + supportHalf * 0.8, ground}},
         false,
         TElevationRole::Support});
    layout.Polygons.push_back(
        {{{right, seat}, {right - supportHalf * 0.8, rollerApex}, {right + supportHalf * 0.8, rollerApex}},
         false,
         TElevationRole::Support});
    for (double dx : {-supportHalf * 0.45, supportHalf * 0.45})
        layout.Circles.push_back({{right + dx, rollerApex + radius}, radius, TElevationRole::Support});
    for (double at : {layout.Left, right})
        layout.Lines.push_back({{at - supportHalf, ground}, {at + supportHalf, ground}, TElevationRole::Support});
    return ground;
}

// The span dimensioned below the ground line, its text under the line. Returns the line's y.
double AddSpanDimension(TElevationLayout &layout, double right, double ground, double span, double low, double high,
                        const TTextMeasure &measure, const TNumberFormat &format)
{
    const double th = measure("0").Height;
    const double dimensionY = ground + kDimensionGap * th;
    const double head = kArrowHead * th;
    layout.Lines.push_back({{layout.Left, dimensionY}, {right, dimensionY}, TElevationRole::Dimension});
    for (double at : {layout.Left, right})
        layout.Lines.push_back({{at, ground + kGap * th}, {at, dimensionY + kGap * th}, TElevationRole::Dimension});
    layout.Polygons.push_back(ArrowHead({layout.Left, dimensionY}, -1, 0, head, TElevationRole::Dimension));
    layout.Polygons.push_back(ArrowHead({right, dimensionY}, 1, 0, head, TElevationRole::Dimension));
    const std::string spanText = "L = " + FormatNumberTrimmed(span, 3, format) + " ft";
    TDrawingRect spanBox = CentredBox((layout.Left + right) / 2, dimensionY + kGap * th * 0.5, measure(spanText));
    ClampBox(spanBox, low, high);
    layout.Texts.push_back({spanText, spanBox, TElevationRole::Dimension});
    return dimensionY;
}

// Everything drawn, for the tests and the renderer's clipping.
TDrawingRect BoundsOf(const TElevationLayout &layout)
{
    TDrawingRect bounds = layout.Girder;
    for (const TElevationLine &line : layout.Lines) {
        IncludePoint(bounds, line.A);
        IncludePoint(bounds, line.B);
    }
    for (const TElevationPolygon &polygon : layout.Polygons) {
        for (TDrawingPoint p : polygon.Points)
            IncludePoint(bounds, p);
    }
    for (const TElevationCircle &circle : layout.Circles) {
        Include(bounds, {circle.Centre.X - circle.Radius, circle.Centre.Y - circle.Radius, 2 * circle.Radius,
                         2 * circle.Radius});
    }
    for (const TElevationText &text : layout.Texts)
        Include(bounds, text.Box);
    return bounds;
}

} // namespace

TElevationLayout LayoutElevation(const TElevationInputs &inputs, double width, double height,
                                 const TTextMeasure &measure, const TNumberFormat &format)
{
    TElevationLayout layout;
    const double th = measure("0").Height;
    const double margin = kMargin * th;
    layout.LineWidth = std::max(1.0, th / 12);

    const double supportHalf = kSupportHeight * th * 0.75;
    const double low = margin;
    const double high = width - margin;
    layout.Left = margin + supportHalf;
    const double right = std::max(layout.Left + 1, width - margin - supportHalf);
    layout.Scale = (right - layout.Left) / inputs.Span;

    int rows = 0;
    std::vector<TPlacedLabel> labels = PlaceLoadLabels(inputs, layout, measure, format, low, high, rows);
    const bool braces = !inputs.ContinuousBracing && !inputs.Braces.empty();
    const bool legend = braces || inputs.ContinuousBracing;
    const double loadsHeight = rows > 0 ? rows * th + kGap * th + kArrowLength * th : kGap * th;
    const double girderDepth = kGirderDepth * th;
    const double needed =
        loadsHeight + girderDepth + kSupportHeight * th + kDimensionGap * th + th * 1.2 + (legend ? th * 1.3 : 0);
    // The block centred in the height, never above the top margin.
    const double top = std::max(margin, (height - needed) / 2);

    const double girderTop = top + loadsHeight;
    layout.Girder = {layout.Left, girderTop, right - layout.Left, girderDepth};
    layout.Polygons.push_back({{{layout.Left, girderTop},
                                {right, girderTop},
                                {right, girderTop + girderDepth},
                                {layout.Left, girderTop + girderDepth}},
                               false,
                               TElevationRole::Girder});

    // Loads: labels, then arrows down onto the top flange.
    const double arrowTop = girderTop - kArrowLength * th;
    const double head = kArrowHead * th;
    for (TPlacedLabel &label : labels) {
        label.Box.Y = arrowTop - kGap * th - (label.Row + 1) * th;
        const double x = ElevationX(layout, inputs.Loads[label.Load].X);
        layout.Lines.push_back({{x, label.Box.Bottom()}, {x, girderTop - head}, TElevationRole::Load});
        layout.Polygons.push_back(ArrowHead({x, girderTop}, 0, 1, head, TElevationRole::Load));
        layout.Texts.push_back({LoadLabel(inputs.Loads[label.Load], format), label.Box, TElevationRole::Load});
    }

    // Stiffeners across the web.
    for (double x : StiffenerPositions(inputs.Span, inputs.StiffenerSpacing)) {
        const double at = ElevationX(layout, x);
        layout.StiffenerX.push_back(at);
        layout.Lines.push_back({{at, girderTop}, {at, girderTop + girderDepth}, TElevationRole::Stiffener});
    }

    // Braces: a cross on the top flange at each brace point.
    const double cross = kBraceMark * th;
    if (braces) {
        for (double x : inputs.Braces)
            AddCross(layout, {ElevationX(layout, x), girderTop}, cross);
    }

    const double ground = AddSupports(layout, right, girderTop + girderDepth, th);
    const double dimensionY = AddSpanDimension(layout, right, ground, inputs.Span, low, high, measure, format);

    // The legend: what the crosses mean, or that the flange is braced all along.
    if (legend) {
        const double y = dimensionY + th * 1.3;
        double x = low;
        if (braces) {
            AddCross(layout, {x + cross, y + th / 2}, cross);
            x += 2 * cross + th * 0.4;
        }
        const std::string note = braces ? "brace of the top flange" : "top flange braced continuously";
        layout.Texts.push_back({note, {x, y, measure(note).Width, th}, TElevationRole::Note});
    }
    layout.Bounds = BoundsOf(layout);
    return layout;
}

} // namespace sp
