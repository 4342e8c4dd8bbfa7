// The application's style, with the icons of controls that are built at start but rarely
// shown made only when first drawn.
//
// A menu bar builds its overflow arrow (shown only when the window is too narrow for the
// menus) as it is made, and the style reads that arrow from three image files: the first
// image read loads every image-format plug-in, all before the window first shows. Here the
// style hands out an icon that asks the real style for those pixels when it is first drawn.
// Everything else, and every pixel, is the style's own.
#pragma once

#include <QProxyStyle>

namespace sp {

class TDeferredIconStyle : public QProxyStyle {
public:
    /// `base`: the style that draws (owned); none: the application's default style.
    explicit TDeferredIconStyle(QStyle *base = nullptr) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace sp
