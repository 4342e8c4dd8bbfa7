// The Design Check window: the check of the current section as the inputs are typed, the
// demands, messages for bad inputs, the note without a section, the chart and the placing.
#include "ui/tools/designcheck.h"

#include "check/check.h"
#include "document/calculationrun.h"
#include "examplegirder.h"
#include "formprobe.h"
#include "run/calculation.h"
#include "run/number.h"
#include "sp_config.h"
#include "ui/kit/groupboxstyle.h"
#include "ui/tools/strengthchart.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include <gtest/gtest.h>

#include <functional>

namespace {

using sp::TDesignCheckWindow;
using sp::TDesignInputs;
using sp::TDesignMethod;
using sp::test::IsRed;

constexpr double kInchesPerFoot = 12;
constexpr double kAnchorTol = 0.05;          // the worked anchors are given to one decimal
constexpr double kChartTol = 1e-9;           // the chart's points are the check's own values in ft
constexpr double kGreyedChartOpacity = 0.35; // the window's greyed chart

// Builds a section from six plate texts in the order bfc, tfc, hw, tw, bft, tft, as the section
// label test and the upside-down girder show. For example, the example girder is 14.7, 1.03, 14.7,
// 0.645, 12, 0.75, and swapping the flange pairs turns it over.
sp::TSection Girder(const std::array<const char *, 6> &texts)
{
    sp::TPlateTexts in;
    for (std::size_t k = 0; k < texts.size(); ++k)
        in.Texts.Items[k] = texts[k];
    // Reads the texts with a point decimal and a comma for grouping, the same format Num writes,
    // and takes the section straight from the result, so every caller passes plate texts that form
    // a section.
    return *sp::SectionFromTexts(in, sp::TNumberFormat{".", ","}).Section;
}

// Each test starts with a new window that already rates the example girder with the default
// inputs, so every test begins from the same results.
class DesignCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every text typed and every label expected in this file writes numbers with a point. The
        // assertion stops a run whose locale would read them another way before any result is
        // compared.
        ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."))
            << "run under ctest, which sets LC_ALL=C.UTF-8";
        // The window keeps a pointer to the fixture's section, so results exist from the start and
        // tests that need no section must clear it themselves.
        window.SetSection(&section);
    }

    // Finds a child of the window by object name through the shared probe, so a renamed widget
    // shows up as a failed lookup rather than a wrong value.
    template <class T> T *Find(const char *name) const { return sp::test::FindNamed<T>(window, name); }
    QString Text(const char *label) const { return Find<QLabel>(label)->text(); }
    // Types into the field through the shared probe, as a user would, so the window reacts and
    // emits as it does for real input.
    void Type(const char *field, const QString &text) { sp::test::TypeInto(Find<QLineEdit>(field), text); }
    // Counts a colour as green only when its green channel is more than twice both red and blue.
    // For example, (0, 128, 0) passes and grey (128, 128, 128) does not. The active WindowText
    // colour is the one a label draws its text in.
    static bool IsGreen(const QLabel *label)
    {
        const QColor c = label->palette().color(QPalette::Active, QPalette::WindowText);
        return c.green() > 2 * c.red() && c.green() > 2 * c.blue();
    }
    // Formats a number with the program's own formatter and the point-and-comma format, so
    // expected texts match the labels character for character, grouping commas included.
    static QString Num(double value, int decimals)
    {
        return QString::fromStdString(sp::FormatNumber(value, decimals, sp::TNumberFormat{".", ","}));
    }
    // Returns the points of the chart series with the given object name. The cast to QXYSeries
    // means only line and scatter series are looked up. A missing name records a failure and
    // returns an empty list, so the test goes on.
    QList<QPointF> Points(const char *series) const
    {
        auto *view = Find<QChartView>("strengthChartView");
        for (QAbstractSeries *s : view->chart()->series()) {
            if (s->objectName() == QLatin1String(series))
                return static_cast<QXYSeries *>(s)->points();
        }
        ADD_FAILURE() << "no series " << series;
        return {};
    }
    // Reruns the check from the window's Inputs(), the last inputs that all held, so tests compare
    // shown texts with the check's own numbers rather than hand-copied ones.
    sp::TDesignCheck Check() const { return sp::CheckDesign(section, window.Inputs()); }
    // The chart is drawn at this opacity: 1 live, lower greyed.
    double ChartOpacity() const { return Find<QChartView>("strengthChartView")->chart()->opacity(); }

    // Declared before the window so it is built first and destroyed last, outliving the pointer
    // the window keeps to it.
    sp::TSection section = sp::test::ExampleSection();
    TDesignCheckWindow window;
};

TEST_F(DesignCheckTest, IsATitledToolWindowWithDefaultInputs)
{
    EXPECT_EQ(window.objectName(), QStringLiteral("DesignCheckWindow"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Design Check"));
    EXPECT_TRUE(window.isWindow());
    // Default inputs show as Fy 50, Lb 0 and Cb 1, with an empty stiffener field meaning no
    // stiffeners and LRFD chosen.
    EXPECT_EQ(window.Inputs(), TDesignInputs());
    EXPECT_EQ(Find<QLineEdit>("fyEdit")->text(), QStringLiteral("50"));
    EXPECT_EQ(Find<QLineEdit>("lbEdit")->text(), QStringLiteral("0"));
    EXPECT_EQ(Find<QLineEdit>("cbEdit")->text(), QStringLiteral("1"));
    EXPECT_EQ(Find<QLineEdit>("stiffenerEdit")->text(), QString());
    EXPECT_TRUE(Find<QRadioButton>("lrfdRadio")->isChecked());
    EXPECT_EQ(Text("messageLabel"), QString());
}

// Worked anchor: the example girder, Fy 50, Lb 20 ft, Cb 1: F4, compact flange and web,
// Mn 9,643 kip-in by lateral-torsional buckling, phi Mn 723.2 kip-ft.
TEST_F(DesignCheckTest, ExampleGirderAtTwentyFeetIsRatedByLateralTorsionalBuckling)
{
    // The spy is made before typing so it counts what the typing emits. Only at least one emission
    // is required, not an exact count.
    QSignalSpy changed(&window, &TDesignCheckWindow::inputsChanged);
    Type("lbEdit", QStringLiteral("20"));
    // Lb is typed in feet and kept in inches: 20 ft × 12 = 240 in.
    EXPECT_EQ(window.Inputs().Lb, 240);
    EXPECT_GE(changed.count(), 1);

    EXPECT_TRUE(Text("rulesLabel").contains(QStringLiteral("<b>F4</b>"))) << Text("rulesLabel").toStdString();
    EXPECT_EQ(Text("flangeClass"), QStringLiteral("compact"));
    EXPECT_EQ(Text("webClass"), QStringLiteral("compact"));
    // 9,643 kip-in × φ 0.90 / 12 = 723.2 kip-ft, the anchor many later tests reuse with Lb 20 ft.
    EXPECT_EQ(Text("flexureStrength"), QStringLiteral("723.2 kip-ft"));
    EXPECT_TRUE(Text("flexureCaption").contains(QStringLiteral("φ")));

    const sp::TDesignCheck c = Check();
    ASSERT_EQ(c.governs, sp::TLimitState::LateralTorsionalBuckling);
    EXPECT_NEAR(c.Mn, 9643, 0.5);
    // One row for each limit state: the prefix of its labels, its Mn from the check (absent when
    // the state does not apply) and the name the window shows.
    struct Row {
        const char *state;
        std::optional<double> Mn;
        const char *name;
    };
    const Row rows[] = {{"yielding", c.Mn_states[sp::TLimitState::Yielding], "yielding"},
                        {"ltb", c.Mn_states[sp::TLimitState::LateralTorsionalBuckling], "lateral-torsional buckling"},
                        {"flb", c.Mn_states[sp::TLimitState::FlangeLocalBuckling], "flange local buckling"},
                        {"tfy", c.Mn_states[sp::TLimitState::TensionFlangeYielding], "tension flange yielding"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.state);
        const QString state = QString::fromLatin1(row.state);
        // Only lateral-torsional buckling governs here, so only its name is bold and only its
        // marker has text.
        const bool governs = state == QLatin1String("ltb");
        const auto *name = Find<QLabel>((state + "Name").toLatin1());
        EXPECT_EQ(name->text(), QString::fromLatin1(row.name));
        EXPECT_EQ(name->font().bold(), governs);
        EXPECT_EQ(Text((state + "Marker").toLatin1()).isEmpty(), !governs);
        // Each Mn shows in kip-ft to one decimal, or an em dash when the state does not apply. In
        // that case its note's tooltip must begin with "Does not apply".
        EXPECT_EQ(Text((state + "Mn").toLatin1()), row.Mn ? Num(*row.Mn / kInchesPerFoot, 1) : QStringLiteral("—"));
        if (!row.Mn) {
            EXPECT_TRUE(
                Find<QLabel>((state + "Note").toLatin1())->toolTip().startsWith(QStringLiteral("Does not apply")));
        }
    }
    EXPECT_EQ(Text("ltbMn"), QStringLiteral("803.6")); // 9,643 kip-in / 12
    // The governing row's note gives its equation and "governs", while the tooltip spells the
    // equation out. A state that cannot apply, such as local buckling of a compact flange, says
    // why instead.
    EXPECT_EQ(Text("ltbNote"), QStringLiteral("F4-2, governs"));
    EXPECT_EQ(Text("flbNote"), QStringLiteral("compact flange"));
    EXPECT_EQ(Find<QLabel>("ltbNote")->toolTip(), QStringLiteral("Equation F4-2"));
}

TEST_F(DesignCheckTest, AsdShowsTheAllowableStrengths)
{
    // Lb is typed before the spy is made, so only the click on ASD is counted.
    Type("lbEdit", QStringLiteral("20"));
    QSignalSpy changed(&window, &TDesignCheckWindow::inputsChanged);
    Find<QRadioButton>("asdRadio")->click(); // as a click of the user: emits clicked
    // Exactly one emission for one click: choosing the method must not also emit through another
    // path.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(window.Inputs().Method, TDesignMethod::Asd);

    const sp::TDesignCheck c = Check();
    // 9,643 kip-in / 1.67 / 12 = 481.2 kip-ft; the check's own Mn / Omega to its last digit.
    EXPECT_NEAR(c.Mn_over_omega / kInchesPerFoot, 481.2, kAnchorTol);
    // Flexure shows Mn / Ω in kip-ft, while shear shows Vn / Ω in kips with no division by 12.
    EXPECT_EQ(Text("flexureStrength"), Num(c.Mn_over_omega / kInchesPerFoot, 1) + " kip-ft");
    EXPECT_EQ(Text("shearStrength"), Num(c.Vn_over_omega, 1) + " kips");
    EXPECT_TRUE(Text("flexureCaption").contains(QStringLiteral("Ω<sub>b</sub>")));
    EXPECT_TRUE(Text("shearCaption").contains(QStringLiteral("Ω<sub>v</sub>")));
    // The demand caption follows the method: Ma under ASD, in place of the Mu named in the LRFD
    // messages.
    EXPECT_TRUE(Text("flexureDemandCaption").startsWith(QStringLiteral("M<sub>a")));
}

TEST_F(DesignCheckTest, DemandsShowTheirRatioInGreenOrRed)
{
    Type("lbEdit", QStringLiteral("20"));
    const sp::TDesignCheck c = Check();
    const double phiMn = c.phiMn / kInchesPerFoot; // 723.2 kip-ft
    struct Case {
        const char *field;
        const char *ratio;
        const char *text;
        double expected;
        bool ok;
    };
    // Each demand sits once on each side of its strength. For flexure, 800 / 723.2 = 1.11 is NOT
    // OK and 500 / 723.2 = 0.69 is OK. For shear, with φVn = 0.90 × 318.9 = 287.0 kips, 100 gives
    // 0.35 and 400 gives 1.39.
    const Case cases[] = {
        {"muEdit", "flexureRatio", "800", 800 / phiMn, false},
        {"muEdit", "flexureRatio", "500", 500 / phiMn, true},
        {"vuEdit", "shearRatio", "100", 100 / c.phiVn, true},
        {"vuEdit", "shearRatio", "400", 400 / c.phiVn, false},
    };
    // Made before the loop, the spy counts the emissions of all four typings together.
    QSignalSpy changed(&window, &TDesignCheckWindow::inputsChanged);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.text);
        Type(k.field, QString::fromLatin1(k.text));
        const auto *ratio = Find<QLabel>(k.ratio);
        // The ratio label reads "ratio" followed by the ratio to two decimals and then OK or NOT
        // OK.
        EXPECT_EQ(ratio->text(), QStringLiteral("ratio %1 %2").arg(Num(k.expected, 2), k.ok ? "OK" : "NOT OK"));
        // Green and red must each hold only in their own case, so a label that is neither, or
        // both, fails.
        EXPECT_EQ(IsGreen(ratio), k.ok);
        EXPECT_EQ(IsRed(ratio), !k.ok);
    }
    EXPECT_EQ(Text("flexureRatio"), QStringLiteral("ratio 0.69 OK")); // 500 / 723.2
    EXPECT_GE(changed.count(), 4) << "the demands are saved with the document";
    // The saved text keeps the demand as typed in kip-ft, while Inputs() holds kip-in: 500 × 12 =
    // 6000.
    EXPECT_EQ(window.Texts()[sp::TDesignKey::Mu], QStringLiteral("500"));
    EXPECT_EQ(window.Inputs().Mu, 6000) << "kip-in";

    // Clearing a demand removes its ratio and its saved text, leaving no empty demand behind.
    Type("muEdit", QString());
    EXPECT_EQ(Text("flexureRatio"), QString());
    EXPECT_EQ(window.Texts()[sp::TDesignKey::Mu], QString());
    // A negative demand is rejected with a message naming the value and its unit, and its ratio is
    // blanked.
    Type("muEdit", QStringLiteral("-5"));
    EXPECT_EQ(Text("messageLabel"), QStringLiteral("Mu must be zero or more (it is -5 kip-ft)"));
    EXPECT_EQ(Text("flexureRatio"), QString());
    EXPECT_TRUE(Find<QLabel>("flexureStrength")->isEnabled()) << "a demand greys no strength";

    // While an input does not hold, a demand taken away is gone all the same.
    Type("muEdit", QStringLiteral("500"));
    // With Fy bad, the other inputs no longer hold. Clearing Mu must still drop the demand from
    // Inputs() and blank its ratio.
    Type("fyEdit", QStringLiteral("abc"));
    Type("muEdit", QString());
    EXPECT_FALSE(window.Inputs().Mu);
    EXPECT_EQ(Text("flexureRatio"), QString());
}

// A bad input greys what it feeds, keeps its last good results there, and leaves the rest
// live: Fy feeds all, Lb and Cb the flexure, the stiffeners the shear and the web's limits.
TEST_F(DesignCheckTest, BadInputsGreyOnlyTheResultsTheyFeed)
{
    // Lb 20 ft is set first, so the good inputs have the known flexure of 723.2 kip-ft that each
    // case checks is kept.
    Type("lbEdit", QStringLiteral("20"));
    const TDesignInputs good = window.Inputs();
    // Each case gives the field, the text typed, the exact message, and which of the
    // classification, flexure and shear groups stay enabled.
    struct Case {
        const char *field;
        const char *text;
        QString message;
        bool classification, flexure, shear; // live
    };
    // Fy feeds everything, so it greys all three groups. Lb and Cb grey only the flexure, and the
    // stiffener spacing greys only the shear. Blank and space-only Lb both read as empty, and
    // -1e154 is echoed as -1e+154.
    const Case cases[] = {
        {"fyEdit", "abc", QStringLiteral("Fy: 'abc' is not a number"), false, false, false},
        {"fyEdit", "0", QStringLiteral("Fy must be greater than zero and at most 150 ksi (it is 0 ksi)"), false, false,
         false},
        {"lbEdit", "", QStringLiteral("Lb is empty"), true, false, true},
        {"lbEdit", "  ", QStringLiteral("Lb is empty"), true, false, true},
        {"lbEdit", "-1e154", QStringLiteral("Lb must be from 0 to 1,000 ft (it is -1e+154 ft)"), true, false, true},
        {"cbEdit", "x1", QStringLiteral("Cb: 'x1' is not a number"), true, false, true},
        {"cbEdit", "0.5", QStringLiteral("Cb must be from 1 to 5 (it is 0.5)"), true, false, true},
        {"stiffenerEdit", "-3", QStringLiteral("The stiffener spacing a must be from 1 to 1,000 in. (it is -3 in.)"),
         true, true, false},
        {"stiffenerEdit", "0.5", QStringLiteral("The stiffener spacing a must be from 1 to 1,000 in. (it is 0.5 in.)"),
         true, true, false},
        {"stiffenerEdit", "o9", QStringLiteral("The stiffener spacing a: 'o9' is not a number"), true, true, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.field) + " '" + k.text + "'");
        // The field's text is kept so it can be restored after each case, which keeps the cases
        // independent of each other.
        const QString before = Find<QLineEdit>(k.field)->text();
        QSignalSpy changed(&window, &TDesignCheckWindow::inputsChanged);
        Type(k.field, QString::fromLatin1(k.text));
        EXPECT_EQ(Text("messageLabel"), k.message);
        EXPECT_TRUE(IsRed(Find<QLabel>("messageLabel")));
        // A bad text still emits inputsChanged, because a save writes the field's text. Inputs()
        // stays at the last good values.
        EXPECT_GE(changed.count(), 1) << "what the field holds is what a save writes";
        EXPECT_EQ(window.Inputs(), good);
        // The greyed labels keep their last good results rather than blanking.
        EXPECT_EQ(Text("flexureStrength"), QStringLiteral("723.2 kip-ft")) << "kept";
        EXPECT_EQ(Find<QLabel>("flangeClass")->isEnabled(), k.classification);
        for (const char *label : {"flexureStrength", "ltbMn", "flexureDetails"})
            EXPECT_EQ(Find<QLabel>(label)->isEnabled(), k.flexure) << label;
        for (const char *label : {"shearStrength", "shearDetails", "webSlendernessVerdict", "verdictLabel"})
            EXPECT_EQ(Find<QLabel>(label)->isEnabled(), k.shear) << label;
        // The chart greys with the flexure: opacity 1.0 while the flexure is live, 0.35 otherwise.
        EXPECT_EQ(ChartOpacity(), k.flexure ? 1.0 : kGreyedChartOpacity);
        // Restoring the earlier text clears the message, re-enables both strengths and gives back
        // exactly the good inputs.
        Type(k.field, before);
        EXPECT_EQ(Text("messageLabel"), QString());
        EXPECT_TRUE(Find<QLabel>("flexureStrength")->isEnabled());
        EXPECT_TRUE(Find<QLabel>("shearStrength")->isEnabled());
        EXPECT_EQ(window.Inputs(), good);
    }
}

// The flexure follows a good Lb while the shear input is bad: each group by its own fields.
TEST_F(DesignCheckTest, AShearInputErrorLeavesTheFlexureAndTheChartLive)
{
    Type("stiffenerEdit", QStringLiteral("90")); // a / h = 90 / 14.7 = 6.12
    // Checking tension field with a / h = 6.12, above the limit of 3, puts the message up before
    // Lb is typed.
    QTest::mouseClick(Find<QCheckBox>("tensionFieldCheck"), Qt::LeftButton);
    EXPECT_EQ(Text("messageLabel"), QStringLiteral("Tension field action needs a / h of 3 or less (it is 6.12 here): "
                                                   "space the stiffeners closer, or turn tension field off"));
    Type("lbEdit", QStringLiteral("20"));
    // The flexure is rated at the Lb just typed, even though the shear inputs do not hold.
    EXPECT_EQ(Text("flexureStrength"), QStringLiteral("723.2 kip-ft")) << "the flexure at the Lb typed";
    EXPECT_TRUE(Find<QLabel>("flexureStrength")->isEnabled());
    EXPECT_EQ(ChartOpacity(), 1.0);
    // The Lb marker moves to 20 ft as well, so the chart follows the flexure's own fields.
    EXPECT_NEAR(Points("lbMarker").value(0).x(), 20, kChartTol);
    EXPECT_FALSE(Find<QLabel>("shearStrength")->isEnabled());
    // Inputs() keeps Lb 0: the window's inputs change only when every input holds, even though the
    // flexure shows 20 ft.
    EXPECT_EQ(window.Inputs().Lb, 0.0) << "the document's inputs wait for every input to hold";

    // Inputs that held for another section: the shear has nothing to show, the flexure is rated.
    TDesignInputs far;
    far.Lb = 240;
    far.StiffenerSpacing = 90;
    far.TensionField = true;
    sp::TDesignCheckWindow fresh;
    // The texts are set before any section. The rule on a / h can only be judged, and the message
    // shown, once the section comes.
    fresh.SetInputs(sp::DesignTextsOf(far));
    fresh.SetSection(&section);
    auto text = [&](const char *name) { return sp::test::FindNamed<QLabel>(fresh, name)->text(); };
    EXPECT_TRUE(text("messageLabel").startsWith(QStringLiteral("Tension field action needs a / h of 3 or less")));
    EXPECT_EQ(text("flexureStrength"), QStringLiteral("723.2 kip-ft"));
    EXPECT_TRUE(sp::test::FindNamed<QLabel>(fresh, "flexureStrength")->isEnabled());
    // No shear was ever computed under these inputs, so the shear strength shows an em dash and
    // its details and the verdict are empty.
    EXPECT_EQ(text("shearStrength"), QStringLiteral("—"));
    EXPECT_EQ(text("shearDetails"), QString());
    EXPECT_EQ(text("verdictLabel"), QString());
}

TEST_F(DesignCheckTest, TensionFieldNeedsCloseStiffeners)
{
    auto *tensionField = Find<QCheckBox>("tensionFieldCheck");
    {
        QSignalSpy changed(&window, &TDesignCheckWindow::inputsChanged);
        // Tension field with no stiffener spacing gives the message at once.
        QTest::mouseClick(tensionField, Qt::LeftButton);
        EXPECT_TRUE(
            Text("messageLabel").startsWith(QStringLiteral("Tension field action needs transverse stiffeners")));
        // One click, one emission: the checked box is saved even though it does not hold.
        EXPECT_EQ(changed.count(), 1) << "the box is saved as it stands";
        QTest::mouseClick(tensionField, Qt::LeftButton);
        EXPECT_EQ(Text("messageLabel"), QString());
        // Unchecking emits again and brings the texts back to the defaults, with no trace of the
        // first click.
        EXPECT_EQ(changed.count(), 2) << "back to the same inputs";
        EXPECT_EQ(window.Texts(), sp::TDesignTexts());
    }
    Type("stiffenerEdit", QStringLiteral("90")); // a / h = 90 / 14.7 = 6.1
    QSignalSpy changed(&window, &TDesignCheckWindow::inputsChanged);
    QTest::mouseClick(tensionField, Qt::LeftButton);
    EXPECT_TRUE(Text("messageLabel").startsWith(QStringLiteral("Tension field action needs a / h of 3 or less")));
    EXPECT_EQ(changed.count(), 1);
    // The box is checked but Inputs() says no tension field, because with a / h of 6.1 the inputs
    // do not hold.
    EXPECT_FALSE(window.Inputs().TensionField);
    // 30 / 14.7 = 2.04, which is 3 or less, so the inputs hold. Inputs() then takes the spacing
    // and the tension field together.
    Type("stiffenerEdit", QStringLiteral("30"));
    EXPECT_EQ(Text("messageLabel"), QString());
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(window.Inputs().StiffenerSpacing, 30);
    EXPECT_TRUE(window.Inputs().TensionField);
}

// The slender-web girder of the screenshots: F5, stiffened, so the web-to-flange limit is out.
TEST_F(DesignCheckTest, SlenderWebGirderIsRatedByF5)
{
    // A web of 60 × 0.3125 in.: h / tw = 192, so the web is slender and F5 governs.
    const sp::TSection slender = Girder({"16", "1.25", "60", "0.3125", "16", "1.25"});
    window.SetSection(&slender);
    Type("lbEdit", QStringLiteral("15"));
    Type("stiffenerEdit", QStringLiteral("90"));
    EXPECT_TRUE(Text("rulesLabel").contains(QStringLiteral("<b>F5</b>")));
    EXPECT_EQ(Text("webClass"), QStringLiteral("slender"));
    EXPECT_EQ(Text("webToFlangeVerdict"), QStringLiteral("met")); // aw <= 10 holds stiffened or not
    // The ratio of Iyc to Iy is not judged for this girder, so its verdict reads "does not apply".
    EXPECT_EQ(Text("iycRatioVerdict"), QStringLiteral("does not apply"));
    EXPECT_EQ(Text("webSlendernessValue"), QStringLiteral("192.00")); // 60 / 0.3125
    // The expected strength comes from the check run on the same inputs, so no hand anchor is
    // needed here.
    const sp::TDesignCheck c = sp::CheckDesign(slender, window.Inputs());
    EXPECT_EQ(Text("flexureStrength"), Num(c.phiMn / kInchesPerFoot, 1) + " kip-ft");
    // The web slenderness verdict must follow the check's own flag, whichever way it falls.
    EXPECT_EQ(Text("webSlendernessVerdict"), c.web_slenderness_ok ? QStringLiteral("met") : QStringLiteral("not met"));
}

// Over a support the bottom flange is in compression: the results and the chart are those of
// the section rated upside down.
TEST_F(DesignCheckTest, BottomFlangeInCompressionRatesTheSectionUpsideDown)
{
    // The combo lists exactly two flanges in the fixed order top then bottom, and starts on top.
    auto *flange = Find<QComboBox>("compressionFlangeCombo");
    ASSERT_EQ(flange->count(), 2);
    EXPECT_EQ(flange->itemText(0), QStringLiteral("Top, positive moment"));
    EXPECT_EQ(flange->itemText(1), QStringLiteral("Bottom, negative moment"));
    EXPECT_EQ(flange->currentIndex(), 0);
    Type("lbEdit", QStringLiteral("20"));
    // The top-flange curve is kept to show that turning the flange over redraws the chart.
    const QList<QPointF> topCurve = Points("strengthCurve");

    QSignalSpy changed(&window, &TDesignCheckWindow::inputsChanged);
    flange->setFocus();
    QTest::keyClick(flange, Qt::Key_Down); // the user's choice: emits activated
    // Choosing through the keyboard counts as the user's choice, so it emits once and recomputes.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(window.Inputs().CompressionFlange, sp::TCompressionFlange::Bottom);

    const sp::TDesignCheck c = Check();
    // The example girder's flanges swapped, so the 12 × 0.75 in. flange becomes the compression
    // flange.
    const sp::TSection upsideDown = Girder({"12", "0.75", "14.7", "0.645", "14.7", "1.03"});
    // With the bottom flange in compression, Mn equals that of the swapped section rated with the
    // top flange at the same Lb of 240 in. (20 ft).
    EXPECT_EQ(c.Mn, sp::CheckDesign(upsideDown,
                                    [] {
                                        TDesignInputs in;
                                        in.Lb = 240;
                                        return in;
                                    }())
                        .Mn);
    EXPECT_EQ(Text("flexureStrength"), Num(c.phiMn / kInchesPerFoot, 1) + " kip-ft");
    EXPECT_EQ(Text("flangeLambda"), QStringLiteral("8.00")); // 12 / (2 x 0.75)
    EXPECT_EQ(Text("tfyNote"), QStringLiteral("Sxt ≥ Sxc"));
    EXPECT_EQ(Text("iycRatioValue"), QStringLiteral("0.28"));
    const QList<QPointF> curve = Points("strengthCurve");
    ASSERT_FALSE(curve.isEmpty());
    // The curve starts at the swapped section's φMn at Lb 0, the Lb of the default inputs.
    EXPECT_NEAR(curve.first().y(), sp::CheckDesign(upsideDown, TDesignInputs()).phiMn / kInchesPerFoot, kChartTol);
    EXPECT_NE(curve, topCurve);

    flange->setCurrentIndex(0); // not the user's: no recompute, no signal
    EXPECT_EQ(changed.count(), 1);
    // Loading texts that name the bottom flange moves the combo to it without emitting, just as
    // other loaded inputs do.
    window.SetInputs([] {
        TDesignInputs in;
        in.CompressionFlange = sp::TCompressionFlange::Bottom;
        return sp::DesignTextsOf(in);
    }());
    EXPECT_EQ(flange->currentIndex(), 1);
    EXPECT_EQ(window.Inputs().CompressionFlange, sp::TCompressionFlange::Bottom);
    EXPECT_EQ(changed.count(), 1);
}

// Beside each limit state its equation, and beside the results what a hand calculation shows.
TEST_F(DesignCheckTest, EquationsAndIntermediatesBesideTheResults)
{
    Type("lbEdit", QStringLiteral("20"));
    const struct {
        const char *label;
        const char *text;
    } equations[] = {
        {"yieldingNote", "F4-1"}, {"ltbNote", "F4-2, governs"}, {"flbNote", "compact flange"}, {"tfyNote", "F4-15"}};
    for (const auto &e : equations)
        EXPECT_EQ(Text(e.label), QString::fromLatin1(e.text)) << e.label;
    // Only the governing row's note is bold, matching the bold name of that row.
    EXPECT_TRUE(Find<QLabel>("ltbNote")->font().bold()) << "the governing row";
    EXPECT_FALSE(Find<QLabel>("yieldingNote")->font().bold());
    const sp::TDesignCheck c = Check();
    const QString flexure = Text("flexureDetails");
    // The flexure details carry Myc from the check, Lp = 108.0 / 12 = 9.00 ft, Lr = 516.1 / 12 =
    // 43.01 ft, FL, Rpc, aw from the check and the resistance factor.
    for (const QString &part :
         {QStringLiteral("M<sub>yc</sub> = %1 kip-ft").arg(Num(c.Myc / kInchesPerFoot, 1)),
          QStringLiteral("L<sub>p</sub> = 9.00 ft"), QStringLiteral("L<sub>r</sub> = 43.01 ft"),
          QStringLiteral("F<sub>L</sub> = 35.0 ksi"), QStringLiteral("R<sub>pc</sub> = 0.917"),
          QStringLiteral("a<sub>w</sub> = %1").arg(Num(c.aw, 2)), QStringLiteral("φ<sub>b</sub> = 0.90")})
        EXPECT_TRUE(flexure.contains(part)) << part.toStdString() << " in " << flexure.toStdString();
    // Shear: Vn = 318.9 kips by G2-1. The details open with h / tw = 14.7 / 0.645 = 22.79.
    EXPECT_TRUE(Text("shearDetails").contains(QStringLiteral("V<sub>n</sub> = 318.9 kips (G2-1)")));
    EXPECT_TRUE(Text("shearDetails").contains(QStringLiteral("φ<sub>v</sub> = 0.90")));
    EXPECT_TRUE(Text("shearDetails").startsWith(QStringLiteral("h/t<sub>w</sub> = 22.79")));

    // Under ASD the details swap each φ for its Ω of 1.67.
    Find<QRadioButton>("asdRadio")->click();
    EXPECT_TRUE(Text("flexureDetails").contains(QStringLiteral("Ω<sub>b</sub> = 1.67")));
    EXPECT_TRUE(Text("shearDetails").contains(QStringLiteral("Ω<sub>v</sub> = 1.67")));
}

// Tension field action is offered and reported for an interior panel, with the G2.1 value an
// end panel takes beside it. The welded girder's shear anchor: a = 90 in., G2-7.
TEST_F(DesignCheckTest, TensionFieldIsForAnInteriorPanel)
{
    // The & marks the box's keyboard mnemonic. The text limits tension field to an interior panel.
    EXPECT_EQ(Find<QCheckBox>("tensionFieldCheck")->text(), QStringLiteral("&Tension field action (interior panel)"));
    // A 33 in. web, so 90 in. stiffeners give a / h = 90 / 33 = 2.73, within the limit of 3.
    const sp::TSection girder = Girder({"16", "1.5", "33", "0.3125", "16", "1.5"});
    window.SetSection(&girder);
    Type("stiffenerEdit", QStringLiteral("90"));
    QTest::mouseClick(Find<QCheckBox>("tensionFieldCheck"), Qt::LeftButton);
    // Asserted so the checks below run only when tension field was accepted.
    ASSERT_EQ(Text("messageLabel"), QString());
    const sp::TDesignCheck c = sp::CheckDesign(girder, window.Inputs());
    const QString shear = Text("shearDetails");
    EXPECT_TRUE(shear.contains(QStringLiteral("a/h = 2.73")));
    EXPECT_TRUE(
        shear.contains(QStringLiteral("V<sub>n</sub> = %1 kips without tension field (G2-1)").arg(Num(c.Vn_G21, 1))))
        << shear.toStdString();
    EXPECT_TRUE(shear.contains(QStringLiteral("V<sub>n</sub> = 206.4 kips with tension field, interior panel (G2-7)")))
        << shear.toStdString();
    // 206.4 kips × 0.90 = 185.8, within 0.5 of the anchor 186.
    EXPECT_NEAR(c.phiVn, 186, 0.5); // the anchor
    EXPECT_EQ(Text("shearStrength"), Num(c.phiVn, 1) + " kips");
}

// The proportion limits as they apply: aw by hc for every girder; with stiffeners, F13-3 and
// F13-4 only for a slender web.
TEST_F(DesignCheckTest, ProportionLimitsAsTheyApply)
{
    // With stiffeners the web slenderness limit applies only to a slender web, and the example
    // girder's web is not slender, so it reads "does not apply" with its reason as the tooltip.
    Type("stiffenerEdit", QStringLiteral("30"));
    EXPECT_EQ(Text("webSlendernessVerdict"), QStringLiteral("does not apply"));
    EXPECT_EQ(Find<QLabel>("webSlendernessVerdict")->toolTip(),
              QStringLiteral("With stiffeners, only for a slender web"));
    // The aw value shows to two decimals, from the check.
    EXPECT_EQ(Text("webToFlangeValue"), Num(Check().aw, 2));
    EXPECT_EQ(Text("webToFlangeVerdict"), QStringLiteral("met"));

    const sp::TSection reviewed = Girder({"12", "0.5", "116", "0.5", "18", "1"}); // aw 11.1
    window.SetSection(&reviewed);
    EXPECT_EQ(Text("webToFlangeValue"), QStringLiteral("11.10"));
    // aw = 11.10 is above 10, so the limit is not met and shows in red.
    EXPECT_EQ(Text("webToFlangeVerdict"), QStringLiteral("not met"));
    EXPECT_TRUE(IsRed(Find<QLabel>("webToFlangeVerdict")));
    // The rule shown depends on a / h. With a = 30 in., a / h = 30 / 116 = 0.26, at most 1.5, so
    // the 12.0 √(E/Fy) form applies.
    EXPECT_EQ(Text("webSlendernessRule"), QStringLiteral("h/t<sub>w</sub> ≤ 12.0 √(E/F<sub>y</sub>), a/h ≤ 1.5"));
    // a = 300 in. gives a / h = 2.59, above 1.5, so the 0.40 E/Fy form applies. The aw limit stays
    // unmet, because it does not depend on the stiffeners.
    Type("stiffenerEdit", QStringLiteral("300"));
    EXPECT_EQ(Text("webSlendernessRule"), QStringLiteral("h/t<sub>w</sub> ≤ 0.40 E/F<sub>y</sub>, a/h > 1.5"));
    EXPECT_EQ(Text("webToFlangeVerdict"), QStringLiteral("not met"));
    // With no stiffeners the rule becomes the pair of 260 and 0.40 E/Fy.
    Type("stiffenerEdit", QString());
    EXPECT_EQ(Text("webSlendernessRule"), QStringLiteral("h/t<sub>w</sub> ≤ 260 and ≤ 0.40 E/F<sub>y</sub>"));
    EXPECT_EQ(Text("webSlendernessVerdict"), QStringLiteral("met")); // 232 = 0.40 E / Fy
}

TEST_F(DesignCheckTest, WithoutASectionEveryResultIsCleared)
{
    Type("lbEdit", QStringLiteral("20"));
    Type("muEdit", QStringLiteral("500"));
    // Clearing the section blanks every result. isVisibleTo is used because the window itself is
    // never shown in this test.
    window.SetSection(nullptr);
    const auto *note = Find<QLabel>("noSectionNote");
    EXPECT_TRUE(note->isVisibleTo(&window));
    EXPECT_EQ(note->text(), QStringLiteral("No section calculated yet. Press Calculate in the main window."));
    for (const char *label : {"flexureStrength", "shearStrength", "ltbMn", "flangeClass", "webLambda"}) {
        SCOPED_TRACE(label);
        // Value labels show an em dash for no value, while markers, ratios, details and verdicts
        // show no text at all.
        EXPECT_EQ(Text(label), QStringLiteral("—"));
    }
    for (const char *label : {"ltbMarker", "flexureRatio", "flexureDetails", "webSlendernessVerdict"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(Text(label), QString());
    }
    EXPECT_FALSE(Find<QLabel>("ltbName")->font().bold());
    // The chart's curve and Lb marker are emptied, not left at the last section.
    EXPECT_TRUE(Points("strengthCurve").isEmpty());
    EXPECT_TRUE(Points("lbMarker").isEmpty());

    // Giving the section back restores the results with the inputs typed before, Lb 20 ft, so the
    // inputs survive the absence of a section.
    window.SetSection(&section);
    EXPECT_FALSE(note->isVisibleTo(&window));
    EXPECT_EQ(Text("flexureStrength"), QStringLiteral("723.2 kip-ft"));
}

// Worked anchor: Lp 108.0 in = 9.00 ft and Lr 516.1 in = 43.01 ft for the example girder.
TEST_F(DesignCheckTest, ChartSpansBeyondLrWithTheLengthsMarked)
{
    Type("lbEdit", QStringLiteral("20"));
    const sp::TDesignCheck c = Check();
    EXPECT_NEAR(c.Lp, 108.0, kAnchorTol);
    EXPECT_NEAR(c.Lr, 516.1, kAnchorTol);

    const QList<QPointF> curve = Points("strengthCurve");
    // The curve has at least the window's declared number of points and starts at Lb 0.
    ASSERT_GE(curve.size(), TDesignCheckWindow::kChartPoints);
    EXPECT_EQ(curve.first().x(), 0);
    const double end = curve.last().x();
    // The length axis ends between kChartLrFactor × Lr and twice that, in ft. With Lr = 43.01 ft,
    // the axis labels in the next test end at 80.
    EXPECT_GE(end, TDesignCheckWindow::kChartLrFactor * c.Lr / kInchesPerFoot);
    EXPECT_LE(end, 2 * TDesignCheckWindow::kChartLrFactor * c.Lr / kInchesPerFoot) << "a round end, not far beyond";
    TDesignInputs braced = window.Inputs();
    braced.Lb = 0;
    // The curve's first point is φMn with Lb 0 and every other input unchanged.
    EXPECT_NEAR(curve.first().y(), sp::CheckDesign(section, braced).phiMn / kInchesPerFoot, kChartTol);

    struct Marker {
        const char *series;
        double feet;
    };
    // The Lp, Lr and Lb markers are vertical lines at those lengths in ft.
    const Marker markers[] = {
        {"lpMarker", c.Lp / kInchesPerFoot}, {"lrMarker", c.Lr / kInchesPerFoot}, {"lbMarker", 20}};
    for (const Marker &m : markers) {
        SCOPED_TRACE(m.series);
        const QList<QPointF> line = Points(m.series);
        // Each marker has exactly two points at the same x, rising from 0 to at least the curve's
        // first value.
        ASSERT_EQ(line.size(), 2);
        EXPECT_NEAR(line[0].x(), m.feet, kChartTol);
        EXPECT_NEAR(line[1].x(), m.feet, kChartTol);
        EXPECT_EQ(line[0].y(), 0);
        EXPECT_GE(line[1].y(), curve.first().y()) << "reaches above the curve";
    }
    // The Lb point is a single point on the curve at the shown strength, 723.2 kip-ft.
    const QList<QPointF> point = Points("lbPoint");
    ASSERT_EQ(point.size(), 1);
    EXPECT_NEAR(point[0].y(), 723.2, kAnchorTol);

    // A long Lb widens the chart to include it.
    Type("lbEdit", QStringLiteral("100"));
    // An Lb of 100 ft, beyond the usual end, stretches the axis to at least kChartLbFactor × 100.
    EXPECT_GE(Points("strengthCurve").last().x(), TDesignCheckWindow::kChartLbFactor * 100);
}

// The axes' numbers are the program's own texts, one at each tick.
TEST_F(DesignCheckTest, ChartAxesAreLabelledByTheProgramsFormatter)
{
    Type("lbEdit", QStringLiteral("20"));
    auto *view = Find<QChartView>("strengthChartView");
    QStringList labels;
    // Every axis must be a category axis with its labels on the tick values. Each axis's labels
    // are joined with spaces for one comparison.
    for (QAbstractAxis *axis : view->chart()->axes()) {
        auto *category = qobject_cast<QCategoryAxis *>(axis);
        ASSERT_NE(category, nullptr);
        labels << category->categoriesLabels().join(QLatin1Char(' '));
        EXPECT_EQ(category->labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
    }
    // Lr 43.01 ft: the length axis ends at 1.5 Lr rounded up; phi Mn 783 kip-ft at Lb 0.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("0 20 40 60 80"), QStringLiteral("0 200 400 600 800 1,000")}));
}

// Its neutral axis in the compression flange: the window says the check does not apply,
// shows no numbers, and still takes the inputs typed.
TEST_F(DesignCheckTest, ASectionWithItsNeutralAxisInTheCompressionFlangeIsNotRated)
{
    // A 100 × 10 in. top flange over a thin web and a tiny bottom flange puts the elastic neutral
    // axis in the compression flange. The assertion checks this premise through hc ≤ 0.
    const sp::TSection heavy = Girder({"100", "10", "10", "0.1", "1", "0.1"});
    ASSERT_LE(heavy.hc, 0);
    window.SetSection(&heavy);
    EXPECT_TRUE(Text("messageLabel")
                    .startsWith(QStringLiteral("The design check does not apply to this section: its elastic neutral "
                                               "axis lies in the compression flange")))
        << Text("messageLabel").toStdString();
    // Nothing is rated: the flexure shows an em dash and is greyed.
    EXPECT_EQ(Text("flexureStrength"), QStringLiteral("—"));
    EXPECT_FALSE(Find<QLabel>("flexureStrength")->isEnabled());
    QSignalSpy changed(&window, &TDesignCheckWindow::inputsChanged);
    // The inputs are still taken: 12 ft × 12 = 144 in., with the signal emitted as usual.
    Type("lbEdit", QStringLiteral("12"));
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(window.Inputs().Lb, 144);
    // Going back to a ratable section clears the message and re-enables the results.
    window.SetSection(&section);
    EXPECT_EQ(Text("messageLabel"), QString());
    EXPECT_TRUE(Find<QLabel>("flexureStrength")->isEnabled());
}

TEST_F(DesignCheckTest, SetInputsFillsTheFieldsAndRecomputesSilently)
{
    QSignalSpy changed(&window, &TDesignCheckWindow::inputsChanged);
    TDesignInputs in;
    in.Fy = 36;
    // 100 in. is 8.333… ft. Exact equality below requires the text written for it to read back to
    // exactly 100.
    in.Lb = 100; // 8.333... ft
    in.Cb = 1.14;
    in.StiffenerSpacing = 40;
    in.TensionField = true;
    in.Method = TDesignMethod::Asd;
    window.SetInputs(sp::DesignTextsOf(in));
    // Loading inputs never emits, so loading a document does not look like an edit.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(window.Inputs(), in) << "the fields read back to the same inputs";
    EXPECT_EQ(Find<QLineEdit>("fyEdit")->text(), QStringLiteral("36"));
    EXPECT_EQ(Find<QLineEdit>("stiffenerEdit")->text(), QStringLiteral("40"));
    EXPECT_TRUE(Find<QCheckBox>("tensionFieldCheck")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("asdRadio")->isChecked());
    const sp::TDesignCheck c = sp::CheckDesign(section, in);
    // The results are recomputed for the loaded inputs, here the ASD flexure Mn / Ω.
    EXPECT_EQ(Text("flexureStrength"), Num(c.Mn_over_omega / kInchesPerFoot, 1) + " kip-ft");

    // Default texts clear the stiffener field, meaning no stiffeners, and give the default inputs,
    // again without emitting.
    window.SetInputs(sp::TDesignTexts());
    EXPECT_EQ(Find<QLineEdit>("stiffenerEdit")->text(), QString()) << "no stiffeners";
    EXPECT_EQ(window.Inputs(), TDesignInputs{});
    EXPECT_EQ(changed.count(), 0);
}

// The document's texts that do not read stay in their controls, with the message, until the
// user changes them; a save in between writes them back as they came.
TEST_F(DesignCheckTest, DocumentTextsThatDoNotReadStayUntilTheUserChangesThem)
{
    using sp::TDesignKey;
    // Every text but Lb is unreadable: Fy with a comma decimal, a tension field value that is not
    // 0 or 1, an unknown method and a non-numeric demand.
    sp::TDesignTexts texts;
    texts[TDesignKey::Fy] = QStringLiteral("36,5");
    texts[TDesignKey::Lb] = QStringLiteral("20");
    texts[TDesignKey::TensionField] = QStringLiteral("yes");
    texts[TDesignKey::Method] = QStringLiteral("bogus");
    texts[TDesignKey::Mu] = QStringLiteral("lots");
    QSignalSpy changed(&window, &TDesignCheckWindow::inputsChanged);
    window.SetInputs(texts);
    EXPECT_EQ(changed.count(), 0);
    // Nothing is replaced: a save right now writes the document's texts back as they came.
    EXPECT_EQ(window.Texts(), texts) << "nothing replaced";
    EXPECT_EQ(Find<QLineEdit>("fyEdit")->text(), QStringLiteral("36,5"));
    EXPECT_EQ(Find<QLineEdit>("lbEdit")->text(), QStringLiteral("20"));
    EXPECT_EQ(Find<QLineEdit>("muEdit")->text(), QStringLiteral("lots"));
    // An unreadable tension field shows as a partly checked box, and an unreadable method leaves
    // both radios unchecked.
    EXPECT_EQ(Find<QCheckBox>("tensionFieldCheck")->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(Find<QRadioButton>("lrfdRadio")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>("asdRadio")->isChecked());
    // Only one problem shows at a time, here the first, Fy. The steps below fix them one by one.
    EXPECT_EQ(Text("messageLabel"), QStringLiteral("Fy in the input file: '36,5' is not a number"
                                                   " (the file takes a point as decimal separator)"));
    EXPECT_FALSE(Find<QLabel>("flexureStrength")->isEnabled()) << "greyed";

    struct Step {
        const char *what;
        std::function<void()> act;
        QString message;
    };
    // After each step the message moves on to the next problem. The first click turns the partly
    // checked box on, which later raises the need for stiffeners, and the second click turns it
    // off.
    const Step steps[] = {
        {"Fy typed", [&] { Type("fyEdit", QStringLiteral("36")); },
         QStringLiteral("Tension field action in the input file: 'yes' is not 0 or 1")},
        {"tension field chosen", [&] { QTest::mouseClick(Find<QCheckBox>("tensionFieldCheck"), Qt::LeftButton); },
         QStringLiteral("Method in the input file: 'bogus' is not LRFD or ASD")},
        {"ASD chosen", [&] { Find<QRadioButton>("asdRadio")->click(); },
         QStringLiteral("Tension field action needs transverse stiffeners: give the stiffener spacing a, or turn "
                        "tension field off")},
        {"and turned off", [&] { QTest::mouseClick(Find<QCheckBox>("tensionFieldCheck"), Qt::LeftButton); },
         QStringLiteral("Mu in the input file: 'lots' is not a number")},
        {"Ma typed", [&] { Type("muEdit", QStringLiteral("400")); }, QString()},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(Text("messageLabel"), step.message);
    }
    EXPECT_FALSE(Find<QCheckBox>("tensionFieldCheck")->isChecked());
    // Once a choice is made the box loses its third state for good.
    EXPECT_FALSE(Find<QCheckBox>("tensionFieldCheck")->isTristate()) << "a choice made";
    EXPECT_TRUE(Find<QLabel>("flexureStrength")->isEnabled());
    // At least one emission for each of the five steps, because each is a user change.
    EXPECT_GE(changed.count(), 5);
    // Only the texts the user touched are replaced. Lb keeps its "20" as it came, and each chosen
    // value is written in the file's form.
    sp::TDesignTexts now = texts;
    now[TDesignKey::Fy] = QStringLiteral("36");
    now[TDesignKey::Method] = QStringLiteral("ASD");
    now[TDesignKey::TensionField] = QStringLiteral("0");
    now[TDesignKey::Mu] = QStringLiteral("400");
    EXPECT_EQ(window.Texts(), now);
    EXPECT_EQ(window.Inputs().Fy, 36);
    EXPECT_EQ(window.Inputs().Lb, 240);
    // 400 kip-ft × 12 = 4800 kip-in for the demand.
    EXPECT_EQ(window.Inputs().Mu, 4800);
}

// A flange in the document that is neither top nor bottom: no choice shows, the message says
// why, and it goes back as it came until a flange is chosen.
TEST_F(DesignCheckTest, DocumentFlangeThatDoesNotReadStaysUntilOneIsChosen)
{
    using sp::TDesignKey;
    sp::TDesignTexts texts;
    texts[TDesignKey::Lb] = QStringLiteral("20");
    texts[TDesignKey::CompressionFlange] = QStringLiteral("left");
    QSignalSpy changed(&window, &TDesignCheckWindow::inputsChanged);
    window.SetInputs(texts);
    auto *flange = Find<QComboBox>("compressionFlangeCombo");
    // An unreadable flange selects no item, index -1, and names the text in the message.
    EXPECT_EQ(flange->currentIndex(), -1);
    EXPECT_EQ(Text("messageLabel"),
              QStringLiteral("The compression flange in the input file: 'left' is not Top or Bottom"));
    EXPECT_EQ(window.Texts(), texts) << "nothing replaced";
    EXPECT_EQ(changed.count(), 0);

    flange->setFocus();
    QTest::keyClick(flange, Qt::Key_Down); // the first choice: top
    EXPECT_EQ(Text("messageLabel"), QString());
    EXPECT_EQ(changed.count(), 1);
    // The first choice from no selection is top, which clears the message and emits once.
    EXPECT_EQ(window.Inputs().CompressionFlange, sp::TCompressionFlange::Top);
    sp::TDesignTexts now = texts;
    now[TDesignKey::CompressionFlange] = QString(); // the top flange is no text
    EXPECT_EQ(window.Texts(), now);

    // A document's "Top" and "bottom" read in any case and go back as they came.
    texts[TDesignKey::CompressionFlange] = QStringLiteral("bottom");
    window.SetInputs(texts);
    EXPECT_EQ(flange->currentIndex(), 1);
    EXPECT_EQ(window.Texts(), texts);
    EXPECT_EQ(window.Inputs().CompressionFlange, sp::TCompressionFlange::Bottom);
}

// Numbers of the document show as the region writes them and go back as they came until
// changed; a typed one goes back in the file's form.
TEST_F(DesignCheckTest, DocumentNumbersComeBackAsTheyCame)
{
    using sp::TDesignKey;
    sp::TDesignTexts texts;
    texts[TDesignKey::Fy] = QStringLiteral("36.50");
    texts[TDesignKey::Vu] = QStringLiteral(" 1.2e2");
    window.SetInputs(texts);
    // Numbers from the document show as the formatter writes them, so "36.50" shows as 36.5 and "
    // 1.2e2" as 120. The saved texts stay as they came.
    EXPECT_EQ(Find<QLineEdit>("fyEdit")->text(), QStringLiteral("36.5"));
    EXPECT_EQ(Find<QLineEdit>("vuEdit")->text(), QStringLiteral("120"));
    EXPECT_EQ(window.Texts(), texts);
    EXPECT_EQ(Text("messageLabel"), QString());
    EXPECT_EQ(window.Inputs().Fy, 36.5);
    EXPECT_EQ(window.Inputs().Vu, 120);
    // A typed number is saved in the file's form, so "+36.500" is saved as "36.5".
    Type("fyEdit", QStringLiteral("+36.500"));
    Type("lbEdit", QStringLiteral("1e400")); // typed, not a usable number: kept as typed
    EXPECT_EQ(window.Texts()[TDesignKey::Fy], QStringLiteral("36.5"));
    EXPECT_EQ(window.Texts()[TDesignKey::Lb], QStringLiteral("1e400"));
    // A field the user never touched keeps its original text, leading space included.
    EXPECT_EQ(window.Texts()[TDesignKey::Vu], QStringLiteral(" 1.2e2"));
}

TEST(StrengthChartModule, LiesBesideTheProgramOrInThePrivateLibraryFolder)
{
    // Installed in the GNU layout, in the package's own folder of the libdir; anywhere else,
    // such as the build tree, beside the program (the test programs get a copy).
    const QString file = QStringLiteral(SP_CHART_MODULE_FILE);
    const QString libdir = QStringLiteral(SP_INSTALL_LIBDIR "/sectionprops/") + file;
    const struct {
        const char *programDir;
        QString module;
    } cases[] = {
        {"/usr/bin", "/usr/" + libdir},
        {"/home/tk/.local/bin/", "/home/tk/.local/" + libdir},
        {"/work/build/src/ui", "/work/build/src/ui/" + file},
        {"/work/cabin", "/work/cabin/" + file},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.programDir);
        EXPECT_EQ(sp::StrengthChartModulePathFor(QString::fromUtf8(c.programDir)), c.module);
    }
    // The path actually used is the one beside the running test program, and the build puts a copy
    // there.
    EXPECT_EQ(sp::StrengthChartModulePath(), QCoreApplication::applicationDirPath() + u'/' + file);
    EXPECT_TRUE(QFileInfo(sp::StrengthChartModulePath()).isFile()) << "the build puts one beside the tests";
}

// Without the module the window says why in the chart's place and checks as ever.
TEST(DesignCheckWithoutChart, ShowsWhyInTheChartsPlaceAndChecksAsEver)
{
    const sp::TSection section = sp::test::ExampleSection();
    const struct {
        const char *what;
        QString modulePath;
    } cases[] = {
        {"missing", QStringLiteral("/nonexistent/") + QStringLiteral(SP_CHART_MODULE_FILE)},
        {"not a library", QStringLiteral(SP_NOMENCLATURE_RTF)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TDesignCheckWindow window(nullptr, c.modulePath);
        window.SetSection(&section);
        // No chart view is made when the module does not load, and a label takes the chart's
        // place.
        EXPECT_TRUE(window.findChildren<QChartView *>().isEmpty());
        const QString message = sp::test::FindNamed<QLabel>(window, "chartMessage")->text();
        const QString lead = QStringLiteral("The strength chart cannot be shown: ");
        EXPECT_TRUE(message.startsWith(lead)) << message.toStdString();
        // The message must say more than its lead, so the reason for the failure reaches the user.
        EXPECT_GT(message.size(), lead.size()) << "gives the reason";

        // The check itself still runs: the anchor at 20 ft and the cleared results without a
        // section.
        sp::test::TypeInto(sp::test::FindNamed<QLineEdit>(window, "lbEdit"), QStringLiteral("20"));
        EXPECT_EQ(sp::test::FindNamed<QLabel>(window, "flexureStrength")->text(), QStringLiteral("723.2 kip-ft"));
        window.SetSection(nullptr);
        EXPECT_EQ(sp::test::FindNamed<QLabel>(window, "flexureStrength")->text(), QStringLiteral("—"));
    }
}

TEST_F(DesignCheckTest, TheLoadedChartHasNoMessage)
{
    // The default window loads the module, so there is no message label and exactly one chart
    // view.
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("chartMessage")), nullptr);
    EXPECT_EQ(window.findChildren<QChartView *>().size(), 1);
}

// One line above the strengths says whether they hold: the proportion limits met, or which not.
TEST_F(DesignCheckTest, AVerdictAboveTheStrengthsNamesTheLimitsNotMet)
{
    // Shown and exposed so widget positions are laid out and can be compared.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto *verdict = Find<QLabel>("verdictLabel");
    EXPECT_EQ(verdict->text(), QStringLiteral("All proportion limits are met."));
    EXPECT_TRUE(IsGreen(verdict));
    // The verdict's top edge lies above the flexure strength's, so it reads first.
    EXPECT_LT(verdict->mapTo(&window, QPoint()).y(), Find<QLabel>("flexureStrength")->mapTo(&window, QPoint()).y());

    struct Case {
        const char *name;
        std::array<const char *, 6> plates;
        const char *stiffeners;
        QString verdict;
    };
    const Case cases[] = {
        // h / tw = 64 / 0.1875 = 341 > 260 without stiffeners.
        {"web too slender",
         {"16", "1.25", "64", "0.1875", "16", "1.25"},
         "",
         QStringLiteral("Proportion limit not met: h/t<sub>w</sub>. The strengths below do not apply.")},
        // Iyc / Iy = 0.05 and aw = hc tw / Afc > 40 / 1.5 > 10: a tiny compression flange.
        {"small compression flange",
         {"3", "0.5", "40", "1", "16", "1.5"},
         "",
         QStringLiteral("Proportion limits not met: I<sub>yc</sub>/I<sub>y</sub>, a<sub>w</sub>. "
                        "The strengths below do not apply.")},
        {"the example girder",
         {"14.7", "1.03", "14.7", "0.645", "12", "0.75"},
         "",
         QStringLiteral("All proportion limits are met.")},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const sp::TSection girder = Girder(k.plates);
        window.SetSection(&girder);
        // The stiffener field is empty in every case, so the slenderness limit without stiffeners
        // applies.
        Type("stiffenerEdit", QString::fromLatin1(k.stiffeners));
        const sp::TDesignCheck c = sp::CheckDesign(girder, window.Inputs());
        // The colour is checked against the check's own three limits rather than the expected
        // text. The two limits compared with != false count as met whenever they are not false.
        const bool met = c.iyc_ratio_ok != false && c.web_slenderness_ok && c.web_to_flange_ok != false;
        EXPECT_EQ(verdict->text(), k.verdict);
        EXPECT_EQ(IsRed(verdict), !met);
        EXPECT_EQ(IsGreen(verdict), met);
    }
}

// The section rated is named at the top; plates changed in the main window grey it all.
TEST_F(DesignCheckTest, SaysWhichSectionItRatesAndWhenThePlatesHaveLeftIt)
{
    // The section is named by its six plates in inches and its weight in lb/ft to one decimal.
    EXPECT_EQ(Text("sectionLabel"),
              QStringLiteral("Section: bfc 14.7 × tfc 1.03, hw 14.7 × tw 0.645, bft 12 × tft 0.75 in.; %1 lb/ft")
                  .arg(Num(section.weight, 1)));
    EXPECT_FALSE(Find<QLabel>("staleNote")->isVisibleTo(&window));

    // Marking the section stale shows the note and greys every result and the chart, to an opacity
    // of 0.35.
    window.SetSectionStale(true);
    EXPECT_TRUE(window.IsSectionStale());
    const auto *note = Find<QLabel>("staleNote");
    EXPECT_TRUE(note->isVisibleTo(&window));
    EXPECT_EQ(note->text(), QStringLiteral("The plates have changed: Calculate to update."));
    for (const char *label : {"sectionLabel", "flangeClass", "ltbMn", "flexureStrength", "shearStrength",
                              "iycRatioVerdict", "verdictLabel"})
        EXPECT_FALSE(Find<QLabel>(label)->isEnabled()) << label;
    EXPECT_EQ(ChartOpacity(), kGreyedChartOpacity);
    // The inputs still work on the section shown, greyed.
    Type("lbEdit", QStringLiteral("20"));
    EXPECT_EQ(Text("flexureStrength"), QStringLiteral("723.2 kip-ft"));
    EXPECT_FALSE(Find<QLabel>("flexureStrength")->isEnabled());

    window.SetSectionStale(false);
    EXPECT_FALSE(note->isVisibleTo(&window));
    EXPECT_TRUE(Find<QLabel>("flexureStrength")->isEnabled());
    window.SetSectionStale(true);
    // Setting a section counts as a new Calculate and clears the stale mark.
    window.SetSection(&section); // a Calculate
    EXPECT_FALSE(window.IsSectionStale());
    EXPECT_TRUE(Find<QLabel>("flexureStrength")->isEnabled());

    window.SetSection(nullptr);
    // With no section the section label hides and the no-section note shows in its place.
    EXPECT_FALSE(Find<QLabel>("sectionLabel")->isVisibleTo(&window));
    EXPECT_TRUE(Find<QLabel>("noSectionNote")->isVisibleTo(&window));
}

// The shear details give a / h as the rule uses it, rounded as the window shows ratios.
TEST_F(DesignCheckTest, ShearDetailsGiveTheStiffenerSpacingOverH)
{
    // The a / h value appears only once stiffeners are given.
    EXPECT_FALSE(Text("shearDetails").contains(QStringLiteral("a/h"))) << "none without stiffeners";
    // 30 / 14.7 = 2.041, shown as 2.04: two decimals, like the other ratios.
    Type("stiffenerEdit", QStringLiteral("30")); // 30 / 14.7 = 2.04
    EXPECT_TRUE(Text("shearDetails").contains(QStringLiteral(", a/h = 2.04, "))) << Text("shearDetails").toStdString();
}

TEST_F(DesignCheckTest, EscapeAndCtrlWCloseIt)
{
    // Each key closes the window, so each pass shows and activates it again before pressing.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Focus sits in a line edit, so the keys must reach the window's close action from inside
        // a field.
        Find<QLineEdit>("lbEdit")->setFocus();
        QTest::keySequence(Find<QLineEdit>("lbEdit"), keys);
        EXPECT_FALSE(window.isVisible());
    }
}

// Tab runs through the inputs, then the demands, and back: no stop that cannot be seen.
TEST_F(DesignCheckTest, TabVisitsTheInputsThenTheDemands)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Find<QLineEdit>("fyEdit")->setFocus();
    QStringList visited;
    // Ten presses record nine stops and the return to Fy. Each focused widget must be visible, so
    // no hidden control takes a stop.
    for (int k = 0; k < 10; ++k) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus->isVisible()) << focus->metaObject()->className();
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Only lrfdRadio appears for the method pair, because a group of exclusive radio buttons takes
    // a single tab stop.
    EXPECT_EQ(visited, (QStringList{"fyEdit", "lbEdit", "cbEdit", "stiffenerEdit", "tensionFieldCheck", "lrfdRadio",
                                    "compressionFlangeCombo", "muEdit", "vuEdit", "fyEdit"}));
}

// The right column stays where it is whatever the texts; every wrapped line shows at the least
// size; the boxes are framed as the main window's are.
TEST_F(DesignCheckTest, LayoutHoldsStillAndShowsEveryLine)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const sp::TSection slender = Girder({"16", "1.25", "60", "0.3125", "16", "1.25"});
    // Pending events are processed before reading, so the layout has settled when the verdict's x
    // is taken.
    const auto rightColumn = [&] {
        QCoreApplication::processEvents();
        return Find<QLabel>("verdictLabel")->mapTo(&window, QPoint()).x();
    };
    const int x = rightColumn();
    // Changes that alter texts widely: longer Lb, ASD, a large demand, a slender section,
    // stiffeners, a bad Fy and no section.
    const std::function<void()> changes[] = {
        [&] { Type("lbEdit", QStringLiteral("20")); },
        [&] { Type("lbEdit", QStringLiteral("60")); },
        [&] { Find<QRadioButton>("asdRadio")->click(); },
        [&] { Type("muEdit", QStringLiteral("12345")); },
        [&] { window.SetSection(&slender); },
        [&] { Type("stiffenerEdit", QStringLiteral("90")); },
        [&] { Type("fyEdit", QStringLiteral("abc")); },
        [&] { window.SetSection(nullptr); },
    };
    for (const auto &change : changes) {
        change();
        // After each change the right column's left edge must stay at the same x.
        EXPECT_EQ(rightColumn(), x);
    }

    // The example section and a good Fy are restored so every details label is filled before
    // sizing.
    window.SetSection(&section);
    Type("fyEdit", QStringLiteral("50"));
    window.resize(window.minimumSize());
    for (const QSize size : {window.minimumSize(), QSize(window.minimumWidth(), window.minimumHeight())}) {
        window.resize(size);
        QCoreApplication::processEvents();
        for (const char *name : {"flexureDetails", "shearDetails", "rulesLabel"}) {
            const auto *label = Find<QLabel>(name);
            // At the least size each wrapped label is at least as tall as it needs for its width,
            // so no line is cut off.
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
        }
    }
    // Each group box must use the program's group box style, checked by casting its style.
    for (QGroupBox *box : window.findChildren<QGroupBox *>()) {
        SCOPED_TRACE(box->title().toStdString());
        EXPECT_NE(dynamic_cast<sp::TGroupBoxStyle *>(box->style()), nullptr);
    }
}

// The least height holds the results' wrapped lines before any section comes, so a window
// placed at its least size does not grow past the screen when the first Calculate fills it.
TEST_F(DesignCheckTest, TheLeastHeightDoesNotGrowWhenTheResultsCome)
{
    // The window starts with no section, so its least size is measured before any result text
    // exists.
    window.SetSection(nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(window.minimumSizeHint());
    QCoreApplication::processEvents();
    const QSize least = window.minimumSizeHint();
    const sp::TSection slender = Girder({"16", "1.25", "60", "0.3125", "16", "1.25"});
    // The example and the slender girder, each with stiffeners at 40 in., fill the shear details
    // with the a / h text.
    for (const sp::TSection *s : std::initializer_list<const sp::TSection *>{&section, &slender}) {
        window.SetSection(s);
        Type("stiffenerEdit", QStringLiteral("40"));
        QCoreApplication::processEvents();
        // Neither the least height nor the window's own height may exceed the height measured
        // before results came.
        EXPECT_LE(window.minimumSizeHint().height(), least.height());
        EXPECT_LE(window.height(), least.height());
    }
}

} // namespace
