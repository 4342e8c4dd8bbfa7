/*
 * Builds the Design Check tool window: an inputs group, demand fields, result groups in two
 * columns and a strength chart. SetInputs, SetSection and SetSectionStale each end in Recompute;
 * every user edit goes through UserChanged, which drops that key's document text and calls
 * Recompute as well. Recompute reads and validates the inputs group by group and keeps the last
 * valid set in m_inputs. It runs the check on the section, then fills or clears the results and
 * greys the groups whose inputs do not hold or whose section is stale. It emits inputsChanged only
 * when a user edit changes Texts(). CreateDesignCheckTool connects the window to the shared tool
 * state in both directions.
 */
#include "ui/tools/designcheck.h"

#include "ui/tools/tools.h"
#include "ui/tools/toolstate.h"

#include "check/check.h"
#include "check/demands.h"
#include "document/calculationrun.h"
#include "run/number.h"
#include "ui/tools/designfields.h"
#include "ui/kit/formfont.h"
#include "ui/kit/groupboxstyle.h"
#include "ui/kit/windowkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace sp {

namespace {

// Set as m_chartData.Opacity by ShowLive whenever the flexure results are not current, so the
// chart still shows its last curve, but faded.
constexpr double kGreyedOpacity = 0.35; // the chart of inputs that no longer hold
// Two columns of results beside each other, the chart below at a readable height.
constexpr int kDefaultWidth = 760;
// The starting size, given by resize at the end of the constructor; the window stays resizable.
constexpr int kDefaultHeight = 720;
// Used by Group for every box's layout, except the chart's, which BuildChart narrows again to 2.
constexpr int kBoxMargin = 6; // inside the group boxes: the two columns fit 600 px
constexpr int kWindowMargin = 8;
// Passed to ReserveLines for the rules line, the flexure details and the shear details.
constexpr int kWrappedLines = 2;       // the summaries take two lines at the least width
// Each call to SetRoundAxis, for both axes and for the empty chart, asks for this many intervals.
constexpr int kChartIntervals = 5;     // about this many steps along each axis
// ShowChart asks for a Y axis of the curve's highest strength times this. For example, a top of
// 500 kip-ft asks for 550 before SetRoundAxis rounds it.
constexpr double kChartHeadroom = 1.1; // room above the highest strength
// Colour of "met", "OK" and the verdict when every proportion limit is met.
const QColor kGood(0x00, 0x80, 0x00);
const QColor kBad = kBadColour;
// Shown where a value cannot be given: an empty result, a limit state that does not apply, or
// shear without valid shear inputs.
const QString kNone = QStringLiteral("—");
// Shown by m_note, and visible only while m_section is empty.
const QString kNoSection = QStringLiteral("No section calculated yet. Press Calculate in the main window.");
// Shown by m_staleNote while a section exists and m_stale is set.
const QString kStale = QStringLiteral("The plates have changed: Calculate to update.");

// The design inputs, in the order of the keys, and the same by what they feed.
constexpr std::initializer_list<TDesignKey> kInputKeys{TDesignKey::Fy,
                                                       TDesignKey::Lb,
                                                       TDesignKey::Cb,
                                                       TDesignKey::StiffenerSpacing,
                                                       TDesignKey::TensionField,
                                                       TDesignKey::Method,
                                                       TDesignKey::CompressionFlange};
// Every result.
constexpr std::initializer_list<TDesignKey> kFyKeys{TDesignKey::Fy, TDesignKey::Method, TDesignKey::CompressionFlange};
// Lb and Cb feed only the flexure results. In Recompute, flexureGood needs fyGood as well as these
// keys holding on their own.
constexpr std::initializer_list<TDesignKey> kFlexureKeys{TDesignKey::Lb, TDesignKey::Cb};
// Spacing and tension field feed only the shear results. shearGood needs fyGood as well as these
// keys holding on their own.
constexpr std::initializer_list<TDesignKey> kShearKeys{TDesignKey::StiffenerSpacing, TDesignKey::TensionField};
// The demands are read after the other inputs, so a bad Mu or Vu only clears the ratios and never
// holds back the strengths.
constexpr std::initializer_list<TDesignKey> kDemandKeys{TDesignKey::Mu, TDesignKey::Vu};
// The widest numbers the columns make room for.
const QString kWidestRatio = QStringLiteral("999.99");
// Only measured by ReserveWidth for the Mn and strength columns; it is never shown.
const QString kWidestMoment = QStringLiteral("99,999.9");
// The web slenderness rule by the stiffening and, without stiffeners, by the web: F13-3 and
// F13-4 bound slender webs only (with stiffeners a web that is not slender has no rule).
enum class TWebSlendernessRule { Unstiffened, UnstiffenedSlender, CloseStiffeners, WideStiffeners };
// Indexed by TWebSlendernessRule, so the four texts stay in the enum's order. BuildLimits reserves
// the width of the widest of them.
const std::array<QString, 4> kWebSlendernessRules{
    QStringLiteral("h/t<sub>w</sub> ≤ 260"), QStringLiteral("h/t<sub>w</sub> ≤ 260 and ≤ 0.40 E/F<sub>y</sub>"),
    QStringLiteral("h/t<sub>w</sub> ≤ 12.0 √(E/F<sub>y</sub>), a/h ≤ 1.5"),
    QStringLiteral("h/t<sub>w</sub> ≤ 0.40 E/F<sub>y</sub>, a/h > 1.5")};
// Has no decimal number in it, so LocalizedRule leaves it as it is.
const QString kWebToFlangeRule =
    QStringLiteral("a<sub>w</sub> = h<sub>c</sub>t<sub>w</sub>/(b<sub>fc</sub>t<sub>fc</sub>) ≤ 10");

// Decimals shown, by the unit.
constexpr int kMomentDecimals = 1; // kip-ft
// Shear strengths, in kips as the check gives them.
constexpr int kForceDecimals = 1;  // kips
constexpr int kFeetDecimals = 2;   // ft
constexpr int kStressDecimals = 1; // ksi
constexpr int kRatioDecimals = 2;  // slenderness, demand over strength
// Used for Rpc, Rpt, Rpg, rt and Cv1 and Cv2 in the detail lines. kv is shown with kRatioDecimals
// instead.
constexpr int kFactorDecimals = 3; // Rpc, kv, Cv1 ...
// ShowSectionLine formats the plates with these decimals through FormatNumberTrimmed, so the
// trailing zeros are dropped.
constexpr int kPlateDecimals = 4;  // in., as the report prints the plates
constexpr int kWeightDecimals = 1; // lb/ft

// Every number in the window goes through here, so each one takes the user's decimal and group
// separators from `format`.
QString Number(double value, int decimals, const TNumberFormat &format)
{
    return QString::fromStdString(FormatNumber(value, decimals, format));
}

// Labels keep the width of their widest text, so that the columns never move as texts change.
// `bold`: measured in bold, which the governing limit state and the strengths are shown in.
void ReserveWidth(QLabel *label, const QStringList &texts, bool bold = false)
{
    // The label's own font and text are saved here and restored after measuring, so the label
    // looks unchanged. Only its minimum width grows.
    const QFont font = label->font();
    const QString text = label->text();
    QFont measured = font;
    measured.setBold(bold);
    label->setFont(measured);
    int width = 0;
    for (const QString &candidate : texts) {
        // sizeHint takes the label's text format and margins into account. A rich-text label is
        // therefore measured as it will be drawn, with the subscripts set smaller.
        label->setText(candidate);
        width = std::max(width, label->sizeHint().width());
    }
    label->setFont(font);
    label->setText(text);
    label->setMinimumWidth(width);
}

// A text's decimal numbers ("0.40 E/Fy") with the user's decimal separator, as every
// number the window shows.
QString LocalizedRule(const QString &text, const TNumberFormat &format)
{
    // Matches only a point that has a digit on each side. "0.40 E/Fy" becomes "0,40 E/Fy" with a
    // comma separator, while a point in other text is left alone.
    static const QRegularExpression decimalPoint(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    QString out = text;
    return out.replace(decimalPoint, QString::fromStdString(format.DecimalSeparator));
}

// A wrapped label keeps the height of `lines` lines from the start, so that the window's
// least height already holds them when the texts come.
void ReserveLines(QLabel *label, int lines)
{
    // For example, a line spacing of 15 px and two lines give a minimum height of 32 px.
    label->setMinimumHeight(lines * label->fontMetrics().lineSpacing() + 2); // room for subscripts
}

// Without a section, a / h cannot be judged: a web of unbounded height passes that rule, and
// every other rule is the section's own.
TSection UnboundedWeb()
{
    // Every other member keeps its default. Recompute uses this only while m_section is empty, so
    // that the inputs can still be validated and their messages shown.
    TSection S;
    S.hw = std::numeric_limits<double>::infinity();
    return S;
}

// The object name is set only when one is given; unnamed labels keep Qt's empty name.
QLabel *NewLabel(QWidget *parent, const QString &name = {}, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// Rich text lets the <sub> and <b> markup in captions, rules and details render rather than show
// as text.
QLabel *RichLabel(QWidget *parent, const QString &name)
{
    QLabel *label = NewLabel(parent, name);
    label->setTextFormat(Qt::RichText);
    return label;
}

// The column heads are drawn in the palette's placeholder colour, so they read fainter than the
// values beneath them.
QLabel *Heading(QWidget *parent, const QString &text)
{
    QLabel *label = RichLabel(parent, {});
    label->setText(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    label->setPalette(palette);
    return label;
}

// In the window from the start, so that its children measure their texts in its font.
QGroupBox *Group(QWidget *window, const QString &title, QLayout *layout)
{
    // The group box takes ownership of the layout here. Callers that want other margins set them
    // after this call, as BuildChart does.
    auto *box = new QGroupBox(title, window);
    layout->setContentsMargins(kBoxMargin, kBoxMargin, kBoxMargin, kBoxMargin);
    box->setLayout(layout);
    return box;
}

// The note of the limit state that governs.
QString GoverningNote(const QString &equation) { return equation + QStringLiteral(", governs"); }

// Covers the four flexure rule sets. A value outside them gives an empty description after
// "Rules".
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

// The required strengths: Mu, Vu under LRFD; Ma, Va under ASD.
QString DemandName(char quantity, TDesignMethod method)
{
    // For example, 'M' with LRFD gives "Mu" and 'V' with ASD gives "Va". ShowMethodCaptions turns
    // every character after the first into a subscript.
    return QString(QChar(quantity)) + (method == TDesignMethod::Lrfd ? u'u' : u'a');
}

void SetVerticalLine(TChartLine &line, double x, double top, const QString &label)
{
    // A vertical segment from the x axis up to `top`, in chart units (feet and kip-ft), with its
    // label.
    line = {QList<QPointF>{{x, 0}, {x, top}}, label};
}

} // namespace

// `chartModulePath` goes to LoadStrengthChart. If the chart cannot be loaded, a message stands in
// its place and every other part still works.
TDesignCheckWindow::TDesignCheckWindow(QWidget *parent, const QString &chartModulePath) : QWidget(parent)
{
    setObjectName(QStringLiteral("DesignCheckWindow"));
    setWindowTitle(QStringLiteral("Design Check"));
    // A tool window with only a close box, resizable, kept above the main window it belongs to.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Set before the children exist, so that each child inherits the font and measures its text in
    // it.
    setFont(FormFont());

    // The section rated, or why there is none, and whether it is still the main window's.
    m_sectionLine = NewLabel(this, QStringLiteral("sectionLabel"));
    // The section line only ever holds numbers and plate names, shown as plain text with no
    // markup.
    m_sectionLine->setTextFormat(Qt::PlainText);
    m_sectionLine->setWordWrap(true); // long plates take a second line, not the window's width
    QFont bold = m_sectionLine->font();
    bold.setBold(true);
    m_sectionLine->setFont(bold);
    // m_note and m_sectionLine share the heading row. Recompute shows one or the other, depending
    // on whether there is a section.
    m_note = NewLabel(this, QStringLiteral("noSectionNote"), kNoSection);
    m_staleNote = NewLabel(this, QStringLiteral("staleNote"), kStale);
    auto *heading = new QHBoxLayout;
    heading->addWidget(m_sectionLine, 1);
    heading->addWidget(m_note, 1);
    // Top-aligned, so that the note stays on the first line when the section line wraps to two.
    heading->addWidget(m_staleNote, 0, Qt::AlignTop);

    m_message = NewLabel(this, QStringLiteral("messageLabel"));
    m_message->setWordWrap(true);
    m_message->setMinimumHeight(m_message->fontMetrics().lineSpacing()); // no jump when a message comes
    // The message label only ever carries input problems, so it is red from the start.
    SetColour(m_message, kBad);

    m_results = new QWidget(this);
    m_results->setObjectName(QStringLiteral("results"));
    // Every resize of the results area reaches eventFilter, which calls FitResultsHeight so that
    // wrapped lines are never cut off.
    m_results->installEventFilter(this);
    // Two columns of equal width whatever their texts: their own size hints are ignored, each
    // keeps the least width its widest texts need.
    auto column = [&](std::initializer_list<QWidget *> parts) {
        auto *widget = new QWidget(m_results);
        auto *layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        for (QWidget *part : parts)
            layout->addWidget(part);
        // The stretch keeps the group boxes at the top when the other column is taller.
        layout->addStretch();
        QSizePolicy policy = widget->sizePolicy();
        // With the horizontal size hint ignored, the 1:1 stretch below decides the split. The
        // minimum widths, set after the style is applied, stop either column from cutting its
        // texts.
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        widget->setSizePolicy(policy);
        return widget;
    };
    // The Build methods store the labels and boxes in the members that ShowCheck, ClearResults and
    // ShowLive write later, so they have to run here, before any Recompute.
    QWidget *left = column({BuildClassification(), BuildLimitStates()});
    m_verdict = RichLabel(this, QStringLiteral("verdictLabel"));
    m_verdict->setWordWrap(true); // several limits not met take two lines in a narrow window
    m_verdict->setToolTip(QStringLiteral("The design strengths hold for a girder that meets every proportion limit"));
    // m_verdict is created before the strength box, so that it sits above the strengths in the
    // right column.
    QWidget *strengths = BuildStrengths();
    QWidget *right = column({m_verdict, strengths, BuildLimits()});
    auto *columns = new QHBoxLayout(m_results);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(left, 1);
    columns->addWidget(right, 1);

    // BuildInputs fills m_design, which the tab order and the connections below rely on.
    QWidget *inputs = BuildInputs();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin);
    layout->addLayout(heading);
    layout->addWidget(inputs);
    layout->addWidget(m_message);
    layout->addWidget(m_results);
    // The chart gets stretch 1, so it takes all the height the other parts leave.
    layout->addWidget(BuildChart(chartModulePath), 1);

    // The group boxes get their framed style here, before the columns measure their minimum widths
    // from it.
    UseFramedGroupBoxes(this);
    for (QWidget *side : {left, right})
        side->setMinimumWidth(side->minimumSizeHint().width()); // in the boxes' final style
    // AddCloseKeys gives the tool window its keys for closing.
    AddCloseKeys(this);
    // The inputs, then the demands; the chart takes no focus (it has nothing to type into).
    QWidget *previous = m_design.Fy;
    // Focus runs from Fy through Lb, Cb, the spacing, the tension field check, both method radios
    // and the flange combo, and ends at the Mu and Vu fields.
    for (QWidget *next : std::initializer_list<QWidget *>{
             m_design.Lb, m_design.Cb, m_design.StiffenerSpacing, m_design.TensionField, m_design.Lrfd, m_design.Asd,
             m_design.CompressionFlange, m_strengths[0].Demand, m_strengths[1].Demand}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // Every change of the user's goes through one place, which leaves the document's text
    // of that control behind.
    for (const TDesignKeyInfo &info : kDesignInputs) {
        const TDesignKey key = info.Key;
        // textEdited fires only on typing, never on setText. Therefore SetInputs filling the
        // fields never looks like a user change.
        if (info.Kind == TDesignValueKind::Number)
            connect(NumberField(key), &QLineEdit::textEdited, this, [this, key] { UserChanged(key); });
    }
    // clicked, like activated below, fires for the user only and not for setChecked or
    // setCurrentIndex. Programmatic changes in SetInputs therefore stay silent.
    connect(m_design.TensionField, &QCheckBox::clicked, this, [this] { UserChanged(TDesignKey::TensionField); });
    for (QRadioButton *radio : {m_design.Lrfd, m_design.Asd})
        connect(radio, &QRadioButton::clicked, this, [this] { UserChanged(TDesignKey::Method); });
    connect(m_design.CompressionFlange, &QComboBox::activated, this,
            [this] { UserChanged(TDesignKey::CompressionFlange); });

    // Resizing before the first Recompute means FitResultsHeight measures at the starting width.
    resize(kDefaultWidth, kDefaultHeight);
    // This runs Recompute with byUser false, so building the window never emits inputsChanged. No
    // section is set yet, so the results start cleared.
    SetInputs(TDesignTexts()); // the defaults
}

TDesignCheckWindow::~TDesignCheckWindow() = default;

// Creates the seven input controls into m_design and lays them out in three caption-field-unit
// groups over three rows.
QWidget *TDesignCheckWindow::BuildInputs()
{
    auto *grid = new QGridLayout;
    auto *box = Group(this, QStringLiteral("Inputs"), grid);
    auto edit = [&](const char *name, const QString &tip) {
        auto *field = new QLineEdit(box);
        field->setObjectName(QString::fromLatin1(name));
        field->setToolTip(tip);
        // The field is capped at the width of nine digits, which leaves room for values such as a
        // four-digit span with four decimals.
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000.0000")));
        return field;
    };
    // With a buddy, the mnemonic in the caption moves focus to its field.
    auto caption = [&](const QString &text, QLineEdit *buddy) {
        QLabel *label = NewLabel(box, {}, text);
        label->setBuddy(buddy);
        return label;
    };
    m_design.Fy = edit("fyEdit", QStringLiteral("Yield stress of the steel [%1]").arg(ShownUnit(TQuantity::Stress)));
    m_design.Lb = edit(
        "lbEdit", QStringLiteral("Unbraced length of the compression flange [%1]").arg(ShownUnit(TQuantity::Span)));
    m_design.Cb = edit("cbEdit", QStringLiteral("Lateral-torsional buckling modification factor, 1 or more"));
    m_design.StiffenerSpacing = edit(
        "stiffenerEdit",
        QStringLiteral("Clear spacing of transverse stiffeners [%1]; empty: none").arg(ShownUnit(TQuantity::Length)));
    // An empty spacing shows "none", and the tooltip reads it as a web without stiffeners.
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
    // ChosenFlange treats index 1 as the bottom flange and every other index, including −1, as the
    // top.
    AddCompressionFlangeItems(m_design.CompressionFlange);

    m_design.Lrfd = new QRadioButton(QStringLiteral("&LRFD"), box);
    m_design.Lrfd->setObjectName(QStringLiteral("lrfdRadio"));
    m_design.Asd = new QRadioButton(QStringLiteral("&ASD"), box);
    m_design.Asd->setObjectName(QStringLiteral("asdRadio"));
    // LRFD is checked at start. Texts and ReadInputs read any state without ASD checked as LRFD,
    // so an unchecked pair also counts as LRFD.
    m_design.Lrfd->setChecked(true);
    auto *methods = new QHBoxLayout;
    methods->addWidget(m_design.Lrfd);
    methods->addWidget(m_design.Asd);
    methods->addStretch();

    // Three groups of caption, field and unit, with an empty column between the groups.
    const std::array<int, 3> at{0, 4, 8};
    // Captions are right-aligned, so that each one sits against its field.
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    grid->addWidget(caption(QStringLiteral("&F<sub>y</sub>"), m_design.Fy), 0, at[0], right);
    grid->addWidget(m_design.Fy, 0, at[0] + 1);
    grid->addWidget(NewLabel(box, {}, ShownUnit(TQuantity::Stress)), 0, at[0] + 2);
    grid->addWidget(caption(QStringLiteral("L<sub>&b</sub>"), m_design.Lb), 0, at[1], right);
    grid->addWidget(m_design.Lb, 0, at[1] + 1);
    grid->addWidget(NewLabel(box, {}, ShownUnit(TQuantity::Span)), 0, at[1] + 2);
    grid->addWidget(caption(QStringLiteral("&C<sub>b</sub>"), m_design.Cb), 0, at[2], right);
    // Cb has no unit label: it is a plain factor.
    grid->addWidget(m_design.Cb, 0, at[2] + 1);
    grid->addWidget(caption(QStringLiteral("&Stiffener spacing a"), m_design.StiffenerSpacing), 1, at[0], right);
    grid->addWidget(m_design.StiffenerSpacing, 1, at[0] + 1);
    grid->addWidget(NewLabel(box, {}, ShownUnit(TQuantity::Length)), 1, at[0] + 2);
    // Tension field beside the stiffeners it needs, to the row's end; the flange in
    // compression below them, the method beside it.
    grid->addWidget(m_design.TensionField, 1, at[1], 1, at[2] + 3 - at[1]);
    QLabel *flangeCaption = NewLabel(box, {}, QStringLiteral("Co&mpression flange"));
    flangeCaption->setBuddy(m_design.CompressionFlange);
    grid->addWidget(flangeCaption, 2, at[0], right);
    // The combo spans columns 1 to 6 (at[1] + 2 − at[0] = 6) and stays left-aligned in them, so it
    // can use the width under both of the first two groups.
    grid->addWidget(m_design.CompressionFlange, 2, at[0] + 1, 1, at[1] + 2 - at[0], Qt::AlignLeft);
    grid->addWidget(NewLabel(box, {}, QStringLiteral("Method")), 2, at[2], right);
    // The LRFD and ASD radios fill the field and unit columns of the third group.
    grid->addLayout(methods, 2, at[2] + 1, 1, 2);
    // Columns 3 and 7 hold nothing. They are the 16 px gaps between the three groups.
    grid->setColumnMinimumWidth(at[1] - 1, 16);
    grid->setColumnMinimumWidth(at[2] - 1, 16);
    // Column 11, past the last unit column, takes all the spare width, so the groups stay packed
    // to the left as the window widens.
    grid->setColumnStretch(at[2] + 3, 1);
    return box;
}

// Row 0 holds the rules line, row 1 the column heads, and rows 2 and 3 the compression flange and
// the web.
QWidget *TDesignCheckWindow::BuildClassification()
{
    auto *grid = new QGridLayout;
    auto *box = Group(this, QStringLiteral("Classification"), grid);
    m_classificationBox = box;
    m_rules = RichLabel(box, QStringLiteral("rulesLabel"));
    m_rules->setWordWrap(true);
    ReserveLines(m_rules, kWrappedLines);
    // The rules line spans all five columns, so it can wrap across the whole box.
    grid->addWidget(m_rules, 0, 0, 1, 5);
    const QStringList heads{QString(), QStringLiteral("class"), QStringLiteral("λ"), QStringLiteral("λ<sub>p</sub>"),
                            QStringLiteral("λ<sub>r</sub>")};
    for (int column = 1; column < heads.size(); ++column)
        grid->addWidget(Heading(box, heads[column]), 1, column, column > 1 ? Qt::AlignRight : Qt::Alignment());
    const std::array<const char *, 2> names{"flange", "web"};
    const std::array<QString, 2> captions{QStringLiteral("Compression flange"), QStringLiteral("Web")};
    // The names and captions hold the flange first and the web second. ShowCheck fills m_elements
    // in the same order, from lambdas[0] and lambdas[1].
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
        // The class column reserves the width of the noncompact class name.
        ReserveWidth(row.Class, {QString::fromLatin1(ElementClassName(TElementClass::Noncompact))});
        int column = 2;
        for (QLabel *value : {row.Lambda, row.LambdaP, row.LambdaR}) {
            // Every λ value reserves the width of "999.99", so a ratio of up to three integer
            // digits never widens the column.
            ReserveWidth(value, {kWidestRatio});
            grid->addWidget(value, r, column++, Qt::AlignRight);
        }
    }
    m_elements[0].Lambda->setToolTip(QStringLiteral("bfc / (2 tfc)"));
    m_elements[1].Lambda->setToolTip(QStringLiteral("h / tw, or hc / tw when singly symmetric"));
    // Column 1 takes the spare width, so the numbers stay grouped at the right.
    grid->setColumnStretch(1, 1);
    return box;
}

// One row per limit state, in kLimitStates order, under a head row. The detail line comes after
// the last state.
QWidget *TDesignCheckWindow::BuildLimitStates()
{
    auto *grid = new QGridLayout;
    auto *box = Group(this, QStringLiteral("Flexure: nominal strength by limit state"), grid);
    m_limitStatesBox = box;
    // Beside a limit state's Mn, its equation (and "governs"); beside a "—", why.
    QStringList notes{GoverningNote(QStringLiteral("F4-13"))};
    for (const TLimitStateInfo &state : kLimitStates)
        notes << QString::fromUtf8(state.NotApplied);
    grid->addWidget(Heading(box, QStringLiteral("limit state")), 0, 1);
    grid->addWidget(Heading(box, QStringLiteral("M<sub>n</sub> (%1)").arg(ShownUnit(TQuantity::Moment))), 0, 2,
                    Qt::AlignRight);
    // k indexes kLimitStates, m_states, and, in ShowCheck, c.Mn_states and c.equations.
    // TLimitState(k) is compared with c.governs, so all of these share one order.
    for (std::size_t k = 0; k < m_states.size(); ++k) {
        const TLimitStateInfo &state = kLimitStates[k];
        const QString prefix = QString::fromLatin1(state.Word);
        TStateRow &row = m_states[k];
        row.Marker = NewLabel(box, prefix + QStringLiteral("Marker"));
        row.Name = NewLabel(box, prefix + QStringLiteral("Name"), QString::fromUtf8(state.WindowWords));
        row.Mn = NewLabel(box, prefix + QStringLiteral("Mn"));
        row.Note = NewLabel(box, prefix + QStringLiteral("Note"));
        // The rows start at 1, below the head row.
        const int r = int(k) + 1;
        grid->addWidget(row.Marker, r, 0);
        grid->addWidget(row.Name, r, 1);
        grid->addWidget(row.Mn, r, 2, Qt::AlignRight);
        grid->addWidget(row.Note, r, 3);
        // Measured in bold, because the governing row is drawn bold. An unbolded row then never
        // needs more width.
        ReserveWidth(row.Name, {row.Name->text()}, true);
        ReserveWidth(row.Mn, {kWidestMoment}, true);
        ReserveWidth(row.Note, notes, true);
    }
    m_flexureDetails = RichLabel(box, QStringLiteral("flexureDetails"));
    m_flexureDetails->setWordWrap(true);
    ReserveLines(m_flexureDetails, kWrappedLines);
    // The flexure details span all four columns, in the row after the last limit state.
    grid->addWidget(m_flexureDetails, int(m_states.size()) + 1, 0, 1, 4);
    // Column 0 always keeps room for the governing marker, so the names do not shift when the
    // marker moves to another row.
    grid->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("► ")));
    grid->setColumnStretch(3, 1);
    return box;
}

// Flexure and shear take two rows each: the caption and strength, then the demand caption, field,
// unit and ratio. The shear details come last, in row 4.
QWidget *TDesignCheckWindow::BuildStrengths()
{
    auto *grid = new QGridLayout;
    auto *box = Group(this, QStringLiteral("Design strength"), grid);
    m_strengthBox = box;
    const std::array<const char *, 2> names{"flexure", "shear"};
    const std::array<const char *, 2> demands{"muEdit", "vuEdit"};
    const std::array<QString, 2> units{ShownUnit(TQuantity::Moment), ShownUnit(TQuantity::Force)};
    for (std::size_t k = 0; k < m_strengths.size(); ++k) {
        const QString prefix = QString::fromLatin1(names[k]);
        TStrengthRow &row = m_strengths[k];
        // k = 0 gives rows 0 and 1; k = 1 gives rows 2 and 3.
        const int r = int(k) * 2;
        row.Caption = RichLabel(box, prefix + QStringLiteral("Caption"));
        row.Strength = NewLabel(box, prefix + QStringLiteral("Strength"));
        QFont bold = row.Strength->font();
        bold.setBold(true);
        row.Strength->setFont(bold);
        row.DemandCaption = RichLabel(box, prefix + QStringLiteral("DemandCaption"));
        row.Demand = new QLineEdit(box);
        row.Demand->setObjectName(QString::fromLatin1(demands[k]));
        // An empty demand shows "none", and no ratio is shown for it.
        row.Demand->setPlaceholderText(QStringLiteral("none"));
        row.Demand->setMaximumWidth(row.Demand->fontMetrics().horizontalAdvance(QStringLiteral("00000.000")));
        row.DemandCaption->setBuddy(row.Demand);
        row.Ratio = NewLabel(box, prefix + QStringLiteral("Ratio"));
        row.Ratio->setFont(bold);
        // The shear strength also reserves a moment-sized width, so that both strength labels line
        // up in one column.
        ReserveWidth(row.Strength, {WithUnit(kWidestMoment, TQuantity::Moment)}, true);
        // The widest ratio text, measured in bold, such as "ratio 999.99 NOT OK".
        ReserveWidth(row.Ratio, {QStringLiteral("ratio %1 NOT OK").arg(kWidestRatio)}, true);
        grid->addWidget(row.Caption, r, 0);
        grid->addWidget(row.Strength, r, 1, 1, 3, Qt::AlignLeft);
        grid->addWidget(row.DemandCaption, r + 1, 0, Qt::AlignRight);
        grid->addWidget(row.Demand, r + 1, 1);
        grid->addWidget(NewLabel(box, {}, units[k]), r + 1, 2);
        grid->addWidget(row.Ratio, r + 1, 3);
    }
    // Row 4 is the first row after the two strength rows.
    m_shearDetails = RichLabel(box, QStringLiteral("shearDetails"));
    m_shearDetails->setWordWrap(true);
    ReserveLines(m_shearDetails, kWrappedLines);
    grid->addWidget(m_shearDetails, 4, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    return box;
}

// The three rows are the Iyc/Iy ratio, web slenderness and web-to-flange. ShowCheck and
// ClearResults address m_limits[0] to m_limits[2] in this order.
QWidget *TDesignCheckWindow::BuildLimits()
{
    auto *grid = new QGridLayout;
    auto *box = Group(this, QStringLiteral("Proportion limits"), grid);
    m_limitsBox = box;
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
        ReserveWidth(row.Value, {kWidestRatio});
        // Measured against the longest verdict text, so the column never moves between "met", "not
        // met" and "does not apply".
        ReserveWidth(row.Verdict, {QStringLiteral("does not apply"), QStringLiteral("not met")});
    }
    // Only the slenderness rule changes its text, so its label reserves the widest of the four
    // rules.
    ReserveWidth(m_limits[1].Rule, {kWebSlendernessRules.begin(), kWebSlendernessRules.end()});
    grid->setHorizontalSpacing(8);
    grid->setColumnStretch(2, 1);
    return box;
}

// The chart widget when LoadStrengthChart succeeds, otherwise a message that gives its error.
// Either way it sits in the chart group box.
QWidget *TDesignCheckWindow::BuildChart(const QString &modulePath)
{
    m_chartData.X.Title = QStringLiteral("unbraced length L<sub>b</sub> (%1)").arg(ShownUnit(TQuantity::Span));
    auto *layout = new QVBoxLayout;
    const TStrengthChartLoad load = LoadStrengthChart(modulePath, this, FormFont());
    m_chart = load.Chart;
    // If loading fails, m_chart stays null. Recompute then skips m_chart->Show, but m_chartData is
    // still kept up to date.
    if (m_chart) {
        m_chart->Widget()->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(m_chart->Widget());
    } else {
        // The error is shown after a fixed lead-in, centred and wrapped in the space the chart
        // would have taken.
        QLabel *message = NewLabel(this, QStringLiteral("chartMessage"),
                                   QStringLiteral("The strength chart cannot be shown: ") + load.Error);
        message->setWordWrap(true);
        message->setTextFormat(Qt::PlainText); // the reason may hold any characters
        message->setAlignment(Qt::AlignCenter);
        layout->addWidget(message);
    }
    QGroupBox *box = Group(this, QStringLiteral("Design flexural strength against unbraced length"), layout);
    // This overrides the kBoxMargin that Group has just set.
    layout->setContentsMargins(2, 2, 2, 2); // the chart has margins of its own
    return box;
}

// The last inputs that passed validation. Mu and Vu are those of the last valid demands and are
// empty after a demand error.
TDesignInputs TDesignCheckWindow::Inputs() const { return m_inputs; }

// Returns null for the tension field, method and flange keys. Callers pass only Number-kind keys.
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

// A flange combo left at index −1 by SetInputs reads as the top flange here. While that key's
// document text stands, ReadInputs reads the text instead.
TCompressionFlange TDesignCheckWindow::ChosenFlange() const
{
    return m_design.CompressionFlange->currentIndex() == 1 ? TCompressionFlange::Bottom : TCompressionFlange::Top;
}

// Rebuilds the texts to save, one per key. A key whose document text the user has not touched is
// saved exactly as it was loaded, even if it cannot be read.
TDesignTexts TDesignCheckWindow::Texts() const
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    TDesignTexts texts;
    TDesignInputs choices;
    choices.TensionField = m_design.TensionField->isChecked();
    choices.Method = m_design.Asd->isChecked() ? TDesignMethod::Asd : TDesignMethod::Lrfd;
    choices.CompressionFlange = ChosenFlange();
    for (const TDesignKeyInfo &info : kDesignInputs) {
        if (const std::optional<QString> &text = m_documentTexts[std::size_t(info.Key)]) {
            texts[info.Key] = *text;
        } else if (info.Kind != TDesignValueKind::Number) {
            // The tension field, method and flange come from the controls' current state, through
            // DesignText.
            texts[info.Key] = DesignText(info.Key, choices);
        } else {
            // A number in the file's form; a text that is none goes as typed, so that the
            // saved file says what the field says.
            const QString typed = NumberField(info.Key)->text();
            // A typed number in the user's format is parsed and rewritten in the file's form. A
            // text that fails to parse, or that parses to an infinity or NaN, is saved as typed.
            const TParseResult parsed = ParseFloat(typed.toStdString(), format);
            texts[info.Key] = parsed.Ok && std::isfinite(parsed.Value) ? DesignNumberText(parsed.Value) : typed;
        }
    }
    return texts;
}

// Each key's text becomes its document text, and its field shows the value when it reads. A key
// that does not read shows as it stands: its text, a partly checked box, no method, or no flange.
void TDesignCheckWindow::SetInputs(const TDesignTexts &texts)
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    // What reads shows as a value in the region's form, the rest as it stands.
    TDesignInputs shown;
    // A key is marked unread when ReadDesignText reports a problem for it. Those keys are
    // overwritten after the readable values are shown.
    std::array<bool, kDesignKeyCount> unread{};
    for (const TDesignKeyInfo &info : kDesignInputs) {
        m_documentTexts[std::size_t(info.Key)] = texts[info.Key];
        unread[std::size_t(info.Key)] = !ReadDesignText(info.Key, texts[info.Key], info.Name, shown).empty();
    }
    // Cleared first, so that a partial state left by an earlier load does not carry over into a
    // file whose flag reads.
    m_design.TensionField->setTristate(false);
    ShowDesignFields(m_design, shown, format);
    // Mu is shown through its key's scale, while Vu is shown unscaled. An absent demand leaves its
    // field empty.
    m_strengths[0].Demand->setText(shown.Mu ? FieldText(*shown.Mu, DesignKeyInfo(TDesignKey::Mu).Scale(), format)
                                            : QString());
    m_strengths[1].Demand->setText(shown.Vu ? FieldText(*shown.Vu, 1, format) : QString());
    for (const TDesignKeyInfo &info : kDesignInputs) {
        if (!unread[std::size_t(info.Key)])
            continue;
        switch (info.Kind) {
        // The unreadable text goes back into its field unchanged, so the user sees what the file
        // holds.
        case TDesignValueKind::Number: NumberField(info.Key)->setText(texts[info.Key]); break;
        case TDesignValueKind::Flag:
            m_design.TensionField->setTristate(true);
            m_design.TensionField->setCheckState(Qt::PartiallyChecked);
            break;
        case TDesignValueKind::Method:
            for (QRadioButton *radio : {m_design.Lrfd, m_design.Asd}) {
                radio->setAutoExclusive(false); // else the checked one cannot be unchecked
                radio->setChecked(false);
                radio->setAutoExclusive(true);
            }
            break;
        // Index −1 shows an empty combo.
        case TDesignValueKind::Flange: m_design.CompressionFlange->setCurrentIndex(-1); break;
        }
    }
    // The call does not count as the user's, so loading a document never emits inputsChanged.
    Recompute(false);
}

// Once the user touches a key, its control is read from then on, not the document's text, both in
// Texts and in ReadInputs.
void TDesignCheckWindow::UserChanged(TDesignKey key)
{
    m_documentTexts[std::size_t(key)].reset();
    if (key == TDesignKey::TensionField)
        m_design.TensionField->setTristate(false); // chosen now: on or off
    // The only Recompute with byUser true, and so the only path to inputsChanged.
    Recompute(true);
}

// Fills `in` only for the given keys, so the other members keep their defaults. A key with a
// document text is read from that text, and a problem found there is reported with " in the input
// file" after its name.
void TDesignCheckWindow::ReadInputs(std::initializer_list<TDesignKey> keys, const TNumberFormat &format,
                                    TDesignInputs &in, QString &error) const
{
    for (const TDesignKey key : keys) {
        const TDesignKeyInfo &info = DesignKeyInfo(key);
        const bool demand = key == TDesignKey::Mu || key == TDesignKey::Vu;
        if (const std::optional<QString> &text = m_documentTexts[std::size_t(info.Key)]) {
            const std::string problem =
                ReadDesignText(info.Key, *text, info.Name + std::string(" in the input file"), in);
            // Only the first problem goes into `error`. A key that reads without a problem leaves
            // the message as it was.
            if (error.isEmpty())
                error = QString::fromStdString(problem);
            continue;
        }
        switch (info.Kind) {
        case TDesignValueKind::Number: {
            // The demand fields are named after the method already in `in`, so the method has to
            // be read into `in` first. Recompute does this by starting from `shown`.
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

// The window keeps its own copy of the section. A new section is never stale, and the old check is
// dropped until Recompute makes a new one.
void TDesignCheckWindow::SetSection(const TSection *section)
{
    m_section = section ? std::optional<TSection>(*section) : std::nullopt;
    m_stale = false;
    m_check.reset();
    Recompute(false);
}

void TDesignCheckWindow::SetSectionStale(bool stale)
{
    // An unchanged flag returns early, so that typing in the main window does not recompute the
    // check on every keystroke.
    if (stale == m_stale)
        return;
    m_stale = stale;
    Recompute(false);
}

// Reads, validates and shows everything. `byUser` only decides whether a change in Texts() emits
// inputsChanged.
void TDesignCheckWindow::Recompute(bool byUser)
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    // With no section, the inputs are still checked against a web of unbounded height, so that
    // their problems show before any Calculate.
    const TSection S = m_section ? *m_section : UnboundedWeb();
    QString error;
    TDesignInputs in;
    // Read errors come first. Validation against the section runs only when every input reads.
    ReadInputs(kInputKeys, format, in, error);
    if (error.isEmpty())
        error = QString::fromStdString(ValidateDesignInputs(S, in, format));
    const bool valid = error.isEmpty();
    // New valid inputs replace m_inputs, but the demands are carried over from it, because they
    // are read and checked separately below.
    if (valid) {
        const std::optional<double> Mu = m_inputs.Mu, Vu = m_inputs.Vu;
        m_inputs = in;
        m_inputs.Mu = Mu;
        m_inputs.Vu = Vu;
    }

    // Each group of inputs judged on its own, the others at their defaults (which always
    // hold): shown as read where it holds, else as it last held.
    const auto holds = [&](std::initializer_list<TDesignKey> keys) {
        TDesignInputs alone;
        QString problem;
        ReadInputs(keys, format, alone, problem);
        return valid || (problem.isEmpty() && ValidateDesignInputs(S, alone, format).empty());
    };
    const bool fyGood = holds(kFyKeys);
    const bool flexureGood = fyGood && holds(kFlexureKeys);
    const bool shearGood = fyGood && holds(kShearKeys);
    // `shown` starts from the last valid inputs. Each group that holds then takes its values as
    // just read.
    TDesignInputs shown = m_inputs;
    if (fyGood) {
        shown.Fy = in.Fy;
        shown.Method = in.Method;
        shown.CompressionFlange = in.CompressionFlange;
    }
    if (flexureGood) {
        shown.Lb = in.Lb;
        shown.Cb = in.Cb;
    }
    if (shearGood) {
        shown.StiffenerSpacing = in.StiffenerSpacing;
        shown.TensionField = in.TensionField;
    }
    // Shear inputs that held for another section may not hold for this one: then the shear
    // has nothing to show, and the flexure is rated without tension field, which it ignores.
    const bool shear = ValidateDesignInputs(S, shown, format).empty();
    if (!shear)
        shown.TensionField = false;
    // False when the shown inputs fail validation even without the tension field. In that case no
    // check is run.
    bool computable = ValidateDesignInputs(S, shown, format).empty();
    // The captions and chart titles follow the method in force, which is the last valid one while
    // the method's group does not hold.
    ShowMethodCaptions(shown.Method);

    // The demands, checked after the inputs: their own message shows only when those hold.
    TDesignInputs demands = shown;
    QString demandError;
    // Read into a copy of `shown`, so that the demand names and ValidateDemands use the method in
    // force.
    ReadInputs(kDemandKeys, format, demands, demandError);
    if (demandError.isEmpty()) {
        demandError = QString::fromStdString(ValidateDemands(
            demands, format, DemandName('M', shown.Method).toStdString(), DemandName('V', shown.Method).toStdString()));
    }
    // Valid demands are kept even while other inputs fail. Invalid demands clear both, so neither
    // ratio is shown.
    if (demandError.isEmpty()) {
        m_inputs.Mu = demands.Mu;
        m_inputs.Vu = demands.Vu;
    } else {
        m_inputs.Mu.reset();
        m_inputs.Vu.reset();
        // Only one message shows: an input error takes precedence over a demand error.
        if (error.isEmpty())
            error = demandError;
    }
    shown.Mu = m_inputs.Mu;
    shown.Vu = m_inputs.Vu;
    // m_shown is kept for ShowRatios.
    m_shown = shown;

    // At most one of the no-section note and the section line is visible. The stale note shows
    // only beside a section.
    m_note->setVisible(!m_section);
    m_sectionLine->setVisible(m_section.has_value());
    m_staleNote->setVisible(m_section && m_stale);
    ShowSectionLine();
    if (!m_section || !computable) {
        ClearResults();
    } else if (TDesignCheckOutcome outcome = RunDesignCheck(*m_section, shown, format); outcome.Check) {
        m_check = std::move(outcome.Check);
        ShowCheck(*m_check, shown, shear);
    } else {
        // Good inputs, but this section cannot be rated (the neutral axis in the compression
        // flange, a strength that is not a number): the message says why.
        ClearResults();
        computable = false;
        if (error.isEmpty())
            error = QString::fromStdString(outcome.Error);
    }
    // Results count as current only for a section that exists, is not stale and could be rated.
    // Each group is then live only when its own inputs hold as well.
    const bool current = m_section && !m_stale && computable;
    ShowLive(current && fyGood, current && flexureGood, current && shearGood && shear);
    // Shown after ShowLive, so that the chart is drawn with the opacity just set.
    if (m_chart)
        m_chart->Show(m_chartData);
    // Run after m_check and m_shown are both set, so that the ratios belong to this very check and
    // these demands.
    ShowRatios();
    m_message->setText(error);
    // Run after every text has been set, because the wrapped labels' heights depend on their new
    // texts.
    FitResultsHeight();

    const TDesignTexts texts = Texts();
    // m_texts is updated on every call, including the silent ones, so a later user edit is
    // compared against the texts as last loaded or shown.
    const bool changed = !(texts == m_texts);
    m_texts = texts;
    // A user edit that leaves the texts as they were emits nothing. For example, retyping the same
    // number changes nothing to save.
    if (byUser && changed)
        emit inputsChanged();
}

// Only the result labels are disabled. The inputs always stay editable, and disabled labels keep
// their last values greyed.
void TDesignCheckWindow::ShowLive(bool fy, bool flexure, bool shear)
{
    auto live = [](QWidget *part, bool on) {
        for (QLabel *label : part->findChildren<QLabel *>())
            label->setEnabled(on);
    };
    live(m_classificationBox, fy);
    live(m_limitStatesBox, flexure);
    live(m_limitsBox, shear);
    // The verdict is tied to shear, because ShowCheck fills it only when the shear inputs hold.
    m_verdict->setEnabled(shear);
    const std::array<bool, 2> rows{flexure, shear};
    for (std::size_t k = 0; k < m_strengths.size(); ++k) {
        for (QLabel *label : {m_strengths[k].Caption, m_strengths[k].Strength, m_strengths[k].Ratio})
            label->setEnabled(rows[k]);
    }
    m_shearDetails->setEnabled(shear);
    // A stale section line is greyed but still shown, so the user sees which plates the results
    // belong to.
    m_sectionLine->setEnabled(!m_stale);
    m_chartData.Opacity = flexure ? 1 : kGreyedOpacity;
}

void TDesignCheckWindow::ShowSectionLine()
{
    if (!m_section) {
        m_sectionLine->clear();
        return;
    }
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    const TSection &S = *m_section;
    // The plates as people write them: the report's decimals without the trailing zeros.
    auto plate = [&](double value) {
        return QString::fromStdString(FormatNumberTrimmed(value, kPlateDecimals, format));
    };
    auto pair = [&](const char *width, double b, const char *thickness, double t) {
        return QStringLiteral("%1 %2 × %3 %4")
            .arg(QString::fromLatin1(width), plate(b), QString::fromLatin1(thickness), plate(t));
    };
    // The compression flange, web and tension flange are each written as width × thickness. The
    // length unit follows once, then the weight with its unit, after a semicolon.
    m_sectionLine->setText(QStringLiteral("Section: %1, %2, %3 %4; %5")
                               .arg(pair("bfc", S.bfc, "tfc", S.tfc), pair("hw", S.hw, "tw", S.tw),
                                    pair("bft", S.bft, "tft", S.tft), ShownUnit(TQuantity::Length),
                                    WithUnit(Number(S.weight, kWeightDecimals, format), TQuantity::Weight)));
}

void TDesignCheckWindow::FitResultsHeight()
{
    // The window's least height counts the results at their one-line height; wrapped lines
    // need more at a narrow width, and would be cut short at the least height otherwise.
    const int needed = m_results->layout()->heightForWidth(m_results->width());
    // Setting the minimum height can resize m_results, which calls this method again. The
    // inequality makes that second call do nothing.
    if (needed > 0 && needed != m_results->minimumHeight())
        m_results->setMinimumHeight(needed);
}

bool TDesignCheckWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_results && event->type() == QEvent::Resize)
        FitResultsHeight();
    // The event is always passed on, so the resize still reaches m_results.
    return QWidget::eventFilter(watched, event);
}

void TDesignCheckWindow::ShowMethodCaptions(TDesignMethod method)
{
    const QString name = method == TDesignMethod::Lrfd ? QStringLiteral("LRFD") : QStringLiteral("ASD");
    m_strengthBox->setTitle(QStringLiteral("Design strength (%1)").arg(name));
    m_strengths[0].Caption->setText(QStringLiteral("Flexure %1").arg(MomentSymbol(method)));
    m_strengths[1].Caption->setText(QStringLiteral("Shear %1").arg(ShearSymbol(method)));
    const std::array<char, 2> quantities{'M', 'V'};
    for (std::size_t k = 0; k < m_strengths.size(); ++k) {
        // "Mu" becomes "M<sub>u</sub>": the first character stays as it is and the rest is
        // subscripted.
        const QString demand = DemandName(quantities[k], method);
        m_strengths[k].DemandCaption->setText(demand.left(1) + QStringLiteral("<sub>") + demand.mid(1)
                                              + QStringLiteral("</sub>"));
    }
    m_chartData.Y.Title = MomentSymbol(method) + QStringLiteral(" (%1)").arg(ShownUnit(TQuantity::Moment));
    m_chartData.Curve.Name = QStringLiteral("design strength ") + MomentSymbol(method);
}

// Fills every result from the check. The shear parts, the last two limits and the verdict are
// filled only when `shear` holds, and otherwise cleared.
void TDesignCheckWindow::ShowCheck(const TDesignCheck &c, const TDesignInputs &inputs, bool shear)
{
    // Recorded so that ShowRatios leaves the shear ratio empty while no shear strength is shown.
    m_shearShown = shear;
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    auto ratio = [&](double value) { return Number(value, kRatioDecimals, format); };
    // The check works in kip-in and inches. The window shows kip-ft and ft, dividing by
    // kInchesPerFoot.
    auto kipFt = [&](double kipIn) { return Number(kipIn / kInchesPerFoot, kMomentDecimals, format); };
    auto feet = [&](double inches) { return Number(inches / kInchesPerFoot, kFeetDecimals, format); };
    auto factor = [&](double value) { return Number(value, kFactorDecimals, format); };

    m_rules->setText(
        QStringLiteral("Rules <b>%1</b>: %2")
            .arg(QString::fromLatin1(FlexureRulesName(c.section)), QString::fromLatin1(RulesText(c.section))));
    // Row 0 is the compression flange and row 1 the web, the order BuildClassification gave
    // m_elements. Each row holds λ, λp and λr.
    const std::array<std::array<double, 3>, 2> lambdas{
        {{c.lambda_f, c.lambda_pf, c.lambda_rf}, {c.lambda_w, c.lambda_pw, c.lambda_rw}}};
    const std::array<TElementClass, 2> classes{c.flange_class, c.web_class};
    for (std::size_t k = 0; k < m_elements.size(); ++k) {
        TElementRow &row = m_elements[k];
        row.Class->setText(QString::fromLatin1(ElementClassName(classes[k])));
        row.Lambda->setText(ratio(lambdas[k][0]));
        row.LambdaP->setText(ratio(lambdas[k][1]));
        row.LambdaR->setText(ratio(lambdas[k][2]));
    }

    for (std::size_t k = 0; k < m_states.size(); ++k) {
        TStateRow &row = m_states[k];
        const std::optional<double> &Mn = c.Mn_states[k];
        const bool governs = TLimitState(k) == c.governs;
        QFont font = row.Name->font();
        font.setBold(governs);
        // Every row's font is set again, so a row that governed before but no longer does loses
        // its bold.
        for (QLabel *label : {row.Marker, row.Name, row.Mn, row.Note})
            label->setFont(font);
        row.Marker->setText(governs ? QStringLiteral("►") : QString());
        row.Mn->setText(Mn ? kipFt(*Mn) : kNone);
        // A state with no equation gets an empty text rather than null.
        const QString equation = c.equations[k] ? QString::fromLatin1(c.equations[k]) : QString();
        const TLimitStateInfo &state = kLimitStates[k];
        // The note reads: the equation followed by ", governs" on the governing row; the bare
        // equation on any other applied state; the reason on a state that does not apply.
        row.Note->setText(governs ? GoverningNote(equation) : Mn ? equation : QString::fromUtf8(state.NotApplied));
        row.Note->setToolTip(Mn ? QStringLiteral("Equation %1").arg(equation) : QString::fromUtf8(state.Why));
    }
    const bool lrfd = inputs.Method == TDesignMethod::Lrfd;
    QStringList details{
        QStringLiteral("M<sub>n</sub> = %1").arg(WithUnit(kipFt(c.Mn), TQuantity::Moment)),
        QStringLiteral("M<sub>p</sub> = %1").arg(WithUnit(kipFt(c.Mp), TQuantity::Moment)),
        QStringLiteral("M<sub>yc</sub> = %1").arg(WithUnit(kipFt(c.Myc), TQuantity::Moment)),
        QStringLiteral("M<sub>yt</sub> = %1").arg(WithUnit(kipFt(c.Myt), TQuantity::Moment)),
        QStringLiteral("L<sub>p</sub> = %1").arg(WithUnit(feet(c.Lp), TQuantity::Span)),
        QStringLiteral("L<sub>r</sub> = %1").arg(WithUnit(feet(c.Lr), TQuantity::Span)),
        QStringLiteral("F<sub>L</sub> = %1").arg(WithUnit(Number(c.FL, kStressDecimals, format), TQuantity::Stress)),
        QStringLiteral("a<sub>w</sub> = %1").arg(ratio(c.aw)),
    };
    const std::array<std::pair<const char *, const std::optional<double> *>, 4> factors{
        {{"R<sub>pc</sub>", &c.Rpc}, {"R<sub>pt</sub>", &c.Rpt}, {"R<sub>pg</sub>", &c.Rpg}, {"r<sub>t</sub>", &c.rt}}};
    // Only the factors this check computed are listed. rt is a length, so it alone takes the
    // length unit.
    for (const auto &[name, value] : factors) {
        if (*value)
            details << QStringLiteral("%1 = %2").arg(QString::fromLatin1(name), factor(**value))
                           + (value == &c.rt ? QLatin1Char(' ') + ShownUnit(TQuantity::Length) : QString());
    }
    details << (lrfd ? QStringLiteral("φ<sub>b</sub> = %1").arg(Number(kPhiB, 2, format))
                     : QStringLiteral("Ω<sub>b</sub> = %1").arg(Number(kOmegaB, 2, format)));
    m_flexureDetails->setText(details.join(QStringLiteral(", ")));

    // The design strength for the chosen method, shown in kip-ft.
    m_strengths[0].Strength->setText(WithUnit(kipFt(DesignMoment(c, inputs.Method)), TQuantity::Moment));
    // ShowChart uses m_section. ShowCheck is only reached with a section set.
    ShowChart(c, inputs);
    m_limits[0].Rule->setText(LocalizedRule(QStringLiteral("0.1 ≤ I<sub>yc</sub>/I<sub>y</sub> ≤ 0.9"), format));
    m_limits[0].Value->setText(ratio(c.Iyc_over_Iy));
    // A verdict with no value shows "does not apply", uncoloured, with `why` as its tooltip. true
    // shows a green "met" and false a red "not met".
    auto verdict = [&](TLimitRow &row, const std::optional<bool> &ok, const QString &why) {
        row.Verdict->setText(!ok   ? QStringLiteral("does not apply")
                             : *ok ? QStringLiteral("met")
                                   : QStringLiteral("not met"));
        row.Verdict->setToolTip(ok ? QString() : why);
        SetColour(row.Verdict, !ok ? std::nullopt : std::optional<QColor>(*ok ? kGood : kBad));
    };
    verdict(m_limits[0], c.iyc_ratio_ok, QStringLiteral("Only for singly symmetric sections"));
    // Without valid shear inputs, the shear strength shows a dash, and the web slenderness row,
    // the web-to-flange row and the verdict are left empty.
    if (!shear) {
        m_strengths[1].Strength->setText(kNone);
        m_shearDetails->clear();
        m_verdict->clear();
        for (TLimitRow *row : {&m_limits[1], &m_limits[2]}) {
            for (QLabel *label : {row->Rule, row->Value, row->Verdict})
                label->clear();
        }
        return;
    }

    m_strengths[1].Strength->setText(
        WithUnit(Number(DesignShear(c, inputs.Method), kForceDecimals, format), TQuantity::Force));
    QStringList shearDetails{QStringLiteral("h/t<sub>w</sub> = %1").arg(ratio(c.h_over_tw))};
    // a/h exists only with stiffeners, so it is listed only then. Its presence also marks the web
    // as stiffened below.
    if (c.a_over_h)
        shearDetails << QStringLiteral("a/h = %1").arg(ratio(*c.a_over_h));
    shearDetails << QStringLiteral("k<sub>v</sub> = %1").arg(Number(c.kv, kRatioDecimals, format))
                 << QStringLiteral("C<sub>v1</sub> = %1").arg(factor(c.Cv1));
    // A Cv2 value means the tension field was used. The G2-1 strength without it is listed as
    // well, for comparison.
    if (c.Cv2) {
        shearDetails << QStringLiteral("V<sub>n</sub> = %1 without tension field (G2-1)")
                            .arg(WithUnit(Number(c.Vn_G21, kForceDecimals, format), TQuantity::Force))
                     << QStringLiteral("C<sub>v2</sub> = %1").arg(factor(*c.Cv2));
    }
    const QString Vn = WithUnit(Number(c.Vn, kForceDecimals, format), TQuantity::Force);
    shearDetails << (c.tfa_equation ? QStringLiteral("V<sub>n</sub> = %1 with tension field, interior panel (%2)")
                                          .arg(Vn, QString::fromLatin1(*c.tfa_equation))
                                    : QStringLiteral("V<sub>n</sub> = %1 (G2-1)").arg(Vn));
    shearDetails << (lrfd ? QStringLiteral("φ<sub>v</sub> = %1").arg(Number(kPhiV, 2, format))
                          : QStringLiteral("Ω<sub>v</sub> = %1").arg(Number(kOmegaV, 2, format)));
    m_shearDetails->setText(shearDetails.join(QStringLiteral(", ")));

    // Proportion limits: h/tw by 260 without stiffeners, by F13-3 or F13-4 for a slender web
    // only; aw by hc for every girder.
    const bool stiffened = c.a_over_h.has_value();
    const bool slender = c.web_class == TElementClass::Slender;
    // For example, an unstiffened compact web is held to h/tw ≤ 260. Stiffeners at a/h = 1.2 take
    // the 12.0 √(E/Fy) rule, and stiffeners at a/h = 2 take the 0.40 E/Fy rule.
    const TWebSlendernessRule rule =
        !stiffened           ? (slender ? TWebSlendernessRule::UnstiffenedSlender : TWebSlendernessRule::Unstiffened)
        : *c.a_over_h <= 1.5 ? TWebSlendernessRule::CloseStiffeners
                             : TWebSlendernessRule::WideStiffeners;
    m_limits[1].Rule->setText(kWebSlendernessRules[std::size_t(rule)]);
    m_limits[1].Value->setText(ratio(c.h_over_tw));
    // The verdict applies without stiffeners, or with them for a slender web. A stiffened web that
    // is not slender shows "does not apply".
    verdict(m_limits[1], !stiffened || slender ? std::optional<bool>(c.web_slenderness_ok) : std::nullopt,
            QStringLiteral("With stiffeners, only for a slender web"));
    m_limits[2].Rule->setText(kWebToFlangeRule);
    m_limits[2].Value->setText(ratio(c.aw));
    verdict(m_limits[2], c.web_to_flange_ok, {});
    // Both rules are set as written first and then localized, so that "0.40" and "1.5" follow the
    // user's separator.
    for (TLimitRow *row : {&m_limits[1], &m_limits[2]})
        row->Rule->setText(LocalizedRule(row->Rule->text(), format));
    ShowVerdict(c);
}

// Collects the limits that fail into a single sentence. For example, two failures give "Proportion
// limits not met: h/tw, aw. The strengths below do not apply." in red.
void TDesignCheckWindow::ShowVerdict(const TDesignCheck &c)
{
    QStringList failed;
    // iyc_ratio_ok is an optional, and the comparison is true only when it holds false. A section
    // the limit does not apply to is never listed.
    if (c.iyc_ratio_ok == false)
        failed << QStringLiteral("I<sub>yc</sub>/I<sub>y</sub>");
    if (!c.web_slenderness_ok)
        failed << QStringLiteral("h/t<sub>w</sub>");
    if (!c.web_to_flange_ok)
        failed << QStringLiteral("a<sub>w</sub>");
    m_verdict->setText(failed.isEmpty() ? QStringLiteral("All proportion limits are met.")
                                        : QStringLiteral("%1 not met: %2. The strengths below do not apply.")
                                              .arg(failed.size() == 1 ? QStringLiteral("Proportion limit")
                                                                      : QStringLiteral("Proportion limits"),
                                                   failed.join(QStringLiteral(", "))));
    SetColour(m_verdict, failed.isEmpty() ? kGood : kBad);
}

// Each ratio is the demand over the design strength, from CheckDemands on the stored check and the
// shown inputs. A ratio is left empty when there is no check, no demand, or no shear strength on
// show.
void TDesignCheckWindow::ShowRatios()
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    const std::optional<TDemandCheck> demands =
        m_check ? std::optional<TDemandCheck>(CheckDemands(*m_check, m_shown)) : std::nullopt;
    const std::array<std::optional<double>, 2> ratios{demands ? demands->moment_ratio : std::nullopt,
                                                      demands ? demands->shear_ratio : std::nullopt};
    for (std::size_t k = 0; k < m_strengths.size(); ++k) {
        QLabel *label = m_strengths[k].Ratio;
        if (!ratios[k] || (k == 1 && !m_shearShown)) {
            label->clear();
            continue;
        }
        // DemandMet decides between OK and NOT OK, which are also coloured green and red.
        const bool ok = DemandMet(*ratios[k]);
        label->setText(
            QStringLiteral("ratio %1 %2")
                .arg(Number(*ratios[k], kRatioDecimals, format), ok ? QStringLiteral("OK") : QStringLiteral("NOT OK")));
        label->setToolTip(
            QStringLiteral("%1 / %2").arg(DemandName(k == 0 ? 'M' : 'V', m_shown.Method),
                                          k == 0 ? MomentSymbol(m_shown.Method) : ShearSymbol(m_shown.Method)));
        SetColour(label, ok ? kGood : kBad);
    }
}

// Draws the design strength against Lb, from zero to the rounded end of the X axis. Vertical lines
// mark Lp, Lr and Lb, and a point marks the current Lb.
void TDesignCheckWindow::ShowChart(const TDesignCheck &c, const TDesignInputs &inputs)
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    // The curve runs to the end of the axis, whose round end lies beyond Lr and Lb.
    SetRoundAxis(m_chartData.X, std::max(kChartLrFactor * c.Lr, kChartLbFactor * inputs.Lb) / kInchesPerFoot,
                 kChartIntervals, format);
    // The curve is computed in inches up to the axis's rounded end, so it runs to the edge of the
    // chart.
    const double LbMax = m_chartData.X.Max * kInchesPerFoot;
    QList<QPointF> points;
    double top = 0;
    // Each point is converted from inches and kip-in to feet and kip-ft, and the highest strength
    // is tracked to size the Y axis.
    for (const auto &[Lb, strength] : DesignStrengthCurve(*m_section, inputs, LbMax, kChartPoints)) {
        points.append({Lb / kInchesPerFoot, strength / kInchesPerFoot});
        top = std::max(top, strength / kInchesPerFoot);
    }
    m_chartData.Curve.Points = points;
    SetRoundAxis(m_chartData.Y, top * kChartHeadroom, kChartIntervals, format);
    const double yTop = m_chartData.Y.Max;
    auto feet = [&](double inches) { return Number(inches / kInchesPerFoot, kFeetDecimals, format); };
    // Every marker line runs the full height of the rounded Y axis.
    SetVerticalLine(m_chartData.Lp, c.Lp / kInchesPerFoot, yTop,
                    QStringLiteral("L<sub>p</sub> = %1").arg(WithUnit(feet(c.Lp), TQuantity::Span)));
    SetVerticalLine(m_chartData.Lr, c.Lr / kInchesPerFoot, yTop,
                    QStringLiteral("L<sub>r</sub> = %1").arg(WithUnit(feet(c.Lr), TQuantity::Span)));
    SetVerticalLine(m_chartData.Lb, inputs.Lb / kInchesPerFoot, yTop,
                    QStringLiteral("L<sub>b</sub> = %1").arg(WithUnit(feet(inputs.Lb), TQuantity::Span)));
    // The point sits on the curve at the current Lb, at the same design moment the strength row
    // shows.
    m_chartData.LbPoint = QList<QPointF>{{inputs.Lb / kInchesPerFoot, DesignMoment(c, inputs.Method) / kInchesPerFoot}};
}

// Resets every result to its empty state. m_check is dropped as well, so ShowRatios clears both
// ratios after this.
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
        // The bold of a row that governed last is removed here.
        for (QLabel *label : {row.Marker, row.Name, row.Mn, row.Note})
            label->setFont(font);
        row.Marker->clear();
        row.Mn->setText(kNone);
        row.Note->clear();
        row.Note->setToolTip({});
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
    // Only the Iyc/Iy row shows a dash while the other two limit rows stay blank.
    m_limits[0].Rule->setText(kNone);
    m_verdict->clear();
    // Reset so that no shear ratio can appear without a shear strength.
    m_shearShown = false;
    ClearChart();
}

void TDesignCheckWindow::ClearChart()
{
    m_chartData.Curve.Points.clear();
    // The marker lines keep their labels but lose their points, so nothing is drawn for them.
    m_chartData.Lp = {{}, QStringLiteral("L<sub>p</sub>")};
    m_chartData.Lr = {{}, QStringLiteral("L<sub>r</sub>")};
    m_chartData.Lb = {{}, QStringLiteral("L<sub>b</sub>")};
    m_chartData.LbPoint.clear();
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    // Both axes are set to a round range that ends near 1, so that the empty chart still has a
    // scale.
    for (TChartAxis *axis : {&m_chartData.X, &m_chartData.Y})
        SetRoundAxis(*axis, 1, kChartIntervals, format);
}

// Creates the window as a child of the main window. It loads the shared design texts and the last
// section, then stays in step with the tool state through four connections.
QWidget *CreateDesignCheckTool(IToolHost &host)
{
    auto *window = new TDesignCheckWindow(host.HostWindow());
    TToolState &state = host.ToolState();
    // The inputs come before the section, so that SetSection rates the section with the document's
    // inputs rather than the defaults.
    window->SetInputs(state.DesignTexts());
    window->SetSection(state.LastSection());
    // The check says when the fields have left its section behind.
    const auto markStale = [window, &state] {
        if (state.LastSection())
            window->SetSectionStale(state.SectionStale());
    };
    markStale();
    // A new calculation replaces the section. SetSection clears the stale flag and rates the
    // section again.
    QObject::connect(&state, &TToolState::sectionCalculated, window,
                     [window, &state] { window->SetSection(state.LastSection()); });
    QObject::connect(&state, &TToolState::typedChanged, window, markStale);
    // The window passes itself as the source of the change, so the connection below can recognise
    // its own change coming back.
    QObject::connect(window, &TDesignCheckWindow::inputsChanged, window,
                     [window, &state] { state.SetDesignTexts(window->Texts(), window); });
    QObject::connect(&state, &TToolState::designTextsChanged, window, [window, &state](const QObject *by) {
        // Texts set by another source, such as a loaded document, are loaded with SetInputs, which
        // does not emit inputsChanged again.
        if (by != window) // the window's own change is on show already
            window->SetInputs(state.DesignTexts());
    });
    return window;
}

} // namespace sp
