// The section drawing painted with QPainter, for the drawing window, its print-out and the
// PNG and PDF exports; and the exports written to a file.
#pragma once

#include "drawing/drawing.h"
#include "document/atomicfile.h"

#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>

class QPainter;
class QPaintDevice;
class QRectF;

namespace sp {

/// The layout that PaintSectionDrawing draws: texts measured in `font` on `device` (the
/// screen when null), fitted into `size` [device units].
TDrawingLayout LayoutSectionDrawing(const TSectionDrawing &drawing, const QSizeF &size, const QFont &font,
                                    const QPaintDevice *device = nullptr);

/// The layout that PaintDrawingSheet draws: the title in `font` made bold, the rest in `font`.
TDrawingSheet LayoutDrawingSheet(const TSectionDrawing &drawing, const QSizeF &size, const QFont &font,
                                 const QPaintDevice *device = nullptr);

/// Paints the drawing fitted into `rect` with the painter's font, over what is there.
/// `greyed`: the faded colours of a drawing kept while a field is not a valid number.
void PaintSectionDrawing(QPainter &painter, const QRectF &rect, const TSectionDrawing &drawing, bool greyed);

/// Paints the drawing below its heading (the title, bold, and kDrawingUnitsLine), the whole
/// fitted into `rect` with the painter's font: a printed page or an exported picture.
void PaintDrawingSheet(QPainter &painter, const QRectF &rect, const TSectionDrawing &drawing);

/// The paper of a locale named as the C library names it ("en_US.UTF-8", "fr_CA", "C"):
/// Letter in the territories whose locales use it (the United States, Canada, Mexico, the
/// Philippines and the Letter countries of Central and South America), A4 elsewhere and
/// where the name has no territory.
QPageSize::PageSizeId PaperOfLocale(QStringView localeName);

/// The locale name that decides the paper, as the C library picks its paper category: the
/// first of LC_ALL, LC_PAPER and LANG that is set and not empty.
QString PaperLocaleName(const QString &lcAll, const QString &lcPaper, const QString &lang);

/// The PDF export's texts [pt]: the page is read at arm's length, never below 8 pt.
inline constexpr double kPdfTextPoints = 10;
/// The PDF page's margins [pt], within what printers reach.
inline constexpr double kPdfMarginPoints = 36;

/// What a PNG or PDF export looks like.
struct TDrawingExportOptions {
    QSizeF Size{480, 560}; ///< the PNG's picture [logical pixels, 1/96 in.]
    QFont Font;            ///< the texts' font, best a pixel-sized one; the PDF's at kPdfTextPoints
    QPageSize::PageSizeId Paper = QPageSize::A4; ///< the PDF's page
};

/// A PNG of the drawing below its heading, on white at twice Size in pixels (192 dpi), for
/// sharp print. Empty if the picture could not be encoded.
QByteArray DrawingPngBytes(const TSectionDrawing &drawing, const TDrawingExportOptions &options);

/// The PDF's page: Paper with kPdfMarginPoints all round, portrait unless landscape draws
/// the girder clearly larger.
QPageLayout DrawingPdfPage(const TSectionDrawing &drawing, const TDrawingExportOptions &options);

/// A one-page vector PDF: the drawing below its heading fitted to the page of DrawingPdfPage,
/// its texts at kPdfTextPoints. Empty on failure.
QByteArray DrawingPdfBytes(const TSectionDrawing &drawing, const TDrawingExportOptions &options);

/// SectionDrawingSvg's document.
QByteArray DrawingSvgBytes(const TSectionDrawing &drawing);

/// Writes the drawing to `path` in one step (WriteFileAtomically) as SVG, PNG or PDF by the
/// name's extension, in any case. Another extension is refused, and nothing is written.
TFileResult ExportSectionDrawing(const QString &path, const TSectionDrawing &drawing,
                                 const TDrawingExportOptions &options);

} // namespace sp
