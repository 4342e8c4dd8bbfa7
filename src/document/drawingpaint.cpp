#include "document/drawingpaint.h"

#include "document/document.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>

namespace sp {

namespace {

QColor Colour(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb));
}

QPointF Point(const TDrawingPoint &p)
{
    return {p.X, p.Y};
}

QRectF Rect(const TDrawingRect &r)
{
    return {r.X, r.Y, r.Width, r.Height};
}

QLineF Line(const TLayoutLine &line)
{
    return {Point(line.A), Point(line.B)};
}

void DrawText(QPainter &painter, const TLayoutText &text, const std::string &content)
{
    if (text.HasLeader)
        painter.drawLine(Line(text.Leader));
    painter.drawText(Rect(text.Box), Qt::AlignCenter | Qt::TextDontClip, QString::fromStdString(content));
}

} // namespace

TDrawingLayout LayoutSectionDrawing(const TSectionDrawing &drawing, const QSizeF &size, const QFont &font,
                                    const QPaintDevice *device)
{
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    return LayoutSectionDrawing(drawing, size.width(), size.height(), [&metrics](std::string_view text) {
        const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return TTextSize{metrics.horizontalAdvance(s), metrics.height()};
    });
}

void PaintSectionDrawing(QPainter &painter, const QRectF &rect, const TSectionDrawing &drawing, bool greyed)
{
    const TDrawingLayout layout = LayoutSectionDrawing(drawing, rect.size(), painter.font(), painter.device());
    const TDrawingColours &colours = DrawingColours(greyed);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    QPen pen(Colour(colours.Dimension), layout.LineWidth, Qt::SolidLine, Qt::FlatCap);

    // A plate drawn at the one-unit least is all outline.
    for (const TDrawingRect &plate : layout.Plates) {
        const bool thin = std::min(plate.Width, plate.Height) < 3 * layout.LineWidth;
        painter.setPen(thin ? Qt::NoPen : QPen(Colour(colours.PlateOutline), layout.LineWidth));
        painter.setBrush(Colour(thin ? colours.PlateOutline : colours.PlateFill));
        painter.drawRect(Rect(plate));
    }

    painter.setPen(pen);
    painter.setBrush(Colour(colours.Dimension));
    for (std::size_t i = 0; i < kDrawingDimensions; ++i) {
        const TLayoutDimension &dim = layout.Dimensions[i];
        painter.drawLine(Line(dim.Line));
        for (int e = 0; e < dim.ExtensionCount; ++e)
            painter.drawLine(Line(dim.Extensions[e]));
        if (dim.ArrowsOutside)
            for (const TLayoutLine &tail : dim.Tails)
                painter.drawLine(Line(tail));
        painter.setPen(Qt::NoPen);
        for (const TArrowHead &arrow : dim.Arrows)
            painter.drawPolygon(QPolygonF({Point(arrow[0]), Point(arrow[1]), Point(arrow[2])}));
        painter.setPen(pen);
        DrawText(painter, dim.Label, drawing.Dimensions[i].Text);
    }

    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < layout.Axes.size(); ++i) {
        const TDrawingAxis &source = drawing.Axes[i];
        const TLayoutAxis &axis = layout.Axes[i];
        QPen axisPen(Colour(AxisColour(colours, source.Kind)), layout.LineWidth, Qt::CustomDashLine, Qt::FlatCap);
        // Qt counts dashes in pen widths.
        QList<qreal> dashes;
        for (const double dash : AxisDashes(source.Kind))
            dashes.append(dash * layout.TextHeight / layout.LineWidth);
        axisPen.setDashPattern(dashes);
        painter.setPen(axisPen);
        painter.drawLine(Line(axis.Line));
        axisPen.setStyle(Qt::SolidLine);
        painter.setPen(axisPen);
        if (source.Kind == TAxisKind::ShearCentre)
            painter.drawEllipse(Point(axis.Mark), layout.MarkRadius, layout.MarkRadius);
        DrawText(painter, axis.Label, source.Label);
    }
    painter.restore();
}

QByteArray DrawingPngBytes(const TSectionDrawing &drawing, const TDrawingExportOptions &options)
{
    constexpr double kRatio = 2;
    const QSize pixels = (options.Size * kRatio).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(kRatio);
    // 192 dpi: printed at the size the window shows, with twice the detail.
    constexpr int kDotsPerMetre = static_cast<int>(96 * kRatio / 0.0254 + 0.5);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(options.Font);
        PaintSectionDrawing(painter, QRectF(QPointF(0, 0), options.Size), drawing, false);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QByteArray DrawingPdfBytes(const TSectionDrawing &drawing, const TDrawingExportOptions &options)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // One unit a logical pixel, so that the texts keep their size against the girder.
        constexpr int kLogicalDpi = 96;
        writer.setResolution(kLogicalDpi);
        const QSizeF points = options.Size * 72.0 / kLogicalDpi;
        writer.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(QString::fromStdString(drawing.Title));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        const QRectF page(QPointF(0, 0), options.Size);
        painter.fillRect(page, Qt::white);
        painter.setFont(options.Font);
        PaintSectionDrawing(painter, page, drawing, false);
        painter.end();
    }
    return bytes;
}

QByteArray DrawingSvgBytes(const TSectionDrawing &drawing)
{
    return QByteArray::fromStdString(SectionDrawingSvg(drawing));
}

TFileResult ExportSectionDrawing(const QString &path, const TSectionDrawing &drawing,
                                 const TDrawingExportOptions &options)
{
    const QString ext = ExtractFileExt(path).toLower();
    auto refused = [&path](const QString &reason) {
        return TFileResult{false, QStringLiteral("Cannot export \"%1\": %2").arg(QDir::toNativeSeparators(path), reason)};
    };
    QByteArray bytes;
    if (ext == u".svg")
        bytes = DrawingSvgBytes(drawing);
    else if (ext == u".png")
        bytes = DrawingPngBytes(drawing, options);
    else if (ext == u".pdf")
        bytes = DrawingPdfBytes(drawing, options);
    else
        return refused(QStringLiteral("the name must end in .svg, .png or .pdf"));
    if (bytes.isEmpty())
        return refused(QStringLiteral("the picture could not be made"));
    return WriteFileAtomically(path, bytes);
}

} // namespace sp
