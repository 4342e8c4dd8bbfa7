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

} // namespace sp
