// The girder rated along its span: diagrams, every braced segment under both combinations,
// the shear regions and the three deflections. Target: at most 20 us for 10 segments and 6
// point loads. The detailing with its rating: at most 50 us for the 60 ft plate girder with 4
// point loads. Run with `taskset -c 1` for one-core figures.
#include "girder/detailing.h"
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

// The plate girder (62 x 1/2 web, 14 x 2 flanges) over 60 ft, braced at thirds, with 4 point
// loads between the braces and stiffeners at 60 in.: every check of the detailing runs,
// sidesway and the bearing pairs' search included.
static void BM_RateGirderWithDetailing(benchmark::State &state)
{
    const sp::TSection S = sp::ComputeSection({14, 2, 62, 0.5, 14, 2});
    sp::TGirderInputs g;
    g.Span = 60;
    g.Dead = 1;
    g.Live = 2;
    g.Points = {{12, 40, 60}, {24, 40, 60}, {36, 40, 60}, {48, 40, 60}};
    g.Braces = {20, 40};
    sp::TDesignInputs in;
    in.StiffenerSpacing = 60;
    sp::TDetailingInputs detailing;
    detailing.PointBearingLengths = {6.0, 8.0, 8.0, 6.0};
    for (auto _ : state) {
        const sp::TGirderResult rating = sp::RateGirder(S, g, in);
        const sp::TDetailing d = sp::DesignDetailing(S, g, in, rating, detailing);
        benchmark::DoNotOptimize(sp::GirderVerdict(rating, d));
    }
}
BENCHMARK(BM_RateGirderWithDetailing)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
