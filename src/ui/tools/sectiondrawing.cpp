/*
 * Draws the plates as typed, to scale, in a canvas that holds an optional drawing and a greyed
 * flag and paints nothing until a first drawing arrives. The window puts that canvas above a note
 * line and Export and Print buttons, which only raise signals. ShowSection replaces the drawing
 * and makes it live; ShowInvalid and ShowNote keep the last drawing, greyed, with a note.
 * CreateSectionDrawingTool redraws on every typedChanged of the host's tool state and sends export
 * and print to the host. ExportTypedDrawing writes the typed plates' drawing, taking a visible
 * window's drawing when there is one.
 */
#include "ui/tools/sectiondrawing.h"

#include "document/document.h"
#include "ui/tools/tools.h"
#include "ui/tools/toolstate.h"

#include "document/drawingpaint.h"
#include "ui/kit/formfont.h"
#include "ui/kit/windowkit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace sp {

namespace {

// The translation context is the window's, so this note is translated with the window's other
// texts.
QString InvalidNote(const QString &fieldName)
{
    return TSectionDrawingWindow::tr("%1 is not a valid number yet").arg(fieldName);
}

// The drawing's texts: the form's font, a little larger so that four decimals read easily.
constexpr int kDrawingFontPixels = 12;

// Room for the dimension texts beside a girder of any shape.
constexpr int kLeastCanvasWidth = 260;
constexpr int kLeastCanvasHeight = 260;

// The drawing's numbers use the system's decimal point and group separator, passed on as
// std::string.
TNumberFormat LocaleNumberFormat()
{
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

} // namespace

TSectionDrawingCanvas::TSectionDrawingCanvas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("drawingCanvas"));
    setFont(FormFont(kDrawingFontPixels));
    // With a white Window palette the canvas stays white under any style, including before the
    // first drawing, when paintEvent draws nothing.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TSectionDrawingCanvas::SetDrawing(const TSectionDrawing &drawing)
{
    FDrawing = drawing;
    update();
}

void TSectionDrawingCanvas::SetGreyed(bool greyed)
{
    // Skips the repaint when nothing changes, as ShowSection clears the flag on every call.
    if (greyed == FGreyed)
        return;
    FGreyed = greyed;
    update();
}

// Worked out afresh at the canvas's present size on each call, so it follows resizes.
std::optional<TDrawingLayout> TSectionDrawingCanvas::Layout() const
{
    if (!FDrawing)
        return std::nullopt;
    return LayoutSectionDrawing(*FDrawing, QSizeF(size()), font(), this);
}

QSize TSectionDrawingCanvas::sizeHint() const { return {480, 560}; }

QSize TSectionDrawingCanvas::minimumSizeHint() const { return {kLeastCanvasWidth, kLeastCanvasHeight}; }

void TSectionDrawingCanvas::paintEvent(QPaintEvent *)
{
    if (!FDrawing)
        return;
    QPainter painter(this);
    painter.setFont(font());
    PaintSectionDrawing(painter, QRectF(rect()), *FDrawing, FGreyed);
}

TSectionDrawingWindow::TSectionDrawingWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), FCanvas(new TSectionDrawingCanvas(this)), FNote(new QLabel(this)),
      FExport(new QPushButton(tr("&Export\u2026"), this)), FPrint(new QPushButton(tr("&Print\u2026"), this))
{
    setObjectName(QStringLiteral("SectionDrawingWindow"));
    setWindowTitle(tr("Section Drawing"));
    setFont(FormFont());
    // The canvas keeps the larger drawing font, not the window's form font.
    FCanvas->setFont(FormFont(kDrawingFontPixels));

    FNote->setObjectName(QStringLiteral("noteLabel"));
    // One line that keeps its height whether a note shows or not, so the drawing never jumps.
    FNote->setMinimumHeight(QFontMetrics(font()).height());
    FNote->setTextFormat(Qt::PlainText);
    // A long note (the run's message for plates that do not make a section) takes a second
    // line rather than widening the window past the screen's edge.
    FNote->setWordWrap(true);
    FExport->setObjectName(QStringLiteral("exportButton"));
    FPrint->setObjectName(QStringLiteral("printButton"));
    FExport->setToolTip(tr("Export the drawing"));
    FExport->setStatusTip(tr("Save the drawing as an SVG, PNG or PDF file"));
    FPrint->setToolTip(tr("Print the drawing"));
    FPrint->setStatusTip(tr("Print the drawing"));
    // Both stay disabled until the first ShowSection; ShowInvalid and ShowNote never disable them
    // again, so a greyed last drawing can still be exported or printed.
    FExport->setEnabled(false);
    FPrint->setEnabled(false);
    connect(FExport, &QPushButton::clicked, this, &TSectionDrawingWindow::exportRequested);
    connect(FPrint, &QPushButton::clicked, this, &TSectionDrawingWindow::printRequested);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(FNote, 1);
    buttons->addWidget(FExport);
    buttons->addWidget(FPrint);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(FCanvas, 1);
    layout->addLayout(buttons);
    AddCloseKeys(this);
}

void TSectionDrawingWindow::ShowSection(const TSection &S, bool depthGiven)
{
    FCanvas->SetDrawing(BuildSectionDrawing(S, depthGiven, LocaleNumberFormat()));
    FCanvas->SetGreyed(false);
    // Drops the width an earlier ShowInvalid set, so the note no longer holds the window wide.
    FNote->setMinimumWidth(0);
    FNote->clear();
    FExport->setEnabled(true);
    FPrint->setEnabled(true);
}

void TSectionDrawingWindow::ShowInvalid(const QString &fieldName)
{
    ShowNote(InvalidNote(fieldName));
    // The short note on a field keeps to one line, down to the window's least width.
    FNote->setMinimumWidth(FNote->fontMetrics().horizontalAdvance(FNote->text()));
}

void TSectionDrawingWindow::ShowNote(const QString &note)
{
    FCanvas->SetGreyed(true);
    // Reset to 0 so a long note wraps; ShowInvalid sets its own width after this.
    FNote->setMinimumWidth(0);
    FNote->setText(note);
}

const std::optional<TSectionDrawing> &TSectionDrawingWindow::Drawing() const { return FCanvas->Drawing(); }

bool TSectionDrawingWindow::IsGreyed() const { return FCanvas->IsGreyed(); }

QString TSectionDrawingWindow::Note() const { return FNote->text(); }

// Does nothing without a drawing or when the painter cannot begin on the printer.
void TSectionDrawingWindow::Print(QPrinter &printer)
{
    const std::optional<TSectionDrawing> &drawing = FCanvas->Drawing();
    if (!drawing)
        return;
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    // Logical pixels of 1/96 in., as on the screen, whatever the printer's resolution.
    const double perPixel = printer.resolution() / 96.0;
    painter.scale(perPixel, perPixel);
    const QRectF page(QPointF(0, 0),
                      QSizeF(printer.pageLayout().paintRectPixels(printer.resolution()).size()) / perPixel);
    painter.setFont(FCanvas->font());
    PaintDrawingSheet(painter, page, *drawing);
}

TFileResult TSectionDrawingWindow::Export(const QString &path) const
{
    const std::optional<TSectionDrawing> &drawing = FCanvas->Drawing();
    if (!drawing)
        return {false, tr("There is no drawing to export yet.")};
    // The file is written at the canvas's present size, as shown on the screen.
    return ExportSectionDrawing(path, *drawing, DrawingExportOptions(QSizeF(FCanvas->size())));
}

TDrawingExportOptions DrawingExportOptions(const QSizeF &size)
{
    // The three environment variables are handed over in this order, and PaperLocaleName picks the
    // paper's locale from them.
    const QString locale =
        PaperLocaleName(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_PAPER"), qEnvironmentVariable("LANG"));
    return {size, FormFont(kDrawingFontPixels), PaperOfLocale(locale)};
}

void ExportTypedDrawing(IDocumentDialogs &dialogs, const QString &currentFile, const TToolState &state,
                        const TSectionDrawingWindow *openWindow)
{
    const TTypedSection typed = state.TypedSection();
    // The reason names the invalid field when there is one, and otherwise gives the typed
    // section's problem.
    if (!typed.Section) {
        const QString reason = typed.InvalidField.isEmpty()
                                   ? typed.Problem
                                   : typed.InvalidField + QStringLiteral(" is not a valid number");
        dialogs.ShowError(QStringLiteral("There is no drawing to export: ") + reason + u'.');
        return;
    }
    // An untitled document presets "section"; otherwise the current file's name without its
    // extension.
    const QString base =
        currentFile == QLatin1String(kUntitled) ? QStringLiteral("section") : ChangeFileExt(currentFile, QString());
    const std::optional<QString> path = dialogs.ChooseDrawingFile(base);
    // Nothing happens when the user cancels the file dialog.
    if (!path)
        return;
    // An open drawing window follows the fields, so it holds this drawing at the size shown.
    TFileResult written;
    if (openWindow && openWindow->isVisible()) {
        written = openWindow->Export(*path);
    } else {
        // Without a visible window the drawing is built afresh and written at the options' default
        // size.
        written = ExportSectionDrawing(
            *path, BuildSectionDrawing(*typed.Section, state.Typed().UseBeamDepth, LocaleNumberFormat()),
            DrawingExportOptions());
    }
    if (!written.Ok)
        dialogs.ShowError(written.Error);
}

QWidget *CreateSectionDrawingTool(IToolHost &host)
{
    auto *window = new TSectionDrawingWindow(host.HostWindow());
    // The lambdas hold the host by reference, so the host must outlive the window.
    QObject::connect(window, &TSectionDrawingWindow::exportRequested, window, [&host] { host.ExportDrawing(); });
    QObject::connect(window, &TSectionDrawingWindow::printRequested, window, [&host, window] {
        host.Print(QStringLiteral("Section Drawing"), [window](QPrinter &printer) { window->Print(printer); });
    });
    // The drawing follows the fields as they are typed.
    const TToolState &state = host.ToolState();
    // These are the same three cases ExportTypedDrawing reports: a section, an invalid field, or
    // another problem.
    const auto draw = [window, &state] {
        const TTypedSection typed = state.TypedSection();
        if (typed.Section)
            window->ShowSection(*typed.Section, state.Typed().UseBeamDepth);
        else if (!typed.InvalidField.isEmpty())
            window->ShowInvalid(typed.InvalidField);
        else
            window->ShowNote(typed.Problem);
    };
    // The window is the connection's context, so redraws stop when it is destroyed.
    QObject::connect(&state, &TToolState::typedChanged, window, draw);
    // The first drawing is made at once, so the window opens showing the present fields.
    draw();
    return window;
}

} // namespace sp
