// The Section Drawing window: the girder to scale beside the main window, dimensioned, with
// its neutral axes and shear centre, redrawn as the user types. While a field is not yet a
// valid number it keeps the last drawing, greyed, with a one-line note naming the field.
// Export and Print only raise signals: the main window owns the file dialog and the printer.
#pragma once

#include "drawing/drawing.h"
#include "document/atomicfile.h"
#include "document/drawingpaint.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPrinter;
class QPushButton;

namespace sp {

class IDocumentDialogs;
class IToolHost;
class TToolState;

/// The picture: the drawing fitted to the widget at one scale, resized with it.
class TSectionDrawingCanvas : public QWidget {
    Q_OBJECT

public:
    explicit TSectionDrawingCanvas(QWidget *parent = nullptr);

    void SetDrawing(const TSectionDrawing &drawing);
    void SetGreyed(bool greyed);

    const std::optional<TSectionDrawing> &Drawing() const { return FDrawing; }
    bool IsGreyed() const { return FGreyed; }
    /// Where the drawing lies at the widget's present size (empty before the first drawing).
    std::optional<TDrawingLayout> Layout() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<TSectionDrawing> FDrawing;
    bool FGreyed = false;
};

class TSectionDrawingWindow : public QWidget {
    Q_OBJECT

public:
    /// A window of its own (Qt::Window) owned by `parent`; hidden until shown.
    explicit TSectionDrawingWindow(QWidget *parent = nullptr);

    /// Draws a computed section, live (not greyed), and clears the note. `depthGiven`: the
    /// web field held the overall depth d. Numbers use the system's separators.
    void ShowSection(const TSection &S, bool depthGiven);
    /// Keeps the last drawing, greyed, with the note "<fieldName> is not a valid number yet";
    /// `fieldName` is the plate symbol, e.g. "bfc" (or "d" under the depth option).
    void ShowInvalid(const QString &fieldName);
    /// Keeps the last drawing, greyed, with any one-line note.
    void ShowNote(const QString &note);

    /// The drawing on the printer's page below its title, fitted at one scale.
    void Print(QPrinter &printer);
    /// Writes the last drawing to `path` (SVG, PNG or PDF by the extension) at the canvas's
    /// size through the atomic write; an error names the file.
    TFileResult Export(const QString &path) const;

    const std::optional<TSectionDrawing> &Drawing() const;
    bool IsGreyed() const;
    QString Note() const;

signals:
    /// The Export… button: the main window asks for a file name and calls Export.
    void exportRequested();
    /// The Print… button: the main window runs its print dialog and calls Print.
    void printRequested();

private:
    TSectionDrawingCanvas *FCanvas;
    QLabel *FNote;
    QPushButton *FExport;
    QPushButton *FPrint;
};

/// The exports' options: the picture at `size` in the window's drawing font, the PDF on the
/// paper of the user's locale.
TDrawingExportOptions DrawingExportOptions(const QSizeF &size = TDrawingExportOptions{}.Size);

/// File > Export Drawing...: the drawing of the plates as typed into a file the user chooses
/// (the name of `currentFile`, or "section", preset). An open drawing window's own drawing
/// at its size when there is one; `dialogs` reports what fails.
void ExportTypedDrawing(IDocumentDialogs &dialogs, const QString &currentFile, const TToolState &state,
                        const TSectionDrawingWindow *openWindow);

/// The window as a tool of the main window: it draws the plates as typed, and asks the host
/// to export and print.
QWidget *CreateSectionDrawingTool(IToolHost &host);

} // namespace sp
