// The example span the girder's tests and benchmarks share: a 48 in. plate girder with
// 16 x 1-1/4 flanges over 60 ft, braced at its thirds, wD 1 and wL 2 kip/ft, and a point load
// of 20 kips dead and 30 live at each brace.
#pragma once

#include "engine/section.h"
#include "girder/girder.h"

namespace sp::test {

/// A plate girder that makes a sensible 60 ft span.
inline constexpr TPlates kSpanGirder{16, 1.25, 48, 0.5, 16, 1.25};

/// 60 ft, braced at thirds, a point load at each brace.
inline TGirderInputs ExampleSpan()
{
    TGirderInputs girder;
    girder.Span = 60;
    girder.Dead = 1;
    girder.Live = 2;
    girder.Points = {{20, 20, 30}, {40, 20, 30}};
    girder.Braces = {20, 40};
    return girder;
}

} // namespace sp::test
