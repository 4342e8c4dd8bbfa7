// The Girder Design window: the example girder's segments, shear regions, deflections and
// verdict as the engine rates them, the diagrams with their strength steps, messages in
// place of results for bad inputs, the sketch, and the window as a tool that follows the
// plates as typed and shares the design inputs with the Design Check window.
#include "ui/tools/girderdesign.h"

#include "check/check.h"
#include "document/calculationrun.h"
#include "examplespan.h"
#include "mainwindowtest.h"
#include "toolhost.h"
#include "run/calculation.h"
#include "run/number.h"
#include "ui/tools/designcheck.h"
#include "ui/tools/toolstate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <gtest/gtest.h>

namespace {

using sp::TGirderDesignWindow;

constexpr double kChartTol = 1e-9; // the chart's points are the engine's own values

sp::TTypedSection Typed(const sp::TPlates &plates)
{
    sp::TTypedSection typed;
    typed.Section = sp::ComputeSection(plates);
    return typed;
}

// Builds expected cell texts with the same formatter and the fixed "." and "," separators. The
// tests therefore compare against the window's own rounding and grouping, not against hand-written
// numbers.
QString Number(double value, int decimals)
{
    return QString::fromStdString(sp::FormatNumber(value, decimals, sp::TNumberFormat{".", ","}));
}

class GirderDesignTest : public ::testing::Test {
protected:
    // Every test starts from the example girder's plates and span, with the window shown and
    // exposed. The locale assertion stops the run early where the system decimal point is not ".",
    // because the texts built by Number and the typed inputs would not match there.
    void SetUp() override
    {
        ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."))
            << "run under ctest, which sets LC_ALL=C.UTF-8";
        window.SetSection(Typed(sp::test::kSpanGirder));
        window.SetGirderInputs(sp::test::ExampleSpan());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Records a failure naming the missing child but still returns nullptr. Callers that
    // dereference the result at once crash on a wrong name after the failure is logged.
    template <class T = QWidget> T *Find(const char *name) const
    {
        T *found = window.findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTableWidget *Table(const char *name) const { return Find<QTableWidget>(name); }
    // Gives "(none)" for a cell with no item. A missing item then fails the comparison with a
    // readable value instead of dereferencing null.
    static QString Cell(const QTableWidget *table, int row, int column)
    {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QStringLiteral("(none)");
    }
    // Replaces the whole text as a user would: focus, select all, then key presses through the
    // line edit's own handling. For an empty text, one Delete clears the selection and keyClicks
    // then sends nothing.
    void Retype(const char *name, const QString &text)
    {
        QLineEdit *edit = Find<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // What the engine makes of the example, as the window should show it.
    sp::TGirderResult Expected(const sp::TGirderInputs &girder = sp::test::ExampleSpan()) const
    {
        // Runs the engine directly on the same plates and girder, with default design inputs.
        // Result is dereferenced unchecked, so this assumes the example rates. Tests compare the
        // window against this, not against fixed numbers.
        sp::TDesignInputs design;
        return *sp::RunGirder(sp::ComputeSection(sp::test::kSpanGirder), girder, design).Result;
    }
    QChart *Chart(const char *name) const { return Find<QChartView>(name)->chart(); }
    // Returns the index-th visible series with the given object name. Hidden series of that name
    // are skipped, and seen++ runs only on a match because && short-circuits. This is how the
    // shear chart's two strength lines are told apart, as indexes 0 and 1.
    QLineSeries *Series(const char *chart, const char *name, int index = 0) const
    {
        int seen = 0;
        for (QAbstractSeries *series : Chart(chart)->series()) {
            if (series->objectName() == QLatin1String(name) && series->isVisible() && seen++ == index)
                return qobject_cast<QLineSeries *>(series);
        }
        ADD_FAILURE() << chart << ": no series " << name << ' ' << index;
        return nullptr;
    }

    // gtest builds a new fixture object for every TEST_F, so each test gets a fresh window and no
    // state carries over.
    TGirderDesignWindow window;
};

TEST_F(GirderDesignTest, ExampleGirderShowsTheEngineResults)
{
    const sp::TGirderResult expected = Expected();
    ASSERT_TRUE(window.Result());
    EXPECT_EQ(window.Message(), QString());

    QTableWidget *segments = Table("segmentsTable");
    ASSERT_EQ(segments->rowCount(), 3);
    ASSERT_EQ(expected.Segments.size(), 3u);
    // The 60 ft span is cut at the braces at 20 and 40 ft, giving three 20 ft segments; the third
    // column is the length. AddAndRemoveRowsAsTheUserDoes shows the cuts come from the braces:
    // removing a point keeps three segments, and removing both braces leaves one.
    const std::array<std::array<const char *, 3>, 3> ends{
        {{"0.00", "20.00", "20.00"}, {"20.00", "40.00", "20.00"}, {"40.00", "60.00", "20.00"}}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const sp::TGirderSegment &s = expected.Segments[static_cast<std::size_t>(row)];
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(Cell(segments, row, column), QString::fromLatin1(ends[row][column]));
        EXPECT_EQ(Cell(segments, row, 3), QStringLiteral("1.2D+1.6L"));
        EXPECT_EQ(Cell(segments, row, 4), Number(s.Cb, 2));
        EXPECT_EQ(Cell(segments, row, 5), Number(s.Mr, 1));
        EXPECT_EQ(Cell(segments, row, 6), Number(s.Mc, 1));
        EXPECT_EQ(Cell(segments, row, 7), Number(s.Ratio, 2));
        // The ratio cell is green at a ratio of at most 1 and kBadColour above it. A ratio of
        // exactly 1.00 still counts as passing.
        const QColor colour = segments->item(row, 7)->foreground().color();
        EXPECT_EQ(colour, s.Ratio <= 1 ? QColor(0x00, 0x80, 0x00) : sp::kBadColour);
    }
    // The end segments run from a support to a point load with no load but the uniform
    // between: Cb near 1.67 there; the middle one, under constant moment less the uniform's
    // hump, near 1.
    EXPECT_NEAR(expected.Segments[0].Cb, expected.Segments[2].Cb, 1e-9);
    // The bounds 1.3 and 1.05 are loose on purpose. Small changes in the engine's Cb do not break
    // the test, while end segments above middle is still checked.
    EXPECT_GT(expected.Segments[0].Cb, 1.3);
    EXPECT_LT(expected.Segments[1].Cb, 1.05);

    QTableWidget *shear = Table("shearTable");
    ASSERT_EQ(shear->rowCount(), 1); // no stiffeners: one region, the whole span
    EXPECT_EQ(Cell(shear, 0, 0), QStringLiteral("end"));
    // A region's range is shown to two decimals, with an en dash between start and end.
    EXPECT_EQ(Cell(shear, 0, 1), QStringLiteral("0.00 – 60.00"));
    EXPECT_EQ(Cell(shear, 0, 2), Number(expected.Shear[0].Vr, 1));
    EXPECT_EQ(Cell(shear, 0, 3), Number(expected.Shear[0].Vc, 1));

    QTableWidget *deflections = Table("deflectionsTable");
    ASSERT_EQ(deflections->rowCount(), 3);
    // Rows 0 and 1 check the live-load deflection against L/360 and L/240, in inches: 60 ft is 720
    // in., 720/360 = 2.000 and 720/240 = 3.000. Row 2 is the dead load, which has no limit and
    // shows "—".
    EXPECT_EQ(Cell(deflections, 0, 1), Number(expected.DeflectionLive, 3));
    EXPECT_EQ(Cell(deflections, 0, 2), QStringLiteral("L/360 = 2.000"));
    EXPECT_EQ(Cell(deflections, 1, 2), QStringLiteral("L/240 = 3.000"));
    EXPECT_EQ(Cell(deflections, 2, 1), Number(expected.DeflectionDead, 3));
    EXPECT_EQ(Cell(deflections, 2, 3), QStringLiteral("—"));

    const QString verdict = Find<QLabel>("verdictLabel")->text();
    // The expected sentence is chosen by expected.Ok, so the test passes whichever way the engine
    // rates the example. Only the wording and the largest ratio to two decimals are checked.
    EXPECT_EQ(verdict, (expected.Ok ? QStringLiteral("The girder is adequate: the largest ratio is %1.")
                                    : QStringLiteral("The girder is not adequate: the largest ratio is %1."))
                           .arg(Number(expected.Ratio, 2)));
}

TEST_F(GirderDesignTest, StiffenersMakeEndAndInteriorRegions)
{
    // A spacing of 60 gives 5 ft end panels, 0–5 and 55–60, which is 60 in. Between them is one
    // interior region, and stiffeners stand at 5, 10, ... 55 ft: eleven positions. Column 5 is the
    // tension field flag, "no" until the box below is clicked.
    Retype("stiffenerEdit", QStringLiteral("60"));
    ASSERT_TRUE(window.Result());
    QTableWidget *shear = Table("shearTable");
    ASSERT_EQ(shear->rowCount(), 2);
    EXPECT_EQ(Cell(shear, 0, 0), QStringLiteral("end"));
    EXPECT_EQ(Cell(shear, 0, 1), QStringLiteral("0.00 – 5.00, 55.00 – 60.00"));
    EXPECT_EQ(Cell(shear, 1, 0), QStringLiteral("interior"));
    EXPECT_EQ(Cell(shear, 1, 1), QStringLiteral("5.00 – 55.00"));
    EXPECT_EQ(Cell(shear, 1, 5), QStringLiteral("no"));
    // Stiffeners at 5, 10 ... 55 ft in the sketch.
    const auto layout = Find<sp::TElevationCanvas>("elevationCanvas")->Layout();
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->StiffenerX.size(), 11u);

    // Result is read straight after the click with no event processing between. The click itself
    // must rerun the rating.
    QTest::mouseClick(Find<QCheckBox>("tensionFieldCheck"), Qt::LeftButton);
    ASSERT_TRUE(window.Result());
    EXPECT_EQ(Cell(shear, 1, 5), QStringLiteral("yes"));
}

TEST_F(GirderDesignTest, DiagramsOfTheGoverningCombinationUnderTheirStrengths)
{
    const sp::TGirderResult expected = Expected();
    QLineSeries *moment = Series("momentChart", "diagramLine");
    ASSERT_NE(moment, nullptr);
    double peak = 0;
    for (const QPointF &p : moment->points())
        peak = std::max(peak, p.y());
    // The peak is compared with MrMax at a relative tolerance of one in a million rather than
    // kChartTol. The series name also records the governing combination.
    EXPECT_NEAR(peak, expected.MrMax, 1e-6 * expected.MrMax);
    EXPECT_EQ(moment->name(), QStringLiteral("M under 1.2D+1.6L"));

    // One step per segment: its Mc over [Start, End].
    QLineSeries *steps = Series("momentChart", "strengthLine");
    ASSERT_NE(steps, nullptr);
    const QList<QPointF> points = steps->points();
    // There are two points per segment, so segment k owns points 2k and 2k+1. For example, the
    // middle segment, 20–40 ft, is points 2 and 3, both at its Mc.
    ASSERT_EQ(points.size(), 6);
    for (std::size_t k = 0; k < 3; ++k) {
        const sp::TGirderSegment &s = expected.Segments[k];
        EXPECT_NEAR(points[int(2 * k)].x(), s.Start, kChartTol);
        EXPECT_NEAR(points[int(2 * k + 1)].x(), s.End, kChartTol);
        EXPECT_NEAR(points[int(2 * k)].y(), s.Mc, kChartTol);
    }
    // Shear: +Vc and -Vc over the span, the diagram between.
    QLineSeries *upper = Series("shearChart", "strengthLine", 0);
    QLineSeries *lower = Series("shearChart", "strengthLine", 1);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    // With no stiffeners there is one shear region, so both lines sit at its Vc: the upper line at
    // +Vc, checked at its first point, and the lower at -Vc, checked at its last.
    EXPECT_NEAR(upper->points().front().y(), expected.Shear[0].Vc, kChartTol);
    EXPECT_NEAR(lower->points().back().y(), -expected.Shear[0].Vc, kChartTol);
    EXPECT_NEAR(Series("shearChart", "diagramLine")->points().front().y(), expected.VrMax, 1e-6 * expected.VrMax);

    // The x axis is a category axis labelled from 0 to the 60 ft span. front() assumes the chart
    // has at least one horizontal axis.
    auto *axis = qobject_cast<QCategoryAxis *>(Chart("momentChart")->axes(Qt::Horizontal).front());
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->titleText(), QStringLiteral("x (ft)"));
    EXPECT_EQ(axis->categoriesLabels().front(), QStringLiteral("0"));
    EXPECT_EQ(axis->categoriesLabels().back(), QStringLiteral("60"));
    EXPECT_EQ(Chart("shearChart")->axes(Qt::Vertical).front()->titleText(), QStringLiteral("V (kips)"));
}

TEST_F(GirderDesignTest, BadInputShowsWhyInPlaceOfResults)
{
    struct TCase {
        const char *Field;
        const char *Text;
        const char *Message;
    };
    // Only the start of each message is checked. For the negative dead load, that covers just
    // which load is at fault, not the wording of the reason.
    const TCase cases[] = {
        {"spanEdit", "6o", "The span: '6o' is not a number"},
        {"spanEdit", "", "The span is empty"},
        {"deadEdit", "-1", "The uniform dead load"},
        {"liveLimitEdit", "x", "The live load deflection limit: 'x' is not a number"},
        {"fyEdit", "abc", "Fy: 'abc' is not a number"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Field);
        Retype(c.Field, QString::fromLatin1(c.Text));
        // A bad input clears every result: no Result, empty tables, an empty verdict and an empty
        // moment diagram. Message names the field instead.
        EXPECT_FALSE(window.Result());
        EXPECT_TRUE(window.Message().startsWith(QString::fromLatin1(c.Message))) << window.Message().toStdString();
        for (const char *table : {"segmentsTable", "shearTable", "deflectionsTable"})
            EXPECT_EQ(Table(table)->rowCount(), 0) << table;
        EXPECT_EQ(Find<QLabel>("verdictLabel")->text(), QString());
        EXPECT_TRUE(Series("momentChart", "diagramLine")->points().isEmpty());
        // Good again: the results come back.
        window.SetGirderInputs(sp::test::ExampleSpan());
        window.SetDesignTexts(sp::TDesignTexts());
        ASSERT_TRUE(window.Result());
        EXPECT_EQ(Table("segmentsTable")->rowCount(), 3);
    }
    // A point load's cell, and a brace outside the span.
    Table("pointsTable")->item(1, 0)->setText(QStringLiteral("forty"));
    EXPECT_FALSE(window.Result());
    EXPECT_EQ(window.Message(), QStringLiteral("Point load 2, x: 'forty' is not a number"));
    window.SetGirderInputs(sp::test::ExampleSpan());
    // A brace at 75 ft lies beyond the 60 ft span.
    Table("bracesTable")->item(0, 0)->setText(QStringLiteral("75"));
    EXPECT_FALSE(window.Result());
    EXPECT_TRUE(window.Message().contains(QStringLiteral("Brace"))) << window.Message().toStdString();
    // Under continuous bracing the list is not used: its bad brace does not matter.
    QCheckBox *continuous = Find<QCheckBox>("continuousBracingCheck");
    QTest::mouseClick(continuous, Qt::LeftButton, {}, QPoint(8, continuous->height() / 2)); // on its box
    EXPECT_TRUE(continuous->isChecked());
    EXPECT_FALSE(Table("bracesTable")->isEnabled());
    ASSERT_TRUE(window.Result()) << window.Message().toStdString();
    // Under continuous bracing the whole span is one segment, and its Cb shows as 1.00.
    EXPECT_EQ(Table("segmentsTable")->rowCount(), 1);
    EXPECT_EQ(Cell(Table("segmentsTable"), 0, 4), QStringLiteral("1.00"));
}

TEST_F(GirderDesignTest, NoSectionSaysWhichField)
{
    // A typed section with InvalidField set and no section stands for a plate field that does not
    // read yet. The window names that field instead of rating.
    sp::TTypedSection typed;
    typed.InvalidField = QStringLiteral("tw");
    window.SetSection(typed);
    EXPECT_FALSE(window.Result());
    EXPECT_EQ(window.Message(), QStringLiteral("tw is not a valid number yet"));
    EXPECT_EQ(Table("segmentsTable")->rowCount(), 0);
    // The sketch needs only the girder: it stays live.
    EXPECT_FALSE(Find<sp::TElevationCanvas>("elevationCanvas")->IsGreyed());
    window.SetSection(Typed(sp::test::kSpanGirder));
    EXPECT_TRUE(window.Result());
}

TEST_F(GirderDesignTest, AddAndRemoveRowsAsTheUserDoes)
{
    // EXPECT_GE lets adding a row emit girderEdited more than once; one emission is the least
    // required.
    QSignalSpy edited(&window, &TGirderDesignWindow::girderEdited);
    QTest::mouseClick(Find<QPushButton>("addPointButton"), Qt::LeftButton);
    QTableWidget *points = Table("pointsTable");
    ASSERT_EQ(points->rowCount(), 3);
    EXPECT_EQ(Cell(points, 2, 0), QStringLiteral("30")); // at the middle of the span
    ASSERT_TRUE(window.GirderInputs());
    EXPECT_EQ(window.GirderInputs()->Points.size(), 3u);
    EXPECT_GE(edited.count(), 1);

    // The current cell chooses the row Remove deletes. Row 0 is the load at 20 ft, so the load at
    // 40 ft becomes the first.
    points->setCurrentCell(0, 0);
    QTest::mouseClick(Find<QPushButton>("removePointButton"), Qt::LeftButton);
    ASSERT_EQ(points->rowCount(), 2);
    EXPECT_EQ(window.GirderInputs()->Points.front().X, 40);
    // Removing a point load leaves the segments alone, as they follow the braces. Removing both
    // braces below leaves one segment for the whole span.
    EXPECT_EQ(window.Result()->Segments.size(), 3u);

    QTest::mouseClick(Find<QPushButton>("removeBraceButton"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("removeBraceButton"), Qt::LeftButton);
    EXPECT_EQ(Table("bracesTable")->rowCount(), 0);
    ASSERT_TRUE(window.Result());
    EXPECT_EQ(window.Result()->Segments.size(), 1u);
}

// ---- the document's texts

TEST(GirderDesignDocumentTest, EditsGoToTheDocumentAndItsTextsComeBack)
{
    sp::test::TToolHost host;
    sp::TPlateTexts plates;
    // Six plate texts give the tool state a typed section. For the new window, the span is then
    // the only input that is missing.
    plates.Texts.Items = {"16", "1.25", "48", "0.5", "16", "1.25"};
    host.state.SetTyped(plates);
    // Locals are destroyed in reverse order, so the tool widget is deleted before the host it was
    // made from.
    std::unique_ptr<QWidget> made(sp::CreateGirderDesignTool(host));
    auto *window = qobject_cast<TGirderDesignWindow *>(made.get());
    ASSERT_NE(window, nullptr);
    // A new document gives no span yet, and the two limits.
    EXPECT_EQ(window->Message(), QStringLiteral("The span is empty"));
    EXPECT_EQ(window->findChild<QLineEdit *>("liveLimitEdit")->text(), QStringLiteral("360"));

    QLineEdit *span = window->findChild<QLineEdit *>("spanEdit");
    span->setFocus();
    // Typing goes straight to the shared tool state and marks the document modified, with no apply
    // step. Result follows at once.
    QTest::keyClicks(span, QStringLiteral("62.5"));
    EXPECT_EQ(host.state.GirderTexts().Span, QStringLiteral("62.5"));
    EXPECT_TRUE(host.document.Modified());
    ASSERT_TRUE(window->Result());
    EXPECT_EQ(window->Result()->Span, 62.5);

    // The document replaces them (an input file opened): a text that does not read stays, with
    // its message; the rest show as numbers.
    sp::TGirderTexts texts;
    texts.Span = QStringLiteral("60");
    texts.Points = {{QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("30")}};
    // "2,5" does not read as a number here, so this brace alone keeps the window from rating. Its
    // text is still shown and returned unchanged.
    texts.Braces = {QStringLiteral("2,5")};
    host.state.SetGirderTexts(texts, nullptr);
    EXPECT_EQ(span->text(), QStringLiteral("60"));
    auto *braces = window->findChild<QTableWidget *>("bracesTable");
    ASSERT_EQ(braces->rowCount(), 1);
    EXPECT_EQ(braces->item(0, 0)->text(), QStringLiteral("2,5"));
    EXPECT_FALSE(window->Result());
    EXPECT_EQ(window->Message(), QStringLiteral("Brace 1: '2,5' is not a number"));
    // Given back as they came.
    EXPECT_EQ(window->GirderTexts(), texts);
}

// ---- as a tool of the main window

class GirderDesignToolTest : public sp::test::MainWindowFixture {
protected:
    // Opens the tool through its menu action, as a user would. A missing window is recorded as a
    // failure and returned as nullptr for the caller to assert.
    TGirderDesignWindow *Open()
    {
        Action("GirderDesign1")->trigger();
        auto *window = form->ToolWindow<TGirderDesignWindow>();
        EXPECT_NE(window, nullptr);
        return window;
    }
};

TEST_F(GirderDesignToolTest, FollowsThePlatesAsTyped)
{
    TypeExampleSection();
    TGirderDesignWindow *window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Girder Design"));
    window->SetGirderInputs(sp::test::ExampleSpan());
    ASSERT_TRUE(window->Result());
    // The self-weight depends on the plates, so a thicker web must raise it. It serves as proof
    // that the window re-read tw.
    const double before = window->Result()->SelfWeight;

    // A thicker web, typed, not calculated: the window follows at once.
    Retype(Edit("twEdit"), QStringLiteral("0.75"));
    ASSERT_TRUE(window->Result());
    EXPECT_GT(window->Result()->SelfWeight, before);
    Retype(Edit("twEdit"), QStringLiteral("x"));
    EXPECT_FALSE(window->Result());
    EXPECT_EQ(window->Message(), QStringLiteral("tw is not a valid number yet"));
}

TEST_F(GirderDesignToolTest, SharesTheDesignInputsWithTheDesignCheck)
{
    TypeExampleSection();
    ClickCalculate();
    TGirderDesignWindow *girder = Open();
    Action("DesignCheck1")->trigger();
    auto *check = form->ToolWindow<sp::TDesignCheckWindow>();
    ASSERT_NE(check, nullptr);

    // Fy, the stiffener spacing and the method are shared design inputs. A change in either window
    // shows at once in the other, in both directions.
    Retype(Find<QLineEdit>(girder, "fyEdit"), QStringLiteral("36"));
    EXPECT_EQ(Find<QLineEdit>(check, "fyEdit")->text(), QStringLiteral("36"));
    Retype(Find<QLineEdit>(check, "stiffenerEdit"), QStringLiteral("45"));
    EXPECT_EQ(Find<QLineEdit>(girder, "stiffenerEdit")->text(), QStringLiteral("45"));
    QTest::mouseClick(Find<QRadioButton>(girder, "asdRadio"), Qt::LeftButton);
    EXPECT_TRUE(Find<QRadioButton>(check, "asdRadio")->isChecked());
}

} // namespace
