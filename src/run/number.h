// Number texts in and out, under regional separators passed in as plain values.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sp {

/// Separators of the user's regional settings (UTF-8; the thousands separator may be empty).
struct TNumberFormat {
    std::string DecimalSeparator = ".";
    std::string ThousandsSeparator = ",";
};

struct TParseResult {
    bool Ok = false;
    double Value = 0;
    std::string Error;  ///< e.g. "'abc' is not a valid floating point value"
};

/// Strict text to number: blanks around are ignored; an optional sign, digits with at most
/// one decimal separator, an optional exponent (E or e, optional sign, digits). No thousands
/// separators; an empty text is not a number. A magnitude beyond the double range gives an
/// infinity (or zero when too small) rather than an error: the caller judges the value.
TParseResult ParseFloat(std::string_view text, const TNumberFormat &format);

/// The report's number text: thousands groups, exactly `decimals` decimals, rounded once at
/// the fewer of `decimals` and the 10th significant digit, exact halves away from zero; an
/// integer part of more than 10 digits switches to a scientific form (1.234567891E+15).
/// A value that rounds to zero never carries a minus sign.
std::string FormatNumber(double value, int decimals, const TNumberFormat &format);

/// The shortest text that reads back to the same double ("0.645", "1e+300"); non-finite
/// values give "inf", "-inf" or "nan".
std::string ShortestText(double value);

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

} // namespace sp
