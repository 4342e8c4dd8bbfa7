// TSvgPicture: keeps the drawing's aspect and centres it in whatever room it gets.
#include "ui/kit/svgpicture.h"

#include <gtest/gtest.h>

namespace {

TEST(SvgPictureTest, CentresTheDrawingWithItsAspectKept)
{
    struct TCase {
        const char *name;
        QSize widget;
        QRectF expected; // the drawing is 99 x 198
    };
    // The drawing is 1:2, so the tighter side sets the scale. In 200 × 100 the height limits it to
    // 50 × 100, centred at x = (200 − 50) / 2 = 75. In 50 × 300 the width gives 50 × 100 at y =
    // (300 − 100) / 2 = 100.
    const TCase cases[] = {
        {"exact", {99, 198}, {0, 0, 99, 198}},
        {"wide", {200, 100}, {75, 0, 50, 100}},
        {"tall", {50, 300}, {0, 100, 50, 100}},
    };
    sp::TSvgPicture picture;
    picture.setFileName(":/images/about.svg");
    ASSERT_TRUE(picture.isLoaded());
    EXPECT_EQ(picture.sizeHint(), QSize(99, 198));
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        picture.resize(c.widget);
        EXPECT_EQ(picture.pictureRect(), c.expected);
    }
}

TEST(SvgPictureTest, DrawsNothingForAMissingFile)
{
    sp::TSvgPicture picture;
    picture.setFileName(":/images/no-such-picture.svg");
    EXPECT_FALSE(picture.isLoaded());
    // With nothing loaded the rectangle is null, yet the widget still grabs a full 40 × 40 image.
    EXPECT_TRUE(picture.pictureRect().isNull());
    picture.resize(40, 40);
    const QImage shot = picture.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(40, 40));
}

TEST(SvgPictureTest, ResourcesDrawnByTheWindowsLoad)
{
    // Every file the windows draw must load from the resources.
    for (const char *file : {":/images/about.svg", ":/images/beam-dimensions.svg", ":/icons/sectionprops.svg"}) {
        SCOPED_TRACE(file);
        sp::TSvgPicture picture;
        picture.setFileName(file);
        EXPECT_TRUE(picture.isLoaded());
    }
}

} // namespace
