/*
 * Draws plain group boxes with the frame's top line at a fixed offset and the title centred on
 * that line, and leaves checkable boxes and all other controls to the underlying style.
 * subControlRect works out the frame, label and contents rectangles from FFrameTop and the font
 * height. drawComplexControl reuses those rectangles: it clips the title's span out of an etched
 * frame, then draws the title in the gap. UseFramedGroupBoxes makes one style per window, with the
 * line at half the window font's height, and sets it on every group box inside.
 */
#include "ui/kit/groupboxstyle.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

#include <algorithm>

namespace sp {

namespace {

constexpr int kTitleIndent = 8; // from the box's left edge to the title
constexpr int kTitleGap = 2;    // the line stops this short of the title on either side

// Checkable boxes keep the application style's drawing: the window has none.
const QStyleOptionGroupBox *PlainGroupBox(QStyle::ComplexControl control, const QStyleOptionComplex *option)
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    return control == QStyle::CC_GroupBox && box && !(box->subControls & QStyle::SC_GroupBoxCheckBox) ? box : nullptr;
}

} // namespace

TGroupBoxStyle::TGroupBoxStyle(int frameTop, QObject *parent) : FFrameTop(frameTop) { setParent(parent); }

QRect TGroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                     const QWidget *widget) const
{
    const QStyleOptionGroupBox *box = PlainGroupBox(control, option);
    if (!box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const QRect rect = box->rect;
    const QFontMetrics &metrics = box->fontMetrics;
    // The title's top, clamped at 0 so that a title taller than twice FFrameTop starts at the
    // box's top rather than above it; for example, FFrameTop 6 with a 13 px font gives 6 - 13/2 =
    // 6 - 6 = 0.
    const int titleTop = std::max(0, FFrameTop - metrics.height() / 2);
    switch (subControl) {
    case SC_GroupBoxFrame: return rect.adjusted(0, FFrameTop, 0, 0);
    case SC_GroupBoxLabel: {
        const QSize text = metrics.size(Qt::TextShowMnemonic, box->text);
        return {rect.left() + kTitleIndent, rect.top() + titleTop, text.width(), metrics.height()};
    }
    case SC_GroupBoxContents:
        // Below the title; the boxes' own layouts keep their margin from the frame.
        return rect.adjusted(0, std::max(titleTop + metrics.height(), FFrameTop), 0, 0);
    default: return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void TGroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                        const QWidget *widget) const
{
    const QStyleOptionGroupBox *box = PlainGroupBox(control, option);
    if (!box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect title = subControlRect(control, option, SC_GroupBoxLabel, widget);
    const bool hasTitle = (box->subControls & SC_GroupBoxLabel) && !box->text.isEmpty();
    if (box->subControls & SC_GroupBoxFrame) {
        painter->save();
        // The clip leaves out the title plus kTitleGap on either side, so the line breaks around
        // the text instead of running through it.
        if (hasTitle)
            painter->setClipRegion(QRegion(box->rect).subtracted(title.adjusted(-kTitleGap, 0, kTitleGap, 0)));
        // An etched line, as the panels beside the boxes are drawn.
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget), box->palette, true, 1, 0);
        painter->restore();
    }
    if (hasTitle)
        proxy()->drawItemText(painter, title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->palette,
                              box->state & State_Enabled, box->text, QPalette::WindowText);
}

void UseFramedGroupBoxes(QWidget *window)
{
    // Parented to the window, so the style lives as long as the window does; half the font height
    // puts the line at the middle of a title in that font.
    auto *style = new TGroupBoxStyle(QFontMetrics(window->font()).height() / 2, window);
    for (QGroupBox *box : window->findChildren<QGroupBox *>())
        box->setStyle(style);
}

} // namespace sp
