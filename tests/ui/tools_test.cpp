// The Tools menu of the main window: the section drawing, the design check and their
// commands, driven as a user drives them.
#include "ui/spmain.h"

#include "examplegirder.h"
#include "fakedialogs.h"
#include "mainwindowtest.h"

#include "document/inputfile.h"
#include "ui/tools/designcheck.h"
#include "ui/tools/girderdesign.h"
#include "ui/tools/girdersearch.h"
#include "ui/tools/sectiondrawing.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using ToolsTest = sp::test::MainWindowFixture;

TEST_F(ToolsTest, ToolsMenuStandsBetweenOptionsAndHelp)
{
    QStringList titles;
    for (QAction *menu : Find<QMenuBar>(form.get(), "MainMenu1")->actions())
        titles << menu->text();
    // Menu titles keep their & mnemonics, so the comparison covers the access keys too.
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Options", "&Tools", "&Help"}));
    QStringList items;
    for (QAction *item : Find<QMenu>(form.get(), "Tools1")->actions())
        items << item->text();
    EXPECT_EQ(items,
              (QStringList{"Section &Drawing", QStringLiteral("Design &Check\u2026"),
                           QStringLiteral("&Find Lightest Girder\u2026"), QStringLiteral("&Girder Design\u2026")}));
    QAction *inReport = Action("DesignCheckinReport1");
    EXPECT_TRUE(inReport->isCheckable());
    EXPECT_FALSE(inReport->isChecked());                            // off at every start
    EXPECT_EQ(form->ToolWindow<sp::TDesignCheckWindow>(), nullptr); // created when first opened
    EXPECT_EQ(form->ToolWindow<sp::TSectionDrawingWindow>(), nullptr);
}

TEST_F(ToolsTest, DesignCheckWindowFollowsCalculateAndItsInputsMarkTheDocument)
{
    // Opening the check before any section is typed shows the note that there is no section to
    // rate.
    Action("DesignCheck1")->trigger();
    sp::TDesignCheckWindow *check = form->ToolWindow<sp::TDesignCheckWindow>();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    EXPECT_TRUE(Find<QLabel>(check, "noSectionNote")->isVisible());

    TypeExampleSection();
    // Calculate gives the check its section: the note hides, the rules label cites an F4 rule, and
    // the status panel's second field stays empty.
    ClickCalculate();
    EXPECT_FALSE(Find<QLabel>(check, "noSectionNote")->isVisible());
    EXPECT_NE(Find<QLabel>(check, "rulesLabel")->text().indexOf(QStringLiteral("F4")), -1);
    EXPECT_EQ(form->StatusPanelText(1), QString());

    // Lb is typed in feet and held in inches: 20 ft × 12 = 240. Changing a check input marks the
    // whole document modified.
    Retype(Find<QLineEdit>(check, "lbEdit"), QStringLiteral("20"));
    EXPECT_EQ(check->Inputs().Lb, 240.0);
    EXPECT_TRUE(form->Modified());
    EXPECT_EQ(form->StatusPanelText(1), QStringLiteral("Modified"));

    // New empties the section and the check's inputs with the fields.
    dialogs.saveChangesAnswers = {sp::TSaveChangesAnswer::No};
    // The fake dialog answers No to the save-changes prompt, so New discards the edits. The
    // check's inputs then equal a default TDesignInputs.
    Action("FileNew")->trigger();
    EXPECT_TRUE(Find<QLabel>(check, "noSectionNote")->isVisible());
    EXPECT_EQ(check->Inputs(), sp::TDesignInputs());
}

TEST_F(ToolsTest, DesignCheckInReportAddsTheBlockAfterTheReport)
{
    Action("DesignCheck1")->trigger();
    Retype(Find<QLineEdit>(form->ToolWindow<sp::TDesignCheckWindow>(), "lbEdit"), QStringLiteral("20"));
    TypeExampleSection();
    ClickCalculate();
    const QString plain = Pane();
    // Without the option the report ends at its last property line. The later checks use this text
    // as the prefix the block must follow.
    EXPECT_TRUE(plain.endsWith(QStringLiteral("Zy (in.3) = 84")));

    Action("DesignCheckinReport1")->trigger();
    ClickCalculate();
    const QString withCheck = Pane();
    // With the option on, the same report is kept unchanged and the block starts after two blank
    // lines.
    EXPECT_TRUE(withCheck.startsWith(plain + QStringLiteral("\n\n\nDesign Check\n")));
    EXPECT_NE(withCheck.indexOf(QStringLiteral("\nLateral-torsional buckling Mn = 803.6 (F4-2)  <-- governs\n")), -1);
    // phi_b Mn = 0.9 × 803.6 = 723.24, shown as 723.2.
    EXPECT_NE(withCheck.indexOf(QStringLiteral("\nphi_b Mn = 723.2\n")), -1);
}

TEST_F(ToolsTest, CheckInputsTravelWithTheDocument)
{
    QTemporaryDir dir;
    // Saving as girder.txt also writes girder.input beside it, under the same base name.
    const QString report = dir.filePath(QStringLiteral("girder.txt"));
    TypeExampleSection();
    Action("DesignCheck1")->trigger();
    Retype(Find<QLineEdit>(form->ToolWindow<sp::TDesignCheckWindow>(), "lbEdit"), QStringLiteral("20"));
    dialogs.saveChoices = {report};
    Action("FileSaveAs")->trigger();
    // The [Design] section stores Lb in feet, 20, though the window holds 240 inches; lines end in
    // CRLF.
    QFile input(dir.filePath(QStringLiteral("girder.input")));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    EXPECT_TRUE(input.readAll().contains("[Design]\r\nFy=50\r\nLb=20\r\n"));

    Action("FileNew")->trigger();
    // After New the check window remains and its Lb is back to 0. Opening the input file restores
    // 240 inches and the field's text "20".
    EXPECT_EQ(form->ToolWindow<sp::TDesignCheckWindow>()->Inputs().Lb, 0.0);
    dialogs.openChoices = {input.fileName()};
    Action("FileOpen")->trigger();
    EXPECT_EQ(form->ToolWindow<sp::TDesignCheckWindow>()->Inputs().Lb, 240.0);
    EXPECT_EQ(Find<QLineEdit>(form->ToolWindow<sp::TDesignCheckWindow>(), "lbEdit")->text(), QStringLiteral("20"));
}

// With the block in the report, a change of the check's inputs makes it again at once, so
// that Save without Calculate writes a report that rates the inputs saved beside it.
TEST_F(ToolsTest, TheReportBlockFollowsTheCheckInputsUntilSaved)
{
    QTemporaryDir dir;
    Action("DesignCheck1")->trigger();
    sp::TDesignCheckWindow *check = form->ToolWindow<sp::TDesignCheckWindow>();
    TypeExampleSection();
    Action("DesignCheckinReport1")->trigger();
    ClickCalculate();
    const QString calculated = Pane();
    // The report without the block is everything before the block's heading. With no Lb typed, the
    // block shows 0.00 ft.
    const QString plain = calculated.left(calculated.indexOf(QStringLiteral("\n\n\nDesign Check\n")));
    EXPECT_NE(calculated.indexOf(QStringLiteral("\nLb (ft) = 0.00\n")), -1);

    // Retyping Lb and Mu rebuilds the block at once, without Calculate: 500 / 723.2 = 0.69, so the
    // demand passes.
    Retype(Find<QLineEdit>(check, "lbEdit"), QStringLiteral("20"));
    Retype(Find<QLineEdit>(check, "muEdit"), QStringLiteral("500"));
    const QString rebuilt = Pane();
    EXPECT_TRUE(rebuilt.startsWith(plain + QStringLiteral("\n\n\nDesign Check\n"))) << "the report above stays";
    EXPECT_NE(rebuilt.indexOf(QStringLiteral("\nLb (ft) = 20.00\nCb = 1.00\n")), -1) << rebuilt.toStdString();
    EXPECT_NE(rebuilt.indexOf(QStringLiteral("\nLateral-torsional buckling Mn = 803.6 (F4-2)  <-- governs\n")), -1);
    EXPECT_NE(rebuilt.indexOf(QStringLiteral("\nMu/phi_b Mn = 0.69  OK\n")), -1);
    EXPECT_EQ(form->StatusPanelText(1), QStringLiteral("Modified"));

    // Save As writes both files. Each carries the retyped values, and the input file lists the
    // [Design] keys in the order shown, with StiffenerSpacing left blank.
    const auto [saved, input] =
        SaveAsAndRead(dir.filePath(QStringLiteral("girder.txt")), dir.filePath(QStringLiteral("girder.input")));
    EXPECT_TRUE(saved.contains("\r\nLb (ft) = 20.00\r\n"));
    EXPECT_TRUE(saved.contains("\r\nMu (kip-ft) = 500.00\r\n"));
    EXPECT_TRUE(input.contains("[Design]\r\nFy=50\r\nLb=20\r\nCb=1\r\nStiffenerSpacing=\r\nTensionField=0\r\n"
                               "Method=LRFD\r\nMu=500\r\n"));

    // A text that is no number: the block says so, as the window does.
    Retype(Find<QLineEdit>(check, "fyEdit"), QStringLiteral("abc"));
    // The message quotes the text as typed and names the field.
    EXPECT_TRUE(Pane().endsWith(QStringLiteral("\nThe check cannot be made: Fy: 'abc' is not a number")))
        << Pane().toStdString();

    // Without the block (Calculate with the option off), a change adds none.
    Action("DesignCheckinReport1")->trigger();
    // Fy is set back to 50 before Calculate so that the plain report is made. The Lb change after
    // it must leave the pane exactly as that report.
    Retype(Find<QLineEdit>(check, "fyEdit"), QStringLiteral("50"));
    ClickCalculate();
    Retype(Find<QLineEdit>(check, "lbEdit"), QStringLiteral("10"));
    EXPECT_EQ(Pane(), plain);
}

TEST_F(ToolsTest, DemandsTravelWithTheDocument)
{
    QTemporaryDir dir;
    TypeExampleSection();
    Action("DesignCheck1")->trigger();
    sp::TDesignCheckWindow *check = form->ToolWindow<sp::TDesignCheckWindow>();
    Retype(Find<QLineEdit>(check, "muEdit"), QStringLiteral("500"));
    EXPECT_TRUE(form->Modified()) << "a demand is part of the document";
    Retype(Find<QLineEdit>(check, "vuEdit"), QStringLiteral("120.5"));
    dialogs.saveChoices = {dir.filePath(QStringLiteral("girder.txt"))};
    Action("FileSaveAs")->trigger();
    QFile input(dir.filePath(QStringLiteral("girder.input")));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    // The file ends with the demands after Method, Mu before Vu.
    EXPECT_TRUE(input.readAll().endsWith("Method=LRFD\r\nMu=500\r\nVu=120.5\r\n"));

    Action("FileNew")->trigger();
    EXPECT_EQ(Find<QLineEdit>(check, "muEdit")->text(), QString());
    dialogs.openChoices = {input.fileName()};
    Action("FileOpen")->trigger();
    EXPECT_EQ(Find<QLineEdit>(check, "muEdit")->text(), QStringLiteral("500"));
    EXPECT_EQ(Find<QLineEdit>(check, "vuEdit")->text(), QStringLiteral("120.5"));
    // Mu is read in kip-ft and held in kip-in: 500 × 12 = 6000. Loading a file leaves the document
    // unmodified.
    EXPECT_EQ(check->Inputs().Mu, 6000);
    EXPECT_FALSE(form->Modified());
}

// A file whose check values do not read opens with them shown as they stand and the message,
// and saves them back unchanged: nothing is replaced behind the user's back.
TEST_F(ToolsTest, CheckValuesThatDoNotReadAreShownAndSavedBack)
{
    QTemporaryDir dir;
    // The input file is written directly, with the example's plate texts and four design values
    // that do not read as valid. The window therefore never sees them typed.
    sp::TInputFileData data;
    for (const sp::TPlateInfo &plate : sp::kPlates)
        data.PlateTexts[plate.Plate] = QString::fromLatin1(sp::test::kExampleTexts[plate.Plate]);
    data.DesignBy = QStringLiteral("TK");
    data.Design[sp::TDesignKey::Fy] = QStringLiteral("36,5");
    data.Design[sp::TDesignKey::Lb] = QStringLiteral("nan");
    data.Design[sp::TDesignKey::TensionField] = QStringLiteral("yes");
    data.Design[sp::TDesignKey::Method] = QStringLiteral("bogus");
    const QString path = dir.filePath(QStringLiteral("girder.input"));
    ASSERT_TRUE(sp::WriteInputFile(path, data).Ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    file.close();
    // The writer stores each text verbatim. This byte copy is what the later save must reproduce.
    EXPECT_TRUE(original.contains("[Design]\r\nFy=36,5\r\nLb=nan\r\nCb=1\r\nStiffenerSpacing=\r\nTensionField=yes\r\n"
                                  "Method=bogus\r\n"));

    dialogs.openChoices = {path};
    Action("FileOpen")->trigger();
    Action("DesignCheck1")->trigger();
    sp::TDesignCheckWindow *check = form->ToolWindow<sp::TDesignCheckWindow>();
    // Opening shows the texts as they stand. The message names Fy and adds the hint about the
    // decimal separator for a comma.
    EXPECT_EQ(Find<QLineEdit>(check, "fyEdit")->text(), QStringLiteral("36,5"));
    EXPECT_EQ(Find<QLineEdit>(check, "lbEdit")->text(), QStringLiteral("nan"));
    EXPECT_EQ(Find<QLabel>(check, "messageLabel")->text(),
              QStringLiteral("Fy in the input file: '36,5' is not a number"
                             " (the file takes a point as decimal separator)"));

    // Calculate with the block: it says the check cannot be made, and why.
    Action("DesignCheckinReport1")->trigger();
    ClickCalculate();
    EXPECT_TRUE(Pane().endsWith(QStringLiteral("\nThe check cannot be made: Fy: '36,5' is not a number"
                                               " (the file takes a point as decimal separator)")));
    // Save rewrites the file. Reopening the same QFile reads from the start, and the bytes must
    // equal the first write, so no value that failed to read was replaced.
    Action("FileSave")->trigger();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), original);
}

// The flange in compression travels with the document too, as one more key only when it is
// the bottom one.
TEST_F(ToolsTest, TheFlangeInCompressionTravelsWithTheDocument)
{
    QTemporaryDir dir;
    TypeExampleSection();
    Action("DesignCheck1")->trigger();
    auto *flange = Find<QComboBox>(form->ToolWindow<sp::TDesignCheckWindow>(), "compressionFlangeCombo");
    flange->setFocus();
    // One Down key moves the combo from index 0 to index 1, the bottom flange, as a user would.
    QTest::keyClick(flange, Qt::Key_Down);
    ASSERT_EQ(form->ToolWindow<sp::TDesignCheckWindow>()->Inputs().CompressionFlange, sp::TCompressionFlange::Bottom);
    EXPECT_TRUE(form->Modified()) << "the choice is part of the document";
    dialogs.saveChoices = {dir.filePath(QStringLiteral("support.txt"))};
    Action("FileSaveAs")->trigger();
    QFile input(dir.filePath(QStringLiteral("support.input")));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    // With the bottom flange chosen, the CompressionFlange key follows Method.
    EXPECT_TRUE(input.readAll().endsWith("Method=LRFD\r\nCompressionFlange=Bottom\r\n"));

    Action("FileNew")->trigger();
    // New resets the combo to index 0. The opened file sets it back to 1 without marking the
    // document modified.
    EXPECT_EQ(flange->currentIndex(), 0);
    dialogs.openChoices = {input.fileName()};
    Action("FileOpen")->trigger();
    EXPECT_EQ(flange->currentIndex(), 1);
    EXPECT_EQ(form->ToolWindow<sp::TDesignCheckWindow>()->Inputs().CompressionFlange, sp::TCompressionFlange::Bottom);
    EXPECT_FALSE(form->Modified());
}

TEST_F(ToolsTest, DrawingFollowsTheFieldsAsTheyAreTyped)
{
    Action("SectionDrawing1")->trigger();
    sp::TSectionDrawingWindow *drawing = form->ToolWindow<sp::TSectionDrawingWindow>();
    ASSERT_NE(drawing, nullptr);
    EXPECT_TRUE(drawing->isVisible());
    EXPECT_FALSE(drawing->Drawing().has_value()); // nothing typed yet

    TypeExampleSection(); // no Calculate
    ASSERT_TRUE(drawing->Drawing().has_value());
    EXPECT_FALSE(drawing->IsGreyed());
    // The web's rectangle tells one drawing from another.
    const auto web = [&] { return drawing->Drawing()->Plates[1].Rect; };
    const sp::TDrawingRect before = web();
    // 0.645 is the example's web thickness, drawn here without Calculate.
    EXPECT_DOUBLE_EQ(before.Width, 0.645);

    QLineEdit *tw = Find<QLineEdit>(form.get(), "twEdit");
    // With "0.6x" the field no longer reads, so the drawing greys and its note names tw.
    Retype(tw, QStringLiteral("0.6x"));
    EXPECT_TRUE(drawing->IsGreyed());
    EXPECT_NE(drawing->Note().indexOf(QStringLiteral("tw")), -1) << drawing->Note().toStdString();
    EXPECT_DOUBLE_EQ(web().Width, 0.6); // the drawing of "0.6", the last good text, stays

    Retype(tw, QStringLiteral("1.5"));
    EXPECT_FALSE(drawing->IsGreyed());
    EXPECT_DOUBLE_EQ(web().Width, 1.5);

    // The depth option changes what the web field holds.
    Find<QCheckBox>(form.get(), "cbWeb")->click();
    EXPECT_FALSE(drawing->IsGreyed());
    // With the depth option the web field holds the full depth, so the web's height is 14.7 less
    // both flange thicknesses: 14.7 − 1.03 − 0.75 = 12.92.
    EXPECT_NEAR(web().Height, 14.7 - 1.03 - 0.75, 1e-12);
}

TEST_F(ToolsTest, ExportDrawingWritesTheChosenFormatOrSaysWhyNot)
{
    QTemporaryDir dir;
    // With nothing typed, the export reports an error through the fake dialogs and writes no file.
    Action("ExportDrawing1")->trigger(); // nothing typed
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith(QStringLiteral("There is no drawing to export: ")));

    TypeExampleSection();
    const QString png = dir.filePath(QStringLiteral("girder.png"));
    dialogs.drawingChoices = {png};
    Action("ExportDrawing1")->trigger();
    // The save dialog is asked with the preset "section", and the fake returns the queued png
    // path.
    EXPECT_EQ(dialogs.savePreset, QStringLiteral("section"));
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(960, 1120)); // twice the drawing's size, for print

    // With the drawing window open, the picture is the one it shows, at its size.
    Action("SectionDrawing1")->trigger();
    // Once the drawing window is open the export uses its canvas size, still doubled: a 300 × 400
    // canvas would give 600 × 800.
    const QSize canvas = Find(form->ToolWindow<sp::TSectionDrawingWindow>(), "drawingCanvas")->size();
    const QString shown = dir.filePath(QStringLiteral("shown.png"));
    dialogs.drawingChoices = {shown};
    Action("ExportDrawing1")->trigger();
    EXPECT_EQ(QImage(shown).size(), canvas * 2);

    dialogs.drawingChoices = {dir.filePath(QStringLiteral("girder.doc"))};
    // An unknown extension is refused with a second error that lists the formats accepted.
    Action("ExportDrawing1")->trigger();
    ASSERT_EQ(dialogs.errors.size(), 2);
    EXPECT_NE(dialogs.errors[1].indexOf(QStringLiteral(".svg, .png or .pdf")), -1);
}

TEST_F(ToolsTest, AChosenSearchResultFillsTheFieldsAndCalculates)
{
    // The tension-flange option is on before the search. Choosing a hit must turn it off so that
    // the hit's own bottom flange is kept.
    Find<QCheckBox>(form.get(), "cbTensionFlange")->click(); // would copy the top flange down
    Action("FindLightestGirder1")->trigger();
    sp::TGirderSearchDialog *search = form->ToolWindow<sp::TGirderSearchDialog>();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    sp::TSearchGrid grid;
    grid.WebHeights = {20, 21, 22};
    grid.WebThicknesses = {0.25, 0.375};
    grid.FlangeWidths = {6, 7, 8};
    grid.FlangeThicknesses = {0.5, 0.75};
    search->SetGrid(grid);
    sp::TSearchRequirements requirements;
    requirements.MinZx = 100;
    requirements.Design.Fy = 36;
    // Lb is given in inches, 10 ft × 12 = 120, and appears as "10" in the check's field.
    requirements.Design.Lb = 10 * 12;
    requirements.Design.Cb = 1.3;
    search->SetRequirements(requirements);
    Action("DesignCheck1")->trigger();
    // The spy is made before StartSearch so the finish signal cannot be missed; the wait allows
    // ten seconds.
    QSignalSpy finished(search, &sp::TGirderSearchDialog::searchFinished);
    search->StartSearch();
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_FALSE(search->Hits().empty());
    const sp::TSearchHit hit = search->Hits().front();

    // Emitting sectionChosen, as the dialog does, fills the main fields with the hit's sizes,
    // turns the tension-flange option off and marks the document modified.
    emit search->sectionChosen(hit);
    EXPECT_EQ(Find<QLineEdit>(form.get(), "bfcEdit")->text(), QString::number(hit.bfc));
    EXPECT_EQ(Find<QLineEdit>(form.get(), "webEdit")->text(), QString::number(hit.hw));
    EXPECT_EQ(Find<QLineEdit>(form.get(), "bftEdit")->text(), QString::number(hit.bft));
    EXPECT_EQ(Find<QLineEdit>(form.get(), "tftEdit")->text(), QString::number(hit.tft));
    EXPECT_FALSE(Find<QCheckBox>(form.get(), "cbTensionFlange")->isChecked());
    EXPECT_TRUE(form->Modified());
    // The check rates it with the search's inputs: the strength that was asked for.
    sp::TDesignCheckWindow *check = form->ToolWindow<sp::TDesignCheckWindow>();
    EXPECT_EQ(check->Inputs(), requirements.Design);
    EXPECT_EQ(Find<QLineEdit>(check, "fyEdit")->text(), QStringLiteral("36"));
    EXPECT_EQ(Find<QLineEdit>(check, "lbEdit")->text(), QStringLiteral("10"));
    EXPECT_EQ(Find<QLineEdit>(check, "cbEdit")->text(), QStringLiteral("1.3"));
    // The section is not stale and the pane shows hw with four decimals, so Calculate ran after
    // the fields were filled.
    EXPECT_FALSE(check->IsSectionStale());
    EXPECT_NE(Pane().indexOf(QStringLiteral("\nhw (in.) = ") + QString::number(hit.hw, 'f', 4)), -1);
}

// The check says when the plates typed are no longer those of its section, until Calculate.
TEST_F(ToolsTest, DesignCheckGreysWhileThePlatesDifferFromTheLastCalculate)
{
    TypeExampleSection();
    ClickCalculate();
    Action("DesignCheck1")->trigger();
    sp::TDesignCheckWindow *check = form->ToolWindow<sp::TDesignCheckWindow>();
    EXPECT_FALSE(check->IsSectionStale());
    QLineEdit *tw = Find<QLineEdit>(form.get(), "twEdit");
    // 0.5 differs from the calculated 0.645, so the check greys its strengths and shows the stale
    // note. Typing 0.645 again clears the note, so the comparison is by value, not by whether a
    // field was edited.
    Retype(tw, QStringLiteral("0.5"));
    EXPECT_TRUE(check->IsSectionStale());
    EXPECT_TRUE(Find<QLabel>(check, "staleNote")->isVisible());
    EXPECT_FALSE(Find<QLabel>(check, "flexureStrength")->isEnabled());
    Retype(tw, QStringLiteral("0.645")); // back to what was calculated
    EXPECT_FALSE(check->IsSectionStale());
    Find<QCheckBox>(form.get(), "cbWeb")->click(); // the web field now means the depth
    EXPECT_TRUE(check->IsSectionStale());
    ClickCalculate();
    EXPECT_FALSE(check->IsSectionStale());
    EXPECT_TRUE(Find<QLabel>(check, "flexureStrength")->isEnabled());
    EXPECT_TRUE(Find<QLabel>(check, "sectionLabel")->text().contains(QStringLiteral("hw 12.92"))) // 14.7 - 1.03 - 0.75
        << Find<QLabel>(check, "sectionLabel")->text().toStdString();
}

// The pane scrolls sideways only while a line of the Design Check block is wider than it; the
// designed report alone never does, however long its lines.
TEST_F(ToolsTest, ReportPaneScrollsSidewaysOnlyForAWideDesignCheckLine)
{
    auto *pane = Find<QTextEdit>(form.get(), "outputRE");
    TypeExampleSection();
    // A comment of 120 W characters makes a report line wider than the pane, yet the designed
    // report keeps its horizontal bar off.
    Type(Find(form.get(), "UserCommentsMemo1"), QString(120, u'W'));
    ClickCalculate();
    const QFontMetrics metrics(pane->document()->defaultFont());
    // Measures each line in the pane's default font and returns the widest in pixels.
    const auto widest = [&](const QString &text) {
        int width = 0;
        for (const QString &line : text.split(u'\n'))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    };
    ASSERT_GT(widest(pane->toPlainText()), pane->viewport()->width()) << "a comment wider than the pane";
    EXPECT_EQ(pane->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << "the designed report";

    Action("DesignCheckinReport1")->trigger();
    ClickCalculate();
    const QString text = pane->toPlainText();
    const qsizetype block = text.indexOf(QStringLiteral("\n\n\nDesign Check\n"));
    ASSERT_NE(block, -1);
    // Only the block's own lines are measured, so it is the block that must exceed the viewport
    // for the bar to turn on.
    ASSERT_GT(widest(text.mid(block)), pane->viewport()->width()) << "the block's limit-state lines";
    EXPECT_EQ(pane->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_TRUE(pane->horizontalScrollBar()->isVisible());

    Action("DesignCheckinReport1")->trigger(); // off: the designed report alone again
    ClickCalculate();
    EXPECT_EQ(pane->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(pane->horizontalScrollBar()->isVisible());
}

// Every tool window opens with its frame on the screen and the main window's fields in view
// where the screen has room.
TEST_F(ToolsTest, ToolWindowsOpenOnTheScreen)
{
    // The available geometry leaves out screen areas such as task bars. Each tool window's frame,
    // title bar included, must fit inside it.
    const QRect room = form->screen()->availableGeometry();
    for (const char *tool : {"SectionDrawing1", "DesignCheck1", "FindLightestGirder1", "GirderDesign1"})
        Action(tool)->trigger();
    const QList<QWidget *> windows{
        form->ToolWindow<sp::TSectionDrawingWindow>(), form->ToolWindow<sp::TDesignCheckWindow>(),
        form->ToolWindow<sp::TGirderSearchDialog>(), form->ToolWindow<sp::TGirderDesignWindow>()};
    for (QWidget *window : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        ASSERT_TRUE(window->isVisible());
        EXPECT_TRUE(room.contains(window->frameGeometry())) << "title bar on screen";
    }
    // Opened again, a tool window stays where it was.
    const QPoint before = form->ToolWindow<sp::TDesignCheckWindow>()->pos();
    // After the window is closed and its command triggered again, its position must equal the one
    // before.
    form->ToolWindow<sp::TDesignCheckWindow>()->close();
    Action("DesignCheck1")->trigger();
    EXPECT_EQ(form->ToolWindow<sp::TDesignCheckWindow>()->pos(), before);
}

} // namespace
