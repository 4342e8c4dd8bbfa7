// The tray icon: its settings and menu, the Minimize to Tray option, the window going to
// the tray and coming back, and the menu's Exit and About. Offscreen has no notification
// area, so each test says whether the desktop has one.
#include "appwindows.h"

#include "ui/tray.h"

#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

namespace {

using sp::test::AppWindowsTest;
using sp::test::CloseModalBox;

// Records the close requests that reach the window and answers them as told, as the
// window's close prompt would.
class TCloseWatch : public QObject {
public:
    // The filter is installed on construction. Requests counts the close events that reach the
    // window, and Accept is the answer each one gets.
    explicit TCloseWatch(QWidget *window) { window->installEventFilter(this); }
    int Requests = 0;
    bool Accept = true;

protected:
    // Only Close events are taken; every other event passes on by returning false.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        ++Requests;
        event->setAccepted(Accept);
        // Returning true stops the event here, so the window's own close handling never runs.
        // Accept stands in for its prompt's answer.
        return true;
    }
};

// SetUp replaces the tray's probe for a notification area with one that reads trayAvailable, so
// each test decides whether the desktop has one.
class TrayTest : public AppWindowsTest {
protected:
    void SetUp() override
    {
        AppWindowsTest::SetUp();
        // The probe reads trayAvailable on each call, so a test can change it between minimises,
        // as the taskbar cases do.
        Tray()->SetTrayProbe([this] { return trayAvailable; });
    }

    sp::TTrayIcon *Tray() const { return Find<sp::TTrayIcon>("CoolTrayIcon1"); }
    QMenu *Menu() const { return Find<QMenu>("PopupMenu2"); }
    QToolButton *OptionButton() const { return Find<QToolButton>("MinimizeToTrayToolButton"); }

    // The option, the icon's three settings and the paired controls agree on `on`.
    void ExpectOption(bool on) const
    {
        // Six things must agree: the menu item, the tool button, three settings of the icon, and
        // the context menu, which is detached while the option is off.
        EXPECT_EQ(Action("MinimizetoTray1")->isChecked(), on);
        EXPECT_EQ(OptionButton()->isChecked(), on);
        EXPECT_EQ(Tray()->IconVisible(), on);
        EXPECT_EQ(Tray()->MinimizeToTray(), on);
        EXPECT_EQ(Tray()->Enabled(), on);
        EXPECT_EQ(Tray()->contextMenu(), on ? Menu() : nullptr);
    }

    // Minimises the window and lets the minimise run its course.
    void Minimise()
    {
        form->showMinimized();
        // The 20 ms wait lets the event loop handle the state change, and any hiding to the tray,
        // before the checks run.
        QTest::qWait(20);
    }
    // In the tray: hidden, with the icon there as the way back.
    void ExpectInTray() const
    {
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(Tray()->IconVisible());
    }
    void ExpectShown() const
    {
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(form->isMinimized());
    }
    void GoToTray()
    {
        Minimise();
        ExpectInTray();
    }

    // True by default, so every test starts with a notification area.
    bool trayAvailable = true;
};

// QIcon has no equality test, so the icon is compared with the resource icon as images drawn at 32
// x 32.
TEST_F(TrayTest, IconIsThereFromTheStartWithItsTooltipAndMenu)
{
    ExpectOption(true);
    EXPECT_EQ(Tray()->toolTip(), QStringLiteral("Vodiruv Irevuderuvi Virudededo"));
    ASSERT_FALSE(Tray()->icon().isNull());
    EXPECT_EQ(Tray()->icon().pixmap(32, 32).toImage(),
              QIcon(QStringLiteral(":/icons/sectionprops.svg")).pixmap(32, 32).toImage());
    EXPECT_EQ(Tray()->parent(), form.get());
    ExpectShown();
}

TEST_F(TrayTest, MenuHoldsRestoreExitSeparatorAbout)
{
    // The rows are in menu order. An empty caption marks the separator. sameIconAs names the
    // main-window action whose icon the item shares.
    const struct {
        const char *name;
        QString caption, hint;
        const char *sameIconAs; // null: the program's own icon
    } expected[] = {
        {"Restore1", "&Restore", "Restore the program", nullptr},
        {"Exit2", "E&xit", "Close the program", "Exit1"},
        {"N2", "", "", nullptr},
        {"About2", "&About", "About Kestrin Rivarez Idoduzizaz Adarazezav", "About1"},
    };
    const QList<QAction *> items = Menu()->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(std::size(expected)));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto &e = expected[i];
        QAction *item = items[static_cast<qsizetype>(i)];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(item->objectName(), QString::fromLatin1(e.name));
        // A separator is checked only for its name, empty texts and being enabled; it has no icon.
        EXPECT_EQ(item->isSeparator(), e.caption.isEmpty());
        EXPECT_EQ(item->text(), e.caption);
        EXPECT_EQ(item->statusTip(), e.hint);
        EXPECT_TRUE(item->isEnabled());
        if (item->isSeparator())
            continue;
        // Icons are compared as 16 x 16 images; a null sameIconAs means the window's own icon.
        const QIcon icon = e.sameIconAs ? Action(e.sameIconAs)->icon() : form->windowIcon();
        EXPECT_EQ(item->icon().pixmap(16, 16).toImage(), icon.pixmap(16, 16).toImage());
    }
}

// Each way toggles twice and ends with the option on, so the next way starts from the same state.
TEST_F(TrayTest, OptionSwitchesTheIconFromMenuAndToolButton)
{
    const struct {
        const char *how;
        std::function<void()> toggle;
    } ways[] = {
        {"menu item", [&] { Action("MinimizetoTray1")->trigger(); }},
        {"tool button", [&] { QTest::mouseClick(OptionButton(), Qt::LeftButton); }},
        {"from code", [&] { form->MinimizetoTray1Click(nullptr); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        way.toggle();
        ExpectOption(false);
        way.toggle();
        ExpectOption(true);
    }
    // Mixed: off in the menu, on again on the tool bar.
    Action("MinimizetoTray1")->trigger();
    QTest::mouseClick(OptionButton(), Qt::LeftButton);
    ExpectOption(true);
}

TEST_F(TrayTest, MinimisingWithTheOptionOnGoesToTheTrayAndRestoreBringsItBack)
{
    // OnMinimizeToTray is counted for each trip to the tray; two trips give 2 below.
    QSignalSpy minimizeEvents(Tray(), &sp::TTrayIcon::OnMinimizeToTray);
    GoToTray();
    EXPECT_EQ(minimizeEvents.size(), 1);

    Find<QAction>("Restore1")->trigger();
    ExpectShown();
    EXPECT_TRUE(Tray()->IconVisible()) << "the icon stays while the option is on";
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));

    // And again, back by a double-click on the icon this time.
    GoToTray();
    // Emitting activated stands in for the mouse on the icon, which offscreen cannot click.
    emit Tray()->activated(QSystemTrayIcon::DoubleClick);
    ExpectShown();
    EXPECT_EQ(minimizeEvents.size(), 2);
}

TEST_F(TrayTest, WindowComesBackWithItsContentsUnchanged)
{
    // A typed field and the window's position are checked after a trip to the tray.
    form->findChild<QLineEdit *>("bfcEdit")->setText(QStringLiteral("14.7"));
    const QPoint place = form->pos();
    GoToTray();
    form->Restore1Click(nullptr);
    ExpectShown();
    EXPECT_EQ(form->findChild<QLineEdit *>("bfcEdit")->text(), QStringLiteral("14.7"));
    EXPECT_EQ(form->pos(), place);
}

// Whenever hiding would leave no way back, minimising stays an ordinary minimise with no tray
// signal. The icon follows the option alone, whatever the notification area. showNormal ends each
// case shown for the next.
TEST_F(TrayTest, MinimisesToTheTaskBarWhenTheWindowCouldNotComeBack)
{
    const struct {
        const char *state;
        bool optionOn, trayAvailable;
    } cases[] = {
        {"option off", false, true},
        {"no notification area", true, false},
        {"option off, no notification area", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.state);
        // trigger flips the option, so it is pressed only when the option differs from the case.
        if (Action("MinimizetoTray1")->isChecked() != c.optionOn)
            Action("MinimizetoTray1")->trigger();
        trayAvailable = c.trayAvailable;
        QSignalSpy minimizeEvents(Tray(), &sp::TTrayIcon::OnMinimizeToTray);

        Minimise();
        EXPECT_TRUE(form->isVisible()) << "never hidden";
        EXPECT_TRUE(form->isMinimized());
        EXPECT_EQ(minimizeEvents.size(), 0);
        EXPECT_EQ(Tray()->IconVisible(), c.optionOn);

        form->showNormal(); // the desktop's ordinary restore
        ExpectShown();
    }
}

// trigger blocks while the About box runs its loop, so the zero-delay timer minimises with the box
// up. The result is read there, before CloseModalBox closes the box.
TEST_F(TrayTest, MinimisesToTheTaskBarWhileAModalBoxIsUp)
{
    // Hidden, the window could not come back: the box blocks the icon's menu.
    bool minimisedOnly = false;
    const auto seen = CloseModalBox([&] {
        QTimer::singleShot(0, form.get(), [&] {
            Minimise();
            minimisedOnly = form->isVisible() && form->isMinimized();
        });
        Action("About1")->trigger();
    });
    EXPECT_EQ(seen.Box, sp::AboutBox);
    EXPECT_TRUE(minimisedOnly);
    // The wait lets any late handling of the minimise run; the window must still be visible after
    // it.
    QTest::qWait(20);
    EXPECT_TRUE(form->isVisible());
}

// A window the main window owns hides with it in the tray and comes back on Restore, neither
// hidden nor minimised.
TEST_F(TrayTest, TheWindowsOwnWindowsGoToTheTrayAndComeBackWithIt)
{
    sp::EnsureNomenclatureForm().show();
    GoToTray();
    EXPECT_FALSE(sp::NomenclatureForm->isVisible());
    form->Restore1Click(nullptr);
    ExpectShown();
    EXPECT_TRUE(sp::NomenclatureForm->isVisible());
    EXPECT_FALSE(sp::NomenclatureForm->isMinimized());

    // One closed before does not come back.
    sp::NomenclatureForm->hide();
    GoToTray();
    form->Restore1Click(nullptr);
    EXPECT_FALSE(sp::NomenclatureForm->isVisible());
}

// With the option off, a double-click leaves the window minimised, and the icon has no menu.
TEST_F(TrayTest, IconIgnoresTheMouseWhileTheOptionIsOff)
{
    Action("MinimizetoTray1")->trigger();
    form->showMinimized();
    emit Tray()->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(form->isMinimized());
    EXPECT_EQ(Tray()->contextMenu(), nullptr);
}

// Trigger, Context and MiddleClick leave the window in the tray; the double-click test above
// restores.
TEST_F(TrayTest, OnlyADoubleClickRestores)
{
    GoToTray();
    for (auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick})
        emit Tray()->activated(reason);
    ExpectInTray();
}

// About opens as a modal box while the main window stays hidden, and afterwards the window is
// still in the tray.
TEST_F(TrayTest, AboutFromTheTrayMenuLeavesTheWindowHidden)
{
    GoToTray();
    const auto seen = CloseModalBox([&] { Find<QAction>("About2")->trigger(); });
    EXPECT_EQ(seen.Box, sp::AboutBox);
    EXPECT_TRUE(seen.Modal);
    EXPECT_EQ(seen.Title, QStringLiteral("About Rivarez Idoduzizaz Adarazezav"));
    EXPECT_FALSE(seen.MainWindowVisible);
    ExpectInTray();
}

// Exit reaches the window as a close request, which TCloseWatch answers. Refused, the window stays
// in the tray. Accepted, it is hidden. Exit from the shown window goes the same way.
TEST_F(TrayTest, ExitFromTheTrayMenuClosesThroughTheWindowsClose)
{
    TCloseWatch watch(form.get());
    GoToTray();

    // The close prompt says Cancel: the program goes on, still in the tray.
    watch.Accept = false;
    Find<QAction>("Exit2")->trigger();
    EXPECT_EQ(watch.Requests, 1);
    ExpectInTray();

    watch.Accept = true;
    Find<QAction>("Exit2")->trigger();
    EXPECT_EQ(watch.Requests, 2);
    EXPECT_FALSE(form->isVisible());

    // From the shown window too.
    form->Restore1Click(nullptr);
    Find<QAction>("Exit2")->trigger();
    EXPECT_EQ(watch.Requests, 3);
    EXPECT_FALSE(form->isVisible());
}

// Restore on a window already shown brings it to the front, and the icon stays.
TEST_F(TrayTest, RestoreWhileShownBringsTheWindowToTheFront)
{
    form->Restore1Click(nullptr);
    ExpectShown();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(Tray()->IconVisible());
}

} // namespace
