// The girder's elevation: a sketch of the span, not to scale vertically. The girder is a
// long rectangle on a pin (left) and a roller (right), with marks where its compression
// (top) flange is braced, an arrow per point load with its dead and live parts, the
// transverse stiffeners, and the span dimensioned below.
//
// LayoutElevation places everything in a device area (x right, y down) as plain primitives;
// the window only paints them.
#pragma once

#include "drawing/drawing.h"
#include "run/number.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sp {

/// A point load as the sketch labels it.
struct TElevationLoad {
    double X = 0;  ///< from the left support [ft]
    double PD = 0; ///< [kips]
    double PL = 0; ///< [kips]
};

/// What the sketch shows. Positions in ft from the left support.
struct TElevationInputs {
    double Span = 0; ///< L [ft], greater than 0
    std::vector<TElevationLoad> Loads;
    std::vector<double> Braces;             ///< brace points of the top flange, strictly inside the span
    bool ContinuousBracing = false;         ///< the top flange braced all along (Braces not drawn)
    std::optional<double> StiffenerSpacing; ///< a [ft]: stiffeners at a, 2a, ... from each support; none without
};

/// What a primitive shows: the renderer's colour and pen go by it.
enum class TElevationRole : std::uint8_t { Girder, Support, Brace, Load, Stiffener, Dimension, Note };

struct TElevationLine {
    TDrawingPoint A, B;
    TElevationRole Role = TElevationRole::Girder;
};

/// A closed polygon, filled or outlined.
struct TElevationPolygon {
    std::vector<TDrawingPoint> Points;
    bool Filled = false;
    TElevationRole Role = TElevationRole::Girder;
};

struct TElevationCircle {
    TDrawingPoint Centre;
    double Radius = 0;
    TElevationRole Role = TElevationRole::Support;
};

/// A text drawn centred in Box (measured by the renderer's measure).
struct TElevationText {
    std::string Text;
    TDrawingRect Box;
    TElevationRole Role = TElevationRole::Note;
};

/// The sketch placed in device units (x right, y down).
struct TElevationLayout {
    double Scale = 0;               ///< device units per ft along the span
    double Left = 0;                ///< x of the left support
    TDrawingRect Girder;            ///< the girder's rectangle; its top edge is the compression flange
    std::vector<double> StiffenerX; ///< x of each stiffener, left to right
    std::vector<TElevationLine> Lines;
    std::vector<TElevationPolygon> Polygons;
    std::vector<TElevationCircle> Circles;
    std::vector<TElevationText> Texts;
    double LineWidth = 1;
    TDrawingRect Bounds; ///< everything drawn
};

/// The x of a position along the span in a layout.
inline double ElevationX(const TElevationLayout &layout, double feet) { return layout.Left + feet * layout.Scale; }

/// The stiffeners' positions [ft]: at a, 2a, ... from each support up to the middle (one at
/// the middle where both sides meet there); none without a spacing or with a spacing of
/// half the span or more.
std::vector<double> StiffenerPositions(double span, std::optional<double> spacing);

/// Lays the sketch out in a width x height area: margins round it, every text inside, the
/// load labels in as many rows as keep them apart. Numbers use `format`'s separators.
TElevationLayout LayoutElevation(const TElevationInputs &inputs, double width, double height,
                                 const TTextMeasure &measure, const TNumberFormat &format);

} // namespace sp
