// The windows' shared kit: where a tool window opens, the keys that close one, and the
// messages of a tool's number field.
#include "ui/kit/windowkit.h"

#include "formprobe.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

using sp::ToolWindowFrame;
using sp::TToolPlacement;

// The main window of the program as a window manager frames it (674 x 581 plus the menu, a
// 20 px title and 1 px borders), centred on the screen; its fields lie in its left half.
struct TDesktop {
    QRect Room;
    QRect Main;
    QList<QRect> Fields;
};

TDesktop Desktop(int width, int height)
{
    const QSize main(676, 620);
    const QRect frame(QPoint((width - main.width()) / 2, (height - main.height()) / 2), main);
    const QPoint at = frame.topLeft();
    return {QRect(0, 0, width, height),
            frame,
            {QRect(at + QPoint(7, 64), QSize(146, 300)),    // the plates
             QRect(at + QPoint(7, 382), QSize(248, 90)),    // the comments
             QRect(at + QPoint(424, 48), QSize(180, 30))}}; // Design By and Calculate
}

// The three tools at their sizes with the window's frame: wanted, least.
const QSize kDrawing(494, 620), kDrawingLeast(274, 320);
const QSize kCheck(762, 741), kCheckLeast(599, 646);
const QSize kFind(942, 581), kFindLeast(458, 513);

QRect Place(const TDesktop &desk, const QList<QRect> &others, QSize wanted, QSize least)
{
    TToolPlacement p;
    p.Room = desk.Room;
    p.Main = desk.Main;
    p.Fields = desk.Fields;
    p.Others = others;
    p.Wanted = wanted;
    p.Least = least;
    return ToolWindowFrame(p);
}

long long Area(const QRect &r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

// Opening the three tools one after another, as the Tools menu does.
std::vector<QRect> OpenAll(const TDesktop &desk)
{
    std::vector<QRect> frames;
    QList<QRect> open;
    for (const auto &[wanted, least] :
         {std::pair{kDrawing, kDrawingLeast}, std::pair{kCheck, kCheckLeast}, std::pair{kFind, kFindLeast}}) {
        const QRect frame = Place(desk, open, wanted, least);
        frames.push_back(frame);
        open.append(frame);
    }
    return frames;
}

TEST(ToolWindowFrame, OnAWideScreenTwoGoBesideTheMainWindowAndNoneOverAnother)
{
    const TDesktop desk = Desktop(1920, 1080);
    ASSERT_EQ(desk.Main.left(), 622); // the room left of the main window
    const std::vector<QRect> frames = OpenAll(desk);
    for (const QRect &frame : frames)
        EXPECT_TRUE(desk.Room.contains(frame)) << "title bars on screen";
    // The drawing at its size on the left, the check shrunk to the room on the right.
    EXPECT_EQ(frames[0], QRect(QPoint(622 - 8 - kDrawing.width(), desk.Main.top()), kDrawing));
    EXPECT_FALSE(frames[0].intersects(desk.Main));
    EXPECT_FALSE(frames[1].intersects(desk.Main));
    EXPECT_EQ(frames[1].left(), desk.Main.right() + 1 + 8);
    EXPECT_GE(frames[1].width(), kCheckLeast.width());
    EXPECT_EQ(frames[1].top(), desk.Main.top());
    // Find has no room beside: over the main window, clear of both, over little of the fields.
    for (int k : {0, 1})
        EXPECT_FALSE(frames[2].intersects(frames[std::size_t(k)])) << k;
    long long onFields = 0;
    for (const QRect &field : desk.Fields)
        onFields += Area(frames[2].intersected(field));
    EXPECT_LT(onFields, Area(desk.Fields[2])) << "at most the Calculate corner";
    EXPECT_GE(frames[2].width(), kFindLeast.width());
    EXPECT_GE(frames[2].height(), kFindLeast.height());
}

TEST(ToolWindowFrame, OnASmallScreenTheLastCoversLittleOfTheFields)
{
    const TDesktop desk = Desktop(1280, 800);
    const std::vector<QRect> frames = OpenAll(desk);
    for (const QRect &frame : frames)
        EXPECT_TRUE(desk.Room.contains(frame));
    // The drawing shrinks to the room on the left; the check cannot: it covers the right half.
    EXPECT_FALSE(frames[0].intersects(desk.Main));
    EXPECT_FALSE(frames[1].intersects(frames[0]));
    EXPECT_GT(frames[1].left(), desk.Main.center().x());
    long long onFields = 0;
    for (const QRect &field : desk.Fields)
        onFields += Area(frames[1].intersected(field));
    EXPECT_LT(onFields, Area(desk.Fields[2])) << "at most the Calculate corner";
    // Find finds no place clear of both: it overlaps them as little as it can, at its least.
    EXPECT_EQ(frames[2].size(), kFindLeast);
    long long overlap = 0;
    for (int k : {0, 1})
        overlap += Area(frames[2].intersected(frames[std::size_t(k)]));
    EXPECT_LT(overlap, Area(frames[2]) / 5);
}

TEST(ToolWindowFrame, KeepsWithinTheRoomAndPrefersTheLeftThenTheRight)
{
    const TDesktop desk = Desktop(1920, 1080);
    struct Case {
        const char *name;
        QList<QRect> others;
        QSize wanted;
        QRect expected;
    };
    const QRect left(QPoint(622 - 8 - 300, desk.Main.top()), QSize(300, 200));
    const Case cases[] = {
        {"room on both sides: the left", {}, QSize(300, 200), left},
        {"the left taken: the right",
         {left},
         QSize(300, 200),
         QRect(QPoint(desk.Main.right() + 1 + 8, desk.Main.top()), QSize(300, 200))},
        {"taller than the screen: the screen's height", {}, QSize(300, 2000), QRect(314, 0, 300, 1080)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Place(desk, c.others, c.wanted, QSize(100, 100)), c.expected);
    }
}

// The widget side: an unframed window takes the main window's frame margins, so its title bar
// lands on screen; it is placed beside the main window by its client area.
TEST(PlaceToolWindow, PutsTheClientAreaWhereTheFrameFits)
{
    QWidget main;
    main.setGeometry(400, 100, 300, 200);
    QWidget tool;
    tool.resize(150, 100);
    sp::PlaceToolWindow(&tool, &main, {main.frameGeometry()}, {});
    EXPECT_FALSE(tool.frameGeometry().intersects(main.frameGeometry()));
    EXPECT_EQ(tool.geometry().top(), main.geometry().top());
    EXPECT_EQ(tool.geometry().right(),
              main.frameGeometry().left() - 8 - 1 - (main.frameGeometry().right() - main.geometry().right()));
}

TEST(AddCloseKeys, EscapeAndCtrlWClose)
{
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        QWidget window;
        auto *edit = new QLineEdit(&window);
        sp::AddCloseKeys(&window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTest::keySequence(edit, keys);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(ReadField, SaysEmptyOrNotANumberInPlainWords)
{
    const sp::TNumberFormat format{".", ","};
    struct Case {
        const char *text;
        bool optional;
        std::optional<double> value;
        QString error;
    };
    const Case cases[] = {
        {"", false, std::nullopt, QStringLiteral("Lb is empty")},
        {"   ", false, std::nullopt, QStringLiteral("Lb is empty")},
        {"", true, std::nullopt, QString()},
        {"abc", false, std::nullopt, QStringLiteral("Lb: 'abc' is not a number")},
        {"abc", true, std::nullopt, QStringLiteral("Lb: 'abc' is not a number")},
        {"1,5", false, std::nullopt, QStringLiteral("Lb: '1,5' is not a number")},
        {"12.5", false, 12.5, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QLineEdit edit;
        edit.setText(QString::fromLatin1(c.text));
        QString error;
        EXPECT_EQ(sp::ReadField(&edit, QStringLiteral("Lb"), c.optional, format, error), c.value);
        EXPECT_EQ(error, c.error);
    }
    // The first message stands.
    QLineEdit edit;
    QString error = QStringLiteral("Fy is empty");
    sp::ReadField(&edit, QStringLiteral("Lb"), false, format, error);
    EXPECT_EQ(error, QStringLiteral("Fy is empty"));
}

} // namespace
