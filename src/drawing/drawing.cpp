#include "drawing/drawing.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace sp {

namespace {

// The height of the tw dimension: the middle of the longest stretch of the web that no axis
// crosses, so that its text stays clear of the axis lines.
double TwDimensionHeight(const TSection &S)
{
    const double bottom = S.tft;
    const double top = S.tft + S.hw;
    std::array<double, 5> stops{bottom, top, std::clamp(S.yt, bottom, top), std::clamp(S.PNA_yt, bottom, top),
                                std::clamp(S.yt + S.yo, bottom, top)};
    std::sort(stops.begin(), stops.end());
    double best = (bottom + top) / 2;
    double longest = -1;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (stops[i] - stops[i - 1] > longest) {
            longest = stops[i] - stops[i - 1];
            best = (stops[i] + stops[i - 1]) / 2;
        }
    }
    return best;
}

} // namespace

TSectionDrawing BuildSectionDrawing(const TSection &S, bool depthGiven, const TNumberFormat &format)
{
    TSectionDrawing drawing;
    const double webBottom = S.tft;
    const double webTop = S.tft + S.hw;
    drawing.Plates = {{{"compression-flange", {-S.bfc / 2, webTop, S.bfc, S.tfc}},
                       {"web", {-S.tw / 2, webBottom, S.tw, S.hw}},
                       {"tension-flange", {-S.bft / 2, 0, S.bft, S.tft}}}};
    drawing.Width = std::max(S.bfc, S.bft);
    drawing.Depth = S.d;

    using enum TDimensionSide;
    auto dimension = [&](const char *symbol, double value, TDrawingPoint from, TDrawingPoint to, TDimensionSide side,
                         bool typed) {
        return TDrawingDimension{symbol, value, FormatNumberTrimmed(value, 4, format), from, to, side, typed};
    };
    const double twHeight = TwDimensionHeight(S);
    // Extension lines start at the tip of the plate whose face they mark.
    drawing.Dimensions = {
        dimension("bfc", S.bfc, {-S.bfc / 2, S.d}, {S.bfc / 2, S.d}, Above, true),
        dimension("tfc", S.tfc, {S.bfc / 2, webTop}, {S.bfc / 2, S.d}, Right, true),
        dimension("hw", S.hw, {S.bft / 2, webBottom}, {S.bfc / 2, webTop}, Right, !depthGiven),
        dimension("tw", S.tw, {-S.tw / 2, twHeight}, {S.tw / 2, twHeight}, Across, true),
        dimension("bft", S.bft, {-S.bft / 2, 0}, {S.bft / 2, 0}, Below, true),
        dimension("tft", S.tft, {S.bft / 2, 0}, {S.bft / 2, webBottom}, Right, true),
        dimension("d", S.d, {-S.bft / 2, 0}, {-S.bfc / 2, S.d}, Left, depthGiven),
    };
    drawing.Axes = {{{TAxisKind::Elastic, "elastic-axis", "ENA", S.yt},
                     {TAxisKind::Plastic, "plastic-axis", "PNA", S.PNA_yt},
                     {TAxisKind::ShearCentre, "shear-centre", "SC", S.yt + S.yo}}};

    drawing.Title = "Welded I-section:";
    const char *separator = " ";
    for (const TDrawingDimension &dim : drawing.Dimensions) {
        if (!dim.Typed)
            continue;
        drawing.Title += separator;
        drawing.Title += dim.Symbol;
        drawing.Title += ' ';
        drawing.Title += dim.Text;
        separator = ", ";
    }
    return drawing;
}

// ---- Layout ------------------------------------------------------------------------------

namespace {

// Distances of the drawing, all in proportion to the height of a line of text.
struct TMetrics {
    double Gap;           // text to its line
    double ExtensionGap;  // plate to the start of an extension line
    double ExtensionOver; // extension line beyond the dimension line
    double Column;        // girder to the first dimension line
    double AxisOver;      // axis line beyond the girder
    double ArrowLength;
    double ArrowHalfWidth;
    double Pad;         // least room between a text and anything else
    double TextSpacing; // least room between texts side by side: a digit, so two never read as one
    double Margin;      // around the whole drawing
    double MarkRadius;
    double LineWidth;

    explicit TMetrics(double textHeight)
        : Gap(0.3 * textHeight), ExtensionGap(0.25 * textHeight), ExtensionOver(0.25 * textHeight),
          Column(1.1 * textHeight), AxisOver(0.6 * textHeight), ArrowLength(0.6 * textHeight),
          ArrowHalfWidth(0.2 * textHeight), Pad(0.15 * textHeight), TextSpacing(0.5 * textHeight),
          Margin(0.5 * textHeight), MarkRadius(0.3 * textHeight), LineWidth(std::max(textHeight / 13, 0.5))
    {}
};

struct TTextSizes {
    double TextHeight = 0;
    std::array<TTextSize, kDrawingDimensions> Dimensions;
    std::array<TTextSize, 3> Axes;
    double WidestAxisLabel = 0;
};

TTextSizes MeasureTexts(const TSectionDrawing &drawing, const TTextMeasure &measure)
{
    TTextSizes sizes;
    sizes.TextHeight = measure("0").Height;
    for (std::size_t i = 0; i < kDrawingDimensions; ++i)
        sizes.Dimensions[i] = measure(drawing.Dimensions[i].Text);
    for (std::size_t i = 0; i < drawing.Axes.size(); ++i) {
        sizes.Axes[i] = measure(drawing.Axes[i].Label);
        sizes.WidestAxisLabel = std::max(sizes.WidestAxisLabel, sizes.Axes[i].Width);
    }
    return sizes;
}

// Something a text must keep clear of; its owner's own text may touch it.
struct TObstacle {
    TDrawingRect Rect;
    int Owner;
    bool Text = false;
};

constexpr int kNoOwner = -1;
constexpr int kAxisOwner = 100; // + axis index

TDrawingRect LineRect(const TLayoutLine &line)
{
    const double x = std::min(line.A.X, line.B.X);
    const double y = std::min(line.A.Y, line.B.Y);
    return {x, y, std::max(line.A.X, line.B.X) - x, std::max(line.A.Y, line.B.Y) - y};
}

TDrawingRect Union(const TDrawingRect &a, const TDrawingRect &b)
{
    const double x = std::min(a.X, b.X);
    const double y = std::min(a.Y, b.Y);
    return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

TDrawingRect CentredBox(TDrawingPoint centre, TTextSize size)
{
    return {centre.X - size.Width / 2, centre.Y - size.Height / 2, size.Width, size.Height};
}

// A text to place: its ideal centre, the axis it may slide along, and the point on its line
// that a leader starts from once it has slid away.
struct TTextRequest {
    TTextSize Size;
    TDrawingPoint Ideal;
    bool SlidesVertically;
    int Prefer; // -1 towards smaller coordinates, +1 larger, 0 the nearer
    TDrawingPoint Anchor;
    int Owner;
};

// The centre nearest to the ideal one, along the text's axis, where the box keeps its room
// from every obstacle but its owner's.
double NearestFreeCentre(const std::vector<TObstacle> &obstacles, const TTextRequest &request, const TMetrics &m)
{
    const bool vertical = request.SlidesVertically;
    const double halfAcross = (vertical ? request.Size.Width : request.Size.Height) / 2;
    const double halfAlong = (vertical ? request.Size.Height : request.Size.Width) / 2;
    const double across = vertical ? request.Ideal.X : request.Ideal.Y;
    const double ideal = vertical ? request.Ideal.Y : request.Ideal.X;

    struct TSpan {
        double Low, High;
    };
    std::vector<TSpan> blocked;
    blocked.reserve(obstacles.size());
    for (const TObstacle &o : obstacles) {
        if (o.Owner == request.Owner && o.Owner != kNoOwner)
            continue;
        const double padX = o.Text ? m.TextSpacing : m.Pad;
        const double padAcross = vertical ? padX : m.Pad;
        const double padAlong = vertical ? m.Pad : padX;
        const double low = vertical ? o.Rect.X : o.Rect.Y;
        const double high = vertical ? o.Rect.Right() : o.Rect.Bottom();
        if (high + padAcross <= across - halfAcross || low - padAcross >= across + halfAcross)
            continue;
        const double alongLow = vertical ? o.Rect.Y : o.Rect.X;
        const double alongHigh = vertical ? o.Rect.Bottom() : o.Rect.Right();
        blocked.push_back({alongLow - padAlong - halfAlong, alongHigh + padAlong + halfAlong});
    }
    std::sort(blocked.begin(), blocked.end(), [](const TSpan &a, const TSpan &b) { return a.Low < b.Low; });

    std::size_t i = 0;
    while (i < blocked.size()) {
        TSpan merged = blocked[i++];
        while (i < blocked.size() && blocked[i].Low <= merged.High)
            merged.High = std::max(merged.High, blocked[i++].High);
        if (ideal <= merged.Low || ideal >= merged.High)
            continue;
        // Inside: leave by the nearer end, favouring the preferred side by one text length.
        const double bias = 2 * halfAlong;
        const double costLow = (ideal - merged.Low) - (request.Prefer < 0 ? bias : 0);
        const double costHigh = (merged.High - ideal) - (request.Prefer > 0 ? bias : 0);
        return costLow <= costHigh ? merged.Low : merged.High;
    }
    return ideal;
}

// Whether a segment passes through the inside of a rectangle (parametric clipping).
bool Crosses(const TLayoutLine &line, const TDrawingRect &r)
{
    double t0 = 0, t1 = 1;
    const double dx = line.B.X - line.A.X;
    const double dy = line.B.Y - line.A.Y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.A.X - r.X, r.Right() - line.A.X, line.A.Y - r.Y, r.Bottom() - line.A.Y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1)
            return false;
    }
    return true;
}

// The text at a free centre along one axis; a leader once it no longer sits beside its anchor.
TLayoutText TextAlong(const std::vector<TObstacle> &obstacles, TTextRequest request, bool vertical, const TMetrics &m)
{
    // Beside its anchor: still on the line beside it, and level with it.
    const bool alongOwnAxis = vertical == request.SlidesVertically;
    request.SlidesVertically = vertical;
    TDrawingPoint centre = request.Ideal;
    (vertical ? centre.Y : centre.X) = NearestFreeCentre(obstacles, request, m);

    TLayoutText text;
    text.Box = CentredBox(centre, request.Size);
    const bool level = vertical ? request.Anchor.Y >= text.Box.Y && request.Anchor.Y <= text.Box.Bottom()
                                : request.Anchor.X >= text.Box.X && request.Anchor.X <= text.Box.Right();
    const bool moved = centre.X != request.Ideal.X || centre.Y != request.Ideal.Y;
    if (moved && !(alongOwnAxis && level)) {
        text.HasLeader = true;
        const TDrawingPoint nearest{std::clamp(request.Anchor.X, text.Box.X, text.Box.Right()),
                                    std::clamp(request.Anchor.Y, text.Box.Y, text.Box.Bottom())};
        text.Leader = {request.Anchor, nearest};
    }
    return text;
}

double Displacement(const TLayoutText &text, const TTextRequest &request)
{
    return std::hypot(text.Box.X + text.Box.Width / 2 - request.Ideal.X,
                      text.Box.Y + text.Box.Height / 2 - request.Ideal.Y);
}

// Places a text along its own axis, or across it when that moves it less; a leader that
// would run through a text already placed rules its position out while the other is clear.
TLayoutText PlaceText(std::vector<TObstacle> &obstacles, std::size_t firstText, const TTextRequest &request,
                      const TMetrics &m)
{
    TLayoutText best = TextAlong(obstacles, request, request.SlidesVertically, m);
    if (best.HasLeader) {
        auto crossesText = [&](const TLayoutText &text) {
            if (!text.HasLeader)
                return false;
            for (std::size_t i = firstText; i < obstacles.size(); ++i)
                if (Crosses(text.Leader, obstacles[i].Rect))
                    return true;
            return false;
        };
        const TLayoutText other = TextAlong(obstacles, request, !request.SlidesVertically, m);
        const bool bestCrosses = crossesText(best);
        const bool otherCrosses = crossesText(other);
        if ((bestCrosses && !otherCrosses)
            || (bestCrosses == otherCrosses && Displacement(other, request) < Displacement(best, request)))
            best = other;
    }
    obstacles.push_back({best.Box, kNoOwner, true});
    return best;
}

// An arrow head with its tip at `tip`, pointing along the unit vector (ux, uy).
TArrowHead Arrow(TDrawingPoint tip, double ux, double uy, const TMetrics &m)
{
    const TDrawingPoint base{tip.X - ux * m.ArrowLength, tip.Y - uy * m.ArrowLength};
    return {tip, TDrawingPoint{base.X - uy * m.ArrowHalfWidth, base.Y + ux * m.ArrowHalfWidth},
            TDrawingPoint{base.X + uy * m.ArrowHalfWidth, base.Y - ux * m.ArrowHalfWidth}};
}

// Arrow heads at both ends of the dimension line; outside ones point inwards with tails.
void SetArrows(TLayoutDimension &dim, bool outside, const TMetrics &m)
{
    const TLayoutLine &line = dim.Line;
    const double length = std::hypot(line.B.X - line.A.X, line.B.Y - line.A.Y);
    const double ux = length > 0 ? (line.B.X - line.A.X) / length : 1;
    const double uy = length > 0 ? (line.B.Y - line.A.Y) / length : 0;
    dim.ArrowsOutside = outside;
    const double sign = outside ? -1 : 1;
    dim.Arrows = {Arrow(line.A, -ux * sign, -uy * sign, m), Arrow(line.B, ux * sign, uy * sign, m)};
    if (outside) {
        const double reach = 2.5 * m.ArrowLength;
        dim.Tails = {TLayoutLine{line.A, {line.A.X - ux * reach, line.A.Y - uy * reach}},
                     TLayoutLine{line.B, {line.B.X + ux * reach, line.B.Y + uy * reach}}};
    }
}

bool SameLine(const TLayoutLine &a, const TLayoutLine &b)
{
    constexpr double kSame = 1e-6;
    auto near = [](TDrawingPoint p, TDrawingPoint q) {
        return std::abs(p.X - q.X) <= kSame * (1 + std::abs(p.X)) && std::abs(p.Y - q.Y) <= kSame * (1 + std::abs(p.Y));
    };
    return near(a.A, b.A) && near(a.B, b.B);
}

// The whole drawing at one scale, the section point (0, 0) at device (0, 0).
// An axis line from left of the girder through its mark (to the mark for the shear centre),
// and where its label would go.
TTextRequest LayOutAxis(const TDrawingAxis &source, TDrawingPoint mark, double axisEndX, const TDrawingRect &girder,
                        const TMetrics &m, TTextSize size, int owner, TLayoutAxis &axis)
{
    axis.Mark = mark;
    const double y = axis.Mark.Y;
    const double far = source.Kind == TAxisKind::ShearCentre ? -m.MarkRadius : girder.Right() + m.AxisOver;
    axis.Line = {{axisEndX, y}, {far, y}};
    TTextRequest request{};
    request.Size = size;
    request.Anchor = {axisEndX, y};
    request.Ideal = {axisEndX - m.Gap - request.Size.Width / 2, y};
    request.SlidesVertically = true;
    request.Prefer = 0;
    request.Owner = owner;
    return request;
}

// A chain's shared face gets one extension line: those the earlier dimensions draw go.
void DropDrawnExtensions(TLayoutDimension &dim, std::span<const TLayoutDimension> earlier)
{
    int kept = 0;
    for (int e = 0; e < dim.ExtensionCount; ++e) {
        bool drawn = false;
        for (const TLayoutDimension &other : earlier)
            for (int f = 0; f < other.ExtensionCount; ++f)
                drawn = drawn || SameLine(dim.Extensions[e], other.Extensions[f]);
        if (!drawn)
            dim.Extensions[kept++] = dim.Extensions[e];
    }
    dim.ExtensionCount = kept;
}

// Bounds of everything drawn.
TDrawingRect DrawnBounds(const TDrawingLayout &layout, const TDrawingRect &girder, const TMetrics &m)
{
    TDrawingRect bounds = girder;
    auto add = [&bounds](const TDrawingRect &r) { bounds = Union(bounds, r); };
    auto addText = [&](const TLayoutText &text) {
        add(text.Box);
        if (text.HasLeader)
            add(LineRect(text.Leader));
    };
    for (const TLayoutDimension &dim : layout.Dimensions) {
        add(LineRect(dim.Line));
        for (const TArrowHead &arrow : dim.Arrows)
            for (const TDrawingPoint &p : arrow)
                add({p.X, p.Y, 0, 0});
        if (dim.ArrowsOutside)
            for (const TLayoutLine &t : dim.Tails)
                add(LineRect(t));
        for (int e = 0; e < dim.ExtensionCount; ++e)
            add(LineRect(dim.Extensions[e]));
        addText(dim.Label);
    }
    for (const TLayoutAxis &axis : layout.Axes) {
        add(LineRect(axis.Line));
        add(CentredBox(axis.Mark, {2 * m.MarkRadius, 2 * m.MarkRadius}));
        addText(axis.Label);
    }
    return bounds;
}

TDrawingLayout LayoutAtScale(const TSectionDrawing &drawing, double scale, const TMetrics &m, const TTextSizes &sizes)
{
    TDrawingLayout layout;
    layout.Scale = scale;
    layout.TextHeight = sizes.TextHeight;
    layout.MarkRadius = m.MarkRadius;
    layout.LineWidth = m.LineWidth;
    auto device = [scale](TDrawingPoint p) { return TDrawingPoint{scale * p.X, -scale * p.Y}; };

    std::vector<TObstacle> obstacles;
    obstacles.reserve(48);
    TDrawingRect girder;
    for (std::size_t i = 0; i < layout.Plates.size(); ++i) {
        const TDrawingRect &r = drawing.Plates[i].Rect;
        const double width = std::max(scale * r.Width, 1.0);
        const double height = std::max(scale * r.Height, 1.0);
        const TDrawingPoint centre = device({r.X + r.Width / 2, r.Y + r.Height / 2});
        layout.Plates[i] = CentredBox(centre, {width, height});
        girder = i == 0 ? layout.Plates[i] : Union(girder, layout.Plates[i]);
        obstacles.push_back({layout.Plates[i], kNoOwner});
    }
    const TDrawingRect &web = layout.Plates[1];

    const double aboveY = girder.Y - m.Column;
    const double belowY = girder.Bottom() + m.Column;
    const double rightX = girder.Right() + m.Column;
    const double axisEndX = girder.X - m.AxisOver;
    const double leftX = axisEndX - m.Gap - sizes.WidestAxisLabel - m.Column;
    const double tail = 2.5 * m.ArrowLength;

    std::array<TTextRequest, kDrawingDimensions> requests;
    for (std::size_t i = 0; i < kDrawingDimensions; ++i) {
        const TDrawingDimension &source = drawing.Dimensions[i];
        TLayoutDimension &dim = layout.Dimensions[i];
        const TDrawingPoint a = device(source.From);
        const TDrawingPoint b = device(source.To);
        const TTextSize size = sizes.Dimensions[i];
        TTextRequest &request = requests[i];
        request.Size = size;
        request.Owner = static_cast<int>(i);
        request.Prefer = 0;
        switch (source.Side) {
        case TDimensionSide::Above:
        case TDimensionSide::Below: {
            const bool above = source.Side == TDimensionSide::Above;
            const double y = above ? aboveY : belowY;
            const double toward = above ? -1 : 1;
            dim.Line = {{a.X, y}, {b.X, y}};
            dim.Extensions = {TLayoutLine{{a.X, a.Y + toward * m.ExtensionGap}, {a.X, y + toward * m.ExtensionOver}},
                              TLayoutLine{{b.X, b.Y + toward * m.ExtensionGap}, {b.X, y + toward * m.ExtensionOver}}};
            dim.ExtensionCount = 2;
            request.Anchor = {(a.X + b.X) / 2, y};
            request.Ideal = {request.Anchor.X, y + toward * (m.Gap + size.Height / 2)};
            request.SlidesVertically = false;
            break;
        }
        case TDimensionSide::Left:
        case TDimensionSide::Right: {
            const bool right = source.Side == TDimensionSide::Right;
            const double x = right ? rightX : leftX;
            const double toward = right ? 1 : -1;
            dim.Line = {{x, a.Y}, {x, b.Y}};
            dim.Extensions = {TLayoutLine{{a.X + toward * m.ExtensionGap, a.Y}, {x + toward * m.ExtensionOver, a.Y}},
                              TLayoutLine{{b.X + toward * m.ExtensionGap, b.Y}, {x + toward * m.ExtensionOver, b.Y}}};
            dim.ExtensionCount = 2;
            request.Anchor = {x, (a.Y + b.Y) / 2};
            request.Ideal = {x + toward * (m.Gap + size.Width / 2), request.Anchor.Y};
            request.SlidesVertically = true;
            // A text that must move goes outwards: up for the top of the chain, down for its foot.
            const double middle = girder.Y + girder.Height / 2;
            request.Prefer = request.Anchor.Y < middle - girder.Height / 4   ? -1
                             : request.Anchor.Y > middle + girder.Height / 4 ? 1
                                                                             : 0;
            break;
        }
        case TDimensionSide::Across:
            // Between the faces of the web as drawn; the text beside the left arrow's tail.
            dim.Line = {{web.X, a.Y}, {web.Right(), b.Y}};
            dim.ExtensionCount = 0;
            request.Anchor = {web.X - tail, a.Y};
            request.Ideal = {request.Anchor.X - m.Gap - size.Width / 2, a.Y};
            request.SlidesVertically = false;
            request.Prefer = -1;
            break;
        }
        const double length = std::hypot(dim.Line.B.X - dim.Line.A.X, dim.Line.B.Y - dim.Line.A.Y);
        SetArrows(dim, source.Side == TDimensionSide::Across || length < 2.5 * m.ArrowLength, m);

        DropDrawnExtensions(dim, std::span(layout.Dimensions.data(), i));

        obstacles.push_back({LineRect(dim.Line), request.Owner});
        for (int e = 0; e < dim.ExtensionCount; ++e)
            obstacles.push_back({LineRect(dim.Extensions[e]), request.Owner});
        if (dim.ArrowsOutside)
            for (const TLayoutLine &t : dim.Tails)
                obstacles.push_back({LineRect(t), request.Owner});
    }

    std::array<TTextRequest, 3> axisRequests;
    for (std::size_t i = 0; i < layout.Axes.size(); ++i) {
        TLayoutAxis &axis = layout.Axes[i];
        axisRequests[i] = LayOutAxis(drawing.Axes[i], device({0, drawing.Axes[i].Height}), axisEndX, girder, m,
                                     sizes.Axes[i], kAxisOwner + static_cast<int>(i), axis);
        obstacles.push_back({LineRect(axis.Line), axisRequests[i].Owner});
    }

    // Outer texts first, then the chain from its middle, the depth, the web and the axis labels.
    const std::size_t firstText = obstacles.size();
    for (std::size_t i : {0, 4, 2, 1, 5, 6, 3})
        layout.Dimensions[i].Label = PlaceText(obstacles, firstText, requests[i], m);
    for (std::size_t i = 0; i < layout.Axes.size(); ++i)
        layout.Axes[i].Label = PlaceText(obstacles, firstText, axisRequests[i], m);

    layout.Bounds = DrawnBounds(layout, girder, m);
    return layout;
}

void Shift(TDrawingPoint &p, double dx, double dy)
{
    p.X += dx;
    p.Y += dy;
}

void Shift(TDrawingRect &r, double dx, double dy)
{
    r.X += dx;
    r.Y += dy;
}

void Shift(TLayoutLine &line, double dx, double dy)
{
    Shift(line.A, dx, dy);
    Shift(line.B, dx, dy);
}

void Shift(TLayoutText &text, double dx, double dy)
{
    Shift(text.Box, dx, dy);
    Shift(text.Leader, dx, dy);
}

void Shift(TDrawingLayout &layout, double dx, double dy)
{
    Shift(layout.Origin, dx, dy);
    Shift(layout.Bounds, dx, dy);
    for (TDrawingRect &plate : layout.Plates)
        Shift(plate, dx, dy);
    for (TLayoutDimension &dim : layout.Dimensions) {
        Shift(dim.Line, dx, dy);
        for (TArrowHead &arrow : dim.Arrows)
            for (TDrawingPoint &p : arrow)
                Shift(p, dx, dy);
        for (TLayoutLine &t : dim.Tails)
            Shift(t, dx, dy);
        for (TLayoutLine &e : dim.Extensions)
            Shift(e, dx, dy);
        Shift(dim.Label, dx, dy);
    }
    for (TLayoutAxis &axis : layout.Axes) {
        Shift(axis.Line, dx, dy);
        Shift(axis.Mark, dx, dy);
        Shift(axis.Label, dx, dy);
    }
}

} // namespace

TDrawingLayout LayoutSectionDrawing(const TSectionDrawing &drawing, double width, double height,
                                    const TTextMeasure &measure)
{
    const TTextSizes sizes = MeasureTexts(drawing, measure);
    const TMetrics m(sizes.TextHeight);
    const double girderWidth = drawing.Width > 0 ? drawing.Width : 1;
    const double girderDepth = drawing.Depth > 0 ? drawing.Depth : 1;
    const double roomWidth = width - 2 * m.Margin;
    const double roomHeight = height - 2 * m.Margin;
    // A window too small for the texts still gets a drawing, however tiny.
    constexpr double kLeastScale = 1e-6;

    // What the texts add around the girder hardly depends on the scale: a few rounds settle it.
    double scale = std::max(std::min(width / girderWidth, height / girderDepth) / 2, kLeastScale);
    TDrawingLayout layout;
    for (int round = 0; round < 8; ++round) {
        layout = LayoutAtScale(drawing, scale, m, sizes);
        const double aroundWidth = layout.Bounds.Width - scale * girderWidth;
        const double aroundHeight = layout.Bounds.Height - scale * girderDepth;
        const double next = std::max(
            std::min((roomWidth - aroundWidth) / girderWidth, (roomHeight - aroundHeight) / girderDepth), kLeastScale);
        if (std::abs(next - scale) <= 1e-9 * scale)
            break;
        scale = next;
    }
    // Texts that moved at the last scale may need a little more room.
    for (int round = 0; round < 8; ++round) {
        layout = LayoutAtScale(drawing, scale, m, sizes);
        const double over = std::max(layout.Bounds.Width / roomWidth, layout.Bounds.Height / roomHeight);
        if (!(over > 1 + 1e-9) || scale <= kLeastScale)
            break;
        scale = std::max(scale / over * 0.999, kLeastScale);
    }
    Shift(layout, (width - layout.Bounds.Width) / 2 - layout.Bounds.X,
          (height - layout.Bounds.Height) / 2 - layout.Bounds.Y);
    return layout;
}

// ---- Sheet -------------------------------------------------------------------------------

namespace {

// Pieces of a line of text joined with blanks, as many on a line as fit `room`; a piece
// wider than the room gets a line of its own.
std::vector<std::string> FillLines(std::span<const std::string_view> pieces, double room, const TTextMeasure &measure)
{
    std::vector<std::string> lines;
    for (const std::string_view piece : pieces) {
        if (!lines.empty() && measure(lines.back() + ' ' + std::string(piece)).Width <= room)
            (lines.back() += ' ') += piece;
        else
            lines.emplace_back(piece);
    }
    return lines;
}

// The title's lines: broken after its colon and the commas between the plates, in as few
// lines as fit `room`, of widths as even as they can be. A decimal comma is never followed
// by a blank, so no number is broken.
std::vector<std::string> WrapTitle(std::string_view title, double room, const TTextMeasure &measure)
{
    std::vector<std::string_view> pieces;
    double widest = 0;
    while (!title.empty()) {
        std::size_t end = std::min(title.find(", "), title.find(": "));
        end = end == std::string_view::npos ? title.size() : end + 1;
        pieces.push_back(title.substr(0, end));
        widest = std::max(widest, measure(pieces.back()).Width);
        title.remove_prefix(std::min(end + 1, title.size()));
    }
    std::vector<std::string> lines = FillLines(pieces, room, measure);
    // The narrowest room that keeps the count: filling less greedily evens the lines.
    double low = widest;
    double high = room;
    if (lines.size() < 2 || low >= high)
        return lines;
    // To a hundredth of a line's height: finer changes no break.
    const double precision = measure("0").Height / 100;
    for (int step = 0; step < 64 && high - low > precision; ++step) {
        const double middle = (low + high) / 2;
        (FillLines(pieces, middle, measure).size() <= lines.size() ? high : low) = middle;
    }
    return FillLines(pieces, high, measure);
}

} // namespace

TDrawingSheet LayoutDrawingSheet(const TSectionDrawing &drawing, double width, double height,
                                 const TTextMeasure &measure, const TTextMeasure &measureBold)
{
    const double textHeight = measure("0").Height;
    const TMetrics m(textHeight);
    TDrawingSheet sheet;
    double headingHeight = 0;
    auto addLine = [&](std::string text, bool bold) {
        const TTextSize size = (bold ? measureBold : measure)(text);
        sheet.Heading.push_back(
            {std::move(text), bold, {(width - size.Width) / 2, headingHeight, size.Width, size.Height}});
        headingHeight += size.Height;
    };
    for (std::string &line : WrapTitle(drawing.Title, width - 2 * m.Margin, measureBold))
        addLine(std::move(line), true);
    addLine(kDrawingUnitsLine, false);

    // A line below the heading, and the drawing's own margin.
    const double gap = textHeight;
    sheet.Drawing =
        LayoutSectionDrawing(drawing, width, std::max(height - m.Margin - headingHeight - gap, 0.0), measure);
    const TDrawingRect &drawn = sheet.Drawing.Bounds;
    // Heading and drawing as one block, centred down the area.
    const double top = std::max(m.Margin, (height - headingHeight - gap - drawn.Height) / 2);
    for (THeadingLine &line : sheet.Heading)
        Shift(line.Box, 0, top);
    Shift(sheet.Drawing, 0, top + headingHeight + gap - drawn.Y);

    sheet.Bounds = sheet.Drawing.Bounds;
    for (const THeadingLine &line : sheet.Heading)
        sheet.Bounds = Union(sheet.Bounds, line.Box);
    return sheet;
}

// ---- Colours -----------------------------------------------------------------------------

const TDrawingColours &DrawingColours(bool greyed)
{
    static constexpr TDrawingColours kLive{0xC9D6E3, 0x1F2D3D, 0x202020, 0x1565C0, 0xC62828, 0x2E7D32};
    static constexpr TDrawingColours kGreyed{0xEDEDED, 0xB0B0B0, 0xB0B0B0, 0xBDBDBD, 0xBDBDBD, 0xBDBDBD};
    return greyed ? kGreyed : kLive;
}

std::span<const double> AxisDashes(TAxisKind kind)
{
    // Elastic: dash-dot, a centre line's pattern; plastic: dashed; the shear centre's leader: dotted.
    static constexpr double kElastic[] = {0.9, 0.25, 0.12, 0.25};
    static constexpr double kPlastic[] = {0.5, 0.3};
    static constexpr double kShearCentre[] = {0.12, 0.25};
    switch (kind) {
    case TAxisKind::Elastic: return kElastic;
    case TAxisKind::Plastic: return kPlastic;
    case TAxisKind::ShearCentre: return kShearCentre;
    }
    return {};
}

std::uint32_t AxisColour(const TDrawingColours &colours, TAxisKind kind)
{
    switch (kind) {
    case TAxisKind::Elastic: return colours.Elastic;
    case TAxisKind::Plastic: return colours.Plastic;
    case TAxisKind::ShearCentre: return colours.ShearCentre;
    }
    return colours.Dimension;
}

} // namespace sp
