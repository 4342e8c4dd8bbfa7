// The About box: texts at every showing, the web link, Close, placement and layout.
#include "ui/about.h"
#include "ui/kit/svgpicture.h"

#include "sp_config.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using sp::TAboutBox;

// Pairs a child label's object name, as findChild looks it up, with the text the box must show in
// it.
struct TLabelText {
    const char *name;
    QString text;
};

// The title the box puts in place of its designed caption "About" each time it is shown.
const QString kCaption = QStringLiteral("About Rivarez Idoduzizaz Adarazezav");

// Three of the six texts come from the build's configuration macros, so the test follows whatever
// sp_config.h defines.
std::vector<TLabelText> ExpectedTexts()
{
    return {
        {"ProgramDescription", "A Design Aid for Determining Section Properties of Steel Built-Up I-Shaped Beams"},
        {"ProgramName", "Rivarez Idoduzizaz Adarazezav"},
        {"Version", "Version 1.1"},
        {"ProgramAuthor", QStringLiteral(SP_AUTHOR_LINE)},
        {"Copyright", QStringLiteral(SP_COPYRIGHT_LINE)},
        {"AllRightsReserved", QStringLiteral(SP_RIGHTS_LINE)},
    };
}

// A missing label is recorded as a failure carrying its name; callers then dereference the result,
// so the failure message comes first.
QLabel *Label(const TAboutBox &box, const char *name)
{
    auto *label = box.findChild<QLabel *>(name);
    EXPECT_NE(label, nullptr) << name;
    return label;
}

class AboutBoxTest : public ::testing::Test {
protected:
    // The box is parented to mainWindow, which is declared before it; members are destroyed in
    // reverse order, so the box goes before its parent window.
    AboutBoxTest() : box(&mainWindow)
    {
        // A known place for the main window: its centre is about (499, 359), which the centring
        // test compares the box against.
        mainWindow.setGeometry(120, 90, 760, 540);
        // QMainWindow::statusBar creates the status bar when there is none, so the status tip test
        // has one to read.
        mainWindow.statusBar();
        mainWindow.show();
        // Clicks on the link only record the URL in opened, so no browser starts.
        box.setUrlOpener([this](const QUrl &url) { opened.push_back(url); });
    }
    ~AboutBoxTest() override { box.hide(); }

    // Runs the box modally: `whileShown` looks at it, then Close is clicked.
    int ExecThenClose(const std::function<void()> &whileShown)
    {
        // With a zero delay and the box as context, the lambda runs inside exec's own event loop,
        // while the box is shown and modal.
        QTimer::singleShot(0, &box, [&] {
            whileShown();
            box.findChild<QPushButton *>("Button1")->click();
        });
        // exec returns the dialog's result code, which the Close button sets.
        return box.exec();
    }

    QMainWindow mainWindow;
    TAboutBox box;
    std::vector<QUrl> opened;
};

TEST_F(AboutBoxTest, CaptionAndTextsAreSetAtEveryShowing)
{
    // Before the first showing, the title is still the one from the design.
    EXPECT_EQ(box.windowTitle(), "About"); // the designed caption, replaced on show
    // Three showings, so texts must be restored on every show and not only the first.
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        box.show();
        EXPECT_EQ(box.windowTitle(), kCaption);
        for (const TLabelText &expected : ExpectedTexts())
            EXPECT_EQ(Label(box, expected.name)->text(), expected.text) << expected.name;

        // Anything written in between is put right by the next showing.
        box.setWindowTitle("About");
        // Overwritten with junk, so the next pass only succeeds if showing writes every label
        // again.
        for (const TLabelText &expected : ExpectedTexts())
            Label(box, expected.name)->setText("junk");
        box.close();
        EXPECT_FALSE(box.isVisible());
    }
}

TEST_F(AboutBoxTest, WebLinkOpensTheHomePageAndLeavesTheBoxOpen)
{
    box.show();
    QLabel *link = Label(box, "URLkestrinLabel");
    // A left click at the link's centre must call the opener exactly once.
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral(SP_HOME_URL)));
    // The box's own HomeUrl must agree with the configured home URL.
    EXPECT_EQ(opened[0], TAboutBox::HomeUrl());
    EXPECT_TRUE(box.isVisible());

    // A right click must leave the count at one.
    QTest::mouseClick(link, Qt::RightButton, {}, link->rect().center());
    EXPECT_EQ(opened.size(), 1u) << "only the left button follows the link";
}

TEST_F(AboutBoxTest, WebLinkShowsTheMakersAddressWithAHintInTheStatusBar)
{
    box.show();
    QLabel *link = Label(box, "URLkestrinLabel");
    // The link shows a part of the home URL rather than the whole of it.
    EXPECT_TRUE(QStringLiteral(SP_HOME_URL).contains(link->text())) << link->text().toStdString();
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    // The hint goes to the status bar through the status tip, not to a tooltip.
    EXPECT_TRUE(link->toolTip().isEmpty());
    ASSERT_FALSE(link->statusTip().isEmpty());

    // The enter event is sent directly instead of moving the mouse; the main window's status bar
    // must then show the link's tip.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(link, &enter);
    EXPECT_EQ(mainWindow.statusBar()->currentMessage(), link->statusTip());
    QEvent leave(QEvent::Leave);
    // Leaving the link must clear the message again.
    QCoreApplication::sendEvent(link, &leave);
    EXPECT_TRUE(mainWindow.statusBar()->currentMessage().isEmpty());
}

TEST_F(AboutBoxTest, CloseButtonEndsTheModalBoxWithAccepted)
{
    // The checks run from inside the modal loop, before Close ends it with Accepted.
    EXPECT_EQ(ExecThenClose([this] {
                  EXPECT_TRUE(box.isModal());
                  EXPECT_EQ(box.windowTitle(), kCaption);
              }),
              QDialog::Accepted);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(AboutBoxTest, ShowsWhileTheMainWindowIsHiddenAndLeavesItHidden)
{
    // The box must still appear while its parent window is hidden.
    mainWindow.hide(); // minimised to the tray
    EXPECT_EQ(ExecThenClose([this] {
                  EXPECT_TRUE(box.isVisible());
                  EXPECT_EQ(box.windowTitle(), kCaption);
              }),
              QDialog::Accepted);
    // Showing and closing the box must not bring back the hidden main window.
    EXPECT_FALSE(mainWindow.isVisible());
}

TEST_F(AboutBoxTest, OpensCentredOverTheMainWindow)
{
    box.show();
    const QPoint expected = mainWindow.geometry().center();
    const QPoint actual = box.geometry().center();
    // Two pixels of slack allow for rounding when halving odd widths.
    EXPECT_LE(std::abs(actual.x() - expected.x()), 2);
    EXPECT_LE(std::abs(actual.y() - expected.y()), 2);
}

TEST_F(AboutBoxTest, IsAFixedToolWindowWithOnlyACloseBox)
{
    // A minimum size equal to the maximum size means the box cannot be resized.
    EXPECT_EQ(box.size(), QSize(461, 278));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(box.windowType(), Qt::Tool);
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

TEST_F(AboutBoxTest, ControlsSitWhereDesignedAndTheirTextsFit)
{
    struct TPlace {
        const char *name;
        QPoint topLeft;
        // An empty size here means only the position is checked.
        QSize size; // empty: sized to its text
    };
    const TPlace places[] = {
        {"Panel1", {0, 0}, {461, 41}},       {"ProgramDescription", {23, 12}, {}},
        {"Bevel1", {10, 56}, {430, 2}},      {"ProgramName", {24, 72}, {}},
        {"Version", {24, 98}, {}},           {"ProgramAuthor", {24, 124}, {}},
        {"Copyright", {24, 150}, {}},        {"AllRightsReserved", {24, 176}, {}},
        {"URLkestrinLabel", {179, 200}, {}}, {"Image1", {336, 64}, {99, 198}},
        {"Button1", {193, 240}, {75, 25}},
    };
    box.show();
    // The picture's rectangle is in the box's coordinates, and so are those of the labels placed
    // directly on the box.
    const QRect image = box.findChild<QWidget *>("Image1")->geometry();
    for (const TPlace &place : places) {
        SCOPED_TRACE(place.name);
        auto *widget = box.findChild<QWidget *>(place.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->pos(), place.topLeft);
        if (!place.size.isEmpty()) {
            EXPECT_EQ(widget->size(), place.size);
        }
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            const QString family = QFontInfo(label->font()).family();
            // QFontInfo reports the family actually resolved, which must be one of these two.
            EXPECT_TRUE(family == "Tahoma" || family == "Liberation Sans") << family.toStdString();
            const QFontMetrics metrics(label->font());
            // The text's advance and height must fit inside the label, so nothing is clipped.
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width());
            EXPECT_LE(metrics.height(), label->height());
            // Whole inside its parent, and clear of the picture.
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
            // Only labels placed directly on the box share the picture's coordinates; the label in
            // Panel1 is placed relative to the panel.
            if (label->parentWidget() == &box) {
                EXPECT_FALSE(label->geometry().intersects(image));
            }
        }
    }
    auto *picture = box.findChild<sp::TSvgPicture *>("Image1");
    // The picture must have loaded its image, and the Close button must carry an icon.
    EXPECT_TRUE(picture->isLoaded());
    EXPECT_FALSE(box.findChild<QPushButton *>("Button1")->icon().isNull());
}

TEST_F(AboutBoxTest, BackgroundRunsFromMaroonToWhite)
{
    box.show();
    // Renders the box as shown, including its painted background, into an image.
    const QImage shot = box.grab().toImage();
    const int y = shot.height() - 3; // below the controls
    const QColor left = shot.pixelColor(1, y);
    const QColor right = shot.pixelColor(shot.width() - 2, y);
    // The left edge is maroon (red near 0x80, little green or blue), and the right edge is near
    // white.
    EXPECT_NEAR(left.red(), 0x80, 4);
    EXPECT_LE(left.green(), 4);
    EXPECT_LE(left.blue(), 4);
    EXPECT_GE(right.red(), 250);
    EXPECT_GE(right.green(), 248);
    EXPECT_GE(right.blue(), 248);
    // White labels stand on it; the panel across the top is not painted over.
    EXPECT_EQ(Label(box, "ProgramName")->palette().color(QPalette::WindowText), Qt::white);
    // The panel fills its own background, so the gradient does not show through it.
    EXPECT_TRUE(box.findChild<QFrame *>("Panel1")->autoFillBackground());
}

} // namespace
