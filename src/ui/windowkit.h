// Small helpers shared by the program's windows.
#pragma once

#include "ui/formfont.h"

#include <functional>

class QUrl;
class QWidget;

namespace sp {

/// Opens a web address. Whether a browser came up is not checked: nothing is reported
/// either way. Windows that open addresses take one of these so that tests keep the
/// browser shut.
using TUrlOpener = std::function<void(const QUrl &)>;

/// The desktop's default browser.
void OpenUrlInBrowser(const QUrl &url);

/// Moves a top-level window so that it is centred on the available area of its screen.
void CentreOnScreen(QWidget *window);

/// Moves a tool window beside `main`: to its right, else to its left, tops level, shrunk to
/// and kept within the available area of main's screen (overlapping main when neither side
/// has room). Best called once the window is shown, when its frame is known.
void PlaceBesideWindow(QWidget *window, const QWidget *main);

} // namespace sp
