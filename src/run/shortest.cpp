// The two paths of the shortest-number writer; run/shortest.h says what each gains and
// relies on. They differ in how they find the digits and lay them out as text (fmt's
// Dragonbox internals, SSE2 and x86-64 assembly; or std::to_chars); where the decimal point
// and the exponent go is one code for both, so that their texts cannot drift apart.
#include "run/shortest.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

// The build sets SP_SHORTEST_FAST to 1 only where the fast path's needs hold (see
// src/run/CMakeLists.txt); anything else compiles the portable path.
#ifndef SP_SHORTEST_FAST
#define SP_SHORTEST_FAST 0
#endif

#if SP_SHORTEST_FAST
#if !defined(__x86_64__) || !defined(__SSE2__) || !defined(__GNUC__)
#error "the fast shortest-number path needs x86-64 (SSE2) and GNU-style inline assembly"
#endif
// Header-only: the shortest-digits routine inlines here, which --batch feels.
#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
// The full table of powers of ten (about 10 KiB) instead of recomputing entries.
#define FMT_USE_FULL_CACHE_DRAGONBOX 1
#include <fmt/format.h>
#include <emmintrin.h>
// fmt::detail is no stable interface: the fast path was checked against this version's
// internals only. CMake checks the version too; this catches headers other than the ones it
// found.
static_assert(FMT_VERSION == 90100, "the fast shortest-number path was checked against fmt 9.1.0 only");
#endif

namespace sp {

namespace {

constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// A number's 17 digits as text, and then room: laid out from here with fixed-size copies,
// so that no loop's end depends on the length.
struct alignas(32) TDigitText {
    char text[32];
};

#if SP_SHORTEST_FAST

// The digits of a and b (each below 10^8, zeros in front included) at out: a's eight, then
// b's eight.
inline void WriteSixteenDigits(char *out, std::uint32_t a, std::uint32_t b)
{
    // Both numbers at once, 16-bit lane arithmetic: split each into halves of four digits,
    // spread every half over four lanes, divide the lanes by 1000, 100, 10 and 1 with
    // reciprocal multiplications, and take away ten times the lane before.
    const __m128i x = _mm_set_epi64x(b, a);
    const __m128i high = _mm_srli_epi64(_mm_mul_epu32(x, _mm_set1_epi64x(0xd1b71759)), 45); // x / 10^4
    const __m128i low = _mm_sub_epi32(x, _mm_mul_epu32(high, _mm_set1_epi64x(10000)));
    const __m128i halves = _mm_slli_epi32(_mm_or_si128(high, _mm_slli_epi64(low, 32)), 2);
    const __m128i pairs =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(halves, _MM_SHUFFLE(2, 2, 0, 0)), _MM_SHUFFLE(2, 2, 0, 0));
    const __m128i divisors = _mm_setr_epi16(8389, 5243, 13108, -32768, 8389, 5243, 13108, -32768);
    const __m128i shifts = _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, -32768, 1 << 7, 1 << 11, 1 << 13, -32768);
    const auto digits = [&](__m128i spread) {
        const __m128i prefixes = _mm_mulhi_epu16(_mm_mulhi_epu16(spread, divisors), shifts);
        return _mm_sub_epi16(prefixes, _mm_slli_epi64(_mm_mullo_epi16(prefixes, _mm_set1_epi16(10)), 16));
    };
    const __m128i text =
        _mm_packus_epi16(digits(_mm_unpacklo_epi32(pairs, pairs)), digits(_mm_unpackhi_epi32(pairs, pairs)));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_add_epi8(text, _mm_set1_epi8('0')));
}

// The exponent field of w (< 2^63) converted to a double. The conversion instruction writes
// only the low half of its register, so it waits on whatever last wrote that register (often
// the previous number's conversion, chaining every number to the one before); compilers do
// not always clear the register first, so it is cleared here.
inline int ExponentField(std::uint64_t w)
{
    double asDouble;
    asm("xorps %0, %0\n\tcvtsi2sdq %1, %0" : "=&x"(asDouble) : "r"(w));
    return static_cast<int>(std::bit_cast<std::uint64_t>(asDouble) >> 52);
}

constexpr std::uint64_t kPowersOf10[] = {1ull,
                                         10ull,
                                         100ull,
                                         1000ull,
                                         10000ull,
                                         100000ull,
                                         1000000ull,
                                         10000000ull,
                                         100000000ull,
                                         1000000000ull,
                                         10000000000ull,
                                         100000000000ull,
                                         1000000000000ull,
                                         10000000000000ull,
                                         100000000000000ull,
                                         1000000000000000ull,
                                         10000000000000000ull,
                                         100000000000000000ull,
                                         1000000000000000000ull,
                                         10000000000000000000ull};

// Decimal digits of m > 0.
int DigitCount(std::uint64_t m)
{
    const int bits = 64 - std::countl_zero(m);
    const int guess = (bits * 1233) >> 12; // floor(bits * log10(2))
    return guess + (m >= kPowersOf10[guess] ? 1 : 0);
}

// The shortest digits of a double, padded with zeros to exactly 17 digits:
// value = padded * 10^(point - 17).
struct TDecimal {
    std::uint64_t padded;
    int point; // digits before the decimal point
};

constexpr std::uint64_t k10To16 = 10000000000000000ull;

// The shortest digits that read back to `value` (finite, not zero; sign ignored), by
// Dragonbox on fmt's table of powers of ten. fmt's own routine branches on which of two
// candidates wins, a coin toss for computed values that the processor mispredicts, then
// strips trailing zeros in a loop; here both candidates are computed and one is picked
// without a branch, and the zeros stay (they pad the digits to 17 anyway). The rare cases
// (ties, exact integers, the shortened interval at powers of two, subnormals) go to fmt's
// routine.
[[gnu::always_inline]] inline TDecimal ShortestDecimal(double value)
{
    namespace dragonbox = fmt::detail::dragonbox;
    using Cache = dragonbox::cache_accessor<double>;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    std::uint64_t significand = bits & ((1ull << 52) - 1);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const auto rare = [&]() -> TDecimal {
        const auto decimal = dragonbox::to_decimal(std::fabs(value));
        const int count = DigitCount(decimal.significand); // at most 17
        return {decimal.significand * kPowersOf10[17 - count], count + decimal.exponent};
    };
    if ((biased == 0) | (significand == 0)) [[unlikely]]
        return rare();
    const int exponent = biased - 1075;
    significand |= 1ull << 52;
    const int minusK = dragonbox::floor_log10_pow2(exponent) - 2; // kappa = 2
    const Cache::cache_entry_type cache = Cache::get_cached_power(-minusK);
    const int beta = exponent + dragonbox::floor_log2_pow10(-minusK);
    const std::uint32_t delta = Cache::compute_delta(cache, beta);
    const auto z = Cache::compute_mul(((significand << 1) | 1) << beta, cache);
    // The larger divisor's candidate (15 or 16 digits) and the smaller one's (16 or 17).
    const std::uint64_t big = z.result / 1000;
    const std::uint32_t r = static_cast<std::uint32_t>(z.result - 1000 * big);
    std::uint32_t dist = (r - delta / 2 + 50) * 656; // 656 = ceil(2^16 / 100)
    const bool divisible = (dist & 0xFFFF) < 656;
    dist >>= 16;
    const bool bigWins = r < delta;
    if ((r == delta) | ((r == 0) & z.is_integer) | (divisible & !bigWins)) [[unlikely]]
        return rare();
    // Both as digits * 10^(minusK + 2): 16 or 17 digits, then padded to 17.
    const std::uint64_t small = big * 10 + dist;
    const std::uint64_t pick = 0 - static_cast<std::uint64_t>(bigWins);
    const std::uint64_t digits = small ^ ((small ^ (big * 10)) & pick);
    const bool full = digits >= k10To16;
    return {full ? digits : digits * 10, minusK + 2 + 16 + static_cast<int>(full)};
}

// The 17 digits of padded (10^16 <= padded < 10^17) at out, '0's after them up to 32
// characters; returns how many are significant (up to the last that is not '0').
[[gnu::always_inline]] inline int WriteDigitText(char *out, std::uint64_t padded)
{
    const std::uint64_t first = padded / k10To16; // both divisions at once: a shorter chain
    const std::uint64_t upper = padded / 100000000;
    std::memset(out + 16, '0', 16);
    out[0] = static_cast<char>('0' + first);
    WriteSixteenDigits(out + 1, static_cast<std::uint32_t>(upper - first * 100000000),
                       static_cast<std::uint32_t>(padded - upper * 100000000));
    // Which of the 16 after the first are not '0': the last of them ends the digits. Its
    // place comes from the exponent of the mask as a double, a bit scan being slow here.
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i *>(out + 1));
    const std::uint64_t nonZero =
        ~static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(text, _mm_set1_epi8('0')))) & 0xFFFF;
    return nonZero == 0 ? 1 : ExponentField(nonZero) - 1023 + 2;
}

// The shortest digits of `value` (finite, not zero; sign ignored) at digits.text, '0's
// after them; returns how many there are and sets `point` to the digits before the
// decimal point.
[[gnu::always_inline]] inline int ShortestDigits(double value, TDigitText &digits, int &point)
{
    const TDecimal decimal = ShortestDecimal(value);
    point = decimal.point;
    return WriteDigitText(digits.text, decimal.padded);
}

#else

// The shortest digits of `value` (finite, not zero; sign ignored) at digits.text, '0's
// after them; returns how many there are and sets `point` to the digits before the
// decimal point. std::to_chars's scientific form "d.ddde+XX" holds the digits and the
// exponent.
inline int ShortestDigits(double value, TDigitText &digits, int &point)
{
    char text[32]; // at most 17 digits, the point and "e-308"
    char *const end = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific).ptr;
    const char *const e = std::find(text, end, 'e');
    std::memset(digits.text, '0', sizeof digits.text);
    digits.text[0] = text[0];
    const int fraction = static_cast<int>(e - text) - 2; // digits after the point ("d" has none)
    if (fraction > 0)
        std::memcpy(digits.text + 1, text + 2, static_cast<std::size_t>(fraction));
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent); // from_chars takes no '+'
    point = exponent + 1;
    return fraction > 0 ? fraction + 1 : 1;
}

#endif

// Writes "-" for a negative sign, then the digits laid out as ShortestText describes.
[[gnu::always_inline]] inline char *WriteDigits(char *p, bool negative, const char *text, int count, int point)
{
    if (negative)
        *p++ = '-';
    const auto copy32 = [](char *to, const char *from) {
        std::memcpy(to, from, 16);
        std::memcpy(to + 16, from + 16, 16);
    };
    if (point > 0 && point <= 17) {
        copy32(p, text);
        if (point >= count) // an integer: the padding zeros are its own
            return p + point;
        p[point] = '.';
        std::memcpy(p + point + 1, text + point, 16);
        return p + count + 1;
    }
    if (point <= 0 && point > -5) {
        std::memcpy(p, "0.000000", 8);
        p += 2 - point;
        copy32(p, text);
        return p + count;
    }
    *p++ = text[0];
    if (count > 1) {
        *p = '.';
        std::memcpy(p + 1, text + 1, 16);
        p += count;
    }
    const int exponent = point - 1;
    *p++ = 'e';
    *p++ = exponent < 0 ? '-' : '+';
    const int e = std::abs(exponent);
    if (e >= 100)
        *p++ = static_cast<char>('0' + e / 100);
    std::memcpy(p, kDigitPairs + 2 * (e % 100), 2);
    return p + 2;
}

// Zeros, infinities and NaN: one comparison on the bits (the sign shifted out).
bool IsSpecial(double value) { return (std::bit_cast<std::uint64_t>(value) << 1) - 1 >= (0x7FFull << 53) - 1; }

// Writes the text of a zero, an infinity or NaN.
char *WriteSpecial(char *out, double value)
{
    const std::string_view text = std::isnan(value)   ? "nan"
                                  : std::isinf(value) ? (value < 0 ? "-inf" : "inf")
                                                      : (std::signbit(value) ? "-0" : "0");
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

char *WriteShortest(char *out, double value)
{
    if (IsSpecial(value)) [[unlikely]]
        return WriteSpecial(out, value);
    TDigitText digits;
    int point;
    const int count = ShortestDigits(value, digits, point);
    return WriteDigits(out, std::signbit(value), digits.text, count, point);
}

#if SP_SHORTEST_FAST

char *WriteShortestList(char *out, std::span<const double> values, char separator)
{
    // In stages over blocks of numbers. Each number is a long chain of dependent
    // multiplications, longer than the processor can look ahead past; done stage by stage,
    // the short chains of neighbouring numbers overlap. The text of a stage is read back
    // only a block later, long after its stores have landed.
    constexpr std::size_t kBlock = 32;
    TDecimal decimals[kBlock];
    TDigitText digits[kBlock];
    int counts[kBlock];
    for (std::size_t start = 0; start < values.size(); start += kBlock) {
        const std::size_t count = std::min(kBlock, values.size() - start);
        const double *block = values.data() + start;
        for (std::size_t k = 0; k < count; ++k)
            decimals[k] = IsSpecial(block[k]) ? TDecimal{k10To16, 1} : ShortestDecimal(block[k]);
        for (std::size_t k = 0; k < count; ++k)
            counts[k] = WriteDigitText(digits[k].text, decimals[k].padded);
        for (std::size_t k = 0; k < count; ++k) {
            *out++ = separator;
            out = IsSpecial(block[k])
                      ? WriteSpecial(out, block[k])
                      : WriteDigits(out, std::signbit(block[k]), digits[k].text, counts[k], decimals[k].point);
        }
    }
    return out;
}

#else

char *WriteShortestList(char *out, std::span<const double> values, char separator)
{
    for (const double value : values) {
        *out++ = separator;
        out = WriteShortest(out, value);
    }
    return out;
}

#endif

void AppendShortest(std::string &out, double value)
{
    char text[kMaxShortestLength];
    out.append(text, static_cast<std::size_t>(WriteShortest(text, value) - text));
}

std::string ShortestText(double value)
{
    std::string out;
    AppendShortest(out, value);
    return out;
}

double ScaledShortest(double value, double scale)
{
    const double shown = value / scale;
    for (int precision = 1; precision <= std::numeric_limits<double>::max_digits10; ++precision) {
        char buffer[64];
        char *end = std::to_chars(buffer, buffer + sizeof buffer, shown, std::chars_format::general, precision).ptr;
        double rounded = 0;
        std::from_chars(buffer, end, rounded);
        if (rounded * scale == value)
            return rounded;
    }
    return shown;
}

std::string ScaledShortestText(double value, double scale) { return ShortestText(ScaledShortest(value, scale)); }

std::string_view ShortestPathName() { return SP_SHORTEST_FAST ? "fast" : "portable"; }

} // namespace sp
