// Shortest round-trip number texts: the numbers of json and --batch output, the plate
// values in error messages.
//
// What it gains: --batch writes 61 numbers a row, and writing them is most of its time. On
// the numbers of 1000 random sections (one core, medians) the fast path writes one in about
// 17 ns in rows and 19 ns one by one, against 46 ns for std::to_chars (GCC 12, the same
// digits); the portable path takes 50 ns. --batch runs at about 700,000 rows per
// processor-second on the fast path and 290,000 on the portable one (an otherwise idle core).
//
// How to measure: bench/shortest_bench.cpp (Google Benchmark) times both paths against
// std::to_chars (the same program built as shortest_bench on run's path and as
// shortest_bench_portable); bench/batch_bench.sh times whole --batch runs.
//   cmake --build build --target shortest_bench shortest_bench_portable sectionprops-cli
//   taskset -c 1 build/bench/shortest_bench --benchmark_repetitions=7
//   bash bench/batch_bench.sh build 5 1
//
// What it relies on: the fast path finds the digits with Dragonbox on fmt's internal
// routines and table of powers of ten (fmt::detail::dragonbox, no stable interface: checked
// against fmt 9.1.0, Debian 12's libfmt-dev, only), picks between its two candidates without
// a branch, and lays the digits out with SSE2 and one line of x86-64 inline assembly (GCC
// or Clang). The build compiles it only where all of that holds, and the portable path
// otherwise, or always with -DSP_PORTABLE_SHORTEST=ON: std::to_chars's scientific form gives
// the digits. Where the point and the exponent go is one code for both, and the same tests
// run against both (run_tests on the path the build chose, shortest_portable_tests).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sp {

/// The shortest text that reads back to the same double: fixed notation while the decimal
/// point falls within 17 digits ("0.645", "12", "10000000000000000") or at most four zeros
/// follow it ("0.00001"), scientific otherwise with a signed exponent of at least two digits
/// ("1.5e+17", "1e-06", "1e+300"); zeros give "0" or "-0", non-finite values "inf", "-inf"
/// or "nan".
std::string ShortestText(double value);

/// The number of fewest significant digits that, times `scale`, is `value` again, so that a
/// value kept in one unit and shown in another reads back unchanged (a length kept in inches
/// and shown in ft: scale 12; 11.7 ft, not 11.699999999999998); value / scale when none of up
/// to 17 digits is.
double ScaledShortest(double value, double scale);

/// ShortestText(ScaledShortest(value, scale)).
std::string ScaledShortestText(double value, double scale);

/// Room that WriteShortest needs at its `out`: the text is at most 24 characters, and the
/// digits are laid down 32 at a time.
inline constexpr int kMaxShortestLength = 40;

/// Writes ShortestText(value) at `out` (room for kMaxShortestLength characters) and returns
/// the end of the text.
char *WriteShortest(char *out, double value);

/// Writes `separator` and ShortestText(value) for each of `values` in turn (room for
/// kMaxShortestLength + 1 characters per value) and returns the end. Faster than one call
/// per value for long lists: --batch writes its rows with it.
char *WriteShortestList(char *out, std::span<const double> values, char separator);

/// Appends ShortestText(value) to out.
void AppendShortest(std::string &out, double value);

/// Which path this build writes with: "fast" or "portable".
std::string_view ShortestPathName();

} // namespace sp
