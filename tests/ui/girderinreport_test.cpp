// Options > Girder Design in Report: the block after the report, made at Calculate and again
// whenever the girder's or the design inputs change, so that a saved report rates the inputs
// saved beside it.
#include "ui/spmain.h"

#include "mainwindowtest.h"

#include "document/girdertexts.h"
#include "ui/tools/toolstate.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using GirderInReportTest = sp::test::MainWindowFixture;

const QString kHead = QStringLiteral("\n\n\nGirder Design\n=======================\n");

TEST_F(GirderInReportTest, TheOptionIsLastInOptionsAndOffAtStart)
{
    const QList<QAction *> items = Find<QMenu>(form.get(), "Options1")->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.back(), Action("GirderDesigninReport1"));
    EXPECT_EQ(items[items.size() - 2], Action("DesignCheckinReport1"));
    EXPECT_EQ(items.back()->text(), QStringLiteral("&Girder Design in Report"));
    EXPECT_TRUE(items.back()->isCheckable());
    EXPECT_FALSE(items.back()->isChecked());
}

TEST_F(GirderInReportTest, TheBlockFollowsTheInputsUntilSaved)
{
    QTemporaryDir dir;
    auto *state = form->findChild<sp::TToolState *>();
    ASSERT_NE(state, nullptr);
    sp::TGirderTexts girder;
    girder.Span = QStringLiteral("30");
    girder.Live = QStringLiteral("1");
    state->SetGirderTexts(girder, nullptr);
    TypeExampleSection();
    ClickCalculate();
    const QString plain = Pane();
    EXPECT_EQ(plain.indexOf(QStringLiteral("Girder Design")), -1) << "off: the designed report alone";

    Action("GirderDesigninReport1")->trigger();
    ClickCalculate();
    EXPECT_TRUE(Pane().startsWith(plain + kHead + QStringLiteral("Span L (ft) = 30.00\n"))) << Pane().toStdString();

    // A change of the girder, then of the design inputs: the block is made again at once.
    girder.Span = QStringLiteral("40");
    girder.Braces = {QStringLiteral("20")};
    state->SetGirderTexts(girder, nullptr);
    EXPECT_TRUE(Pane().startsWith(plain + kHead + QStringLiteral("Span L (ft) = 40.00\n"))) << "the report above stays";
    EXPECT_NE(Pane().indexOf(QStringLiteral("\nCompression flange braced at (ft) = supports; 20.00\n")), -1);
    sp::TDesignTexts design;
    design[sp::TDesignKey::Fy] = QStringLiteral("36");
    state->SetDesignTexts(design, nullptr);
    EXPECT_NE(Pane().indexOf(QStringLiteral("\nFy (ksi) = 36.00\n")), -1);

    // A text that is no number: the block says why the girder cannot be rated.
    sp::TGirderTexts bad = girder;
    bad.Span = QStringLiteral("abc");
    state->SetGirderTexts(bad, nullptr);
    EXPECT_TRUE(Pane().endsWith(kHead + QStringLiteral("The girder cannot be rated: Span: 'abc' is not a number")))
        << Pane().toStdString();
    state->SetGirderTexts(girder, nullptr);

    const auto [saved, input] =
        SaveAsAndRead(dir.filePath(QStringLiteral("girder.txt")), dir.filePath(QStringLiteral("girder.input")));
    EXPECT_TRUE(saved.contains("\r\nSpan L (ft) = 40.00\r\n"));
    EXPECT_TRUE(saved.contains("\r\nFy (ksi) = 36.00\r\n"));
    EXPECT_TRUE(input.contains("[Girder]\r\nSpan=40\r\nDead=\r\nLive=1\r\nBrace1=20\r\n"));

    // With the check's block too, the girder's follows it; without either (Calculate with the
    // options off), a change adds none.
    Action("DesignCheckinReport1")->trigger();
    ClickCalculate();
    const QString both = Pane();
    EXPECT_LT(both.indexOf(QStringLiteral("\n\n\nDesign Check\n")), both.indexOf(kHead));
    Action("DesignCheckinReport1")->trigger();
    Action("GirderDesigninReport1")->trigger();
    ClickCalculate();
    state->SetGirderTexts(bad, nullptr);
    EXPECT_EQ(Pane(), plain);
}

} // namespace
