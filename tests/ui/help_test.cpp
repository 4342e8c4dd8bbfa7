// The Help menu of the main window: Online Help, Nomenclature and About.
#include "appwindows.h"

#include "sp_config.h"
#include "ui/application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTextEdit>
#include <QWindow>

namespace {

using sp::test::AppWindowsTest;
using sp::test::CloseModalBox;

// The exact caption the About box must carry; both About tests compare the seen title with it, so
// a caption change is made here once.
const QString kAboutCaption = QStringLiteral("About Rivarez Idoduzizaz Adarazezav");

// Puts a symbol file where the program looks for nomenclature.rtf, beside its executable,
// and takes it away again.
class TFileBesideProgram {
public:
    // The leftover copy is removed first because QFile::copy does not overwrite an existing file,
    // so a file left by an earlier run would make the copy fail.
    explicit TFileBesideProgram(const QString &source)
    {
        QFile::remove(path_);
        // On failure the message names the target path, which shows which folder the program
        // looked in.
        EXPECT_TRUE(QFile::copy(source, path_)) << path_.toStdString();
    }
    // Removing the file on destruction lets later tests, such as the missing-file one, start with
    // no symbol file beside the program.
    ~TFileBesideProgram() { QFile::remove(path_); }

private:
    // This member initialiser runs before the constructor body, so the path is ready for the
    // remove and the copy.
    const QString path_ = sp::TNomenclatureForm::NomenclatureFilePath();
};

// Builds on AppWindowsTest, which supplies the main window in form, the Action lookup and the
// opened list of URLs the tests read.
class HelpTest : public AppWindowsTest {
protected:
    // This dereferences the global NomenclatureForm, so call it only after the Nomenclature
    // command has created the window.
    QTextEdit *Pane() const { return sp::NomenclatureForm->findChild<QTextEdit *>("RichEdit1"); }
    // Counts every live widget of type T in the application, shown or hidden, so a second hidden
    // instance would still raise the count; each match adds the bool as 1.
    template <typename T> static int CountWidgets()
    {
        int count = 0;
        for (QWidget *widget : QApplication::allWidgets())
            count += qobject_cast<T *>(widget) != nullptr;
        return count;
    }
    // Only visible top-level nomenclature windows count, so a made but hidden window adds nothing.
    static int VisibleNomenclatureWindows()
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<sp::TNomenclatureForm *>(widget) && widget->isVisible();
        return count;
    }
};

// The command records one URL in opened; it must equal both the site URL plus "/vorl.html" and
// TMainGUI::HelpUrl, and the main window stays up.
TEST_F(HelpTest, OnlineHelpOpensTheHelpPageOfTheSite)
{
    Action("OnlineHelp1")->trigger();
    ASSERT_EQ(opened.size(), 1u);
    // SP_HELP_SITE_URL is joined to "/vorl.html" by literal concatenation, so the macro must
    // expand to a plain string literal.
    EXPECT_EQ(opened[0], QUrl(QStringLiteral(SP_HELP_SITE_URL "/vorl.html")));
    EXPECT_EQ(opened[0], sp::TMainGUI::HelpUrl());
    EXPECT_TRUE(opened[0].isValid());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(HelpTest, AboutShowsTheModalBoxOverTheWindow)
{
    // CloseModalBox runs the trigger, records what the box showed while it was up and closes it,
    // so afterwards the box must be hidden.
    const auto seen = CloseModalBox([&] { Action("About1")->trigger(); });
    EXPECT_EQ(seen.Box, sp::AboutBox);
    EXPECT_TRUE(seen.Modal);
    EXPECT_EQ(seen.Title, kAboutCaption);
    EXPECT_TRUE(seen.MainWindowVisible);
    EXPECT_FALSE(sp::AboutBox->isVisible());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(HelpTest, TheAboutBoxAndTheNomenclatureWindowAreMadeAtTheirFirstShowing)
{
    // The file must be present, or the Nomenclature command would show an error box instead of the
    // window.
    const TFileBesideProgram file(QStringLiteral(SP_UI_TEST_DATA "/fixture.rtf"));
    // Nobody sees them at start, so start-up does not make them.
    EXPECT_EQ(sp::AboutBox, nullptr);
    EXPECT_EQ(sp::NomenclatureForm, nullptr);
    EXPECT_EQ(CountWidgets<sp::TAboutBox>(), 0);
    EXPECT_EQ(CountWidgets<sp::TNomenclatureForm>(), 0);

    QWidget *about = nullptr, *nomenclature = nullptr;
    // Pass 1 records the pointers made by the first showing; pass 2 must find the very same
    // objects, and on pass 1 the comparison holds by construction.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        const auto seen = CloseModalBox([&] { Action("About1")->trigger(); });
        Action("Nomenclature1")->trigger();
        ASSERT_NE(sp::AboutBox, nullptr);
        ASSERT_NE(sp::NomenclatureForm, nullptr);
        EXPECT_EQ(seen.Box, sp::AboutBox);
        EXPECT_EQ(seen.Title, kAboutCaption);
        // With the main window as parent, the box is destroyed along with it.
        EXPECT_EQ(sp::AboutBox->parent(), form.get()) << "goes with the main window";
        EXPECT_TRUE(sp::NomenclatureForm->isVisible());
        if (time == 1) {
            about = sp::AboutBox;
            nomenclature = sp::NomenclatureForm;
        }
        // Made once: the second showing is the same window again.
        EXPECT_EQ(sp::AboutBox, about);
        EXPECT_EQ(sp::NomenclatureForm, nomenclature);
        // A count of 1 on both passes shows no second, hidden copy was made.
        EXPECT_EQ(CountWidgets<sp::TAboutBox>(), 1);
        EXPECT_EQ(CountWidgets<sp::TNomenclatureForm>(), 1);
    }
}

// Choosing the command again must replace the pane's text, not add to it: an appended reload would
// make the count 2 on the second pass.
TEST_F(HelpTest, NomenclatureChosenTwiceShowsOneWindowWithTheTextOnce)
{
    const TFileBesideProgram file(QStringLiteral(SP_UI_TEST_DATA "/fixture.rtf"));
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        Action("Nomenclature1")->trigger();
        EXPECT_TRUE(sp::NomenclatureForm->isVisible());
        EXPECT_FALSE(sp::NomenclatureForm->isModal());
        EXPECT_EQ(VisibleNomenclatureWindows(), 1);
        EXPECT_EQ(Pane()->toPlainText().count("FixtureSymbol"), 1);
    }
    // A null active modal widget means no error box was left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no error box";
}

TEST_F(HelpTest, NomenclatureIsAnOrdinaryWindowThatTheMainWindowCanCover)
{
    const TFileBesideProgram file(QStringLiteral(SP_UI_TEST_DATA "/fixture.rtf"));
    Action("Nomenclature1")->trigger();
    ASSERT_TRUE(sp::NomenclatureForm->isVisible());
    // An ordinary Qt::Window, not a dialog or tool window, and not modal, so the main window stays
    // usable.
    EXPECT_EQ(sp::NomenclatureForm->windowType(), Qt::Window);
    EXPECT_FALSE(sp::NomenclatureForm->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_NE(sp::NomenclatureForm->windowHandle(), nullptr);
    // A transient window is kept above the one it belongs to.
    EXPECT_EQ(sp::NomenclatureForm->windowHandle()->transientParent(), nullptr);

    // The main window goes on working beside it and can be brought in front of it.
    form->activateWindow();
    // qWaitForWindowActive returns false if the window manager does not activate the window in
    // time.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(sp::NomenclatureForm->isVisible());
    // With the window already shown, the command brings it to the front and leaves it with no
    // transient parent.
    Action("Nomenclature1")->trigger(); // and back to the front by the command
    EXPECT_TRUE(QTest::qWaitForWindowActive(sp::NomenclatureForm));
    EXPECT_EQ(sp::NomenclatureForm->windowHandle()->transientParent(), nullptr);

    // It goes with the program.
    const QPointer<QWidget> nomenclature = sp::NomenclatureForm;
    // The global is cleared before form is destroyed so it never points at a deleted window; the
    // QPointer turns null only if the window is deleted along with form.
    sp::NomenclatureForm = nullptr;
    form.reset();
    EXPECT_TRUE(nomenclature.isNull());
}

TEST_F(HelpTest, NomenclatureWithoutTheFileShowsAnErrorAndNoWindow)
{
    // The precondition depends on TFileBesideProgram having removed its copy in earlier tests.
    ASSERT_FALSE(QFile::exists(sp::TNomenclatureForm::NomenclatureFilePath()));
    const auto seen = CloseModalBox([&] { Action("Nomenclature1")->trigger(); });
    EXPECT_TRUE(seen.MessageBox);
    EXPECT_EQ(seen.Title, QStringLiteral("Rireder Ividizivozo Varirivura"));
    // The literal and kApplicationTitle must agree, which ties the error box's title to the
    // program's title constant.
    EXPECT_EQ(seen.Title, QString::fromUtf8(sp::kApplicationTitle));
    EXPECT_EQ(seen.Icon, QMessageBox::Critical);
    // The message shows the path with native separators, so the test converts before searching.
    const QString path = QDir::toNativeSeparators(sp::TNomenclatureForm::NomenclatureFilePath());
    EXPECT_TRUE(seen.Text.contains(path)) << seen.Text.toStdString();
    EXPECT_FALSE(sp::NomenclatureForm->isVisible());

    // The window goes on working.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isEnabled());
    // The menu still works after the error: Online Help records exactly one URL.
    Action("OnlineHelp1")->trigger();
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(HelpTest, NomenclatureFileGoneLeavesAShownWindowWithAnEmptyPane)
{
    {
        // The file exists only inside this block; its destructor removes it at the closing brace,
        // so the next command finds it gone.
        const TFileBesideProgram file(QStringLiteral(SP_UI_TEST_DATA "/fixture.rtf"));
        Action("Nomenclature1")->trigger();
        ASSERT_TRUE(sp::NomenclatureForm->isVisible());
    }
    // The second load fails with an error box, yet the window made by the first load stays shown
    // and its old text is cleared.
    const auto seen = CloseModalBox([&] { Action("Nomenclature1")->trigger(); });
    EXPECT_EQ(seen.Title, QString::fromUtf8(sp::kApplicationTitle));
    EXPECT_TRUE(sp::NomenclatureForm->isVisible());
    EXPECT_TRUE(Pane()->toPlainText().isEmpty());
}

} // namespace
