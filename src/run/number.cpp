#include "run/number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>

// Header-only: the shortest-digits routine inlines here, which --batch feels.
#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
// The full table of powers of ten (about 10 KiB) instead of recomputing entries.
#define FMT_USE_FULL_CACHE_DRAGONBOX 1
#include <fmt/format.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sp {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string NotAFloat(std::string_view text)
{
    std::string message = "'";
    message.append(text);
    message += "' is not a valid floating point value";
    return message;
}

// Plain decimals of at most 15 digits without exponent (what people type) convert
// exactly: the digits as an integer and the power of ten are both exact doubles, so one
// division rounds once, as from_chars would. Anything else (no digits, an exponent, a second
// separator, any other character) answers false and takes the general route.
bool FastDecimal(std::string_view digits, std::string_view separator, double &value)
{
    static constexpr double kExactPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t mantissa = 0;
    int count = 0, decimals = 0;
    bool afterSeparator = false;
    for (std::size_t i = 0; i < digits.size();) {
        const char c = digits[i];
        if (IsDigit(c)) {
            if (++count > 15)
                return false;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            decimals += afterSeparator ? 1 : 0;
            ++i;
        } else if (!afterSeparator && c == separator.front() && digits.substr(i, separator.size()) == separator) {
            afterSeparator = true;
            i += separator.size();
        } else {
            return false;
        }
    }
    if (count == 0)
        return false;
    value = static_cast<double>(mantissa) / kExactPowers[decimals];
    return true;
}

} // namespace

TParseResult ParseFloat(std::string_view text, const TNumberFormat &format)
{
    TParseResult result;
    std::string_view s = text;
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);

    const std::string_view sep = format.DecimalSeparator.empty() ? std::string_view(".")
                                                                 : std::string_view(format.DecimalSeparator);
    const bool hasSign = !s.empty() && (s.front() == '+' || s.front() == '-');
    const bool negative = hasSign && s.front() == '-';
    double value = 0;
    if (FastDecimal(s.substr(hasSign ? 1 : 0), sep, value)) {
        result.Ok = true;
        result.Value = negative ? -value : value;
        return result;
    }

    // Check the grammar; from_chars then reads the number (with '.' for the separator).
    std::size_t i = hasSign ? 1 : 0;
    int mantissaDigits = 0;
    long long intDigits = 0;      // significant digits before the separator
    long long leadingZeros = 0;   // zeros right after the separator while the value is still 0
    bool seenSeparator = false;
    bool seenNonZero = false;
    while (i < s.size()) {
        if (IsDigit(s[i])) {
            ++mantissaDigits;
            if (s[i] != '0')
                seenNonZero = true;
            if (!seenSeparator && seenNonZero)
                ++intDigits;
            else if (seenSeparator && !seenNonZero)
                ++leadingZeros;
            ++i;
        } else if (!seenSeparator && s.substr(i, sep.size()) == sep) {
            seenSeparator = true;
            i += sep.size();
        } else {
            break;
        }
    }
    long long exponent = 0;
    if (mantissaDigits > 0 && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        const std::size_t firstDigit = j;
        while (j < s.size() && IsDigit(s[j])) {
            if (exponent < 100000000)  // saturate: beyond this every value is 0 or infinite
                exponent = exponent * 10 + (s[j] - '0');
            ++j;
        }
        if (j > firstDigit) {
            if (expNegative)
                exponent = -exponent;
            i = j;
        } else {
            i = s.size() + 1;  // an exponent without digits
        }
    }
    if (mantissaDigits == 0 || i != s.size()) {
        result.Error = NotAFloat(text);
        return result;
    }

    std::string_view number = s.substr(hasSign ? 1 : 0);
    std::string rewritten;
    if (seenSeparator && sep != ".") {
        rewritten.assign(number);
        rewritten.replace(rewritten.find(sep), sep.size(), ".");
        number = rewritten;
    }
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Decide by the decimal magnitude whether it overflowed or underflowed.
        const long long magnitude = exponent + (intDigits > 0 ? intDigits : -leadingZeros);
        value = magnitude > 0 ? HUGE_VAL : 0.0;
    } else if (ec != std::errc() || ptr != number.data() + number.size()) {
        result.Error = NotAFloat(text);
        return result;
    }
    result.Ok = true;
    result.Value = negative ? -value : value;
    return result;
}

namespace {

// The exact decimal expansion of |value| (finite): integer digits (no leading zeros, "0"
// for none) and all fractional digits. Every double has a finite expansion; printing with
// as many decimals as it has binary fraction bits makes glibc print it exactly.
void ExactDecimal(double value, std::string &intPart, std::string &fracPart)
{
    value = std::fabs(value);
    int exp2 = 0;
    const double mant = std::frexp(value, &exp2);
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(mant, 53));
    int e = exp2 - 53;
    while (m != 0 && (m & 1u) == 0) {
        m >>= 1;
        ++e;
    }
    const int fracDigits = (m == 0 || e >= 0) ? 0 : -e;
    // At most 309 integer digits and 1074 fractional ones.
    char buffer[1536];
    std::snprintf(buffer, sizeof buffer, "%.*f", fracDigits, value);
    const std::string_view text(buffer);
    const auto dot = text.find('.');
    intPart = text.substr(0, dot);
    fracPart = dot == std::string_view::npos ? std::string() : std::string(text.substr(dot + 1));
}

// Rounds the digit string `digits` (an integer, most significant first) keeping `keep`
// leading digits, half away from zero on the exact digits; returns true on a carry out
// of the first digit (the result then has one more digit).
bool RoundDigits(std::string &digits, std::size_t keep)
{
    if (keep >= digits.size())
        return false;
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up)
        return false;
    for (std::size_t k = digits.size(); k-- > 0;) {
        if (digits[k] == '9') {
            digits[k] = '0';
        } else {
            ++digits[k];
            return false;
        }
    }
    digits.insert(digits.begin(), '1');
    return true;
}

std::string Grouped(const std::string &intDigits, const std::string &thousands)
{
    std::string out;
    const std::size_t n = intDigits.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0 && (n - k) % 3 == 0)
            out += thousands;
        out += intDigits[k];
    }
    return out;
}

bool AllZero(const std::string &s)
{
    return s.find_first_not_of('0') == std::string::npos;
}

constexpr int kPrecision = 10;

} // namespace

std::string FormatNumber(double value, int decimals, const TNumberFormat &format)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (decimals < 0)
        decimals = 0;

    std::string intPart, fracPart;
    ExactDecimal(value, intPart, fracPart);
    if (intPart == "0")
        intPart.clear();
    const bool negative = std::signbit(value);

    if (static_cast<int>(intPart.size()) > kPrecision) {
        // Scientific: 10 significant digits, trailing zeros dropped.
        std::string digits = intPart + fracPart;
        int exponent = static_cast<int>(intPart.size()) - 1;
        if (RoundDigits(digits, kPrecision)) {
            ++exponent;
            digits.resize(kPrecision);
        }
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
        std::string out = negative ? "-" : "";
        out += digits[0];
        if (digits.size() > 1) {
            out += format.DecimalSeparator;
            out.append(digits, 1, std::string::npos);
        }
        out += "E+" + std::to_string(exponent);
        return out;
    }

    // Decimals kept: the fewer of `decimals` and those up to the 10th significant digit.
    int keepDecimals = decimals;
    if (!intPart.empty()) {
        keepDecimals = std::min(decimals, kPrecision - static_cast<int>(intPart.size()));
    } else {
        const std::size_t firstNonZero = fracPart.find_first_not_of('0');
        if (firstNonZero != std::string::npos)
            keepDecimals = std::min<long long>(decimals, static_cast<long long>(firstNonZero) + kPrecision);
    }
    if (fracPart.size() < static_cast<std::size_t>(keepDecimals))
        fracPart.append(keepDecimals - fracPart.size(), '0');

    std::string digits = intPart + fracPart;
    const std::size_t intLen = intPart.size();
    if (RoundDigits(digits, intLen + keepDecimals)) {
        // The carry added an integer digit.
        if (static_cast<int>(intLen + 1) > kPrecision)
            return std::string(negative ? "-" : "") + "1E+" + std::to_string(intLen);
        intPart = digits.substr(0, intLen + 1);
        fracPart = digits.substr(intLen + 1);
    } else {
        intPart = digits.substr(0, intLen);
        fracPart = digits.substr(intLen);
    }
    fracPart.append(static_cast<std::size_t>(decimals - keepDecimals), '0');
    if (intPart.empty())
        intPart = "0";

    std::string out;
    if (negative && !(AllZero(intPart) && AllZero(fracPart)))
        out += '-';
    out += Grouped(intPart, format.ThousandsSeparator);
    if (decimals > 0) {
        out += format.DecimalSeparator;
        out += fracPart;
    }
    return out;
}

namespace {

constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// The digits of a and b (each below 10^8, zeros in front included) at out: a's eight, then
// b's eight.
inline void WriteSixteenDigits(char *out, std::uint32_t a, std::uint32_t b)
{
#if defined(__SSE2__)
    // Both numbers at once, 16-bit lane arithmetic: split each into halves of four digits,
    // spread every half over four lanes, divide the lanes by 1000, 100, 10 and 1 with
    // reciprocal multiplications, and take away ten times the lane before.
    const __m128i x = _mm_set_epi64x(b, a);
    const __m128i high = _mm_srli_epi64(_mm_mul_epu32(x, _mm_set1_epi64x(0xd1b71759)), 45);  // x / 10^4
    const __m128i low = _mm_sub_epi32(x, _mm_mul_epu32(high, _mm_set1_epi64x(10000)));
    const __m128i halves = _mm_slli_epi32(_mm_or_si128(high, _mm_slli_epi64(low, 32)), 2);
    const __m128i pairs = _mm_shufflehi_epi16(_mm_shufflelo_epi16(halves, _MM_SHUFFLE(2, 2, 0, 0)), _MM_SHUFFLE(2, 2, 0, 0));
    const __m128i divisors = _mm_setr_epi16(8389, 5243, 13108, -32768, 8389, 5243, 13108, -32768);
    const __m128i shifts = _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, -32768, 1 << 7, 1 << 11, 1 << 13, -32768);
    const auto digits = [&](__m128i spread) {
        const __m128i prefixes = _mm_mulhi_epu16(_mm_mulhi_epu16(spread, divisors), shifts);
        return _mm_sub_epi16(prefixes, _mm_slli_epi64(_mm_mullo_epi16(prefixes, _mm_set1_epi16(10)), 16));
    };
    const __m128i text = _mm_packus_epi16(digits(_mm_unpacklo_epi32(pairs, pairs)), digits(_mm_unpackhi_epi32(pairs, pairs)));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_add_epi8(text, _mm_set1_epi8('0')));
#else
    for (int k = 7; k >= 0; --k, a /= 10, b /= 10) {
        out[k] = static_cast<char>('0' + a % 10);
        out[8 + k] = static_cast<char>('0' + b % 10);
    }
#endif
}

// The exponent field of w (< 2^63) converted to a double. The conversion instruction writes
// only the low half of its register, so it waits on whatever last wrote that register (often
// the previous number's conversion, chaining every number to the one before); compilers do
// not always clear the register first, so it is cleared here.
inline int ExponentField(std::uint64_t w)
{
    double asDouble;
#if defined(__x86_64__) && defined(__GNUC__)
    asm("xorps %0, %0\n\tcvtsi2sdq %1, %0" : "=&x"(asDouble) : "r"(w));
#else
    asDouble = static_cast<double>(static_cast<std::int64_t>(w));
#endif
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
    const int guess = (bits * 1233) >> 12;  // floor(bits * log10(2))
    return guess + (m >= kPowersOf10[guess] ? 1 : 0);
}

// The shortest digits of a double, padded with zeros to exactly 17 digits:
// value = padded * 10^(point - 17).
struct TDecimal {
    std::uint64_t padded;
    int point;  // digits before the decimal point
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
        const int count = DigitCount(decimal.significand);  // at most 17
        return {decimal.significand * kPowersOf10[17 - count], count + decimal.exponent};
    };
    if ((biased == 0) | (significand == 0)) [[unlikely]]
        return rare();
    const int exponent = biased - 1075;
    significand |= 1ull << 52;
    const int minusK = dragonbox::floor_log10_pow2(exponent) - 2;  // kappa = 2
    const Cache::cache_entry_type cache = Cache::get_cached_power(-minusK);
    const int beta = exponent + dragonbox::floor_log2_pow10(-minusK);
    const std::uint32_t delta = Cache::compute_delta(cache, beta);
    const auto z = Cache::compute_mul(((significand << 1) | 1) << beta, cache);
    // The larger divisor's candidate (15 or 16 digits) and the smaller one's (16 or 17).
    const std::uint64_t big = z.result / 1000;
    const std::uint32_t r = static_cast<std::uint32_t>(z.result - 1000 * big);
    std::uint32_t dist = (r - delta / 2 + 50) * 656;  // 656 = ceil(2^16 / 100)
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

// A number's 17 digits as text, and then room: laid out from here with fixed-size copies,
// so that no loop's end depends on the length.
struct alignas(32) TDigitText {
    char text[32];
};

// The 17 digits of padded (10^16 <= padded < 10^17) at out, '0's after them up to 32
// characters; returns how many are significant (up to the last that is not '0').
[[gnu::always_inline]] inline int WriteDigitText(char *out, std::uint64_t padded)
{
    const std::uint64_t first = padded / k10To16;  // both divisions at once: a shorter chain
    const std::uint64_t upper = padded / 100000000;
    std::memset(out + 16, '0', 16);
    out[0] = static_cast<char>('0' + first);
    WriteSixteenDigits(out + 1, static_cast<std::uint32_t>(upper - first * 100000000),
                       static_cast<std::uint32_t>(padded - upper * 100000000));
    // Which of the 16 after the first are not '0': the last of them ends the digits. Its
    // place comes from the exponent of the mask as a double, a bit scan being slow here.
    std::uint64_t nonZero = 0;
#if defined(__SSE2__)
    const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i *>(out + 1));
    nonZero = ~static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(text, _mm_set1_epi8('0')))) & 0xFFFF;
#else
    for (int k = 0; k < 16; ++k)
        nonZero |= static_cast<std::uint64_t>(out[1 + k] != '0') << k;
#endif
    return nonZero == 0 ? 1 : ExponentField(nonZero) - 1023 + 2;
}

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
        if (point >= count)  // an integer: the padding zeros are its own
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
bool IsSpecial(double value)
{
    return (std::bit_cast<std::uint64_t>(value) << 1) - 1 >= (0x7FFull << 53) - 1;
}

// Writes the text of a zero, an infinity or NaN.
char *WriteSpecial(char *out, double value)
{
    const std::string_view text = std::isnan(value) ? "nan" : std::isinf(value) ? (value < 0 ? "-inf" : "inf")
                                                                                 : (std::signbit(value) ? "-0" : "0");
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

char *WriteShortest(char *out, double value)
{
    if (IsSpecial(value)) [[unlikely]]
        return WriteSpecial(out, value);
    const TDecimal decimal = ShortestDecimal(value);
    TDigitText digits;
    const int count = WriteDigitText(digits.text, decimal.padded);
    return WriteDigits(out, std::signbit(value), digits.text, count, decimal.point);
}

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
            out = IsSpecial(block[k]) ? WriteSpecial(out, block[k])
                                      : WriteDigits(out, std::signbit(block[k]), digits[k].text, counts[k], decimals[k].point);
        }
    }
    return out;
}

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

} // namespace sp
