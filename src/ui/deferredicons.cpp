#include "ui/deferredicons.h"

#include <QIconEngine>
#include <QPointer>
#include <QStyle>
#include <QWidget>

namespace sp {

namespace {

// Stands for the style's icon until something draws or measures it.
class TDeferredIconEngine : public QIconEngine {
public:
    TDeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which, const QWidget *widget)
        // QPointer takes no pointer to const; both are only read.
        : FStyle(const_cast<QStyle *>(style)), FWhich(which), FWidget(const_cast<QWidget *>(widget))
    {}

    QIconEngine *clone() const override
    {
        auto *copy = new TDeferredIconEngine(FStyle, FWhich, FWidget);
        copy->FIcon = FIcon;
        return copy;
    }
    QString key() const override { return QStringLiteral("deferred"); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // `size` is in device pixels already; QIcon::pixmap multiplies by the scale again.
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }

private:
    const QIcon &Icon()
    {
        if (!FMade) {
            FMade = true;
            if (FStyle)
                FIcon = FStyle->standardIcon(FWhich, nullptr, FWidget);
        }
        return FIcon;
    }

    QPointer<QStyle> FStyle;
    QStyle::StandardPixmap FWhich;
    QPointer<QWidget> FWidget;
    bool FMade = false;
    QIcon FIcon;
};

} // namespace

QIcon TDeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                       const QWidget *widget) const
{
    // Only the overflow arrows, which the style reads from files and no option shapes.
    const bool deferred =
        option == nullptr
        && (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton);
    if (!deferred)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return QIcon(new TDeferredIconEngine(baseStyle(), standardIcon, widget));
}

} // namespace sp
