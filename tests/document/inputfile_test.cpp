/*
 * Tests for the reader and writer of the sectioned Key=value input file. ReadInputFile and
 * ReadInputFileBytes turn bytes into TInputFileData plus an identity flag, and WriteInputFile and
 * WriteInputFileBytes write that data into existing bytes or into an empty file. Most tests
 * compare against exact expected bytes, so any change to key order, quoting or line breaks shows
 * up at once. Writing into an existing file must change only the values written and keep every
 * other line, section and line-break style. Design-check and girder texts get sections of their
 * own, and ReadDesignTexts and ReadGirderTexts turn those texts into numbers or a message.
 */
#include "document/inputfile.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include "bytecompare.h"
#include "desktoplocale.h"
#include "filehelpers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace sp {
namespace {

using test::Contents;
using test::ExpectSameBytes;
using test::LiteralBytes;
using test::Printable;
using test::Put;

// The build supplies SP_TEST_DATA_DIR as a string literal, pasted before the slash at compile
// time, so each sample file is found by its bare name.
QString DataPath(const char *name) { return QStringLiteral(SP_TEST_DATA_DIR "/") + QLatin1String(name); }

// The reference document. new.input holds exactly the bytes WriteInputFileBytes gives for it over
// an empty file, so several tests compare against that sample or against this data after a round
// trip.
TInputFileData GirderG1()
{
    TInputFileData data;
    data.PlateTexts[sp::TPlate::Bfc] = QStringLiteral("14.7");
    data.PlateTexts[sp::TPlate::Tfc] = QStringLiteral("1.25");
    data.PlateTexts[sp::TPlate::Web] = QStringLiteral("60");
    data.PlateTexts[sp::TPlate::Tw] = QStringLiteral("0.5");
    data.PlateTexts[sp::TPlate::Bft] = QStringLiteral("14.7");
    data.PlateTexts[sp::TPlate::Tft] = QStringLiteral("1.25");
    data.UseBeamDepth = false;
    data.UseCompressionFlange = true;
    data.DesignBy = QStringLiteral("TK");
    data.Comments = {QStringLiteral("Girder G1"), QStringLiteral("span 60 ft")};
    return data;
}

// What the reader yields when no key of the designed sections is found: the six plate texts and
// Design By read as "0", both flags are unchecked and there are no comment lines. A default
// TInputFileData holds empty texts instead, so the two are not equal.
TInputFileData AllDefaults()
{
    TInputFileData data;
    const QString zero = QStringLiteral("0");
    data.PlateTexts[sp::TPlate::Bfc] = data.PlateTexts[sp::TPlate::Tfc] = data.PlateTexts[sp::TPlate::Web] =
        data.PlateTexts[sp::TPlate::Tw] = zero;
    data.PlateTexts[sp::TPlate::Bft] = data.PlateTexts[sp::TPlate::Tft] = data.DesignBy = zero;
    return data;
}

// A file of these lines, each ended with `lineBreak`.
QByteArray Lines(std::initializer_list<const char *> lines, const char *lineBreak = "\r\n")
{
    QByteArray bytes;
    for (const char *line : lines)
        bytes += QByteArray(line) + lineBreak;
    return bytes;
}

// Writing to a new path and writing into empty bytes must both give the bytes of the stored
// sample. Reading the file back must then pass the identity check and return the data unchanged.
TEST(InputFile, NewFileHoldsExactlyTheDesignedBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("girder.input"));
    const TFileResult written = WriteInputFile(path, GirderG1());
    ASSERT_TRUE(written.Ok) << written.Error.toStdString();
    ExpectSameBytes(Contents(DataPath("new.input")), Contents(path));
    ExpectSameBytes(Contents(DataPath("new.input")), WriteInputFileBytes({}, GirderG1()));

    const TInputFileReadResult read = ReadInputFile(path);
    EXPECT_TRUE(read.Ok);
    EXPECT_TRUE(read.IdentityOk);
    EXPECT_EQ(read.Data, GirderG1());
}

TEST(InputFile, EmptyFieldsAreWrittenAsEmptyValuesAndReadBackEmpty)
{
    // An all-empty document still writes every key, with Version=1, both Use flags as 0 and
    // Comments=0. Its empty values read back as empty, not as the "0" that a missing key gives.
    const QByteArray bytes = WriteInputFileBytes({}, TInputFileData());
    ExpectSameBytes(Lines({"[Program]", "Name=vorl", "Version=1", "[Compression Flange]", "Width=", "Thickness=",
                           "[Web]", "Height=", "Thickness=", "Use Beam Depth=0", "[Tension Flange]",
                           "Width=", "Thickness=", "Use Compression Flange=0", "[User]", "Design By=", "Comments=0"}),
                    bytes);
    const TInputFileReadResult read = ReadInputFileBytes(bytes);
    EXPECT_TRUE(read.IdentityOk);
    EXPECT_EQ(read.Data, TInputFileData());
}

TEST(InputFile, IdentityPromptBreaksIntoFourLinesTheSecondOneBlank)
{
    // The prompt uses lone carriage returns as line breaks. Splitting at them gives four lines,
    // the second a single blank.
    const QStringList lines = InputFileIdentityPrompt().split(u'\r');
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Tavrik says, ''I'm uncertain about this!''"), QStringLiteral(" "),
                                  QStringLiteral("This doesn't seem to be a valid input file."),
                                  QStringLiteral("But I'll try to open it if you really want me to...OK?")}));
}

TEST(InputFile, MissingKeysReadAsTheirDefaults)
{
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"unrelated text", "Dear Sir,\r\nplease find the drawings attached.\r\n"},
        {"other sections", Lines({"[Settings]", "Width=3", "Name=vorl"})},
        {"binary junk", QByteArray("\x7F"
                                   "ELF\x02\x01\x01\0\0\0\xFF\xFE[=]\x00\x90",
                                   18)},
    };
    // None of these inputs has Name=vorl under [Program], so identity fails, yet the read itself
    // succeeds and every field takes its missing-key default. The binary case passes its length of
    // 18 to QByteArray so the bytes after the embedded zero bytes stay in the input.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TInputFileReadResult read = ReadInputFileBytes(c.bytes);
        EXPECT_TRUE(read.Ok);
        EXPECT_FALSE(read.IdentityOk);
        EXPECT_EQ(read.Data, AllDefaults());
    }
}

TEST(InputFile, AMissingCommentKeyReadsAsZero)
{
    // The count alone decides how many lines are read. Comment1 is absent, so index 1 takes the
    // "0" of any missing key and the gap is kept rather than closed.
    const TInputFileReadResult read = ReadInputFileBytes(
        Lines({"[Program]", "Name=vorl", "[User]", "Comments=3", "Comment0=first", "Comment2=third"}));
    EXPECT_EQ(read.Data.Comments, (QStringList{QStringLiteral("first"), QStringLiteral("0"), QStringLiteral("third")}));
}

TEST(InputFile, IdentityNeedsNameExactlyVorlWhateverTheCaseOfNames)
{
    const struct {
        const char *name;
        QByteArray bytes;
        bool identityOk;
    } cases[] = {
        {"as written", Lines({"[Program]", "Name=vorl"}), true},
        {"value in capitals", Lines({"[Program]", "Name=VORL"}), false},
        {"value capitalised", Lines({"[Program]", "Name=Vorl"}), false},
        {"names in capitals", Lines({"[PROGRAM]", "NAME=vorl"}), true},
        {"names in small letters", Lines({"[program]", "name=vorl"}), true},
        {"longer value", Lines({"[Program]", "Name=vorl2"}), false},
        {"blanks around, as another editor writes", Lines({"[ Program ]", "Name = vorl "}), true},
        {"in other section", Lines({"[User]", "Name=vorl"}), false},
        {"Name missing", Lines({"[Program]", "Version=1"}), false},
        {"no Version", Lines({"[Program]", "Name=vorl", "[Web]", "Height=60"}), true},
    };
    // Expected: the value must be exactly vorl in small letters. Section and key names match
    // whatever their case, blanks around names and values are dropped, Name must sit in [Program],
    // and Version is not needed.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadInputFileBytes(c.bytes).IdentityOk, c.identityOk);
    }
}

TEST(InputFile, ReadsKeysWhateverTheCaseOfTheirNames)
{
    // Every key of every section is found whatever the case of its name, and the values are taken
    // as they stand.
    const TInputFileReadResult read = ReadInputFileBytes(
        Lines({"[program]", "NAME=vorl", "[COMPRESSION FLANGE]", "width=12", "THICKNESS=1", "[web]", "height=40",
               "thickness=0.375", "use beam depth=1", "[tension flange]", "Width=10", "Thickness=0.75",
               "USE COMPRESSION FLANGE=1", "[user]", "design by=ab", "COMMENTS=1", "comment0=x"}));
    EXPECT_TRUE(read.IdentityOk);
    TInputFileData expected;
    expected.PlateTexts[sp::TPlate::Bfc] = QStringLiteral("12");
    expected.PlateTexts[sp::TPlate::Tfc] = QStringLiteral("1");
    expected.PlateTexts[sp::TPlate::Web] = QStringLiteral("40");
    expected.PlateTexts[sp::TPlate::Tw] = QStringLiteral("0.375");
    expected.UseBeamDepth = true;
    expected.PlateTexts[sp::TPlate::Bft] = QStringLiteral("10");
    expected.PlateTexts[sp::TPlate::Tft] = QStringLiteral("0.75");
    expected.UseCompressionFlange = true;
    expected.DesignBy = QStringLiteral("ab");
    expected.Comments = {QStringLiteral("x")};
    EXPECT_EQ(read.Data, expected);
}

TEST(InputFile, FlagsAreCheckedForAnyWholeNumberButZero)
{
    const struct {
        const char *stored; // nullptr: key missing
        bool checked;
    } cases[] = {
        {"1", true},    {"2", true},     {"-1", true},   {"0", false},     {"", false},
        {"yes", false}, {"True", false}, {"1.5", false}, {nullptr, false},
    };
    // Each case stores the same text in both flags. Any whole number but zero checks a flag, -1
    // and 2 included. 1.5, words, an empty value and a missing key leave it unchecked.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        // Use Beam Depth belongs to [Web] and Use Compression Flange to [Tension Flange], so each
        // flag line goes right after its own header.
        QByteArray bytes = Lines({"[Program]", "Name=vorl", "[Web]"});
        QByteArray tension = Lines({"[Tension Flange]"});
        if (c.stored) {
            bytes += "Use Beam Depth=" + QByteArray(c.stored) + "\r\n";
            tension += "Use Compression Flange=" + QByteArray(c.stored) + "\r\n";
        }
        const TInputFileReadResult read = ReadInputFileBytes(bytes + tension);
        EXPECT_EQ(read.Data.UseBeamDepth, c.checked);
        EXPECT_EQ(read.Data.UseCompressionFlange, c.checked);
    }
}

TEST(InputFile, CommentCountRules)
{
    const struct {
        const char *stored; // nullptr: key missing
        qsizetype lines;
    } cases[] = {
        {"2", 2}, {"0", 0}, {"-5", 0}, {"two", 0}, {"2.0", 0}, {"", 0}, {nullptr, 0},
    };
    // Only a whole number of zero or more counts as a line count. -5, two, 2.0, an empty value and
    // a missing key all give no lines, though Comment0 to Comment2 are present. Comments= comes
    // after the comment keys here, so key order within the section does not matter.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        QByteArray bytes = Lines({"[User]", "Comment0=a", "Comment1=b", "Comment2=c"});
        if (c.stored)
            bytes += "Comments=" + QByteArray(c.stored) + "\r\n";
        EXPECT_EQ(ReadInputFileBytes(bytes).Data.Comments.size(), c.lines);
    }
}

TEST(InputFile, AHugeCommentCountReadsAtMostTenThousandLinesQuickly)
{
    QElapsedTimer timer;
    timer.start();
    // A stored count of a million is capped at kMaxCommentLines. Only Comment0 exists, so every
    // later line is the "0" of a missing key. The read must finish in under a second, and
    // RecordProperty puts the time into the test report.
    const TInputFileReadResult read = ReadInputFileBytes(Lines({"[User]", "Comments=1000000", "Comment0=only one"}));
    const qint64 ms = timer.elapsed();
    ASSERT_EQ(read.Data.Comments.size(), kMaxCommentLines);
    EXPECT_EQ(read.Data.Comments.front(), QStringLiteral("only one"));
    EXPECT_EQ(read.Data.Comments.back(), QStringLiteral("0"));
    EXPECT_LT(ms, 1000);
    RecordProperty("milliseconds", static_cast<int>(ms));
}

// Three comments written over five update Comments and Comment0 to Comment2 in place. Comment3 and
// Comment4 stay in the file but lie beyond the count, so reading returns just the three new lines.
TEST(InputFile, FewerCommentsOverMoreLeaveTheOldKeysUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("g.input"));
    TInputFileData data = GirderG1();
    data.Comments = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four"),
                     QStringLiteral("five")};
    ASSERT_TRUE(WriteInputFile(path, data).Ok);
    data.Comments = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III")};
    ASSERT_TRUE(WriteInputFile(path, data).Ok);

    const QByteArray bytes = Contents(path);
    EXPECT_TRUE(bytes.endsWith(Lines({"[User]", "Design By=TK", "Comments=3", "Comment0=I", "Comment1=II",
                                      "Comment2=III", "Comment3=four", "Comment4=five"})))
        << Printable(bytes);
    EXPECT_EQ(ReadInputFile(path).Data, data);
}

TEST(InputFile, WritingIntoAnExistingFileKeepsWhatItDoesNotWrite)
{
    const QByteArray existing = Lines({"; kept by hand", "[Notes]", "Checked=RB", "[program]", "NAME=old", "Build=7",
                                       "[Web]", "Stiffeners=2", "Height=10", "[User]", "Comment7=stale"});
    // Existing lines keep their places, and known keys change value in place whatever the case of
    // their names. Keys the file lacks go after the last key of their section. Unknown keys,
    // comment lines and sections stay. Sections the file lacks are appended at its end,
    // Compression Flange before Tension Flange.
    ExpectSameBytes(Lines({"; kept by hand",
                           "[Notes]",
                           "Checked=RB",
                           "[program]",
                           "NAME=vorl",
                           "Build=7",
                           "Version=1",
                           "[Web]",
                           "Stiffeners=2",
                           "Height=60",
                           "Thickness=0.5",
                           "Use Beam Depth=0",
                           "[User]",
                           "Comment7=stale",
                           "Design By=TK",
                           "Comments=2",
                           "Comment0=Girder G1",
                           "Comment1=span 60 ft",
                           "[Compression Flange]",
                           "Width=14.7",
                           "Thickness=1.25",
                           "[Tension Flange]",
                           "Width=14.7",
                           "Thickness=1.25",
                           "Use Compression Flange=1"}),
                    WriteInputFileBytes(existing, GirderG1()));
}

// A file edited by hand and by Windows programs: saving into it changes the values the
// program writes and nothing else, as the Windows profile functions would.
TEST(InputFile, SavingIntoAnEditedFileChangesOnlyTheValuesWritten)
{
    // In the first case the key spelled comments keeps its spelling. Comment1 goes after Comment0,
    // not after the line without an equals sign. The second [User] with Comments=7 is left alone,
    // and the read check shows the first [User] is the one read.
    const struct {
        const char *name;
        std::initializer_list<const char *> before;
        std::initializer_list<const char *> after;
    } cases[] = {
        {"comment lines, a line without an equals sign, key spelling, a second [User]",
         {"; girder G1, checked RB",  "[Program]",        "Name=vorl",        "Version=1",    "",
          "[Compression Flange]",     "Width=12",         "Thickness=1",      "[Web]",        "Height=40",
          "Thickness=0.375",          "Use Beam Depth=0", "[Tension Flange]", "Width=12",     "Thickness=1",
          "Use Compression Flange=1", "[User]",           "Design By=AB",     "comments=1",   "Comment0=old",
          "see drawing S-3",          "[User]",           "Comments=7",       "; end of file"},
         {"; girder G1, checked RB",
          "[Program]",
          "Name=vorl",
          "Version=1",
          "",
          "[Compression Flange]",
          "Width=14.7",
          "Thickness=1.25",
          "[Web]",
          "Height=60",
          "Thickness=0.5",
          "Use Beam Depth=0",
          "[Tension Flange]",
          "Width=14.7",
          "Thickness=1.25",
          "Use Compression Flange=1",
          "[User]",
          "Design By=TK",
          "comments=2",
          "Comment0=Girder G1",
          "Comment1=span 60 ft",
          "see drawing S-3",
          "[User]",
          "Comments=7",
          "; end of file"}},
        // Fewer lines than before: the count and the first keys change in place, the
        // keys beyond the count stay unread, as when Windows writes the same keys.
        {"fewer comment lines among comments of the file",
         {"[Program]", "Name=vorl", "[User]", "COMMENTS=4", "Comment0=one", "; the second", "Comment1=two",
          "Comment2=three", "Comment3=four", "Design By=TK"},
         {"[Program]",
          "Name=vorl",
          "Version=1",
          "[User]",
          "COMMENTS=2",
          "Comment0=Girder G1",
          "; the second",
          "Comment1=span 60 ft",
          "Comment2=three",
          "Comment3=four",
          "Design By=TK",
          "[Compression Flange]",
          "Width=14.7",
          "Thickness=1.25",
          "[Web]",
          "Height=60",
          "Thickness=0.5",
          "Use Beam Depth=0",
          "[Tension Flange]",
          "Width=14.7",
          "Thickness=1.25",
          "Use Compression Flange=1"}},
    };
    for (const auto &c : cases) {
        // Each case runs with CR LF and with LF alone. The written bytes must keep the file's own
        // break and still read back as GirderG1 with identity intact.
        for (const char *lineBreak : {"\r\n", "\n"}) {
            SCOPED_TRACE(std::string(c.name) + (lineBreak[0] == '\r' ? ", CR LF" : ", LF"));
            const QByteArray written = WriteInputFileBytes(Lines(c.before, lineBreak), GirderG1());
            ExpectSameBytes(Lines(c.after, lineBreak), written);
            const TInputFileReadResult read = ReadInputFileBytes(written);
            EXPECT_TRUE(read.IdentityOk);
            EXPECT_EQ(read.Data, GirderG1());
        }
    }
}

TEST(InputFile, SavingIntoAFileWithANulByteKeepsEverythingAfterIt)
{
    // Reading stops at the line holding the NUL: the keys go before it, the rest stays.
    const QByteArray foreign = LiteralBytes("\0 binary note\r\n[Foreign]\r\nKeep=me\r\n");
    // The three section lines before the zero byte are completed into the whole new document, and
    // the tail from that line on is appended byte for byte.
    const QByteArray written =
        WriteInputFileBytes(Lines({"[Program]", "Name=vorl", "Version=1"}) + foreign, GirderG1());
    ExpectSameBytes(Contents(DataPath("new.input")) + foreign, written);
    // Reading the result still finds every key, because all of them now lie before the line
    // holding the zero byte.
    EXPECT_EQ(ReadInputFileBytes(written).Data, GirderG1());
}

TEST(InputFile, TypedTextRoundTripsInTheEncodingThatKeepsIt)
{
    const struct {
        const char *name;
        QString text;
        QByteArray stored; // the Design By value as it is in the file
    } cases[] = {
        {"ASCII", QStringLiteral("TK 1.25"), "TK 1.25"},
        {"Windows-1252", QStringLiteral("é°²µ"), "\xE9\xB0\xB2\xB5"},
        {"beyond Windows-1252", QStringLiteral("Ω→✓"), "\xCE\xA9\xE2\x86\x92\xE2\x9C\x93"},
        {"Windows-1252 that reads as UTF-8", QStringLiteral("Ã©"), "\xC3\x83\xC2\xA9"},
        {"blanks around", QStringLiteral("  x  "), "\"  x  \""},
        {"in quotes", QStringLiteral("\"x\""), "\"\"x\"\""},
        {"in single quotes", QStringLiteral("'AB'"), "\"'AB'\""},
        {"semicolon first", QStringLiteral(";x"), ";x"},
        {"zero-width no-break space first", QStringLiteral("\uFEFFx"), "\xEF\xBB\xBFx"},
    };
    // Each text goes into Design By, into a plate text and into two comments beside an empty one,
    // and the whole document must read back equal. By the case names, text that fits Windows-1252
    // is stored one byte per character and text beyond it in more bytes.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TInputFileData data = GirderG1();
        data.DesignBy = c.text;
        data.PlateTexts[sp::TPlate::Bfc] = c.text;
        data.Comments = {c.text, QString(), c.text + c.text};
        const QByteArray bytes = WriteInputFileBytes({}, data);
        // Values with blanks around them, or starting with a single or double quote, are wrapped
        // in another pair of double quotes, since the reader strips quotes around a value. A
        // leading semicolon is stored as it stands, because it follows the equals sign.
        EXPECT_TRUE(bytes.contains("\r\nDesign By=" + c.stored + "\r\n")) << Printable(bytes);
        const TInputFileReadResult read = ReadInputFileBytes(bytes);
        EXPECT_TRUE(read.IdentityOk);
        EXPECT_EQ(read.Data, data);
    }
}

TEST(InputFile, HandWrittenQuotesAroundValuesAreNotPartOfThem)
{
    // Single or double quotes around a hand-written value are not part of it, so Name='vorl'
    // passes the identity check and Comments="2" counts two lines.
    const TInputFileReadResult read =
        ReadInputFileBytes(Lines({"[Program]", "Name='vorl'", "[User]", "Design By='AB'", "Comments=\"2\"",
                                  "Comment0='single'", "Comment1=\"double\""}));
    EXPECT_TRUE(read.IdentityOk);
    EXPECT_EQ(read.Data.DesignBy, QStringLiteral("AB"));
    EXPECT_EQ(read.Data.Comments, (QStringList{QStringLiteral("single"), QStringLiteral("double")}));
}

TEST(InputFile, ReadsAWindows1252FileOfTheOlderProgram)
{
    // A sample file from the older program is read as Windows-1252, so accented letters and signs
    // such as the degree and euro signs come through. Both flags and the Bft plate text are
    // checked as well.
    const TInputFileReadResult read = ReadInputFile(DataPath("old_tool_cp1252.input"));
    ASSERT_TRUE(read.Ok) << read.Error.toStdString();
    EXPECT_TRUE(read.IdentityOk);
    EXPECT_EQ(read.Data.DesignBy, QStringLiteral("J. Müller"));
    EXPECT_EQ(read.Data.Comments,
              (QStringList{QStringLiteral("Fy = 50 ksi, 60° bevel"), QStringLiteral("Af = 22.05 in² – € 120/t"),
                           QStringLiteral("µ-strain “ok”")}));
    EXPECT_TRUE(read.Data.UseBeamDepth);
    EXPECT_FALSE(read.Data.UseCompressionFlange);
    EXPECT_EQ(read.Data.PlateTexts[sp::TPlate::Bft], QStringLiteral("16"));
}

TEST(InputFile, LineBreaksInsideTextCannotForgeKeys)
{
    TInputFileData data = GirderG1();
    data.DesignBy = QStringLiteral("TK\r\n[Program]\r\nName=other");
    data.Comments = {QStringLiteral("one\ntwo"), QStringLiteral("three\r\nfour\rfive")};
    // Design By is one value, so each CR and each LF in it becomes a blank, and CR LF gives two. A
    // comment entry is instead split at CR LF, LF or a lone CR into separate lines. Either way no
    // text starts a file line of its own, so identity still holds.
    const TInputFileReadResult read = ReadInputFileBytes(WriteInputFileBytes({}, data));
    EXPECT_TRUE(read.IdentityOk);
    EXPECT_EQ(read.Data.DesignBy, QStringLiteral("TK  [Program]  Name=other"));
    EXPECT_EQ(read.Data.Comments, (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                                               QStringLiteral("four"), QStringLiteral("five")}));
}

TEST(InputFile, FilesThatCannotBeReadGiveAClearError)
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.input"));
    const QString atLimit = dir.filePath(QStringLiteral("limit.input"));
    QByteArray padded = WriteInputFileBytes({}, GirderG1());
    // padded.size() plus 2 bytes for the CR LF is taken off the limit, so after appending, the
    // file is exactly kMaxInputFileBytes long. One more semicolon makes big one byte past the
    // limit.
    padded += QByteArray(kMaxInputFileBytes - padded.size() - 2, ';') + "\r\n";
    ASSERT_EQ(padded.size(), kMaxInputFileBytes);
    Put(atLimit, padded);
    Put(big, padded + ";");

    // A file exactly at the limit reads in full, and the semicolon comment line does not disturb
    // the data.
    const TInputFileReadResult fits = ReadInputFile(atLimit);
    EXPECT_TRUE(fits.Ok) << fits.Error.toStdString();
    EXPECT_EQ(fits.Data, GirderG1());

    const struct {
        const char *name;
        QString path;
        QString error;
    } cases[] = {
        {"1 MiB + 1", big, QStringLiteral("\"%1\" is larger than 1 MiB; it is not an input file.")},
        {"missing", dir.filePath(QStringLiteral("none.input")),
         QStringLiteral("Cannot read \"%1\": No such file or directory")},
        {"folder", dir.path(), QStringLiteral("Cannot read \"%1\": Is a directory")},
    };
    // Every failure gives Ok and IdentityOk false and names the path in its message. Too large,
    // missing and a folder each produce their own text.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TInputFileReadResult read = ReadInputFile(c.path);
        EXPECT_FALSE(read.Ok);
        EXPECT_FALSE(read.IdentityOk);
        EXPECT_EQ(read.Error, c.error.arg(c.path));
    }
}

TEST(InputFile, AFileTooLargeToKeepIsNotOverwritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.input"));
    // The file is one byte over the limit. The write is refused and the file is left byte for byte
    // as it was, so no data is lost in a file the reader would not open.
    const QByteArray big(kMaxInputFileBytes + 1, 'x');
    Put(path, big);
    const TFileResult result = WriteInputFile(path, GirderG1());
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, QStringLiteral("\"%1\" is larger than 1 MiB; it is not an input file.").arg(path));
    EXPECT_EQ(Contents(path), big);
}

TEST(InputFile, AWriteThatFailsNamesTheFile)
{
    QTemporaryDir dir;
    // The folder gone does not exist, and the second write targets the temporary folder itself.
    // Both report failure with the path named.
    const QString path = dir.filePath(QStringLiteral("gone/g.input"));
    const TFileResult result = WriteInputFile(path, GirderG1());
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, QStringLiteral("Cannot write \"%1\": No such file or directory").arg(path));
    const TFileResult folder = WriteInputFile(dir.path(), GirderG1());
    EXPECT_FALSE(folder.Ok);
    EXPECT_EQ(folder.Error, QStringLiteral("Cannot write \"%1\": Is a directory").arg(dir.path()));
}

// A file written is one that Open reads back whole: up to the reader's limits (comment lines,
// file size) it is written and reads back the same, one past either it is refused and the
// file left as it was.
TEST(InputFile, WritesOnlyWhatOpenReadsBackWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("g.input"));
    const QByteArray old = WriteInputFileBytes({}, GirderG1());
    auto withComments = [](const QStringList &comments) {
        TInputFileData data = GirderG1();
        data.Comments = comments;
        return data;
    };
    // One comment line of the length that makes the file exactly the size Open reads.
    const qsizetype fillToLimit = kMaxInputFileBytes - WriteInputFileBytes(old, withComments({QString()})).size();
    ASSERT_EQ(WriteInputFileBytes(old, withComments({QString(fillToLimit, u'x')})).size(), kMaxInputFileBytes);

    const QString tooManyLines = QStringLiteral("Cannot write \"%1\": the comments have %2 lines, and an input "
                                                "file holds at most 10000.");
    const QString tooLarge = QStringLiteral("Cannot write \"%1\": the inputs take 1048577 bytes, and an input file "
                                            "holds at most 1 MiB.");
    // The two-line entries test how lines are counted: 5001 entries each holding a line break make
    // 10002 lines. So the limit counts lines after splitting, not list entries.
    const struct {
        const char *name;
        QStringList comments;
        QString error; // empty: written and read back whole
    } cases[] = {
        {"as many lines as Open reads", QStringList(kMaxCommentLines, QStringLiteral("line")), {}},
        {"one line more", QStringList(kMaxCommentLines + 1, QStringLiteral("line")), tooManyLines.arg(path).arg(10001)},
        {"entries of two lines each", QStringList(kMaxCommentLines / 2 + 1, QStringLiteral("a\nb")),
         tooManyLines.arg(path).arg(10002)},
        {"as large as Open reads", {QString(fillToLimit, u'x')}, {}},
        {"one byte larger", {QString(fillToLimit + 1, u'x')}, tooLarge.arg(path)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from old, so a refused write can be checked by comparing the file
        // with it.
        Put(path, old);
        const TInputFileData data = withComments(c.comments);
        const TFileResult written = WriteInputFile(path, data);
        if (c.error.isEmpty()) {
            ASSERT_TRUE(written.Ok) << written.Error.toStdString();
            const TInputFileReadResult read = ReadInputFile(path);
            ASSERT_TRUE(read.Ok) << read.Error.toStdString();
            EXPECT_EQ(read.Data, data);
        } else {
            EXPECT_FALSE(written.Ok);
            EXPECT_EQ(written.Error, c.error);
            EXPECT_EQ(Contents(path), old);
        }
    }
}

// Random and mutated files, fixed seed: the reader never fails, never reads more than the
// line limit, and writing into any of them gives back exactly what was written.
TEST(InputFile, ArbitraryBytesAreReadSafelyAndWrittenIntoFaithfully)
{
    // A fixed seed makes every run produce the same inputs, so a failing round can be repeated.
    std::mt19937 random(20240611);
    const QByteArray seed = WriteInputFileBytes({}, GirderG1());
    // Section and key fragments, line breaks, quotes, blanks and non-ASCII byte sequences.
    // Inserting them into a valid file reaches more of the parser than random bytes alone.
    const char *const tokens[] = {"[",
                                  "]",
                                  "=",
                                  "\r\n",
                                  "\n",
                                  "\r",
                                  ";",
                                  "#",
                                  "\"",
                                  " ",
                                  "\t",
                                  "[User]",
                                  "[Program]",
                                  "Name=vorl",
                                  "Comments=",
                                  "Comment0=",
                                  "Comments=99999",
                                  "<<<END",
                                  "\xEF\xBB\xBF",
                                  "\xC3",
                                  "\xE9",
                                  "\xE2\x9C\x93",
                                  "\x80",
                                  "-",
                                  "0"};
    // pick(n) returns a uniform index from 0 to n - 1. Every call below passes n of at least 1.
    auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };

    QElapsedTimer timer;
    timer.start();
    constexpr int kRounds = 1500;
    for (int round = 0; round < kRounds; ++round) {
        QByteArray bytes;
        // Every fourth round is random bytes, 0 to 399 of them. The other rounds apply one to
        // eight edits to the freshly written reference document.
        if (round % 4 == 0) {
            bytes.resize(static_cast<qsizetype>(pick(400)));
            for (char &b : bytes)
                b = static_cast<char>(pick(256));
        } else {
            bytes = seed;
            const std::size_t edits = 1 + pick(8);
            for (std::size_t e = 0; e < edits; ++e) {
                // at may equal the size, which appends. An overwrite at that position is skipped,
                // and QByteArray's remove and mid only take bytes that exist.
                const qsizetype at = static_cast<qsizetype>(pick(static_cast<std::size_t>(bytes.size()) + 1));
                switch (pick(4)) {
                case 0: bytes.insert(at, tokens[pick(std::size(tokens))]); break;
                case 1: bytes.remove(at, static_cast<qsizetype>(pick(20))); break;
                case 2:
                    if (at < bytes.size())
                        bytes[at] = static_cast<char>(pick(256));
                    break;
                // Duplicating up to 59 bytes in place repeats lines, keys and whole sections,
                // which tests the reader on duplicates.
                default: bytes.insert(at, bytes.mid(at, static_cast<qsizetype>(pick(60)))); break;
                }
            }
        }
        SCOPED_TRACE(Printable(bytes));
        const TInputFileReadResult read = ReadInputFileBytes(bytes);
        // The reader must never report failure on any bytes and must never return more comment
        // lines than the cap.
        ASSERT_TRUE(read.Ok);
        ASSERT_LE(read.Data.Comments.size(), kMaxCommentLines);

        // Whatever was read, written into whatever was there, reads back the same.
        const QByteArray written = WriteInputFileBytes(bytes, read.Data);
        const TInputFileReadResult reread = ReadInputFileBytes(written);
        // Writing must restore identity whatever the input held, and the data read back must equal
        // what was written. A second write over the result must give the same bytes.
        ASSERT_TRUE(reread.IdentityOk);
        ASSERT_EQ(reread.Data, read.Data);
        ASSERT_EQ(WriteInputFileBytes(written, read.Data), written); // a second save changes nothing
    }
    // All 1500 rounds together must finish in under three seconds.
    EXPECT_LT(timer.elapsed(), 3000);
    RecordProperty("milliseconds", static_cast<int>(timer.elapsed()));
}

TEST(InputFile, DesignCheckInputsHaveTheirOwnSectionOnceTheyDifferFromTheDefaults)
{
    TInputFileData data = GirderG1();
    const QByteArray plain = WriteInputFileBytes(QByteArray(), data);
    // With Design at its defaults, a fresh write has no [Design] section at all.
    EXPECT_FALSE(plain.contains("[Design]"));

    TDesignInputs design;
    design.Fy = 65;
    design.Lb = 20.5 * 12;
    design.Cb = 1.14;
    design.StiffenerSpacing = 90;
    design.TensionField = true;
    design.Method = TDesignMethod::Asd;
    // Lb is set to 20.5 * 12 = 246 and written as Lb=20.5, so DesignTextsOf writes Lb as a twelfth
    // of the value. Fy, Cb and the stiffener spacing pass through unchanged, TensionField becomes
    // 1 and Method ASD.
    data.Design = DesignTextsOf(design);
    const QByteArray bytes = WriteInputFileBytes(QByteArray(), data);
    // The designed sections first and unchanged, the check's after them.
    EXPECT_TRUE(bytes.startsWith(plain));
    EXPECT_EQ(bytes.mid(plain.size()), QByteArray("[Design]\r\nFy=65\r\nLb=20.5\r\nCb=1.14\r\nStiffenerSpacing=90\r\n"
                                                  "TensionField=1\r\nMethod=ASD\r\n"));
    EXPECT_EQ(ReadInputFileBytes(bytes).Data, data);

    // Back to the defaults in a file that has the section: it is kept up to date.
    TInputFileData reset = data;
    reset.Design = TDesignTexts();
    const QByteArray again = WriteInputFileBytes(bytes, reset);
    // The defaults are Fy=50, Lb=0, Cb=1, an empty StiffenerSpacing, TensionField=0 and
    // Method=LRFD. They replace the earlier values in place instead of removing the section.
    EXPECT_TRUE(
        again.contains("[Design]\r\nFy=50\r\nLb=0\r\nCb=1\r\nStiffenerSpacing=\r\nTensionField=0\r\nMethod=LRFD\r\n"));
    EXPECT_EQ(ReadInputFileBytes(again).Data, reset);
}

TEST(InputFile, MissingDesignKeysReadAsTheirDefaults)
{
    const struct {
        const char *name;
        const char *section;
        TDesignInputs expected;
    } cases[] = {
        {"no section", "", TDesignInputs()},
        {"empty section", "[Design]\r\n", TDesignInputs()},
        {"lower-case names and method", "[design]\r\nfy=36\r\nmethod=asd\r\n",
         TDesignInputs{36, 0, 1.0, std::nullopt, false, TDesignMethod::Asd, std::nullopt, std::nullopt,
                       TCompressionFlange::Top}},
        {"stiffeners only", "[Design]\r\nStiffenerSpacing=42.5\r\n",
         TDesignInputs{50, 0, 1.0, 42.5, false, TDesignMethod::Lrfd, std::nullopt, std::nullopt,
                       TCompressionFlange::Top}},
        {"demands", "[Design]\r\nMu=500\r\nVu=120.5\r\n",
         TDesignInputs{50, 0, 1.0, std::nullopt, false, TDesignMethod::Lrfd, 6000, 120.5, TCompressionFlange::Top}},
        {"bottom flange, any case", "[Design]\r\ncompressionflange= bottom \r\n",
         TDesignInputs{50, 0, 1.0, std::nullopt, false, TDesignMethod::Lrfd, std::nullopt, std::nullopt,
                       TCompressionFlange::Bottom}},
        {"top flange written out", "[Design]\r\nCompressionFlange=Top\r\n", TDesignInputs()},
        {"empty flange: the top one", "[Design]\r\nCompressionFlange=\r\n", TDesignInputs()},
    };
    // Each case adds its section after a minimal [Program] part. Matched against the field names
    // used elsewhere, the aggregates list Fy, Lb, Cb, stiffener spacing, tension field, method,
    // Mu, Vu and compression flange in that order. Missing keys take the TDesignInputs() defaults,
    // and the message is empty.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = QByteArray("[Program]\r\nName=vorl\r\n") + c.section;
        TDesignInputs read;
        EXPECT_EQ(ReadDesignTexts(ReadInputFileBytes(bytes).Data.Design, read), "");
        // Names and the method match whatever their case, and " bottom " is trimmed. Mu=500 reads
        // as 6000, twelve times the text, the inverse of how Lb is written. Top and an empty
        // flange both mean the top one.
        EXPECT_EQ(read, c.expected);
    }
}

// A value that does not read is no default: it is carried as it stands, and a save writes it
// back unchanged, so nothing is replaced without the user seeing it.
TEST(InputFile, DesignValuesThatDoNotReadAreKeptAndWrittenBackUnchanged)
{
    const struct {
        const char *line;
        TDesignKey key;
        QString text;
        const char *message;
    } cases[] = {
        {"Fy=36,5", TDesignKey::Fy, QStringLiteral("36,5"),
         "Fy: '36,5' is not a number"
         " (the file takes a point as decimal separator)"},
        {"Fy=1e400", TDesignKey::Fy, QStringLiteral("1e400"), "Fy: '1e400' is not a number"},
        {"Lb=nan", TDesignKey::Lb, QStringLiteral("nan"), "Lb: 'nan' is not a number"},
        {"Cb=", TDesignKey::Cb, QString(), "Cb is empty"},
        {"Method=bogus", TDesignKey::Method, QStringLiteral("bogus"), "Method: 'bogus' is not LRFD or ASD"},
        {"TensionField=yes", TDesignKey::TensionField, QStringLiteral("yes"),
         "Tension field action: 'yes' is not 0 or 1"},
        {"Mu=-", TDesignKey::Mu, QStringLiteral("-"), "Mu: '-' is not a number"},
        {"CompressionFlange=left", TDesignKey::CompressionFlange, QStringLiteral("left"),
         "The compression flange: 'left' is not Top or Bottom"},
    };
    // Each bad value stays in Design as its own text, and ReadDesignTexts reports it. 36,5 gets
    // the note on decimal points, 1e400 and nan count as not a number, and an empty Cb is called
    // empty.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        // The [Design] section is appended to a fresh document, so it holds only Vu=80 and the one
        // bad key. Every other design key is missing.
        const QByteArray bytes = WriteInputFileBytes({}, GirderG1()) + "[Design]\r\nVu=80\r\n" + c.line + "\r\n";
        const TInputFileReadResult read = ReadInputFileBytes(bytes);
        EXPECT_EQ(read.Data.Design[c.key], c.text);
        TDesignInputs values;
        EXPECT_EQ(ReadDesignTexts(read.Data.Design, values), c.message);
        EXPECT_EQ(values.Vu, 80) << "the good ones still read";

        // Saved again as read: the same bytes, keys missing from the file added after them.
        const QByteArray written = WriteInputFileBytes(bytes, read.Data);
        // Saving keeps every existing byte and adds the missing design keys after them, so the bad
        // line is written back untouched.
        EXPECT_TRUE(written.startsWith(bytes)) << Printable(written);
        EXPECT_TRUE(written.contains("\r\n" + QByteArray(c.line) + "\r\n"));
        EXPECT_EQ(ReadInputFileBytes(written).Data, read.Data); // what the fuzz target asks
    }
}

TEST(InputFile, DemandsAreWrittenOnlyOnceGiven)
{
    TInputFileData data = GirderG1();
    data.Design[TDesignKey::Lb] = QStringLiteral("20");
    // Lb is set so that the section exists. Mu and Vu, empty, are then left out of a fresh write,
    // and a second save gives the same bytes.
    const QByteArray without = WriteInputFileBytes({}, data);
    EXPECT_FALSE(without.contains("Mu=")) << Printable(without);
    EXPECT_FALSE(without.contains("Vu="));
    EXPECT_EQ(WriteInputFileBytes(without, ReadInputFileBytes(without).Data), without) << "saved again: the same bytes";

    data.Design[TDesignKey::Mu] = QStringLiteral("500");
    data.Design[TDesignKey::Vu] = QStringLiteral("120.5");
    const QByteArray with = WriteInputFileBytes(without, data);
    // Given demands go at the end of the section, Mu before Vu, after the default keys already
    // written.
    EXPECT_EQ(with, without + "Mu=500\r\nVu=120.5\r\n");
    EXPECT_EQ(ReadInputFileBytes(with).Data, data);

    // Taken away again: the keys stay, empty, and read as not given.
    data.Design[TDesignKey::Mu] = QString();
    const QByteArray cleared = WriteInputFileBytes(with, data);
    // Once in the file, an emptied Mu stays as an empty key, reads as not given, and does not stop
    // Vu from reading.
    EXPECT_EQ(cleared, without + "Mu=\r\nVu=120.5\r\n");
    TDesignInputs read;
    EXPECT_EQ(ReadDesignTexts(ReadInputFileBytes(cleared).Data.Design, read), "");
    EXPECT_FALSE(read.Mu);
    EXPECT_EQ(read.Vu, 120.5);

    // Demands alone make the section.
    TInputFileData demandOnly = GirderG1();
    demandOnly.Design[TDesignKey::Vu] = QStringLiteral("80");
    // With only Vu given, the default keys are written before it, so the section ends with
    // Method=LRFD and then Vu=80.
    EXPECT_TRUE(WriteInputFileBytes({}, demandOnly).endsWith("Method=LRFD\r\nVu=80\r\n"));
}

// The bottom flange in compression is one more key, there only while it is chosen: a
// document with the top flange in compression keeps the bytes it always had.
TEST(InputFile, BottomFlangeInCompressionIsWrittenOnlyWhileChosen)
{
    TInputFileData data = GirderG1();
    data.Design[TDesignKey::Lb] = QStringLiteral("11.7");
    const QByteArray top = WriteInputFileBytes({}, data);
    // With the top flange, the section ends at Method=LRFD and has no CompressionFlange key.
    EXPECT_TRUE(top.endsWith("[Design]\r\nFy=50\r\nLb=11.7\r\nCb=1\r\nStiffenerSpacing=\r\nTensionField=0\r\n"
                             "Method=LRFD\r\n"))
        << Printable(top);

    TInputFileData bottom = data;
    bottom.Design[TDesignKey::CompressionFlange] = QStringLiteral("Bottom");
    const QByteArray bytes = WriteInputFileBytes(top, bottom);
    // Choosing Bottom over that file appends exactly one line, and saving again changes nothing.
    EXPECT_EQ(bytes, top + "CompressionFlange=Bottom\r\n");
    EXPECT_EQ(ReadInputFileBytes(bytes).Data, bottom);
    EXPECT_EQ(WriteInputFileBytes(bytes, bottom), bytes);
    TDesignInputs read;
    EXPECT_EQ(ReadDesignTexts(ReadInputFileBytes(bytes).Data.Design, read), "");
    EXPECT_EQ(read.CompressionFlange, TCompressionFlange::Bottom);

    // The choice alone makes the section; its text is the one DesignTextsOf gives.
    TDesignInputs onlyBottom;
    onlyBottom.CompressionFlange = TCompressionFlange::Bottom;
    TInputFileData own = GirderG1();
    own.Design = DesignTextsOf(onlyBottom);
    EXPECT_TRUE(WriteInputFileBytes({}, own).endsWith("Method=LRFD\r\nCompressionFlange=Bottom\r\n"));
    // DesignTextsOf of default inputs equals the default texts, so a top flange adds no text and
    // no key.
    EXPECT_EQ(DesignTextsOf(TDesignInputs()), TDesignTexts()) << "the top flange is no text";

    // Back to the top flange: the key goes, and the file is the one the top flange wrote.
    EXPECT_EQ(WriteInputFileBytes(bytes, data), top);
}

} // namespace
} // namespace sp

namespace sp {
namespace {

TInputFileData WithGirder()
{
    // GirderG1 with the girder section in use: span, dead and live texts, two point loads of three
    // texts each, and two braces.
    TInputFileData data = GirderG1();
    data.GirderUsed = true;
    data.Girder.Span = QStringLiteral("60");
    data.Girder.Dead = QStringLiteral("0.5");
    data.Girder.Live = QStringLiteral("1.25");
    data.Girder.Points = {{QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("15")},
                          {QStringLiteral("45.5"), QStringLiteral("0"), QStringLiteral("8")}};
    data.Girder.Braces = {QStringLiteral("20"), QStringLiteral("40")};
    return data;
}

TEST(InputFile, TheGirderHasItsOwnSectionOnlyOnceUsed)
{
    TInputFileData data = GirderG1();
    // Span is filled in, but GirderUsed stays false, so nothing of the girder is written and the
    // bytes still equal new.input.
    data.Girder.Span = QStringLiteral("60"); // not used: not written
    ExpectSameBytes(Contents(DataPath("new.input")), WriteInputFileBytes({}, data));
    const TInputFileReadResult plain = ReadInputFileBytes(Contents(DataPath("new.input")));
    // A file without [Girder] reads with GirderUsed false and default girder texts.
    EXPECT_FALSE(plain.Data.GirderUsed);
    EXPECT_EQ(plain.Data.Girder, TGirderTexts());

    const QByteArray bytes = WriteInputFileBytes({}, WithGirder());
    // The designed sections first and unchanged, the girder's after them.
    EXPECT_TRUE(bytes.startsWith(Contents(DataPath("new.input"))));
    // Each point load is one key, numbered from 1, joining its three texts with commas, and braces
    // are numbered the same way. ContinuousBracing, LiveLimit and TotalLimit follow with their
    // defaults 0, 360 and 240.
    EXPECT_EQ(bytes.mid(Contents(DataPath("new.input")).size()),
              QByteArray("[Girder]\r\nSpan=60\r\nDead=0.5\r\nLive=1.25\r\nPoint1=20,10,15\r\nPoint2=45.5,0,8\r\n"
                         "Brace1=20\r\nBrace2=40\r\nContinuousBracing=0\r\nLiveLimit=360\r\nTotalLimit=240\r\n"));
    const TInputFileReadResult read = ReadInputFileBytes(bytes);
    EXPECT_TRUE(read.Data.GirderUsed);
    EXPECT_EQ(read.Data, WithGirder());
    EXPECT_EQ(WriteInputFileBytes(bytes, read.Data), bytes) << "a second save changes nothing";
}

TEST(InputFile, FewerPointLoadsAndBracesLeaveNoStaleKeys)
{
    const QByteArray before = WriteInputFileBytes({}, WithGirder());
    TInputFileData fewer = WithGirder();
    fewer.Girder.Points.resize(1);
    fewer.Girder.Braces.clear();
    fewer.Girder.ContinuousBracing = true;
    // Point and brace keys beyond the new counts are removed, so no Point2 or Brace key remains.
    // This is unlike comment lines, whose extra keys stay in the file.
    const QByteArray after = WriteInputFileBytes(before, fewer);
    EXPECT_TRUE(after.contains("Point1=20,10,15\r\n"));
    EXPECT_FALSE(after.contains("Point2"));
    EXPECT_FALSE(after.contains("Brace"));
    EXPECT_TRUE(after.contains("ContinuousBracing=1\r\n"));
    EXPECT_EQ(ReadInputFileBytes(after).Data, fewer);

    // Cleared (as Clear Fields leaves it) over a file that had the section: kept up to date.
    TInputFileData cleared = GirderG1();
    const QByteArray again = WriteInputFileBytes(after, cleared);
    // Data with the girder unused, written over a file that has [Girder], keeps the section with
    // empty span, dead and live and no point keys.
    EXPECT_TRUE(again.contains("[Girder]\r\nSpan=\r\nDead=\r\nLive=\r\nContinuousBracing=0\r\n"));
    EXPECT_FALSE(again.contains("Point1"));
}

TEST(InputFile, GirderKeysReadWhateverTheirCaseAndTextsThatDoNotReadAreKept)
{
    const QByteArray bytes = "[Program]\r\nName=vorl\r\n[girder]\r\nspan=60\r\npoint1=12,5,10\r\npoint2=1,5,6,5\r\n"
                             "POINT4=9,9,9\r\nbrace1=2,5\r\ncontinuousbracing=yes\r\n";
    // POINT4 is ignored because point3 is missing: loads are read from Point1 up to the first gap.
    const TInputFileReadResult read = ReadInputFileBytes(bytes);
    EXPECT_TRUE(read.Data.GirderUsed);
    const TGirderTexts &texts = read.Data.Girder;
    EXPECT_EQ(texts.Span, QStringLiteral("60"));
    EXPECT_EQ(texts.Dead, QString());
    ASSERT_EQ(texts.Points.size(), 2u) << "read up to the first missing number";
    EXPECT_EQ(texts.Points[0],
              (TGirderTexts::TPointLoadTexts{QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("10")}));
    // point2 has three commas, and the third text takes everything after the second comma, 6,5.
    // ReadGirderTexts then reports that text.
    EXPECT_EQ(texts.Points[1].PL, QStringLiteral("6,5")) << "a decimal comma stays for the message";
    EXPECT_EQ(texts.Braces, std::vector<QString>{QStringLiteral("2,5")});
    // ContinuousBracing=yes reads as unchecked, the absent LiveLimit takes 360, and the brace
    // keeps its comma text for the message.
    EXPECT_FALSE(texts.ContinuousBracing);
    EXPECT_EQ(texts.LiveLimit, QStringLiteral("360"));
    TGirderInputs girder;
    EXPECT_EQ(ReadGirderTexts(texts, girder), "Point load 2: PL: '6,5' is not a number (the file takes a point as "
                                              "decimal separator)");
    // Written back as read.
    EXPECT_TRUE(WriteInputFileBytes(bytes, read.Data).contains("point2=1,5,6,5\r\n"));
}

// A user whose desktop writes a decimal comma still gets a file that takes points.
TEST(InputFile, TheGirderSectionHoldsPointsInAGermanLocale)
{
    ASSERT_TRUE(test::LocaleInstalled(test::kCommaLocale)) << test::MissingLocaleMessage(test::kCommaLocale);
    // The test needs the comma locale installed. Both the scoped numeric locale and the Qt default
    // locale use a decimal comma while the texts are made and written.
    const test::TScopedNumericLocale numeric(test::kCommaLocale);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TInputFileData data = GirderG1();
    data.GirderUsed = true;
    TGirderInputs girder;
    girder.Span = 62.5;
    girder.Live = 1.25;
    girder.Points = {{12.5, 0.75, 2.5}};
    girder.Braces = {31.25};
    data.Girder = GirderTextsOf(girder);
    const QByteArray bytes = WriteInputFileBytes({}, data);
    // The earlier Qt default is restored right after writing, so the read below runs under it.
    QLocale::setDefault(before);
    // Dead was never set, so GirderTextsOf gives 0 for it. Every number is written with a point,
    // and reading gives back the same inputs.
    EXPECT_TRUE(bytes.contains("Span=62.5\r\nDead=0\r\nLive=1.25\r\nPoint1=12.5,0.75,2.5\r\nBrace1=31.25\r\n"));
    TGirderInputs read;
    EXPECT_EQ(ReadGirderTexts(ReadInputFileBytes(bytes).Data.Girder, read), "");
    EXPECT_EQ(read, girder);
}

} // namespace
} // namespace sp
