// The section drawing painted with QPainter, for the drawing window, its print-out and the
// PNG and PDF exports; and the exports written to a file.
#pragma once

#include "design/drawing.h"
#include "document/atomicfile.h"

#include <QByteArray>
#include <QFont>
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

/// Paints the drawing fitted into `rect` with the painter's font, over what is there.
/// `greyed`: the faded colours of a drawing kept while a field is not a valid number.
void PaintSectionDrawing(QPainter &painter, const QRectF &rect, const TSectionDrawing &drawing, bool greyed);

/// What a PNG or PDF export looks like.
struct TDrawingExportOptions {
    QSizeF Size{480, 560};  ///< the picture [logical pixels, 1/96 in.]
    QFont Font;             ///< the texts' font, best a pixel-sized one
};

/// A PNG of the drawing on white at twice Size in pixels (192 dpi), for sharp print.
/// Empty if the picture could not be encoded.
QByteArray DrawingPngBytes(const TSectionDrawing &drawing, const TDrawingExportOptions &options);

/// A one-page vector PDF of Size (1/96 in. a unit) on white. Empty on failure.
QByteArray DrawingPdfBytes(const TSectionDrawing &drawing, const TDrawingExportOptions &options);

/// SectionDrawingSvg's document.
QByteArray DrawingSvgBytes(const TSectionDrawing &drawing);

/// Writes the drawing to `path` in one step (WriteFileAtomically) as SVG, PNG or PDF by the
/// name's extension, in any case. Another extension is refused, and nothing is written.
TFileResult ExportSectionDrawing(const QString &path, const TSectionDrawing &drawing,
                                 const TDrawingExportOptions &options);

} // namespace sp
