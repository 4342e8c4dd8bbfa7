/*
 * Checks BuildRtfDocument in four ways: against a stored file, on how it clamps the font name and
 * size in the header, on how each kind of character is encoded in the body, and by reading its
 * output back through ReadRtf into a QTextDocument. The encoding test builds a document for empty
 * text and cuts off its known ending to get the header. It can then compare each case as a whole
 * document, header plus expected body plus closing brace.
 */
#include "document/rtfreader.h"
#include "formats/rtfwriter.h"
#include "testdata.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace sp {
namespace {

// Compares line by line, so a failure names the first differing line.
void ExpectSameLines(const QByteArray &expected, const QByteArray &actual)
{
    // RTF lines end in "\r\n", so each piece keeps its '\r' on both sides and they still compare
    // equal.
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = actual.split('\n');
    // Running to the longer list, with "<missing>" filling the gap, makes extra or absent lines
    // fail rather than pass unseen.
    for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i) {
        const QByteArray w = i < want.size() ? want[i] : QByteArray("<missing>");
        const QByteArray g = i < got.size() ? got[i] : QByteArray("<missing>");
        EXPECT_EQ(w.toStdString(), g.toStdString()) << "line " << i + 1;
    }
}

TEST(RtfWriter, WritesTheExpectedBytes)
{
    // Covers braces, a backslash, an empty line, a leading tab, characters inside and outside
    // Windows-1252, and a character beyond the BMP in one document.
    const QString text = QString::fromUtf8("Line 1 {a} \\b\n\n\tTab é ° Ω 😀\nLast");
    ExpectSameLines(ReadTestFile(QStringLiteral("writer-golden.rtf")),
                    BuildRtfDocument(text, QStringLiteral("Tahoma"), 10));
}

TEST(RtfWriter, SizeAndFontNameAreKeptWithinWhatRtfCanSay)
{
    struct Case {
        const char *name;
        QString family;
        int pointSize;
        QByteArray expectedFont;
        QByteArray expectedSize;
    };
    // Sizes are written as \fs in half-points, so 9 gives 18 and 10 gives 20. Zero and negative
    // sizes fall back to \fs24, and a huge size is capped. In names, ';' is dropped because it
    // ends a font-table entry, '{' is escaped, and Ç becomes \'c7.
    const Case cases[] = {
        {"plain", QStringLiteral("Tahoma"), 9, "\\fcharset0 Tahoma;}", "\\fs18\r\n"},
        {"no size", QStringLiteral("Tahoma"), 0, "\\fcharset0 Tahoma;}", "\\fs24\r\n"},
        {"negative size", QStringLiteral("Tahoma"), -5, "\\fcharset0 Tahoma;}", "\\fs24\r\n"},
        {"huge size", QStringLiteral("Tahoma"), 100000, "\\fcharset0 Tahoma;}", "\\fs3276\r\n"},
        {"semicolon in name", QStringLiteral("A;B"), 10, "\\fcharset0 AB;}", "\\fs20\r\n"},
        {"accent in name", QString::fromUtf8("Çera"), 10, "\\fcharset0 \\'c7era;}", "\\fs20\r\n"},
        {"brace in name", QStringLiteral("X{"), 10, "\\fcharset0 X\\{;}", "\\fs20\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One plain character keeps the body trivial, so only the header varies between cases.
        const QByteArray rtf = BuildRtfDocument(QStringLiteral("x"), c.family, c.pointSize);
        EXPECT_TRUE(rtf.contains(c.expectedFont)) << rtf.toStdString();
        EXPECT_TRUE(rtf.contains(c.expectedSize)) << rtf.toStdString();
    }
}

TEST(RtfWriter, EncodesEachKindOfCharacter)
{
    struct Case {
        const char *name;
        QString text;
        QByteArray expectedBody; // between the header and the closing brace
    };
    const Case cases[] = {
        {"escapes", QStringLiteral("\\{}"), "\\\\\\{\\}\\par\r\n"},
        {"windows-1252 above ASCII", QString::fromUtf8("é€“"), "\\'e9\\'80\\'93\\par\r\n"},
        {"outside windows-1252", QString::fromUtf8("ΩЖ"), "\\u937?\\u1046?\\par\r\n"},
        {"signed 16 bit", QString(QChar(0xF0B7)), "\\u-3913?\\par\r\n"},
        {"beyond the BMP", QString::fromUtf8("😀"), "\\u-10179?\\u-8704?\\par\r\n"},
        {"tab", QStringLiteral("a\tb"), "a\\tab b\\par\r\n"},
        {"CR LF lines", QStringLiteral("a\r\nb"), "a\\par\r\nb\\par\r\n"},
        {"other controls dropped",
         QStringLiteral("a\x01\x7f"
                        "b"),
         "ab\\par\r\n"},
        {"empty text", QString(), "\\par\r\n"},
        {"trailing empty line", QStringLiteral("a\n"), "a\\par\r\n\\par\r\n"},
    };
    // Empty text gives the header followed by "\par\r\n}\r\n", which is nine characters once
    // sizeof's terminating NUL is taken off. Chopping those nine leaves only the header.
    const QByteArray head = BuildRtfDocument(QString(), QStringLiteral("F"), 12)
                                .chopped(static_cast<qsizetype>(sizeof("\\par\r\n}\r\n") - 1));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Same font and size as the header build, so the header bytes match.
        EXPECT_EQ((head + c.expectedBody + "}\r\n").toStdString(),
                  BuildRtfDocument(c.text, QStringLiteral("F"), 12).toStdString());
    }
}

// The writer's documents read back as the same lines, in the same font and size.
TEST(RtfWriter, RoundTripsThroughTheReader)
{
    const QString family = QStringLiteral("Liberation Sans");
    struct Case {
        const char *name;
        QString text;
        int blocks;
    };
    // Each '\n' starts a new block, so "a\n\n\nb" gives four blocks. Empty text still gives one
    // block, because every document ends with a \par.
    const Case cases[] = {
        {"one line", QStringLiteral("Section Properties"), 1},
        {"report-like lines", QStringLiteral("  bfc =   12.000 in.\n  tfc =    1.000 in."), 2},
        {"special characters", QStringLiteral("\\ { } {{}} \\par"), 1},
        {"accents and symbols", QString::fromUtf8("é ° ² ± Ω € “q”"), 1},
        {"emoji", QString::fromUtf8("beam 😀 done"), 1},
        {"empty lines inside", QStringLiteral("a\n\n\nb"), 4},
        {"leading empty line", QStringLiteral("\na"), 2},
        {"trailing empty line", QStringLiteral("a\n"), 2},
        {"only an empty line", QString(), 1},
        {"two empty lines", QStringLiteral("\n"), 2},
        {"tab and leading spaces", QStringLiteral("    x\ty"), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        const TRtfReadResult result = ReadRtf(BuildRtfDocument(c.text, family, 10), document);
        ASSERT_TRUE(result.Ok) << result.Error.toStdString();
        // toPlainText joins blocks with '\n', so equal text means the line breaks survived as
        // blocks.
        EXPECT_EQ(c.text.toStdString(), document.toPlainText().toStdString());
        EXPECT_EQ(c.blocks, document.blockCount());
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // Empty lines keep the size through their block's character format.
            const QTextCharFormat blockChars = block.charFormat();
            // The length counts the block separator, so 1 means an empty line. Such a block has no
            // fragments for the loop below to check.
            if (block.length() == 1) {
                EXPECT_EQ(QStringList{family}, blockChars.fontFamilies().toStringList());
                EXPECT_EQ(10.0, blockChars.fontPointSize());
            }
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                EXPECT_EQ(QStringList{family}, format.fontFamilies().toStringList());
                EXPECT_EQ(10.0, format.fontPointSize());
                EXPECT_FALSE(format.fontUnderline());
                // The property must be absent altogether, not merely set to a normal weight.
                EXPECT_FALSE(format.hasProperty(QTextFormat::FontWeight));
            }
        }
    }
}

} // namespace
} // namespace sp
