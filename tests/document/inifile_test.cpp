/*
 * Tests an INI reader and writer that reads and edits files as the Windows profile functions do.
 * Names match regardless of case and surrounding blanks, the first section and the first key of a
 * name win, one pair of matching quotes is stripped, and reading stops at a NUL byte. Edits are
 * made in place on the loaded lines, so comments, unread lines, line breaks and encoding keep
 * their bytes. Most cases load bytes, write or delete values, compare Save's output byte for byte,
 * then load that output again and read the values back.
 */
#include "document/inifile.h"

#include "bytecompare.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace sp {
namespace {

using test::ExpectSameBytes;
using test::LiteralBytes;

// The section and key most cases write. The key holds an inner blank, which a stored line must
// keep.
const QString kSection = QStringLiteral("User");
const QString kKey = QStringLiteral("Design By");

TEST(IniFile, TypedTextSurvivesWhatTheLineFormTrimsOrStrips)
{
    // Each value comes with the exact line Save must write for it. Quotes are added only where the
    // value has a blank at either end or is wrapped in one matching pair of quotes. Reading strips
    // one such pair, so it returns the value unchanged.
    const struct {
        const char *name;
        QString value;
        QByteArray line; // as stored
    } cases[] = {
        {"plain", QStringLiteral("TK"), "Design By=TK"},
        {"empty", QString(), "Design By="},
        {"inner blanks", QStringLiteral("J. M. K"), "Design By=J. M. K"},
        {"leading and trailing blanks", QStringLiteral("  indented "), "Design By=\"  indented \""},
        {"tab at the end", QStringLiteral("x\t"), "Design By=\"x\t\""},
        {"in double quotes", QStringLiteral("\"quoted\""), "Design By=\"\"quoted\"\""},
        {"two double quotes", QStringLiteral("\"\""), "Design By=\"\"\"\""},
        {"one double quote", QStringLiteral("\""), "Design By=\""},
        {"quote at one end only", QStringLiteral("\"open"), "Design By=\"open"},
        {"semicolon first", QStringLiteral("; not a comment"), "Design By=; not a comment"},
        {"hash first", QStringLiteral("# not a comment"), "Design By=# not a comment"},
        {"equals signs", QStringLiteral("a=b=c"), "Design By=a=b=c"},
        {"brackets", QStringLiteral("[User]"), "Design By=[User]"},
        {"multi-line marker", QStringLiteral("<<<END"), "Design By=<<<END"},
        {"in single quotes", QStringLiteral("'x'"), "Design By=\"'x'\""},
        {"two single quotes", QStringLiteral("''"), "Design By=\"''\""},
        {"one single quote", QStringLiteral("'"), "Design By='"},
        {"single quote at one end only", QStringLiteral("'open"), "Design By='open"},
        {"different quotes at the ends", QStringLiteral("'x\""), "Design By='x\""},
        {"apostrophes inside", QStringLiteral("O'Neil's"), "Design By=O'Neil's"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TIniFile ini;
        ini.WriteString(kSection, kKey, c.value);
        const QByteArray saved = ini.Save();
        // A new file holds a section line and one key line, both ending in CRLF.
        EXPECT_EQ(saved, "[User]\r\n" + c.line + "\r\n");
        TIniFile reread;
        reread.Load(saved);
        // The default "missing" shows that an empty value still reads as present.
        EXPECT_EQ(reread.ReadString(kSection, kKey, QStringLiteral("missing")), c.value);
    }
}

TEST(IniFile, ALineBreakInAValueCannotStartANewLine)
{
    TIniFile ini;
    // Each CR and LF becomes a blank, so a value cannot add a section or key line. CRLF turns into
    // two blanks, and the lone LF into one.
    ini.WriteString(kSection, kKey, QStringLiteral("x\r\n[Program]\nName=forged"));
    EXPECT_EQ(ini.Save(), QByteArray("[User]\r\nDesign By=x  [Program] Name=forged\r\n"));
}

TEST(IniFile, ReadsOtherWritersFormsAsWindowsDoes)
{
    TIniFile ini;
    // Section and key names are matched regardless of case, with surrounding blanks trimmed. The
    // value's blanks and quotes are stripped, the line without an equals sign is skipped, and LF
    // line ends and a last line without a break read too.
    ini.Load("; comment\n"
             "[ user ]\r\n"
             "  design by  =  \"Tavrik K\"  \r\n"
             "junk line without equals sign\r\n"
             "Comments = 7\r\n"
             "comments=8\r\n"
             "[Other]\n"
             "Key=");
    EXPECT_EQ(ini.ReadString(kSection, kKey, QString()), QStringLiteral("Tavrik K"));
    EXPECT_EQ(ini.ReadInteger(kSection, QStringLiteral("COMMENTS"), -1), 7); // the first one
    EXPECT_TRUE(ini.HasKey(QStringLiteral("other"), QStringLiteral("key")));
    // An empty value is present, so the default "x" is not returned.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Other"), QStringLiteral("Key"), QStringLiteral("x")), QString());
    EXPECT_FALSE(ini.HasKey(QStringLiteral("Other"), QStringLiteral("Missing")));
    EXPECT_FALSE(ini.HasKey(QStringLiteral("Missing"), QStringLiteral("Key")));
}

TEST(IniFile, StripsOnePairOfMatchingQuotesAsWindowsDoes)
{
    const struct {
        const char *stored;
        QString read;
    } cases[] = {
        {"'single'", QStringLiteral("single")},
        {"\"double\"", QStringLiteral("double")},
        {"  'blanks outside'  ", QStringLiteral("blanks outside")},
        {"' blanks inside '", QStringLiteral(" blanks inside ")},
        {"''", QString()},
        {"'", QStringLiteral("'")},
        {"'x\"", QStringLiteral("'x\"")},
        {"''twice''", QStringLiteral("'twice'")},
        {"\"'mixed'\"", QStringLiteral("'mixed'")},
        {"it's", QStringLiteral("it's")},
    };
    // Stored "''" reads as empty, a lone or unmatched quote stays, and only the outer pair of
    // "''twice''" goes.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        TIniFile ini;
        ini.Load("[User]\r\nComment0=" + QByteArray(c.stored) + "\r\n");
        EXPECT_EQ(ini.ReadString(kSection, QStringLiteral("Comment0"), QStringLiteral("missing")), c.read);
    }
}

TEST(IniFile, ALineThatOpensButDoesNotCloseASectionIsSkipped)
{
    // Neither a section nor a key: the keys below it stay in the section before, and the
    // line itself stays in the file.
    const QByteArray bytes("[Program]\r\nName=vorl\r\n  [Web\r\nHeight=60\r\n[User]\r\nx=1\r\n");
    TIniFile ini;
    ini.Load(bytes);
    // Height, below the unclosed section line, is found under Program.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Program"), QStringLiteral("Height"), QString()), QStringLiteral("60"));
    EXPECT_FALSE(ini.HasSection(QStringLiteral("Web")));
    // Save gives the unchanged file back byte for byte, the skipped line included.
    ExpectSameBytes(bytes, ini.Save());
}

TEST(IniFile, ReadingStopsAtANulByte)
{
    // sizeof counts the literal's own terminating NUL, so one is taken off to keep just the
    // literal's bytes, the embedded NUL among them.
    static constexpr char kBytes[] = "[A]\r\nx=1\r\n\0[B]\r\ny=2\r\n";
    TIniFile ini;
    ini.Load(QByteArray(kBytes, sizeof kBytes - 1));
    EXPECT_TRUE(ini.HasKey(QStringLiteral("A"), QStringLiteral("x")));
    EXPECT_FALSE(ini.HasKey(QStringLiteral("B"), QStringLiteral("y")));

    // The line that holds the NUL is not read either: only whole lines are.
    static constexpr char kInLine[] = "[A]\r\nx=1\r\ny=2\0junk\r\nz=3\r\n";
    ini.Load(QByteArray(kInLine, sizeof kInLine - 1));
    EXPECT_TRUE(ini.HasKey(QStringLiteral("A"), QStringLiteral("x")));
    EXPECT_FALSE(ini.HasKey(QStringLiteral("A"), QStringLiteral("y")));
    EXPECT_FALSE(ini.HasKey(QStringLiteral("A"), QStringLiteral("z")));
}

TEST(IniFile, ReadsTheFirstSectionAndTheFirstKeyOfANameAsWindowsDoes)
{
    TIniFile ini;
    ini.Load("[User]\r\nDesign By=first\r\ndesign by=second\r\n"
             "[Web]\r\nHeight=60\r\n"
             "[ USER ]\r\nDesign By=third\r\nComments=2\r\n");
    EXPECT_EQ(ini.ReadString(kSection, kKey, QString()), QStringLiteral("first"));
    // A key only the second section of the name holds is missing, as Windows reads it.
    EXPECT_FALSE(ini.HasKey(kSection, QStringLiteral("Comments")));
    EXPECT_EQ(ini.ReadInteger(kSection, QStringLiteral("Comments"), -1), -1);
    // HasSection still finds the name, through its first section.
    EXPECT_TRUE(ini.HasSection(QStringLiteral("user")));
}

TEST(IniFile, WholeNumbersAndFlags)
{
    const struct {
        const char *stored; // nullptr: key missing
        qint64 integer;     // default -1
        bool flag;          // default false
    } cases[] = {
        {"0", 0, false},
        {"1", 1, true},
        {"2", 2, true},
        {"-3", -3, true},
        {"+4", 4, true},
        {"007", 7, true},
        {"00", 0, false},
        {"-0", 0, false},
        {" 5 ", 5, true},
        {"99999999999999999999999", std::numeric_limits<qint64>::max(), true},
        {"-99999999999999999999999", -std::numeric_limits<qint64>::max(), true},
        {"", -1, false},
        {"yes", -1, false},
        {"true", -1, false},
        {"1.0", -1, false},
        {"1e3", -1, false},
        {"0x10", -1, false},
        {"1 2", -1, false},
        {"+", -1, false},
        {"-", -1, false},
        {"\"12\"", 12, true},
        {nullptr, -1, false},
    };
    // ReadInteger takes an optional sign and decimal digits with blanks around them, or inside one
    // pair of quotes. Anything else gives the default. Values beyond qint64 clamp to its maximum,
    // and negative ones to minus that maximum rather than to the type's minimum. ReadBool is true
    // for any non-zero whole number.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        TIniFile ini;
        // With a null stored text the section has no K line, so both reads take their defaults.
        ini.Load(c.stored ? "[S]\r\nK=" + QByteArray(c.stored) + "\r\n" : QByteArray("[S]\r\n"));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), -1), c.integer);
        EXPECT_EQ(ini.ReadBool(QStringLiteral("S"), QStringLiteral("K"), false), c.flag);
    }
    TIniFile ini;
    ini.WriteBool(QStringLiteral("S"), QStringLiteral("On"), true);
    ini.WriteBool(QStringLiteral("S"), QStringLiteral("Off"), false);
    ini.WriteInteger(QStringLiteral("S"), QStringLiteral("N"), -12);
    // WriteBool stores 1 or 0 and WriteInteger its decimal text. All three go, in write order,
    // into one new section.
    EXPECT_EQ(ini.Save(), QByteArray("[S]\r\nOn=1\r\nOff=0\r\nN=-12\r\n"));
}

TEST(IniFile, UpdatesInPlaceAndAppendsNewKeysAndSections)
{
    TIniFile ini;
    ini.Load(";file note\r\n"
             "\r\n"
             "[B]\r\n"
             "one=1\r\n"
             "\r\n"
             "; about two\r\n"
             "TWO=2\r\n"
             "two=second\r\n"
             "[A]\r\n"
             "x=y\r\n");
    // Written in other cases, "b" and "Two" update the first matching key, TWO, in place and leave
    // the later duplicate "two" untouched.
    ini.WriteString(QStringLiteral("b"), QStringLiteral("Two"), QStringLiteral("II"));
    // three goes after the last line of B, just before [A].
    ini.WriteString(QStringLiteral("B"), QStringLiteral("three"), QStringLiteral("3"));
    // The new section C goes at the end, and its empty value is written as nothing after the
    // equals sign.
    ini.WriteString(QStringLiteral("C"), QStringLiteral("z"), QString());
    ExpectSameBytes(QByteArray(";file note\r\n"
                               "\r\n"
                               "[B]\r\n"
                               "one=1\r\n"
                               "\r\n"
                               "; about two\r\n"
                               "TWO=II\r\n"
                               "two=second\r\n"
                               "three=3\r\n"
                               "[A]\r\n"
                               "x=y\r\n"
                               "[C]\r\n"
                               "z=\r\n"),
                    ini.Save());
}

// A deleted key reads as missing: every line of it in the section that counts goes, and
// nothing else changes; a key written after it goes after the section's last key line.
TEST(IniFile, DeletesAKeyAndNothingElse)
{
    TIniFile ini;
    ini.Load("[B]\r\n"
             "one=1\r\n"
             "Gone=a\r\n"
             "; kept\r\n"
             "two=2\r\n"
             " gone =b\r\n"
             "\r\n"
             "[A]\r\n"
             "gone=other section\r\n"
             "[b]\r\n"
             "gone=a repeated section, never read\r\n");
    // Names match regardless of case and blanks, so both the Gone and the " gone " lines leave B.
    // The key in A and the repeated [b] section stay.
    ini.DeleteKey(QStringLiteral("b"), QStringLiteral("GONE"));
    EXPECT_FALSE(ini.HasKey(QStringLiteral("B"), QStringLiteral("gone")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("gone"), QString()), QStringLiteral("other section"));
    // Deleting a missing key, or a key of a missing section, changes nothing.
    ini.DeleteKey(QStringLiteral("B"), QStringLiteral("missing"));
    ini.DeleteKey(QStringLiteral("Missing"), QStringLiteral("gone"));
    // three goes after "two=2", the last key line left in B, and before the blank line.
    ini.WriteString(QStringLiteral("B"), QStringLiteral("three"), QStringLiteral("3"));
    ExpectSameBytes(QByteArray("[B]\r\n"
                               "one=1\r\n"
                               "; kept\r\n"
                               "two=2\r\n"
                               "three=3\r\n"
                               "\r\n"
                               "[A]\r\n"
                               "gone=other section\r\n"
                               "[b]\r\n"
                               "gone=a repeated section, never read\r\n"),
                    ini.Save());

    // The section's only key gone, a new one follows the section line.
    TIniFile only;
    only.Load("[S]\r\nk=1\r\n; note\r\n[T]\r\n");
    only.DeleteKey(QStringLiteral("S"), QStringLiteral("k"));
    only.WriteString(QStringLiteral("S"), QStringLiteral("n"), QStringLiteral("2"));
    ExpectSameBytes(QByteArray("[S]\r\nn=2\r\n; note\r\n[T]\r\n"), only.Save());
}

// As WritePrivateProfileString edits a file: only the values written change; a missing key
// goes after the last key line of the first section of its name, a missing section at the
// end; every other line keeps its bytes, and new lines end as the file's first line does.
TEST(IniFile, EditsAFileInPlaceAsWindowsDoes)
{
    struct TWrite {
        const char *section;
        const char *key;
        const char *value;
    };
    // The cases cover CRLF, LF, CR alone and mixed line ends, a last line without a break, NUL
    // bytes, and keys before any section line, which belong to no named section.
    const struct {
        const char *name;
        QByteArray before;
        std::vector<TWrite> writes;
        QByteArray after;
    } cases[] = {
        {"comment lines, blank lines and lines without an equals sign stay",
         "; made by hand\r\n\r\n[User]\r\n; who\r\nDesign By=TK\r\nnot a key\r\n\r\n"
         "[Web]\r\nHeight=60\r\n; end of file\r\n",
         {{"User", "Design By", "AB"}, {"User", "Comments", "1"}, {"Web", "Thickness", "0.5"}},
         "; made by hand\r\n\r\n[User]\r\n; who\r\nDesign By=AB\r\nComments=1\r\nnot a key\r\n\r\n"
         "[Web]\r\nHeight=60\r\nThickness=0.5\r\n; end of file\r\n"},
        {"LF file: new keys and sections end with LF",
         "[User]\ncomments=1\nComment0=a\n",
         {{"User", "Comments", "2"}, {"User", "Comment1", "b"}, {"Program", "Name", "vorl"}},
         "[User]\ncomments=2\nComment0=a\nComment1=b\n[Program]\nName=vorl\n"},
        {"the key keeps its spelling and all before the equals sign",
         "[user]\r\n  COMMENTS = 7  \r\n",
         {{"User", "Comments", "3"}},
         "[user]\r\n  COMMENTS =3\r\n"},
        {"a value that already reads the same is not rewritten",
         "[Program]\r\n name = vorl \r\nVersion='1'\r\n",
         {{"Program", "Name", "vorl"}, {"Program", "Version", "1"}},
         "[Program]\r\n name = vorl \r\nVersion='1'\r\n"},
        {"duplicate sections: the first is written, the second stays as it is",
         "[User]\r\nDesign By=A\r\n[Web]\r\nHeight=1\r\n[user]\r\nDesign By=B\r\nComments=5\r\n",
         {{"User", "Design By", "C"}, {"User", "Comments", "0"}},
         "[User]\r\nDesign By=C\r\nComments=0\r\n[Web]\r\nHeight=1\r\n[user]\r\nDesign By=B\r\nComments=5\r\n"},
        {"duplicate keys: the first is written",
         "[User]\r\nComments=2\r\ncomments=9\r\n",
         {{"User", "Comments", "3"}},
         "[User]\r\nComments=3\r\ncomments=9\r\n"},
        {"a section without keys gets its first one right after its section line",
         "[User]\r\n; nothing yet\r\n\r\n[Web]\r\n",
         {{"User", "Design By", "TK"}},
         "[User]\r\nDesign By=TK\r\n; nothing yet\r\n\r\n[Web]\r\n"},
        {"no line break at the end: one is added before a new line",
         "[User]\r\nDesign By=TK",
         {{"User", "Comments", "0"}, {"Program", "Name", "vorl"}},
         "[User]\r\nDesign By=TK\r\nComments=0\r\n[Program]\r\nName=vorl\r\n"},
        {"no line break at the end after a comment",
         "[User]\r\nDesign By=TK\r\n; end",
         {{"User", "Comments", "0"}, {"Program", "Name", "vorl"}},
         "[User]\r\nDesign By=TK\r\nComments=0\r\n; end\r\n[Program]\r\nName=vorl\r\n"},
        {"a changed last line without a line break keeps having none",
         "[User]\r\nDesign By=TK",
         {{"User", "Design By", "AB"}},
         "[User]\r\nDesign By=AB"},
        {"mixed line breaks: new lines take the first line's",
         "[User]\nA=1\r\nB=2\r\n",
         {{"User", "C", "3"}},
         "[User]\nA=1\r\nB=2\r\nC=3\n"},
        {"CR alone ends lines", "[User]\rA=1\r", {{"User", "A", "2"}, {"User", "B", "3"}}, "[User]\rA=2\rB=3\r"},
        {"a NUL line and all after it stay; a new section goes before them",
         LiteralBytes("[A]\r\nx=1\r\n\0[B]\r\ny=2\r\n"),
         {{"A", "x", "2"}, {"B", "y", "3"}},
         LiteralBytes("[A]\r\nx=2\r\n[B]\r\ny=3\r\n\0[B]\r\ny=2\r\n")},
        {"a NUL inside a line",
         LiteralBytes("[A]\r\nx=1\r\nnote\0 more\r\n[C]\r\nz=1\r\n"),
         {{"A", "y", "2"}},
         LiteralBytes("[A]\r\nx=1\r\ny=2\r\nnote\0 more\r\n[C]\r\nz=1\r\n")},
        {"a section line with blanks inside the brackets and text after them",
         "[ User ] ; people\r\nA=1\r\n",
         {{"User", "A", "2"}, {"User", "B", "3"}},
         "[ User ] ; people\r\nA=2\r\nB=3\r\n"},
        {"keys before the first section line belong to no section",
         "A=1\r\n[User]\r\n",
         {{"User", "A", "2"}},
         "A=1\r\n[User]\r\nA=2\r\n"},
    };
    // Each case writes its values in order and compares the saved bytes exactly. It then reads
    // every value back from those bytes, so an edit must keep the file's form and still read as
    // written.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TIniFile ini;
        ini.Load(c.before);
        for (const TWrite &w : c.writes)
            ini.WriteString(QString::fromLatin1(w.section), QString::fromLatin1(w.key), QString::fromLatin1(w.value));
        const QByteArray saved = ini.Save();
        ExpectSameBytes(c.after, saved);
        TIniFile reread;
        reread.Load(saved);
        for (const TWrite &w : c.writes) {
            EXPECT_EQ(reread.ReadString(QString::fromLatin1(w.section), QString::fromLatin1(w.key), QString()),
                      QString::fromLatin1(w.value))
                << w.section << "/" << w.key;
        }
    }
}

// Lines the program does not write keep their bytes, so the file keeps its encoding while
// that can hold what is written; a file with nothing but ASCII left of it is encoded as a
// new file is.
TEST(IniFile, KeepsTheFileEncodingWhileItHoldsTheText)
{
    // Each case writes the Design By key, and the other lines decide the file's encoding, as the
    // case names say.
    const struct {
        const char *name;
        QByteArray before;
        QString designBy;
        QByteArray after;
    } cases[] = {
        {"UTF-8 file, a Windows-1252 letter", "[Notes]\r\nBy=M\xC3\xBCller\r\n[User]\r\nDesign By=x\r\n",
         QStringLiteral("é"), "[Notes]\r\nBy=M\xC3\xBCller\r\n[User]\r\nDesign By=\xC3\xA9\r\n"},
        {"Windows-1252 file, a Windows-1252 letter", "[Notes]\r\nBy=M\xFCller\r\n[User]\r\nDesign By=x\r\n",
         QStringLiteral("é"), "[Notes]\r\nBy=M\xFCller\r\n[User]\r\nDesign By=\xE9\r\n"},
        {"Windows-1252 file, a letter it cannot hold: all of it moves to UTF-8",
         "[Notes]\r\nBy=M\xFCller\r\n[User]\r\nDesign By=x\r\n", QStringLiteral("Ω"),
         "[Notes]\r\nBy=M\xC3\xBCller\r\n[User]\r\nDesign By=\xCE\xA9\r\n"},
        {"UTF-8 byte-order mark stays", "\xEF\xBB\xBF[User]\r\nDesign By=x\r\n", QStringLiteral("é"),
         "\xEF\xBB\xBF[User]\r\nDesign By=\xC3\xA9\r\n"},
        {"ASCII file: as a new file", "[User]\r\nDesign By=x\r\n", QStringLiteral("é"), "[User]\r\nDesign By=\xE9\r\n"},
        {"non-ASCII only in the line written: as a new file", "[User]\r\nDesign By=\xCE\xA9\r\n", QStringLiteral("é"),
         "[User]\r\nDesign By=\xE9\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TIniFile ini;
        ini.Load(c.before);
        // Every case writes over the same key, so only that line's bytes and the encoding may
        // change.
        ini.WriteString(kSection, kKey, c.designBy);
        const QByteArray saved = ini.Save();
        ExpectSameBytes(c.after, saved);
        TIniFile reread;
        reread.Load(saved);
        // The value is read back after each save, so whichever encoding was kept, loading must
        // recognise it again.
        EXPECT_EQ(reread.ReadString(kSection, kKey, QString()), c.designBy);
    }
}

} // namespace
} // namespace sp
