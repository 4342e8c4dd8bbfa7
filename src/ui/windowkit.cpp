#include "ui/windowkit.h"

#include <algorithm>

#include <QDesktopServices>
#include <QGuiApplication>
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
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void PlaceBesideWindow(QWidget *window, const QWidget *main)
{
    if (!main)
        return;
    const QScreen *screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    const QRect mainFrame = main->window()->frameGeometry();
    if (!screen) {
        window->move(mainFrame.right() + 1, mainFrame.top());
        return;
    }
    const QRect room = screen->availableGeometry();
    const QSize decorations = window->frameGeometry().size() - window->size();
    window->resize(window->size().boundedTo(room.size() - decorations));
    const QSize frame = window->size() + decorations;
    const int gap = 8;
    int x = mainFrame.right() + 1 + gap;
    if (x + frame.width() > room.right() + 1)
        x = mainFrame.left() - gap - frame.width();
    if (x < room.left())
        x = std::max(room.left(), room.right() + 1 - frame.width());
    const int y = std::clamp(mainFrame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()));
    window->move(x, y);
}

} // namespace sp
