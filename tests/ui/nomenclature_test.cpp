// The Nomenclature window: loading the symbol file, showing once, failures, layout.
#include "ui/kit/formfont.h"
#include "ui/nomenclature.h"
#include "ui/kit/svgpicture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using sp::TNomenclatureForm;

// SP_UI_TEST_DATA and the file name are joined by literal concatenation.
const QString kFixture = QStringLiteral(SP_UI_TEST_DATA "/fixture.rtf");

// Each test gets a fresh TNomenclatureForm, created hidden and with an empty pane.
class NomenclatureTest : public ::testing::Test {
protected:
    ~NomenclatureTest() override { form.hide(); }

    // Finds the text pane by its object name "RichEdit1".
    QTextEdit *Pane() const { return form.findChild<QTextEdit *>("RichEdit1"); }
    // Scans only top-level widgets, so it counts whole nomenclature windows that are shown.
    int VisibleForms() const
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<TNomenclatureForm *>(widget) && widget->isVisible();
        return count;
    }

    TNomenclatureForm form;
};

TEST_F(NomenclatureTest, FileLiesBesideTheExecutable)
{
    // In the build tree the file is looked for beside the test executable.
    EXPECT_EQ(TNomenclatureForm::NomenclatureFilePath(), QCoreApplication::applicationDirPath() + "/nomenclature.rtf");
}

// The mapping swaps a final "bin" folder for "share/sectionprops": "/usr/bin" gives
// "/usr/share/sectionprops/nomenclature.rtf", and a trailing slash is ignored. "/work/cabin" only
// ends in the letters bin, and "/work/bin/tools" has bin elsewhere, so both keep the file beside
// the program.
TEST(NomenclatureFile, InstalledProgramsReadItFromTheirDataFolder)
{
    // Installed in the default GNU layout (bin/, share/); anywhere else, such as the build
    // tree, the file lies beside the program.
    const struct {
        const char *programDir;
        const char *file;
    } cases[] = {
        {"/usr/bin", "/usr/share/sectionprops/nomenclature.rtf"},
        {"/home/tk/.local/bin/", "/home/tk/.local/share/sectionprops/nomenclature.rtf"},
        {"/opt/sp/bin", "/opt/sp/share/sectionprops/nomenclature.rtf"},
        {"/work/build/src/ui", "/work/build/src/ui/nomenclature.rtf"},
        {"/work/cabin", "/work/cabin/nomenclature.rtf"},
        {"/work/bin/tools", "/work/bin/tools/nomenclature.rtf"},
    };
    // SCOPED_TRACE names the program folder of whichever case fails.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.programDir);
        EXPECT_EQ(TNomenclatureForm::NomenclatureFilePathFor(QString::fromUtf8(c.programDir)),
                  QString::fromUtf8(c.file));
    }
}

TEST_F(NomenclatureTest, ChosenTwiceShowsOneWindowWithTheTextOnce)
{
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        // LoadAndShow returns an empty string on success and an error message otherwise.
        EXPECT_EQ(form.LoadAndShow(kFixture), QString());
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(VisibleForms(), 1);
        // A count of 1 on the second pass shows a reload replaces the text rather than appending
        // to it.
        EXPECT_EQ(Pane()->toPlainText().count("FixtureSymbol"), 1);
    }
    // After loading, the cursor is put back at position 0, so the window opens at the top.
    EXPECT_EQ(Pane()->textCursor().position(), 0) << "opens at the top of the text";
}

TEST_F(NomenclatureTest, ReloadsAfterBeingClosed)
{
    ASSERT_EQ(form.LoadAndShow(kFixture), QString());
    // BitBtn1 only hides the form; the loaded text stays in the pane until the next load.
    form.findChild<QPushButton *>("BitBtn1")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Pane()->toPlainText().count("FixtureSymbol"), 1) << "hiding keeps the content";

    ASSERT_EQ(form.LoadAndShow(kFixture), QString());
    EXPECT_TRUE(form.isVisible());
    // The title-bar close path also leaves the form hidden.
    form.close(); // the close box
    EXPECT_FALSE(form.isVisible());
}

// One bad-file case: a name used as the test suffix, a maker that builds the file and a reason the
// message must contain.
struct TBadFile {
    const char *name;
    std::function<QString(const QTemporaryDir &)> make; // returns the path to load
    const char *reason;                                 // part of the message
};

// Each parameterised test gets its own QTemporaryDir, deleted with its contents when the test
// ends.
class NomenclatureFailureTest : public NomenclatureTest, public ::testing::WithParamInterface<TBadFile> {
protected:
    QTemporaryDir dir;
};

TEST_P(NomenclatureFailureTest, ReportsTheFileAndShowsNoWindow)
{
    // The maker runs inside this test's temporary folder and returns the path to load.
    const QString path = GetParam().make(dir);
    const QString message = form.LoadAndShow(path);
    // The reason is matched case-insensitively, so "director" matches both "Directory" and
    // "directory".
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
    EXPECT_TRUE(message.contains(GetParam().reason, Qt::CaseInsensitive)) << message.toStdString();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(Pane()->toPlainText().isEmpty());
}

// A failed load after a good one keeps the window shown but empties the pane, so stale symbols are
// not left on screen.
TEST_P(NomenclatureFailureTest, LeavesAShownWindowWithAnEmptyPane)
{
    ASSERT_EQ(form.LoadAndShow(kFixture), QString());
    EXPECT_FALSE(form.LoadAndShow(GetParam().make(dir)).isEmpty());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(Pane()->toPlainText().isEmpty());
}

// Creates the named file in dir and writes data to it; the QFile closes when it goes out of scope,
// so the bytes are on disk before a load reads them.
QString Write(const QTemporaryDir &dir, const char *name, const QByteArray &data)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    return file.fileName();
}

// Four cases: a path with no file, the temporary folder itself, a text file that is not RTF, and
// an RTF file one byte over the size limit.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, NomenclatureFailureTest,
    ::testing::Values(
        TBadFile{"Missing", [](const QTemporaryDir &dir) { return dir.filePath("nomenclature.rtf"); }, "No such file"},
        TBadFile{"Folder", [](const QTemporaryDir &dir) { return dir.path(); }, "director"},
        TBadFile{"NotRtf", [](const QTemporaryDir &) { return QStringLiteral(SP_UI_TEST_DATA "/not-rtf.txt"); }, "RTF"},
        TBadFile{"TooLarge",
                 [](const QTemporaryDir &dir) {
                     // The file starts with an RTF header so that only the size check can reject
                     // it; resize pads with 'x' up to kMaxFileSize + 1 bytes.
                     QByteArray data("{\\rtf1 ");
                     data.resize(TNomenclatureForm::kMaxFileSize + 1, 'x');
                     return Write(dir, "huge.rtf", data);
                 },
                 "larger than"}),
    [](const auto &info) { return std::string(info.param.name); });

// The window words its failures as every other file read does (document/atomicfile.h).
TEST_F(NomenclatureTest, FailuresUseTheFileReadersWording)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("nomenclature.rtf");
    // The exact wording is "Cannot read "<path>": <reason>", as in the program's other file reads.
    EXPECT_EQ(form.LoadAndShow(missing), QStringLiteral("Cannot read \"%1\": No such file or directory").arg(missing));

    const QString notRtf = QStringLiteral(SP_UI_TEST_DATA "/not-rtf.txt");
    EXPECT_EQ(form.LoadAndShow(notRtf),
              QStringLiteral("Cannot read \"%1\": The file is not a rich-text (RTF) document.").arg(notRtf));

    QByteArray data("{\\rtf1 ");
    data.resize(TNomenclatureForm::kMaxFileSize + 1, 'x');
    const QString huge = Write(dir, "huge.rtf", data);
    // The size message names the limit as 8 MiB, so it must change along with kMaxFileSize.
    EXPECT_EQ(form.LoadAndShow(huge), QStringLiteral("\"%1\" is larger than 8 MiB.").arg(huge));
}

TEST_F(NomenclatureTest, InstalledSymbolFileLoads)
{
    // SP_NOMENCLATURE_RTF names the symbol file shipped with the program; a sample of its symbols
    // must appear in the pane.
    EXPECT_EQ(form.LoadAndShow(QStringLiteral(SP_NOMENCLATURE_RTF)), QString());
    const QString text = Pane()->toPlainText();
    for (const char *symbol :
         {"bfc", "lamda_web", "Aw_shear", "Ixy", "Qxft", "rts", "Cw", "PNA Awt", "hp", "Zy", "Quick Output"})
        EXPECT_TRUE(text.contains(symbol)) << symbol;
}

TEST_F(NomenclatureTest, ControlsSitWhereDesigned)
{
    struct TPlace {
        const char *name;
        QRect geometry;
    };
    // Widget positions and sizes in pixels; Image1's rectangle is relative to its parent, Panel1.
    const TPlace places[] = {
        {"RichEdit1", {8, 8, 489, 545}},
        {"Panel1", {512, 8, 345, 345}},
        {"Image1", {4, 4, 337, 337}},
        {"BitBtn1", {664, 528, 75, 25}},
    };
    for (const TPlace &place : places) {
        SCOPED_TRACE(place.name);
        auto *widget = form.findChild<QWidget *>(place.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), place.geometry);
    }
    EXPECT_EQ(form.windowTitle(), "Nomenclature");
    EXPECT_EQ(form.size(), QSize(872, 566));
    // Equal minimum and maximum sizes give a fixed size the user cannot resize.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.windowType(), Qt::Window) << "an ordinary window, not a tool window";
    EXPECT_FALSE(form.isModal());

    QTextEdit *pane = Pane();
    EXPECT_TRUE(pane->isReadOnly());
    EXPECT_EQ(pane->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_TRUE(pane->toPlainText().isEmpty()) << "empty until loaded";

    // Image1 must have loaded its picture and BitBtn1 must have an icon.
    EXPECT_TRUE(form.findChild<sp::TSvgPicture *>("Image1")->isLoaded());
    EXPECT_FALSE(form.findChild<QPushButton *>("BitBtn1")->icon().isNull());

    auto *caption = form.findChild<QLabel *>("Label1");
    EXPECT_EQ(caption->text(), "Basic Beam Dimensions");
    EXPECT_EQ(caption->pos(), QPoint(600, 368));
    EXPECT_EQ(caption->font().pixelSize(), 16);
    const QString family = QFontInfo(caption->font()).family();
    // Either family passes, depending on which font is installed.
    EXPECT_TRUE(family == "Tahoma" || family == "Liberation Sans") << family.toStdString();
    // The caption's text must fit its label, and the label must end inside the form.
    EXPECT_LE(QFontMetrics(caption->font()).horizontalAdvance(caption->text()), caption->width());
    EXPECT_LE(caption->geometry().right(), form.width());
}

TEST_F(NomenclatureTest, WindowAndCloseButtonUseTheProgramsFont)
{
    const QFont program = sp::FormFont();
    // The form font is set in pixels, so sizes do not depend on the screen's DPI.
    ASSERT_EQ(program.pixelSize(), sp::kFormFontPixels);
    for (const QWidget *widget : {static_cast<const QWidget *>(&form),
                                  static_cast<const QWidget *>(form.findChild<QPushButton *>("BitBtn1"))}) {
        SCOPED_TRACE(widget->objectName().toStdString());
        const QFontInfo font(widget->font());
        EXPECT_EQ(font.family().toStdString(), QFontInfo(program).family().toStdString());
        EXPECT_EQ(font.pixelSize(), sp::kFormFontPixels);
    }
}

TEST_F(NomenclatureTest, OpensCentredOnTheScreen)
{
    ASSERT_EQ(form.LoadAndShow(kFixture), QString());
    const QPoint expected = form.screen()->availableGeometry().center();
    const QPoint actual = form.frameGeometry().center();
    // A tolerance of 2 px allows for rounding when sizes are odd and for the window frame.
    EXPECT_LE(std::abs(actual.x() - expected.x()), 2);
    EXPECT_LE(std::abs(actual.y() - expected.y()), 2);
}

} // namespace
