// The shortest-number writer (run/shortest.h) against std::to_chars, on the numbers --batch
// writes. Built twice: shortest_bench on the path the build chose for run, and
// shortest_bench_portable on the portable path; the context line "shortest path" says which.
//   taskset -c 1 build/bench/shortest_bench
//   taskset -c 1 build/bench/shortest_bench_portable
#include "engine/fields.h"
#include "run/shortest.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr int kRows = 1000;

// Every number of kRows random sections, in field order, as --batch writes them row by row.
// The plates are typed-looking six-decimal texts read back, as --batch reads its columns.
const std::vector<double> &BatchNumbers()
{
    static const std::vector<double> values = [] {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> unit(0, 1);
        const auto plate = [&](double low, double span) {
            return std::strtod(std::to_string(low + span * unit(random)).c_str(), nullptr);
        };
        std::vector<double> numbers;
        for (int row = 0; row < kRows; ++row) {
            sp::TSection S;
            S.hw = plate(10, 60);
            S.tw = plate(0.25, 0.5);
            S.bfc = plate(6, 20);
            S.tfc = plate(0.5, 2);
            S.bft = plate(6, 20);
            S.tft = plate(0.5, 2);
            S.CalcProperties(S);
            S.CalcSlenderness(S);
            ForEachField(S, [&](const char *, auto value) {
                if constexpr (std::is_same_v<decltype(value), double>)
                    numbers.push_back(value);
            });
        }
        return numbers;
    }();
    return values;
}

// Runs write(out, numbers) over the batch numbers and counts numbers per second.
template <class Write> void WriteAll(benchmark::State &state, Write write)
{
    const std::vector<double> &values = BatchNumbers();
    std::vector<char> out(values.size() * (sp::kMaxShortestLength + 1));
    for (auto _ : state) {
        char *p = write(out.data(), values);
        benchmark::DoNotOptimize(p);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
}

} // namespace

// The baseline: std::to_chars's shortest form, one call per number (its layout differs a
// little: "1e+16" where ShortestText writes "10000000000000000").
static void BM_ToChars(benchmark::State &state)
{
    WriteAll(state, [](char *p, const std::vector<double> &values) {
        for (const double value : values) {
            p = std::to_chars(p, p + sp::kMaxShortestLength, value).ptr;
            *p++ = ',';
        }
        return p;
    });
}
BENCHMARK(BM_ToChars);

// One call per number.
static void BM_WriteShortest(benchmark::State &state)
{
    WriteAll(state, [](char *p, const std::vector<double> &values) {
        for (const double value : values) {
            p = sp::WriteShortest(p, value);
            *p++ = ',';
        }
        return p;
    });
}
BENCHMARK(BM_WriteShortest);

// A row at a time, as --batch writes them.
static void BM_WriteShortestList(benchmark::State &state)
{
    WriteAll(state, [](char *p, const std::vector<double> &values) {
        const std::size_t row = values.size() / kRows;
        for (std::size_t start = 0; start < values.size(); start += row)
            p = sp::WriteShortestList(p, std::span(values).subspan(start, row), ',');
        return p;
    });
}
BENCHMARK(BM_WriteShortestList);

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("shortest path", std::string(sp::ShortestPathName()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
