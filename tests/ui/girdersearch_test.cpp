// The Find Lightest Girder dialog: its fields against the requirements, messages for bad
// inputs, a search on the worker thread matching the search run directly, progress and
// Cancel, choosing a row, searching for the Girder Design window's girder, closing and destroying it mid-search, and
// its look.
#include "ui/tools/girdersearch.h"

#include "search/search.h"
#include "ui/tools/designcheck.h"
#include "formprobe.h"
#include "toolhost.h"
#include "ui/tools/girderdesign.h"
#include "ui/tools/toolstate.h"
#include "run/number.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>

namespace {

using sp::TGirderSearchDialog;
using sp::TSearchGrid;
using sp::TSearchHit;
using sp::TSearchRequirements;
using sp::test::IsRed;

constexpr double kInchesPerFoot = 12;
// Generous: a small grid takes milliseconds, a cancelled search ends at the next web.
constexpr int kSearchTimeoutMs = 60000;

// hw 20 to 24, two web thicknesses, widths 6 to 8, two flange thicknesses: 360 sections.
TSearchGrid SmallGrid() { return {sp::GridAxis(20, 24, 1), {0.25, 0.375}, sp::GridAxis(6, 8, 1), {0.5, 0.75}}; }

// Every section of the small grid has Zx above 40 in.3; 100 turns the lightest ones away.
TSearchRequirements SmallRequirements()
{
    TSearchRequirements r;
    r.MinZx = 100;
    return r;
}

// The slow one: the default grid, 2000 kip-ft at Lb 200 ft, takes seconds.
TSearchRequirements SlowRequirements()
{
    TSearchRequirements r;
    r.MinMoment = 2000 * kInchesPerFoot;
    r.Design.Lb = 200 * kInchesPerFoot;
    return r;
}

// The example of the screenshot: well under a second on the default grid.
TSearchRequirements ExampleRequirements()
{
    TSearchRequirements r;
    r.MinMoment = 2000 * kInchesPerFoot;
    r.MinShear = 250;
    r.MaxDepth = 48;
    r.Design.Fy = 50;
    r.Design.Lb = 20 * kInchesPerFoot;
    r.Design.Cb = 1;
    return r;
}

// The governing limit state as the table writes it.
QString GoverningShort(sp::TLimitState state)
{
    const char *names[] = {"yielding", "LTB", "FLB", "TFY"};
    return QString::fromLatin1(names[int(state)]);
}

QString Number(double value, int decimals)
{
    return QString::fromStdString(sp::FormatNumber(value, decimals, sp::TNumberFormat{".", ","}));
}

class GirderSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."))
            << "run under ctest, which sets LC_ALL=C.UTF-8";
    }

    template <class T> T *Find(const char *name) const { return sp::test::FindNamed<T>(*dialog, name); }
    QString Text(const char *label) const { return Find<QLabel>(label)->text(); }
    QTableWidget *Table() const { return Find<QTableWidget>("resultTable"); }
    QString Cell(int row, int column) const
    {
        const QTableWidgetItem *item = Table()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    QStringList Headers() const
    {
        QStringList headers;
        for (int k = 0; k < Table()->columnCount(); ++k)
            headers << Table()->horizontalHeaderItem(k)->text().section(QLatin1Char('\n'), 0, 0);
        return headers;
    }
    void Type(const char *field, const QString &text) { sp::test::TypeInto(Find<QLineEdit>(field), text); }
    // Every caption and button shown whole: as wide as it would like (`preferred`), or at
    // least as wide as it must be, and as high as it must be.
    void ExpectControlsWhole(bool preferred) const
    {
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            const auto *label = qobject_cast<QLabel *>(w);
            if (!w->isVisible() || (label && label->wordWrap()) || !(label || qobject_cast<QAbstractButton *>(w)))
                continue;
            SCOPED_TRACE(w->objectName().toStdString() + " " + (label ? label->text().toStdString() : ""));
            EXPECT_GE(w->width(), preferred ? w->sizeHint().width() : w->minimumSizeHint().width());
            EXPECT_GE(w->height(), w->minimumSizeHint().height());
        }
    }
    // Starts with the Find button and waits for the end.
    void FindAndWait()
    {
        QSignalSpy finished(dialog.get(), &TGirderSearchDialog::searchFinished);
        QTest::mouseClick(Find<QPushButton>("findButton"), Qt::LeftButton);
        ASSERT_TRUE(dialog->IsRunning());
        ASSERT_TRUE(finished.wait(kSearchTimeoutMs));
        ASSERT_FALSE(dialog->IsRunning());
    }

    std::unique_ptr<TGirderSearchDialog> dialog = std::make_unique<TGirderSearchDialog>();
};

TEST_F(GirderSearchTest, OpensWithTheDefaultsAndTheDefaultGrid)
{
    EXPECT_EQ(dialog->objectName(), QStringLiteral("GirderSearchDialog"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Find Lightest Girder"));
    EXPECT_EQ(dialog->Grid(), sp::DefaultSearchGrid());
    EXPECT_TRUE(Text("gridLabel").startsWith(QStringLiteral("Default grid [in.]: hw 12 to 120 (109)")))
        << Text("gridLabel").toStdString();
    // Every requirement empty, the check's defaults, the practical rules on, 10 sections.
    EXPECT_EQ(dialog->Requirements(), TSearchRequirements());
    EXPECT_EQ(Find<QLineEdit>("fyEdit")->text(), QStringLiteral("50"));
    EXPECT_EQ(Find<QLineEdit>("lbEdit")->text(), QStringLiteral("0"));
    EXPECT_EQ(Find<QLineEdit>("cbEdit")->text(), QStringLiteral("1"));
    EXPECT_TRUE(Find<QLineEdit>("minZxEdit")->text().isEmpty());
    EXPECT_TRUE(Find<QLineEdit>("stiffenerEdit")->text().isEmpty());
    // Tension field action is for interior web panels, and says so.
    EXPECT_EQ(Find<QCheckBox>("tensionFieldCheck")->text(), QStringLiteral("&Tension field action (interior panel)"));
    EXPECT_TRUE(Find<QCheckBox>("thicknessRuleCheck")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("widthRuleCheck")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("symmetricCheck")->isChecked());
    EXPECT_EQ(Find<QSpinBox>("countSpin")->value(), 10);
    EXPECT_EQ(Find<QSpinBox>("countSpin")->minimum(), 1);
    EXPECT_EQ(Find<QSpinBox>("countSpin")->maximum(), sp::kMaxSearchCount);
    EXPECT_TRUE(Text("messageLabel").isEmpty());
    EXPECT_TRUE(Find<QPushButton>("findButton")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("cancelButton")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("useButton")->isEnabled());
    EXPECT_EQ(Table()->rowCount(), 0);
}

// Values set come back unchanged through the fields, the moment shown in kip-ft and Lb in ft.
TEST_F(GirderSearchTest, RequirementsRoundTripThroughTheFields)
{
    TSearchRequirements every;
    every.MinZx = 123.5;
    every.MinSx = 98.25;
    every.MinIx = 4567;
    every.MinMoment = 2000 * kInchesPerFoot;
    every.MinShear = 250;
    every.MaxDepth = 48;
    every.CompactFlange = true;
    every.Symmetric = true;
    every.FlangeThickerThanWeb = false;
    every.FlangeWidthAtLeastSixthDepth = false;
    every.Design.Fy = 36;
    every.Design.Lb = 0.1 * kInchesPerFoot; // 0.1 ft: not exact in binary, still comes back
    every.Design.Cb = 1.14;
    every.Design.StiffenerSpacing = 60;
    every.Design.TensionField = true;
    every.Design.Method = sp::TDesignMethod::Asd;
    every.Count = 25;

    const std::pair<const char *, TSearchRequirements> cases[] = {
        {"every field", every}, {"the defaults", TSearchRequirements()}, {"the example", ExampleRequirements()}};
    for (const auto &[name, r] : cases) {
        SCOPED_TRACE(name);
        dialog->SetRequirements(r);
        EXPECT_EQ(dialog->Requirements(), r);
        EXPECT_TRUE(Text("messageLabel").isEmpty()) << Text("messageLabel").toStdString();
    }
    dialog->SetRequirements(every);
    EXPECT_EQ(Find<QLineEdit>("minMomentEdit")->text(), QStringLiteral("2000"));
    EXPECT_EQ(Find<QLineEdit>("lbEdit")->text(), QStringLiteral("0.1"));
    EXPECT_EQ(Find<QLineEdit>("stiffenerEdit")->text(), QStringLiteral("60"));
    EXPECT_TRUE(Find<QRadioButton>("asdRadio")->isChecked());

    // Typed: 150 kip-ft is 1800 kip-in; 12.5 ft is 150 in.; emptied asks nothing.
    Type("minMomentEdit", QStringLiteral("150"));
    Type("lbEdit", QStringLiteral("12.5"));
    Type("minZxEdit", QString());
    const std::optional<TSearchRequirements> typed = dialog->Requirements();
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->MinMoment, 1800);
    EXPECT_EQ(typed->Design.Lb, 150);
    EXPECT_EQ(typed->MinZx, std::nullopt);
}

// A bad field names itself in the red message line as it is typed, and Find starts nothing.
TEST_F(GirderSearchTest, BadInputShowsItsMessageAndDoesNotStart)
{
    auto tooSmallCb = TSearchRequirements();
    tooSmallCb.Design.Cb = 0.5;
    auto noStiffeners = TSearchRequirements();
    noStiffeners.Design.TensionField = true;
    const auto validator = [](const TSearchRequirements &r) {
        return QString::fromStdString(sp::ValidateSearchRequirements(sp::DefaultSearchGrid(), r));
    };
    struct TCase {
        const char *Name;
        const char *Field; // typed into, or nullptr for the tension field box
        QString Text;
        QString Message;
    };
    const TCase cases[] = {
        {"Fy not a number", "fyEdit", QStringLiteral("abc"), QStringLiteral("Fy: 'abc' is not a number")},
        {"Lb empty", "lbEdit", QString(), QStringLiteral("Lb is empty")},
        {"least Zx negative", "minZxEdit", QStringLiteral("-5"),
         QStringLiteral("Least Zx must be a finite number greater than zero")},
        {"least moment beyond range", "minMomentEdit", QStringLiteral("1e999"),
         QStringLiteral("Least design moment must be a finite number greater than zero")},
        {"least shear zero", "minShearEdit", QStringLiteral("0"),
         QStringLiteral("Least design shear must be a finite number greater than zero")},
        {"Cb below 1, the check's own message", "cbEdit", QStringLiteral("0.5"), validator(tooSmallCb)},
        {"tension field without stiffeners", nullptr, QString(), validator(noStiffeners)},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_FALSE(c.Message.isEmpty());
        dialog->SetRequirements(TSearchRequirements());
        if (c.Field)
            Type(c.Field, c.Text);
        else
            QTest::mouseClick(Find<QCheckBox>("tensionFieldCheck"), Qt::LeftButton);
        EXPECT_EQ(Text("messageLabel"), c.Message); // as typed, before Find
        EXPECT_TRUE(IsRed(Find<QLabel>("messageLabel")));
        EXPECT_EQ(dialog->Requirements(), std::nullopt);

        QSignalSpy finished(dialog.get(), &TGirderSearchDialog::searchFinished);
        QTest::mouseClick(Find<QPushButton>("findButton"), Qt::LeftButton);
        EXPECT_FALSE(dialog->IsRunning());
        EXPECT_EQ(Text("messageLabel"), c.Message);
        QCoreApplication::processEvents();
        EXPECT_EQ(finished.count(), 0);
        EXPECT_EQ(Table()->rowCount(), 0);
    }
    // Put right, the message goes.
    dialog->SetRequirements(TSearchRequirements());
    Type("fyEdit", QStringLiteral("abc"));
    Type("fyEdit", QStringLiteral("50"));
    EXPECT_TRUE(Text("messageLabel").isEmpty()) << Text("messageLabel").toStdString();
}

// The table lists what the search run directly returns, lightest first, with the asked-for
// Zx beside the plates.
TEST_F(GirderSearchTest, TableShowsTheDirectSearchLightestFirst)
{
    dialog->SetGrid(SmallGrid());
    EXPECT_TRUE(Text("gridLabel").startsWith(QStringLiteral("Grid [in.]: hw 20 to 24 (5), tw 0.25 to 0.375 (2)")))
        << Text("gridLabel").toStdString();
    Type("minZxEdit", QStringLiteral("100"));
    FindAndWait();

    const sp::TSearchResult direct = sp::FindLightestGirders(SmallGrid(), SmallRequirements());
    ASSERT_EQ(direct.Hits.size(), 10u);
    EXPECT_EQ(dialog->Hits(), direct.Hits);
    // Zx 40 in.3 would let the lightest section of all (37.4 lb/ft) through; 100 does not.
    EXPECT_GT(direct.Hits.front().weight, 39.9);

    const QStringList headers{"Rank", "Weight", "bfc", "tfc", "hw", "tw", "bft", "tft", "d", "Zx", "Sx", "Governs"};
    EXPECT_EQ(Headers(), headers);
    ASSERT_EQ(Table()->rowCount(), 10);
    for (int row = 0; row < Table()->rowCount(); ++row) {
        SCOPED_TRACE(row);
        const TSearchHit &hit = direct.Hits[std::size_t(row)];
        EXPECT_EQ(Cell(row, 0), QString::number(row + 1));
        EXPECT_EQ(Cell(row, 1), Number(hit.weight, 1));
        const double plates[] = {hit.bfc, hit.tfc, hit.hw, hit.tw, hit.bft, hit.tft, hit.d};
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(Cell(row, 2 + k), Number(plates[k], 4)) << headers[2 + k].toStdString();
        EXPECT_EQ(Cell(row, 9), Number(hit.Zx, 1));
        EXPECT_EQ(Cell(row, 10), Number(hit.Sx, 1));
        EXPECT_EQ(Cell(row, 11), GoverningShort(hit.Governs));
        EXPECT_GE(hit.Zx, 100);
        if (row > 0) {
            EXPECT_LE(direct.Hits[std::size_t(row) - 1].weight, hit.weight);
        }
    }
    // The lightest as the command line lists it: 6 x 0.5 flanges on a 23 x 0.25 web.
    EXPECT_EQ(Cell(0, 1), QStringLiteral("40.0"));
    EXPECT_EQ(Cell(0, 4), QStringLiteral("23.0000"));

    const QString status = Text("statusLabel");
    EXPECT_TRUE(
        status.startsWith(QStringLiteral("%1 sections evaluated of 360 combinations in ").arg(direct.Evaluated)))
        << status.toStdString();
    EXPECT_TRUE(status.endsWith(QStringLiteral(" s."))) << status.toStdString();
    EXPECT_EQ(direct.Combinations, 360);
    EXPECT_EQ(Find<QProgressBar>("progressBar")->value(), Find<QProgressBar>("progressBar")->maximum());
    EXPECT_TRUE(Find<QPushButton>("findButton")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("cancelButton")->isEnabled());
}

TEST_F(GirderSearchTest, NothingFoundSaysSo)
{
    dialog->SetGrid(SmallGrid());
    Type("minZxEdit", QStringLiteral("100000"));
    FindAndWait();
    EXPECT_TRUE(dialog->Hits().empty());
    EXPECT_EQ(Table()->rowCount(), 0);
    EXPECT_TRUE(Text("statusLabel").startsWith(QStringLiteral("No section meets every requirement. ")))
        << Text("statusLabel").toStdString();
    EXPECT_FALSE(Find<QPushButton>("useButton")->isEnabled());
}

// The moment and shear columns follow the method, and the moment shows in kip-ft.
TEST_F(GirderSearchTest, StrengthColumnsFollowTheMethod)
{
    dialog->SetGrid(SmallGrid());
    TSearchRequirements r;
    r.MinMoment = 150 * kInchesPerFoot;
    r.MinShear = 50;
    for (const auto method : {sp::TDesignMethod::Lrfd, sp::TDesignMethod::Asd}) {
        SCOPED_TRACE(int(method));
        r.Design.Method = method;
        dialog->SetRequirements(r);
        FindAndWait();
        const sp::TSearchResult direct = sp::FindLightestGirders(SmallGrid(), r);
        ASSERT_FALSE(direct.Hits.empty());
        EXPECT_EQ(dialog->Hits(), direct.Hits);
        const bool lrfd = method == sp::TDesignMethod::Lrfd;
        EXPECT_EQ(Headers().mid(9), (QStringList{"Zx", "Sx", lrfd ? "φMn" : "Mn/Ω", lrfd ? "φVn" : "Vn/Ω", "Governs"}));
        EXPECT_EQ(Cell(0, 11), Number(direct.Hits[0].Moment / kInchesPerFoot, 1));
        EXPECT_EQ(Cell(0, 12), Number(direct.Hits[0].Shear, 1));
    }
}

TEST_F(GirderSearchTest, ChoosingARowEmitsItsSection)
{
    dialog->show();
    dialog->SetGrid(SmallGrid());
    Type("minZxEdit", QStringLiteral("100"));
    FindAndWait();
    ASSERT_GE(dialog->Hits().size(), 3u);
    QSignalSpy chosen(dialog.get(), &TGirderSearchDialog::sectionChosen);

    // Use Selected: waits for a selection.
    QPushButton *use = Find<QPushButton>("useButton");
    EXPECT_FALSE(use->isEnabled());
    Table()->selectRow(2);
    EXPECT_TRUE(use->isEnabled());
    QTest::mouseClick(use, Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<TSearchHit>(), dialog->Hits()[2]);

    // Double-click on a row (QTest sends only the second press: the first comes as a click).
    QTableWidget *table = Table();
    const QRect cell = table->visualItemRect(table->item(1, 3));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(chosen.count(), 1);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).value<TSearchHit>(), dialog->Hits()[1]);
}

// While it runs the progress rises and Find waits; Cancel ends it with what it found so far.
TEST_F(GirderSearchTest, CancelStopsALongSearch)
{
    dialog->show();
    dialog->SetRequirements(SlowRequirements());
    QSignalSpy finished(dialog.get(), &TGirderSearchDialog::searchFinished);
    dialog->StartSearch();
    ASSERT_TRUE(dialog->IsRunning());
    EXPECT_FALSE(Find<QPushButton>("findButton")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("cancelButton")->isEnabled());
    EXPECT_EQ(Text("statusLabel"), QStringLiteral("Searching…"));
    // The window goes on handling events: the progress arrives through them.
    QTRY_VERIFY_WITH_TIMEOUT(Find<QProgressBar>("progressBar")->value() > 0, kSearchTimeoutMs);

    QTest::mouseClick(Find<QPushButton>("cancelButton"), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(kSearchTimeoutMs));
    EXPECT_FALSE(dialog->IsRunning());
    EXPECT_EQ(finished.count(), 1);
    const QString status = Text("statusLabel");
    EXPECT_TRUE(status.startsWith(QStringLiteral("Cancelled"))) << status.toStdString();
    EXPECT_LT(Find<QProgressBar>("progressBar")->value(), Find<QProgressBar>("progressBar")->maximum());
    EXPECT_EQ(Table()->rowCount(), int(dialog->Hits().size()));
    EXPECT_TRUE(Find<QPushButton>("findButton")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("cancelButton")->isEnabled());

    // A new search after it runs to its end on its own.
    dialog->SetGrid(SmallGrid());
    dialog->SetRequirements(SmallRequirements());
    dialog->StartSearch();
    ASSERT_TRUE(finished.wait(kSearchTimeoutMs));
    EXPECT_EQ(dialog->Hits(), sp::FindLightestGirders(SmallGrid(), SmallRequirements()).Hits);
}

// Closing stops the search at once; destroying a dialog mid-search leaves nothing behind.
TEST_F(GirderSearchTest, ClosingOrDestroyingWhileRunningIsSafe)
{
    dialog->show();
    dialog->SetRequirements(SlowRequirements());
    dialog->StartSearch();
    ASSERT_TRUE(dialog->IsRunning());
    dialog->close();
    EXPECT_FALSE(dialog->IsRunning());
    EXPECT_TRUE(Text("statusLabel").startsWith(QStringLiteral("Cancelled"))) << Text("statusLabel").toStdString();
    QTest::qWait(50); // queued progress of the stopped search lands nowhere

    QPointer<TGirderSearchDialog> doomed = new TGirderSearchDialog;
    doomed->SetRequirements(SlowRequirements());
    doomed->StartSearch();
    ASSERT_TRUE(doomed->IsRunning());
    QTest::qWait(20);
    delete doomed.data();
    EXPECT_TRUE(doomed.isNull());
    QTest::qWait(50); // events posted to it before it went are dropped with it
}

// The example requirement on the default grid: the sections of the direct search, every
// control at its full size, the table's columns within the default width.
// SP_SHOTS_DIR set: the dialog is saved there as girdersearch.png.
TEST_F(GirderSearchTest, ExampleLooksFinished)
{
    dialog->show();
    dialog->SetRequirements(ExampleRequirements());
    FindAndWait();
    const sp::TSearchResult direct = sp::FindLightestGirders(sp::DefaultSearchGrid(), ExampleRequirements());
    EXPECT_EQ(dialog->Hits(), direct.Hits);
    ASSERT_EQ(Table()->rowCount(), 10);
    EXPECT_EQ(Headers().mid(9), (QStringList{"Zx", "Sx", "φMn", "φVn", "Governs"}));
    EXPECT_EQ(Cell(0, 1), Number(direct.Hits[0].weight, 1));

    ExpectControlsWhole(true);
    for (auto *edit : dialog->findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("Edit$")))) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")));
    }
    EXPECT_FALSE(Table()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Table()->verticalScrollBar()->isVisible());
    // Every column as wide as its widest text, the rank first and in sight.
    const QFontMetrics metrics = Table()->fontMetrics();
    for (int column = 0; column < Table()->columnCount(); ++column) {
        SCOPED_TRACE(Headers()[column].toStdString());
        for (int row = 0; row < Table()->rowCount(); ++row)
            EXPECT_GE(Table()->columnWidth(column), metrics.horizontalAdvance(Cell(row, column)));
    }
    EXPECT_EQ(Table()->columnViewportPosition(0), 0);

    if (const QString dir = qEnvironmentVariable("SP_SHOTS_DIR"); !dir.isEmpty()) {
        Table()->selectRow(0);
        EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath(QStringLiteral("girdersearch.png"))));
    }
}

// Results of other requirements stay, greyed, with a note; they cannot be chosen until the
// fields hold what they were found for again, or Find runs.
TEST_F(GirderSearchTest, ResultsOfChangedRequirementsAreGreyedAndCannotBeUsed)
{
    dialog->show();
    dialog->SetGrid(SmallGrid());
    Type("minZxEdit", QStringLiteral("100"));
    FindAndWait();
    const QString outcome = Text("statusLabel");
    ASSERT_FALSE(outcome.isEmpty());
    Table()->selectRow(0);
    ASSERT_TRUE(Find<QPushButton>("useButton")->isEnabled());
    QSignalSpy chosen(dialog.get(), &TGirderSearchDialog::sectionChosen);
    const QString stale = QStringLiteral("The requirements have changed: Find to update the results.");

    const std::pair<const char *, std::function<void()>> changes[] = {
        {"a field", [&] { Type("minZxEdit", QStringLiteral("120")); }},
        {"a rule", [&] { Find<QCheckBox>("symmetricCheck")->click(); }},
        {"the method", [&] { Find<QRadioButton>("asdRadio")->click(); }},
        {"the count", [&] { Find<QSpinBox>("countSpin")->setValue(11); }},
        {"the grid",
         [&] {
             dialog->SetGrid({sp::GridAxis(20, 25, 1), {0.25, 0.375}, sp::GridAxis(6, 8, 1), {0.5, 0.75}});
         }},
    };
    const std::pair<const char *, std::function<void()>> undo[] = {
        {"a field", [&] { Type("minZxEdit", QStringLiteral("100")); }},
        {"a rule", [&] { Find<QCheckBox>("symmetricCheck")->click(); }},
        {"the method", [&] { Find<QRadioButton>("lrfdRadio")->click(); }},
        {"the count", [&] { Find<QSpinBox>("countSpin")->setValue(10); }},
        {"the grid", [&] { dialog->SetGrid(SmallGrid()); }},
    };
    for (std::size_t k = 0; k < std::size(changes); ++k) {
        SCOPED_TRACE(changes[k].first);
        changes[k].second();
        EXPECT_FALSE(dialog->HitsCurrent());
        EXPECT_FALSE(Table()->isEnabled());
        EXPECT_EQ(Text("statusLabel"), stale);
        EXPECT_FALSE(Find<QPushButton>("useButton")->isEnabled());
        EXPECT_FALSE(Find<QPushButton>("copyButton")->isEnabled());
        const QRect cell = Table()->visualItemRect(Table()->item(0, 3));
        QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(chosen.count(), 0);

        undo[k].second();
        EXPECT_TRUE(dialog->HitsCurrent());
        EXPECT_TRUE(Table()->isEnabled());
        EXPECT_EQ(Text("statusLabel"), outcome);
        EXPECT_TRUE(Find<QPushButton>("useButton")->isEnabled());
    }
    // A new search makes them current.
    Type("minZxEdit", QStringLiteral("120"));
    FindAndWait();
    EXPECT_TRUE(dialog->HitsCurrent());
    EXPECT_TRUE(Table()->isEnabled());
    EXPECT_EQ(dialog->Searched().MinZx, 120);
}

// A message that comes replaces the last search's status line, which comes back with the fields.
TEST_F(GirderSearchTest, AMessageClearsTheOldStatus)
{
    dialog->SetGrid(SmallGrid());
    Type("minZxEdit", QStringLiteral("100"));
    FindAndWait();
    const QString outcome = Text("statusLabel");
    ASSERT_FALSE(outcome.isEmpty());
    Type("fyEdit", QStringLiteral("abc"));
    EXPECT_EQ(Text("messageLabel"), QStringLiteral("Fy: 'abc' is not a number"));
    EXPECT_EQ(Text("statusLabel"), QString());
    QTest::mouseClick(Find<QPushButton>("findButton"), Qt::LeftButton);
    EXPECT_EQ(Text("statusLabel"), QString());
    Type("fyEdit", QStringLiteral("50"));
    EXPECT_EQ(Text("messageLabel"), QString());
    EXPECT_EQ(Text("statusLabel"), outcome);
}

// The same search again keeps every column's width: the widths come from the results alone.
TEST_F(GirderSearchTest, ColumnsKeepTheirWidthsFromSearchToSearch)
{
    dialog->show();
    dialog->SetRequirements(ExampleRequirements());
    std::vector<std::vector<int>> widths;
    for (int run = 0; run < 3; ++run) {
        FindAndWait();
        std::vector<int> these;
        for (int column = 0; column < Table()->columnCount(); ++column)
            these.push_back(Table()->columnWidth(column));
        widths.push_back(these);
    }
    EXPECT_EQ(widths[1], widths[0]);
    EXPECT_EQ(widths[2], widths[0]);
    EXPECT_FALSE(Table()->horizontalScrollBar()->isVisible());
}

// Selected rows copy as CSV: the table's columns with their units, every digit, a point.
TEST_F(GirderSearchTest, SelectedRowsCopyAsCsv)
{
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->SetGrid(SmallGrid());
    TSearchRequirements r = SmallRequirements();
    r.MinMoment = 100 * kInchesPerFoot;
    dialog->SetRequirements(r);
    FindAndWait();
    ASSERT_GE(dialog->Hits().size(), 3u);
    EXPECT_EQ(dialog->SelectedRowsCsv(), QString());
    EXPECT_FALSE(Find<QPushButton>("copyButton")->isEnabled());

    QItemSelectionModel *selection = Table()->selectionModel();
    for (int row : {2, 0})
        selection->select(Table()->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(Find<QPushButton>("copyButton")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("useButton")->isEnabled()) << "one section at a time";
    QString expected = QStringLiteral("Rank,Weight (lb/ft),bfc (in.),tfc (in.),hw (in.),tw (in.),bft (in.),tft (in.),"
                                      "d (in.),Zx (in.³),Sx (in.³),φMn (kip-ft),Governs\n");
    const QString csv = dialog->SelectedRowsCsv();
    const QStringList lines = csv.split(u'\n');
    ASSERT_EQ(lines.size(), 4) << csv.toStdString(); // the header, two rows, the final line end
    EXPECT_EQ(lines[0] + u'\n', expected);
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        const int row = k == 1 ? 0 : 2;
        const TSearchHit &h = dialog->Hits()[std::size_t(row)];
        const QStringList cells = lines[k].split(u',');
        ASSERT_EQ(cells.size(), 13);
        EXPECT_EQ(cells[0], QString::number(row + 1));
        const double values[] = {
            h.weight, h.bfc, h.tfc, h.hw, h.tw, h.bft, h.tft, h.d, h.Zx, h.Sx, h.Moment / kInchesPerFoot};
        for (int c = 0; c < 11; ++c)
            EXPECT_EQ(cells[c + 1].toDouble(), values[c]) << "every digit, read back exactly: " << c;
        const char *words[] = {"yielding", "lateral-torsional buckling", "flange local buckling",
                               "tension flange yielding"};
        EXPECT_EQ(cells[12], QString::fromLatin1(words[int(h.Governs)]));
    }
    EXPECT_EQ(lines[3], QString());

    // Ctrl+C on the table, the button and the table's menu put it on the clipboard.
    QGuiApplication::clipboard()->clear();
    Table()->setFocus();
    QTest::keySequence(Table(), QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), csv);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Find<QPushButton>("copyButton"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), csv);
    EXPECT_EQ(Table()->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(Table()->actions().size(), 1);
    EXPECT_EQ(Table()->actions()[0]->text(), QStringLiteral("&Copy as CSV"));
}

// Tab leaves the table at once; the arrows move within it.
TEST_F(GirderSearchTest, TheTableIsOneTabStop)
{
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->SetGrid(SmallGrid());
    Type("minZxEdit", QStringLiteral("100"));
    FindAndWait();
    Table()->setFocus();
    Table()->setCurrentCell(0, 1);
    QTest::keyClick(Table(), Qt::Key_Down);
    EXPECT_EQ(Table()->currentRow(), 1);
    QTest::keyClick(Table(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Table());
}

TEST_F(GirderSearchTest, CtrlWAndEscapeClose)
{
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        Find<QLineEdit>("minZxEdit")->setFocus();
        QTest::keySequence(Find<QLineEdit>("minZxEdit"), keys);
        EXPECT_FALSE(dialog->isVisible());
    }
}

// Fy, Lb and Cb are written as the Design Check writes them, with subscripts.
TEST_F(GirderSearchTest, DesignInputsAreWrittenAsInTheDesignCheck)
{
    sp::TDesignCheckWindow check;
    for (const char *field : {"fyEdit", "lbEdit", "cbEdit"}) {
        SCOPED_TRACE(field);
        auto caption = [&](const QWidget &window) {
            for (auto *label : window.findChildren<QLabel *>()) {
                if (label->buddy() && label->buddy()->objectName() == QLatin1String(field))
                    return label->text().remove(u'&');
            }
            return QString();
        };
        EXPECT_TRUE(caption(*dialog).contains(QStringLiteral("<sub>")));
        EXPECT_EQ(caption(*dialog), caption(check));
    }
}

// Narrow, the requirement boxes stand two by two, and nothing is cut short.
TEST_F(GirderSearchTest, NarrowTheBoxesStandTwoByTwo)
{
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const QSize least = dialog->minimumSizeHint();
    for (const QSize size : {QSize(940, 560), least}) {
        SCOPED_TRACE(size.width());
        dialog->resize(size);
        QCoreApplication::processEvents();
        const bool twoRows = size.width() < 700;
        auto *section = Find<QLineEdit>("minZxEdit")->parentWidget();
        auto *design = Find<QLineEdit>("fyEdit")->parentWidget();
        EXPECT_EQ(design->y() > section->y(), twoRows);
        ExpectControlsWhole(false);
    }
}

// Every column the table can show, under ASD (the wider headers), fits the default width.
TEST_F(GirderSearchTest, EveryColumnFitsTheDefaultWidth)
{
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    TSearchRequirements r = ExampleRequirements();
    r.MinIx = 1000;
    r.MinZx = 10;
    r.MinSx = 10;
    r.Design.Method = sp::TDesignMethod::Asd;
    dialog->SetRequirements(r);
    FindAndWait();
    ASSERT_FALSE(dialog->Hits().empty());
    EXPECT_EQ(Headers(), (QStringList{"Rank", "Weight", "bfc", "tfc", "hw", "tw", "bft", "tft", "d", "Zx", "Sx", "Ix",
                                      "Mn/Ω", "Vn/Ω", "Governs"}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Table()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(Table()->columnViewportPosition(0), 0);
}

} // namespace

namespace {

// A girder every section of the small grid can be tried on: 20 ft, braced at mid-span.
sp::TGirderTexts SmallGirderTexts()
{
    sp::TGirderTexts texts;
    texts.Span = QStringLiteral("20");
    texts.Dead = QStringLiteral("0.5");
    texts.Live = QStringLiteral("1.5");
    texts.Points = {{QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("3")}};
    texts.Braces = {QStringLiteral("10")};
    return texts;
}

// The dialog as the Tools menu makes it: its girder is the document's.
class GirderSearchFromGirderTest : public GirderSearchTest {
protected:
    void SetUp() override
    {
        GirderSearchTest::SetUp();
        host.state.SetGirderTexts(SmallGirderTexts(), nullptr);
        dialog.reset(qobject_cast<TGirderSearchDialog *>(sp::CreateGirderSearchTool(host)));
        ASSERT_NE(dialog, nullptr);
        dialog->SetGrid(SmallGrid());
    }
    void TearDown() override { dialog.reset(); } // before the host it hangs on

    sp::TGirderInputs Girder(const sp::TGirderTexts &texts = SmallGirderTexts()) const
    {
        sp::TGirderInputs girder;
        EXPECT_EQ(sp::ReadGirderTexts(texts, girder), "");
        return girder;
    }

    sp::test::TToolHost host;
};

TEST_F(GirderSearchFromGirderTest, ReadsTheDocumentsGirderAndDisablesTheDemands)
{
    EXPECT_FALSE(dialog->FromGirder());
    EXPECT_FALSE(dialog->Requirements()->Girder);
    EXPECT_EQ(Text("girderSummaryLabel"),
              QStringLiteral("20 ft span, wD 0.5 and wL 1.5 kip/ft, 1 point load, braced at 10 ft"));

    Type("minMomentEdit", QStringLiteral("x")); // a bad demand no longer counts
    dialog->SetFromGirder(true);
    for (const char *name : {"minMomentEdit", "minShearEdit", "lbEdit", "cbEdit"})
        EXPECT_FALSE(Find<QLineEdit>(name)->isEnabled()) << name;
    EXPECT_TRUE(Find<QLineEdit>("fyEdit")->isEnabled());
    std::optional<TSearchRequirements> r = dialog->Requirements();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Girder, Girder());
    EXPECT_FALSE(r->MinMoment);
    EXPECT_EQ(Text("messageLabel"), QString());

    // The Girder Design window's edits reach the dialog through the document.
    sp::TGirderTexts texts = SmallGirderTexts();
    texts.Span = QStringLiteral("24");
    texts.Braces.push_back(QStringLiteral("16"));
    texts.Braces.front() = QStringLiteral("8");
    host.state.SetGirderTexts(texts, nullptr);
    EXPECT_EQ(dialog->Requirements()->Girder, Girder(texts));
    EXPECT_EQ(Text("girderSummaryLabel"),
              QStringLiteral("24 ft span, wD 0.5 and wL 1.5 kip/ft, 1 point load, braced at 8 and 16 ft"));

    // A bad girder input: its message, and no search.
    texts.Span.clear();
    host.state.SetGirderTexts(texts, nullptr);
    EXPECT_FALSE(dialog->Requirements());
    EXPECT_EQ(Text("messageLabel"), QStringLiteral("Girder Design: Span is empty"));
    EXPECT_EQ(Text("girderSummaryLabel"), QStringLiteral("Not a complete girder yet: see Girder Design."));
    QTest::mouseClick(Find<QPushButton>("findButton"), Qt::LeftButton);
    EXPECT_FALSE(dialog->IsRunning());

    // Back to the moment and shear: the fields count again.
    dialog->SetFromGirder(false);
    EXPECT_TRUE(Find<QLineEdit>("minMomentEdit")->isEnabled());
    EXPECT_FALSE(dialog->Requirements());
    EXPECT_TRUE(Text("messageLabel").contains(QStringLiteral("moment"))) << Text("messageLabel").toStdString();
}

TEST_F(GirderSearchFromGirderTest, TableShowsTheGirdersRatioAndWhatGoverns)
{
    dialog->SetFromGirder(true);
    FindAndWait();
    TSearchRequirements r;
    r.Girder = Girder();
    const sp::TSearchResult direct = sp::FindLightestGirders(SmallGrid(), r);
    ASSERT_EQ(direct.Hits.size(), 10u);
    EXPECT_EQ(dialog->Hits(), direct.Hits);

    const QStringList headers{"Rank", "Weight", "bfc", "tfc", "hw",    "tw",     "bft",
                              "tft",  "d",      "Zx",  "Sx",  "Ratio", "Governs"};
    EXPECT_EQ(Headers(), headers);
    for (int row = 0; row < Table()->rowCount(); ++row) {
        SCOPED_TRACE(row);
        const TSearchHit &hit = direct.Hits[std::size_t(row)];
        ASSERT_TRUE(hit.GirderRatio && hit.GirderGoverns);
        EXPECT_LE(*hit.GirderRatio, 1);
        EXPECT_EQ(Cell(row, 11), Number(*hit.GirderRatio, 3));
        EXPECT_EQ(Cell(row, 12), QString::fromLatin1(hit.GirderGoverns));
    }
    const QStringList governs{"flexure", "shear", "deflection"};
    EXPECT_TRUE(governs.contains(Cell(0, 12))) << Cell(0, 12).toStdString();

    Table()->selectRow(0);
    const QStringList csv = dialog->SelectedRowsCsv().split(u'\n');
    EXPECT_TRUE(csv[0].endsWith(QStringLiteral(",Ratio,Governs"))) << csv[0].toStdString();
    EXPECT_TRUE(csv[1].endsWith(QLatin1Char(',') + Cell(0, 12))) << csv[1].toStdString();

    // A change of the girder greys the results.
    sp::TGirderTexts texts = SmallGirderTexts();
    texts.Live = QStringLiteral("2");
    host.state.SetGirderTexts(texts, nullptr);
    EXPECT_FALSE(dialog->HitsCurrent());
}

TEST_F(GirderSearchFromGirderTest, NoSectionSaysWhichCheckStopsTheHeaviest)
{
    sp::TGirderTexts texts = SmallGirderTexts();
    texts.Span = QStringLiteral("60");
    texts.Braces.clear();
    host.state.SetGirderTexts(texts, nullptr);
    dialog->SetFromGirder(true);
    FindAndWait();
    EXPECT_TRUE(dialog->Hits().empty());
    EXPECT_EQ(Table()->rowCount(), 0);

    const std::optional<TSearchRequirements> r = dialog->Requirements();
    ASSERT_TRUE(r);
    const QString reason = QString::fromStdString(sp::NoGirderReason(SmallGrid(), *r, sp::TNumberFormat{".", ","}));
    ASSERT_FALSE(reason.isEmpty());
    EXPECT_TRUE(Text("statusLabel").startsWith(reason)) << Text("statusLabel").toStdString();
}

TEST_F(GirderSearchFromGirderTest, UsingASectionShowsItInTheGirderDesignWindow)
{
    sp::TDesignTexts design = host.state.DesignTexts();
    design[sp::TDesignKey::Lb] = QStringLiteral("7");
    design[sp::TDesignKey::Mu] = QStringLiteral("123");
    host.state.SetDesignTexts(design, nullptr);
    dialog->SetFromGirder(true);
    Type("fyEdit", QStringLiteral("36"));
    FindAndWait();
    ASSERT_FALSE(dialog->Hits().empty());
    Table()->selectRow(0);
    QTest::mouseClick(Find<QPushButton>("useButton"), Qt::LeftButton);

    ASSERT_EQ(host.used.size(), 1u);
    EXPECT_EQ(host.used[0], static_cast<const sp::TPlates &>(dialog->Hits()[0]));
    ASSERT_EQ(host.shownTools.size(), 1u);
    EXPECT_EQ(host.shownTools[0]->Create, &sp::CreateGirderDesignTool);
    // The search's steel; the braced length and the demand as they were.
    EXPECT_EQ(host.state.DesignTexts()[sp::TDesignKey::Fy], QStringLiteral("36"));
    EXPECT_EQ(host.state.DesignTexts()[sp::TDesignKey::Lb], QStringLiteral("7"));
    EXPECT_EQ(host.state.DesignTexts()[sp::TDesignKey::Mu], QStringLiteral("123"));

    // The button opens the window too.
    QTest::mouseClick(Find<QPushButton>("girderDesignButton"), Qt::LeftButton);
    EXPECT_EQ(host.shownTools.size(), 2u);
}

} // namespace
