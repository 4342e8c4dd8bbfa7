/*
 * Shows an SVG file in a widget, reloading it on setFileName and scaling it at each paint to fit,
 * centred, with its aspect kept.
 */
#include "ui/kit/svgpicture.h"

#include <QPainter>

namespace sp {

TSvgPicture::TSvgPicture(QWidget *parent) : QWidget(parent) {}

void TSvgPicture::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    m_renderer.load(fileName);
    updateGeometry();
    update();
}

QRectF TSvgPicture::pictureRect() const
{
    // An unreadable file gives an empty rectangle and paints nothing.
    if (!m_renderer.isValid())
        return {};
    // For example, a 100x50 drawing in a 200x200 widget scales to 200x100 and starts at y = (200 -
    // 100) / 2 = 50.
    const QSizeF size = QSizeF(m_renderer.defaultSize()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QSize TSvgPicture::sizeHint() const { return m_renderer.isValid() ? m_renderer.defaultSize() : QWidget::sizeHint(); }

void TSvgPicture::paintEvent(QPaintEvent *)
{
    if (!m_renderer.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_renderer.render(&painter, pictureRect());
}

} // namespace sp
