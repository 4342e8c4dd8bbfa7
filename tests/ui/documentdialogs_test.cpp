// The file dialogs of the document commands as the user meets them: title, file types,
// preset name and folder, the extension added to a bare name, and cancelling.
#include "ui/documentdialogs.h"

#include "modalanswer.h"

#include "ui/application.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the test read from the file dialog before answering it; Shown stays false and the other
// fields keep their defaults when the action opens no file dialog.
struct SeenFileDialog {
    bool Shown = false;
    QString Title, FileName, Folder, DefaultSuffix;
    QStringList Types;
    QFileDialog::AcceptMode Mode = QFileDialog::AcceptOpen;
    bool ConfirmsOverwrite = false;
};

// Runs action; the first file dialog it opens is read, then `answer` types a name into it
// and accepts it, or, when it types nothing, the dialog is cancelled.
SeenFileDialog AnswerFileDialog(const std::function<void()> &action, const QString &answer = QString())
{
    SeenFileDialog seen;
    sp::test::AnswerModal<QFileDialog>(action, [&](QFileDialog *dialog) {
        // Either child may be missing, so both are checked below; without the name edit no answer
        // can be typed and the dialog is cancelled.
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        seen.Shown = true;
        seen.Title = dialog->windowTitle();
        seen.Folder = dialog->directory().absolutePath();
        seen.DefaultSuffix = dialog->defaultSuffix();
        seen.Mode = dialog->acceptMode();
        // Inverted: true unless the dialog carries DontConfirmOverwrite, so a save dialog that
        // asks before replacing a file reads true.
        seen.ConfirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        if (types)
            for (int i = 0; i < types->count(); ++i)
                seen.Types << types->itemText(i);
        if (name)
            seen.FileName = name->text();
        // An empty answer means cancel; the tests then expect the chooser to return an empty
        // optional.
        if (answer.isEmpty() || !name) {
            dialog->reject();
        } else {
            name->setText(answer);
            // Called through the meta-object system so the dialog's own accept slot runs on the
            // typed text, as pressing the button would, adding the default suffix and resolving
            // the path.
            QMetaObject::invokeMethod(dialog, "accept"); // the Save or Open button
        }
    });
    return seen;
}

// Each test gets a fresh temporary folder and dialogs object; dialogs is declared after pane so
// the pane already exists when its address is passed in.
class DocumentDialogsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QTextEdit pane;
    sp::TDocumentDialogs dialogs{nullptr, &pane};
};

TEST_F(DocumentDialogsTest, SaveDialogShowsItsTitleAndTheFileTypesAsWritten)
{
    // Stays empty unless the dialog is accepted; no answer is given here, so it is cancelled.
    std::optional<QString> chosen;
    const SeenFileDialog seen =
        AnswerFileDialog([&] { chosen = dialogs.ChooseFileToSave(QStringLiteral("untitled"), QString()); });
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Title, QStringLiteral("Save Output As..."));
    EXPECT_EQ(seen.Mode, QFileDialog::AcceptSave);
    // Two blanks after "Rich Text".
    EXPECT_EQ(seen.Types.join(u'|').toStdString(), "Plain Text (*.txt)|Rich Text  (*.rtf)|Any File (*)");
    EXPECT_EQ(seen.FileName, QStringLiteral("untitled"));
    EXPECT_EQ(seen.DefaultSuffix, QStringLiteral("txt"));
    EXPECT_TRUE(seen.ConfirmsOverwrite);
    EXPECT_FALSE(chosen) << "cancelled";
}

TEST_F(DocumentDialogsTest, SaveDialogStartsAtTheCurrentPairAndAddsTxtToABareName)
{
    const QString folder = dir.path() + QLatin1Char('/');
    const struct {
        const char *typed, *expected;
    } cases[] = {{"girder", "girder.txt"}, {"girder.rtf", "girder.rtf"}, {"girder.RTF", "girder.RTF"}};
    for (const auto &c : cases) {
        std::optional<QString> chosen;
        const SeenFileDialog seen =
            AnswerFileDialog([&] { chosen = dialogs.ChooseFileToSave(folder + QStringLiteral("beam"), folder); },
                             QString::fromLatin1(c.typed));
        // The preset path is split: the name box shows only "beam", and the dialog opens in the
        // folder part.
        EXPECT_EQ(seen.FileName, QStringLiteral("beam"));
        EXPECT_EQ(seen.Folder, QDir(dir.path()).absolutePath());
        ASSERT_TRUE(chosen) << c.typed;
        // folder ends in a slash, so plain concatenation gives the full path the chooser should
        // return.
        EXPECT_EQ(*chosen, folder + QString::fromLatin1(c.expected));
    }
}

TEST_F(DocumentDialogsTest, OpenDialogOffersInputFilesFirst)
{
    // The file is created empty because an open dialog accepts only a name that exists.
    const QString input = dir.filePath(QStringLiteral("beam.input"));
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    std::optional<QString> chosen;
    // The full path is typed as the answer, and the chooser should return it unchanged.
    SeenFileDialog seen = AnswerFileDialog([&] { chosen = dialogs.ChooseFileToOpen(); }, input);
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(seen.Types.join(u'|').toStdString(), "Section Properties Input (*.input)|Any File (*)");
    EXPECT_EQ(seen.DefaultSuffix, QStringLiteral("input"));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, input);

    // A second run with no answer cancels; seen is reused, and chosen must be reset to empty by
    // the chooser itself.
    seen = AnswerFileDialog([&] { chosen = dialogs.ChooseFileToOpen(); });
    EXPECT_TRUE(seen.Shown);
    EXPECT_FALSE(chosen) << "cancelled";
}

TEST_F(DocumentDialogsTest, KeysAnswerTheQuestions)
{
    // A Yes/No box has no Cancel: Escape on the identity prompt is No, and Open stops.
    const struct {
        const char *name;
        Qt::Key key;
        // Each question's result is turned into a word so the two kinds of question can share one
        // table and one comparison.
        std::function<QString()> ask; // the answer, spelled out
        const char *answer;
    } cases[] = {
        {"identity, Escape", Qt::Key_Escape,
         [&] { return dialogs.AskOpenAnyway(QStringLiteral("Unknown file")) ? "Yes" : "No"; }, "No"},
        {"identity, Enter", Qt::Key_Return,
         [&] { return dialogs.AskOpenAnyway(QStringLiteral("Unknown file")) ? "Yes" : "No"; }, "Yes"},
        {"save changes, Escape", Qt::Key_Escape,
         [&] {
             const auto answer = dialogs.AskSaveChanges(QStringLiteral("Data has changed...\rSave Changes?"));
             return answer == sp::TSaveChangesAnswer::Cancel ? "Cancel"
                    : answer == sp::TSaveChangesAnswer::No   ? "No"
                                                             : "Yes";
         },
         "Cancel"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString answer;
        int buttons = 0;
        sp::test::AnswerModal<QMessageBox>([&] { answer = c.ask(); },
                                           [&](QMessageBox *box) {
                                               // Counting the buttons confirms it was a real
                                               // question; at least two buttons are expected before
                                               // the key is sent.
                                               buttons = static_cast<int>(box->buttons().size());
                                               // Escape picks the box's escape button and Return
                                               // its default, so the expected answers follow from
                                               // how each box sets those buttons.
                                               QTest::keyClick(box, c.key);
                                           });
        EXPECT_GE(buttons, 2);
        EXPECT_EQ(answer.toStdString(), c.answer);
    }
}

TEST_F(DocumentDialogsTest, FileErrorsShowInTheApplicationsErrorBox)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    sp::test::AnswerModal<QMessageBox>(
        [&] { dialogs.ShowError(QStringLiteral("Cannot write \"/proc/x.txt\":\rNo such file or directory")); },
        [&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
    // The title is checked against both the constant and its literal text, so changing either one
    // alone fails the test.
    EXPECT_EQ(title, QString::fromUtf8(sp::kApplicationTitle));
    EXPECT_EQ(title, QStringLiteral("Rireder Ividizivozo Varirivura"));
    // The carriage return in the message is shown as a line break.
    EXPECT_EQ(text, QStringLiteral("Cannot write \"/proc/x.txt\":\nNo such file or directory"));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

} // namespace
