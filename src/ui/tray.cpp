#include "ui/tray.h"

#include <QEvent>
#include <QMenu>
#include <QWidget>

namespace sp {

TTrayIcon::TTrayIcon(QWidget *window)
    : QSystemTrayIcon(window), FWindow(window), FTrayAvailable(&QSystemTrayIcon::isSystemTrayAvailable)
{
    window->installEventFilter(this);
    connect(this, &QSystemTrayIcon::activated, this, &TTrayIcon::OnActivated);
}

void TTrayIcon::SetEnabled(bool on)
{
    FEnabled = on;
    setContextMenu(on ? FPopupMenu.data() : nullptr);
}

void TTrayIcon::SetPopupMenu(QMenu *menu)
{
    FPopupMenu = menu;
    SetEnabled(FEnabled);
}

void TTrayIcon::SetTrayProbe(TTrayProbe probe)
{
    FTrayAvailable = std::move(probe);
}

bool TTrayIcon::TrayAvailable() const
{
    return FTrayAvailable && FTrayAvailable();
}

void TTrayIcon::OnActivated(ActivationReason reason)
{
    if (FEnabled && reason == DoubleClick)
        emit OnDblClick();
}

bool TTrayIcon::eventFilter(QObject *watched, QEvent *event)
{
    // Without a notification area the icon cannot show, and a hidden window would have no
    // way back: the window then minimises to the task bar as usual.
    if (watched == FWindow && event->type() == QEvent::WindowStateChange && FMinimizeToTray
        && FWindow->isMinimized() && TrayAvailable()) {
        // Hidden once the state change has been delivered, not from inside it, while the
        // window system is still carrying out the minimise.
        QMetaObject::invokeMethod(this, &TTrayIcon::HideWindowInTray, Qt::QueuedConnection);
    }
    return QSystemTrayIcon::eventFilter(watched, event);
}

void TTrayIcon::HideWindowInTray()
{
    // The window may have come back, or the option gone off, before this ran.
    if (!FWindow || !FWindow->isMinimized() || !FMinimizeToTray)
        return;
    emit OnMinimizeToTray();
    FWindow->hide();
    // Shown again later it comes back as a normal window, not a minimised one.
    FWindow->setWindowState(FWindow->windowState() & ~Qt::WindowMinimized);
    SetIconVisible(true);
}

} // namespace sp
