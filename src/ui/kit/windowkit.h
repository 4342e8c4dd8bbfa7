// Small helpers shared by the program's windows.
#pragma once

#include "engine/units.h"
#include "run/number.h"
#include "ui/kit/formfont.h"

#include <QColor>
#include <QList>
#include <QRect>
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

/// What placing a tool window goes by: frames in screen coordinates.
struct TToolPlacement {
    QRect Room;          ///< the available area of the main window's screen
    QRect Main;          ///< the main window's frame
    QList<QRect> Fields; ///< the main window's inputs, which a tool window should leave visible
    QList<QRect> Others; ///< the frames of the tool windows already open
    QSize Wanted;        ///< the frame size the window would like
    QSize Least;         ///< the smallest frame size at which it still shows everything
};

/// The frame for a tool window, within Room (so its title bar is on screen). In this order:
/// over none of Others (or as little as can be), clear of Main where the screen has room
/// (shrunk towards Least if that is what it takes), else over as little of Fields and then
/// of Main as can be; then as large, as near Main and as level with its top as can be, on
/// its left before its right: the main window's fields lie in its left half, so a window
/// opened later that finds no room beside it covers least of them on the right. "Clear of"
/// and "near" keep a small gap between the windows.
QRect ToolWindowFrame(const TToolPlacement &placement);

/// Moves and sizes a tool window by ToolWindowFrame: `fields` and `others` as there. The
/// window's frame is estimated from the main window's while the window system has not yet
/// framed it, so it may be placed before it is first shown.
void PlaceToolWindow(QWidget *window, const QWidget *main, const QList<QRect> &fields,
                     const QList<const QWidget *> &others);

/// The shortest text whose number, times `scale`, is `value` again, so that values set into
/// a field come back from it unchanged (a length kept in inches and shown in ft, scale 12).
QString FieldText(double value, double scale, const TNumberFormat &format);

/// The unit of `q` as the windows show it: "kip-ft", "in.³".
inline QString ShownUnit(TQuantity q) { return QString::fromUtf8(UnitOf(q).Display); }
/// A shown number followed by its unit: "12.5 kip-ft".
inline QString WithUnit(const QString &number, TQuantity q) { return number + QLatin1Char(' ') + ShownUnit(q); }

/// A field's number; nothing when it is empty or not a number. An empty field that is not
/// `optional`, or a text that is not a number, puts its message into `error` (when that is
/// still empty): "Lb is empty", "Lb: 'abc' is not a number".
std::optional<double> ReadField(const QLineEdit *edit, const QString &name, bool optional, const TNumberFormat &format,
                                QString &error);
/// The same for a text held elsewhere (a table's cell).
std::optional<double> ReadNumberText(const QString &text, const QString &name, bool optional,
                                     const TNumberFormat &format, QString &error);

/// Escape and Ctrl+W (the platform's Close keys) close `window`, from any of its controls.
void AddCloseKeys(QWidget *window);

/// A label's text in `colour`; nothing gives back the style's own.
void SetColour(QLabel *label, const std::optional<QColor> &colour);

} // namespace sp
