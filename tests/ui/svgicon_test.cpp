// SvgIcon: the program's icons draw exactly as Qt's own SVG icons draw them, and the form's
// designed icon files reach its actions, buttons and window.
#include "ui/kit/svgicon.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Every icon file of the program: the reference is the icon Qt's SVG icon engine makes of it.
TEST(SvgIconTest, DrawsEveryIconAsQtsOwnSvgIconInEveryModeStateSizeAndRatio)
{
    // Lists every SVG in the :/icons resource folder; the assertion after it keeps an empty list
    // from letting the test pass with no icon checked.
    const QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
    ASSERT_FALSE(files.isEmpty());
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    for (const QString &file : files) {
        const QString path = QStringLiteral(":/icons/") + file;
        const QIcon ours = sp::SvgIcon(path);
        const QIcon qts(path);
        // The reference must load, because two null icons would compare equal and hide a failure
        // of ours.
        ASSERT_FALSE(qts.isNull()) << "Qt's SVG icon engine reads " << path.toStdString();
        EXPECT_FALSE(ours.isNull());
        // Each file is checked at 4 sides × 2 ratios × 4 modes × 2 states, 64 combinations,
        // comparing both the size each icon reports and the pixels it renders.
        for (const int side : {16, 22, 32, 48})
            for (const double ratio : {1.0, 2.0})
                for (const QIcon::Mode mode : modes)
                    for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                        SCOPED_TRACE(testing::Message() << path.toStdString() << " " << side << " px x" << ratio
                                                        << " mode " << mode << " state " << state);
                        const QSize size(side, side);
                        EXPECT_EQ(ours.actualSize(size, mode, state), qts.actualSize(size, mode, state));
                        EXPECT_EQ(ours.pixmap(size, ratio, mode, state).toImage(),
                                  qts.pixmap(size, ratio, mode, state).toImage());
                    }
        // Painted straight into a picture, as a tool button's style draws it.
        QImage a(40, 40, QImage::Format_ARGB32_Premultiplied), b = a;
        for (QImage *image : {&a, &b})
            image->fill(Qt::white);
        // Each temporary painter draws and ends within its own statement. A disabled 24 px pixmap
        // goes at the top-left corner, and then the normal icon is painted centred over it in the
        // 24 px square at (8, 8). This way drawing over an existing picture is compared as well.
        QPainter(&a).drawPixmap(0, 0, ours.pixmap(24, QIcon::Disabled));
        QPainter(&b).drawPixmap(0, 0, qts.pixmap(24, QIcon::Disabled));
        QPainter pa(&a), pb(&b);
        ours.paint(&pa, QRect(8, 8, 24, 24), Qt::AlignCenter, QIcon::Normal);
        qts.paint(&pb, QRect(8, 8, 24, 24), Qt::AlignCenter, QIcon::Normal);
        // Both painters end before the images are compared, so all drawing has reached them.
        pa.end();
        pb.end();
        EXPECT_EQ(a, b) << path.toStdString();
    }
}

TEST(SvgIconTest, AMissingFileDrawsNothing)
{
    // A path with no resource behind it still gives an icon, but that icon renders a null pixmap
    // and reports an empty size.
    const QIcon icon = sp::SvgIcon(QStringLiteral(":/icons/no-such-icon.svg"));
    EXPECT_TRUE(icon.pixmap(16, 16).isNull());
    EXPECT_EQ(icon.actualSize(QSize(16, 16)), QSize());
}

TEST(SvgIconTest, DesignedIconFilesGoToTheWindowItsActionsAndButtonsOneIconPerFile)
{
    QWidget form;
    form.setProperty("iconFile", QStringLiteral(":/icons/sectionprops.svg"));
    auto *action = new QAction(&form);
    action->setProperty("iconFile", QStringLiteral(":/icons/new.svg"));
    auto *button = new QToolButton(&form);
    button->setProperty("iconFile", QStringLiteral(":/icons/new.svg"));
    auto *plain = new QToolButton(&form);
    auto *other = new QAction(&form);
    other->setProperty("iconFile", QStringLiteral(":/icons/open.svg"));

    // Reads the iconFile property of the form and of the actions and tool buttons it owns. The
    // button and the first action name the same file, so they must share one icon, which equal
    // cache keys show. The button with no property keeps a null icon.
    sp::SetDesignedIcons(&form);
    const auto picture = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
    EXPECT_EQ(picture(form.windowIcon()), picture(QIcon(QStringLiteral(":/icons/sectionprops.svg"))));
    EXPECT_EQ(picture(action->icon()), picture(QIcon(QStringLiteral(":/icons/new.svg"))));
    EXPECT_EQ(picture(other->icon()), picture(QIcon(QStringLiteral(":/icons/open.svg"))));
    EXPECT_EQ(button->icon().cacheKey(), action->icon().cacheKey()) << "one icon, drawn once";
    EXPECT_NE(other->icon().cacheKey(), action->icon().cacheKey());
    EXPECT_TRUE(plain->icon().isNull());
}

} // namespace
