// The engine's two passes, and the whole calculation run from texts.
#include "engine/fields.h"
#include "run/calculation.h"
#include "run/report.h"

#include "run/number.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <type_traits>
#include <vector>

static void BM_TwoPasses(benchmark::State &state)
{
    double hw = 14.7;
    for (auto _ : state) {
        sp::TSection S;
        S.bfc = 14.7; S.tfc = 1.03; S.hw = hw; S.tw = 0.645; S.bft = 12; S.tft = 0.75;
        benchmark::DoNotOptimize(hw);
        S.CalcProperties(S);
        S.CalcSlenderness(S);
        benchmark::DoNotOptimize(S);
    }
}
BENCHMARK(BM_TwoPasses);

static void BM_CalculateSection(benchmark::State &state)
{
    const sp::TCalcInputs inputs{{{"14.7", "1.03", "14.7", "0.645", "12", "0.75"}}, false};
    const sp::TNumberFormat format;
    for (auto _ : state)
        benchmark::DoNotOptimize(sp::CalculateSection(inputs, format));
}
BENCHMARK(BM_CalculateSection);

static void BM_ReportLines(benchmark::State &state)
{
    const sp::TCalcInputs inputs{{{"14.7", "1.03", "14.7", "0.645", "12", "0.75"}}, false};
    const sp::TNumberFormat format;
    const sp::TSection S = *sp::CalculateSection(inputs, format).Section;
    const sp::TReportHeader header{true, "AB", "Girder G1", "12/17/26"};
    for (auto _ : state)
        benchmark::DoNotOptimize(sp::BuildReportLines(S, header, format));
}
BENCHMARK(BM_ReportLines);

// Every number of 1000 random sections, in field order: what --batch writes, row by row.
static std::vector<double> BatchNumbers()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    const sp::TNumberFormat format;
    std::vector<double> values;
    for (int row = 0; row < 1000; ++row) {
        auto text = [&](double low, double span) { return std::to_string(low + span * unit(random)); };
        const std::string web = text(10, 60), tw = text(0.25, 0.5), bfc = text(6, 20), tfc = text(0.5, 2);
        const std::string bft = text(6, 20), tft = text(0.5, 2);
        const sp::TCalcInputs inputs{{{bfc, tfc, web, tw, bft, tft}}, false};
        ForEachField(*sp::CalculateSection(inputs, format).Section, [&](const char *, auto value) {
            if constexpr (std::is_same_v<decltype(value), double>)
                values.push_back(value);
        });
    }
    return values;
}

// Per number written, as in one --batch row.
static void BM_WriteShortest(benchmark::State &state)
{
    const std::vector<double> values = BatchNumbers();
    std::vector<char> out(values.size() * sp::kMaxShortestLength);
    for (auto _ : state) {
        char *p = out.data();
        for (const double value : values) {
            p = sp::WriteShortest(p, value);
            *p++ = ',';
        }
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
}
BENCHMARK(BM_WriteShortest);

// The same numbers a row at a time, as --batch writes them.
static void BM_WriteShortestList(benchmark::State &state)
{
    const std::vector<double> values = BatchNumbers();
    const std::size_t row = 61;
    std::vector<char> out(values.size() * (sp::kMaxShortestLength + 1));
    for (auto _ : state) {
        char *p = out.data();
        for (std::size_t start = 0; start + row <= values.size(); start += row)
            p = sp::WriteShortestList(p, std::span(values).subspan(start, row), ',');
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
}
BENCHMARK(BM_WriteShortestList);

BENCHMARK_MAIN();
