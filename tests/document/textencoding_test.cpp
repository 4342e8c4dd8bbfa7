/*
 * Checks how EncodeText and DecodeText pick an encoding. Windows-1252 is written only when every
 * character fits and its bytes would not read back as UTF-8; otherwise UTF-8 is used. Reading
 * takes UTF-8 only when it is valid and otherwise decodes the whole input as Windows-1252. A last
 * test runs all 256 bytes through the bare Windows-1252 codec.
 */
#include "document/textencoding.h"

#include <gtest/gtest.h>

namespace sp {
namespace {

TEST(TextEncoding, ChoosesTheBytesThatReadBackExactly)
{
    // Each case is checked both ways. The Windows-1252 bytes for "Ã©" would read as UTF-8 "é", so
    // UTF-8 is chosen. Text starting with U+FEFF gets an extra mark, so the reader drops that one
    // and keeps the character.
    const struct {
        const char *name;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"ASCII", QStringLiteral("Width=14.7"), "Width=14.7"},
        {"Windows-1252 letters", QStringLiteral("é°²µ"), "\xE9\xB0\xB2\xB5"},
        {"Windows-1252 high controls", QStringLiteral("€–“”"), "\x80\x96\x93\x94"},
        {"beyond Windows-1252", QStringLiteral("Ω→✓"), "\xCE\xA9\xE2\x86\x92\xE2\x9C\x93"},
        {"Windows-1252 bytes that are also UTF-8", QStringLiteral("Ã©"), "\xC3\x83\xC2\xA9"},
        {"Windows-1252 bytes that look like a byte-order mark", QStringLiteral("ï»¿x"), "\xC3\xAF\xC2\xBB\xC2\xBFx"},
        {"text that starts with U+FEFF", QStringLiteral("\uFEFFx"), "\xEF\xBB\xBF\xEF\xBB\xBFx"},
        {"undefined Windows-1252 byte", QString(QChar(0x81)), "\x81"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodeText(c.text), c.bytes);
        EXPECT_EQ(DecodeText(c.bytes), c.text);
    }
}

TEST(TextEncoding, ReadsUtf8OnlyWhenValid)
{
    // Any invalid sequence switches the whole input to Windows-1252, so C0 AF reads as "À¯".
    const struct {
        const char *name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"UTF-8", "M\xC3\xBCller", QStringLiteral("Müller")},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBFM\xC3\xBCller", QStringLiteral("Müller")},
        {"Windows-1252", "M\xFCller", QStringLiteral("Müller")},
        {"overlong form", "\xC0\xAF", QStringLiteral("À¯")},
        {"surrogate", "\xED\xA0\x80", QStringLiteral("í\u00A0€")},
        {"above U+10FFFF", "\xF4\x90\x80\x80", QStringLiteral("ô\u0090€€")},
        {"cut-off sequence", "ab\xE2\x82", QStringLiteral("abâ\u201A")},
        {"four-byte UTF-8", "\xF0\x9F\x98\x80", QStringLiteral("😀")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeText(c.bytes), c.text);
    }
}

TEST(TextEncoding, EveryByteRoundTripsThroughWindows1252)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = DecodeWindows1252(all);
    // Each byte, including the undefined ones, maps to exactly one character.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeWindows1252(text), all);
    EXPECT_EQ(DecodeText(EncodeText(text)), text);
    EXPECT_FALSE(EncodeWindows1252(QStringLiteral("Ω")).has_value());
    // U+0080 has no byte, since 0x80 decodes to €, so encoding fails with an empty optional.
    EXPECT_FALSE(EncodeWindows1252(QString(QChar(0x80))).has_value());
}

} // namespace
} // namespace sp
