/*
 * Shows the design check of the current section in a tool window: build inputs, element classes,
 * flexural limit states, design strengths with demand ratios, proportion limits and a chart of
 * strength against unbraced length. Each control's value comes either from a text kept from the
 * document (set by SetInputs) or, once the user touches that control, from the control itself.
 * UserChanged and SetSection both end in Recompute. Recompute reads and validates the inputs, runs
 * the check when there is a section, reads the demands in a second pass, then shows or clears the
 * results. Texts() rebuilds the document's texts, and a change in them made by the user emits
 * inputsChanged.
 */
#include "ui/designcheck.h"

#include "design/check.h"
#include "design/demands.h"
#include "document/calculationrun.h"
#include "run/number.h"
#include "ui/designfields.h"
#include "ui/formfont.h"
#include "ui/windowkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace sp {

namespace {

// Recompute draws the chart at this opacity while the inputs fail, so the earlier curve stays
// visible but faint, and at 1 once they are rated again.
constexpr double kGreyedOpacity = 0.35;  // the chart of inputs that no longer hold
// Two columns of results beside each other, the chart below at a readable height.
constexpr int kDefaultWidth = 760;
constexpr int kDefaultHeight = 720;
// SetRoundAxis rounds the step, so the real count can differ: a reach of 37 gives rough 7.4, no
// factor of 1 reaches it, so the step is 10 and the axis has 4 steps up to 40.
constexpr int kChartIntervals = 5;        // about this many steps along each axis
// ShowChart multiplies the curve's highest value by this before rounding: a top of 180 kip-ft
// gives a reach of 198, a step of 50 and an axis up to 200.
constexpr double kChartHeadroom = 1.1;    // room above the highest strength
// Used for limits that are met and demand ratios that are OK; kBad colours failing ones and the
// message line.
const QColor kGood(0x00, 0x80, 0x00);
const QColor kBad = kBadColour;
// Stands in every result label while there is no check to show.
const QString kNone = QStringLiteral("—");
const QString kNoSection =
    QStringLiteral("No section calculated yet. Press Calculate in the main window.");

// Decimals shown, by the unit.
constexpr int kMomentDecimals = 1;   // kip-ft
constexpr int kForceDecimals = 1;    // kips
constexpr int kFeetDecimals = 2;     // ft
constexpr int kStressDecimals = 1;   // ksi
constexpr int kRatioDecimals = 2;    // slenderness, demand over strength
constexpr int kFactorDecimals = 3;   // Rpc, kv, Cv1 ...

// Every number the window shows goes through FormatNumber with the format read from the system
// locale, so decimals and separators follow the user's region.
QString Number(double value, int decimals, const TNumberFormat &format)
{
    return QString::fromStdString(FormatNumber(value, decimals, format));
}

// A text's decimal numbers ("0.40 E/Fy") with the user's decimal separator, as every
// number the window shows.
QString WithDecimalSeparator(const QString &text, const TNumberFormat &format)
{
    // The look-behind and look-ahead match only a point with a digit on each side, and only the
    // point is replaced. With a comma separator "12.0 √(E/F<sub>y</sub>)" becomes "12,0
    // √(E/F<sub>y</sub>)", while a full stop after a word stays. Static, so the pattern is
    // compiled once.
    static const QRegularExpression decimalPoint(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    QString out = text;
    // The input is const, and QString::replace works in place, so the text is copied first.
    return out.replace(decimalPoint, QString::fromStdString(format.DecimalSeparator));
}

// Without a section, a / h cannot be judged: a web of unbounded height passes that rule, and
// every other rule is the section's own.
TSection UnboundedWeb()
{
    // Used only by Recompute, for ValidateDesignInputs while no section is set; every field but hw
    // keeps TSection's defaults.
    TSection S;
    S.hw = std::numeric_limits<double>::infinity();
    return S;
}

// An empty name leaves the object name unset; named labels get names built from a row prefix, such
// as "flange" + "Class".
QLabel *NewLabel(QWidget *parent, const QString &name = {}, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// Rich text lets captions and details hold <sub>, <b> and symbol markup.
QLabel *RichLabel(QWidget *parent, const QString &name)
{
    QLabel *label = NewLabel(parent, name);
    label->setTextFormat(Qt::RichText);
    return label;
}

// Column heads take the palette's placeholder colour as their text colour, so they read dimmer
// than the values; only this label's palette changes.
QLabel *Heading(QWidget *parent, const QString &text)
{
    QLabel *label = RichLabel(parent, {});
    label->setText(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    label->setPalette(palette);
    return label;
}

// The box is made without a parent and takes one when the caller adds it to a layout.
QGroupBox *Group(const QString &title, QLayout *layout)
{
    auto *box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

// One row per flexural limit state, indexed by the same k that BuildLimitStates and ShowCheck cast
// to TLimitState, so the rows of kStates must follow that enum's order.
struct TStateInfo {
    const char *Text;       // the row's caption
    const char *NotApplied; // why the state has no value
};
constexpr std::array<TStateInfo, 4> kStates{{
    {"yielding", "does not apply (F3)"},
    {"lateral-torsional buckling", "does not apply (Lb ≤ Lp)"},
    {"flange local buckling", "does not apply (compact flange)"},
    {"tension flange yielding", "does not apply (Sxt ≥ Sxc)"},
}};

// Gives an empty text for a value outside the four cases.
const char *RulesText(TFlexureRules rules)
{
    switch (rules) {
    case TFlexureRules::F2: return "doubly symmetric, compact web and flange";
    case TFlexureRules::F3: return "doubly symmetric, compact web, noncompact or slender flange";
    case TFlexureRules::F4: return "singly symmetric or noncompact web, web not slender";
    case TFlexureRules::F5: return "slender web";
    }
    return "";
}

// Rich-text symbol of the design moment: φ times the nominal strength under LRFD, nominal over Ω
// under ASD.
QString MomentSymbol(TDesignMethod method)
{
    return method == TDesignMethod::Lrfd ? QStringLiteral("φ<sub>b</sub>M<sub>n</sub>")
                                         : QStringLiteral("M<sub>n</sub>/Ω<sub>b</sub>");
}

QString ShearSymbol(TDesignMethod method)
{
    return method == TDesignMethod::Lrfd ? QStringLiteral("φ<sub>v</sub>V<sub>n</sub>")
                                         : QStringLiteral("V<sub>n</sub>/Ω<sub>v</sub>");
}

// The required strengths: Mu, Vu under LRFD; Ma, Va under ASD.
QString DemandName(char quantity, TDesignMethod method)
{
    // 'M' under LRFD gives "Mu", 'V' under ASD gives "Va"; ShowMethodCaptions subscripts
    // everything after the first letter.
    return QString(QChar(quantity)) + (method == TDesignMethod::Lrfd ? u'u' : u'a');
}

// An axis from 0 to a round number at or beyond `reach`, in about `intervals` round steps
// (1, 2, 2.5 or 5 times a power of ten), its labels with the decimals the step needs.
void SetRoundAxis(TChartAxis &axis, double reach, int intervals, const TNumberFormat &format)
{
    // The negated test also catches NaN; zero, negative, NaN and infinite reaches all fall back to
    // 1, which gives an axis from 0 to 1 in steps of 0.2.
    if (!(reach > 0) || !std::isfinite(reach))
        reach = 1;
    // power is the largest power of ten at or below the rough step, and the first factor reaching
    // the rough step wins; if none does, the step is ten times power. Reach 37: rough 7.4, power
    // 1, step 10.
    const double rough = reach / intervals;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    }
    // The small tolerance keeps a reach that is a multiple of the step, such as 40 over 10, from
    // getting an extra step through rounding; Max always lands at or above reach.
    const int steps = int(std::ceil(reach / step - 1e-9));
    axis.Max = steps * step;
    // Decimals enough for the step: 10 needs none, 0.2 needs 1, and 0.25 needs 1 from the
    // logarithm plus 1 for the 2.5 factor, giving 2; 25 would give -1 + 1, held at 0 by the max.
    const int decimals = std::max(0, int(std::ceil(-std::log10(step) - 1e-9)) + (step / power == 2.5 ? 1 : 0));
    axis.Labels.clear();
    // steps + 1 labels, one at each tick from 0 to Max.
    for (int k = 0; k <= steps; ++k)
        axis.Labels << Number(k * step, decimals, format);
}

void SetVerticalLine(TChartLine &line, double x, double top, const QString &label)
{
    // A line of two points, from height 0 to top at the given x, with its legend label.
    line = {QList<QPointF>{{x, 0}, {x, top}}, label};
}

} // namespace

// Builds the groups top to bottom: inputs, message, no-section note, the two result columns, then
// the chart, which takes any extra height. Only user actions are connected: textEdited, clicked
// and activated are not emitted by setText, setChecked or setCurrentIndex, so SetInputs can fill
// the controls without calling UserChanged.
TDesignCheckWindow::TDesignCheckWindow(QWidget *parent, const QString &chartModulePath) : QWidget(parent)
{
    setObjectName(QStringLiteral("DesignCheckWindow"));
    setWindowTitle(QStringLiteral("Design Check"));
    // A tool window with only a close box, resizable, kept above the main window it belongs to.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFont(FormFont());

    m_message = NewLabel(this, QStringLiteral("messageLabel"));
    m_message->setWordWrap(true);
    m_message->setMinimumHeight(m_message->fontMetrics().lineSpacing());  // no jump when a message comes
    SetColour(m_message, kBad);
    // Shown only while no section is set; Recompute toggles it.
    m_note = NewLabel(this, QStringLiteral("noSectionNote"), kNoSection);

    // Holds the four result groups; Recompute enables or greys all its labels together.
    m_results = new QWidget(this);
    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    left->addWidget(BuildClassification());
    left->addWidget(BuildLimitStates());
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(BuildStrengths());
    right->addWidget(BuildLimits());
    right->addStretch();
    // Equal stretch keeps the two result columns equally wide.
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto *results = new QVBoxLayout(m_results);
    results->setContentsMargins(0, 0, 0, 0);
    results->addLayout(columns);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(BuildInputs());
    layout->addWidget(m_message);
    layout->addWidget(m_note);
    layout->addWidget(m_results);
    layout->addWidget(BuildChart(chartModulePath), 1);

    // Every change of the user's goes through one place, which leaves the document's text
    // of that control behind.
    for (const TDesignKeyInfo &info : kDesignKeys) {
        const TDesignKey key = info.Key;
        if (info.Kind == TDesignValueKind::Number)
            connect(NumberField(key), &QLineEdit::textEdited, this, [this, key] { UserChanged(key); });
    }
    connect(m_design.TensionField, &QCheckBox::clicked, this, [this] { UserChanged(TDesignKey::TensionField); });
    for (QRadioButton *radio : {m_design.Lrfd, m_design.Asd})
        connect(radio, &QRadioButton::clicked, this, [this] { UserChanged(TDesignKey::Method); });
    // activated, not currentIndexChanged, so that SetInputs blanking the box is not taken for the
    // user's choice.
    connect(m_design.CompressionFlange, &QComboBox::activated, this,
            [this] { UserChanged(TDesignKey::CompressionFlange); });

    // Must follow every Build call: SetInputs fills each control and its Recompute sets m_texts,
    // the baseline the first user change is compared against.
    resize(kDefaultWidth, kDefaultHeight);
    SetInputs(TDesignTexts());  // the defaults
}

TDesignCheckWindow::~TDesignCheckWindow() = default;

QWidget *TDesignCheckWindow::BuildInputs()
{
    auto *grid = new QGridLayout;
    auto *box = Group(QStringLiteral("Inputs"), grid);
    // Each field is wide enough for about "0000.0000" in the field's font.
    auto edit = [&](const char *name, const QString &tip) {
        auto *field = new QLineEdit(box);
        field->setObjectName(QString::fromLatin1(name));
        field->setToolTip(tip);
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000.0000")));
        return field;
    };
    // The caption's & mnemonic moves focus to its buddy field.
    auto caption = [&](const QString &text, QLineEdit *buddy) {
        QLabel *label = NewLabel(box, {}, text);
        label->setBuddy(buddy);
        return label;
    };
    m_design.Fy = edit("fyEdit", QStringLiteral("Yield stress of the steel [ksi]"));
    m_design.Lb = edit("lbEdit", QStringLiteral("Unbraced length of the compression flange [ft]"));
    m_design.Cb = edit("cbEdit", QStringLiteral("Lateral-torsional buckling modification factor, 1 or more"));
    m_design.StiffenerSpacing = edit("stiffenerEdit",
                           QStringLiteral("Clear spacing of transverse stiffeners [in.]; empty: none"));
    m_design.StiffenerSpacing->setPlaceholderText(QStringLiteral("none"));

    m_design.TensionField = new QCheckBox(QStringLiteral("&Tension field action (interior panel)"), box);
    m_design.TensionField->setObjectName(QStringLiteral("tensionFieldCheck"));
    m_design.TensionField->setToolTip(QStringLiteral("Shear strength of an interior web panel with tension field "
                                                     "action (stiffeners needed); an end panel takes it without"));

    m_design.CompressionFlange = new QComboBox(box);
    m_design.CompressionFlange->setObjectName(QStringLiteral("compressionFlangeCombo"));
    m_design.CompressionFlange->setToolTip(
        QStringLiteral("The flange the moment compresses: the top one under positive moment, the bottom one "
                       "over a support of a continuous girder or in a cantilever"));
    AddCompressionFlangeItems(m_design.CompressionFlange);

    m_design.Lrfd = new QRadioButton(QStringLiteral("&LRFD"), box);
    m_design.Lrfd->setObjectName(QStringLiteral("lrfdRadio"));
    m_design.Asd = new QRadioButton(QStringLiteral("&ASD"), box);
    m_design.Asd->setObjectName(QStringLiteral("asdRadio"));
    // LRFD is checked at start; the two radios share a parent, so they are auto-exclusive.
    m_design.Lrfd->setChecked(true);
    auto *methods = new QHBoxLayout;
    methods->addWidget(m_design.Lrfd);
    methods->addWidget(m_design.Asd);
    methods->addStretch();

    // Three groups of caption, field and unit, with an empty column between the groups.
    const std::array<int, 3> at{0, 4, 8};
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    grid->addWidget(caption(QStringLiteral("&F<sub>y</sub>"), m_design.Fy), 0, at[0], right);
    grid->addWidget(m_design.Fy, 0, at[0] + 1);
    grid->addWidget(NewLabel(box, {}, QStringLiteral("ksi")), 0, at[0] + 2);
    grid->addWidget(caption(QStringLiteral("L<sub>&b</sub>"), m_design.Lb), 0, at[1], right);
    grid->addWidget(m_design.Lb, 0, at[1] + 1);
    grid->addWidget(NewLabel(box, {}, QStringLiteral("ft")), 0, at[1] + 2);
    grid->addWidget(caption(QStringLiteral("&C<sub>b</sub>"), m_design.Cb), 0, at[2], right);
    grid->addWidget(m_design.Cb, 0, at[2] + 1);
    grid->addWidget(caption(QStringLiteral("&Stiffener spacing a"), m_design.StiffenerSpacing), 1, at[0], right);
    grid->addWidget(m_design.StiffenerSpacing, 1, at[0] + 1);
    grid->addWidget(NewLabel(box, {}, QStringLiteral("in.")), 1, at[0] + 2);
    grid->addWidget(m_design.TensionField, 1, at[1], 1, 3);
    grid->addWidget(NewLabel(box, {}, QStringLiteral("Method")), 1, at[2], right);
    grid->addLayout(methods, 1, at[2] + 1, 1, 2);
    QLabel *flangeCaption = NewLabel(box, {}, QStringLiteral("Co&mpression flange"));
    flangeCaption->setBuddy(m_design.CompressionFlange);
    grid->addWidget(flangeCaption, 2, at[0], right);
    // Starts at column 1 and spans at[1] - at[0] + 2 = 6 columns, columns 1 to 6, so the box may
    // grow as far as the second group's unit column.
    grid->addWidget(m_design.CompressionFlange, 2, at[0] + 1, 1, at[1] - at[0] + 2, Qt::AlignLeft);
    // Columns 3 and 7 are the gaps between the groups.
    grid->setColumnMinimumWidth(at[1] - 1, 16);
    grid->setColumnMinimumWidth(at[2] - 1, 16);
    // Column 11, after the third group, takes spare width, keeping the groups packed to the left.
    grid->setColumnStretch(at[2] + 3, 1);
    return box;
}

// The rule label spans all five columns above a head row; row 2 is the compression flange and row
// 3 the web, the order ShowCheck uses for m_elements.
QWidget *TDesignCheckWindow::BuildClassification()
{
    auto *grid = new QGridLayout;
    auto *box = Group(QStringLiteral("Classification"), grid);
    m_rules = RichLabel(box, QStringLiteral("rulesLabel"));
    m_rules->setWordWrap(true);
    grid->addWidget(m_rules, 0, 0, 1, 5);
    const QStringList heads{QString(), QStringLiteral("class"), QStringLiteral("λ"),
                            QStringLiteral("λ<sub>p</sub>"), QStringLiteral("λ<sub>r</sub>")};
    // Column 0 holds the row captions and gets no head; the λ columns are right-aligned like their
    // values.
    for (int column = 1; column < heads.size(); ++column)
        grid->addWidget(Heading(box, heads[column]), 1, column, column > 1 ? Qt::AlignRight : Qt::Alignment());
    const std::array<const char *, 2> names{"flange", "web"};
    const std::array<QString, 2> captions{QStringLiteral("Compression flange"), QStringLiteral("Web")};
    for (std::size_t k = 0; k < m_elements.size(); ++k) {
        const QString prefix = QString::fromLatin1(names[k]);
        TElementRow &row = m_elements[k];
        const int r = int(k) + 2;
        grid->addWidget(NewLabel(box, {}, captions[k]), r, 0);
        row.Class = NewLabel(box, prefix + QStringLiteral("Class"));
        row.Lambda = NewLabel(box, prefix + QStringLiteral("Lambda"));
        row.LambdaP = NewLabel(box, prefix + QStringLiteral("LambdaP"));
        row.LambdaR = NewLabel(box, prefix + QStringLiteral("LambdaR"));
        grid->addWidget(row.Class, r, 1);
        int column = 2;
        for (QLabel *value : {row.Lambda, row.LambdaP, row.LambdaR})
            grid->addWidget(value, r, column++, Qt::AlignRight);
    }
    m_elements[0].Lambda->setToolTip(QStringLiteral("bfc / (2 tfc)"));
    m_elements[1].Lambda->setToolTip(QStringLiteral("h / tw, or hc / tw when singly symmetric"));
    grid->setColumnStretch(1, 1);
    return box;
}

// One row per limit state from row 1, named by LimitStateName, with marker, name, Mn, equation and
// note; the details label spans the row below them.
QWidget *TDesignCheckWindow::BuildLimitStates()
{
    auto *grid = new QGridLayout;
    auto *box = Group(QStringLiteral("Flexure: nominal strength by limit state"), grid);
    grid->addWidget(Heading(box, QStringLiteral("limit state")), 0, 1);
    grid->addWidget(Heading(box, QStringLiteral("M<sub>n</sub> (kip-ft)")), 0, 2, Qt::AlignRight);
    grid->addWidget(Heading(box, QStringLiteral("equation")), 0, 3);
    for (std::size_t k = 0; k < m_states.size(); ++k) {
        const QString prefix = QString::fromLatin1(LimitStateName(TLimitState(k)));
        TStateRow &row = m_states[k];
        row.Marker = NewLabel(box, prefix + QStringLiteral("Marker"));
        row.Name = NewLabel(box, prefix + QStringLiteral("Name"), QString::fromUtf8(kStates[k].Text));
        row.Mn = NewLabel(box, prefix + QStringLiteral("Mn"));
        row.Equation = NewLabel(box, prefix + QStringLiteral("Equation"));
        row.Note = NewLabel(box, prefix + QStringLiteral("Note"));
        const int r = int(k) + 1;
        grid->addWidget(row.Marker, r, 0);
        grid->addWidget(row.Name, r, 1);
        grid->addWidget(row.Mn, r, 2, Qt::AlignRight);
        grid->addWidget(row.Equation, r, 3);
        grid->addWidget(row.Note, r, 4);
    }
    m_flexureDetails = RichLabel(box, QStringLiteral("flexureDetails"));
    m_flexureDetails->setWordWrap(true);
    grid->addWidget(m_flexureDetails, int(m_states.size()) + 1, 0, 1, 5);
    // Column 0 always reserves the marker's width, so the grid does not shift when the ► moves to
    // another row or disappears.
    grid->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("► ")));
    grid->setColumnStretch(4, 1);
    return box;
}

// Each quantity takes two rows: row 2k for caption and strength, row 2k + 1 for the demand field,
// unit and ratio, so flexure uses rows 0 and 1, shear rows 2 and 3, and the shear details row 4.
// The box is kept so ShowMethodCaptions can retitle it.
QWidget *TDesignCheckWindow::BuildStrengths()
{
    auto *grid = new QGridLayout;
    auto *box = Group(QStringLiteral("Design strength"), grid);
    m_strengthBox = box;
    const std::array<const char *, 2> names{"flexure", "shear"};
    const std::array<const char *, 2> demands{"muEdit", "vuEdit"};
    const std::array<QString, 2> units{QStringLiteral("kip-ft"), QStringLiteral("kips")};
    for (std::size_t k = 0; k < m_strengths.size(); ++k) {
        const QString prefix = QString::fromLatin1(names[k]);
        TStrengthRow &row = m_strengths[k];
        const int r = int(k) * 2;
        row.Caption = RichLabel(box, prefix + QStringLiteral("Caption"));
        row.Strength = NewLabel(box, prefix + QStringLiteral("Strength"));
        QFont bold = row.Strength->font();
        bold.setBold(true);
        row.Strength->setFont(bold);
        row.DemandCaption = RichLabel(box, prefix + QStringLiteral("DemandCaption"));
        // Demand fields are QLineEdits, not labels, so Recompute's greying leaves them open to
        // typing; the constructor connects them through NumberField.
        row.Demand = new QLineEdit(box);
        row.Demand->setObjectName(QString::fromLatin1(demands[k]));
        row.Demand->setPlaceholderText(QStringLiteral("none"));
        row.Demand->setMaximumWidth(row.Demand->fontMetrics().horizontalAdvance(QStringLiteral("00000.000")));
        row.DemandCaption->setBuddy(row.Demand);
        row.Ratio = NewLabel(box, prefix + QStringLiteral("Ratio"));
        row.Ratio->setFont(bold);
        grid->addWidget(row.Caption, r, 0);
        grid->addWidget(row.Strength, r, 1, 1, 3, Qt::AlignLeft);
        grid->addWidget(row.DemandCaption, r + 1, 0, Qt::AlignRight);
        grid->addWidget(row.Demand, r + 1, 1);
        grid->addWidget(NewLabel(box, {}, units[k]), r + 1, 2);
        grid->addWidget(row.Ratio, r + 1, 3);
    }
    m_shearDetails = RichLabel(box, QStringLiteral("shearDetails"));
    m_shearDetails->setWordWrap(true);
    grid->addWidget(m_shearDetails, 4, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    return box;
}

// Rows 0, 1 and 2 hold the Iyc/Iy, web slenderness and web-to-flange rules, the order ShowCheck
// fills m_limits in.
QWidget *TDesignCheckWindow::BuildLimits()
{
    auto *grid = new QGridLayout;
    auto *box = Group(QStringLiteral("Proportion limits"), grid);
    const std::array<const char *, 3> names{"iycRatio", "webSlenderness", "webToFlange"};
    for (std::size_t k = 0; k < m_limits.size(); ++k) {
        const QString prefix = QString::fromLatin1(names[k]);
        TLimitRow &row = m_limits[k];
        row.Rule = RichLabel(box, prefix + QStringLiteral("Rule"));
        row.Value = NewLabel(box, prefix + QStringLiteral("Value"));
        row.Verdict = NewLabel(box, prefix + QStringLiteral("Verdict"));
        const int r = int(k);
        grid->addWidget(row.Rule, r, 0);
        grid->addWidget(row.Value, r, 1, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(row.Verdict, r, 2);
    }
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(2, 1);
    return box;
}

// When LoadStrengthChart gives no chart, its error is shown instead and m_chart stays null;
// m_chartData is still kept up to date, but only drawn when a chart exists.
QWidget *TDesignCheckWindow::BuildChart(const QString &modulePath)
{
    m_chartData.X.Title = QStringLiteral("unbraced length L<sub>b</sub> (ft)");
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(2, 2, 2, 2);
    const TStrengthChartLoad load = LoadStrengthChart(modulePath, this, FormFont());
    m_chart = load.Chart;
    if (m_chart) {
        layout->addWidget(m_chart->Widget());
    } else {
        QLabel *message = NewLabel(this, QStringLiteral("chartMessage"),
                                   QStringLiteral("The strength chart cannot be shown: ") + load.Error);
        message->setWordWrap(true);
        message->setTextFormat(Qt::PlainText);  // the reason may hold any characters
        message->setAlignment(Qt::AlignCenter);
        layout->addWidget(message);
    }
    return Group(QStringLiteral("Design flexural strength against unbraced length"), layout);
}

// The inputs of the last pass that validated; the demands in them are reset whenever the demand
// fields do not hold.
TDesignInputs TDesignCheckWindow::Inputs() const
{
    return m_inputs;
}

// Null for the three choice keys; every caller first checks that the key is of Number kind.
QLineEdit *TDesignCheckWindow::NumberField(TDesignKey key) const
{
    switch (key) {
    case TDesignKey::Fy: return m_design.Fy;
    case TDesignKey::Lb: return m_design.Lb;
    case TDesignKey::Cb: return m_design.Cb;
    case TDesignKey::StiffenerSpacing: return m_design.StiffenerSpacing;
    case TDesignKey::Mu: return m_strengths[0].Demand;
    case TDesignKey::Vu: return m_strengths[1].Demand;
    case TDesignKey::TensionField:
    case TDesignKey::Method:
    case TDesignKey::CompressionFlange: break;
    }
    return nullptr;
}

// Index 1 means the bottom flange; any other index, including -1 after SetInputs blanks an
// unreadable value, gives the top flange.
TCompressionFlange TDesignCheckWindow::ChosenFlange() const
{
    return m_design.CompressionFlange->currentIndex() == 1 ? TCompressionFlange::Bottom : TCompressionFlange::Top;
}

// Builds the document's texts key by key, keeping a file's text verbatim until the user changes
// that control.
TDesignTexts TDesignCheckWindow::Texts() const
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    TDesignTexts texts;
    TDesignInputs choices;
    choices.TensionField = m_design.TensionField->isChecked();
    choices.Method = m_design.Asd->isChecked() ? TDesignMethod::Asd : TDesignMethod::Lrfd;
    choices.CompressionFlange = ChosenFlange();
    for (const TDesignKeyInfo &info : kDesignKeys) {
        // A text still held from the document goes out unchanged, even if it could not be read.
        if (const std::optional<QString> &text = m_documentTexts[std::size_t(info.Key)]) {
            texts[info.Key] = *text;
        } else if (info.Kind != TDesignValueKind::Number) {
            // Choice keys are written from the current state of their controls.
            texts[info.Key] = DesignText(info.Key, choices);
        } else {
            // A number in the file's form; a text that is none goes as typed, so that the
            // saved file says what the field says.
            const QString typed = NumberField(info.Key)->text();
            // A number typed in the user's region form, say "50,5" with a comma separator, is
            // parsed and written back through DesignNumberText; a text that does not parse, or
            // parses to an infinite or NaN value, is saved as typed.
            const TParseResult parsed = ParseFloat(typed.toStdString(), format);
            texts[info.Key] = parsed.Ok && std::isfinite(parsed.Value) ? DesignNumberText(parsed.Value) : typed;
        }
    }
    return texts;
}

// Loads the document's texts: each is kept as the key's document text, those that read are shown
// as values in the region's form, and those that do not are shown as raw text or an undecided
// control. Ends in Recompute(false), which shows results and records the baseline texts without
// emitting inputsChanged.
void TDesignCheckWindow::SetInputs(const TDesignTexts &texts)
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    // What reads shows as a value in the region's form, the rest as it stands.
    TDesignInputs shown;
    std::array<bool, kDesignKeyCount> unread{};
    for (const TDesignKeyInfo &info : kDesignKeys) {
        m_documentTexts[std::size_t(info.Key)] = texts[info.Key];
        // ReadDesignText returns an empty message on success, so a non-empty one marks the key
        // unread.
        unread[std::size_t(info.Key)] = !ReadDesignText(info.Key, texts[info.Key], info.Name, shown).empty();
    }
    // Clears a partial state left by an earlier unreadable file, so the box shows plain on or off.
    m_design.TensionField->setTristate(false);
    ShowDesignFields(m_design, shown, format);
    // Mu is shown in kip-ft, through kInchesPerFoot; Vu is shown in kips as held.
    m_strengths[0].Demand->setText(shown.Mu ? FieldText(*shown.Mu, kInchesPerFoot, format) : QString());
    m_strengths[1].Demand->setText(shown.Vu ? FieldText(*shown.Vu, 1, format) : QString());
    for (const TDesignKeyInfo &info : kDesignKeys) {
        if (!unread[std::size_t(info.Key)])
            continue;
        switch (info.Kind) {
        // The unreadable text stays in the field as written, so the user sees what the file holds.
        case TDesignValueKind::Number: NumberField(info.Key)->setText(texts[info.Key]); break;
        case TDesignValueKind::Flag:
            m_design.TensionField->setTristate(true);
            m_design.TensionField->setCheckState(Qt::PartiallyChecked);
            break;
        case TDesignValueKind::Method:
            for (QRadioButton *radio : {m_design.Lrfd, m_design.Asd}) {
                radio->setAutoExclusive(false);  // else the checked one cannot be unchecked
                radio->setChecked(false);
                radio->setAutoExclusive(true);
            }
            break;
        // -1 blanks the box rather than showing a flange that the file does not name.
        case TDesignValueKind::Flange: m_design.CompressionFlange->setCurrentIndex(-1); break;
        }
    }
    Recompute(false);
}

// Dropping the key's document text makes reading and saving of that key follow its control from
// now on; other keys keep their file texts.
void TDesignCheckWindow::UserChanged(TDesignKey key)
{
    m_documentTexts[std::size_t(key)].reset();
    if (key == TDesignKey::TensionField)
        m_design.TensionField->setTristate(false);  // chosen now: on or off
    // byUser lets Recompute emit inputsChanged if the texts differ.
    Recompute(true);
}

// Reads one pass: the demands Mu and Vu when demands is true, every other key when false. Keys
// with a document text read that text, with " in the input file" after the name in any message;
// the rest read their controls.
void TDesignCheckWindow::ReadInputs(bool demands, const TNumberFormat &format, TDesignInputs &in, QString &error) const
{
    for (const TDesignKeyInfo &info : kDesignKeys) {
        const bool demand = info.Key == TDesignKey::Mu || info.Key == TDesignKey::Vu;
        if (demand != demands)
            continue;
        if (const std::optional<QString> &text = m_documentTexts[std::size_t(info.Key)]) {
            const std::string problem =
                ReadDesignText(info.Key, *text, info.Name + std::string(" in the input file"), in);
            // Keeps only the first non-empty message; later problems in the same pass are not
            // shown.
            if (error.isEmpty())
                error = QString::fromStdString(problem);
            continue;
        }
        switch (info.Kind) {
        case TDesignValueKind::Number: {
            // Demand fields are named by the method, "Mu" or "Ma", so a message names the quantity
            // the user sees.
            const QString name =
                demand ? DemandName(info.Key == TDesignKey::Mu ? 'M' : 'V', in.Method) : QString::fromLatin1(info.Name);
            SetDesignNumber(info.Key, ReadField(NumberField(info.Key), name, info.Optional, format, error), in);
            break;
        }
        case TDesignValueKind::Flag: in.TensionField = m_design.TensionField->isChecked(); break;
        case TDesignValueKind::Method:
            in.Method = m_design.Asd->isChecked() ? TDesignMethod::Asd : TDesignMethod::Lrfd;
            break;
        case TDesignValueKind::Flange: in.CompressionFlange = ChosenFlange(); break;
        }
    }
}

// Keeps a copy of the section, or none for null. Resetting m_check means a new section never
// shows, even greyed, the results of the old one: with no check, Recompute clears.
void TDesignCheckWindow::SetSection(const TSection *section)
{
    m_section = section ? std::optional<TSection>(*section) : std::nullopt;
    m_check.reset();
    Recompute(false);
}

void TDesignCheckWindow::Recompute(bool byUser)
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    QString error;
    TDesignInputs in;
    // First pass: everything but the demands.
    ReadInputs(false, format, in, error);
    // Validation runs only once every field reads; without a section it checks against
    // UnboundedWeb.
    if (error.isEmpty())
        error = QString::fromStdString(
            ValidateDesignInputs(m_section ? *m_section : UnboundedWeb(), in, format));

    const bool valid = error.isEmpty();
    // Invalid inputs leave m_inputs at the last valid ones, so captions, chart and kept results
    // keep that earlier method until the inputs hold again.
    if (valid)
        m_inputs = in;
    ShowMethodCaptions(m_inputs.Method);
    // Good inputs are taken even when this section cannot be rated (neutral axis in the
    // compression flange, a strength that is not a number): the message says why.
    std::optional<TDesignCheck> check;
    // Runs only for valid inputs with a section; the outcome's error replaces the empty one, so a
    // section that cannot be rated still keeps the new inputs.
    if (valid && m_section) {
        TDesignCheckOutcome outcome = RunDesignCheck(*m_section, m_inputs, format);
        check = std::move(outcome.Check);
        error = QString::fromStdString(outcome.Error);
    }
    // With no section there is nothing to grey, so valid inputs count as rated.
    const bool rated = valid && (check || !m_section);

    // The demands, checked after the inputs: their own message shows only when those hold.
    TDesignInputs demands = m_inputs;
    QString demandError;
    ReadInputs(true, format, demands, demandError);
    if (demandError.isEmpty()) {
        demandError =
            QString::fromStdString(ValidateDemands(demands, format, DemandName('M', m_inputs.Method).toStdString(),
                                                   DemandName('V', m_inputs.Method).toStdString()));
    }
    // A failing demand clears both Mu and Vu, so ShowRatios then shows neither ratio.
    if (demandError.isEmpty()) {
        m_inputs.Mu = demands.Mu;
        m_inputs.Vu = demands.Vu;
    } else {
        m_inputs.Mu.reset();
        m_inputs.Vu.reset();
        if (error.isEmpty())
            error = demandError;
    }

    // Four cases: no section clears; a new check is stored and shown; no new check with valid
    // inputs, or with no earlier check, clears; invalid inputs with an earlier check leave those
    // results for greying.
    m_note->setVisible(!m_section);
    if (!m_section) {
        ClearResults();
    } else if (check) {
        m_check = check;
        ShowCheck(*m_check, m_inputs);
    } else if (valid || !m_check) {
        ClearResults();  // nothing good for this section
    }
    // Results of earlier inputs stay in grey until the inputs hold again; the demand fields
    // stay open to typing.
    for (QLabel *label : m_results->findChildren<QLabel *>())
        label->setEnabled(rated);
    m_chartData.Opacity = rated ? 1 : kGreyedOpacity;
    // The data is either just refilled by ShowCheck or ClearResults, or still the earlier curve,
    // now drawn faint.
    if (m_chart)
        m_chart->Show(m_chartData);
    // Runs after the demands in m_inputs are settled, against m_check, which may be the earlier,
    // greyed check.
    ShowRatios();
    m_message->setText(error);

    // Comparing with the last texts means only a real change counts: retyping "50" as "50.0"
    // parses to the same value and gives the same text, so no signal goes out.
    const TDesignTexts texts = Texts();
    const bool changed = !(texts == m_texts);
    m_texts = texts;
    if (byUser && changed)
        emit inputsChanged();
}

// Sets every caption that depends on the method: the strength group's title, the strength and
// demand captions ("Mu" becomes "M<sub>u</sub>") and the chart's y title and curve name.
void TDesignCheckWindow::ShowMethodCaptions(TDesignMethod method)
{
    const QString name = method == TDesignMethod::Lrfd ? QStringLiteral("LRFD") : QStringLiteral("ASD");
    m_strengthBox->setTitle(QStringLiteral("Design strength (%1)").arg(name));
    m_strengths[0].Caption->setText(QStringLiteral("Flexure %1").arg(MomentSymbol(method)));
    m_strengths[1].Caption->setText(QStringLiteral("Shear %1").arg(ShearSymbol(method)));
    const std::array<char, 2> quantities{'M', 'V'};
    for (std::size_t k = 0; k < m_strengths.size(); ++k) {
        const QString demand = DemandName(quantities[k], method);
        m_strengths[k].DemandCaption->setText(demand.left(1) + QStringLiteral("<sub>") + demand.mid(1)
                                              + QStringLiteral("</sub>"));
    }
    m_chartData.Y.Title = MomentSymbol(method) + QStringLiteral(" (kip-ft)");
    m_chartData.Curve.Name = QStringLiteral("design strength ") + MomentSymbol(method);
}

// Fills every result group from a check, converting moments from kip-in to kip-ft and lengths from
// inches to feet. Must only run with a section set, as ShowChart at its end reads m_section.
void TDesignCheckWindow::ShowCheck(const TDesignCheck &c, const TDesignInputs &inputs)
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    auto ratio = [&](double value) { return Number(value, kRatioDecimals, format); };
    auto kipFt = [&](double kipIn) { return Number(kipIn / kInchesPerFoot, kMomentDecimals, format); };
    auto feet = [&](double inches) { return Number(inches / kInchesPerFoot, kFeetDecimals, format); };
    auto factor = [&](double value) { return Number(value, kFactorDecimals, format); };

    m_rules->setText(QStringLiteral("Rules <b>%1</b>: %2")
                         .arg(QString::fromLatin1(FlexureRulesName(c.section)),
                              QString::fromLatin1(RulesText(c.section))));
    // Row 0 is the flange and row 1 the web, as BuildClassification laid them out; each holds λ,
    // λp and λr.
    const std::array<std::array<double, 3>, 2> lambdas{{{c.lambda_f, c.lambda_pf, c.lambda_rf},
                                                        {c.lambda_w, c.lambda_pw, c.lambda_rw}}};
    const std::array<TElementClass, 2> classes{c.flange_class, c.web_class};
    for (std::size_t k = 0; k < m_elements.size(); ++k) {
        TElementRow &row = m_elements[k];
        row.Class->setText(QString::fromLatin1(ElementClassName(classes[k])));
        row.Lambda->setText(ratio(lambdas[k][0]));
        row.LambdaP->setText(ratio(lambdas[k][1]));
        row.LambdaR->setText(ratio(lambdas[k][2]));
    }

    // Pointers in TLimitState order, matching m_states and kStates.
    const std::array<const std::optional<double> *, 4> states{&c.Mn_yielding, &c.Mn_ltb, &c.Mn_flb,
                                                              &c.Mn_tfy};
    for (std::size_t k = 0; k < m_states.size(); ++k) {
        TStateRow &row = m_states[k];
        const std::optional<double> &Mn = *states[k];
        // The governing row alone is bold and marked; a state with no Mn shows a dash and, unless
        // it governs, the reason from kStates.
        const bool governs = TLimitState(k) == c.governs;
        QFont font = row.Name->font();
        font.setBold(governs);
        for (QLabel *label : {row.Marker, row.Name, row.Mn, row.Equation, row.Note})
            label->setFont(font);
        row.Marker->setText(governs ? QStringLiteral("►") : QString());
        row.Mn->setText(Mn ? kipFt(*Mn) : kNone);
        row.Equation->setText(c.equations[k] ? QString::fromLatin1(c.equations[k]) : QString());
        row.Note->setText(governs ? QStringLiteral("governs")
                                  : Mn ? QString() : QString::fromUtf8(kStates[k].NotApplied));
    }
    const bool lrfd = inputs.Method == TDesignMethod::Lrfd;
    QStringList details{
        QStringLiteral("M<sub>n</sub> = %1 kip-ft").arg(kipFt(c.Mn)),
        QStringLiteral("M<sub>p</sub> = %1 kip-ft").arg(kipFt(c.Mp)),
        QStringLiteral("M<sub>yc</sub> = %1 kip-ft").arg(kipFt(c.Myc)),
        QStringLiteral("M<sub>yt</sub> = %1 kip-ft").arg(kipFt(c.Myt)),
        QStringLiteral("L<sub>p</sub> = %1 ft").arg(feet(c.Lp)),
        QStringLiteral("L<sub>r</sub> = %1 ft").arg(feet(c.Lr)),
        QStringLiteral("F<sub>L</sub> = %1 ksi").arg(Number(c.FL, kStressDecimals, format)),
        QStringLiteral("a<sub>w</sub> = %1").arg(ratio(c.aw)),
    };
    const std::array<std::pair<const char *, const std::optional<double> *>, 4> factors{
        {{"R<sub>pc</sub>", &c.Rpc}, {"R<sub>pt</sub>", &c.Rpt}, {"R<sub>pg</sub>", &c.Rpg}, {"r<sub>t</sub>", &c.rt}}};
    // Optional factors appear only when the check gave them; rt is a length and gets its unit.
    for (const auto &[name, value] : factors) {
        if (*value)
            details << QStringLiteral("%1 = %2").arg(QString::fromLatin1(name), factor(**value))
                           + (value == &c.rt ? QStringLiteral(" in.") : QString());
    }
    details << (lrfd ? QStringLiteral("φ<sub>b</sub> = %1").arg(Number(kPhiB, 2, format))
                     : QStringLiteral("Ω<sub>b</sub> = %1").arg(Number(kOmegaB, 2, format)));
    m_flexureDetails->setText(details.join(QStringLiteral(", ")));

    m_strengths[0].Strength->setText(kipFt(DesignMoment(c, inputs.Method)) + QStringLiteral(" kip-ft"));
    m_strengths[1].Strength->setText(Number(DesignShear(c, inputs.Method), kForceDecimals, format)
                                     + QStringLiteral(" kips"));
    QStringList shear{QStringLiteral("h/t<sub>w</sub> = %1").arg(ratio(c.h_over_tw))};
    // a/h is listed only when stiffener spacing is given.
    if (c.a_over_h)
        shear << QStringLiteral("a/h = %1").arg(ratio(*c.a_over_h));
    shear << QStringLiteral("k<sub>v</sub> = %1").arg(Number(c.kv, kRatioDecimals, format))
          << QStringLiteral("C<sub>v1</sub> = %1").arg(factor(c.Cv1));
    // Cv2 appears along with the G2-1 strength without tension field, so both strengths can be
    // compared.
    if (c.Cv2) {
        shear << QStringLiteral("V<sub>n</sub> = %1 kips without tension field (G2-1)")
                     .arg(Number(c.Vn_G21, kForceDecimals, format))
              << QStringLiteral("C<sub>v2</sub> = %1").arg(factor(*c.Cv2));
    }
    // With tension field the equation used is named; otherwise Vn is the G2-1 value.
    shear << (c.tfa_equation ? QStringLiteral("V<sub>n</sub> = %1 kips with tension field, interior panel (%2)")
                                   .arg(Number(c.Vn, kForceDecimals, format), QString::fromLatin1(*c.tfa_equation))
                             : QStringLiteral("V<sub>n</sub> = %1 kips (G2-1)").arg(Number(c.Vn, kForceDecimals, format)));
    shear << (lrfd ? QStringLiteral("φ<sub>v</sub> = %1").arg(Number(kPhiV, 2, format))
                   : QStringLiteral("Ω<sub>v</sub> = %1").arg(Number(kOmegaV, 2, format)));
    m_shearDetails->setText(shear.join(QStringLiteral(", ")));

    // Proportion limits: the rule that applies to this section and stiffening.
    auto verdict = [&](TLimitRow &row, const std::optional<bool> &ok, const QString &why) {
        row.Verdict->setText(!ok ? QStringLiteral("does not apply") : *ok ? QStringLiteral("met") : QStringLiteral("not met"));
        row.Verdict->setToolTip(ok ? QString() : why);
        SetColour(row.Verdict, !ok ? std::nullopt : std::optional<QColor>(*ok ? kGood : kBad));
    };
    m_limits[0].Rule->setText(QStringLiteral("0.1 ≤ I<sub>yc</sub>/I<sub>y</sub> ≤ 0.9"));
    m_limits[0].Value->setText(ratio(c.Iyc_over_Iy));
    verdict(m_limits[0], c.iyc_ratio_ok, QStringLiteral("Only for singly symmetric sections"));
    // h/tw: 260 without stiffeners; F13-3 or F13-4 for a slender web only.
    const bool stiffened = c.a_over_h.has_value();
    const bool slender = c.web_class == TElementClass::Slender;
    const QString slenderRule = !stiffened || *c.a_over_h > 1.5 ? QStringLiteral("0.40 E/F<sub>y</sub>")
                                                                : QStringLiteral("12.0 √(E/F<sub>y</sub>)");
    QString webRule = QStringLiteral("h/t<sub>w</sub> ≤ ");
    if (!stiffened)
        webRule += slender ? QStringLiteral("260 and ≤ ") + slenderRule : QStringLiteral("260");
    else
        webRule += slenderRule + (*c.a_over_h > 1.5 ? QStringLiteral(", a/h > 1.5") : QStringLiteral(", a/h ≤ 1.5"));
    m_limits[1].Rule->setText(webRule);
    m_limits[1].Value->setText(ratio(c.h_over_tw));
    const bool webRuleApplies = !stiffened || slender;
    verdict(m_limits[1], webRuleApplies ? std::optional<bool>(c.web_slenderness_ok) : std::nullopt,
            QStringLiteral("With stiffeners, only for a slender web"));
    m_limits[2].Rule->setText(QStringLiteral("a<sub>w</sub> = h<sub>c</sub>t<sub>w</sub>/(b<sub>fc</sub>t<sub>fc</sub>) ≤ 10"));
    m_limits[2].Value->setText(ratio(c.aw));
    verdict(m_limits[2], c.web_to_flange_ok, {});
    // The rule texts hold literal points, so they pass through the region's separator here: "0.1 ≤
    // ... ≤ 0.9" becomes "0,1 ≤ ... ≤ 0,9" with a comma.
    for (TLimitRow &row : m_limits)
        row.Rule->setText(WithDecimalSeparator(row.Rule->text(), format));

    ShowChart(c, inputs);
}

// Ratios come only from a stored check and the current demands; a missing ratio, as with an empty
// or failing demand field, clears its label. The tooltip names the pair divided, such as "Mu /
// φbMn".
void TDesignCheckWindow::ShowRatios()
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    const std::optional<TDemandCheck> demands =
        m_check ? std::optional<TDemandCheck>(CheckDemands(*m_check, m_inputs)) : std::nullopt;
    const std::array<std::optional<double>, 2> ratios{demands ? demands->moment_ratio : std::nullopt,
                                                      demands ? demands->shear_ratio : std::nullopt};
    for (std::size_t k = 0; k < m_strengths.size(); ++k) {
        QLabel *label = m_strengths[k].Ratio;
        if (!ratios[k]) {
            label->clear();
            continue;
        }
        const bool ok = DemandMet(*ratios[k]);
        label->setText(
            QStringLiteral("ratio %1 %2")
                .arg(Number(*ratios[k], kRatioDecimals, format), ok ? QStringLiteral("OK") : QStringLiteral("NOT OK")));
        label->setToolTip(QStringLiteral("%1 / %2").arg(DemandName(k == 0 ? 'M' : 'V', m_inputs.Method),
                                                        k == 0 ? MomentSymbol(m_inputs.Method)
                                                               : ShearSymbol(m_inputs.Method)));
        SetColour(label, ok ? kGood : kBad);
    }
}

// The x axis ends at a round number beyond both factored Lr and Lb, the curve is computed in
// inches out to that end, and the y axis rounds up from the highest point times the headroom. The
// Lp, Lr and Lb lines reach the y axis top, and the point marks the design moment at the chosen
// Lb.
void TDesignCheckWindow::ShowChart(const TDesignCheck &c, const TDesignInputs &inputs)
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    // The curve runs to the end of the axis, whose round end lies beyond Lr and Lb.
    SetRoundAxis(m_chartData.X, std::max(kChartLrFactor * c.Lr, kChartLbFactor * inputs.Lb) / kInchesPerFoot,
                 kChartIntervals, format);
    // The axis end back in inches, so the curve runs the full width of the axis.
    const double LbMax = m_chartData.X.Max * kInchesPerFoot;
    QList<QPointF> points;
    double top = 0;
    for (const auto &[Lb, strength] : DesignStrengthCurve(*m_section, inputs, LbMax, kChartPoints)) {
        points.append({Lb / kInchesPerFoot, strength / kInchesPerFoot});
        top = std::max(top, strength / kInchesPerFoot);
    }
    m_chartData.Curve.Points = points;
    SetRoundAxis(m_chartData.Y, top * kChartHeadroom, kChartIntervals, format);
    const double yTop = m_chartData.Y.Max;
    auto feet = [&](double inches) { return Number(inches / kInchesPerFoot, kFeetDecimals, format); };
    SetVerticalLine(m_chartData.Lp, c.Lp / kInchesPerFoot, yTop, QStringLiteral("L<sub>p</sub> = %1 ft").arg(feet(c.Lp)));
    SetVerticalLine(m_chartData.Lr, c.Lr / kInchesPerFoot, yTop, QStringLiteral("L<sub>r</sub> = %1 ft").arg(feet(c.Lr)));
    SetVerticalLine(m_chartData.Lb, inputs.Lb / kInchesPerFoot, yTop,
                    QStringLiteral("L<sub>b</sub> = %1 ft").arg(feet(inputs.Lb)));
    m_chartData.LbPoint = QList<QPointF>{{inputs.Lb / kInchesPerFoot, DesignMoment(c, inputs.Method) / kInchesPerFoot}};
}

// Resetting m_check makes later invalid inputs clear rather than grey. Fonts go back to regular,
// as ShowCheck bolds the governing row; only the first limit row shows a dash and the others stay
// blank.
void TDesignCheckWindow::ClearResults()
{
    m_check.reset();
    m_rules->setText(QStringLiteral("Rules %1").arg(kNone));
    for (TElementRow &row : m_elements) {
        for (QLabel *label : {row.Class, row.Lambda, row.LambdaP, row.LambdaR})
            label->setText(kNone);
    }
    for (TStateRow &row : m_states) {
        QFont font = row.Name->font();
        font.setBold(false);
        for (QLabel *label : {row.Marker, row.Name, row.Mn, row.Equation, row.Note})
            label->setFont(font);
        row.Marker->clear();
        row.Mn->setText(kNone);
        row.Equation->clear();
        row.Note->clear();
    }
    m_flexureDetails->clear();
    for (TStrengthRow &row : m_strengths) {
        row.Strength->setText(kNone);
        row.Ratio->clear();
    }
    m_shearDetails->clear();
    for (TLimitRow &row : m_limits) {
        row.Rule->clear();
        row.Value->clear();
        row.Verdict->clear();
    }
    m_limits[0].Rule->setText(kNone);
    ClearChart();
}

// Lines keep their labels with no points, and both axes take the reach-1 axis, 0 to 1 in steps of
// 0.2, labelled with one decimal.
void TDesignCheckWindow::ClearChart()
{
    m_chartData.Curve.Points.clear();
    m_chartData.Lp = {{}, QStringLiteral("L<sub>p</sub>")};
    m_chartData.Lr = {{}, QStringLiteral("L<sub>r</sub>")};
    m_chartData.Lb = {{}, QStringLiteral("L<sub>b</sub>")};
    m_chartData.LbPoint.clear();
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    for (TChartAxis *axis : {&m_chartData.X, &m_chartData.Y})
        SetRoundAxis(*axis, 1, kChartIntervals, format);
}

void TDesignCheckWindow::PlaceBeside(QWidget *main)
{
    PlaceBesideWindow(this, main);
}

} // namespace sp
