/*
 * Small window helpers: opening a web address, centring or placing a window within its screen's
 * available area, and finding a program file by whether the program runs from the installation's
 * bin folder. It also writes numbers into fields and reads them back in the user's number format,
 * and colours label text.
 */
#include "ui/windowkit.h"

#include <algorithm>


#include "run/shortest.h"
#include "sp_config.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QUrl>
#include <QWidget>

namespace sp {

void OpenUrlInBrowser(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void CentreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen();
    // With no screen of its own, the window is centred on the primary screen; with no screen at
    // all, it stays where it is.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is centred, decorations included, and the window is moved by its frame's top-left.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QString ProgramFilePathFor(const QString &programDir, const QString &installedFromBinDir, const QString &name)
{
    const QString dir = QDir::cleanPath(programDir);
    // cleanPath drops a trailing slash, so a program folder given as ".../bin/" still counts as
    // installed when the bin folder's name matches.
    const bool installed = dir.endsWith(QStringLiteral("/" SP_INSTALL_BINDIR));
    return QDir::cleanPath(QDir(dir).filePath(installed ? installedFromBinDir + u'/' + name : name));
}

void PlaceBesideWindow(QWidget *window, const QWidget *main)
{
    if (!main)
        return;
    const QScreen *screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    const QRect mainFrame = main->window()->frameGeometry();
    if (!screen) {
        // With no screen known, the window just goes to the right of main, with no gap and no
        // resizing.
        window->move(mainFrame.right() + 1, mainFrame.top());
        return;
    }
    const QRect room = screen->availableGeometry();
    // Decorations are the frame's size minus the client size; the client is shrunk so that client
    // and frame together fit the room.
    const QSize decorations = window->frameGeometry().size() - window->size();
    window->resize(window->size().boundedTo(room.size() - decorations));
    const QSize frame = window->size() + decorations;
    const int gap = 8;
    int x = mainFrame.right() + 1 + gap;
    // QRect's right() is inclusive, hence the +1. For example, with room 0 to 1919, a main window
    // spanning 100 to 1200 and an 800-wide frame: x = 1209 overflows, x = -708 on the left is off
    // screen, so x = 1120, overlapping main.
    if (x + frame.width() > room.right() + 1)
        x = mainFrame.left() - gap - frame.width();
    if (x < room.left())
        x = std::max(room.left(), room.right() + 1 - frame.width());
    // Level with main's top, but raised so that the bottom stays in the room; the max keeps the
    // bound valid when the frame is as tall as the room.
    const int y = std::clamp(mainFrame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()));
    window->move(x, y);
}

QString FieldText(double value, double scale, const TNumberFormat &format)
{
    std::string text = ScaledShortestText(value, scale);
    const auto dot = text.find('.');
    // Only the first '.' is swapped for the format's decimal separator.
    if (dot != std::string::npos)
        text.replace(dot, 1, format.DecimalSeparator);
    return QString::fromStdString(text);
}

std::optional<double> ReadField(const QLineEdit *edit, const QString &name, bool optional,
                                const TNumberFormat &format, QString &error)
{
    const QString text = edit->text();
    // A blank field is skipped only when it is optional; a required blank goes to ParseFloat and
    // reports its error.
    if (optional && text.trimmed().isEmpty())
        return std::nullopt;
    const TParseResult parsed = ParseFloat(text.toStdString(), format);
    if (!parsed.Ok) {
        // An earlier field's message is kept, so a form reading several fields reports its first
        // failure.
        if (error.isEmpty())
            error = name + QStringLiteral(": ") + QString::fromStdString(parsed.Error);
        return std::nullopt;
    }
    return parsed.Value;
}

void SetColour(QLabel *label, const std::optional<QColor> &colour)
{
    QPalette palette = label->palette();
    // With no colour given, the application palette's window text colour is used.
    const QColor text = colour ? *colour : QApplication::palette().color(QPalette::WindowText);
    // Active and inactive only: a disabled (greyed) label keeps the grey of the style.
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
    label->setPalette(palette);
}

} // namespace sp
