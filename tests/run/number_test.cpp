/*
 * Tests ParseFloat, FormatNumber and FormatNumberTrimmed against fixed tables of texts and values.
 * Each case is wrapped in SCOPED_TRACE, so a failure names its input. Parsing accepts a strict
 * form: an optional sign, digits with at most one regional decimal separator, an optional
 * exponent, and blanks around the number, but no grouping separators. The result carries Ok,
 * Value, Error and Underflow. Formatting rounds exact binary halves away from zero, drops the sign
 * of a value that rounds to zero, writes more than ten integer digits in scientific form and
 * groups thousands as the TNumberFormat says. One test switches the C library locale to a decimal
 * comma to show that neither routine reads it.
 */
#include "run/number.h"

#include "desktoplocale.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using sp::FormatNumber;
using sp::ParseFloat;
using sp::TNumberFormat;

namespace {
// The decimal separator comes first and the grouping separator second: kUS writes 1,234.57 and kDE
// writes 1.234,50 in the tests below.
const TNumberFormat kUS{".", ","};
const TNumberFormat kDE{",", "."};
} // namespace

// Every text must parse with Ok set and give exactly the listed double. Blanks and tabs around the
// number, a bare leading or trailing point, leading zeros and both exponent cases are accepted. An
// exponent out of range is not an error: 1e400 gives HUGE_VAL and 1e-400 gives 0.
TEST(ParseFloat, AcceptsTheStrictForm)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"14.7", 14.7}, {"  12.5  ", 12.5},  {"\t3\t", 3},          {"1.5e1", 15}, {"1.5E+1", 15},
        {"15e-1", 1.5}, {"-0.5", -0.5},      {"+.5", 0.5},          {"5.", 5},     {"0", 0},
        {"007", 7},     {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL}, {"1e-400", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = ParseFloat(c.text, kUS);
        // ASSERT rather than EXPECT ends the test at the first refusal and prints Error, so Value
        // is never compared for a text that was refused.
        ASSERT_TRUE(r.Ok) << r.Error;
        EXPECT_EQ(r.Value, c.value);
    }
}

// The refused texts cover grouping separators, repeated points and signs, lone signs, points and
// exponents, hexadecimal, inf and nan, trailing units, full-width digits and inner blanks. Every
// refusal gives the same message with the text quoted.
TEST(ParseFloat, RejectsEverythingElseNamingTheText)
{
    const char *bad[] = {"",   "   ", "abc",  "1,000", "1.2.3", ".",      "-",    "+",       "1e", "1e+",
                         "e5", "1 2", "0x10", "inf",   "nan",   "12.5in", "１２", "1.5e1.0", "--1"};
    for (const char *text : bad) {
        SCOPED_TRACE(text);
        const auto r = ParseFloat(text, kUS);
        EXPECT_FALSE(r.Ok);
        // The message is checked in full, so any change to its wording or quoting breaks every
        // case here.
        EXPECT_EQ(r.Error, std::string("'") + text + "' is not a valid floating point value");
    }
}

// The message escapes control bytes as \xNN, even a NUL inside the string. It cuts a long text
// after 60 characters and adds "...", so 70 nines followed by x show as 60 nines and the ellipsis.
TEST(ParseFloat, QuotesABadTextSafely)
{
    const struct {
        const char *name;
        // std::string rather than const char* keeps the embedded NUL of the second case. The
        // literal there is split so that the escape before it cannot swallow the 5, and it is
        // given length 3 so the copy does not stop at the NUL.
        std::string text, error;
    } cases[] = {
        {"escape sequence", "\x1b[31m7", "'\\x1b[31m7' is not a valid floating point value"},
        {"NUL inside",
         std::string("1\0"
                     "5",
                     3),
         "'1\\x005' is not a valid floating point value"},
        {"long text", std::string(70, '9') + "x",
         "'" + std::string(60, '9') + "...' is not a valid floating point value"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = ParseFloat(c.text, kUS);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Error, c.error);
    }
}

// Underflow is set only when a nonzero text rounds to zero: 1e-400, -1e-400 and 0.0000001e-399
// underflow. Written zeros such as 0, -0, 0.000 and 0e-400 do not, and overflow to infinity
// (1e400) does not either.
TEST(ParseFloat, TellsAnUnderflowFromAZero)
{
    const struct {
        const char *text;
        bool underflow;
    } cases[] = {
        {"1e-400", true}, {"-1e-400", true}, {"0.0000001e-399", true}, {"0", false},     {"0e-400", false},
        {"-0", false},    {"0.000", false},  {"1e-300", false},        {"1e400", false}, {"14.7", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = ParseFloat(c.text, kUS);
        ASSERT_TRUE(r.Ok) << r.Error;
        EXPECT_EQ(r.Underflow, c.underflow);
        // An underflowed text is still Ok and its Value is 0, so callers must read Underflow to
        // tell it from a typed zero.
        if (c.underflow) {
            EXPECT_EQ(r.Value, 0);
        }
    }
}

// With kDE the comma is the decimal separator and a point is refused, whether it stands alone or
// as grouping.
TEST(ParseFloat, UsesTheRegionalDecimalSeparator)
{
    EXPECT_EQ(ParseFloat("1,5", kDE).Value, 1.5);
    EXPECT_TRUE(ParseFloat("1,5", kDE).Ok);
    EXPECT_FALSE(ParseFloat("1.5", kDE).Ok);     // '.' groups thousands there
    EXPECT_FALSE(ParseFloat("1.000,5", kDE).Ok); // no thousands separators
    // A separator of more than one byte (as some locales have).
    const TNumberFormat wide{"\xC2\xB7", ""};
    // The two-byte separator must match whole. The literal is split because a hex escape takes
    // every hex digit after it, and without the split the 5 would join the escape.
    EXPECT_EQ(ParseFloat("2\xC2\xB7"
                         "5",
                         wide)
                  .Value,
              2.5);
}

// Rounds to the given number of decimals, then groups the integer part in threes. 599329.7981 at 0
// decimals becomes 599,330, and 999.9999 at 2 carries into a fourth integer digit. Digits beyond
// ten significant come out as zeros: 123456789.987 at 2 gives 123,456,790.00. A value below half a
// unit in the last place, such as 1e-7 at 4 decimals, prints as 0.0000.
TEST(FormatNumber, Examples)
{
    const struct {
        double value;
        int decimals;
        const char *text;
    } cases[] = {
        {14.7, 4, "14.7000"},
        {1234.5678, 2, "1,234.57"},
        {98765.4, 0, "98,765"},
        {0.645, 4, "0.6450"},
        {1573.1256, 0, "1,573"},
        {599329.7981, 0, "599,330"},
        {18801.667, 0, "18,802"},
        {-3.9623, 2, "-3.96"},
        {0, 2, "0.00"},
        {0, 0, "0"},
        {1000000, 0, "1,000,000"},
        {999.9999, 2, "1,000.00"},            // carry into a new group
        {-999.995, 2, "-1,000.00"},           // -999.995 is just above the half in binary
        {12345678.123, 4, "12,345,678.1200"}, // 10 significant digits, then zeros
        {123456789.987, 2, "123,456,790.00"},
        {0.00012345678912, 4, "0.0001"},
        {1e-7, 4, "0.0000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatNumber(c.value, c.decimals, kUS), c.text);
    }
}

// Only values stored exactly on a half round up in magnitude: 30.625, 0.125 and 0.3125 do, in both
// signs. 2.675 and 1.005 are stored just below the half, so they round down, which shows that the
// decision is made on the binary value and not on the typed text.
TEST(FormatNumber, ExactHalvesRoundAwayFromZero)
{
    const struct {
        double value;
        int decimals;
        const char *text;
    } cases[] = {
        {30.625, 2, "30.63"}, // exact in binary; round-half-even would give 30.62
        {-30.625, 2, "-30.63"}, {0.125, 2, "0.13"},   {2.5, 0, "3"},      {-2.5, 0, "-3"},
        {0.5, 0, "1"},          {1.0625, 3, "1.063"}, {2.675, 2, "2.67"}, // 2.67499999... in binary: not a half
        {1.005, 2, "1.00"},                                               // 1.00499999...
        {0.3125, 3, "0.313"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatNumber(c.value, c.decimals, kUS), c.text);
    }
}

// A negative value whose rounded text has only zeros is written without a minus sign: -0.0,
// -0.004999 at two decimals and -1e-300 all do so. -0.005 keeps its sign because its stored value
// lies past the half and rounds to -0.01.
TEST(FormatNumber, NoMinusSignOnZero)
{
    EXPECT_EQ(FormatNumber(-0.0, 2, kUS), "0.00");
    EXPECT_EQ(FormatNumber(-0.001, 2, kUS), "0.00");
    EXPECT_EQ(FormatNumber(-0.004999, 2, kUS), "0.00");
    EXPECT_EQ(FormatNumber(-0.4, 0, kUS), "0");
    EXPECT_EQ(FormatNumber(-0.005, 2, kUS), "-0.01"); // 0.005000000000000000104 in binary
    EXPECT_EQ(FormatNumber(-1e-300, 4, kUS), "0.0000");
}

TEST(FormatNumber, MoreThanTenIntegerDigitsGoScientific)
{
    EXPECT_EQ(FormatNumber(9999999999.0, 0, kUS), "9,999,999,999");
    EXPECT_EQ(FormatNumber(12345678901.5, 2, kUS), "1.23456789E+10");
    EXPECT_EQ(FormatNumber(-12345678901.5, 0, kUS), "-1.23456789E+10");
    EXPECT_EQ(FormatNumber(9999999999.6, 0, kUS), "1E+10"); // the carry adds an 11th digit
    EXPECT_EQ(FormatNumber(1e15, 0, kUS), "1E+15");
    EXPECT_EQ(FormatNumber(1.23456789015e20, 0, kUS), "1.23456789E+20");
    EXPECT_EQ(FormatNumber(6.02214076e23, 4, kDE), "6,02214076E+23");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::max(), 0, kUS), "1.797693135E+308");
}

// An empty grouping separator means no grouping. A multibyte separator is inserted whole every
// three digits, and its literal is split so that the hex escape stops before 234.
TEST(FormatNumber, RegionalSeparators)
{
    EXPECT_EQ(FormatNumber(1234.5, 2, kDE), "1.234,50");
    EXPECT_EQ(FormatNumber(1234567.25, 4, kDE), "1.234.567,2500");
    EXPECT_EQ(FormatNumber(1234567.25, 1, TNumberFormat{".", ""}), "1234567.3");
    EXPECT_EQ(FormatNumber(1234567, 0, TNumberFormat{",", "\xE2\x80\xAF"}), "1\xE2\x80\xAF"
                                                                            "234\xE2\x80\xAF"
                                                                            "567");
}

// The window runs under the desktop's C library locale (Qt sets it), which may write a
// decimal comma: the texts must not change with it.
TEST(FormatNumber, IgnoresTheCLibraryLocale)
{
    using namespace sp::test;
    // The test fails at once and prints MissingLocaleMessage unless LocaleInstalled reports
    // kCommaLocale, since without that locale nothing would be tested.
    ASSERT_TRUE(LocaleInstalled(kCommaLocale)) << MissingLocaleMessage(kCommaLocale);
    const struct {
        double value;
        int decimals;
        const TNumberFormat *format;
        const char *text;
    } cases[] = {
        {1.25, 4, &kUS, "1.2500"},         {1234.5678, 2, &kUS, "1,234.57"},
        {30.625, 2, &kUS, "30.63"},        {0.00012345678912, 4, &kUS, "0.0001"},
        {4384.94946, 2, &kDE, "4.384,95"}, {6.02214076e23, 4, &kUS, "6.02214076E+23"},
        {-1e-300, 4, &kUS, "0.0000"},      {std::numeric_limits<double>::max(), 0, &kDE, "1,797693135E+308"},
    };
    // TScopedNumericLocale makes the comma locale current for the rest of this scope, so every
    // case and parse below runs under it.
    const TScopedNumericLocale comma(kCommaLocale);
    ASSERT_TRUE(comma.Ok());
    ASSERT_STREQ(std::localeconv()->decimal_point, ","); // the hazard is really there
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatNumber(c.value, c.decimals, *c.format), c.text);
    }
    // Parsing likewise follows only the given format. kUS reads 14.7 and refuses 14,7, even though
    // strtod under the comma locale would accept the comma.
    const auto point = ParseFloat("14.7", kUS);
    EXPECT_TRUE(point.Ok);
    EXPECT_EQ(point.Value, 14.7);
    const auto comma7 = ParseFloat("1,5e1", kDE);
    EXPECT_TRUE(comma7.Ok);
    EXPECT_EQ(comma7.Value, 15);
    EXPECT_FALSE(ParseFloat("14,7", kUS).Ok);
}

// Random plain decimals must parse to exactly the double std::from_chars gives, and with a leading
// minus to its negative. The fixed seed makes the 200000 draws the same on every run.
TEST(ParseFloat, ShortDecimalsReadExactlyAsTheGeneralRoute)
{
    // Typed decimals take a shortcut; it must give the very double from_chars gives.
    std::mt19937_64 random(2026);
    for (int k = 0; k < 200000; ++k) {
        // One to fifteen digits.
        const int digits = 1 + static_cast<int>(random() % 15);
        std::string text;
        for (int d = 0; d < digits; ++d)
            text += static_cast<char>('0' + random() % 10);
        // point runs from 0 to digits. 0 puts the point first (such as .42), and a value equal to
        // digits inserts no point, leaving an integer.
        const int point = static_cast<int>(random() % (digits + 1));
        if (point < digits)
            text.insert(static_cast<std::size_t>(point), ".");
        double expected = 0;
        // from_chars with no format argument reads plain decimal text and does not depend on the
        // locale, so it serves as the reference.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto parsed = ParseFloat(text, kUS);
        ASSERT_TRUE(parsed.Ok) << text;
        ASSERT_EQ(parsed.Value, expected) << text;
        ASSERT_EQ(ParseFloat("-" + text, kUS).Value, -expected) << text;
    }
    // Beyond the shortcut: 16 and more digits, exponents.
    EXPECT_EQ(ParseFloat("0.1000000000000000055511151231257827", kUS).Value, 0.1);
    // 9007199254740993 is 2^53 + 1, which no double holds. It lies exactly halfway between 2^53
    // and 2^53 + 2, so rounding to even must give 2^53.
    EXPECT_EQ(ParseFloat("9007199254740993", kUS).Value, 9007199254740992.0);
    EXPECT_EQ(ParseFloat("1234567890123456.7", kUS).Value, 1234567890123456.8);
}

// The trimmed text drops zeros that end the decimals and drops the separator when no decimals
// remain. Zeros of the integer part and the grouping stay. 0.99999 rounds to 1.0000 and trims to
// 1, and -0.00001 rounds to zero and so loses its sign.
TEST(FormatNumberTrimmed, DropsTheZerosThatEndTheDecimals)
{
    // Rounded as FormatNumber rounds at four decimals, then trimmed.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {14, "14"},
        {14.7, "14.7"},
        {1.25, "1.25"},
        {0.5625, "0.5625"},
        {0.33333, "0.3333"},
        {1.00005, "1.0001"}, // the double lies just above the half
        {2.00005, "2"},      // just below it: 2.0000, then trimmed
        {0.99999, "1"},      // the carry leaves no decimals
        {100, "100"},        // zeros of the integer part stay
        {1200.5, "1,200.5"},
        {12000, "12,000"},
        {0, "0"},
        {-0.00001, "0"}, // rounds to zero: no sign
        {-0.5, "-0.5"},
        {0.00004, "0"},
        {12345678901.0, "1.23456789E+10"}, // the scientific form as FormatNumber writes it
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Four decimals in every case, so the rounding step is that of FormatNumber(value, 4).
        EXPECT_EQ(sp::FormatNumberTrimmed(c.value, 4, kUS), c.text);
    }
}

// Trimming looks for the format's own separators, multibyte ones included, and leaves a text alone
// when no decimals were asked. Non-finite values come out as NAN and -INF, which FormatNumber
// writes and trimming keeps.
TEST(FormatNumberTrimmed, KeepsTheGivenSeparatorsAndNonFiniteTexts)
{
    EXPECT_EQ(sp::FormatNumberTrimmed(1234.5, 4, kDE), "1.234,5");
    EXPECT_EQ(sp::FormatNumberTrimmed(1234, 4, kDE), "1.234");
    // A separator of more than one byte goes whole.
    const TNumberFormat arabic{"\u066B", "\u066C"};
    EXPECT_EQ(sp::FormatNumberTrimmed(1234, 4, arabic), "1\u066C234");
    EXPECT_EQ(sp::FormatNumberTrimmed(0.75, 4, arabic), "0\u066B75");
    // No decimals asked: FormatNumber's text as it is.
    EXPECT_EQ(sp::FormatNumberTrimmed(1200, 0, kUS), "1,200");
    EXPECT_EQ(sp::FormatNumberTrimmed(NAN, 4, kUS), "NAN");
    EXPECT_EQ(sp::FormatNumberTrimmed(-HUGE_VAL, 4, kUS), "-INF");
}
