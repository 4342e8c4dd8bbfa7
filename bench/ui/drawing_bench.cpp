// A redraw of the section drawing after a keystroke: the section calculated from the six
// texts, its drawing built, laid out and painted at a typical window size.
#include "document/drawingpaint.h"
#include "run/calculation.h"
#include "ui/kit/formfont.h"
#include "ui/tools/sectiondrawing.h"
#include "widgets_bench_main.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr QSize kCanvas{480, 560};

const sp::TPlateTexts kExample{"14.7", "0.645", "14.7", "1.03", "12", "0.75", false};

// What the window does per keystroke, painted into an image of the canvas's size.
void BM_CalculateBuildLayoutPaint(benchmark::State &state)
{
    QImage image(kCanvas, QImage::Format_ARGB32_Premultiplied);
    const QFont font = sp::FormFont(12);
    for (auto _ : state) {
        const sp::TSectionResult result = sp::SectionFromTexts(kExample, sp::TNumberFormat{});
        const sp::TSectionDrawing drawing = sp::BuildSectionDrawing(*result.Section, false, sp::TNumberFormat{});
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        sp::PaintSectionDrawing(painter, QRectF(QPointF(0, 0), QSizeF(kCanvas)), drawing, false);
    }
}
BENCHMARK(BM_CalculateBuildLayoutPaint)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The geometry and layout alone (texts measured with Qt's font metrics).
void BM_BuildAndLayout(benchmark::State &state)
{
    const sp::TSection S = *sp::SectionFromTexts(kExample, sp::TNumberFormat{}).Section;
    const QFont font = sp::FormFont(12);
    for (auto _ : state) {
        const sp::TSectionDrawing drawing = sp::BuildSectionDrawing(S, false, sp::TNumberFormat{});
        benchmark::DoNotOptimize(sp::LayoutSectionDrawing(drawing, QSizeF(kCanvas), font).Scale);
    }
}
BENCHMARK(BM_BuildAndLayout)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// An export's or a print-out's layout: the heading, its title wrapped evenly, above the drawing.
void BM_SheetLayout(benchmark::State &state)
{
    const sp::TSection S = *sp::SectionFromTexts(kExample, sp::TNumberFormat{}).Section;
    const sp::TSectionDrawing drawing = sp::BuildSectionDrawing(S, false, sp::TNumberFormat{});
    const QFont font = sp::FormFont(12);
    // The canvas's first width, and its least, where the title wraps.
    const QSizeF size(static_cast<double>(state.range(0)), 560);
    for (auto _ : state)
        benchmark::DoNotOptimize(sp::LayoutDrawingSheet(drawing, size, font).Drawing.Scale);
}
BENCHMARK(BM_SheetLayout)
    ->Arg(480)
    ->Arg(260)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The drawing window itself: ShowSection, then the canvas repainted through its backing store.
void BM_WindowShowSectionAndRepaint(benchmark::State &state)
{
    sp::TSectionDrawingWindow window;
    window.resize(500, 640);
    window.show();
    QApplication::processEvents();
    auto *canvas = window.findChild<QWidget *>("drawingCanvas");
    const sp::TSection S = *sp::SectionFromTexts(kExample, sp::TNumberFormat{}).Section;
    for (auto _ : state) {
        window.ShowSection(S, false);
        canvas->repaint();
    }
}
BENCHMARK(BM_WindowShowSectionAndRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
