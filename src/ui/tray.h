// The tray icon of the main window: an icon with a tooltip and a pop-up menu in the
// desktop's notification area, and the window going there instead of to the task bar.
//
// While MinimizeToTray is on, minimising the window (its own minimise box, or the desktop
// minimising every window) hides it, and with it its task-bar entry and its own windows;
// the icon stays as the way back, and the windows come back together when the window is
// shown again. Where the window could not come back (no notification area, a modal box
// up) it minimises as usual.
//
// The three settings IconVisible, MinimizeToTray and Enabled are independent here; the
// window switches them together with its option.
#pragma once

#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>

class QWidget;

namespace sp {

class TTrayIcon : public QSystemTrayIcon {
    Q_OBJECT

public:
    /// Whether the desktop has a notification area right now.
    using TTrayProbe = std::function<bool()>;

    /// window: the window that goes to the tray when minimised; it owns the icon.
    explicit TTrayIcon(QWidget *window);

    bool IconVisible() const { return isVisible(); }
    void SetIconVisible(bool on) { setVisible(on); }

    bool MinimizeToTray() const { return FMinimizeToTray; }
    void SetMinimizeToTray(bool on) { FMinimizeToTray = on; }

    /// While false the icon ignores the mouse: no pop-up menu, no double-click.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool on);
    /// The icon's three settings go with the window's Minimize to Tray option: all on, or
    /// all off.
    void SetAll(bool on)
    {
        SetMinimizeToTray(on);
        SetEnabled(on);
        SetIconVisible(on);
    }

    /// Opened by the right mouse button while enabled; not owned.
    void SetPopupMenu(QMenu *menu);

    /// Replaces the question put to the desktop (tests: offscreen has no notification area).
    void SetTrayProbe(TTrayProbe probe);
    bool TrayAvailable() const;

signals:
    /// A left double-click on the icon while enabled.
    void OnDblClick();
    /// The window was minimised while MinimizeToTray is on; it is hidden right after.
    void OnMinimizeToTray();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OnActivated(ActivationReason reason);
    QList<QWidget *> OwnedWindows() const;
    bool CanGoToTray() const;
    void HideWindowInTray();
    void BringBackOwnedWindows();

    QPointer<QWidget> FWindow;
    QPointer<QMenu> FPopupMenu;
    QList<QPointer<QWidget>> FHiddenWithWindow;
    TTrayProbe FTrayAvailable;
    bool FMinimizeToTray = false;
    bool FEnabled = false;
};

} // namespace sp
