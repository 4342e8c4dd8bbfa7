/*
 * Checks that TDeferredIconStyle, a proxy around a real style, holds back its request for the
 * toolbar extension arrow until the icon is first drawn. TCountingStyle counts how often the
 * wrapped style is asked, so the tests can see when that request happens. After the first drawing
 * the arrow is kept, and every other standard icon goes straight to the wrapped style. The pixels
 * must match plain Fusion, both for the bare icons and for a real menu bar's overflow button.
 */
#include "ui/deferredicons.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts how often the real style is asked for an icon.
class TCountingStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style passed to it, so it is deleted along with
    // this proxy.
    TCountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        // Calls is mutable because standardIcon is a const override; each request to the real
        // style adds one.
        ++Calls;
        return QProxyStyle::standardIcon(which, option, widget);
    }
    mutable int Calls = 0;
};

// Renders at a device pixel ratio of 2.0, so a 16 px request yields a 32 by 32 image; a null image
// means the icon drew nothing.
QImage Pixels(const QIcon &icon, int size, QIcon::Mode mode)
{
    return icon.pixmap(QSize(size, size), 2.0, mode).toImage();
}

} // namespace

TEST(DeferredIconStyle, AsksForTheOverflowArrowOnlyWhenItIsDrawn)
{
    // Kept as a raw pointer so the count can still be read once it is wrapped.
    auto *counting = new TCountingStyle;
    sp::TDeferredIconStyle style(counting);
    // Only the icon object exists here; the wrapped style has not been asked yet.
    const QIcon arrow = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_EQ(counting->Calls, 0) << "made with the menu bar, long before anyone sees it";
    EXPECT_FALSE(Pixels(arrow, 16, QIcon::Normal).isNull());
    EXPECT_EQ(counting->Calls, 1);
    // A second size and mode still reuse the single answer fetched for the first drawing.
    Pixels(arrow, 32, QIcon::Disabled);
    EXPECT_EQ(counting->Calls, 1) << "asked once, then kept";

    style.standardIcon(QStyle::SP_MessageBoxCritical);
    EXPECT_EQ(counting->Calls, 2) << "every other icon comes from the style at once";
}

TEST(DeferredIconStyle, DrawsTheStylesOwnPixels)
{
    // Two separate Fusion instances, one wrapped and one plain, so the expected pixels never pass
    // through the deferred path.
    sp::TDeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // The two extension arrows take the deferred path, while the message box and close icons pass
    // straight through; all four must match.
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxCritical, QStyle::SP_DialogCloseButton}) {
        for (const int size : {8, 16, 24}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                SCOPED_TRACE(testing::Message() << "icon " << which << ", " << size << " px, mode " << mode);
                const QImage expected = Pixels(fusion->standardIcon(which), size, mode);
                ASSERT_FALSE(expected.isNull());
                EXPECT_EQ(Pixels(style.standardIcon(which), size, mode), expected);
            }
        }
    }
}

// A window too narrow for its menus shows the overflow arrow: the same pixels either way.
TEST(DeferredIconStyle, AMenuBarTooNarrowForItsMenusShowsTheSameArrow)
{
    // Five menus in a window 90 px wide do not fit, so the menu bar shows its extension button,
    // which Qt names qt_menubar_ext_button.
    const auto arrowOfNarrowWindow = [] {
        QMainWindow window;
        for (const char *title : {"&File", "&Edit", "&Options", "&Tools", "&Help"})
            window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
        window.resize(90, 200);
        window.show();
        QApplication::processEvents();
        auto *button = window.menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_NE(button, nullptr);
        EXPECT_TRUE(button && button->isVisible()) << "the window is narrow enough to need it";
        return button ? button->grab().toImage() : QImage();
    };
    // QApplication::setStyle takes ownership of each style; the plain run comes first and gives
    // the reference image.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage plain = arrowOfNarrowWindow();
    QApplication::setStyle(new sp::TDeferredIconStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    const QImage deferred = arrowOfNarrowWindow();
    ASSERT_FALSE(plain.isNull());
    // The grabs are compared pixel for pixel, so any difference in the arrow or its button fails.
    EXPECT_EQ(deferred, plain);
}
