// The section drawing: the girder to scale with its dimensions and axes, for the drawing
// window, its exports and the command-line SVG.
//
// Two steps, both pure. BuildSectionDrawing turns a computed section into primitives in
// section units (x from the web's centre line, right positive; y up from the bottom face).
// LayoutSectionDrawing fits them into a device area (x right, y down) at one scale for both
// directions and places every text so that none overlaps another or a plate; the renderers
// (QPainter in document/, SectionDrawingSvg here) only draw what it placed.
//
// Sides: bfc above, bft below, the chain tfc-hw-tft on the right, the overall depth d on
// the left with the axis labels between it and the girder, tw across the web with its text
// beside the web.
#pragma once

#include "engine/section.h"
#include "run/number.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sp {

/// A point: section units [in.] in a TSectionDrawing, device units in a TDrawingLayout.
struct TDrawingPoint {
    double X = 0;
    double Y = 0;
};

/// A rectangle. In a TSectionDrawing (X, Y) is the bottom-left corner (y up) [in.]; in a
/// TDrawingLayout it is the top-left corner (y down) [device units].
struct TDrawingRect {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;

    double Right() const { return X + Width; }
    double Bottom() const { return Y + Height; } ///< larger Y: the top edge in section units
};

struct TDrawingPlate {
    const char *Id;    ///< "compression-flange", "web", "tension-flange"
    TDrawingRect Rect; ///< [in.]
};

/// Where a dimension line sits relative to the girder.
enum class TDimensionSide : std::uint8_t { Above, Below, Left, Right, Across };

struct TDrawingDimension {
    const char *Symbol; ///< "bfc", "tfc", "hw", "tw", "bft", "tft", "d"
    double Value = 0;   ///< [in.]
    std::string Text;   ///< the value rounded as the report prints it (4 decimals), trailing zeros dropped
    TDrawingPoint From; ///< measured segment on the girder, left or bottom end [in.]
    TDrawingPoint To;   ///< right or top end [in.]
    TDimensionSide Side = TDimensionSide::Above;
    bool Typed = true; ///< one of the six typed sizes (d instead of hw under the depth option)
};

enum class TAxisKind : std::uint8_t { Elastic, Plastic, ShearCentre };

struct TDrawingAxis {
    TAxisKind Kind;
    const char *Id;    ///< "elastic-axis", "plastic-axis", "shear-centre"
    const char *Label; ///< "ENA", "PNA", "SC"
    double Height = 0; ///< above the bottom face [in.]; the shear centre lies on the centre line
};

inline constexpr std::size_t kDrawingDimensions = 7;

struct TSectionDrawing {
    /// Compression flange, web, tension flange.
    std::array<TDrawingPlate, 3> Plates;
    /// bfc, tfc, hw, tw, bft, tft, d.
    std::array<TDrawingDimension, kDrawingDimensions> Dimensions;
    /// Elastic neutral axis (yt), plastic neutral axis (PNA_yt), shear centre (yt + yo).
    std::array<TDrawingAxis, 3> Axes;
    double Width = 0;  ///< the wider flange [in.]
    double Depth = 0;  ///< overall depth d [in.]
    std::string Title; ///< names the six typed sizes, e.g. "Welded I-section: bfc 14.7, tfc 1.03, ..."
};

/// The line under the title wherever the drawing goes on a page or into a file.
inline constexpr char kDrawingUnitsLine[] = "Dimensions in inches";

/// The drawing of a computed section. `depthGiven`: the web was typed as the overall depth d
/// (the title names d instead of hw). Texts use `format`'s separators.
TSectionDrawing BuildSectionDrawing(const TSection &S, bool depthGiven, const TNumberFormat &format);

/// A text's extent in device units.
struct TTextSize {
    double Width = 0;
    double Height = 0;
};

/// Measures a text as the renderer will draw it.
using TTextMeasure = std::function<TTextSize(std::string_view text)>;

struct TLayoutLine {
    TDrawingPoint A;
    TDrawingPoint B;
};

/// A filled triangle, its first point the tip.
using TArrowHead = std::array<TDrawingPoint, 3>;

/// A placed text: drawn centred in Box. A text moved away from its line gets a leader from
/// the line to the nearest point of its box.
struct TLayoutText {
    TDrawingRect Box;
    bool HasLeader = false;
    TLayoutLine Leader;
};

struct TLayoutDimension {
    TLayoutLine Line;                 ///< between the arrow tips
    std::array<TArrowHead, 2> Arrows; ///< at Line.A and Line.B
    bool ArrowsOutside = false;       ///< too short for arrows inside: they point in from outside
    std::array<TLayoutLine, 2> Tails; ///< lines behind outside arrows (when ArrowsOutside)
    std::array<TLayoutLine, 2> Extensions;
    int ExtensionCount = 0; ///< one where a neighbour in the chain already drew it
    TLayoutText Label;      ///< the dimension's Text
};

struct TLayoutAxis {
    TLayoutLine Line;   ///< across the girder to the label column (the shear centre's: its leader)
    TDrawingPoint Mark; ///< on the centre line at the axis height
    TLayoutText Label;
};

/// Everything of a drawing placed in device units (x right, y down).
struct TDrawingLayout {
    double Scale = 0;                   ///< device units per section unit, both directions
    TDrawingPoint Origin;               ///< where the section point (0, 0) lies
    std::array<TDrawingRect, 3> Plates; ///< at least one device unit in either direction
    std::array<TLayoutDimension, kDrawingDimensions> Dimensions;
    std::array<TLayoutAxis, 3> Axes;
    double TextHeight = 0; ///< a line of text, the unit of the axes' dash patterns
    double MarkRadius = 0; ///< the axis marks' circles
    double LineWidth = 0;  ///< a thin line, in proportion to the text
    TDrawingRect Bounds;   ///< everything drawn
};

/// Fits the drawing into a width x height device area at one scale with margins for the
/// texts, centred. Plates thinner than one device unit are drawn one unit thick (about their
/// centre line). Texts never overlap each other or a plate.
TDrawingLayout LayoutSectionDrawing(const TSectionDrawing &drawing, double width, double height,
                                    const TTextMeasure &measure);

/// A line of the heading above the drawing, drawn centred in Box.
struct THeadingLine {
    std::string Text;
    bool Bold = false; ///< the title's lines; the units line is plain
    TDrawingRect Box;
};

/// The drawing on a page or picture of its own: its heading, then the drawing.
struct TDrawingSheet {
    std::vector<THeadingLine> Heading; ///< the title, wrapped after its commas, then the units line
    TDrawingLayout Drawing;
    TDrawingRect Bounds; ///< everything drawn
};

/// Lays out the title (measured bold by `measureBold`, wrapped to the width) and
/// kDrawingUnitsLine, with the drawing fitted below them, and centres the whole in the
/// width x height area. `measure` measures the plain texts, as LayoutSectionDrawing's.
TDrawingSheet LayoutDrawingSheet(const TSectionDrawing &drawing, double width, double height,
                                 const TTextMeasure &measure, const TTextMeasure &measureBold);

/// Colours shared by the renderers, 0xRRGGBB.
struct TDrawingColours {
    std::uint32_t PlateFill;
    std::uint32_t PlateOutline;
    std::uint32_t Dimension;
    std::uint32_t Elastic;
    std::uint32_t Plastic;
    std::uint32_t ShearCentre;
};

/// The live colours, or the faded ones of a drawing kept while a field is not valid.
const TDrawingColours &DrawingColours(bool greyed);

/// The colour of an axis kind within `colours`.
std::uint32_t AxisColour(const TDrawingColours &colours, TAxisKind kind);

/// The dash pattern of an axis line: dash, gap, dash, gap ... in text heights.
std::span<const double> AxisDashes(TAxisKind kind);

/// A standalone SVG document of the drawing: the plates as untransformed <rect class="plate">
/// in section units (y flipped by arithmetic: the top face at 0), dimension texts as
/// <text class="dimension">, the axes as elements with the axes' ids, the heading above as
/// <text class="title"> lines and a <text class="units">, and the title as <title>. Numbers
/// are written as the shortest text that reads back to the same double.
std::string SectionDrawingSvg(const TSectionDrawing &drawing);

} // namespace sp
