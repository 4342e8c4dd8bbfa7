// Small helpers shared by the program's windows.
#pragma once

#include "run/number.h"
#include "ui/formfont.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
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

/// The file `name` of a program in `programDir`: beside the program (the build tree), except
/// that an installed program (in the installation's bin folder) finds it at `installedFromBinDir`
/// relative to that folder, where a package puts it.
QString ProgramFilePathFor(const QString &programDir, const QString &installedFromBinDir, const QString &name);

/// Moves a tool window beside `main`: to its right, else to its left, tops level, shrunk to
/// and kept within the available area of main's screen (overlapping main when neither side
/// has room). Best called once the window is shown, when its frame is known.
void PlaceBesideWindow(QWidget *window, const QWidget *main);

/// The shortest text whose number, times `scale`, is `value` again, so that values set into
/// a field come back from it unchanged (a length kept in inches and shown in ft, scale 12).
QString FieldText(double value, double scale, const TNumberFormat &format);

/// A field's number; nothing when it is empty and `optional`, or when it is not a number.
/// The first failure goes to `error` (when that is still empty) as "name: why".
std::optional<double> ReadField(const QLineEdit *edit, const QString &name, bool optional,
                                const TNumberFormat &format, QString &error);

/// A label's text in `colour`; nothing gives back the style's own.
void SetColour(QLabel *label, const std::optional<QColor> &colour);

} // namespace sp
