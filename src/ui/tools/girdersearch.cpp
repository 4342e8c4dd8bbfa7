/*
 * Searches a grid of plate sizes for the lightest girder sections that meet the requirements typed
 * in this dialog, and lists them. Every edit runs CheckInputs, which reads the fields into a
 * TSearchRequirements through ReadRequirements, shows the first problem and greys the results once
 * they no longer match the requirements and grid they were found for. Find copies the requirements
 * and the grid into a worker thread that calls FindLightestGirders and posts its progress and its
 * end back through queued calls tagged with a generation number. Collect joins that thread and
 * ShowResult fills the table. With From the girder checked, the Girder Design texts stand in for
 * the moment, shear, Lb and Cb fields. CreateGirderSearchTool ties the dialog to the shared tool
 * state and to the Girder Design window.
 */
#include "ui/tools/girdersearch.h"

#include "ui/tools/tools.h"
#include "ui/tools/girderdesign.h"
#include "ui/tools/toolstate.h"

#include "document/calculationrun.h"
#include "run/number.h"
#include "search/columns.h"
#include "run/shortest.h"
#include "ui/kit/formfont.h"
#include "ui/kit/groupboxstyle.h"
#include "ui/kit/windowkit.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <tuple>

namespace sp {

namespace {

// Also the progress bar's maximum: a fraction of 0.357 gives step 35, and a search that ends
// without being cancelled sets the bar to this value.
constexpr int kProgressSteps = 100; // the worker reports each whole percent once
constexpr int kDefaultCount = 10;
// Decimals of the elapsed time in the status line: 1.234 s shows as 1.23.
constexpr int kSecondsDecimals = 2;
constexpr int kDefaultWidth = 940;
constexpr int kDefaultHeight = 560;  // ten rows of results without a scroll bar
constexpr int kLeastVisibleRows = 4; // results the window shows at its least height
// The colour of the message line, which holds the reason the requirements do not read.
const QColor kBad(0xc0, 0x00, 0x00);
constexpr int kFieldPadding = 8; // a line edit's frame and text margins
// Decimals of the girder ratio in the table; copied rows give the ratio through ShortestText
// instead.
constexpr int kRatioDecimals = 3;
// Replaces the outcome in the status line while the shown hits no longer belong to the present
// requirements or grid.
const QString kStaleNote = QStringLiteral("The requirements have changed: Find to update the results.");

// The optional requirements: a field each, empty asking nothing; the Section box's first,
// then the Strength box's.
std::array<std::size_t, kSearchRequirements.size()> RequirementFieldOrder()
{
    // Two passes over the table: requirements with Strength false first, then the rest, so the
    // result is a reordering of every index. For a table [S, T, S] where T is a strength
    // requirement, order is [0, 2, 1]. ReadRequirements follows this order, so the first error it
    // reports is for the topmost bad field as the boxes show them.
    std::array<std::size_t, kSearchRequirements.size()> order{};
    std::size_t n = 0;
    for (const bool strength : {false, true})
        for (std::size_t k = 0; k < kSearchRequirements.size(); ++k)
            if (kSearchRequirements[k].Strength == strength)
                order[n++] = k;
    return order;
}

// The columns a search's requirements show after the rank, in order: the weight first, Zx and
// Sx always, the rest as the command line lists them. The governing limit state comes last.
std::vector<const TSearchColumnInfo *> ShownColumns(const TSearchRequirements &r)
{
    // The weight column is placed first and skipped in the loop by address, so it never appears
    // twice.
    std::vector<const TSearchColumnInfo *> columns{&kWeightColumn};
    for (const TSearchColumnInfo &c : kSearchColumns) {
        if (&c != &kWeightColumn && (c.WindowAlways || ListedFor(c, r)))
            columns.push_back(&c);
    }
    return columns;
}

// The table's headers for a search's requirements, each column's name and unit put into
// `pattern` ("%1\n%2" in the table, "%1 (%2)" in copied rows).
QStringList Headers(const TSearchRequirements &r, const QString &pattern)
{
    // Under ASD a column shows its AsdHeader where it has one; a null AsdHeader falls back to
    // Header.
    const bool asd = r.Design.Method == TDesignMethod::Asd;
    QStringList headers{QStringLiteral("Rank")};
    for (const TSearchColumnInfo *c : ShownColumns(r))
        headers << pattern.arg(QString::fromUtf8(asd && c->AsdHeader ? c->AsdHeader : c->Header),
                               ShownUnit(c->Quantity));
    // A girder search adds Ratio before Governs. ShowHits counts on Governs being the last header
    // and Ratio the one before it.
    if (r.Girder)
        headers << QStringLiteral("Ratio") << QStringLiteral("Governs");
    else
        headers << QStringLiteral("Governs");
    return headers;
}

QString Number(double value, int decimals, const TNumberFormat &format)
{
    // Numbers go through FormatNumber with the system locale's format, so the table and the status
    // line use the user's separators.
    return QString::fromStdString(FormatNumber(value, decimals, format));
}

// Whole counts, such as sections evaluated, with no decimals.
QString Count(long long value, const TNumberFormat &format) { return Number(static_cast<double>(value), 0, format); }

// The buddy makes the caption's & mnemonic move focus to its field.
QLabel *Caption(QWidget *parent, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// caption, field, unit on one row of a box's grid.
void AddFieldRow(QGridLayout *grid, int row, const QString &caption, QLineEdit *edit, const QString &unit)
{
    // The labels take the field's parent, so the field must already sit in its box when this is
    // called.
    QWidget *box = edit->parentWidget();
    grid->addWidget(Caption(box, caption, edit), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(unit, box), row, 2);
}

QCheckBox *NewCheck(QWidget *parent, const char *name, const QString &text, const QString &tip)
{
    auto *check = new QCheckBox(text, parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setToolTip(tip);
    return check;
}

QPushButton *NewButton(QWidget *parent, const char *name, const QString &text, const QString &tip)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    // Without auto-default, a focused button does not take over Enter, which is left to the Find
    // button made default in the constructor.
    button->setAutoDefault(false);
    return button;
}

// Takes the first and last values as the ends of the range and counts the values in brackets; an
// empty axis reads "name: none".
QString AxisText(const char *name, const std::vector<double> &values, const TNumberFormat &format)
{
    if (values.empty())
        return QStringLiteral("%1: none").arg(QString::fromLatin1(name));
    return QStringLiteral("%1 %2 to %3 (%4)")
        .arg(QString::fromLatin1(name), FieldText(values.front(), 1, format), FieldText(values.back(), 1, format),
             QString::number(values.size()));
}

// The demands a girder replaces: its own moment and shear along the span.
bool GirderDemand(std::optional<double> TSearchRequirements::*member)
{
    // These two requirements are neither read nor enabled while the search works from the girder.
    return member == &TSearchRequirements::MinMoment || member == &TSearchRequirements::MinShear;
}

std::size_t RequirementIndex(std::optional<double> TSearchRequirements::*member)
{
    // The position of a requirement's entry in kSearchRequirements, which is also its index in
    // m_requirementEdits.
    return std::size_t(std::ranges::find(kSearchRequirements, member, &TSearchRequirementInfo::Member)
                       - kSearchRequirements.begin());
}

// "1", "1 and 2", "1, 2 and 3".
QString Enumeration(const QStringList &items)
{
    // An empty list gives an empty string, and a single item gives itself.
    if (items.size() < 2)
        return items.join(QString());
    // For {"1", "2", "3"}: "1, 2" is joined first, then " and 3" is added.
    return QStringList(items.begin(), items.end() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
           + items.back();
}

// The girder in a line: "60 ft span, wD 1 and wL 2 kip/ft, 2 point loads, braced at 20 and 40 ft".
QString GirderSummary(const TGirderInputs &g, const TNumberFormat &format)
{
    auto number = [&](double value) { return FieldText(value, 1, format); };
    QStringList parts{QStringLiteral("%1 ft span").arg(number(g.Span))};
    QStringList uniform;
    // A zero or negative uniform load is left out; with both left out, the kip/ft part is dropped.
    if (g.Dead > 0)
        uniform << QStringLiteral("wD ") + number(g.Dead);
    if (g.Live > 0)
        uniform << QStringLiteral("wL ") + number(g.Live);
    if (!uniform.isEmpty())
        parts << Enumeration(uniform) + QStringLiteral(" kip/ft");
    if (!g.Points.empty())
        parts << (g.Points.size() == 1 ? QStringLiteral("1 point load")
                                       : QStringLiteral("%1 point loads").arg(g.Points.size()));
    // Continuous bracing wins over any braces in the list.
    if (g.ContinuousBracing) {
        parts << QStringLiteral("braced continuously");
    } else if (g.Braces.empty()) {
        parts << QStringLiteral("braced at the ends only");
    } else {
        // Sorting a copy leaves the girder's braces in the order they were typed; the summary
        // lists them from left to right.
        std::vector<double> braces = g.Braces;
        std::sort(braces.begin(), braces.end());
        QStringList at;
        for (const double x : braces)
            at << number(x);
        parts << QStringLiteral("braced at %1 ft").arg(Enumeration(at));
    }
    return parts.join(QStringLiteral(", "));
}

// The girder's reason, as the search gives it, for no section found.
QString NoGirderOutcome(const std::string &reason)
{
    // Adds a full stop so the counts sentence in ShowResult can follow; an empty reason stays
    // empty.
    QString text = QString::fromStdString(reason);
    if (!text.isEmpty() && !text.endsWith(u'.'))
        text += u'.';
    return text;
}

} // namespace

// m_grid starts as the default grid; SetGrid replaces it later.
TGirderSearchDialog::TGirderSearchDialog(QWidget *parent) : QDialog(parent), m_grid(DefaultSearchGrid())
{
    setObjectName(QStringLiteral("GirderSearchDialog"));
    setWindowTitle(QStringLiteral("Find Lightest Girder"));
    setFont(FormFont());
    setSizeGripEnabled(true);

    // The requirement boxes side by side, or two by two where the window is too narrow.
    m_boxesArea = new QWidget(this);
    m_boxesArea->setObjectName(QStringLiteral("requirements"));
    m_boxesGrid = new QGridLayout(m_boxesArea);
    m_boxesGrid->setContentsMargins(0, 0, 0, 0);
    // The order Section, Strength, Design, Rules matters: ArrangeBoxes places box k at column k in
    // one row, or at (k / 2, k % 2) two by two, and sizes the area from widths 0 and 2, and 1 and
    // 3.
    m_boxes = {BuildSectionBox(), BuildStrengthBox(), BuildDesignBox(), BuildRulesBox()};
    QSizePolicy boxesPolicy = m_boxesArea->sizePolicy();
    // Ignored width keeps the boxes from forcing the dialog wider; eventFilter rearranges them as
    // the area's width changes.
    boxesPolicy.setHorizontalPolicy(QSizePolicy::Ignored);
    m_boxesArea->setSizePolicy(boxesPolicy);
    m_boxesArea->installEventFilter(this);

    // Built after the boxes, because ShowGirder, called inside, enables and disables the
    // requirement, Lb and Cb fields that the boxes create.
    QLayout *girderRow = BuildGirderRow();

    m_gridLabel = new QLabel(this);
    m_gridLabel->setObjectName(QStringLiteral("gridLabel"));
    m_gridLabel->setWordWrap(true);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("messageLabel"));
    m_message->setWordWrap(true);
    m_message->setMinimumHeight(m_message->fontMetrics().lineSpacing()); // no jump when a message comes
    // The message line is red and keeps a line's height even when empty.
    SetColour(m_message, kBad);

    m_findButton = NewButton(this, "findButton", QStringLiteral("&Find"),
                             QStringLiteral("Search the grid for the lightest sections that meet every requirement"));
    m_findButton->setDefault(true); // Enter in a field starts the search
    m_cancelButton = NewButton(this, "cancelButton", QStringLiteral("Cancel"),
                               QStringLiteral("Stop the search; the sections found so far are shown"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    // The bar runs from 0 to kProgressSteps; the worker's queued calls set whole steps.
    m_progress->setRange(0, kProgressSteps);
    m_progress->setValue(0);
    connect(m_findButton, &QPushButton::clicked, this, &TGirderSearchDialog::StartSearch);
    connect(m_cancelButton, &QPushButton::clicked, this, &TGirderSearchDialog::CancelSearch);
    auto *run = new QHBoxLayout;
    run->addWidget(m_findButton);
    run->addWidget(m_cancelButton);
    run->addWidget(m_progress, 1);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("resultTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setTabKeyNavigation(false); // one tab stop; the arrows move within
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter); // over the numbers
    // Row height is the font height plus 6 pixels; the table's least height is derived from it.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // At its least the window still shows a few results under their two-line headers.
    m_table->setMinimumHeight(2 * m_table->frameWidth() + 2 * m_table->fontMetrics().height() + 8
                              + kLeastVisibleRows * m_table->verticalHeader()->defaultSectionSize());
    m_table->setToolTip(QStringLiteral("Double-click a row to put its plates into the main window"));
    // Double-click and Use Selected both go through ChooseRow, which ignores stale results.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row) { ChooseRow(row); });
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &TGirderSearchDialog::UpdateButtons);
    // The widget shortcut makes Ctrl+C copy only while the table has focus; the actions context
    // menu also lists the action.
    auto *copy = new QAction(QStringLiteral("&Copy as CSV"), m_table);
    copy->setObjectName(QStringLiteral("copyAction"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &TGirderSearchDialog::CopySelectedRows);
    m_table->addAction(copy);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setWordWrap(true);
    m_useButton = NewButton(this, "useButton", QStringLiteral("&Use Selected"),
                            QStringLiteral("Put the selected section's plates into the main window and calculate"));
    // Acts only with exactly one row selected, the same condition that enables the button in
    // UpdateButtons.
    connect(m_useButton, &QPushButton::clicked, this, [this] {
        const QModelIndexList rows = m_table->selectionModel()->selectedRows();
        if (rows.size() == 1)
            ChooseRow(rows.front().row());
    });
    m_copyButton =
        NewButton(this, "copyButton", QStringLiteral("Copy"), QStringLiteral("Copy the selected rows as CSV (Ctrl+C)"));
    connect(m_copyButton, &QPushButton::clicked, this, &TGirderSearchDialog::CopySelectedRows);
    QPushButton *closeButton =
        NewButton(this, "closeButton", QStringLiteral("Close"), QStringLiteral("Close this window"));
    // Closing goes through closeEvent, which stops a running search first.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_copyButton);
    bottom->addWidget(m_useButton);
    bottom->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_boxesArea);
    layout->addSpacing(layout->spacing()); // the boxes' frames are drawn a little below their area
    layout->addLayout(girderRow);
    layout->addWidget(m_gridLabel);
    layout->addWidget(m_message);
    layout->addLayout(run);
    // The table takes every extra pixel of height.
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);

    // Any change of a requirement: its message, and the results greyed while they are not its.
    for (QCheckBox *check : findChildren<QCheckBox *>())
        connect(check, &QCheckBox::toggled, this, &TGirderSearchDialog::CheckInputs);
    for (QRadioButton *radio : findChildren<QRadioButton *>())
        connect(radio, &QRadioButton::toggled, this, &TGirderSearchDialog::CheckInputs);
    connect(m_countSpin, &QSpinBox::valueChanged, this, &TGirderSearchDialog::CheckInputs);

    UseFramedGroupBoxes(this);
    // Sets m_oneRowWidth before the first resize reaches eventFilter.
    ArrangeBoxes(true);
    AddCloseKeys(this);
    // Fills the fields with the default requirements and reads them once.
    SetRequirements(TSearchRequirements());
    // With no outcome yet nothing can be stale; this keeps the searched grid equal to the present
    // one.
    m_searchedGrid = m_grid;
    ShowGrid();
    // Builds the headers for the default m_searched with no rows.
    ShowHits();
    UpdateButtons();
    // The girder's line comes on top of the room the rest takes.
    resize(kDefaultWidth, kDefaultHeight + girderRow->sizeHint().height() + layout->spacing());
}

TGirderSearchDialog::~TGirderSearchDialog()
{
    // Raising the flag makes the worker's next progress call return false, so the join waits only
    // for the search to stop.
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

// Connects textEdited, which only user typing emits, so setText in SetRequirements does not run
// CheckInputs once per field.
QLineEdit *TGirderSearchDialog::NewField(QWidget *parent, const char *name, const QString &tip)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setToolTip(tip);
    // The field is at most as wide as "00000.0000" and at least as wide as "0000.000" plus the
    // frame.
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000.0000")));
    // Room for a number as people type them, and the placeholders, at the least size too.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000.000")) + kFieldPadding);
    connect(field, &QLineEdit::textEdited, this, &TGirderSearchDialog::CheckInputs);
    return field;
}

// Fills one box with the requirements whose Strength matches and returns the number of rows used.
// Edits are stored at their table index k, not their row.
int TGirderSearchDialog::AddRequirementRows(QWidget *box, QGridLayout *grid, bool strength)
{
    int row = 0;
    for (std::size_t k = 0; k < kSearchRequirements.size(); ++k) {
        const TSearchRequirementInfo &f = kSearchRequirements[k];
        if (f.Strength != strength)
            continue;
        m_requirementEdits[k] = NewField(box, f.Field, QString::fromUtf8(f.Tip));
        // An empty field asks nothing of the section.
        m_requirementEdits[k]->setPlaceholderText(QStringLiteral("any"));
        AddFieldRow(grid, row++, QString::fromUtf8(f.Caption), m_requirementEdits[k], ShownUnit(f.Quantity));
    }
    return row;
}

QWidget *TGirderSearchDialog::BuildSectionBox()
{
    auto *box = new QGroupBox(QStringLiteral("Section"), this);
    auto *grid = new QGridLayout(box);
    // The stretch row below the last field keeps the fields at the top of the box.
    grid->setRowStretch(AddRequirementRows(box, grid, false), 1);
    return box;
}

QWidget *TGirderSearchDialog::BuildStrengthBox()
{
    auto *box = new QGroupBox(QStringLiteral("Strength"), this);
    auto *grid = new QGridLayout(box);
    // The method radios go on the row after the requirement fields.
    const int r = AddRequirementRows(box, grid, true);
    m_design.Lrfd = new QRadioButton(QStringLiteral("L&RFD"), box);
    m_design.Lrfd->setObjectName(QStringLiteral("lrfdRadio"));
    m_design.Lrfd->setToolTip(QStringLiteral("Design strengths φMn and φVn"));
    m_design.Asd = new QRadioButton(QStringLiteral("&ASD"), box);
    m_design.Asd->setObjectName(QStringLiteral("asdRadio"));
    m_design.Asd->setToolTip(QStringLiteral("Allowable strengths Mn/Ω and Vn/Ω"));
    // The button group is exclusive, so exactly one method stays checked once either is set.
    auto *method = new QButtonGroup(box);
    method->addButton(m_design.Lrfd);
    method->addButton(m_design.Asd);
    auto *methods = new QHBoxLayout;
    methods->addWidget(m_design.Lrfd);
    methods->addWidget(m_design.Asd);
    methods->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("Method"), box), r, 0);
    grid->addLayout(methods, r, 1, 1, 2);
    // The stretch row below the method keeps the fields at the top of the box.
    grid->setRowStretch(r + 1, 1);
    return box;
}

QWidget *TGirderSearchDialog::BuildDesignBox()
{
    auto *box = new QGroupBox(QStringLiteral("Design check"), this);
    auto *grid = new QGridLayout(box);
    m_design.Fy = NewField(box, "fyEdit", QStringLiteral("Yield stress of the steel [ksi]"));
    m_design.Lb = NewField(box, "lbEdit", QStringLiteral("Unbraced length of the compression flange [ft]"));
    m_design.Cb = NewField(box, "cbEdit", QStringLiteral("Lateral-torsional buckling modification factor, 1 or more"));
    m_design.StiffenerSpacing =
        NewField(box, "stiffenerEdit", QStringLiteral("Clear spacing of transverse stiffeners [in.]; empty: none"));
    m_design.StiffenerSpacing->setPlaceholderText(QStringLiteral("none"));
    // Written as the Design Check writes them; F&ind has the F.
    const std::array<std::tuple<const char *, QLineEdit *, TDesignKey>, 4> rows{
        {{"F<sub>&y</sub>", m_design.Fy, TDesignKey::Fy},
         {"&L<sub>b</sub>", m_design.Lb, TDesignKey::Lb},
         {"&C<sub>b</sub>", m_design.Cb, TDesignKey::Cb},
         {"&Stiffener spacing a", m_design.StiffenerSpacing, TDesignKey::StiffenerSpacing}}};
    int r = 0;
    // Each caption is rich text whose & sets the mnemonic; the unit comes from the design key's
    // quantity.
    for (const auto &[caption, edit, key] : rows)
        AddFieldRow(grid, r++, QString::fromUtf8(caption), edit, ShownUnit(DesignKeyInfo(key).Quantity));
    m_design.TensionField = NewCheck(box, "tensionFieldCheck", QStringLiteral("&Tension field action (interior panel)"),
                                     QStringLiteral("Shear strength of an interior web panel with tension field "
                                                    "action where the web takes it (stiffeners needed)"));
    // The check box spans the caption, field and unit columns.
    grid->addWidget(m_design.TensionField, r, 0, 1, 3);
    grid->setRowStretch(r + 1, 1);
    return box;
}

QWidget *TGirderSearchDialog::BuildRulesBox()
{
    auto *box = new QGroupBox(QStringLiteral("Rules"), this);
    auto *layout = new QVBoxLayout(box);
    m_symmetricCheck = NewCheck(box, "symmetricCheck", QStringLiteral("Sy&mmetric flanges"),
                                QStringLiteral("The tension flange equals the compression flange"));
    m_compactCheck = NewCheck(box, "compactFlangeCheck", QStringLiteral("Com&pact compression flange"),
                              QStringLiteral("The compression flange must be compact"));
    m_thicknessRuleCheck = NewCheck(box, "thicknessRuleCheck", QStringLiteral("tf ≥ t&w"),
                                    QStringLiteral("Practical rule: each flange at least as thick as the web"));
    m_widthRuleCheck = NewCheck(box, "widthRuleCheck", QStringLiteral("bf ≥ &d/6"),
                                QStringLiteral("Practical rule: each flange at least a sixth of the depth wide"));
    for (QCheckBox *check : {m_symmetricCheck, m_compactCheck, m_thicknessRuleCheck, m_widthRuleCheck})
        layout->addWidget(check);
    m_countSpin = new QSpinBox(box);
    m_countSpin->setObjectName(QStringLiteral("countSpin"));
    // The count runs from 1 to kMaxSearchCount.
    m_countSpin->setRange(1, kMaxSearchCount);
    m_countSpin->setToolTip(QStringLiteral("How many sections to list, lightest first"));
    auto *count = new QHBoxLayout;
    count->addWidget(Caption(box, QStringLiteral("Sectio&ns to list"), m_countSpin));
    count->addWidget(m_countSpin);
    count->addStretch();
    layout->addLayout(count);
    layout->addStretch();
    return box;
}

QLayout *TGirderSearchDialog::BuildGirderRow()
{
    m_fromGirderCheck = NewCheck(this, "fromGirderCheck", QStringLiteral("From the gird&er:"),
                                 QStringLiteral("Find the lightest sections that carry the girder of the Girder Design "
                                                "window along its span, in place of a moment and a shear"));
    m_girderSummary = new QLabel(this);
    m_girderSummary->setObjectName(QStringLiteral("girderSummaryLabel"));
    // Plain text, so a summary built from typed numbers is never read as markup.
    m_girderSummary->setTextFormat(Qt::PlainText);
    m_girderDesignButton = NewButton(this, "girderDesignButton", QStringLiteral("Girder Design…"),
                                     QStringLiteral("Open the Girder Design window to enter the span and its loads"));
    // The dialog only forwards the click; CreateGirderSearchTool opens the window.
    connect(m_girderDesignButton, &QPushButton::clicked, this, &TGirderSearchDialog::girderDesignRequested);
    // Also reaches CheckInputs through the constructor's loop over check boxes.
    connect(m_fromGirderCheck, &QCheckBox::toggled, this, &TGirderSearchDialog::ShowGirder);
    auto *row = new QHBoxLayout;
    row->addWidget(m_fromGirderCheck);
    row->addWidget(m_girderSummary, 1);
    row->addWidget(m_girderDesignButton);
    ShowGirder();
    return row;
}

void TGirderSearchDialog::SetGirderTexts(const TGirderTexts &texts)
{
    // Stores the texts, refreshes the summary and re-reads everything, so edits in Girder Design
    // can change the message and make results stale.
    m_girderTexts = texts;
    ShowGirder();
    CheckInputs();
}

// setChecked emits toggled only when the state changes, and that runs ShowGirder and CheckInputs.
void TGirderSearchDialog::SetFromGirder(bool fromGirder) { m_fromGirderCheck->setChecked(fromGirder); }

bool TGirderSearchDialog::FromGirder() const { return m_fromGirderCheck->isChecked(); }

void TGirderSearchDialog::ShowGirder()
{
    const bool fromGirder = FromGirder();
    // The girder's braces and loads give each segment its Lb, Cb and demands.
    for (QLineEdit *edit :
         {m_requirementEdits[RequirementIndex(&TSearchRequirements::MinMoment)],
          m_requirementEdits[RequirementIndex(&TSearchRequirements::MinShear)], m_design.Lb, m_design.Cb})
        edit->setEnabled(!fromGirder);
    TGirderInputs girder;
    // ReadGirderTexts returns an empty string when the texts read.
    const bool good = ReadGirderTexts(m_girderTexts, girder).empty();
    m_girderSummary->setText(good ? GirderSummary(girder, NumberFormatOf(QLocale::system()))
                                  : QStringLiteral("Not a complete girder yet: see Girder Design."));
    // The summary is greyed while the search ignores the girder.
    m_girderSummary->setEnabled(fromGirder);
}

void TGirderSearchDialog::SetGrid(const TSearchGrid &grid)
{
    m_grid = grid;
    // Once a search has ended, the searched grid keeps its own value, so a new grid makes the
    // shown results stale.
    if (m_outcome.isEmpty())
        m_searchedGrid = grid; // nothing found on another grid yet
    ShowGrid();
    CheckInputs();
}

void TGirderSearchDialog::ShowGrid()
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    const QString axes =
        QStringList{AxisText("hw", m_grid.WebHeights, format), AxisText("tw", m_grid.WebThicknesses, format),
                    AxisText("flange widths", m_grid.FlangeWidths, format),
                    AxisText("flange thicknesses", m_grid.FlangeThicknesses, format)}
            .join(QStringLiteral(", "));
    // "Default grid" shows only while the grid equals DefaultSearchGrid().
    m_gridLabel->setText(
        (m_grid == DefaultSearchGrid() ? QStringLiteral("Default grid [in.]: ") : QStringLiteral("Grid [in.]: "))
        + axes);
}

void TGirderSearchDialog::SetRequirements(const TSearchRequirements &r)
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    for (std::size_t k = 0; k < kSearchRequirements.size(); ++k) {
        const TSearchRequirementInfo &f = kSearchRequirements[k];
        const std::optional<double> &value = r.*f.Member;
        // A missing requirement clears its field. A held value is shown through FieldText with the
        // unit's scale.
        m_requirementEdits[k]->setText(value ? FieldText(*value, UnitOf(f.Quantity).Scale, format) : QString());
    }
    ShowDesignFields(m_design, r.Design, format);
    m_symmetricCheck->setChecked(r.Symmetric);
    m_compactCheck->setChecked(r.CompactFlange);
    m_thicknessRuleCheck->setChecked(r.FlangeThickerThanWeb);
    m_widthRuleCheck->setChecked(r.FlangeWidthAtLeastSixthDepth);
    m_countSpin->setValue(r.Count);
    // Set last; the toggled signals of this and the other checks run CheckInputs, and the final
    // call covers a case where nothing toggled.
    SetFromGirder(r.Girder.has_value());
    CheckInputs();
}

std::optional<TSearchRequirements> TGirderSearchDialog::Requirements() const
{
    // Same reading as CheckInputs, with the reason dropped.
    QString error;
    return ReadRequirements(error);
}

std::optional<TSearchRequirements> TGirderSearchDialog::ReadRequirements(QString &error) const
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    TSearchRequirements r;
    const bool fromGirder = FromGirder();
    // The first error wins: each step below adds a message only while error is still empty.
    for (const std::size_t k : RequirementFieldOrder()) {
        const TSearchRequirementInfo &f = kSearchRequirements[k];
        if (fromGirder && GirderDemand(f.Member))
            continue; // disabled: the girder's own demands stand for them
        // The mnemonic's & is removed so messages name the field as its caption reads.
        const QString name = QString::fromUtf8(f.Caption).remove(QLatin1Char('&'));
        std::optional<double> value = ReadField(m_requirementEdits[k], name, true, format, error);
        // Named here as the field shows it: the search's own message would give kip-in.
        if (value && !(std::isfinite(*value) && *value > 0) && error.isEmpty())
            error = name + QStringLiteral(" must be a finite number greater than zero");
        if (value)
            r.*f.Member = InHeldUnit(f.Quantity, *value);
    }
    // Only a copy of the design fields has Lb and Cb cleared for reading; m_design keeps all its
    // edits.
    if (fromGirder) {
        // Each braced segment has its own Lb and Cb: the fields' are not read.
        TDesignFields design = m_design;
        design.Lb = nullptr;
        design.Cb = nullptr;
        r.Design = ReadDesignFields(design, format, error);
        TGirderInputs girder;
        const std::string girderError = ReadGirderTexts(m_girderTexts, girder);
        if (!girderError.empty() && error.isEmpty())
            error = QStringLiteral("Girder Design: ") + QString::fromStdString(girderError);
        // Set even when the texts fail; the error then makes the function return nothing.
        r.Girder = girder;
    } else {
        r.Design = ReadDesignFields(m_design, format, error);
    }
    r.Symmetric = m_symmetricCheck->isChecked();
    r.CompactFlange = m_compactCheck->isChecked();
    r.FlangeThickerThanWeb = m_thicknessRuleCheck->isChecked();
    r.FlangeWidthAtLeastSixthDepth = m_widthRuleCheck->isChecked();
    r.Count = m_countSpin->value();
    // Grid-wide validation runs only when every field has read.
    if (error.isEmpty())
        error = QString::fromStdString(ValidateSearchRequirements(m_grid, r, format));
    if (!error.isEmpty())
        return std::nullopt;
    return r;
}

void TGirderSearchDialog::CheckInputs()
{
    QString error;
    // The message line shows the reason, or clears when the fields read.
    const std::optional<TSearchRequirements> requirements = ReadRequirements(error);
    m_message->setText(error);
    UpdateStale(requirements);
}

void TGirderSearchDialog::UpdateStale(const std::optional<TSearchRequirements> &requirements)
{
    // Left alone during a run; ShowResult calls this again when the run ends.
    if (IsRunning())
        return; // the search's own status stands until it ends
    // Stale only after a search has ended and the fields do not read, differ from m_searched, or
    // the grid changed. Typing a value away and back restores the results.
    m_stale = !m_outcome.isEmpty() && !(requirements && *requirements == m_searched && m_grid == m_searchedGrid);
    m_table->setEnabled(!m_stale);
    // A new message replaces the old status: it is what the user has to act on.
    m_status->setText(!m_message->text().isEmpty() ? QString() : m_stale ? kStaleNote : m_outcome);
    UpdateButtons();
}

void TGirderSearchDialog::StartSearch()
{
    // Find is disabled while running, but Enter can still reach this slot.
    if (IsRunning())
        return;
    QString error;
    const std::optional<TSearchRequirements> requirements = ReadRequirements(error);
    m_message->setText(error);
    if (!requirements) {
        UpdateStale(requirements);
        return;
    }

    // Recorded before the run, so UpdateStale compares against what was actually searched and
    // ShowHits builds headers for the new requirements.
    m_searched = *requirements;
    m_searchedGrid = m_grid;
    m_stale = false;
    m_table->setEnabled(true);
    m_hits.clear();
    ShowHits();
    m_progress->setValue(0);
    m_status->setText(QStringLiteral("Searching…"));
    m_cancel = false;
    m_workerError.clear();
    // Each run gets a new generation; queued calls from an earlier run compare unequal and do
    // nothing.
    const int generation = ++m_generation;
    m_clock.start();
    // The grid and requirements are captured by value, so edits made during the run never reach
    // the worker.
    m_worker = std::thread([this, grid = m_grid, r = *requirements, generation] {
        int shown = 0;
        // Posts only when the whole step rises: fractions 0.001 to 0.009 post nothing, and 0.01
        // posts step 1. It returns false once cancelled, which asks the search to stop.
        auto progress = [&](double fraction) {
            const int step = int(fraction * kProgressSteps);
            if (step > shown) {
                shown = step;
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, step] {
                        if (generation == m_generation)
                            m_progress->setValue(step);
                    },
                    Qt::QueuedConnection);
            }
            return !m_cancel.load();
        };
        // The exception is caught inside the thread, because an exception leaving a std::thread's
        // function ends the program.
        try {
            m_result = FindLightestGirders(grid, r, progress);
            m_noGirder.clear();
            // NoGirderReason runs only for a girder search that finished uncancelled without hits.
            if (r.Girder && m_result.Hits.empty() && !m_result.Cancelled)
                m_noGirder = NoGirderReason(grid, r, NumberFormatOf(QLocale::system()));
        } catch (const std::exception &e) {
            m_result = {};
            m_workerError = e.what();
        }
        // Queued to the GUI thread, where Collect joins the now-finished thread.
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_generation)
                    Collect();
            },
            Qt::QueuedConnection);
    });
    UpdateButtons();
}

// Only raises the flag; the worker sees it at its next progress call, and its queued Collect ends
// the run.
void TGirderSearchDialog::CancelSearch() { m_cancel = true; }

void TGirderSearchDialog::StopSearch()
{
    // Cancels and joins at once, so no worker outlives a closed or hidden dialog; the join waits
    // for the next progress call.
    CancelSearch();
    Collect();
}

void TGirderSearchDialog::Collect()
{
    // The queued Collect that comes after StopSearch finds nothing to join and returns here.
    if (!m_worker.joinable())
        return;
    m_worker.join();
    // The clock counts milliseconds: 1234 ms becomes 1.234 s.
    const double seconds = double(m_clock.elapsed()) / 1000;
    if (!m_workerError.empty())
        m_message->setText(QStringLiteral("The search failed: ") + QString::fromStdString(m_workerError));
    ShowResult(m_result, seconds);
    UpdateButtons();
    emit searchFinished();
}

void TGirderSearchDialog::ShowResult(const TSearchResult &result, double seconds)
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    m_hits = result.Hits;
    ShowHits();
    // A cancelled run leaves the bar where the last step put it.
    if (!result.Cancelled)
        m_progress->setValue(kProgressSteps);
    // Evaluated 1 gives "1 section evaluated of …"; any other count uses "sections".
    const QString counts = QStringLiteral("%1 %2 evaluated of %3 combinations in %4 s.")
                               .arg(Count(result.Evaluated, format),
                                    result.Evaluated == 1 ? QStringLiteral("section") : QStringLiteral("sections"),
                                    Count(result.Combinations, format), Number(seconds, kSecondsDecimals, format));
    QString outcome;
    if (result.Cancelled)
        outcome = m_hits.empty() ? QStringLiteral("Cancelled before any section was found.")
                                 : QStringLiteral("Cancelled: the sections found so far are shown.");
    else if (m_hits.empty() && !m_noGirder.empty())
        outcome = NoGirderOutcome(m_noGirder);
    else if (m_hits.empty())
        outcome = QStringLiteral("No section meets every requirement.");
    // With hits and no cancellation the outcome is the counts alone.
    m_outcome = outcome.isEmpty() ? counts : outcome + QLatin1Char(' ') + counts;
    m_status->setText(m_outcome);
    QString error;                        // the message line keeps what it shows (a failed search says so there)
    UpdateStale(ReadRequirements(error)); // fields changed while it ran: stale at once
}

void TGirderSearchDialog::ShowHits()
{
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    // Columns and headers come from m_searched, not the fields, so they always match the hits.
    const std::vector<const TSearchColumnInfo *> columns = ShownColumns(m_searched);
    const QStringList headers = Headers(m_searched, QStringLiteral("%1\n%2"));
    m_table->clear();
    m_table->setColumnCount(int(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);
    const bool girder = m_searched.Girder.has_value();
    // Governs is the last header; in a girder search, Ratio is the one before it.
    QTableWidgetItem *governs = m_table->horizontalHeaderItem(int(headers.size()) - 1);
    governs->setToolTip(girder ? QStringLiteral("What gives the girder's ratio: flexure, shear or deflection")
                               : QStringLiteral("The flexural limit state that gives the nominal strength Mn"));
    governs->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter); // over words
    if (girder)
        m_table->horizontalHeaderItem(int(headers.size()) - 2)
            ->setToolTip(QStringLiteral("The girder's greatest ratio of demand to strength along its span"));
    m_table->setRowCount(int(m_hits.size()));
    // Cells are right-aligned by default, for numbers; words pass AlignLeft.
    auto cell = [&](int row, int column, const QString &text, Qt::Alignment alignment = Qt::AlignRight) {
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(alignment | Qt::AlignVCenter);
        m_table->setItem(row, column, item);
        return item;
    };
    for (int row = 0; row < int(m_hits.size()); ++row) {
        const TSearchHit &hit = m_hits[std::size_t(row)];
        // Ranks are 1-based and follow the order of m_hits, lightest first.
        cell(row, 0, QString::number(row + 1));
        for (std::size_t k = 0; k < columns.size(); ++k)
            cell(row, int(k) + 1,
                 Number(InShownUnit(columns[k]->Quantity, hit.*columns[k]->Value), columns[k]->WindowDecimals, format));
        const int last = int(columns.size()) + 1;
        if (girder) {
            // A hit without a ratio shows 0.
            cell(row, last, Number(hit.GirderRatio.value_or(0), kRatioDecimals, format));
            cell(row, last + 1, QString::fromLatin1(hit.GirderGoverns ? hit.GirderGoverns : ""), Qt::AlignLeft);
        } else {
            // The table shows the limit state's short words, with its longer words as the tooltip.
            const TLimitStateInfo &governs = LimitStateInfo(hit.Governs);
            cell(row, last, QString::fromLatin1(governs.ShortWords), Qt::AlignLeft)
                ->setToolTip(QString::fromLatin1(governs.WindowWords));
        }
    }
    SizeColumns();
    UpdateButtons();
}

void TGirderSearchDialog::SizeColumns()
{
    // Each column as wide as its widest text (a header or a result), once per search; the
    // last takes what room is left, so no column widens with each search.
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    // No column narrower than "0000".
    header->setMinimumSectionSize(m_table->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    header->setStretchLastSection(true);
    m_table->resizeColumnsToContents();
}

QString TGirderSearchDialog::SelectedRowsCsv() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows.append(index.row());
    if (rows.isEmpty())
        return {};
    // Sorted so the CSV follows rank order whatever order the rows were selected in.
    std::sort(rows.begin(), rows.end());
    const std::vector<const TSearchColumnInfo *> columns = ShownColumns(m_searched);
    // One-line headers with the unit in brackets, joined by commas.
    QString csv = Headers(m_searched, QStringLiteral("%1 (%2)")).join(u',') + u'\n';
    for (int row : rows) {
        // Rows outside m_hits are skipped.
        if (row < 0 || row >= int(m_hits.size()))
            continue;
        const TSearchHit &hit = m_hits[std::size_t(row)];
        QStringList line{QString::number(row + 1)};
        for (const TSearchColumnInfo *c : columns)
            line << QString::fromStdString(ShortestText(InShownUnit(c->Quantity, hit.*c->Value)));
        if (m_searched.Girder)
            line << QString::fromStdString(ShortestText(hit.GirderRatio.value_or(0)))
                 << QString::fromLatin1(hit.GirderGoverns ? hit.GirderGoverns : "");
        else
            line << QString::fromLatin1(LimitStateInfo(hit.Governs).WindowWords);
        csv += line.join(u',') + u'\n';
    }
    return csv;
}

void TGirderSearchDialog::CopySelectedRows()
{
    const QString csv = SelectedRowsCsv();
    // An empty selection leaves the clipboard unchanged.
    if (!csv.isEmpty())
        QGuiApplication::clipboard()->setText(csv);
}

void TGirderSearchDialog::UpdateButtons()
{
    const bool running = IsRunning();
    m_findButton->setEnabled(!running);
    m_cancelButton->setEnabled(running);
    // With no hits the selection model is not asked and the count is zero.
    const qsizetype selected = m_hits.empty() ? 0 : m_table->selectionModel()->selectedRows().size();
    // Stale results can be neither used nor copied.
    m_useButton->setEnabled(!m_stale && selected == 1);
    m_copyButton->setEnabled(!m_stale && selected > 0);
}

void TGirderSearchDialog::ChooseRow(int row)
{
    // Stale results and rows outside m_hits are ignored.
    if (!m_stale && row >= 0 && row < int(m_hits.size()))
        emit sectionChosen(m_hits[std::size_t(row)]);
}

void TGirderSearchDialog::ArrangeBoxes(bool oneRow)
{
    const int spacing = m_boxesGrid->horizontalSpacing();
    std::array<int, 4> widths{};
    for (std::size_t k = 0; k < m_boxes.size(); ++k)
        widths[k] = m_boxes[k]->minimumSizeHint().width();
    // With box widths 200, 220, 240 and 180 and spacing 6, one row needs 858 pixels.
    m_oneRowWidth = widths[0] + widths[1] + widths[2] + widths[3] + 3 * spacing;
    // Two by two the columns hold boxes 0 and 2, then 1 and 3: max(200, 240) + 6 + max(220, 180) =
    // 466.
    m_boxesArea->setMinimumWidth(std::max(widths[0], widths[2]) + spacing + std::max(widths[1], widths[3]));
    for (QWidget *box : m_boxes)
        m_boxesGrid->removeWidget(box);
    for (int k = 0; k < int(m_boxes.size()); ++k)
        m_boxesGrid->addWidget(m_boxes[std::size_t(k)], oneRow ? 0 : k / 2, oneRow ? k : k % 2);
    for (int column = 0; column <= 4; ++column)
        m_boxesGrid->setColumnStretch(column, column == (oneRow ? 4 : 2) ? 1 : 0);
    m_oneRow = oneRow;
    m_boxesGrid->invalidate();
    // The area's least height follows the new arrangement.
    m_boxesArea->setMinimumHeight(m_boxesGrid->minimumSize().height());
}

QSize TGirderSearchDialog::minimumSizeHint() const
{
    // The least size counts the boxes two by two, as they stand at the least width.
    QSize least = QDialog::minimumSizeHint();
    std::array<int, 4> heights{};
    for (std::size_t k = 0; k < m_boxes.size(); ++k)
        heights[k] = m_boxes[k]->minimumSizeHint().height();
    // With heights 150, 120, 180 and 100 and spacing 6, one row needs 180 and two rows need 150 +
    // 6 + 180 = 336.
    const int oneRow = *std::max_element(heights.begin(), heights.end());
    const int twoRows =
        std::max(heights[0], heights[1]) + m_boxesGrid->verticalSpacing() + std::max(heights[2], heights[3]);
    if (m_oneRow)
        least.rheight() += twoRows - oneRow;
    return least;
}

bool TGirderSearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_boxesArea && event->type() == QEvent::Resize) {
        // Rearranges only when the width crosses m_oneRowWidth, so most resizes change nothing.
        const bool oneRow = m_boxesArea->width() >= m_oneRowWidth;
        if (oneRow != m_oneRow)
            ArrangeBoxes(oneRow);
    }
    return QDialog::eventFilter(watched, event);
}

void TGirderSearchDialog::closeEvent(QCloseEvent *event)
{
    // Stops before the dialog closes, so no result arrives in a closed window.
    StopSearch();
    QDialog::closeEvent(event);
}

void TGirderSearchDialog::hideEvent(QHideEvent *event)
{
    // A window hidden by the program (closed, Escape) stops its search; one minimised by
    // the window system goes on.
    if (!event->spontaneous())
        StopSearch();
    QDialog::hideEvent(event);
}

QWidget *CreateGirderSearchTool(IToolHost &host)
{
    // The host window is the parent, so the dialog stays over the main window.
    auto *dialog = new TGirderSearchDialog(host.HostWindow());
    TToolState &state = host.ToolState();
    dialog->SetGirderTexts(state.GirderTexts());
    // The dialog follows every change of the shared girder texts.
    QObject::connect(&state, &TToolState::girderTextsChanged, dialog,
                     [dialog, &state] { dialog->SetGirderTexts(state.GirderTexts()); });
    const TToolInfo &girderDesign = ToolMadeBy(&CreateGirderDesignTool);
    QObject::connect(dialog, &TGirderSearchDialog::girderDesignRequested, dialog,
                     [&host, &girderDesign] { host.ShowTool(girderDesign); });
    QObject::connect(dialog, &TGirderSearchDialog::sectionChosen, dialog,
                     [&host, &state, dialog, &girderDesign](const TSearchHit &hit) {
                         // The check then rates the section with what the search asked of it; the
                         // demands stay, and Lb and Cb too where the girder's braces gave them.
                         const bool girder = dialog->Searched().Girder.has_value();
                         TDesignTexts texts = DesignTextsOf(dialog->Searched().Design);
                         for (const TDesignKey kept : {TDesignKey::Mu, TDesignKey::Vu, TDesignKey::Lb, TDesignKey::Cb})
                             if (girder || kept == TDesignKey::Mu || kept == TDesignKey::Vu)
                                 texts[kept] = state.DesignTexts()[kept];
                         state.SetDesignTexts(texts, dialog);
                         // The plates go into the main window after the design texts are set.
                         host.UsePlates(hit);
                         if (girder)
                             host.ShowTool(girderDesign); // the girder it was found for, rated
                     });
    return dialog;
}

} // namespace sp
