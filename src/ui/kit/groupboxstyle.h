// Group boxes as the windows are designed: the frame's top line runs through the title,
// level with the controls that stand beside the box, instead of starting below the title
// as Qt's styles draw it.
#pragma once

#include <QProxyStyle>

namespace sp {

class TGroupBoxStyle : public QProxyStyle {
public:
    /// `frameTop`: the frame's top line, in pixels below the top edge of the box. The title
    /// is centred on it (never above the box). Everything else is the application's style.
    TGroupBoxStyle(int frameTop, QObject *parent);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;

private:
    int FFrameTop;
};

/// Gives every group box of a window of the program's own (a tool window) the framed style,
/// the frame's line through the middle of the title.
void UseFramedGroupBoxes(QWidget *window);

} // namespace sp
