// A keystroke in the Girder Design window to the window redrawn: the girder rated again
// (diagrams, segments, shear, deflection), the tables, the two diagrams and the sketch
// updated, and the whole window painted. The target is one frame, 16 ms.
#include "run/calculation.h"
#include "ui/tools/girderdesign.h"
#include "ui/tools/toolstate.h"
#include "widgets_bench_main.h"

#include "examplespan.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void BM_KeystrokeToRedraw(benchmark::State &state)
{
    sp::TGirderDesignWindow window(nullptr, QStringLiteral(SP_CHART_MODULE_PATH));
    sp::TTypedSection typed;
    typed.Section = sp::ComputeSection(sp::test::kSpanGirder);
    window.SetSection(typed);
    window.SetGirderInputs(sp::test::ExampleSpan());
    window.resize(1180, 760);
    window.show();
    QApplication::processEvents();
    auto *live = window.findChild<QLineEdit *>("liveEdit");
    live->setFocus();
    live->end(false);
    bool typedOne = false;
    for (auto _ : state) {
        // 2 -> 2.5 -> 2: a digit typed, then taken back, each a full rating.
        if (typedOne)
            QTest::keyClick(live, Qt::Key_Backspace);
        else
            QTest::keyClick(live, Qt::Key_5);
        typedOne = !typedOne;
        window.repaint();
        if (!window.Result())
            state.SkipWithError("the example girder was not rated, or its diagrams not drawn");
    }
}
BENCHMARK(BM_KeystrokeToRedraw)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) { return RunWidgetBenchmarks(argc, argv); }
