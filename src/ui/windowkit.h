// Small helpers shared by the program's secondary windows.
#pragma once

#include "ui/formfont.h"

class QWidget;

namespace sp {

/// Moves a top-level window so that it is centred on the available area of its screen.
void CentreOnScreen(QWidget *window);

} // namespace sp
