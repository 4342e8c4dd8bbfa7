// sectionprops-cli --save: the window's Save As and Save run from the command line.
#include "clirun.h"
#include "examplegirder.h"
#include "filesizelimit.h"

#include "document/inputfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using sp::test::Cli;
using sp::test::CliRun;

// The locale and date are fixed, so that a --save run and a printing run produce the same report
// byte for byte. The newline in the comments should become two comment lines.
const std::vector<std::string> kHead = {"--locale",    "en_US", "--date",     "2026-12-17",
                                        "--design-by", "TK",    "--comments", "Girder G1\nspan 60 ft"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A file that cannot be opened gives "<missing>" rather than empty bytes, so it never compares
// equal to an expected empty file.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // ASSERT inside a void helper returns only from the helper, and the result of the write itself
    // is not checked.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QStringList Entries(const QString &folder)
{
    // Hidden entries are listed too, so a leftover temporary file from a save shows up in the
    // comparison. The sort makes the order independent of the file system.
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
}

// A printed report as the saved text file holds it: every line ended by CR LF.
QByteArray AsTextFile(std::string printed)
{
    QByteArray bytes = QByteArray::fromStdString(printed);
    // Every LF becomes CR LF. This assumes the printed text holds no CR of its own, or the result
    // would contain CR CR LF.
    bytes.replace("\n", "\r\n");
    return bytes;
}

// An input file as a save writes it, with no [Design] section. The test for refused saves changes
// its "Name=vorl" line to make the identity check fail.
const QByteArray kGirder = "[Program]\r\nName=vorl\r\nVersion=1\r\n[Compression Flange]\r\nWidth=14.7\r\n"
                           "Thickness=1.03\r\n[Web]\r\nHeight=14.7\r\nThickness=0.645\r\nUse Beam Depth=0\r\n"
                           "[Tension Flange]\r\nWidth=12\r\nThickness=0.75\r\nUse Compression Flange=0\r\n"
                           "[User]\r\nDesign By=TK\r\nComments=1\r\nComment0=Girder G1\r\n";

TEST(CliSave, SaveAsWritesTheReportAndItsInputFile)
{
    struct Case {
        const char *name;   // as given to --save
        const char *report; // the report file it gives
        const char *format; // the --format whose output the report file holds
    };
    // Only a lower-case ".rtf" suffix selects rich text. Any other name keeps the plain report,
    // and a name without a suffix gets ".txt".
    const Case cases[] = {
        {"g1.txt", "g1.txt", "report"},
        {"g1.rtf", "g1.rtf", "rtf"},
        {"g1", "g1.txt", "report"},     // as the save dialog adds its suffix
        {"g1.RTF", "g1.RTF", "report"}, // only a lower-case .rtf is rich text
    };
    const std::vector<std::string> example = sp::test::ExampleOptions();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder, so Entries sees only the files this run wrote.
        QTemporaryDir dir;
        const CliRun r =
            Cli(Join({example, kHead, {"--save", dir.filePath(QString::fromLatin1(c.name)).toStdString()}}));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        // The input file is always named after the report's base name, "g1", with ".input",
        // whatever the report's suffix is.
        QStringList written = {QStringLiteral("g1.input"), QString::fromLatin1(c.report)};
        written.sort();
        EXPECT_EQ(Entries(dir.path()), written);

        // A second run without --save prints the report to stdout. The saved file must equal it
        // exactly: RTF as printed, text with CR LF line ends.
        const CliRun printed = Cli(Join({example, kHead, {"--format", c.format}}));
        const QByteArray report = Contents(dir.filePath(QString::fromLatin1(c.report)));
        EXPECT_EQ(report,
                  std::string(c.format) == "rtf" ? QByteArray::fromStdString(printed.out) : AsTextFile(printed.out));

        const sp::TInputFileReadResult saved = sp::ReadInputFile(dir.filePath(QStringLiteral("g1.input")));
        ASSERT_TRUE(saved.Ok) << saved.Error.toStdString();
        EXPECT_TRUE(saved.IdentityOk);
        for (std::size_t k = 0; k < sp::kPlateCount; ++k)
            EXPECT_EQ(saved.Data.PlateTexts.Items[k].toStdString(), sp::test::kExampleTexts.Items[k]);
        EXPECT_FALSE(saved.Data.UseBeamDepth);
        EXPECT_EQ(saved.Data.DesignBy, QStringLiteral("TK"));
        EXPECT_EQ(saved.Data.Comments, QStringList({QStringLiteral("Girder G1"), QStringLiteral("span 60 ft")}));
        // No design option was given, so the saved design texts must equal a default TDesignTexts.
        EXPECT_EQ(saved.Data.Design, sp::TDesignTexts());
    }
}

TEST(CliSave, SaveBackUpdatesTheInputFileInPlaceKeepingEveryForeignLine)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("g1.input"));
    QByteArray old = kGirder;
    // A key the program does not know is slipped into the [Web] section. Together with the leading
    // comment line and the trailing [Shop] section, it must survive the save back untouched.
    old.replace("Use Beam Depth=0\r\n", "Use Beam Depth=0\r\nPainted=yes\r\n");
    old = "; saved by hand\r\n" + old + "[Shop]\r\nMark=G1\r\n";
    Put(input, old);

    const std::vector<std::string> options = {"--check",  "--lb",  "20",     "--design-by", "AB",
                                              "--locale", "en_US", "--date", "2026-12-17"};
    // With an input file as the first argument, --save needs no name: the input file is rewritten
    // in place and its report is written beside it.
    const CliRun r = Cli(Join({{input.toStdString(), "--save"}, options}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // Only what the options changed, and the check's inputs in a section of their own.
    QByteArray expected = old;
    // Only the changed designer line is edited where it stands. The new [Design] section goes
    // after all existing text, the foreign [Shop] section included, and it holds every design
    // value even though only --lb was given.
    expected.replace("Design By=TK", "Design By=AB");
    expected += "[Design]\r\nFy=50\r\nLb=20\r\nCb=1\r\nStiffenerSpacing=\r\nTensionField=0\r\nMethod=LRFD\r\n";
    EXPECT_EQ(Contents(input).toStdString(), expected.toStdString());
    // The report beside it is the report of the same run, its check block included.
    const CliRun printed = Cli(Join({{input.toStdString()}, options}));
    // The report beside "g1.input" is "g1.txt", because no rich-text report exists there yet.
    const QByteArray report = Contents(dir.filePath(QStringLiteral("g1.txt")));
    EXPECT_EQ(report, AsTextFile(printed.out));
    EXPECT_TRUE(report.contains("Design Check")) << report.toStdString();

    // A rich-text report beside the file is the one saved back.
    Put(dir.filePath(QStringLiteral("g1.rtf")), "old");
    // The text report is captured before the second save, to show that the save rewrites only the
    // ".rtf" once both files exist.
    const QByteArray text = Contents(dir.filePath(QStringLiteral("g1.txt")));
    ASSERT_EQ(Cli(Join({{input.toStdString(), "--save"}, options})).status, 0);
    EXPECT_EQ(Contents(dir.filePath(QStringLiteral("g1.rtf"))).toStdString(),
              Cli(Join({{input.toStdString(), "--format", "rtf"}, options})).out);
    EXPECT_EQ(Contents(dir.filePath(QStringLiteral("g1.txt"))), text);
    // The second save back leaves the input file exactly as the first one did, so saving the same
    // options twice changes nothing.
    EXPECT_EQ(Contents(input).toStdString(), expected.toStdString());
}

TEST(CliSave, AFailedWriteChangesNeitherFileAndExitsOneWithTheWindowsMessage)
{
    const std::vector<std::string> example = sp::test::ExampleOptions();
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "save back" : "save as");
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("g1.input"));
        const QString report = dir.filePath(QStringLiteral("g1.txt"));
        Put(input, kGirder);
        Put(report, "old report\r\n");
        // Save as names the existing "g1.txt". Save back writes both the input file and that
        // report, so each mode meets an existing file to replace.
        const std::vector<std::string> args = back ? std::vector<std::string>{input.toStdString(), "--save"}
                                                   : Join({example, {"--save", report.toStdString()}});
        const QByteArray folder = QFile::encodeName(dir.path());
        // A read-only folder stops new files, temporary ones included, from being created there.
        ASSERT_EQ(chmod(folder.constData(), 0555), 0);
        CliRun r;
        {
            // Root writes into a read-only folder all the same; a file size limit below the
            // report's size stops root's write too.
            const sp::test::TFileSizeLimit limit(1000);
            r = Cli(args);
        }
        // Write access is restored before any check, so the temporary folder can be removed even
        // when an assertion below fails.
        ASSERT_EQ(chmod(folder.constData(), 0755), 0);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        // rfind at position 0 tests for a prefix. Only "g1." is fixed, because either the input
        // file or the report may be the write that fails.
        EXPECT_EQ(r.err.rfind("Cannot write \"" + dir.path().toStdString() + "/g1.", 0), 0u) << r.err;
        EXPECT_EQ(Contents(input), kGirder);
        EXPECT_EQ(Contents(report), QByteArray("old report\r\n"));
        // No temporary or partial file is left beside the two originals.
        EXPECT_EQ(Entries(dir.path()), QStringList({QStringLiteral("g1.input"), QStringLiteral("g1.txt")}));
    }
}

TEST(CliSave, WhatCannotBeSavedIsRefusedBeforeAnyWrite)
{
    QTemporaryDir dir;
    const std::vector<std::string> example = sp::test::ExampleOptions();
    const std::string name = dir.filePath(QStringLiteral("g1.txt")).toStdString();
    // An input file named like its own report, and one that fails the identity check.
    const QString own = dir.filePath(QStringLiteral("own.txt"));
    Put(own, kGirder);
    QByteArray foreign = kGirder;
    foreign.replace("Name=vorl", "Name=other");
    const QString other = dir.filePath(QStringLiteral("other.input"));
    Put(other, foreign);
    struct Case {
        const char *what;
        std::vector<std::string> args;
        int status;
        std::string message; // the start of the first line on stderr
    };
    // Status 2 marks an option combination refused while the command line is read; status 1 marks
    // a refusal found while the run checks its inputs.
    const Case cases[] = {
        {"no name and no input file", Join({example, {"--save"}}), 2,
         "sectionprops-cli: --save needs the report's name"},
        {"with --format", Join({example, {"--format", "json", "--save", name}}), 2,
         "sectionprops-cli: --format does not go with --save"},
        {"with --batch", {"--batch", "--save", name}, 2, "sectionprops-cli: --save does not go with --batch"},
        {"with --search",
         {"--search", "--min-zx", "300", "--save", name},
         2,
         "sectionprops-cli: --save does not go with --search"},
        {"the report named .input", Join({example, {"--save", dir.filePath(QStringLiteral("g2.input")).toStdString()}}),
         1, "Cannot save the report as \"" + dir.filePath(QStringLiteral("g2.input")).toStdString() + "\""},
        {"an input file its report would replace",
         {own.toStdString(), "--save"},
         1,
         "sectionprops-cli: the report beside " + own.toStdString() + " would replace it"},
        {"a foreign input file", {other.toStdString(), "--save"}, 1, "Tavrik says"},
        {"a rejected dimension",
         {"--bfc", "abc", "--tfc", "1", "--hw", "10", "--tw", "0.5", "--bft", "5", "--tft", "1", "--save", name},
         1,
         "Tavrik says"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    }
    // Nothing was written by any case: neither "g1.txt" nor "g2.input" exists, and the prepared
    // files are unchanged.
    EXPECT_EQ(Entries(dir.path()), QStringList({QStringLiteral("other.input"), QStringLiteral("own.txt")}));
    EXPECT_EQ(Contents(own), kGirder);
}

} // namespace
