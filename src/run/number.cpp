#include "run/number.h"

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
// division rounds once, as from_chars would. Anything else takes the general route.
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
        } else if (!afterSeparator && digits.substr(i, separator.size()) == separator) {
            afterSeparator = true;
            i += separator.size();
        } else {
            return false;  // an exponent
        }
    }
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

    // Check the grammar; from_chars then reads the number (with '.' for the separator).
    const std::string_view sep = format.DecimalSeparator.empty() ? std::string_view(".")
                                                                 : std::string_view(format.DecimalSeparator);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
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

    double value = 0;
    if (FastDecimal(s.substr(s.front() == '+' || s.front() == '-' ? 1 : 0), sep, value)) {
        result.Ok = true;
        result.Value = negative ? -value : value;
        return result;
    }
    std::string_view number = s.substr(s.front() == '+' || s.front() == '-' ? 1 : 0);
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

// Exactly eight digits of v (< 10^8), zeros in front included: all eight at once in one
// 64-bit word (halves, then pairs, then single digits, each by multiply and shift).
inline void WriteEightDigits(char *out, std::uint32_t v)
{
    std::uint64_t merged = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
    const std::uint64_t hundreds = ((merged * 10486) >> 20) & ((0x7FULL << 32) | 0x7FULL);
    merged = hundreds | ((merged - hundreds * 100) << 16);
    const std::uint64_t tens = ((merged * 103) >> 10) & ((0xFULL << 48) | (0xFULL << 32) | (0xFULL << 16) | 0xFULL);
    merged = tens | ((merged - tens * 10) << 8);
    merged += 0x3030303030303030ULL;  // '0' in every byte
    // Byte k holds the k-th digit from the left on a little-endian machine.
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(out, &merged, 8);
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

char *CopyDigits(char *out, const char *digits, int count)
{
    for (int k = 0; k < count; ++k)
        out[k] = digits[k];
    return out + count;
}

} // namespace

char *WriteShortest(char *out, double value)
{
    if (!std::isfinite(value)) {
        const char *text = std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
        const std::size_t n = std::strlen(text);
        std::memcpy(out, text, n);
        return out + n;
    }
    char *p = out;
    if (std::signbit(value))
        *p++ = '-';
    if (value == 0) {
        *p++ = '0';
        return p;
    }
    // Dragonbox gives the shortest digits that read back to the same double; laying them
    // out by hand is several times faster than std::to_chars, which --batch feels.
    const auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(value));
    const std::uint64_t m = decimal.significand;
    const int n = DigitCount(m);  // at most 17
    // The digits right-aligned at block[24], eight at a time. They are copied out byte by
    // byte: a wide load across the eight-byte stores would stall on store forwarding.
    char block[24];
    if (m < 100000000) {
        WriteEightDigits(block + 16, static_cast<std::uint32_t>(m));
    } else {
        WriteEightDigits(block + 16, static_cast<std::uint32_t>(m % 100000000));
        const std::uint64_t high = m / 100000000;
        if (high < 100000000) {
            WriteEightDigits(block + 8, static_cast<std::uint32_t>(high));
        } else {  // 17 digits: one more in front
            WriteEightDigits(block + 8, static_cast<std::uint32_t>(high % 100000000));
            block[7] = static_cast<char>('0' + high / 100000000);
        }
    }
    const char *digits = block + 24 - n;
    const int point = n + decimal.exponent;  // digits before the decimal point
    if (point > 0 && point <= 17) {
        if (decimal.exponent >= 0) {
            p = CopyDigits(p, digits, n);
            std::memset(p, '0', 16);
            p += decimal.exponent;
        } else {
            p = CopyDigits(p, digits, point);
            *p++ = '.';
            p = CopyDigits(p, digits + point, n - point);
        }
    } else if (point <= 0 && point > -5) {
        std::memcpy(p, "0.0000", 6);
        p += 2 - point;
        p = CopyDigits(p, digits, n);
    } else {
        *p++ = digits[0];
        if (n > 1) {
            *p++ = '.';
            p = CopyDigits(p, digits + 1, n - 1);
        }
        const int exponent = point - 1;
        *p++ = 'e';
        *p++ = exponent < 0 ? '-' : '+';
        const int e = std::abs(exponent);
        if (e >= 100)
            *p++ = static_cast<char>('0' + e / 100);
        std::memcpy(p, kDigitPairs + 2 * (e % 100), 2);
        p += 2;
    }
    return p;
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
