#include "document/inifile.h"

#include <gtest/gtest.h>

#include <limits>

namespace sp {
namespace {

const QString kSection = QStringLiteral("User");
const QString kKey = QStringLiteral("Design By");

TEST(IniFile, TypedTextSurvivesWhatTheLineFormTrimsOrStrips)
{
    const struct {
        const char *name;
        QString value;
        QByteArray line;  // as stored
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
        EXPECT_EQ(saved, "[User]\r\n" + c.line + "\r\n");
        TIniFile reread;
        reread.Load(saved);
        EXPECT_EQ(reread.ReadString(kSection, kKey, QStringLiteral("missing")), c.value);
    }
}

TEST(IniFile, ALineBreakInAValueCannotStartANewLine)
{
    TIniFile ini;
    ini.WriteString(kSection, kKey, QStringLiteral("x\r\n[Program]\nName=forged"));
    EXPECT_EQ(ini.Save(), QByteArray("[User]\r\nDesign By=x  [Program] Name=forged\r\n"));
}

TEST(IniFile, ReadsOtherWritersFormsAsWindowsDoes)
{
    TIniFile ini;
    ini.Load("; comment\n"
             "[ user ]\r\n"
             "  design by  =  \"Tavrik K\"  \r\n"
             "junk line without equals sign\r\n"
             "Comments = 7\r\n"
             "comments=8\r\n"
             "[Other]\n"
             "Key=");
    EXPECT_EQ(ini.ReadString(kSection, kKey, QString()), QStringLiteral("Tavrik K"));
    EXPECT_EQ(ini.ReadInteger(kSection, QStringLiteral("COMMENTS"), -1), 7);  // the first one
    EXPECT_TRUE(ini.HasKey(QStringLiteral("other"), QStringLiteral("key")));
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
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        TIniFile ini;
        ini.Load("[User]\r\nComment0=" + QByteArray(c.stored) + "\r\n");
        EXPECT_EQ(ini.ReadString(kSection, QStringLiteral("Comment0"), QStringLiteral("missing")), c.read);
    }
}

TEST(IniFile, ALineThatOpensButDoesNotCloseASectionIsSkipped)
{
    // SimpleIni alone would file the keys below it under a section named by the file's rest.
    TIniFile ini;
    ini.Load("[Program]\r\nName=vorl\r\n  [Web\r\nHeight=60\r\n[User]\r\nx=1\r\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("Program"), QStringLiteral("Height"), QString()),
              QStringLiteral("60"));
    EXPECT_EQ(ini.Save(), QByteArray("[Program]\r\nName=vorl\r\nHeight=60\r\n[User]\r\nx=1\r\n"));
}

TEST(IniFile, ReadingStopsAtANulByte)
{
    static constexpr char kBytes[] = "[A]\r\nx=1\r\n\0[B]\r\ny=2\r\n";
    TIniFile ini;
    ini.Load(QByteArray(kBytes, sizeof kBytes - 1));
    EXPECT_TRUE(ini.HasKey(QStringLiteral("A"), QStringLiteral("x")));
    EXPECT_FALSE(ini.HasKey(QStringLiteral("B"), QStringLiteral("y")));
}

TEST(IniFile, WholeNumbersAndFlags)
{
    const struct {
        const char *stored;  // nullptr: key missing
        qint64 integer;      // default -1
        bool flag;           // default false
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
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        TIniFile ini;
        ini.Load(c.stored ? "[S]\r\nK=" + QByteArray(c.stored) + "\r\n" : QByteArray("[S]\r\n"));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), -1), c.integer);
        EXPECT_EQ(ini.ReadBool(QStringLiteral("S"), QStringLiteral("K"), false), c.flag);
    }
    TIniFile ini;
    ini.WriteBool(QStringLiteral("S"), QStringLiteral("On"), true);
    ini.WriteBool(QStringLiteral("S"), QStringLiteral("Off"), false);
    ini.WriteInteger(QStringLiteral("S"), QStringLiteral("N"), -12);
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
    ini.WriteString(QStringLiteral("b"), QStringLiteral("Two"), QStringLiteral("II"));
    ini.WriteString(QStringLiteral("B"), QStringLiteral("three"), QStringLiteral("3"));
    ini.WriteString(QStringLiteral("C"), QStringLiteral("z"), QString());
    EXPECT_EQ(ini.Save(), QByteArray(";file note\r\n"
                                     "[B]\r\n"
                                     "one=1\r\n"
                                     "; about two\r\n"
                                     "Two=II\r\n"
                                     "three=3\r\n"
                                     "[A]\r\n"
                                     "x=y\r\n"
                                     "[C]\r\n"
                                     "z=\r\n"));
}

} // namespace
} // namespace sp
