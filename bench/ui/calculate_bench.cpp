// Calculate on the example section, from the click to the report in the pane.
#include "ui/spmain.h"
#include "widgets_bench_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>

#include <benchmark/benchmark.h>

namespace {

// The form is created on the first call and kept in a static for the life of the program. Both
// benchmarks share it, so the example plates are typed in only once.
sp::TMainGUI *Window()
{
    static sp::TMainGUI *form = [] {
        auto *f = new sp::TMainGUI;
        const std::pair<const char *, const char *> section[] = {{"bfcEdit", "14.7"}, {"tfcEdit", "1.03"},
                                                                 {"webEdit", "14.7"}, {"twEdit", "0.645"},
                                                                 {"bftEdit", "12"},   {"tftEdit", "0.75"}};
        for (const auto &[name, text] : section)
            f->findChild<QLineEdit *>(name)->setText(QString::fromLatin1(text));
        f->show();
        // Handles the show and any pending events before timing starts, so the first iteration
        // does not pay for them.
        QApplication::processEvents();
        return f;
    }();
    return form;
}

void BM_Calculate(benchmark::State &state)
{
    sp::TMainGUI *form = Window();
    auto *pane = form->findChild<QTextEdit *>("outputRE");
    for (auto _ : state) {
        // Calls the button's handler directly, as a click would, with no sender.
        form->UpdateButtonClick(nullptr);
        // Reading the pane's block count ties the timed work to the report that was written.
        benchmark::DoNotOptimize(pane->document()->blockCount());
    }
}
// Ten repetitions, reported only as their aggregates.
BENCHMARK(BM_Calculate)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The same, and the pane laid out and painted as the user then sees it.
void BM_CalculateAndPaint(benchmark::State &state)
{
    sp::TMainGUI *form = Window();
    auto *pane = form->findChild<QTextEdit *>("outputRE");
    for (auto _ : state) {
        form->UpdateButtonClick(nullptr);
        // repaint paints the pane's viewport at once, so the painting falls inside the timed
        // iteration.
        pane->viewport()->repaint();
    }
}
BENCHMARK(BM_CalculateAndPaint)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

// The QApplication is set up before any benchmark creates a widget.
int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
