// The engine's two passes, and the whole calculation run from texts.
#include "engine/fields.h"
#include "run/calculation.h"
#include "run/report.h"

#include <benchmark/benchmark.h>

// Each iteration builds the section afresh from its six plates and runs both passes in the order
// every caller here uses: CalcProperties, then CalcSlenderness.
static void BM_TwoPasses(benchmark::State &state)
{
    double hw = 14.7;
    for (auto _ : state) {
        sp::TSection S;
        S.bfc = 14.7;
        S.tfc = 1.03;
        S.hw = hw;
        S.tw = 0.645;
        S.bft = 12;
        S.tft = 0.75;
        // Passing the web height through DoNotOptimize keeps the compiler from treating the plates
        // as constants and folding the passes away.
        benchmark::DoNotOptimize(hw);
        S.CalcProperties(S);
        S.CalcSlenderness(S);
        benchmark::DoNotOptimize(S);
    }
}
BENCHMARK(BM_TwoPasses);

// Times turning the six plate texts into a computed section with the default number format.
static void BM_CalculateSection(benchmark::State &state)
{
    const sp::TPlateTexts inputs{{{"14.7", "1.03", "14.7", "0.645", "12", "0.75"}}, false};
    const sp::TNumberFormat format;
    for (auto _ : state)
        benchmark::DoNotOptimize(sp::SectionFromTexts(inputs, format));
}
BENCHMARK(BM_CalculateSection);

static void BM_ReportLines(benchmark::State &state)
{
    const sp::TPlateTexts inputs{{{"14.7", "1.03", "14.7", "0.645", "12", "0.75"}}, false};
    const sp::TNumberFormat format;
    // The section is computed once, before the loop, so only BuildReportLines is timed.
    const sp::TSection S = *sp::SectionFromTexts(inputs, format).Section;
    const sp::TReportHeader header{true, "AB", "Girder G1", "12/17/26"};
    for (auto _ : state)
        benchmark::DoNotOptimize(sp::BuildReportLines(S, header, format));
}
BENCHMARK(BM_ReportLines);

BENCHMARK_MAIN();
