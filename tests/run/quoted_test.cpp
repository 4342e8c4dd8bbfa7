/*
 * Tests QuotedText and AppendEscaped. QuotedText wraps a text in single quotes and writes control
 * bytes and any bytes that are not well-formed UTF-8 as \xNN, while other UTF-8 passes through. It
 * cuts the result after kMaxQuotedCharacters characters and adds "...". AppendEscaped does the
 * same escaping onto the end of an existing string and can keep line feeds.
 */
#include "run/quoted.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

// Well-formed UTF-8 of two to four bytes passes unchanged. A C1 control, a sequence cut short, an
// overlong form and an encoded surrogate are each escaped byte by byte, as is a lone byte that is
// not UTF-8.
TEST(QuotedText, EscapesControlCharactersAndKeepsOtherText)
{
    const struct {
        const char *name;
        std::string text, quoted;
    } cases[] = {
        {"plain", "abc", "'abc'"},
        {"empty", "", "''"},
        {"escape sequence", "\x1b[2J1.5", "'\\x1b[2J1.5'"},
        {"NUL inside", "1\0002"s, "'1\\x002'"},
        {"line feed, return, tab", "a\nb\rc\td", "'a\\x0ab\\x0dc\\x09d'"},
        {"DEL and bell", "\x7f\x07", "'\\x7f\\x07'"},
        {"UTF-8 letters pass",
         "Gr\xc3\xb6\xc3\x9f"
         "e \xe2\x80\x93 \xf0\x9f\x99\x82",
         "'Gr\xc3\xb6\xc3\x9f"
         "e \xe2\x80\x93 \xf0\x9f\x99\x82'"},
        {"C1 control (CSI)",
         "\xc2\x9b"
         "31m",
         "'\\xc2\\x9b31m'"},
        {"byte that is not UTF-8", "1\xff", "'1\\xff'"},
        {"sequence cut short at the end", "1\xe2\x80", "'1\\xe2\\x80'"},
        {"overlong encoding of a slash", "\xc0\xaf", "'\\xc0\\xaf'"},
        {"encoded surrogate", "\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sp::QuotedText(c.text), c.quoted);
    }
}

// The limit counts characters, not bytes. 61 two-byte characters keep 60 of them (120 bytes), and
// an escaped byte counts as one character however long its \xNN text is, so the 59 x's and the
// first escape fill the limit.
TEST(QuotedText, CutsLongTextsAfterSixtyCharacters)
{
    const std::string sixty(sp::kMaxQuotedCharacters, '7');
    const std::string umlauts = [] {
        std::string s;
        for (int k = 0; k < 61; ++k)
            s += "\xc3\xb6";
        return s;
    }();
    const struct {
        const char *name;
        std::string text, quoted;
    } cases[] = {
        {"exactly sixty", sixty, "'" + sixty + "'"},
        {"sixty-one", sixty + "8", "'" + sixty + "...'"},
        {"64 KiB", std::string(65536, '1'), "'" + std::string(60, '1') + "...'"},
        {"counted in characters, not bytes", umlauts, "'" + umlauts.substr(0, 120) + "...'"},
        {"an escaped byte counts as one", std::string(59, 'x') + "\x1b\x1b", "'" + std::string(59, 'x') + "\\x1b...'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sp::QuotedText(c.text), c.quoted);
    }
}

// With true a line feed stays raw while ESC and NUL are still escaped, and with false it becomes
// \x0a. The output goes after the text out already holds. The s suffix keeps the embedded NUL in
// the input.
TEST(AppendEscaped, KeepsLineFeedsWhenAsked)
{
    std::string out = "line 3: ";
    sp::AppendEscaped(out, "a\nb\x1b\0c"s, true);
    EXPECT_EQ(out, "line 3: a\nb\\x1b\\x00c");
    out.clear();
    sp::AppendEscaped(out, "a\nb", false);
    EXPECT_EQ(out, "a\\x0ab");
}
