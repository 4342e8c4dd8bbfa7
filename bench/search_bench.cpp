// The lightest-girder search on the default grid: the example requirement (phi Mn >= 2,000
// kip-ft with Fy 50, Lb 20 ft, Cb 1; phi Vn >= 250 kips; d <= 48 in.), unsymmetric flanges.
// Counters: sections evaluated, the grid's combinations, and what trying them all would
// take at the measured cost of one section (engine and check). Run it on one core:
// taskset -c 1 build/bench/search_bench (the median of the five runs is the figure).
#include "search/search.h"

#include "examplespan.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

sp::TSearchRequirements Example()
{
    sp::TSearchRequirements r;
    r.MinMoment = 2000 * 12.0;
    r.MinShear = 250;
    r.MaxDepth = 48;
    r.Design.Fy = 50;
    r.Design.Lb = 20 * 12.0;
    r.Design.Cb = 1;
    return r;
}

// Seconds per section through the engine's two passes and the check, over varied plates.
double SecondsPerSection(const sp::TSearchRequirements &r)
{
    const sp::TSearchGrid g = sp::DefaultSearchGrid();
    const int n = 200000;
    double sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < n; ++k) {
        sp::TSection S;
        S.hw = g.WebHeights[k % g.WebHeights.size()];
        S.tw = g.WebThicknesses[k % g.WebThicknesses.size()];
        S.bfc = g.FlangeWidths[k % g.FlangeWidths.size()];
        S.tfc = g.FlangeThicknesses[k % g.FlangeThicknesses.size()];
        S.bft = g.FlangeWidths[(k / 7) % g.FlangeWidths.size()];
        S.tft = g.FlangeThicknesses[(k / 3) % g.FlangeThicknesses.size()];
        S.CalcProperties(S);
        S.CalcSlenderness(S);
        sink += sp::CheckDesign(S, r.Design).phiMn;
        if (r.Girder)
            sink += sp::RateGirder(S, *r.Girder, r.Design).Ratio;
    }
    benchmark::DoNotOptimize(sink);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
}

void RunSearch(benchmark::State &state, const sp::TSearchRequirements &r)
{
    const sp::TSearchGrid grid = sp::DefaultSearchGrid();
    sp::TSearchResult result;
    for (auto _ : state)
        benchmark::DoNotOptimize(result = sp::FindLightestGirders(grid, r));
    const double perSection = SecondsPerSection(r);
    state.counters["evaluated"] = double(result.Evaluated);
    state.counters["combinations"] = double(result.Combinations);
    state.counters["ns_per_section"] = perSection * 1e9;
    state.counters["brute_force_s"] = double(result.Combinations) * perSection;
    state.counters["lightest_lb_ft"] = result.Hits.empty() ? 0 : result.Hits.front().weight;
}

void BM_LightestGirderExample(benchmark::State &state) { RunSearch(state, Example()); }
BENCHMARK(BM_LightestGirderExample)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The same with Lb 60 ft: lateral-torsional buckling governs, the bounds of the buckling
// moment do the pruning.
void BM_LightestGirderLongUnbraced(benchmark::State &state)
{
    sp::TSearchRequirements r = Example();
    r.Design.Lb = 60 * 12.0;
    RunSearch(state, r);
}
BENCHMARK(BM_LightestGirderLongUnbraced)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// Lb 200 ft: the symmetric pass has only the exact rating to stop F2 and F3 sections.
void BM_LightestGirderVeryLongUnbraced(benchmark::State &state)
{
    sp::TSearchRequirements r = Example();
    r.Design.Lb = 200 * 12.0;
    RunSearch(state, r);
}
BENCHMARK(BM_LightestGirderVeryLongUnbraced)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// The lightest girder for a span: 60 ft braced at thirds, wD 1 and wL 2 kip/ft, point loads
// of 20 kips dead and 30 live at 20 and 40 ft, Fy 50, no stiffeners, d <= 60 in.
void BM_LightestGirderForSpan(benchmark::State &state)
{
    sp::TSearchRequirements r;
    r.MaxDepth = 60;
    r.Girder = sp::test::ExampleSpan();
    RunSearch(state, r);
}
BENCHMARK(BM_LightestGirderForSpan)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace

BENCHMARK_MAIN();
