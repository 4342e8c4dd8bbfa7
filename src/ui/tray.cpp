#include "ui/tray.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include <utility>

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

void TTrayIcon::SetTrayProbe(TTrayProbe probe) { FTrayAvailable = std::move(probe); }

bool TTrayIcon::TrayAvailable() const { return FTrayAvailable && FTrayAvailable(); }

void TTrayIcon::OnActivated(ActivationReason reason)
{
    if (FEnabled && reason == DoubleClick)
        emit OnDblClick();
}

// The window's own windows (the Nomenclature window, dialogs), not its pop-up menus.
QList<QWidget *> TTrayIcon::OwnedWindows() const
{
    QList<QWidget *> windows;
    for (QWidget *widget : FWindow->findChildren<QWidget *>()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip)
            windows << widget;
    }
    return windows;
}

bool TTrayIcon::CanGoToTray() const
{
    // Only where the window can come back: with a notification area to hold the icon, and
    // with no modal box up, which would leave the icon's menu dead while the window is
    // hidden. Otherwise the window minimises to the task bar as usual.
    return FWindow && FWindow->isVisible() && FWindow->isMinimized() && FMinimizeToTray && TrayAvailable()
           && !QApplication::activeModalWidget();
}

bool TTrayIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FWindow) {
        if (event->type() == QEvent::Show)
            BringBackOwnedWindows();
        // Hidden once the state change has been delivered, not from inside it, while the
        // window system is still carrying out the minimise.
        if (event->type() == QEvent::WindowStateChange && CanGoToTray())
            QMetaObject::invokeMethod(this, &TTrayIcon::HideWindowInTray, Qt::QueuedConnection);
    }
    return QSystemTrayIcon::eventFilter(watched, event);
}

void TTrayIcon::HideWindowInTray()
{
    // The window may have come back, or gone already (one minimise can bring two state
    // changes), or the option gone off, before this ran.
    if (!CanGoToTray())
        return;
    emit OnMinimizeToTray();
    // The window's own windows go with it and come back with it.
    FHiddenWithWindow.clear();
    for (QWidget *owned : OwnedWindows()) {
        if (owned->isVisible()) {
            FHiddenWithWindow << owned;
            owned->hide();
        }
    }
    FWindow->hide();
    SetIconVisible(true);
}

void TTrayIcon::BringBackOwnedWindows()
{
    // A window manager may have minimised them along with the window.
    for (const QPointer<QWidget> &owned : std::exchange(FHiddenWithWindow, {}))
        if (owned)
            owned->showNormal();
}

} // namespace sp
