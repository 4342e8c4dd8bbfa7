// Number texts in and out, under regional separators passed in as plain values.
#pragma once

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
    std::string Error;      ///< e.g. "'abc' is not a valid floating point value"
    bool Underflow = false; ///< a number other than zero, too near zero for a double: Value is 0
};

/// Strict text to number: blanks around are ignored; an optional sign, digits with at most
/// one decimal separator, an optional exponent (E or e, optional sign, digits). No thousands
/// separators; an empty text is not a number. A magnitude beyond the double range gives an
/// infinity (or zero, with Underflow set, when too small) rather than an error: the caller
/// judges the value. The error quotes the text as QuotedText does.
TParseResult ParseFloat(std::string_view text, const TNumberFormat &format);

/// The report's number text: thousands groups, exactly `decimals` decimals, rounded once at
/// the fewer of `decimals` and the 10th significant digit, exact halves away from zero; an
/// integer part of more than 10 digits switches to a scientific form (1.234567891E+15).
/// A value that rounds to zero never carries a minus sign.
std::string FormatNumber(double value, int decimals, const TNumberFormat &format);

/// A number text written with a point (shortest or to_chars forms) with `format`'s decimal
/// separator in its place.
std::string WithDecimalSeparator(std::string text, const TNumberFormat &format);

/// A value as messages show it: at most ten significant digits (so that a value typed in one
/// unit comes back as typed after a trip through another, e.g. ft through in.), trailing
/// zeros dropped, an exponent only where ten digits cannot show it; `format`'s decimal
/// separator, no thousands separators.
std::string MessageNumber(double value, const TNumberFormat &format);

/// FormatNumber's text without the zeros that end its decimals, and without the decimal
/// separator when none is left: at 4 decimals 14 -> "14", 1.25 -> "1.25", 0.33333 -> "0.3333".
/// For sizes that read best as typed (the drawing's dimensions).
std::string FormatNumberTrimmed(double value, int decimals, const TNumberFormat &format);

} // namespace sp
