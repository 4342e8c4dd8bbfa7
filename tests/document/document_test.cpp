/*
 * Checks TDocument, which holds the current file name, the modified flag and the rich-text mode,
 * and works on a window through IDocumentFields and on the user through FakeDialogs. Each test
 * scripts the dialogs' answers (save, open, save-changes and open-anyway choices), runs commands,
 * and checks the logs of calls on both fakes. A save writes a pair: the report under the chosen
 * name and the inputs beside it with ".input". The tests cover when New, Open and closing prompt,
 * how failed writes leave files, the name and the flag alone, and which report name an opened file
 * gives.
 */
#include "document/document.h"

#include "examplegirder.h"

#include "fakedialogs.h"
#include "filehelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace sp;

namespace {

// Stands in for the window's fields. It keeps the inputs and the report text, and logs SetInputs
// and EmptyFields so a test can see what a command touched and in what order. marks plays the
// per-field modified marks that the document reads and clears.
class FakeFields : public IDocumentFields {
public:
    TInputFileData inputs;
    // Has a line break so a saved report can be seen to end each line with CRLF, final line
    // included.
    QString report = QStringLiteral("Report line 1\nIx (in.4) = 1,573");
    // Indexed by panel, which must be 0 or 1; panel 1 shows "Modified".
    QString status[2];
    bool marks = false;
    QStringList log;

    TInputFileData Inputs() const override { return inputs; }
    void SetInputs(const TInputFileData &data) override
    {
        inputs = data;
        log << QStringLiteral("SetInputs");
    }
    void EmptyFields() override
    {
        // Also clears the report, so a file opened after emptying leaves the report empty.
        inputs = TInputFileData{};
        report.clear();
        log << QStringLiteral("EmptyFields");
    }
    QString ReportText() const override { return report; }
    void SetStatusText(int panel, const QString &text) override { status[panel] = text; }
    bool AnyInputModified() const override { return marks; }
    void ClearInputModifiedMarks() override { marks = false; }
};

// Gives "<missing>" when the file cannot be opened, so a missing file never compares equal to an
// empty one.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // ASSERT in a void helper ends only this helper, not the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Complete inputs from the example girder's plate texts, with a designer and one comment line.
// Tests compare against it to show the window's inputs were left untouched.
TInputFileData Beam()
{
    TInputFileData d;
    for (std::size_t k = 0; k < kPlateCount; ++k)
        d.PlateTexts.Items[k] = QString::fromLatin1(sp::test::kExampleTexts.Items[k]);
    d.DesignBy = QStringLiteral("AB");
    d.Comments = QStringList{QStringLiteral("Girder G1")};
    return d;
}

// doc takes references to fields and dialogs, so it must be declared after them: members are built
// in declaration order.
class DocumentTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FakeFields fields;
    FakeDialogs dialogs;
    TDocument doc{fields, dialogs};

    // A path in the temporary folder, which goes away after each test.
    QString Path(const QString &name) const { return dir.filePath(name); }

    // Calls made by Reset are cleared from the log before the test starts, and the inputs and
    // report are set back after it.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dialogs.strict = true;
        doc.Reset();
        fields.log.clear();
        fields.inputs = Beam();
        fields.report = QStringLiteral("Report line 1\nIx (in.4) = 1,573");
    }

    // New (0), Open (1) or closing (2), in a case where closing must be refused.
    void RunRefusedCommand(int command)
    {
        // New and Open return nothing, so only CloseQuery's refusal is checked here; callers check
        // the logs.
        if (command == 0)
            doc.New();
        else if (command == 1)
            doc.Open();
        else
            EXPECT_FALSE(doc.CloseQuery());
    }

    // The user types somewhere and leaves the field.
    void Edit()
    {
        // The mark must be set before InputChanged, which counts a change only when some field
        // carries a mark.
        fields.marks = true;
        doc.InputChanged();
    }
};

} // namespace

// A new document is untitled, clean and plain text, and closing it needs no prompt.
TEST_F(DocumentTest, StartsUntitledAndClean)
{
    EXPECT_EQ(doc.CurrentFile(), QStringLiteral("untitled"));
    EXPECT_FALSE(doc.Modified());
    EXPECT_FALSE(doc.SavesRichText());
    EXPECT_TRUE(doc.CloseQuery());
    EXPECT_TRUE(dialogs.log.isEmpty());
}

// Without a mark, InputChanged changes nothing. With one, it sets the flag, shows "Modified" in
// panel 1 and clears the marks, so leaving again does not count twice.
TEST_F(DocumentTest, InputChangeCheckNeedsAModifiedMark)
{
    doc.InputChanged();
    EXPECT_FALSE(doc.Modified());
    EXPECT_EQ(fields.status[1], QString());
    Edit();
    EXPECT_TRUE(doc.Modified());
    EXPECT_EQ(fields.status[1], QStringLiteral("Modified"));
    EXPECT_FALSE(fields.marks);
}

// Save on an untitled document opens the save dialog, preset to "untitled" with no folder. An
// empty choice means cancelled: Save returns false and the name stays.
TEST_F(DocumentTest, FirstSaveGoesThroughSaveAsWithUntitledPreset)
{
    dialogs.saveChoices = {QString()};
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(dialogs.log, QStringList{QStringLiteral("ChooseFileToSave")});
    EXPECT_EQ(dialogs.savePreset, QStringLiteral("untitled"));
    EXPECT_EQ(dialogs.saveFolder, QString());
    EXPECT_EQ(doc.CurrentFile(), QStringLiteral("untitled"));
}

TEST_F(DocumentTest, SaveAsWritesThePairAndSaveRewritesItWithoutAsking)
{
    Edit();
    dialogs.saveChoices = {Path(QStringLiteral("beam.txt"))};
    ASSERT_TRUE(doc.SaveAs());
    EXPECT_EQ(doc.CurrentFile(), Path(QStringLiteral("beam.txt")));
    EXPECT_FALSE(doc.Modified());
    // Saving clears the flag but not the status panel.
    EXPECT_EQ(fields.status[1], QStringLiteral("Modified")); // saving leaves the display alone
    // The report's lines are written with CRLF endings.
    EXPECT_EQ(ReadAll(Path(QStringLiteral("beam.txt"))), QByteArray("Report line 1\r\nIx (in.4) = 1,573\r\n"));
    EXPECT_TRUE(ReadAll(Path(QStringLiteral("beam.input"))).contains("Width=14.7\r\n"));

    fields.report = QStringLiteral("second report");
    fields.inputs.PlateTexts[sp::TPlate::Bfc] = QStringLiteral("20");
    dialogs.log.clear();
    ASSERT_TRUE(doc.Save());
    // Save on a named document writes the pair again without a dialog.
    EXPECT_TRUE(dialogs.log.isEmpty());
    EXPECT_EQ(ReadAll(Path(QStringLiteral("beam.txt"))), QByteArray("second report\r\n"));
    EXPECT_TRUE(ReadAll(Path(QStringLiteral("beam.input"))).contains("Width=20\r\n"));

    // Save As presets the dialog from the current name.
    dialogs.saveChoices = {QString()};
    EXPECT_FALSE(doc.SaveAs());
    // The preset is the current name without its extension, and the folder keeps its trailing
    // slash.
    EXPECT_EQ(dialogs.savePreset, Path(QStringLiteral("beam")));
    EXPECT_EQ(dialogs.saveFolder, dir.path() + QLatin1Char('/'));
}

// Only an exact ".rtf" makes a rich-text report, which starts "{\rtf1". The input file is written
// in every case, even for a name without an extension ("e" gives "e.input").
TEST_F(DocumentTest, OnlyLowerCaseRtfSavesRichText)
{
    const struct {
        const char *name;
        bool rich;
    } cases[] = {{"a.rtf", true}, {"b.RTF", false}, {"c.Rtf", false}, {"d.txt", false}, {"e", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QString::fromLatin1(c.name));
        dialogs.saveChoices = {path};
        ASSERT_TRUE(doc.SaveAs());
        EXPECT_EQ(doc.SavesRichText(), c.rich);
        EXPECT_EQ(ReadAll(path).startsWith("{\\rtf1"), c.rich);
        EXPECT_TRUE(QFile::exists(ChangeFileExt(path, QStringLiteral(".input"))));
    }
    // The mode stays for later Saves.
    dialogs.saveChoices = {Path(QStringLiteral("f.rtf"))};
    // The rich mode chosen by Save As holds for a later plain Save.
    ASSERT_TRUE(doc.SaveAs());
    fields.report = QStringLiteral("again");
    ASSERT_TRUE(doc.Save());
    EXPECT_TRUE(ReadAll(Path(QStringLiteral("f.rtf"))).startsWith("{\\rtf1"));
    EXPECT_TRUE(ReadAll(Path(QStringLiteral("f.rtf"))).contains("again"));
}

TEST_F(DocumentTest, PromptsExactlyWhileModified)
{
    // Not modified: no prompt.
    doc.New();
    EXPECT_TRUE(dialogs.log.isEmpty());

    // Modified, then Calculate empties the display but the flag stays.
    Edit();
    // Calculated empties the status panel but keeps the flag, so closing still asks.
    doc.Calculated();
    EXPECT_EQ(fields.status[1], QString());
    dialogs.saveChangesAnswers = {TSaveChangesAnswer::Cancel};
    EXPECT_FALSE(doc.CloseQuery());
    EXPECT_EQ(dialogs.log, QStringList{QStringLiteral("AskSaveChanges")});

    // After a save: no prompt, although the display may still read "Modified".
    dialogs.saveChoices = {Path(QStringLiteral("beam.txt"))};
    ASSERT_TRUE(doc.SaveAs());
    dialogs.log.clear();
    // After a save, closing does not ask even though panel 1 may still say "Modified".
    EXPECT_TRUE(doc.CloseQuery());
    EXPECT_TRUE(dialogs.log.isEmpty());

    // After Clear Fields: clean again, no prompt; the name stays.
    Edit();
    // ClearFields clears the flag but keeps the current file name.
    doc.ClearFields();
    EXPECT_FALSE(doc.Modified());
    EXPECT_EQ(doc.CurrentFile(), Path(QStringLiteral("beam.txt")));
    EXPECT_TRUE(doc.CloseQuery());
    EXPECT_TRUE(dialogs.log.isEmpty());

    // The tension flange copy marks it too.
    doc.MarkModified();
    EXPECT_EQ(fields.status[1], QStringLiteral("Modified"));
    // Answering No lets closing go on without saving.
    dialogs.saveChangesAnswers = {TSaveChangesAnswer::No};
    EXPECT_TRUE(doc.CloseQuery());
}

// For New, Open and closing, Cancel brings one prompt and nothing else: no field is emptied or
// read, and the flag and inputs stay.
TEST_F(DocumentTest, CancelAtEachPromptChangesNothing)
{
    Edit();
    const TInputFileData before = fields.inputs;
    for (int command = 0; command < 3; ++command) {
        SCOPED_TRACE(command);
        dialogs.saveChangesAnswers = {TSaveChangesAnswer::Cancel};
        dialogs.log.clear();
        fields.log.clear();
        RunRefusedCommand(command);
        EXPECT_EQ(dialogs.log, QStringList{QStringLiteral("AskSaveChanges")});
        EXPECT_TRUE(fields.log.isEmpty());
        EXPECT_TRUE(doc.Modified());
        EXPECT_EQ(fields.inputs, before);
    }
}

// The mark is set without InputChanged. Before asking, the prompt counts it: the flag is set,
// "Modified" is shown and the marks are cleared.
TEST_F(DocumentTest, AnEditNotYetLeftCountsAtEachPrompt)
{
    // Typed into the focused input, which still carries its mark: the prompt counts it as
    // leaving the input would (InputChangeCheckNeedsAModifiedMark), then asks.
    for (int command = 0; command < 3; ++command) {
        SCOPED_TRACE(command);
        doc.Reset();
        fields.marks = true;
        dialogs.saveChangesAnswers = {TSaveChangesAnswer::Cancel};
        dialogs.log.clear();
        fields.log.clear();
        RunRefusedCommand(command);
        EXPECT_EQ(dialogs.log, QStringList{QStringLiteral("AskSaveChanges")});
        EXPECT_TRUE(fields.log.isEmpty()) << "cancelled: nothing emptied or read";
        EXPECT_TRUE(doc.Modified());
        EXPECT_EQ(fields.status[1], QStringLiteral("Modified"));
        EXPECT_FALSE(fields.marks);
    }
}

TEST_F(DocumentTest, ASaveTakesInTheEditNotYetLeft)
{
    // The files hold the inputs as they stand, so neither the prompt nor leaving the input
    // afterwards finds a change.
    const struct {
        const char *name;
        bool named; // Save rewrites the current pair; untitled, it goes through Save As
    } cases[] = {{"Save As", false}, {"Save", true}};
    // The order matters: Save As names the document first, so the second case's Save rewrites
    // beam.txt without a dialog.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fields.marks = true;
        if (!c.named)
            dialogs.saveChoices = {Path(QStringLiteral("beam.txt"))};
        ASSERT_TRUE(c.named ? doc.Save() : doc.SaveAs());
        ASSERT_EQ(doc.CurrentFile(), Path(QStringLiteral("beam.txt")));
        // A save clears the pending mark, so neither the prompt nor a later InputChanged sees a
        // change.
        EXPECT_FALSE(fields.marks);
        dialogs.log.clear();
        EXPECT_TRUE(doc.CloseQuery());
        EXPECT_TRUE(dialogs.log.isEmpty());
        doc.InputChanged();
        EXPECT_FALSE(doc.Modified());
    }
}

// No empties the fields once, leaves the document untitled and writes no file.
TEST_F(DocumentTest, NoToThePromptGoesOnWithoutSaving)
{
    Edit();
    dialogs.saveChangesAnswers = {TSaveChangesAnswer::No};
    doc.New();
    EXPECT_EQ(fields.log, QStringList{QStringLiteral("EmptyFields")});
    EXPECT_FALSE(doc.Modified());
    EXPECT_EQ(doc.CurrentFile(), QStringLiteral("untitled"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// Yes on an untitled document goes through the save dialog and writes the pair; New then resets
// the name.
TEST_F(DocumentTest, YesSavesThenGoesOn)
{
    Edit();
    dialogs.saveChangesAnswers = {TSaveChangesAnswer::Yes};
    dialogs.saveChoices = {Path(QStringLiteral("beam.txt"))};
    doc.New();
    EXPECT_EQ(dialogs.log, (QStringList{QStringLiteral("AskSaveChanges"), QStringLiteral("ChooseFileToSave")}));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("beam.input"))));
    EXPECT_EQ(doc.CurrentFile(), QStringLiteral("untitled")); // then the reset
    EXPECT_EQ(fields.log, QStringList{QStringLiteral("EmptyFields")});
}

// failure 0 cancels the save dialog, and failure 1 picks a folder that does not exist, which shows
// an error. Either way the command stops: no open dialog, no fields emptied, and the name and flag
// are kept.
TEST_F(DocumentTest, ACancelledOrFailedSaveStopsTheCommand)
{
    for (int failure = 0; failure < 2; ++failure) {
        for (int command = 0; command < 3; ++command) {
            SCOPED_TRACE(QStringLiteral("failure %1 command %2").arg(failure).arg(command).toStdString());
            doc.Reset();
            fields.inputs = Beam();
            Edit();
            fields.log.clear();
            dialogs.log.clear();
            dialogs.saveChangesAnswers = {TSaveChangesAnswer::Yes};
            dialogs.saveChoices = {failure == 0 ? QString() : Path(QStringLiteral("no/such/folder/beam.txt"))};
            RunRefusedCommand(command);
            EXPECT_TRUE(doc.Modified());
            EXPECT_EQ(doc.CurrentFile(), QStringLiteral("untitled"));
            EXPECT_TRUE(fields.log.isEmpty());
            EXPECT_EQ(fields.inputs, Beam());
            EXPECT_FALSE(dialogs.log.contains(QStringLiteral("ChooseFileToOpen")));
            EXPECT_EQ(dialogs.log.contains(QStringLiteral("ShowError")), failure == 1);
        }
    }
    ASSERT_FALSE(dialogs.errors.isEmpty());
    // The last error names the path that could not be written.
    EXPECT_TRUE(dialogs.errors.last().contains(Path(QStringLiteral("no/such/folder/beam.txt"))))
        << dialogs.errors.last().toStdString();
}

// A folder named like the input file means neither file is written, so the older other.txt stays.
// The current name and flag are kept.
TEST_F(DocumentTest, AFailedWriteKeepsNameAndFlag)
{
    dialogs.saveChoices = {Path(QStringLiteral("beam.txt"))};
    ASSERT_TRUE(doc.SaveAs());
    Edit();
    // The input file's name is taken by a folder: neither file is written, so an older
    // report of that name stays as it was.
    dialogs.saveChoices = {Path(QStringLiteral("other.txt"))};
    WriteAll(Path(QStringLiteral("other.txt")), "older report");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("other.input")));
    EXPECT_FALSE(doc.SaveAs());
    EXPECT_EQ(
        dialogs.errors,
        QStringList{QStringLiteral("Cannot write \"%1\": Is a directory").arg(Path(QStringLiteral("other.input")))});
    EXPECT_EQ(ReadAll(Path(QStringLiteral("other.txt"))), QByteArray("older report"));
    EXPECT_EQ(test::Entries(dir.path()), (QStringList{QStringLiteral("beam.input"), QStringLiteral("beam.txt"),
                                                      QStringLiteral("other.input"), QStringLiteral("other.txt")}));
    EXPECT_TRUE(doc.Modified());
    EXPECT_EQ(doc.CurrentFile(), Path(QStringLiteral("beam.txt")));
}

// TFileSizeLimit caps file size while it is in scope. The short report fits, but the inputs with
// 200 comment lines do not. Both old files keep their bytes, and no other entry is left in the
// folder.
TEST_F(DocumentTest, AWriteThatFailsHalfWayReplacesNeitherFileOfThePair)
{
    dialogs.saveChoices = {Path(QStringLiteral("beam.txt"))};
    ASSERT_TRUE(doc.SaveAs());
    const QByteArray oldReport = ReadAll(Path(QStringLiteral("beam.txt")));
    const QByteArray oldInputs = ReadAll(Path(QStringLiteral("beam.input")));
    fields.report = QStringLiteral("A new report");
    fields.inputs.Comments =
        QStringList(200, QStringLiteral("a comment line that makes the inputs outgrow the report"));
    Edit();
    {
        // Room for the short report but not for the inputs: the disk is full half-way.
        test::TFileSizeLimit limit(1000);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(doc.Save());
    }
    EXPECT_EQ(
        dialogs.errors,
        QStringList{QStringLiteral("Cannot write \"%1\": File too large").arg(Path(QStringLiteral("beam.input")))});
    EXPECT_EQ(ReadAll(Path(QStringLiteral("beam.txt"))), oldReport);
    EXPECT_EQ(ReadAll(Path(QStringLiteral("beam.input"))), oldInputs);
    EXPECT_EQ(test::Entries(dir.path()), (QStringList{QStringLiteral("beam.input"), QStringLiteral("beam.txt")}));
    EXPECT_TRUE(doc.Modified());
}

// Two FIFOs and a link to one are set up. Each save is refused with "not a regular file", naming
// the path that was chosen or derived: for the link, that is the link itself.
TEST_F(DocumentTest, SaveRefusesATargetThatIsNotARegularFile)
{
    const QString pipe = Path(QStringLiteral("pipe.txt"));
    const QString inputPipe = Path(QStringLiteral("other.input"));
    const QString toPipe = Path(QStringLiteral("to-pipe.txt"));
    for (const QString &fifo : {pipe, inputPipe})
        ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, toPipe));
    const QStringList before = test::Entries(dir.path());
    const struct {
        const char *name;
        QString chosen, refused;
    } cases[] = {
        {"the report is a pipe", pipe, pipe},
        {"the report links to a pipe", toPipe, toPipe},
        {"the inputs are a pipe", Path(QStringLiteral("other.txt")), inputPipe},
    };
    Edit();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.errors.clear();
        dialogs.saveChoices = {c.chosen};
        EXPECT_FALSE(doc.SaveAs());
        EXPECT_EQ(dialogs.errors,
                  QStringList{QStringLiteral("Cannot write \"%1\": not a regular file").arg(c.refused)});
        EXPECT_EQ(test::Entries(dir.path()), before);
        EXPECT_EQ(doc.CurrentFile(), QStringLiteral("untitled"));
        EXPECT_TRUE(doc.Modified());
    }
    // The FIFOs must still be FIFOs afterwards, not replaced by regular files.
    for (const QString &fifo : {pipe, inputPipe}) {
        struct stat info {};
        ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << fifo.toStdString();
    }
}

// kMaxCommentLines is 10000, so 10001 comment lines are refused before any file is written, and
// the folder stays empty.
TEST_F(DocumentTest, CommentsThatOpenWouldCutAreRefusedBeforeWriting)
{
    fields.inputs.Comments = QStringList(kMaxCommentLines + 1, QStringLiteral("line"));
    Edit();
    dialogs.saveChoices = {Path(QStringLiteral("beam.txt"))};
    EXPECT_FALSE(doc.SaveAs());
    EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Cannot write \"%1\": the comments have 10001 lines, and an "
                                                         "input file holds at most 10000.")
                                              .arg(Path(QStringLiteral("beam.input")))});
    EXPECT_TRUE(test::Entries(dir.path()).isEmpty());
    EXPECT_EQ(doc.CurrentFile(), QStringLiteral("untitled"));
    EXPECT_TRUE(doc.Modified());
}

// Choosing beam.input as the report would give the report and its input file one path. This is
// refused with one error, and nothing is written.
TEST_F(DocumentTest, RefusesAReportNamedLikeItsInputFile)
{
    dialogs.saveChoices = {Path(QStringLiteral("beam.input"))};
    EXPECT_FALSE(doc.SaveAs());
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("beam.input"))));
    EXPECT_EQ(doc.CurrentFile(), QStringLiteral("untitled"));
}

// After No, Open empties the fields and then sets the inputs read. The flag and status clear, and
// the current name is the input name with ".txt".
TEST_F(DocumentTest, OpenFillsTheWindowAndNamesTheOpenedPair)
{
    ASSERT_TRUE(WriteInputFile(Path(QStringLiteral("beam.input")), Beam()).Ok);
    fields.inputs = TInputFileData{};
    Edit();
    dialogs.saveChangesAnswers = {TSaveChangesAnswer::No};
    dialogs.openChoices = {Path(QStringLiteral("beam.input"))};
    doc.Open();
    EXPECT_EQ(fields.log, (QStringList{QStringLiteral("EmptyFields"), QStringLiteral("SetInputs")}));
    EXPECT_EQ(fields.inputs, Beam());
    EXPECT_FALSE(doc.Modified());
    EXPECT_EQ(fields.status[1], QString());
    EXPECT_EQ(doc.CurrentFile(), Path(QStringLiteral("beam.txt")));
    EXPECT_FALSE(doc.SavesRichText());
}

// The current report name comes from the opened file's name and what lies beside it. a.input gives
// a.txt, and b.input with b.rtf present gives b.rtf in rich mode. c.txt holds rich text yet gives
// plain mode, so the mode follows the name, not the content. Files from earlier cases stay in the
// folder but have other names.
TEST_F(DocumentTest, CurrentFileAfterOpen)
{
    const struct {
        const char *opened;
        const char *existing; // another file beside it, or ""
        const char *current;  // "" for untitled
        bool rich;
    } cases[] = {
        {"a.input", "", "a.txt", false}, {"b.input", "b.rtf", "b.rtf", true}, {"c.input", "c.txt", "c.txt", false},
        {"d.txt", "", "", false},      // the plain-text name is the opened file itself
        {"e.rtf", "", "e.txt", false}, // the opened file is no report of its own
        {"f", "", "f.txt", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.opened);
        const QString opened = Path(QString::fromLatin1(c.opened));
        ASSERT_TRUE(WriteInputFile(opened, Beam()).Ok);
        if (*c.existing)
            WriteAll(Path(QString::fromLatin1(c.existing)), "{\\rtf1 x}");
        dialogs.openChoices = {opened};
        doc.Open();
        EXPECT_EQ(doc.CurrentFile(), *c.current ? Path(QString::fromLatin1(c.current)) : QStringLiteral("untitled"));
        EXPECT_EQ(doc.SavesRichText(), c.rich);
    }
    // A Save after opening b.input writes b.rtf and b.input, never another pair.
    dialogs.openChoices = {Path(QStringLiteral("b.input"))};
    doc.Open();
    fields.report = QStringLiteral("b report");
    ASSERT_TRUE(doc.Save());
    EXPECT_TRUE(ReadAll(Path(QStringLiteral("b.rtf"))).contains("b report"));
}

// The file carries a [Program] section that leads Open to ask whether to open it anyway.
TEST_F(DocumentTest, IdentityPrompt)
{
    WriteAll(Path(QStringLiteral("foreign.input")), "[Program]\r\nName=VORL\r\n[Web]\r\nHeight=9\r\n");
    // No: nothing changes.
    dialogs.openChoices = {Path(QStringLiteral("foreign.input"))};
    dialogs.openAnywayAnswers = {false};
    doc.Open();
    EXPECT_TRUE(fields.log.isEmpty());
    EXPECT_EQ(fields.inputs, Beam());
    EXPECT_EQ(doc.CurrentFile(), QStringLiteral("untitled"));

    // Yes: the window is cleared first, then read with the defaults.
    dialogs.openChoices = {Path(QStringLiteral("foreign.input"))};
    // Yes: keys missing from the file read as "0", as Bfc shows.
    dialogs.openAnywayAnswers = {true};
    doc.Open();
    EXPECT_EQ(fields.log, (QStringList{QStringLiteral("EmptyFields"), QStringLiteral("SetInputs")}));
    EXPECT_EQ(fields.inputs.PlateTexts[sp::TPlate::Web], QStringLiteral("9"));
    EXPECT_EQ(fields.inputs.PlateTexts[sp::TPlate::Bfc], QStringLiteral("0"));
    EXPECT_EQ(fields.report, QString());
}

// A missing file, a file of 1 MiB plus one byte, and a folder each give one error naming the path.
// Nothing reaches the fields. The document is clean, so no prompt comes first.
TEST_F(DocumentTest, UnreadableFileIsReportedAndChangesNothing)
{
    WriteAll(Path(QStringLiteral("big.input")), QByteArray(1024 * 1024 + 1, 'x'));
    const char *names[] = {"missing.input", "big.input", ""};
    for (const char *name : names) {
        SCOPED_TRACE(name);
        dialogs.errors.clear();
        dialogs.openChoices = {*name ? Path(QString::fromLatin1(name)) : dir.path()};
        doc.Open();
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors[0].contains(*name ? QString::fromLatin1(name) : dir.path()))
            << dialogs.errors[0].toStdString();
        EXPECT_TRUE(fields.log.isEmpty());
        EXPECT_EQ(fields.inputs, Beam());
    }
}

// The fields are emptied only once a file is chosen, so a cancelled open dialog keeps the edits
// and the flag.
TEST_F(DocumentTest, OpenDialogCancelledKeepsChanges)
{
    Edit();
    dialogs.saveChangesAnswers = {TSaveChangesAnswer::No};
    dialogs.openChoices = {QString()};
    doc.Open();
    EXPECT_TRUE(doc.Modified());
    EXPECT_EQ(fields.inputs, Beam());
}

TEST_F(DocumentTest, TheDesignInputsAreTheDocumentsOwn)
{
    // Counts the document's calls that announce its design texts were replaced from outside.
    int replaced = 0;
    doc.SetDesignTextsReplaced([&] { ++replaced; });
    TInputFileData file = Beam();
    file.Design[TDesignKey::Fy] = QStringLiteral("36");
    file.Design[TDesignKey::Lb] = QStringLiteral("12.5");
    ASSERT_TRUE(WriteInputFile(Path(QStringLiteral("beam.input")), file).Ok);
    dialogs.openChoices = {Path(QStringLiteral("beam.input"))};
    doc.Open();
    EXPECT_EQ(doc.DesignTexts(), file.Design);
    EXPECT_EQ(replaced, 2); // emptied with the fields, then read
    EXPECT_FALSE(doc.Modified());

    // What the fields say of the design inputs is not read: the document saves its own.
    fields.inputs.Design[TDesignKey::Fy] = QStringLiteral("99");
    TDesignTexts edited = file.Design;
    edited[TDesignKey::Fy] = QStringLiteral("40");
    doc.SetDesignTexts(edited);
    EXPECT_TRUE(doc.Modified());
    EXPECT_EQ(fields.status[1], QStringLiteral("Modified"));
    EXPECT_EQ(replaced, 2); // the user's own change is no replacement
    ASSERT_TRUE(doc.Save());
    const TInputFileReadResult saved = ReadInputFile(Path(QStringLiteral("beam.input")));
    ASSERT_TRUE(saved.Ok);
    EXPECT_EQ(saved.Data.Design, edited);

    // ClearFields sets the defaults (3rd replacement), and New after No does the same (4th).
    doc.ClearFields();
    EXPECT_EQ(doc.DesignTexts(), TDesignTexts());
    EXPECT_EQ(replaced, 3);
    dialogs.saveChangesAnswers = {TSaveChangesAnswer::No};
    doc.SetDesignTexts(edited);
    doc.New();
    EXPECT_EQ(doc.DesignTexts(), TDesignTexts());
    EXPECT_EQ(replaced, 4);
}

TEST_F(DocumentTest, TheGirderInputsAreTheDocumentsOwnAndSavedOnceUsed)
{
    int replaced = 0;
    doc.SetGirderTextsReplaced([&] { ++replaced; });
    EXPECT_FALSE(doc.GirderUsed());
    TInputFileData file = Beam();
    file.Girder.Span = QStringLiteral("60");
    file.Girder.Braces = {QStringLiteral("20"), QStringLiteral("40")};
    file.GirderUsed = true;
    ASSERT_TRUE(WriteInputFile(Path(QStringLiteral("beam.input")), file).Ok);
    dialogs.openChoices = {Path(QStringLiteral("beam.input"))};
    doc.Open();
    EXPECT_EQ(doc.GirderTexts(), file.Girder);
    EXPECT_TRUE(doc.GirderUsed()) << "the file had the section";
    EXPECT_EQ(replaced, 2); // emptied with the fields, then read
    EXPECT_FALSE(doc.Modified());

    TGirderTexts edited = file.Girder;
    edited.Braces.pop_back();
    doc.SetGirderTexts(edited);
    EXPECT_TRUE(doc.Modified());
    EXPECT_EQ(replaced, 2); // the user's own change is no replacement
    ASSERT_TRUE(doc.Save());
    const TInputFileReadResult saved = ReadInputFile(Path(QStringLiteral("beam.input")));
    ASSERT_TRUE(saved.Ok);
    EXPECT_EQ(saved.Data.Girder, edited);
    // Saving two braces cut to one leaves no "Brace2" key from before.
    EXPECT_FALSE(ReadAll(Path(QStringLiteral("beam.input"))).contains("Brace2")) << "no stale brace";

    doc.ClearFields();
    EXPECT_EQ(doc.GirderTexts(), TGirderTexts());
    // ClearFields also marks the girder unused.
    EXPECT_FALSE(doc.GirderUsed());
    EXPECT_EQ(replaced, 3);
}

// A girder never used writes no [Girder] section. Setting its texts marks it used, so the next
// Save writes it.
TEST_F(DocumentTest, AGirderNeverUsedIsNotSavedAndAChangeUsesIt)
{
    fields.inputs = Beam();
    dialogs.saveChoices = {Path(QStringLiteral("plain.txt"))};
    ASSERT_TRUE(doc.SaveAs());
    EXPECT_FALSE(ReadAll(Path(QStringLiteral("plain.input"))).contains("[Girder]"));

    TGirderTexts texts;
    texts.Span = QStringLiteral("30");
    doc.SetGirderTexts(texts);
    EXPECT_TRUE(doc.GirderUsed());
    ASSERT_TRUE(doc.Save());
    EXPECT_TRUE(ReadAll(Path(QStringLiteral("plain.input"))).contains("[Girder]\r\nSpan=30\r\n"));
}

// The print job is named after the current file, "untitled" included.
TEST_F(DocumentTest, PrintUsesTheCurrentFileAsJobName)
{
    doc.Print();
    EXPECT_EQ(dialogs.printedJob, QStringLiteral("untitled"));
    dialogs.saveChoices = {Path(QStringLiteral("beam.rtf"))};
    ASSERT_TRUE(doc.SaveAs());
    doc.Print();
    EXPECT_EQ(dialogs.printedJob, Path(QStringLiteral("beam.rtf")));
}

// The extension is taken from the last path part only, so "/a.b/girder" has none and ChangeFileExt
// appends. An empty extension strips just the last one ("x.y.txt" gives "x.y"). ExtractFilePath
// keeps the trailing slash and is empty when there is no folder.
TEST(FileNames, ExtensionRules)
{
    EXPECT_EQ(ExtractFileExt(QStringLiteral("/a/girder.rtf")), QStringLiteral(".rtf"));
    EXPECT_EQ(ExtractFileExt(QStringLiteral("/a.b/girder")), QString());
    EXPECT_EQ(ChangeFileExt(QStringLiteral("/a/girder.txt"), QStringLiteral(".input")),
              QStringLiteral("/a/girder.input"));
    EXPECT_EQ(ChangeFileExt(QStringLiteral("/a.b/girder"), QStringLiteral(".input")),
              QStringLiteral("/a.b/girder.input"));
    EXPECT_EQ(ChangeFileExt(QStringLiteral("/a/x.y.txt"), QString()), QStringLiteral("/a/x.y"));
    EXPECT_EQ(ChangeFileExt(QStringLiteral("untitled"), QString()), QStringLiteral("untitled"));
    EXPECT_EQ(ExtractFilePath(QStringLiteral("/a/b/c.txt")), QStringLiteral("/a/b/"));
    EXPECT_EQ(ExtractFilePath(QStringLiteral("untitled")), QString());
}
