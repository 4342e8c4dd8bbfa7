// The state the main window shares with its tool windows, and the table that opens them,
// without the main window: a small host stands in for it.
#include "ui/tools/toolstate.h"

#include "examplegirder.h"
#include "fakedialogs.h"
#include "toolhost.h"

#include "document/document.h"
#include "ui/tools/designcheck.h"
#include "ui/tools/girdersearch.h"
#include "ui/tools/sectiondrawing.h"
#include "ui/tools/tools.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace sp;

using Host = test::TToolHost;

// Builds the example plate inputs with only the tfc text and the depth option replaced, so two
// calls differ in just those; Texts("1.5") and Texts("1.03") differ in tfc alone.
TPlateTexts Texts(const char *tfc, bool depth = false)
{
    TPlateTexts plates = test::ExampleInputs();
    plates.Texts[TPlate::Tfc] = tfc;
    plates.UseBeamDepth = depth;
    return plates;
}

// Staleness compares the typed plates with the plates the last section was calculated from, the
// depth option included. Calculated from "1.03": typing "1.5" is stale, "1.03" with depth is
// stale, and "1.03" again is not.
TEST(ToolState, TheSectionIsStaleOnlyWhileTheTypedPlatesDifferFromItsOwn)
{
    Host host;
    QSignalSpy calculated(&host.state, &TToolState::sectionCalculated);
    QSignalSpy typed(&host.state, &TToolState::typedChanged);
    // Typed before anything is calculated: with no section there is nothing to compare the typed
    // plates with.
    host.state.SetTyped(Texts("1.03"));
    EXPECT_EQ(host.state.LastSection(), nullptr);
    EXPECT_FALSE(host.state.SectionStale()) << "nothing calculated: nothing to go stale";

    // SetCalculated keeps the plates along with the section. Later typed plates are compared with
    // those plates, not with the section's numbers.
    host.state.SetCalculated(test::ExampleSection(), Texts("1.03"));
    ASSERT_NE(host.state.LastSection(), nullptr);
    EXPECT_EQ(host.state.LastSection()->tfc, 1.03);
    EXPECT_FALSE(host.state.SectionStale());
    host.state.SetTyped(Texts("1.5"));
    EXPECT_TRUE(host.state.SectionStale());
    host.state.SetTyped(Texts("1.03", true));
    EXPECT_TRUE(host.state.SectionStale()) << "the depth option changes what the texts mean";
    host.state.SetTyped(Texts("1.03"));
    EXPECT_FALSE(host.state.SectionStale());

    // With the section dropped, staleness is false again, whatever is typed.
    host.state.ClearCalculated();
    EXPECT_EQ(host.state.LastSection(), nullptr);
    EXPECT_FALSE(host.state.SectionStale());
    // SetCalculated and ClearCalculated each emit sectionCalculated once. Each of the four
    // SetTyped calls emits typedChanged, including the one that returns to "1.03".
    EXPECT_EQ(calculated.count(), 2);
    EXPECT_EQ(typed.count(), 4);
}

// The state keeps no copy of the girder inputs. It writes them to the document and reads them back
// from it. Each change is signalled with the window that made it as the first argument.
TEST(ToolState, TheGirderInputsAreTheDocumentsAndSaySoWhoChangedThem)
{
    Host host;
    QSignalSpy changed(&host.state, &TToolState::girderTextsChanged);
    TGirderTexts texts;
    texts.Span = QStringLiteral("60");
    const QObject window;
    // The window passed here comes back as the signal's argument.
    host.state.SetGirderTexts(texts, &window);
    EXPECT_EQ(host.document.GirderTexts(), texts);
    EXPECT_EQ(host.state.GirderTexts(), texts);
    EXPECT_TRUE(host.document.Modified());
    // Setting the inputs marks the document modified and as using the girder.
    EXPECT_TRUE(host.document.GirderUsed());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<const QObject *>(), &window);

    // The change starts in the document, not the state, yet the state still signals it, with a
    // null window since no tool window made it.
    host.document.ClearFields(); // as Clear Fields, New and Open do
    EXPECT_EQ(host.state.GirderTexts(), TGirderTexts());
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<const QObject *>(), nullptr);
}

// Follows the girder test above: the inputs go to the document, and the signal carries the window
// that changed them, or null when the document cleared them.
TEST(ToolState, TheDesignInputsAreTheDocumentsAndSaySoWhoChangedThem)
{
    Host host;
    QSignalSpy changed(&host.state, &TToolState::designTextsChanged);
    TDesignTexts texts;
    texts[TDesignKey::Fy] = QStringLiteral("36");
    const QObject window;
    host.state.SetDesignTexts(texts, &window);
    EXPECT_EQ(host.document.DesignTexts(), texts);
    EXPECT_EQ(host.state.DesignTexts(), texts);
    EXPECT_TRUE(host.document.Modified());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<const QObject *>(), &window);

    host.document.ClearFields(); // as Clear Fields, New and Open do
    EXPECT_EQ(host.state.DesignTexts(), TDesignTexts());
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<const QObject *>(), nullptr);
}

// ComputeTypedSection gives a section or a reason. InvalidField names a field whose text does not
// read as a number ("1.o3" gives "tfc"). Problem describes a value that reads but is refused ("0"
// names no field).
TEST(ToolState, TheTypedSectionIsASectionOrNamesWhatKeepsItFromOne)
{
    const TTypedSection good = ComputeTypedSection(Texts("1.03"));
    ASSERT_TRUE(good.Section);
    EXPECT_DOUBLE_EQ(good.Section->Ix, test::ExampleSection().Ix);

    const TTypedSection notANumber = ComputeTypedSection(Texts("1.o3"));
    EXPECT_FALSE(notANumber.Section);
    EXPECT_EQ(notANumber.InvalidField, QStringLiteral("tfc"));

    const TTypedSection zero = ComputeTypedSection(Texts("0"));
    EXPECT_FALSE(zero.Section);
    EXPECT_TRUE(zero.InvalidField.isEmpty());
    EXPECT_TRUE(zero.Problem.contains(QStringLiteral("greater than zero"))) << zero.Problem.toStdString();
}

// AddMenuItems adds one action for each entry of Tools(), in the table's order. A tool's window is
// made on its first trigger, parented to the host window. Showing the same entry again returns
// that same window.
TEST(ToolWindows, TheMenuOffersEachToolOnceAndShowsTheSameWindowAgain)
{
    Host host;
    TToolWindows tools(host);
    QMenu menu;
    tools.AddMenuItems(&menu);
    QStringList names;
    for (const QAction *item : menu.actions())
        names << item->objectName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("SectionDrawing1"), QStringLiteral("DesignCheck1"),
                                  QStringLiteral("FindLightestGirder1"), QStringLiteral("GirderDesign1")}));

    EXPECT_EQ(tools.Find<TSectionDrawingWindow>(), nullptr) << "made when first shown";
    menu.actions().at(0)->trigger();
    auto *drawing = tools.Find<TSectionDrawingWindow>();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->parentWidget(), &host.window);
    EXPECT_TRUE(drawing->isVisible());
    // Tools()[0] is the entry behind the first menu item, so this returns the window the trigger
    // made.
    EXPECT_EQ(tools.ShowTool(Tools()[0]), drawing);
    EXPECT_EQ(tools.Find<TDesignCheckWindow>(), nullptr);

    // The drawing window follows the typed plates through the state alone.
    host.state.SetTyped(Texts("1.o3"));
    // The drawing greys while the typed plates give no section and draws again once they do. Only
    // SetTyped is called; the tool table plays no part.
    EXPECT_TRUE(drawing->IsGreyed());
    host.state.SetTyped(Texts("1.03"));
    EXPECT_FALSE(drawing->IsGreyed());
    ASSERT_TRUE(drawing->Drawing());
}

// The design check reads the design inputs and staleness from the state when it is made, so they
// are set first. Later changes reach it through the state's signals. Its own inputsChanged goes
// back to the state with the check as sender.
TEST(ToolWindows, TheDesignCheckTakesTheStateWhenMadeAndGivesBackTheUsersChanges)
{
    Host host;
    TDesignTexts texts;
    texts[TDesignKey::Fy] = QStringLiteral("36");
    host.state.SetDesignTexts(texts, nullptr);
    host.state.SetCalculated(test::ExampleSection(), Texts("1.03"));
    // Calculated from "1.03" but typed "1.5": the section is already stale when the check opens.
    host.state.SetTyped(Texts("1.5"));
    TToolWindows tools(host);
    auto *check = qobject_cast<TDesignCheckWindow *>(tools.ShowTool(Tools()[1]));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->Texts()[TDesignKey::Fy], QStringLiteral("36"));
    EXPECT_TRUE(check->IsSectionStale());
    host.state.SetCalculated(test::ExampleSection(), Texts("1.5"));
    EXPECT_FALSE(check->IsSectionStale());

    QSignalSpy changed(&host.state, &TToolState::designTextsChanged);
    texts[TDesignKey::Fy] = QStringLiteral("50");
    host.state.SetDesignTexts(texts, nullptr); // as Open does
    EXPECT_EQ(check->Texts()[TDesignKey::Fy], QStringLiteral("50"));
    // This is the second designTextsChanged, after the SetDesignTexts call above. The check
    // forwards it, naming itself.
    emit check->inputsChanged(); // as a user's edit does
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<const QObject *>(), check);
}

} // namespace
