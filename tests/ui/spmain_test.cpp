// The main window, driven the way a user drives it: keys and clicks on controls found by
// their designed names.
#include "ui/spmain.h"

#include "examplegirder.h"

#include "fakedialogs.h"
#include "formprobe.h"
#include "mainwindowtest.h"
#include "modalanswer.h"

#include "run/calculation.h"
#include "sp_config.h"
#include "ui/application.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

namespace {

// The example section of the beam tables: bfc, tfc, hw, tw, bft, tft.
const std::vector<std::pair<const char *, const char *>> kExampleSection = sp::test::ExampleFieldTexts();

using sp::test::kValueLabels;

// Record of the first message box a test saw. Shown stays false when no box opened, so a test can
// tell "no box" apart from a box with empty title or text; Buttons counts every button the box
// holds.
struct SeenBox {
    bool Shown = false;
    QString Title, Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    qsizetype Buttons = 0;
};

// Runs action; the first message box it opens is read and answered with OK.
SeenBox AnswerMessageBox(const std::function<void()> &action)
{
    // Default-constructed, so it comes back with Shown false if the answer callback never runs.
    SeenBox seen;
    // The lambda captures seen by reference and fills it before pressing any button, because the
    // press ends the modal loop and the box goes away.
    sp::test::AnswerModal<QMessageBox>(action, [&](QMessageBox *box) {
        // buttons() lists every button on the box, so a box with OK alone gives Buttons 1.
        seen = {true, box->windowTitle(), box->text(), box->icon(), box->buttons().size()};
        // OK is pressed when the box has one; otherwise reject() still ends the modal loop, so the
        // action can return and the test goes on.
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    // Returned by value, so the caller can check it after the box is gone.
    return seen;
}

using MainWindowTest = sp::test::MainWindowFixture;

// ---- Start-up ----

TEST_F(MainWindowTest, StartsEmptyWithAllOptionsOn)
{
    // Each plate field and the designer field start empty; the streamed name tells which one
    // failed.
    for (const char *name : {"bfcEdit", "tfcEdit", "webEdit", "twEdit", "bftEdit", "tftEdit", "designbyEdit"})
        EXPECT_EQ(Edit(name)->text(), QString()) << name;
    EXPECT_EQ(Find<QPlainTextEdit>("UserCommentsMemo1")->toPlainText(), QString());
    EXPECT_EQ(Find<QTextEdit>("outputRE")->toPlainText(), QString());
    // Every quick-output value label starts blank before the first Calculate.
    for (const char *name : kValueLabels)
        EXPECT_EQ(Find<QLabel>(name)->text(), QString()) << name;
    // Panels 0 to 2 of the status bar hold the hint, the "Modified" mark and one more text; all
    // three start empty.
    for (int panel = 0; panel < 3; ++panel)
        EXPECT_EQ(form->StatusPanelText(panel), QString()) << panel;
    EXPECT_FALSE(Find<QCheckBox>("cbWeb")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("cbTensionFlange")->isChecked());
    // With cbWeb unchecked the caption reads in its web-height form;
    // WebLabelFollowsTheBoxAndNothingElse shows it switching to "Depth, d".
    EXPECT_EQ(Find<QLabel>("Label9")->text(), QStringLiteral("Height, hw"));

    // Each option is a checkable menu action paired with a tool button, and both halves must start
    // checked.
    const std::pair<const char *, const char *> options[] = {
        {"UseEnterKeyasTab1", "EnterAsTabToolButton"},
        {"ShowQuickOutput1", "ShowQuickOutputToolButton"},
        {"MinimizetoTray1", "MinimizeToTrayToolButton"},
        {"AddDesignandCheckbytoOutputHeader1", "DesignByToolButton"}};
    for (const auto &[item, button] : options) {
        EXPECT_TRUE(Action(item)->isChecked()) << item;
        EXPECT_TRUE(Find<QToolButton>(button)->isChecked()) << button;
    }
    // These three are visible only because Show Quick Output and Design By start on.
    EXPECT_TRUE(Find("OutputPanel")->isVisible());
    EXPECT_TRUE(Find("Label13")->isVisible());
    EXPECT_TRUE(Find("designbyEdit")->isVisible());

    // Start-up focus is on the first plate field, the document is clean, and its name is
    // "untitled".
    EXPECT_EQ(FocusName(), QStringLiteral("bfcEdit"));
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->CurrentFile(), QStringLiteral("untitled"));
}

TEST_F(MainWindowTest, WindowHasTheDesignedFrame)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Rivarez Idoduzizaz Adarazezav"));
    // Equal minimum and maximum sizes mean the window can't be resized.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    // No maximize button goes with the fixed size, while minimize stays.
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Client area 674 x 581 below the menu bar: 562 of controls, 19 of status bar.
    EXPECT_EQ(form->width(), 674);
    // Menu bar height is taken off the window height: 562 of central widget plus 19 of status bar
    // gives the 581.
    EXPECT_EQ(form->height() - form->menuBar()->height(), 581);
    EXPECT_EQ(form->centralWidget()->size(), QSize(674, 562));
    EXPECT_EQ(form->statusBar()->height(), 19);
    EXPECT_FALSE(form->statusBar()->isSizeGripEnabled());

    // Each rect is in its parent's coordinates, as geometry() gives them, so a control inside a
    // bar or group is placed relative to that container.
    const struct {
        const char *name;
        QRect geometry;
    } containers[] = {{"Panel2", {0, 0, 674, 34}},
                      {"CompressionFlangeGroupBox", {8, 40, 193, 113}},
                      {"WebGroupBox", {8, 168, 193, 120}},
                      {"TensionFlangeGroupBox", {8, 299, 193, 120}},
                      {"OutputPanel", {216, 48, 121, 369}},
                      {"UserCommentsGroupBox", {8, 432, 329, 121}},
                      {"OutputGroupBox", {352, 40, 313, 513}},
                      {"UpdateButton", {584, 4, 74, 26}},
                      {"designbyEdit", {426, 6, 91, 21}}};
    // The streamed name shows which control's rect differs.
    for (const auto &c : containers)
        EXPECT_EQ(Find(c.name)->geometry(), c.geometry) << c.name;
}

TEST_F(MainWindowTest, TaskBarAndDesktopEntryNameTheApplicationNotTheCaption)
{
    const QString title = QStringLiteral("Rireder Ividizivozo Varirivura");
    // Checked first, so a changed title constant stops the test before the comparisons that rely
    // on it.
    ASSERT_EQ(QString::fromUtf8(sp::kApplicationTitle), title);
    // The icon text carries the application title while the window title keeps the caption, so the
    // two texts differ on purpose.
    EXPECT_EQ(form->windowIconText(), title);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Rivarez Idoduzizaz Adarazezav")) << "the caption stays";

    // The installed desktop entry, as the build writes it.
    QFile entry(QStringLiteral(SP_DESKTOP_ENTRY));
    // SP_DESKTOP_ENTRY is a path the build supplies; the test fails with that path if the file
    // can't be read.
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text)) << SP_DESKTOP_ENTRY;
    // Lines split on '\n' only; the first one must be the group header of a desktop entry.
    QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    ASSERT_EQ(lines.value(0), QStringLiteral("[Desktop Entry]"));
    QMap<QString, QString> keys;
    // Each later line with '=' past its first character becomes one key and value: "Name=X" gives
    // key "Name", value "X". Lines with no '=' or a leading '=' are skipped, and a repeated key
    // keeps its last value, since QMap::insert replaces.
    for (const QString &line : lines.mid(1)) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    // The entry's Name must match the task-bar title, not the caption.
    EXPECT_EQ(keys.value(QStringLiteral("Name")), title);
    // The window's class ties its task-bar entry to this file.
    for (const char *key : {"Exec", "StartupWMClass"})
        EXPECT_EQ(keys.value(QString::fromLatin1(key)), QStringLiteral(SP_PROGRAM_ID)) << key;
    // The icon key names the application id, a separate build constant from the program id.
    EXPECT_EQ(keys.value(QStringLiteral("Icon")), QStringLiteral(SP_APP_ID));
}

TEST_F(MainWindowTest, CaptionsFitTheirLabels)
{
    // Fixed geometry as designed: a caption wider than its control would be clipped.
    for (QLabel *label : form->findChildren<QLabel *>()) {
        // Empty labels and the "XXXXXX" placeholder text are skipped; everything else must fit.
        if (label->text().isEmpty() || label->text() == QStringLiteral("XXXXXX"))
            continue;
        // horizontalAdvance gives the text's pixel width in the label's own font, compared with
        // the contents rect, which excludes frame and margins.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(needed, label->contentsRect().width()) << label->objectName().toStdString();
    }
    // A check box's size hint covers its indicator plus its text, so a narrower box would clip the
    // caption.
    for (QCheckBox *box : form->findChildren<QCheckBox *>())
        EXPECT_LE(box->sizeHint().width(), box->width()) << box->objectName().toStdString();
    // A group box's minimum size hint covers its title, so a narrower group would cut the title
    // short.
    for (QGroupBox *group : form->findChildren<QGroupBox *>())
        EXPECT_LE(group->minimumSizeHint().width(), group->width()) << group->objectName().toStdString();
}

// Rows of a screenshot, read down one column from `top`: the first that is not the window's
// background, and the first and last that carry dark ink (text); -1 when there is none.
struct TColumnRows {
    // All three stay -1 when the scanned area holds nothing of that kind.
    int Drawn = -1, InkTop = -1, InkBottom = -1;
};

// Scans the rectangle [left, right) x [top, bottom) row by row, top down. Drawn is the first row
// holding any pixel whose RGB differs from the background. InkTop and InkBottom are the first and
// last rows holding a pixel darker than grey 100. A title drawn in black over rows 45 to 52 gives
// InkTop 45 and InkBottom 52.
TColumnRows ReadColumns(const QImage &shot, int left, int right, int top, int bottom, QRgb background)
{
    // The limit splits black text (grey near 0) from frame lines, which are lighter and stay at or
    // above 100.
    constexpr int kInkGrey = 100; // text is black, frame lines are light or mid grey
    TColumnRows rows;
    // Rows form the outer loop, so the first hit recorded is always the topmost one.
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const QRgb pixel = shot.pixel(x, y);
            // The 0xffffff mask drops alpha, so only colour counts as drawn.
            if (rows.Drawn < 0 && (pixel & 0xffffff) != (background & 0xffffff))
                rows.Drawn = y;
            // qGray gives a weighted grey from 0 (black) to 255 (white).
            if (qGray(pixel) < kInkGrey) {
                if (rows.InkTop < 0)
                    rows.InkTop = y;
                rows.InkBottom = y;
            }
        }
    }
    // Rows with no match keep -1, which the callers' comparisons then fail on.
    return rows;
}

TEST_F(MainWindowTest, GroupFramesRunLevelWithTheQuickOutputPanel)
{
    QWidget *central = form->centralWidget();
    // The grab is in the central widget's own coordinates, the same frame as geometry() of its
    // direct children.
    const QImage shot = central->grab().toImage();
    // The palette's Window colour is what unpainted parts of the grab show.
    const QRgb background = central->palette().color(QPalette::Window).rgb();
    const QRect panel = Find("OutputPanel")->geometry();
    // A one-pixel column through the panel's centre, read from 10 rows above its top to 10 below;
    // the first drawn row there is the panel's top frame line.
    const int panelTop =
        ReadColumns(shot, panel.center().x(), panel.center().x() + 1, panel.top() - 10, panel.top() + 10, background)
            .Drawn;
    // Asserted first, since every group below is measured against this row.
    ASSERT_EQ(panelTop, panel.top()) << "the panel's frame is its top edge";

    // Every group box under the central widget is measured against the same offset.
    for (QGroupBox *group : central->findChildren<QGroupBox *>()) {
        SCOPED_TRACE(group->objectName().toStdString());
        const QRect box = group->geometry();
        // Right of the title, the frame's top line; over the title, its letters.
        const int lineRow =
            ReadColumns(shot, box.right() - 12, box.right() - 11, box.top(), box.top() + 30, background).Drawn;
        // The title area runs from 4 px in from the left to 8 px past the title's pixel width, so
        // it holds the whole title text.
        const int titleLeft = box.left() + 4;
        const int titleRight = titleLeft + group->fontMetrics().horizontalAdvance(group->title()) + 8;
        // Read down to 8 rows below the line, so ink from the title's lower part is caught even
        // where the line crosses it.
        const TColumnRows title = ReadColumns(shot, titleLeft, titleRight, box.top(), lineRow + 8, background);
        // As beside the panel: every frame's line lies as far below its box's top.
        EXPECT_EQ(lineRow - box.top(), panel.top() - Find("CompressionFlangeGroupBox")->y());
        // Groups in the top row, level with the compression group, must draw their line on the
        // very row of the panel's frame.
        if (box.top() == Find("CompressionFlangeGroupBox")->y()) {
            EXPECT_EQ(lineRow, panelTop);
        }
        // Title ink that starts at or below the box's top and above the line, and ends below it,
        // means the line runs through the letters.
        EXPECT_GE(title.InkTop, box.top());
        EXPECT_LT(title.InkTop, lineRow) << "the title starts on or above the line";
        EXPECT_GT(title.InkBottom, lineRow) << "and the line passes through it";
        // What fills a box starts below its title.
        for (QWidget *child : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            EXPECT_GT(group->mapTo(central, child->geometry().topLeft()).y(), title.InkBottom)
                << child->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, EveryCommandHasAVisibleIcon)
{
    // Renders the icon at 16 x 16 and calls it visible if any pixel has alpha above 0. A null icon
    // gives an empty image, which falls through to false.
    auto visible = [](const QIcon &icon) {
        const QImage image = icon.pixmap(16, 16).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    return true;
        return false;
    };
    // Commands from menus, popups and the tray menu alike; each must draw something.
    for (const char *name : {"FileNew",
                             "FileOpen",
                             "FileSave",
                             "FileSaveAs",
                             "FilePrint",
                             "FilePrintSetup",
                             "EditCut1",
                             "EditCopy1",
                             "EditPaste1",
                             "EditSelectAll1",
                             "Exit1",
                             "Clear1",
                             "UseEnterKeyasTab1",
                             "ShowQuickOutput1",
                             "MinimizetoTray1",
                             "AddDesignandCheckbytoOutputHeader1",
                             "OnlineHelp1",
                             "Nomenclature1",
                             "About1",
                             "New1",
                             "Print1",
                             "Cut1",
                             "MenuItem4"})
        EXPECT_TRUE(visible(Action(name)->icon())) << name;
    // Every tool button, found anywhere in the window, needs a visible icon as well.
    for (QToolButton *button : form->findChildren<QToolButton *>())
        EXPECT_TRUE(visible(button->icon())) << button->objectName().toStdString();

    // One icon per command: the menu item and the tool button show the same picture.
    const std::pair<const char *, const char *> pairs[] = {
        {"New1", "ToolButton4"},
        {"Save1", "SaveToolButton"},
        {"Print1", "QuickPrintToolButton"},
        {"Cut2", "CutToolButton"},
        {"UseEnterKeyasTab1", "EnterAsTabToolButton"},
        {"AddDesignandCheckbytoOutputHeader1", "DesignByToolButton"}};
    // The 16 x 16 images are compared pixel for pixel, so the menu item and its button must show
    // the same picture at that size.
    for (const auto &[item, button] : pairs)
        EXPECT_EQ(Action(item)->icon().pixmap(16, 16).toImage(),
                  Find<QToolButton>(button)->icon().pixmap(16, 16).toImage())
            << item;
}

TEST_F(MainWindowTest, MenuItemsTakeWhatTheyDoNotStateFromTheirCommand)
{
    // Each row gives the exact text with its '&' mnemonic, the shortcut text, and the status tip
    // with any leading space it carries.
    const struct {
        const char *item;
        const char *text;
        const char *shortcut;
        const char *statusTip;
    } items[] = {
        {"New1", "&New", "", " Clear all fields and create a new file"},
        {"FileOpen1", "&Open", "", " Open an Input file"},
        {"Save1", "&Save", "Ctrl+S", " Save the Input and Output to a file"},
        {"SaveAs1", "Save &As", "", "Save the Input and Output As..."},
        {"PrintSetup1", "Prin&t Setup", "", "Setup a printer"},
        {"Print1", "&Quick Print", "Ctrl+P", "Dump Output directly to a printer"},
        {"Exit1", "E&xit", "", "Close the program"},
        {"Clear1", "&Clear Fields", "", "Clear all Input and Output fields"},
        {"Cut2", "Cu&t", "Ctrl+X", "Cut"},
        {"Copy2", "&Copy", "Ctrl+C", "Copy"},
        {"Paste2", "&Paste", "Ctrl+V", "Paste"},
        {"Cut1", "Cu&t", "Ctrl+X", "Cut"},
        {"SelectAll1", "Select &All", "Ctrl+A", ""},
        {"MenuItem2", "&Copy", "Ctrl+C", "Copy"},
        {"MenuItem4", "Select &All", "", ""},
    };
    for (const auto &i : items) {
        SCOPED_TRACE(i.item);
        QAction *item = Action(i.item);
        EXPECT_EQ(item->text(), QString::fromUtf8(i.text));
        // An empty shortcut string makes an empty QKeySequence, so items listed with "" must have
        // no shortcut at all.
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromUtf8(i.shortcut)));
        EXPECT_EQ(item->statusTip(), QString::fromUtf8(i.statusTip));
    }
    // The popups must hold exactly these action objects, in this order.
    EXPECT_EQ(Find<QMenu>("PopupMenu1")->actions(),
              (QList<QAction *>{Action("Cut1"), Action("Copy1"), Action("Paste1"), Action("SelectAll1")}));
    EXPECT_EQ(Find<QMenu>("PopupMenu3")->actions(), (QList<QAction *>{Action("MenuItem2"), Action("MenuItem4")}));
}

TEST_F(MainWindowTest, OnlyToolButtonsCarryTooltipsWithTheShortHint)
{
    const std::pair<const char *, const char *> tips[] = {{"ToolButton4", "New "},
                                                          {"ToolButton2", "Open "},
                                                          {"SaveToolButton", "Save "},
                                                          {"SaveAsToolButton", "Save As... "},
                                                          {"QuickPrintToolButton", "Quick Print "},
                                                          {"CutToolButton", "Cut"},
                                                          {"CopyToolButton", "Copy"},
                                                          {"PasteToolButton", "Paste"},
                                                          {"EnterAsTabToolButton", "Toggle Enter as Tab "},
                                                          {"ShowQuickOutputToolButton", "Toggle Quick Output "},
                                                          {"MinimizeToTrayToolButton", "Toggle Minimize to Tray "},
                                                          {"DesignByToolButton", "Toggle Design By: "}};
    for (const auto &[button, tip] : tips)
        EXPECT_EQ(Find(button)->toolTip(), QString::fromUtf8(tip)) << button;
    // Only widgets whose direct parent is ToolBar1 may carry a tooltip; every other widget in the
    // window must have an empty one.
    QWidget *toolBar = Find("ToolBar1");
    for (QWidget *w : form->findChildren<QWidget *>())
        if (w->parentWidget() != toolBar) {
            EXPECT_EQ(w->toolTip(), QString()) << w->objectName().toStdString();
        }
}

// ---- Hints ----

TEST_F(MainWindowTest, HintOfTheControlUnderThePointerShowsInPanelZero)
{
    // Each control's hint text as panel 0 shows it, leading space included; bfcEdit has none, so
    // hovering it leaves the panel empty.
    const std::pair<const char *, const char *> hints[] = {
        {"designbyEdit", " Enter designer's initials or name (optional)"},
        {"cbWeb", "Select to enter beam depth, program will calculate web height"},
        {"cbTensionFlange", "Select to use the same properties as the Compression Flange"},
        {"UserCommentsMemo1", "Enter comments here that will prepend the Output"},
        {"UpdateButton", "Calculate Output from current Input"},
        {"SaveAsToolButton", " Save the Input and Output As..."},
        {"ToolButton4", " Clear all fields and create a new file"},
        {"DesignByToolButton", " Add Design by and Checked by (with current date) before any User Comments"},
        {"bfcEdit", ""}};
    for (const auto &[name, hint] : hints) {
        QWidget *w = Find(name);
        // Moving to the control's centre puts its hint in panel 0 at once.
        QTest::mouseMove(w, w->rect().center());
        EXPECT_EQ(form->StatusPanelText(0), QString::fromUtf8(hint)) << name;
        // At (340, 545) the point lies between the comments group, ending at x 337, and the Output
        // group, starting at x 352, so no control is there and the hint clears.
        QTest::mouseMove(form->centralWidget(), QPoint(340, 545)); // bare background
        EXPECT_EQ(form->StatusPanelText(0), QString()) << "after leaving " << name;
    }
}

TEST_F(MainWindowTest, HintOfTheHighlightedMenuItemShowsInPanelZero)
{
    const std::pair<const char *, const char *> items[] = {
        {"ShowQuickOutput1", "Show basic section properites next to Output window"},
        {"SaveAs1", "Save the Input and Output As..."},
        {"Nomenclature1", "Display symbol definitions and typical beam dimensions used in this program"}};
    for (const auto &[name, hint] : items) {
        QAction *item = Action(name);
        // The first associated object is the menu holding the item; value(0) gives null when there
        // is none, which the assert catches.
        auto *menu = qobject_cast<QMenu *>(item->associatedObjects().value(0));
        ASSERT_NE(menu, nullptr) << name;
        // The menu must be exposed before an item is highlighted, or the highlight and its hint
        // can't follow.
        menu->popup(form->mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        // Highlighting the item, as the pointer would, is what sends its status tip to panel 0.
        menu->setActiveAction(item);
        EXPECT_EQ(form->StatusPanelText(0), QString::fromUtf8(hint)) << name;
        // Closed before the next item, so each check starts with no menu open.
        menu->close();
    }
}

// ---- Enter as Tab ----

TEST_F(MainWindowTest, EnterMovesAlongTheFocusChainWhileTheOptionIsOn)
{
    // Each step types "1" into the field, presses Return, and expects the focus on the next
    // control in the chain. cbWeb and cbTensionFlange are where Enter leads from the thickness
    // fields.
    const struct {
        const char *from, *to;
    } steps[] = {{"bfcEdit", "tfcEdit"},        {"tfcEdit", "cbWeb"},   {"webEdit", "twEdit"},
                 {"twEdit", "cbTensionFlange"}, {"bftEdit", "tftEdit"}, {"tftEdit", "UserCommentsMemo1"}};
    for (const auto &s : steps) {
        Type(s.from, QStringLiteral("1"));
        QTest::keyClick(Find(s.from), Qt::Key_Return);
        EXPECT_EQ(FocusName(), QString::fromLatin1(s.to)) << s.from;
        // The field's text stays "1", so the Return changes nothing in the field it leaves.
        EXPECT_EQ(Edit(s.from)->text(), QStringLiteral("1")) << "the field never sees the Enter";
    }
    Find("tftEdit")->setFocus();
    // Keypad Enter, sent with its keypad modifier, moves on as well.
    QTest::keyClick(Find("tftEdit"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(FocusName(), QStringLiteral("UserCommentsMemo1")) << "keypad Enter";

    // The rest of the chain, by Tab: memo, designer, round to the first field.
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("designbyEdit"));
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("bfcEdit"));
}

TEST_F(MainWindowTest, EnterStaysPutWhileTheOptionIsOff)
{
    // Trigger flips the checkable option, here from its start-up on to off.
    Action("UseEnterKeyasTab1")->trigger();
    ASSERT_FALSE(Action("UseEnterKeyasTab1")->isChecked());
    // With the option off, Return leaves the focus in each plate field.
    for (const char *name : {"bfcEdit", "tfcEdit", "webEdit", "twEdit", "bftEdit", "tftEdit"}) {
        Find(name)->setFocus();
        QTest::keyClick(Find(name), Qt::Key_Return);
        EXPECT_EQ(FocusName(), QString::fromLatin1(name));
    }
}

TEST_F(MainWindowTest, EnterKeepsItsOwnMeaningOutsideThePlateFields)
{
    // Runs with the option on, then off; trigger is used only when the state has to change.
    for (bool optionOn : {true, false}) {
        SCOPED_TRACE(optionOn ? "option on" : "option off");
        if (Action("UseEnterKeyasTab1")->isChecked() != optionOn)
            Action("UseEnterKeyasTab1")->trigger();
        auto *memo = Find<QPlainTextEdit>("UserCommentsMemo1");
        memo->clear();
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("a"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("b"));
        // Return in the memo starts a new line in both states.
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("a\nb"));
        EXPECT_EQ(FocusName(), QStringLiteral("UserCommentsMemo1"));

        // Return doesn't move the focus from the designer field or the check box in either state.
        for (const char *name : {"designbyEdit", "cbWeb"}) {
            Find(name)->setFocus();
            QTest::keyClick(Find(name), Qt::Key_Return);
            EXPECT_EQ(FocusName(), QString::fromLatin1(name));
        }
    }
}

TEST_F(MainWindowTest, ReportPaneSitsInTheChainBetweenTheCommentsAndTheDesigner)
{
    // Not a tab stop, but reached by a click: Tab goes on from the Output group to the top
    // bar, and back from it to the comments.
    const struct {
        bool designerShown;
        Qt::Key key;
        const char *keyName, *to;
    } steps[] = {{true, Qt::Key_Tab, "Tab", "designbyEdit"},
                 {true, Qt::Key_Backtab, "Shift+Tab", "UserCommentsMemo1"},
                 {false, Qt::Key_Tab, "Tab", "bfcEdit"},
                 {false, Qt::Key_Backtab, "Shift+Tab", "UserCommentsMemo1"}};
    // Each step sets the designer option, then clicks inside the pane to focus it, since Tab never
    // reaches it.
    for (const auto &s : steps) {
        SCOPED_TRACE(std::string(s.keyName) + (s.designerShown ? ", designer shown" : ", designer hidden"));
        if (Action("AddDesignandCheckbytoOutputHeader1")->isChecked() != s.designerShown)
            Action("AddDesignandCheckbytoOutputHeader1")->trigger();
        auto *pane = Find<QTextEdit>("outputRE");
        // The click goes to the viewport, the part of the text area that receives mouse input.
        QTest::mouseClick(pane->viewport(), Qt::LeftButton);
        // Asserted, so the key goes to the pane and not to a control that held focus before.
        ASSERT_EQ(FocusName(), QStringLiteral("outputRE"));
        QTest::keyClick(pane, s.key);
        // With the designer shown, Tab reaches it; with it hidden, Tab wraps to bfcEdit. Shift+Tab
        // goes back to the memo either way.
        EXPECT_EQ(FocusName(), QString::fromLatin1(s.to));
    }
    // Tab never lands on the pane itself.
    Find("UserCommentsMemo1")->setFocus();
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("bfcEdit"));
}

TEST_F(MainWindowTest, HiddenDesignerFieldLeavesTheChain)
{
    // The option starts on, so this trigger hides the designer field.
    Action("AddDesignandCheckbytoOutputHeader1")->trigger();
    // With it hidden, Tab from the memo wraps straight to the first plate field.
    Find("UserCommentsMemo1")->setFocus();
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("bfcEdit"));
}

// ---- Options ----

TEST_F(MainWindowTest, OptionsStayPairedFromMenuAndToolButton)
{
    const struct {
        const char *item, *button;
        // Returns whether the option's effect is seen in the window right now.
        std::function<bool()> effect; // whether the option's effect is on
    } options[] = {
        {"UseEnterKeyasTab1", "EnterAsTabToolButton",
         [&] {
             Find("bfcEdit")->setFocus();
             QTest::keyClick(Find("bfcEdit"), Qt::Key_Return);
             return FocusName() == QStringLiteral("tfcEdit");
         }},
        {"ShowQuickOutput1", "ShowQuickOutputToolButton", [&] { return Find("OutputPanel")->isVisible(); }},
        {"MinimizetoTray1", "MinimizeToTrayToolButton", [] { return true; }},
        {"AddDesignandCheckbytoOutputHeader1", "DesignByToolButton",
         [&] {
             // The designer's caption and field must show and hide together.
             const bool label = Find("Label13")->isVisible();
             EXPECT_EQ(label, Find("designbyEdit")->isVisible());
             return label;
         }},
    };
    // Each option starts on, goes off from the menu, on from the button, off from the button and
    // back on from the menu, so the next option starts from the defaults.
    for (const auto &o : options) {
        SCOPED_TRACE(o.item);
        QAction *item = Action(o.item);
        auto *button = Find<QToolButton>(o.button);
        // Only Minimize to Tray has no off effect to check.
        const bool effectful = std::string(o.item) != "MinimizetoTray1";

        // Trigger from the checked start-up state turns the option off in the menu and on the
        // button.
        item->trigger(); // as chosen in the menu
        EXPECT_FALSE(item->isChecked());
        EXPECT_FALSE(button->isChecked());
        if (effectful) {
            EXPECT_FALSE(o.effect());
        }

        // A click on the button turns both on again, and the effect with them.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(item->isChecked());
        EXPECT_TRUE(button->isChecked());
        EXPECT_TRUE(o.effect());

        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(item->isChecked());
        EXPECT_FALSE(button->isChecked());
        // Back on from the menu, the state the test began with.
        item->trigger();
        EXPECT_TRUE(item->isChecked());
        EXPECT_TRUE(button->isChecked());
    }
}

TEST_F(MainWindowTest, DesignByOptionKeepsTheTextAndChoosesTheReportHead)
{
    RequireCommaPointLocale();
    TypeExampleSection();
    Type("designbyEdit", QStringLiteral("AB"));
    ClickCalculate();
    // At least 9 lines, so indexes 5 and 7 are in range.
    ASSERT_GE(PaneLines().size(), 9);
    // Index 5 is the sixth report line: the designer text and today's date. Index 7 holds the
    // blank Checked By line, and the whole report is 110 lines.
    EXPECT_EQ(PaneLines()[5], QStringLiteral("Design By:  AB                   Date:  ") + Today());
    EXPECT_EQ(PaneLines()[7], QStringLiteral("Checked By: _________      Date: __________"));
    EXPECT_EQ(PaneLines().size(), 110);

    // Turning the option off hides the field but keeps its text for later.
    Action("AddDesignandCheckbytoOutputHeader1")->trigger();
    EXPECT_FALSE(Find("designbyEdit")->isVisible());
    EXPECT_EQ(Edit("designbyEdit")->text(), QStringLiteral("AB"));
    ClickCalculate();
    // The head shrinks to a run-date line and a blank one: 108 lines, two fewer than with the
    // designer.
    EXPECT_EQ(PaneLines()[5], QStringLiteral("Run Date:  ") + Today());
    EXPECT_EQ(PaneLines()[6], QString());
    EXPECT_EQ(PaneLines().size(), 108);
}

// ---- Plate check boxes ----

TEST_F(MainWindowTest, WebLabelFollowsTheBoxAndNothingElse)
{
    // cbWeb switches only the caption of the web field between height and depth.
    auto *box = Find<QCheckBox>("cbWeb");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(Find<QLabel>("Label9")->text(), QStringLiteral("Depth, d"));
    // Clicking cbWeb neither marks the document modified nor puts text in panel 1.
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->StatusPanelText(1), QString());

    // Space on the box, focused by the click, unchecks it and restores the height caption.
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(Find<QLabel>("Label9")->text(), QStringLiteral("Height, hw"));

    // A programmatic check updates the caption too, so the caption follows the box's state and not
    // the way it was set.
    box->setChecked(true); // as Open will set it
    EXPECT_EQ(Find<QLabel>("Label9")->text(), QStringLiteral("Depth, d"));
    // Clear with a null sender unchecks the box, and the caption follows back.
    form->Clear1Click(nullptr);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(Find<QLabel>("Label9")->text(), QStringLiteral("Height, hw"));
}

TEST_F(MainWindowTest, TensionFlangeFollowsTheCompressionFlangeWhileChecked)
{
    // setText from code doesn't count as the user's change, so the document stays clean.
    Edit("bfcEdit")->setText(QStringLiteral("12"));
    Edit("tfcEdit")->setText(QStringLiteral("0.5"));
    ASSERT_FALSE(form->Modified());
    // While cbTensionFlange is unchecked, the compression values aren't copied.
    ASSERT_EQ(Edit("bftEdit")->text(), QString()) << "no copy while unchecked";

    // Checking copies both compression values into the tension fields and marks the document
    // modified.
    QTest::mouseClick(Find("cbTensionFlange"), Qt::LeftButton);
    EXPECT_EQ(Edit("bftEdit")->text(), QStringLiteral("12"));
    EXPECT_EQ(Edit("tftEdit")->text(), QStringLiteral("0.5"));
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(form->StatusPanelText(1), QStringLiteral("Modified"));

    Edit("bfcEdit")->setFocus();
    // end(false) moves the cursor to the end without selecting, so the key appends: "12" becomes
    // "123".
    Edit("bfcEdit")->end(false);
    QTest::keyClick(Edit("bfcEdit"), Qt::Key_3);
    EXPECT_EQ(Edit("bftEdit")->text(), QStringLiteral("123"));
    // The cursor sits at the end after setText, so Backspace turns "0.5" into "0.", and the
    // tension field follows.
    QTest::keyClick(Edit("tfcEdit"), Qt::Key_Backspace);
    EXPECT_EQ(Edit("tftEdit")->text(), QStringLiteral("0."));

    // A tension value of its own stands until the compression flange changes again.
    Edit("bftEdit")->setText(QStringLiteral("8"));
    EXPECT_EQ(Edit("bftEdit")->text(), QStringLiteral("8"));
    QTest::keyClick(Edit("bfcEdit"), Qt::Key_4);
    EXPECT_EQ(Edit("bftEdit")->text(), QStringLiteral("1234"));
}

TEST_F(MainWindowTest, UncheckingTheTensionFlangeCopiesNothingAndMarksNothing)
{
    RequireCommaPointLocale();
    TypeExampleSection();
    QTest::mouseClick(Find("cbTensionFlange"), Qt::LeftButton);
    // Calculate clears panel 1 while the modified flag stays set.
    ClickCalculate(); // empties panel 1, the flag stays
    ASSERT_EQ(form->StatusPanelText(1), QString());
    ASSERT_TRUE(form->Modified());

    // Unchecking neither sets panel 1 nor changes the tension fields.
    QTest::mouseClick(Find("cbTensionFlange"), Qt::LeftButton);
    EXPECT_EQ(form->StatusPanelText(1), QString());
    // Later compression edits no longer reach the tension fields, which keep the example section's
    // values.
    Type("bfcEdit", QStringLiteral("9"));
    EXPECT_EQ(Edit("bftEdit")->text(), QStringLiteral("14.7"));
    EXPECT_EQ(Edit("tftEdit")->text(), QStringLiteral("1.03"));
}

// ---- Modified tracking ----

TEST_F(MainWindowTest, LeavingAChangedInputMarksTheDocumentModified)
{
    // For each input: clear, type, and check that only leaving the input counts the change.
    for (const char *name : {"bfcEdit", "webEdit", "tftEdit", "designbyEdit", "UserCommentsMemo1"}) {
        SCOPED_TRACE(name);
        form->Clear1Click(nullptr);
        Type(name, QStringLiteral("7"));
        EXPECT_FALSE(form->Modified()) << "not counted while the focus stays";
        QTest::keyClick(Focus(), Qt::Key_Tab);
        EXPECT_TRUE(form->Modified());
        EXPECT_EQ(form->StatusPanelText(1), QStringLiteral("Modified"));
    }
    // Tab out of a field that wasn't changed leaves the document clean.
    form->Clear1Click(nullptr);
    Find("twEdit")->setFocus();
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_FALSE(form->Modified()) << "leaving an unchanged input";
}

TEST_F(MainWindowTest, FormCreateResetsTheInputsButKeepsTheOptions)
{
    RequireCommaPointLocale();
    TypeExampleSection();
    Type("designbyEdit", QStringLiteral("AB"));
    Type("UserCommentsMemo1", QStringLiteral("note"));
    QTest::mouseClick(Find("cbWeb"), Qt::LeftButton);
    QTest::mouseClick(Find("cbTensionFlange"), Qt::LeftButton);
    // This click turns Show Quick Output off, and the reset below must leave it off.
    QTest::mouseClick(Find("ShowQuickOutputToolButton"), Qt::LeftButton);
    ClickCalculate();

    // A null sender stands for a plain call to the handler.
    form->FormCreate(nullptr);
    for (const char *name : {"bfcEdit", "tfcEdit", "webEdit", "twEdit", "bftEdit", "tftEdit", "designbyEdit"}) {
        EXPECT_EQ(Edit(name)->text(), QString()) << name;
        // Each line edit's own modified flag is cleared as well as its text.
        EXPECT_FALSE(Edit(name)->isModified()) << name;
    }
    EXPECT_EQ(Find<QPlainTextEdit>("UserCommentsMemo1")->toPlainText(), QString());
    EXPECT_EQ(Find<QTextEdit>("outputRE")->toPlainText(), QString());
    // The quick panel has 13 value labels; all are blank after the reset.
    EXPECT_EQ(LabelTexts(), QStringList(13, QString()));
    EXPECT_FALSE(Find<QCheckBox>("cbWeb")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("cbTensionFlange")->isChecked());
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->StatusPanelText(1), QString());
    EXPECT_EQ(form->CurrentFile(), QStringLiteral("untitled"));
    // Options survive the reset: Show Quick Output stays off and the panel stays hidden.
    EXPECT_FALSE(Action("ShowQuickOutput1")->isChecked());
    EXPECT_FALSE(Find("OutputPanel")->isVisible());
}

// ---- Calculate ----

TEST_F(MainWindowTest, CalculateFillsTheQuickPanelAndTheReport)
{
    RequireCommaPointLocale();
    TypeExampleSection();
    Type("UserCommentsMemo1", QStringLiteral("Girder G1"));
    // Leaving the memo counts its change, so panel 1 shows "Modified" before the run.
    QTest::keyClick(Focus(), Qt::Key_Tab); // leaves the memo: "Modified"
    ASSERT_EQ(form->StatusPanelText(1), QStringLiteral("Modified"));

    ClickCalculate();
    // The 13 quick values in label order, with thousands grouped by commas under the comma-point
    // locale, as in "1,573" and "18,802".
    EXPECT_EQ(LabelTexts(), (QStringList{"1,573", "228", "164", "6.84", "209", "381", "52", "63", "3.37", "84", "4.04",
                                         "8.05", "18,802"}));
    const QStringList lines = PaneLines();
    ASSERT_EQ(lines.size(), 110);
    // entry is 1-based, so entry 10 is lines[9].
    const struct {
        int entry; // 1-based, as the report's line table counts
        const char *text;
    } expected[] = {{1, "Rivarez Idoduzizaz Adarazezav       Version 1.1"},
                    {10, "Girder G1"},
                    {14, "bfc (in.) = 14.7000"},
                    {18, "tw (in.) = 0.6450"},
                    {19, "d (in.) = 16.4800"},
                    {30, "lamda_web (hw/tw) = 18"},
                    {32, "Nominal Weight (lb/ft) = 114"},
                    {53, "Ix (in.4) = 1,573"},
                    {61, "Ixy (in.4) = 599,330"},
                    {93, "Cw (in.6) = 18,802"},
                    {98, "PNA in Web"},
                    {100, "hp (in.) = 5.18"},
                    {109, "Zx (in.3) = 209"},
                    {110, "Zy (in.3) = 84"}};
    for (const auto &e : expected)
        EXPECT_EQ(lines[e.entry - 1], QString::fromUtf8(e.text)) << "entry " << e.entry;
    // The run clears panel 1 while the modified flag stays set.
    EXPECT_EQ(form->StatusPanelText(1), QString());
    EXPECT_TRUE(form->Modified()) << "the run leaves the flag to the prompts";

    // A second run replaces the report whole.
    ClickCalculate();
    EXPECT_EQ(PaneLines(), lines);
}

TEST_F(MainWindowTest, LargeValuesShowEveryDigitInTheQuickPanel)
{
    RequireCommaPointLocale();
    // Deep plate girders: the warping constant runs to eight and nine digits.
    const struct {
        const char *bf, *tf, *hw, *cw;
    } girders[] = {{"36", "3", "120", "88,232,328"}, {"60", "4", "200", "1,498,176,000"}};
    auto *cw = Find<QLabel>("cwLabel");
    for (const auto &g : girders) {
        // Both flanges get the same width and thickness, with a 0.75 web thickness for both
        // girders.
        for (const char *field : {"bfcEdit", "bftEdit"})
            Edit(field)->setText(QString::fromLatin1(g.bf));
        for (const char *field : {"tfcEdit", "tftEdit"})
            Edit(field)->setText(QString::fromLatin1(g.tf));
        Edit("webEdit")->setText(QString::fromLatin1(g.hw));
        Edit("twEdit")->setText(QStringLiteral("0.75"));
        ClickCalculate();
        EXPECT_EQ(cw->text(), QString::fromLatin1(g.cw));
        // Every quick value must fit its label's contents rect in the label's current font.
        for (const char *name : kValueLabels) {
            const QLabel *label = Find<QLabel>(name);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << name << " " << label->text().toStdString();
        }
        // The cw label's font drops below the window's 11 px for these long values.
        EXPECT_LT(cw->font().pixelSize(), 11);
    }

    // Values that fit keep the window's font, also after a large one.
    for (const auto &[field, text] : kExampleSection)
        Edit(field)->setText(QString::fromLatin1(text));
    ClickCalculate();
    EXPECT_EQ(cw->text(), QStringLiteral("18,802"));
    for (const char *name : kValueLabels)
        EXPECT_EQ(Find<QLabel>(name)->font().pixelSize(), 11) << name;
}

TEST_F(MainWindowTest, CommentLinesBecomeReportLines)
{
    RequireCommaPointLocale();
    TypeExampleSection();
    Find<QPlainTextEdit>("UserCommentsMemo1")->setPlainText(QStringLiteral("one\ntwo\nthree"));
    ClickCalculate();
    const QStringList lines = PaneLines();
    // Three comment lines give 112 report lines where one line gave 110, so each comment line adds
    // one report line.
    ASSERT_EQ(lines.size(), 112);
    // Entries 10 to 14: the three comments, a blank line, then the Dimensions heading.
    EXPECT_EQ(lines.mid(9, 5), (QStringList{"one", "two", "three", "", "Dimensions"}));
}

TEST_F(MainWindowTest, ReportPaneIsReadOnlyUnwrappedAndNoTabStop)
{
    auto *pane = Find<QTextEdit>("outputRE");
    EXPECT_TRUE(pane->isReadOnly());
    EXPECT_EQ(pane->lineWrapMode(), QTextEdit::NoWrap);
    // The pane lacks TabFocus, so Tab skips it while a click can still focus it.
    EXPECT_FALSE(pane->focusPolicy() & Qt::TabFocus);
    // Pane and memo use 13 px, the plate fields 11 px.
    EXPECT_EQ(pane->font().pixelSize(), 13);
    EXPECT_EQ(Find("UserCommentsMemo1")->font().pixelSize(), 13);
    EXPECT_EQ(Find("bfcEdit")->font().pixelSize(), 11);
    // NoFocus on the Calculate button means a click on it leaves the focus where it was.
    EXPECT_EQ(Find("UpdateButton")->focusPolicy(), Qt::NoFocus);
}

TEST_F(MainWindowTest, RejectedInputShowsTheWarningAndChangesNothing)
{
    RequireCommaPointLocale();
    TypeExampleSection();
    ClickCalculate();
    Type("designbyEdit", QStringLiteral("X"));
    // Leaving the designer field marks the document, so the rejected runs can be shown to leave
    // panel 1 at "Modified".
    QTest::keyClick(Focus(), Qt::Key_Tab); // "Modified"
    const QStringList labelsBefore = LabelTexts();
    const QString paneBefore = Find<QTextEdit>("outputRE")->toPlainText();
    ASSERT_FALSE(paneBefore.isEmpty());

    const struct {
        const char *name;
        const char *field;
        const char *text;
    } cases[] = {{"not a number", "bfcEdit", "abc"},
                 {"empty", "tftEdit", ""},
                 {"thousands separator", "webEdit", "1,000"},
                 {"zero dimension", "twEdit", "0"},
                 {"negative dimension", "bftEdit", "-12"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The good text is put back after each case, so only one field is bad per case.
        const QString good = Edit(c.field)->text();
        Edit(c.field)->setText(QString::fromUtf8(c.text));

        // The expected warning is computed through sp::SectionFromTexts over the field of every
        // plate in sp::kPlates, using "." as the decimal and "," as the group separator.
        sp::TPlateTexts inputs;
        for (const sp::TPlateInfo &plate : sp::kPlates)
            inputs.Texts[plate.Plate] = Edit(plate.FieldName)->text().toStdString();
        const sp::TSectionResult expected = sp::SectionFromTexts(inputs, sp::TNumberFormat{".", ","});
        ASSERT_FALSE(expected.Ok());
        QString warning = QString::fromStdString(sp::BuildConversionWarning(expected.Error));
        // Carriage returns become line feeds before the warning is compared with the box text.
        warning.replace(u'\r', u'\n');

        // The box is answered with OK, so Calculate returns and the state can be checked.
        const SeenBox box = AnswerMessageBox([&] { ClickCalculate(); });
        EXPECT_TRUE(box.Shown);
        EXPECT_EQ(box.Text, warning);
        EXPECT_TRUE(box.Text.startsWith(QStringLiteral("Tavrik says, ''I'm uncertain about this!'' \n \n")));
        EXPECT_EQ(box.Icon, QMessageBox::Critical);
        // A critical icon and exactly one button on the box.
        EXPECT_EQ(box.Buttons, 1);

        // A rejected run leaves the labels, the report and the "Modified" mark as they were.
        EXPECT_EQ(LabelTexts(), labelsBefore);
        EXPECT_EQ(Find<QTextEdit>("outputRE")->toPlainText(), paneBefore);
        EXPECT_EQ(form->StatusPanelText(1), QStringLiteral("Modified"));
        Edit(c.field)->setText(good);
    }
}

TEST_F(MainWindowTest, CalculateRightAfterStartWarnsAboutTheWebField)
{
    const SeenBox box = AnswerMessageBox([&] { ClickCalculate(); });
    ASSERT_TRUE(box.Shown);
    // Empty texts for every plate give the warning expected right after start-up.
    const sp::TSectionResult expected = sp::SectionFromTexts({}, sp::TNumberFormat{".", ","});
    QString warning = QString::fromStdString(sp::BuildConversionWarning(expected.Error));
    EXPECT_EQ(box.Text, warning.replace(u'\r', u'\n'));
    // No run happened, so labels and report stay empty.
    EXPECT_EQ(LabelTexts(), QStringList(13, QString()));
    EXPECT_EQ(Find<QTextEdit>("outputRE")->toPlainText(), QString());
}

// ---- Edit commands ----

TEST_F(MainWindowTest, EditCommandsFollowTheFocusedField)
{
    // An empty clipboard keeps Paste disabled at first.
    QApplication::clipboard()->clear();
    Type("bfcEdit", QStringLiteral("abc"));
    // With no selection, Cut and Copy are off while Select All stays on.
    Edit("bfcEdit")->deselect();
    EXPECT_FALSE(Action("EditCut1")->isEnabled());
    EXPECT_FALSE(Action("EditCopy1")->isEnabled());
    EXPECT_FALSE(Action("EditPaste1")->isEnabled()) << "nothing on the clipboard";
    EXPECT_TRUE(Action("EditSelectAll1")->isEnabled());

    // Ctrl+A selects the text, and Cut is then enabled in every place it appears: the Edit menu,
    // the tool button and the popup.
    QTest::keyClick(Edit("bfcEdit"), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Edit("bfcEdit")->selectedText(), QStringLiteral("abc"));
    EXPECT_TRUE(Action("EditCut1")->isEnabled());
    EXPECT_TRUE(Action("EditCopy1")->isEnabled());
    EXPECT_TRUE(Find("CutToolButton")->isEnabled());
    EXPECT_TRUE(Action("Cut2")->isEnabled());
    EXPECT_TRUE(Action("Cut1")->isEnabled());

    // Cut from the Edit menu empties the field and fills the clipboard; Paste turns on, and Cut
    // turns off with nothing selected.
    Action("Cut2")->trigger(); // Edit menu
    EXPECT_EQ(Edit("bfcEdit")->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
    EXPECT_TRUE(Action("EditPaste1")->isEnabled());
    EXPECT_FALSE(Action("EditCut1")->isEnabled());

    Find("tfcEdit")->setFocus();
    // The tool button pastes into the field that holds the focus.
    QTest::mouseClick(Find("PasteToolButton"), Qt::LeftButton);
    EXPECT_EQ(Edit("tfcEdit")->text(), QStringLiteral("abc"));
    EXPECT_TRUE(Edit("tfcEdit")->isModified()) << "a paste is the user's change";

    // With a check box focused, all four edit commands are disabled.
    Find("cbWeb")->setFocus();
    for (const char *name : {"EditCut1", "EditCopy1", "EditPaste1", "EditSelectAll1"})
        EXPECT_FALSE(Action(name)->isEnabled()) << name << " without a text field";
}

TEST_F(MainWindowTest, ReportPaneCanBeCopiedButNotCut)
{
    RequireCommaPointLocale();
    TypeExampleSection();
    ClickCalculate();
    auto *pane = Find<QTextEdit>("outputRE");
    pane->setFocus();
    // Select All from the pane's own popup selects the whole report.
    Action("MenuItem4")->trigger(); // Select All of PopupMenu3
    EXPECT_TRUE(pane->textCursor().hasSelection());
    EXPECT_TRUE(Action("EditCopy1")->isEnabled());
    // The read-only pane allows Copy, but Cut and Paste stay disabled.
    EXPECT_FALSE(Action("EditCut1")->isEnabled());
    EXPECT_FALSE(Action("EditPaste1")->isEnabled());
    // Copy from the popup puts the whole report text on the clipboard.
    Action("MenuItem2")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), pane->toPlainText());
}

TEST_F(MainWindowTest, ControlASelectsAllInFieldsWithTheFieldPopup)
{
    for (const char *name : {"bfcEdit", "designbyEdit"}) {
        Type(name, QStringLiteral("12.5"));
        QTest::keyClick(Find(name), Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(Edit(name)->selectedText(), QStringLiteral("12.5")) << name;
    }
    auto *memo = Find<QPlainTextEdit>("UserCommentsMemo1");
    Type("UserCommentsMemo1", QStringLiteral("x"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("y"));
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    // QTextCursor::selectedText joins lines with U+2029, the paragraph separator, not '\n'.
    EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("x\u2029y"));
}

TEST_F(MainWindowTest, ContextMenusAreTheDesignedPopups)
{
    const std::pair<const char *, const char *> carriers[] = {{"bfcEdit", "PopupMenu1"},
                                                              {"tftEdit", "PopupMenu1"},
                                                              {"designbyEdit", "PopupMenu1"},
                                                              {"UserCommentsMemo1", "PopupMenu1"},
                                                              {"outputRE", "PopupMenu3"}};
    // Each control is tried by mouse and by keyboard, and both must open its designed popup.
    for (const auto &[name, menuName] : carriers) {
        for (auto reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
            // The mouse's menu event goes to a text area's viewport, the keyboard's to the area.
            QWidget *w = Find(name);
            // For a scroll area, the mouse's event goes to its viewport; the keyboard's goes to
            // the area itself.
            if (auto *area = qobject_cast<QAbstractScrollArea *>(w); area && reason == QContextMenuEvent::Mouse)
                w = area->viewport();
            // Both local and global positions are given, so the menu opens at the control.
            QContextMenuEvent event(reason, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(w, &event);
            // The open popup must be the designed menu object, not a default context menu.
            EXPECT_EQ(QApplication::activePopupWidget(), Find(menuName)) << name << " " << reason;
            // Closed, so the next check starts with no popup.
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        }
    }
}

TEST_F(MainWindowTest, ShortcutsRunTheirCommands)
{
    const std::pair<QKeySequence, const char *> shortcuts[] = {{QKeySequence(Qt::CTRL | Qt::Key_S), "FileSave"},
                                                               {QKeySequence(Qt::CTRL | Qt::Key_P), "FilePrint"}};
    for (const auto &[keys, command] : shortcuts) {
        // The spy counts triggered signals: exactly one per key sequence, with the focus in a
        // plate field.
        QSignalSpy spy(Action(command), &QAction::triggered);
        Find("bfcEdit")->setFocus();
        QTest::keySequence(Focus(), keys);
        EXPECT_EQ(spy.count(), 1) << command;
    }
}

// ---- Document commands through the window ----

TEST_F(MainWindowTest, LeavingAChangedFieldShowsModified)
{
    Type("twEdit", QStringLiteral("0.5"));
    // Panel 1 stays empty while the focus is still in the changed field.
    EXPECT_EQ(form->StatusPanelText(1), QString()); // not yet: the focus is still there
    EXPECT_FALSE(form->Modified());
    // Moving the focus away counts the change.
    Find("bftEdit")->setFocus();
    EXPECT_EQ(form->StatusPanelText(1), QStringLiteral("Modified"));
    EXPECT_TRUE(form->Modified());
}

TEST_F(MainWindowTest, CancelInTheClosePromptKeepsTheWindowOpen)
{
    Type("bfcEdit", QStringLiteral("12"));
    Find("tfcEdit")->setFocus();
    // The dialogs fixture answers the save-changes prompt from this list and logs each prompt it
    // shows.
    dialogs.saveChangesAnswers = {sp::TSaveChangesAnswer::Cancel};
    // QWidget::close returns false when the close is refused, and the window stays shown.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    // Exactly one prompt, with the field's text and the modified flag kept.
    EXPECT_EQ(dialogs.log, QStringList{QStringLiteral("AskSaveChanges")});
    EXPECT_EQ(Edit("bfcEdit")->text(), QStringLiteral("12"));
    EXPECT_TRUE(form->Modified());

    // Unchanged: closes without asking.
    dialogs.log.clear();
    // After Clear the document is clean, so close proceeds without a prompt.
    form->Clear1Click(nullptr);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs.log.isEmpty());
}

TEST_F(MainWindowTest, AValueTypedAndNotYetLeftIsAskedAboutBeforeItIsLost)
{
    // The focus stays in the field, so its change was never counted; each command that
    // would throw it away asks first. Cancel keeps the window and the value as they are.
    const struct {
        // "close" stands for the window's close box; any other value names an action to trigger.
        const char *command; // the action that runs it; "close" for the close box
        const char *field;
    } cases[] = {{"close", "bfcEdit"},           {"FileNew", "twEdit"},
                 {"FileOpen", "designbyEdit"},   {"Exit2", "tftEdit"}, // Exit in the tray menu
                 {"close", "UserCommentsMemo1"}, {"FileNew", "UserCommentsMemo1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.command) + " after typing into " + c.field);
        // Each case starts from a cleared form, with the focus left in the typed field.
        form->Clear1Click(nullptr);
        Type(c.field, QStringLiteral("12"));
        ASSERT_EQ(FocusName(), QString::fromLatin1(c.field));
        ASSERT_FALSE(form->Modified()) << "not counted while the focus stays";
        dialogs.log.clear();
        dialogs.saveChangesAnswers = {sp::TSaveChangesAnswer::Cancel};
        // The close box goes through close(); the others trigger their action.
        if (std::string_view(c.command) == "close")
            EXPECT_FALSE(form->close());
        else
            Action(c.command)->trigger();
        // Exactly one save-changes prompt per command.
        EXPECT_EQ(dialogs.log, QStringList{QStringLiteral("AskSaveChanges")});
        EXPECT_TRUE(form->isVisible());
        // The prompt counted the pending change, so it stays after Cancel and panel 1 shows it.
        EXPECT_TRUE(form->Modified());
        EXPECT_EQ(form->StatusPanelText(1), QStringLiteral("Modified"));
        const QWidget *field = Find(c.field);
        // The field's text is read as a line edit or as the memo, whichever it is.
        const QString text = qobject_cast<const QLineEdit *>(field) ? Edit(c.field)->text()
                                                                    : Find<QPlainTextEdit>(c.field)->toPlainText();
        EXPECT_EQ(text, QStringLiteral("12"));
    }
}

TEST_F(MainWindowTest, AValueTypedAndSavedIsNotAskedAboutAgain)
{
    QTemporaryDir dir;
    Type("bfcEdit", QStringLiteral("12"));
    // The save chooser returns this path, and the input file is written beside it as beam.input.
    dialogs.saveChoices = {dir.filePath(QStringLiteral("beam.txt"))};
    // Ctrl+S saves while the focus is still in the typed field.
    QTest::keyClick(Focus(), Qt::Key_S, Qt::ControlModifier); // Save, the focus still in the field
    ASSERT_EQ(form->CurrentFile(), dir.filePath(QStringLiteral("beam.txt")));
    // The saved input file holds the typed bfc text.
    EXPECT_EQ(sp::ReadInputFile(dir.filePath(QStringLiteral("beam.input"))).Data.PlateTexts[sp::TPlate::Bfc],
              QStringLiteral("12"));
    // Leaving the field after the save doesn't mark the document again.
    Find("tfcEdit")->setFocus();
    EXPECT_FALSE(form->Modified()) << "leaving the field after the save";
    dialogs.log.clear();
    // Clean after the save, so close asks nothing and the log stays empty.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(dialogs.log, QStringList{});
}

TEST_F(MainWindowTest, SaveAsNewOpenCalculateGivesTheSameReport)
{
    QTemporaryDir dir;
    const QString beam = dir.filePath(QStringLiteral("beam.rtf"));
    TypeExampleSection();
    Type("designbyEdit", QStringLiteral("TK"));
    Type("UserCommentsMemo1", QStringLiteral("Girder G1"));
    // Return in the memo starts its second line.
    QTest::keyClick(Focus(), Qt::Key_Return);
    QTest::keyClicks(Focus(), QStringLiteral("span 60 ft"));
    // Focus moves back to bfcEdit, so the memo's change is counted before the run.
    Find("bfcEdit")->setFocus();
    ClickCalculate();
    const QString report = Find<QTextEdit>("outputRE")->toPlainText();

    dialogs.saveChoices = {beam};
    // Save As takes the chosen path, becomes the current file and clears the modified flag.
    Action("FileSaveAs")->trigger();
    EXPECT_EQ(form->CurrentFile(), beam);
    EXPECT_FALSE(form->Modified());
    QFile rtf(beam);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    // The report is written as RTF, starting with the "{\rtf1" header.
    EXPECT_TRUE(rtf.readAll().startsWith("{\\rtf1"));
    // The input file is saved beside the report, with the same name and an .input suffix.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("beam.input"))));

    // The document is clean after the save, so New clears the form without a prompt.
    Action("FileNew")->trigger(); // clean: no prompt
    EXPECT_EQ(form->CurrentFile(), QStringLiteral("untitled"));
    EXPECT_EQ(Edit("bfcEdit")->text(), QString());
    EXPECT_EQ(Find<QTextEdit>("outputRE")->toPlainText(), QString());

    dialogs.openChoices = {dir.filePath(QStringLiteral("beam.input"))};
    // Opening the .input file restores the inputs and makes the paired .rtf the current file, with
    // the report empty until Calculate.
    Action("FileOpen")->trigger();
    EXPECT_EQ(Edit("bfcEdit")->text(), QStringLiteral("14.7"));
    EXPECT_EQ(Find<QPlainTextEdit>("UserCommentsMemo1")->toPlainText(), QStringLiteral("Girder G1\nspan 60 ft"));
    EXPECT_EQ(form->CurrentFile(), beam);                             // the opened pair's rich-text report
    EXPECT_EQ(Find<QTextEdit>("outputRE")->toPlainText(), QString()); // until Calculate
    ClickCalculate();
    EXPECT_EQ(Find<QTextEdit>("outputRE")->toPlainText(), report);
    // Only the two file choosers were shown: no save-changes prompt came up.
    EXPECT_EQ(dialogs.log, (QStringList{QStringLiteral("ChooseFileToSave"), QStringLiteral("ChooseFileToOpen")}));
}

TEST_F(MainWindowTest, OpenSetsTheBoxesWithoutCopying)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("girder.input"));
    // Texts for all six plates plus both check-box flags.
    sp::TInputFileData data;
    data.PlateTexts[sp::TPlate::Bfc] = QStringLiteral("12");
    data.PlateTexts[sp::TPlate::Tfc] = QStringLiteral("0.5");
    data.PlateTexts[sp::TPlate::Web] = QStringLiteral("30");
    data.PlateTexts[sp::TPlate::Tw] = QStringLiteral("0.375");
    data.PlateTexts[sp::TPlate::Bft] = QStringLiteral("10");
    data.PlateTexts[sp::TPlate::Tft] = QStringLiteral("0.75");
    data.UseBeamDepth = true;
    data.UseCompressionFlange = true;
    // The file is written directly, so Open reads exactly these values.
    ASSERT_TRUE(sp::WriteInputFile(path, data).Ok);
    dialogs.openChoices = {path};
    Action("FileOpen")->trigger();
    // Open checks cbTensionFlange but leaves the tension fields as read: 10 and 0.75, not the
    // compression's 12 and 0.5.
    EXPECT_TRUE(Find<QCheckBox>("cbTensionFlange")->isChecked());
    EXPECT_EQ(Edit("bftEdit")->text(), QStringLiteral("10")); // as read, not copied
    EXPECT_EQ(Edit("tftEdit")->text(), QStringLiteral("0.75"));
    EXPECT_TRUE(Find<QCheckBox>("cbWeb")->isChecked());
    EXPECT_EQ(Find<QLabel>("Label9")->text(), QStringLiteral("Depth, d"));
    // Opening leaves the document clean, with no "Modified" in panel 1.
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->StatusPanelText(1), QString());
}

} // namespace
