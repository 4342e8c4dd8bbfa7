// Small helpers shared by the program's secondary windows.
#pragma once

#include <QFont>

class QWidget;

namespace sp {

/// The forms' sans font at a pixel size: Tahoma, or Liberation Sans (close to its widths)
/// where Tahoma is not installed.
QFont FormFont(int pixelSize, bool bold = false);

/// Moves a top-level window so that it is centred on the available area of its screen.
void CentreOnScreen(QWidget *window);

} // namespace sp
