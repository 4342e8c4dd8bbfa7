// The windows' font: Tahoma where it is installed, else Liberation Sans, whose widths are
// the closest (wider families clip the designed captions).
#pragma once

#include <QFont>

namespace sp {

/// Pixel sizes as designed: 11 px (8 pt at 96 dpi) for controls, 13 px (10 pt) for the
/// comments and the report.
inline constexpr int kFormFontPixels = 11;
inline constexpr int kTextFontPixels = 13;

QFont FormFont(int pixelSize = kFormFontPixels, bool bold = false);

} // namespace sp
