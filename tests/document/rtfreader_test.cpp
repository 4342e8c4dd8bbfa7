/*
 * Tests the RTF reader: each case feeds bytes to ReadRtf and checks the QTextDocument it fills, by
 * block text, block count, character format and block format. Small helpers wrap a body in a
 * minimal header, join block texts and fetch the format at the first match of a string. Tests
 * cover a converted word-processor file, character decoding, paragraphs, formatting scopes,
 * skipped destinations and rejected input. The last tests feed deep nesting, huge numbers, random
 * bytes and mutated files, and check each result lays out within a time limit.
 */
#include "document/rtfreader.h"
#include "testdata.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <random>

namespace sp {
namespace {

// The blocks' own text, joined with '\n': unlike toPlainText() it keeps no-break spaces
// and line separators as they are.
QString RawText(const QTextDocument &document)
{
    // Walks blocks from begin() while valid, so a document with one empty block yields an empty
    // string rather than "\n".
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks << block.text();
    // Joining, rather than appending '\n' after each block, means N blocks give N-1 separators,
    // which the paragraph tests count on.
    return blocks.join(u'\n');
}

// Reads `body` wrapped in a minimal document header.
QString ReadBody(const QByteArray &body, QTextDocument *out = nullptr)
{
    QTextDocument local;
    // Callers that want to inspect formats afterwards pass their own document; otherwise a local
    // one is filled and dropped.
    QTextDocument &document = out ? *out : local;
    // Gives the body the minimal header "{\rtf1\ansi " and a closing brace, so cases only spell
    // out what they test.
    const TRtfReadResult result = ReadRtf("{\\rtf1\\ansi " + body + "}", document);
    // EXPECT rather than ASSERT so the text is still returned and compared, giving two messages
    // when reading fails.
    EXPECT_TRUE(result.Ok) << result.Error.toStdString();
    return RawText(document);
}

// The character format of the first character of `text` in the document.
QTextCharFormat FormatOf(const QTextDocument &document, const QString &text)
{
    // find() returns a cursor selecting the first match; a null cursor means the text is absent,
    // and the later lookups then read position 1 of the document.
    const QTextCursor found = document.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    // A cursor's format is that of the character before it.
    QTextCursor at = found;
    // Placing the cursor one past the match start makes charFormat() report the match's first
    // character, e.g. the "B" of "B1" and not the character before it.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

// The block format of the paragraph that holds the first match of `text`, such as alignment,
// margins and indent.
QTextBlockFormat BlockOf(const QTextDocument &document, const QString &text)
{
    const QTextCursor found = document.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    return found.block().blockFormat();
}

// True when this Qt build can convert the named encoding; the code-page tests use it to skip cases
// the build cannot decode.
bool DecoderAvailable(const char *name) { return QStringDecoder(name).isValid(); }

// --- a document written by a word processor ---------------------------------------------

// libreoffice-sample.rtf: libreoffice-sample.fodt converted by LibreOffice 7.4
// (soffice --headless --convert-to rtf).
TEST(RtfReader, ReadsAWordProcessorDocumentWithItsFormatting)
{
    QTextDocument document;
    // ReadTestFile loads the fixture bytes; ASSERT stops the test if reading fails, since every
    // later check needs the document.
    const TRtfReadResult result = ReadRtf(ReadTestFile("libreoffice-sample.rtf"), document);
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();

    // Each line is one paragraph; the tabs come from the file's tab controls and the special
    // characters from its escapes.
    EXPECT_EQ(QString::fromUtf8("Nomenclature\n"
                                "bfc\twidth of the compression flange (in.)\n"
                                "Ix\tmoment of inertia, in.4 (xo axis)\n"
                                "Warning: small print\n"
                                "Special: é ° ² ± Ω “quoted” – dash\n"
                                "right aligned\n"
                                "indented paragraph")
                  .toStdString(),
              RawText(document).toStdString());

    const QTextCharFormat heading = FormatOf(document, "Nomenclature");
    EXPECT_EQ(QFont::Bold, heading.fontWeight());
    EXPECT_EQ(16.0, heading.fontPointSize());
    EXPECT_EQ(QStringList{"Liberation Sans"}, heading.fontFamilies().toStringList());
    EXPECT_EQ(Qt::AlignHCenter, BlockOf(document, "Nomenclature").alignment());

    const QTextCharFormat body = FormatOf(document, "width of");
    EXPECT_EQ(QStringList{"Liberation Serif"}, body.fontFamilies().toStringList());
    EXPECT_EQ(12.0, body.fontPointSize());
    EXPECT_NE(QFont::Bold, body.fontWeight());
    EXPECT_FALSE(body.fontItalic());
    EXPECT_FALSE(body.hasProperty(QTextFormat::ForegroundBrush));

    EXPECT_TRUE(FormatOf(document, "bfc").fontItalic());
    EXPECT_TRUE(FormatOf(document, "compression").fontUnderline());
    EXPECT_FALSE(FormatOf(document, " flange").fontUnderline());
    EXPECT_EQ(QFont::Bold, FormatOf(document, "Ix").fontWeight());
    // "4 (" starts at the superscript exponent of "in.4", and "o axis" at the subscript of "xo".
    EXPECT_EQ(QTextCharFormat::AlignSuperScript, FormatOf(document, "4 (").verticalAlignment());
    EXPECT_EQ(QTextCharFormat::AlignSubScript, FormatOf(document, "o axis").verticalAlignment());
    // The colour comes from the file's colour table, indexed by the run's colour control.
    EXPECT_EQ(QColor(192, 0, 0), FormatOf(document, "Warning").foreground().color());
    EXPECT_EQ(9.0, FormatOf(document, "small print").fontPointSize());

    EXPECT_EQ(Qt::AlignLeft, BlockOf(document, "Special").alignment());
    EXPECT_EQ(Qt::AlignRight, BlockOf(document, "right aligned").alignment());
    const QTextBlockFormat indented = BlockOf(document, "indented");
    EXPECT_EQ(48.0, indented.leftMargin());  // 720 twips = 0.5 in
    EXPECT_EQ(-24.0, indented.textIndent()); // -360 twips
}

// --- characters ---------------------------------------------------------------------------

struct TextCase {
    // Shown by SCOPED_TRACE so a failure names its case.
    const char *name;
    // The RTF body, wrapped by ReadBody in a minimal header.
    QByteArray body;
    QString expected;
};

void ExpectTexts(std::initializer_list<TextCase> cases)
{
    for (const TextCase &c : cases) {
        // SCOPED_TRACE adds the case name to every failure inside this loop iteration.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected.toStdString(), ReadBody(c.body).toStdString());
    }
}

TEST(RtfReader, DecodesUnicodeEscapesAndSkipsTheirFallback)
{
    ExpectTexts({
        {"one fallback character", "\\u937?x", QString::fromUtf8("Ωx")},
        {"negative value", "\\u-3913?", QString(QChar(0xF0B7))},
        {"surrogate pair", "\\u-10179?\\u-8704?", QString::fromUtf8("😀")},
        {"unsigned value", "\\u61623?", QString(QChar(0xF0B7))},
        {"fallback as a hex byte", "\\u233\\'e9x", QString::fromUtf8("éx")},
        {"fallback as a control word", "\\u8364\\emdash x", QString::fromUtf8("€x")},
        {"uc2 skips two", "\\uc2 \\u937 xyz", QString::fromUtf8("Ωz")},
        {"uc0 skips nothing", "\\uc0\\u937 xyz", QString::fromUtf8("Ωxyz")},
        {"fallback ends with its group", "{\\uc3\\u937 a}b", QString::fromUtf8("Ωb")},
        {"uc is scoped to its group", "{\\uc0\\u937}\\u937?x", QString::fromUtf8("ΩΩx")},
        {"lone surrogate replaced", "\\u-10179?x", QString::fromUtf8("\uFFFDx")},
        {"out of range ignored", "\\u9999999?x", QStringLiteral("x")},
        {"control character dropped", "a\\u7?b", QStringLiteral("ab")},
    });
}

TEST(RtfReader, DecodesHexBytesByTheDocumentsCodePage)
{
    // Without \ansicpg the bytes decode as code page 1252, so 0x80 is the euro sign and 0x93 a
    // left double quote; raw bytes above ASCII decode the same way.
    ExpectTexts({
        {"default 1252", "\\'e9\\'80\\'93\\'b0", QString::fromUtf8("é€“°")},
        {"ansicpg1252", "\\ansicpg1252\\'e9\\'9c", QString::fromUtf8("éœ")},
        {"raw bytes above ASCII", "\\ansicpg1252 \xe9", QString::fromUtf8("é")},
        {"hex digits in capitals", "\\'C9", QString::fromUtf8("É")},
    });
    // Everything after this needs code pages beyond what QStringDecoder always has, so the rest of
    // the test is skipped when windows-1251 is missing.
    if (!DecoderAvailable("windows-1251"))
        GTEST_SKIP() << "this Qt converts no code pages beyond its own";
    // \fcharset204 on font 1 makes \'c0 decode as Cyrillic under \f1; back on \f0 (charset 0) the
    // same byte is Latin.
    ExpectTexts({
        {"ansicpg1251", "\\ansicpg1251\\'c0\\'e1\\'e2", QString::fromUtf8("Абв")},
        {"font charset 204 overrides", "{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset204 B;}}\\f1\\'c0\\f0\\'c0",
         QString::fromUtf8("АÀ")},
    });
    // Shift_JIS is checked on its own: the two bytes 0x82 0xA0 must combine into one character.
    if (DecoderAvailable("Shift_JIS"))
        ExpectTexts({{"double-byte ansicpg932", "\\ansicpg932 \\'82\\'a0x", QString::fromUtf8("あx")}});
}

TEST(RtfReader, ReadsEscapesAndNamedCharacters)
{
    // "\b  x": the first space ends the control word and the second is text, so one space is kept.
    // Raw CR and LF are ignored while \line gives U+2028. Unknown words and their numeric
    // parameters, negative ones included, are dropped.
    ExpectTexts({
        {"escaped specials", "\\\\ \\{ \\}", QStringLiteral("\\ { }")},
        {"no-break space", "a\\~b", QStringLiteral("a\u00A0b")},
        {"optional hyphen", "a\\-b", QStringLiteral("a\u00ADb")},
        {"no-break hyphen", "a\\_b", QStringLiteral("a\u2011b")},
        {"dashes", "\\emdash\\endash", QStringLiteral("\u2014\u2013")},
        {"bullet", "\\bullet x", QStringLiteral("\u2022x")},
        {"quotes", "\\lquote\\rquote\\ldblquote\\rdblquote", QStringLiteral("\u2018\u2019\u201C\u201D")},
        {"tab word and tab byte", "a\\tab b\tc", QStringLiteral("a\tb\tc")},
        {"line break", "a\\line b", QStringLiteral("a\u2028b")},
        {"space after a word is its delimiter", "\\b  x", QStringLiteral(" x")},
        {"newlines are not text", "a\r\nb\nc", QStringLiteral("abc")},
        {"unknown words ignored", "\\foo123 a\\bar-4 b\\zzz c", QStringLiteral("abc")},
    });
}

// --- paragraphs -----------------------------------------------------------------------------

TEST(RtfReader, ParagraphsEndAtParWithoutAnEmptyOneAtTheEnd)
{
    // body is read through ReadBody; text is the joined block texts and blocks the expected
    // blockCount().
    struct Case {
        const char *name;
        QByteArray body;
        QString text;
        int blocks;
    };
    // A \par at the very end closes its paragraph without opening another, so "a\par b\par" has
    // two blocks; "a\par\par" gives "a" plus one empty block. \cell becomes a tab and \row ends
    // the paragraph. An empty body still has one block, since a QTextDocument always holds at
    // least one.
    const Case cases[] = {
        {"text after the last par", "a\\par b", QStringLiteral("a\nb"), 2},
        {"last par only closes", "a\\par b\\par", QStringLiteral("a\nb"), 2},
        {"empty paragraph", "a\\par\\par", QStringLiteral("a\n"), 2},
        {"empty paragraphs between", "a\\par\\par\\par b", QStringLiteral("a\n\n\nb"), 4},
        {"backslash newline is a par", "a\\\nb", QStringLiteral("a\nb"), 2},
        {"table rows end paragraphs, cells become tabs", "a\\cell b\\cell\\row c", QStringLiteral("a\tb\t\nc"), 2},
        {"nothing at all", "", QString(), 1},
        {"a single par", "\\par", QString(), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        EXPECT_EQ(c.text.toStdString(), ReadBody(c.body, &document).toStdString());
        EXPECT_EQ(c.blocks, document.blockCount());
    }
}

TEST(RtfReader, ReadsAlignmentAndIndentsPerParagraph)
{
    QTextDocument document;
    // Twips map to 1/15 of their value: \li720 → 48, \ri360 → 24, \fi-180 → -12, \sb120 → 8,
    // \sa240 → 16. \pard resets every paragraph property, alignment included.
    ReadBody("\\qc centre\\par\\qr right\\par\\qj justified\\par"
             "\\pard\\li720\\ri360\\fi-180\\sb120\\sa240 indented\\par"
             "\\pard plain\\par"
             "{\\qc in group}\\par"
             "\\li99999999999 far",
             &document);
    EXPECT_EQ(Qt::AlignHCenter, BlockOf(document, "centre").alignment());
    EXPECT_EQ(Qt::AlignRight, BlockOf(document, "right").alignment());
    EXPECT_EQ(Qt::AlignJustify, BlockOf(document, "justified").alignment());
    const QTextBlockFormat indented = BlockOf(document, "indented");
    EXPECT_EQ(Qt::AlignLeft, indented.alignment()); // \pard reset the \qj before it
    EXPECT_EQ(48.0, indented.leftMargin());
    EXPECT_EQ(24.0, indented.rightMargin());
    EXPECT_EQ(-12.0, indented.textIndent());
    EXPECT_EQ(8.0, indented.topMargin());
    EXPECT_EQ(16.0, indented.bottomMargin());
    const QTextBlockFormat plain = BlockOf(document, "plain");
    EXPECT_EQ(Qt::AlignLeft, plain.alignment());
    EXPECT_EQ(0.0, plain.leftMargin());
    // Paragraph properties count as they stand at the paragraph's end.
    EXPECT_EQ(Qt::AlignLeft, BlockOf(document, "in group").alignment());
    // 31680 twips is 22 inches at 1440 per inch, so the huge \li is clamped to 31680 / 15 = 2112.
    EXPECT_EQ(31680 / 15.0, BlockOf(document, "far").leftMargin()); // clamped to 22 in
}

// --- character formatting ---------------------------------------------------------------------

TEST(RtfReader, NestedGroupsRestoreTheFormatting)
{
    QTextDocument document;
    // Font 0 is Arial and the default; colour 0 is the empty first colour-table entry and means
    // automatic, 1 is red and 2 is blue. \fs counts half-points, so \fs20 → 10 pt and \fs40 → 20
    // pt. Each closing brace restores the formatting from before its group, and \plain resets to
    // the defaults (Arial, 12 pt) without closing the group.
    ReadBody("{\\fonttbl{\\f0 Arial;}{\\f1\\fswiss Courier New;}}"
             "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
             "{\\b B1{\\i BI{\\ul BIU\\ulnone BI2}\\strike BS}B2}N1 "
             "{\\f1\\fs20 Courier{\\fs40 Big}}N2 "
             "{\\cf1 Red{\\cf2\\highlight1 BlueOnRed}\\cf0 Auto}N3 "
             "{\\super Sup{\\sub Sub}\\nosupersub Base}N4 "
             "{\\b\\i\\ul\\fs30 X\\plain Plain}{\\b1 BoldOn\\b0 BoldOff}{\\caps Cap\\scaps Small}",
             &document);
    struct Case {
        const char *text;
        bool bold, italic, underline, strike;
    };
    const Case cases[] = {
        {"B1", true, false, false, false},       {"BIU", true, true, true, false},
        {"BI2", true, true, false, false},       {"BS", true, true, false, true},
        {"B2", true, false, false, false},       {"N1", false, false, false, false},
        {"Plain", false, false, false, false},   {"BoldOn", true, false, false, false},
        {"BoldOff", false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QTextCharFormat f = FormatOf(document, c.text);
        EXPECT_EQ(c.bold, f.fontWeight() == QFont::Bold);
        EXPECT_EQ(c.italic, f.fontItalic());
        EXPECT_EQ(c.underline, f.fontUnderline());
        EXPECT_EQ(c.strike, f.fontStrikeOut());
    }

    EXPECT_EQ(QStringList{"Arial"}, FormatOf(document, "N1").fontFamilies().toStringList());
    EXPECT_EQ(12.0, FormatOf(document, "N1").fontPointSize());
    EXPECT_EQ(QStringList{"Courier New"}, FormatOf(document, "Courier").fontFamilies().toStringList());
    EXPECT_EQ(10.0, FormatOf(document, "Courier").fontPointSize());
    EXPECT_EQ(20.0, FormatOf(document, "Big").fontPointSize());
    EXPECT_EQ(QStringList{"Arial"}, FormatOf(document, "N2").fontFamilies().toStringList());
    EXPECT_EQ(12.0, FormatOf(document, "N2").fontPointSize());
    EXPECT_EQ(12.0, FormatOf(document, "Plain").fontPointSize());

    EXPECT_EQ(QColor(Qt::red), FormatOf(document, "Red").foreground().color());
    EXPECT_EQ(QColor(Qt::blue), FormatOf(document, "BlueOnRed").foreground().color());
    EXPECT_EQ(QColor(Qt::red), FormatOf(document, "BlueOnRed").background().color());
    // \cf0 selects the automatic colour, so no foreground brush is set at all rather than black.
    EXPECT_FALSE(FormatOf(document, "Auto").hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_FALSE(FormatOf(document, "N3").hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_FALSE(FormatOf(document, "N3").hasProperty(QTextFormat::BackgroundBrush));

    EXPECT_EQ(QTextCharFormat::AlignSuperScript, FormatOf(document, "Sup").verticalAlignment());
    EXPECT_EQ(QTextCharFormat::AlignSubScript, FormatOf(document, "Sub").verticalAlignment());
    EXPECT_EQ(QTextCharFormat::AlignNormal, FormatOf(document, "Base").verticalAlignment());
    EXPECT_EQ(QTextCharFormat::AlignNormal, FormatOf(document, "N4").verticalAlignment());
    EXPECT_EQ(QFont::AllUppercase, FormatOf(document, "Cap").fontCapitalization());
    EXPECT_EQ(QFont::SmallCaps, FormatOf(document, "Small").fontCapitalization());
}

TEST(RtfReader, UsesTheDefaultFontAndTolerantFontTables)
{
    QTextDocument document;
    // The table mixes bare entries (\f0 ... ;) with grouped ones, so both forms are parsed. \falt
    // and \panose are skipped, and the hex byte in the name is decoded, giving "Symé". \deff1
    // makes Arial the default before any \f, and \f7, absent from the table, sets no family.
    ReadBody("\\deff1{\\fonttbl\\f0\\froman Times;\\f1\\fswiss Arial{\\*\\falt Helvetica};"
             "{\\f2{\\*\\panose 0}\\fnil Sym\\'e9;}}"
             "Default \\f2 Accent \\f7 Unknown",
             &document);
    EXPECT_EQ(QStringList{"Arial"}, FormatOf(document, "Default").fontFamilies().toStringList());
    EXPECT_EQ(QStringList{QString::fromUtf8("Symé")}, FormatOf(document, "Accent").fontFamilies().toStringList());
    EXPECT_FALSE(FormatOf(document, "Unknown").hasProperty(QTextFormat::FontFamilies));
}

TEST(RtfReader, HiddenTextIsNotShown)
{
    // \v hides text until its group closes or \v0 turns it off, so "secret" and "c" are dropped.
    ExpectTexts({{"hidden run", "a{\\v secret}b\\v c\\v0 d", QStringLiteral("abd")}});
}

// --- what is not shown --------------------------------------------------------------------------

TEST(RtfReader, SkipsDestinationsItDoesNotShow)
{
    ExpectTexts({
        {"generator", "{\\*\\generator x;}a", QStringLiteral("a")},
        {"unknown starred destination", "{\\*\\whatever {nested} text}a", QStringLiteral("a")},
        {"info", "{\\info{\\title T}{\\author A}}a", QStringLiteral("a")},
        {"picture", "{\\pict\\pngblip 89504e470d0a}a", QStringLiteral("a")},
        {"binary picture data with braces", "{\\pict\\bin6 {}}\\{x}a", QStringLiteral("a")},
        {"binary data outside a picture", "x\\bin3 }}}y", QStringLiteral("xy")},
        {"stylesheet", "{\\stylesheet{\\s0 Normal;}}a", QStringLiteral("a")},
        {"font and colour tables", "{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1;}a", QStringLiteral("a")},
        {"header and footer", "{\\header h}{\\footer f}a", QStringLiteral("a")},
        {"field shows its result", "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt shown}}",
         QStringLiteral("shown")},
        {"field instruction without star", "{\\field{\\fldinst PAGE}{\\fldrslt 1}}", QStringLiteral("1")},
        {"Unicode alternative of upr", "{\\upr{ansi}{\\*\\ud{uni}}}", QStringLiteral("uni")},
        {"text after the document's group", "a}b{c", QStringLiteral("a")},
    });
}

TEST(RtfReader, RefusesWhatIsNotRtfAndLeavesTheDocumentAlone)
{
    struct Case {
        const char *name;
        QByteArray data;
    };
    // Each input lacks a leading "{\rtf": empty, text, HTML, a truncated header, a brace with
    // another word, or text before the header.
    const Case cases[] = {
        {"empty", ""},       {"plain text", "Section properties"},     {"html", "<html><body>x</body></html>"},
        {"almost", "{\\rt"}, {"brace first but no rtf", "{\\ansi x}"}, {"text before", "x{\\rtf1 a}"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        // Pre-filled so the test can show that a refused input leaves the content as it was.
        document.setPlainText(QStringLiteral("kept"));
        const TRtfReadResult result = ReadRtf(c.data, document);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ("The file is not a rich-text (RTF) document.", result.Error.toStdString());
        EXPECT_EQ("kept", document.toPlainText().toStdString());
    }

    QTextDocument document;
    // Leading whitespace and a UTF-8 byte order mark before the header are accepted.
    EXPECT_TRUE(ReadRtf(" \r\n\t{\\rtf1 spaced}", document).Ok);
    EXPECT_EQ("spaced", document.toPlainText().toStdString());
    EXPECT_TRUE(ReadRtf("\xEF\xBB\xBF{\\rtf1 marked}", document).Ok);
    EXPECT_EQ("marked", document.toPlainText().toStdString());
}

TEST(RtfReader, RefusesFilesOver16MiB)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("kept"));
    // Filler in a skipped group keeps the test quick.
    QByteArray data = "{\\rtf1 {\\*\\filler ";
    // Pads to exactly 16 MiB + 1 bytes; the open group and the missing closing braces are left so
    // only the size decides the result.
    data.append(16 * 1024 * 1024 + 1 - data.size(), 'x');
    const TRtfReadResult result = ReadRtf(data, document);
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.Error.contains("16 MiB")) << result.Error.toStdString();
    EXPECT_EQ("kept", document.toPlainText().toStdString());

    // One byte less is exactly 16 MiB, which is accepted even though the groups never close.
    data.chop(1);
    EXPECT_TRUE(ReadRtf(data, document).Ok);
}

TEST(RtfReader, ReplacesTheContentAndKeepsUndoSetting)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("old"));
    ASSERT_TRUE(ReadRtf("{\\rtf1 new}", document).Ok);
    EXPECT_EQ("new", document.toPlainText().toStdString());
    // Reading keeps undo enabled, yet there is nothing to undo, so the old text cannot be brought
    // back through the undo stack.
    EXPECT_TRUE(document.isUndoRedoEnabled());
    EXPECT_FALSE(document.isUndoAvailable());
}

// --- hostile input ----------------------------------------------------------------------------

// Reads `data` and checks the result is a sound document.
void ExpectSafe(const QByteArray &data)
{
    QTextDocument document;
    const TRtfReadResult result = ReadRtf(data, document);
    // Ok and a non-empty Error must never agree: a success has no message and a failure always has
    // one.
    EXPECT_NE(result.Ok, !result.Error.isEmpty());
    // Setting a width forces a layout, so a document whose structure cannot be laid out would show
    // up here.
    document.setTextWidth(300);
    EXPECT_GE(document.size().height(), 0.0);
}

TEST(RtfReader, SurvivesDeepNestingAndHugeNumbers)
{
    QElapsedTimer timer;
    timer.start();
    // 100000 unclosed, or unmatched, braces test that nesting depth costs neither unbounded stack
    // nor time.
    const QByteArray deep(100000, '{');
    const QByteArray shut(100000, '}');
    ExpectSafe("{\\rtf1 " + deep + "x");
    ExpectSafe("{\\rtf1 " + deep + "\\b x" + shut + "y}");
    ExpectSafe("{\\rtf1 " + shut + shut);
    ExpectSafe("{\\rtf1 {\\*\\skip " + deep + "x" + shut + "}y}");
    ExpectSafe("{\\rtf1 \\fs99999999999999999999 a\\fs-5 b\\li-99999999999999 c\\u99999999999 d"
               "\\uc999999999\\u65 e\\bin99999999999 f}");
    ExpectSafe("{\\rtf1 \\" + QByteArray(100000, 'a') + "123 x}");
    ExpectSafe("{\\rtf1 \\b" + QByteArray(100000, '9') + " x}");
    ExpectSafe("{\\rtf1 {\\fonttbl{\\f0 " + QByteArray(100000, 'n') + ";}}\\f0 x}");
    ExpectSafe("{\\rtf1 {\\colortbl" + QByteArray(100000, ';') + "}\\cf99999 x}");
    ExpectSafe("{\\rtf1 \\'");
    ExpectSafe("{\\rtf1 \\'4");
    ExpectSafe("{\\rtf1 \\");
    ExpectSafe("{\\rtf1 \\u");
    ExpectSafe("{\\rtf1 \\u-");
    ExpectSafe("{\\rtf1 \\super\\fs1 tiny\\sub\\fs1 tiny}");

    // Formatting set beyond the depth that is tracked does not outlive its groups.
    QTextDocument document;
    // 2000 nested groups exceed the tracked depth; bold set inside must still end when those
    // groups close, so "x" is bold and "y" is not.
    ASSERT_TRUE(ReadRtf("{\\rtf1 " + QByteArray(2000, '{') + "\\b x" + QByteArray(2000, '}') + "y}", document).Ok);
    EXPECT_EQ("xy", document.toPlainText().toStdString());
    EXPECT_EQ(QFont::Bold, FormatOf(document, "x").fontWeight());
    EXPECT_NE(QFont::Bold, FormatOf(document, "y").fontWeight());
    // One bound for every read above, so a reader that grows quadratically with depth or length
    // fails here.
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(RtfReader, TurnsParagraphsBeyondTheLimitIntoLineBreaks)
{
    QByteArray data = "{\\rtf1 ";
    // 100001 \par words, then "last\par\par", make 100003 paragraph ends, more than the 100000
    // blocks allowed.
    for (int i = 0; i < 100001; ++i)
        data += "\\par ";
    data += "last\\par\\par}";
    QTextDocument document;
    ASSERT_TRUE(ReadRtf(data, document).Ok);
    // Breaks past the limit become line separators, so the block count stops at 100000.
    EXPECT_EQ(100000, document.blockCount());
    const QString text = document.toPlainText(); // line breaks read as '\n' too
    // 100001 breaks before "last" plus one after it give 100002; the final \par only closes, so
    // the text ends in "last\n".
    EXPECT_EQ(100002, text.count(u'\n'));
    EXPECT_TRUE(text.endsWith(QStringLiteral("last\n"))) << text.right(10).toStdString();
}

TEST(RtfReader, SurvivesRandomBytesAndMutatedDocuments)
{
    QElapsedTimer timer;
    timer.start();
    // A fixed seed makes every run produce the same inputs, so a failure repeats.
    std::mt19937 random(20240611);
    // Uniform value in [0, n-1]; n must be above zero, which the fixed bounds and the non-empty
    // data below ensure.
    const auto below = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    // Bytes that drive the reader's own paths: braces, escapes, digits, minus and letters of
    // common control words.
    const QByteArray interesting = "{}\\;'*0123456789-abcuvfs ";
    const auto pick = [&] {
        const auto index = below(static_cast<std::size_t>(interesting.size()));
        return interesting.at(static_cast<qsizetype>(index));
    };

    for (int i = 0; i < 200; ++i) {
        QByteArray data = "{\\rtf1 ";
        const std::size_t length = below(600);
        for (std::size_t j = 0; j < length; ++j) {
            // Half random bytes, half RTF's own characters, so both paths get exercised.
            data += below(2) == 0 ? static_cast<char>(below(256)) : pick();
        }
        ExpectSafe(data);
    }

    // Mutates the fixture so most of each input is still well-formed RTF and the deeper formatting
    // paths are reached.
    const QByteArray fixture = ReadTestFile("libreoffice-sample.rtf");
    for (int i = 0; i < 150; ++i) {
        QByteArray data = fixture;
        const int edits = 1 + static_cast<int>(below(8));
        for (int e = 0; e < edits; ++e) {
            const auto at = static_cast<qsizetype>(below(static_cast<std::size_t>(data.size())));
            // Each edit either overwrites a byte, inserts an RTF character, removes up to 39
            // bytes, or truncates at a random point.
            switch (below(4)) {
            case 0: data[at] = static_cast<char>(below(256)); break;
            case 1: data.insert(at, pick()); break;
            case 2: data.remove(at, static_cast<qsizetype>(below(40))); break;
            default: data.truncate(at); break;
            }
            // A truncation at position 0 or a large removal can empty the data; refilling it keeps
            // below(data.size()) from getting zero on the next edit.
            if (data.isEmpty())
                data = "{";
        }
        ExpectSafe(data);
    }
    // One bound for all 350 reads, so a pathological slowdown in any of them fails the test.
    EXPECT_LT(timer.elapsed(), 5000);
}

} // namespace
} // namespace sp
