// The design check on computed sections: one section over and over, and a mix whose
// sections reach every rule set (F2 to F5) and limit state, so that branches are not all
// predicted. Target: at most 100 ns per check. Run with `taskset -c 1` for one-core figures.
#include "check/check.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

sp::TSection Plates(double bfc, double tfc, double hw, double tw, double bft, double tft)
{
    sp::TSection S;
    S.bfc = bfc;
    S.tfc = tfc;
    S.hw = hw;
    S.tw = tw;
    S.bft = bft;
    S.tft = tft;
    S.CalcProperties(S);
    S.CalcSlenderness(S);
    return S;
}

sp::TDesignInputs Inputs(double Lb, std::optional<double> a = {}, bool tensionField = false)
{
    sp::TDesignInputs in;
    in.Lb = Lb;
    in.StiffenerSpacing = a;
    in.TensionField = tensionField;
    return in;
}

} // namespace

static void BM_CheckDesign(benchmark::State &state)
{
    const sp::TSection S = Plates(14.7, 1.03, 14.7, 0.645, 12, 0.75); // F4, the example girder
    const sp::TDesignInputs in = Inputs(240);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&S);
        benchmark::DoNotOptimize(sp::CheckDesign(S, in));
    }
}
BENCHMARK(BM_CheckDesign);

// 1024 checks drawn at random from sections of every rule set, unbraced lengths short,
// inelastic and elastic, with and without stiffeners and tension field.
static void BM_CheckDesignMix(benchmark::State &state)
{
    const sp::TSection sections[] = {
        Plates(12, 1, 20, 0.5, 12, 1),             // F2
        Plates(20, 0.9, 20, 0.5, 20, 0.9),         // F3, noncompact flange
        Plates(24, 0.5, 20, 0.5, 24, 0.5),         // F3, slender flange
        Plates(14.7, 1.03, 14.7, 0.645, 12, 0.75), // F4, tension flange yielding
        Plates(8, 0.75, 30, 0.5, 16, 1),           // F4, Iyc/Iy <= 0.23
        Plates(20, 0.9, 50, 0.5, 20, 0.9),         // F4, noncompact web and flange
        Plates(20, 1.5, 100, 0.5, 20, 1.5),        // F5
        Plates(36, 1, 100, 0.5, 36, 1),            // F5, slender flange
    };
    const sp::TDesignInputs inputs[] = {Inputs(0), Inputs(150), Inputs(300, 100.0), Inputs(800, 60.0, true)};
    struct TCase {
        const sp::TSection *S;
        const sp::TDesignInputs *in;
    };
    std::vector<TCase> cases(1024);
    std::mt19937 random(11);
    for (TCase &c : cases)
        c = {&sections[random() % std::size(sections)], &inputs[random() % std::size(inputs)]};

    std::size_t i = 0;
    for (auto _ : state) {
        const TCase &c = cases[i++ & (cases.size() - 1)];
        benchmark::DoNotOptimize(sp::CheckDesign(*c.S, *c.in));
    }
}
BENCHMARK(BM_CheckDesignMix);

// The window's chart: 101 points and Lp, Lr.
static void BM_DesignStrengthCurve(benchmark::State &state)
{
    const sp::TSection S = Plates(14.7, 1.03, 14.7, 0.645, 12, 0.75);
    const sp::TDesignInputs in = Inputs(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(sp::DesignStrengthCurve(S, in, 1200, 101));
}
BENCHMARK(BM_DesignStrengthCurve);

BENCHMARK_MAIN();
