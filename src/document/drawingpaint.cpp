/*
 * Turns a TSectionDrawing into painting on a QPainter, PNG bytes, PDF bytes or SVG text. Text is
 * measured with Qt font metrics on the target device through TQtMeasure, and the geometry is
 * placed by the size-and-measurer overloads of LayoutSectionDrawing and LayoutDrawingSheet.
 * PaintLayout draws the placed result: plates first, then dimensions, then axes. PaintDrawingSheet
 * adds the heading lines and serves the PNG and PDF exporters. ExportSectionDrawing chooses the
 * format from the file extension, and PaperOfLocale picks Letter or A4 from a locale name.
 */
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

// The alpha byte is forced to opaque: 0x336699 becomes 0xFF336699.
QColor Colour(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

QPointF Point(const TDrawingPoint &p) { return {p.X, p.Y}; }

QRectF Rect(const TDrawingRect &r) { return {r.X, r.Y, r.Width, r.Height}; }

QLineF Line(const TLayoutLine &line) { return {Point(line.A), Point(line.B)}; }

// The leader is drawn before the text, so the text sits on top. TextDontClip lets a label spill
// past its box if the measured size was short.
void DrawText(QPainter &painter, const TLayoutText &text, const std::string &content)
{
    if (text.HasLeader)
        painter.drawLine(Line(text.Leader));
    painter.drawText(Rect(text.Box), Qt::AlignCenter | Qt::TextDontClip, QString::fromStdString(content));
}

// Texts measured as `font` draws them on `device` (the screen when null).
class TQtMeasure {
public:
    // Metrics taken on the device match its resolution, for example the 72 dpi probe used for PDF
    // pages, so the measured sizes are the painted sizes.
    TQtMeasure(const QFont &font, const QPaintDevice *device)
        : FMetrics(device ? QFontMetricsF(font, device) : QFontMetricsF(font))
    {}

    // The width is the horizontal advance and the height is the font's line height, whatever
    // glyphs the text holds.
    TTextSize operator()(std::string_view text) const
    {
        const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return {FMetrics.horizontalAdvance(s), FMetrics.height()};
    }

private:
    QFontMetricsF FMetrics;
};

// The font is taken by value, so the caller's font stays as it was.
QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

// Paints a layout placed in the painter's coordinates.
void PaintLayout(QPainter &painter, const TDrawingLayout &layout, const TSectionDrawing &drawing, bool greyed)
{
    const TDrawingColours &colours = DrawingColours(greyed);
    QPen pen(Colour(colours.Dimension), layout.LineWidth, Qt::SolidLine, Qt::FlatCap);

    // A plate drawn at the one-unit least is all outline.
    for (const TDrawingRect &plate : layout.Plates) {
        // When the smaller side is under three line widths, the outline pen would cover the fill.
        // With a line width of 1, a plate 2 high is therefore filled solid in the outline colour
        // with no pen.
        const bool thin = std::min(plate.Width, plate.Height) < 3 * layout.LineWidth;
        painter.setPen(thin ? Qt::NoPen : QPen(Colour(colours.PlateOutline), layout.LineWidth));
        painter.setBrush(Colour(thin ? colours.PlateOutline : colours.PlateFill));
        painter.drawRect(Rect(plate));
    }

    painter.setPen(pen);
    // This brush fills the arrowheads.
    painter.setBrush(Colour(colours.Dimension));
    for (std::size_t i = 0; i < kDrawingDimensions; ++i) {
        const TLayoutDimension &dim = layout.Dimensions[i];
        painter.drawLine(Line(dim.Line));
        for (int e = 0; e < dim.ExtensionCount; ++e)
            painter.drawLine(Line(dim.Extensions[e]));
        if (dim.ArrowsOutside)
            for (const TLayoutLine &tail : dim.Tails)
                painter.drawLine(Line(tail));
        // With the pen off, the filled triangles are not thickened by an outline. The pen is
        // restored before the label.
        painter.setPen(Qt::NoPen);
        for (const TArrowHead &arrow : dim.Arrows)
            painter.drawPolygon(QPolygonF({Point(arrow[0]), Point(arrow[1]), Point(arrow[2])}));
        painter.setPen(pen);
        // Labels are taken by index from drawing.Dimensions, so the layout and the drawing must
        // list the dimensions in the same order.
        DrawText(painter, dim.Label, drawing.Dimensions[i].Text);
    }

    painter.setBrush(Qt::NoBrush);
    // The loop runs over the layout's axes and indexes drawing.Axes with the same i, so the
    // drawing needs at least as many axes.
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
        // The centre mark and the label use the axis colour with a solid line.
        axisPen.setStyle(Qt::SolidLine);
        painter.setPen(axisPen);
        if (source.Kind == TAxisKind::ShearCentre)
            painter.drawEllipse(Point(axis.Mark), layout.MarkRadius, layout.MarkRadius);
        DrawText(painter, axis.Label, source.Label);
    }
}

} // namespace

TDrawingLayout LayoutSectionDrawing(const TSectionDrawing &drawing, const QSizeF &size, const QFont &font,
                                    const QPaintDevice *device)
{
    return LayoutSectionDrawing(drawing, size.width(), size.height(), TQtMeasure(font, device));
}

TDrawingSheet LayoutDrawingSheet(const TSectionDrawing &drawing, const QSizeF &size, const QFont &font,
                                 const QPaintDevice *device)
{
    return LayoutDrawingSheet(drawing, size.width(), size.height(), TQtMeasure(font, device),
                              TQtMeasure(Bold(font), device));
}

void PaintSectionDrawing(QPainter &painter, const QRectF &rect, const TSectionDrawing &drawing, bool greyed)
{
    // The layout is measured with the painter's own font and device, so the text fits as it is
    // painted.
    const TDrawingLayout layout = LayoutSectionDrawing(drawing, rect.size(), painter.font(), painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Translating lets the layout work from 0,0. save and restore undo the translation and the
    // render hint for the caller.
    painter.translate(rect.topLeft());
    PaintLayout(painter, layout, drawing, greyed);
    painter.restore();
}

void PaintDrawingSheet(QPainter &painter, const QRectF &rect, const TSectionDrawing &drawing)
{
    const QFont font = painter.font();
    const TDrawingSheet sheet = LayoutDrawingSheet(drawing, rect.size(), font, painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    painter.setPen(Colour(DrawingColours(false).Dimension));
    for (const THeadingLine &line : sheet.Heading) {
        // Bold heading lines use a bold copy of the font. The plain font is restored before the
        // drawing, which was laid out with it.
        painter.setFont(line.Bold ? Bold(font) : font);
        painter.drawText(Rect(line.Box), Qt::AlignCenter | Qt::TextDontClip, QString::fromStdString(line.Text));
    }
    painter.setFont(font);
    PaintLayout(painter, sheet.Drawing, drawing, false);
    painter.restore();
}

QByteArray DrawingPngBytes(const TSectionDrawing &drawing, const TDrawingExportOptions &options)
{
    constexpr double kRatio = 2;
    // The image has twice the pixels of options.Size, and a device pixel ratio of 2 lets the
    // painter work in options.Size units: 400×300 gives 800×600 pixels.
    const QSize pixels = (options.Size * kRatio).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // An image that cannot be made, for example with a zero size, yields empty bytes, which
    // ExportSectionDrawing reports.
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(kRatio);
    // 192 dpi: printed at the size the window shows, with twice the detail.
    constexpr int kDotsPerMetre = static_cast<int>(96 * kRatio / 0.0254 + 0.5);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    // The ARGB image starts undefined, so it is filled white before painting.
    image.fill(Qt::white);
    {
        // The painter is scoped to end before the image is saved.
        QPainter painter(&image);
        painter.setFont(options.Font);
        PaintDrawingSheet(painter, QRectF(QPointF(0, 0), options.Size), drawing);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QPageSize::PageSizeId PaperOfLocale(QStringView localeName)
{
    // The territories whose C library locales set Letter paper.
    static constexpr std::u16string_view kLetter[] = {u"BO", u"CA", u"CL", u"CO", u"CR", u"GT", u"MX",
                                                      u"NI", u"PA", u"PH", u"PR", u"SV", u"US", u"VE"};
    // language_TERRITORY.codeset@modifier
    const QStringView name = localeName.left(localeName.indexOf(u'@')).left(localeName.indexOf(u'.'));
    const qsizetype underscore = name.indexOf(u'_');
    // Names without a territory, such as "C", get A4.
    if (underscore < 0)
        return QPageSize::A4;
    const QStringView territory = name.mid(underscore + 1);
    // Territories are compared case-insensitively, so "en_us" matches.
    for (const std::u16string_view letter : kLetter)
        if (territory.compare(QStringView(letter.data(), static_cast<qsizetype>(letter.size())), Qt::CaseInsensitive)
            == 0)
            return QPageSize::Letter;
    return QPageSize::A4;
}

QString PaperLocaleName(const QString &lcAll, const QString &lcPaper, const QString &lang)
{
    // LC_ALL wins over LC_PAPER, which wins over LANG, as in C locale precedence; an empty value
    // is skipped.
    for (const QString *name : {&lcAll, &lcPaper})
        if (!name->isEmpty())
            return *name;
    return lang;
}

namespace {

QFont PdfFont(const TDrawingExportOptions &options)
{
    QFont font = options.Font;
    // The PDF text size is always kPdfTextPoints, whatever size options.Font has.
    font.setPointSizeF(kPdfTextPoints);
    return font;
}

} // namespace

QPageLayout DrawingPdfPage(const TSectionDrawing &drawing, const TDrawingExportOptions &options)
{
    const QMarginsF margins(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints);
    const QFont font = PdfFont(options);
    // At one unit a point, as the writer draws.
    QImage probe(1, 1, QImage::Format_RGB32);
    // 72 dpi matches the writer's resolution, so the probe's metrics give the same layout scale
    // that the PDF will be drawn at.
    probe.setDotsPerMeterX(qRound(72 / 0.0254));
    probe.setDotsPerMeterY(qRound(72 / 0.0254));
    QPageLayout best;
    double bestScale = -1;
    for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const QPageLayout page(QPageSize(options.Paper), orientation, margins, QPageLayout::Point);
        const double scale =
            LayoutDrawingSheet(drawing, page.paintRect(QPageLayout::Point).size(), font, &probe).Drawing.Scale;
        // Portrait unless turning the page draws the girder clearly larger.
        if (scale > bestScale * 1.05) {
            best = page;
            bestScale = scale;
        }
    }
    return best;
}

QByteArray DrawingPdfBytes(const TSectionDrawing &drawing, const TDrawingExportOptions &options)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // One unit a point: the fonts' point sizes are their sizes on the page.
        writer.setResolution(72);
        const QPageLayout page = DrawingPdfPage(drawing, options);
        writer.setPageLayout(page);
        writer.setTitle(QString::fromStdString(drawing.Title));
        QPainter painter;
        // If the painter cannot begin, the result is empty bytes.
        if (!painter.begin(&writer))
            return {};
        painter.setFont(PdfFont(options));
        // The painter starts at the margins' corner.
        PaintDrawingSheet(painter, QRectF(QPointF(0, 0), page.paintRect(QPageLayout::Point).size()), drawing);
        // The PDF is finished inside the scope, before `bytes` is returned.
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
    // The extension is lower-cased, so ".SVG" is accepted. A dot inside a folder name is not taken
    // as an extension.
    const QString ext = ExtractFileExt(path).toLower();
    auto refused = [&path](const QString &reason) {
        return TFileResult{false,
                           QStringLiteral("Cannot export \"%1\": %2").arg(QDir::toNativeSeparators(path), reason)};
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
    // Empty bytes from any format count as a failure, and nothing is written.
    if (bytes.isEmpty())
        return refused(QStringLiteral("the picture could not be made"));
    return WriteFileAtomically(path, bytes);
}

} // namespace sp
