// The girder rated along its span: diagrams, every braced segment under both combinations,
// the shear regions and the three deflections. Target: at most 20 us for 10 segments and 6
// point loads. Run with `taskset -c 1` for one-core figures.
#include "girder/girder.h"

#include <benchmark/benchmark.h>

namespace {

// A 60 ft girder braced every 6 ft (10 segments) under 6 point loads and a uniform load,
// stiffened with tension field action: every part of the rating is exercised.
sp::TGirderInputs TenSegments()
{
    sp::TGirderInputs g;
    g.Span = 60;
    g.Dead = 1;
    g.Live = 2;
    for (int i = 1; i <= 6; ++i)
        g.Points.push_back({i * 60.0 / 7, 10, 15});
    for (int i = 1; i <= 9; ++i)
        g.Braces.push_back(i * 6.0);
    return g;
}

} // namespace

static void BM_RateGirder(benchmark::State &state)
{
    const sp::TSection S = sp::ComputeSection({16, 1.25, 60, 0.375, 16, 1.25});
    const sp::TGirderInputs g = TenSegments();
    sp::TDesignInputs in;
    in.StiffenerSpacing = 90;
    in.TensionField = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(sp::RateGirder(S, g, in));
}
BENCHMARK(BM_RateGirder)->Unit(benchmark::kMicrosecond);

static void BM_GirderDiagram(benchmark::State &state)
{
    const sp::TSection S = sp::ComputeSection({16, 1.25, 60, 0.375, 16, 1.25});
    const sp::TGirderInputs g = TenSegments();
    for (auto _ : state)
        benchmark::DoNotOptimize(sp::GirderDiagram(S, g, sp::TCombination::Lrfd12D16L));
}
BENCHMARK(BM_GirderDiagram)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
