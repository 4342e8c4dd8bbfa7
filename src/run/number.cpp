#include "run/number.h"

#include "run/quoted.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace sp {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string NotAFloat(std::string_view text) { return QuotedText(text) + " is not a valid floating point value"; }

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

    const std::string_view sep =
        format.DecimalSeparator.empty() ? std::string_view(".") : std::string_view(format.DecimalSeparator);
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
    long long intDigits = 0;    // significant digits before the separator
    long long leadingZeros = 0; // zeros right after the separator while the value is still 0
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
            if (exponent < 100000000) // saturate: beyond this every value is 0 or infinite
                exponent = exponent * 10 + (s[j] - '0');
            ++j;
        }
        if (j > firstDigit) {
            if (expNegative)
                exponent = -exponent;
            i = j;
        } else {
            i = s.size() + 1; // an exponent without digits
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
        result.Underflow = magnitude <= 0;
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
// for none) and all fractional digits. Every double has a finite expansion; fixed notation
// with as many decimals as it has binary fraction bits writes it exactly. to_chars, not the
// C library: the window's C locale is the desktop's, and may write a decimal comma.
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
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, fracDigits).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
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

bool AllZero(const std::string &s) { return s.find_first_not_of('0') == std::string::npos; }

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

std::string WithDecimalSeparator(std::string text, const TNumberFormat &format)
{
    const auto dot = text.find('.');
    if (dot != std::string::npos)
        text.replace(dot, 1, format.DecimalSeparator);
    return text;
}

std::string MessageNumber(double value, const TNumberFormat &format)
{
    if (value == 0)
        return "0";
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 10).ptr;
    return WithDecimalSeparator(std::string(buffer, end), format);
}

std::string FormatNumberTrimmed(double value, int decimals, const TNumberFormat &format)
{
    std::string text = FormatNumber(value, decimals, format);
    // The scientific form drops its zeros already; NAN and INF have no decimals.
    if (decimals <= 0 || !std::isfinite(value) || text.find('E') != std::string::npos)
        return text;
    const std::size_t fraction = text.size() - static_cast<std::size_t>(decimals);
    std::size_t end = text.find_last_not_of('0');
    if (end + 1 > fraction) {
        text.resize(end + 1);
        return text;
    }
    text.resize(fraction - format.DecimalSeparator.size());
    return text;
}

} // namespace sp
