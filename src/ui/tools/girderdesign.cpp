/*
 * Runs the Girder Design window. On every edit it reads a girder's span, uniform and point loads,
 * braces and deflection limits, together with the shared design inputs. RunGirder rates the
 * current section under them, and the results show as an elevation sketch, moment and shear
 * diagrams against the available strengths, and tables of braced segments, shear regions and
 * deflections. Controls filled from the document run under TFillingGuard, so only the user's edits
 * reach GirderChanged or DesignChanged, which recompute and emit. CreateGirderDesignTool links
 * these signals to TToolState and skips the echo of the window's own changes.
 */
#include "ui/tools/girderdesign.h"

#include "document/calculationrun.h"
#include "engine/units.h"
#include "ui/kit/groupboxstyle.h"
#include "ui/kit/windowkit.h"
#include "ui/tools/tools.h"
#include "ui/tools/toolstate.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace sp {

namespace {

constexpr int kDefaultWidth = 1180;
constexpr int kDefaultHeight = 760;
// Smaller, the tables scroll: the window rather covers part of the main window.
constexpr int kLeastWidth = 1120;
constexpr int kLeastHeight = 750;   // the sketch, the diagrams and three segments without scrolling
constexpr int kFrameAllowance = 40; // a window manager's frame round the window
constexpr int kWindowMargin = 8;
constexpr int kBoxMargin = 6;
constexpr int kChartIntervals = 6;     // about this many steps along each axis
constexpr double kChartHeadroom = 1.1; // room above the largest value
// The number of points GirderDiagram samples along the span for each diagram.
constexpr int kDiagramSamples = 60;
constexpr int kSketchFontPixels = 12;

// Decimals shown, by the unit.
constexpr int kFeetDecimals = 2;       // ft
constexpr int kMomentDecimals = 1;     // kip-ft
constexpr int kForceDecimals = 1;      // kips
constexpr int kRatioDecimals = 2;      // ratios, Cb
constexpr int kDeflectionDecimals = 3; // in.
constexpr int kWeightDecimals = 3;     // kip/ft

// The colour of a ratio up to 1, and of an adequate verdict.
const QColor kGood(0x00, 0x80, 0x00);
const QColor kBad = kBadColour;
// Shown in a deflection row that has no limit.
const QString kNone = QStringLiteral("—");

// Formats with the given format's separators through FormatNumber.
QString Number(double value, int decimals, const TNumberFormat &format)
{
    return QString::fromStdString(FormatNumber(value, decimals, format));
}

// Read afresh on every call, so each read and each shown number follows the system locale as it
// stands at that moment.
TNumberFormat SystemFormat() { return NumberFormatOf(QLocale::system()); }

// The margins go on the layout before the box takes it over; the box is parented to `parent`.
QGroupBox *Group(QWidget *parent, const QString &title, QLayout *layout)
{
    auto *box = new QGroupBox(title, parent);
    layout->setContentsMargins(kBoxMargin, kBoxMargin, kBoxMargin, kBoxMargin);
    box->setLayout(layout);
    return box;
}

// The maximum width fits about "0000.0000" in the field's own font, so short numbers do not
// stretch across the column.
QLineEdit *NewEdit(QWidget *parent, const char *name, const QString &tip)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setToolTip(tip);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000.0000")));
    return field;
}

QPushButton *NewButton(QWidget *parent, const char *name, const QString &caption, const QString &tip)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    return button;
}

// A table of numbers the user types into, or of results the window fills.
QTableWidget *NewTable(QWidget *parent, const char *name, const QStringList &headers, bool editable)
{
    // Starts with no rows; the callers add rows as inputs or results arrive.
    auto *table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headers);
    // Row numbers show only in the tables the user types into.
    table->verticalHeader()->setVisible(!editable ? false : true);
    table->setSelectionBehavior(editable ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    table->setEditTriggers(editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    // Input columns share the width. Result columns fit their contents, and the last one takes
    // what is left.
    table->horizontalHeader()->setSectionResizeMode(editable ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    if (!editable)
        table->horizontalHeader()->setStretchLastSection(true);
    // Rows are the font's height plus 6 pixels, and FitRows below counts on this default height.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

// A results table tall enough for `rows` rows without a scroll bar.
void FitRows(QTableWidget *table, int rows)
{
    // Measuring the header is dear: only when the number of rows changes.
    const char *fitted = "fittedRows";
    // The rows last fitted are kept as a dynamic property of the table. A table never fitted reads
    // 0, so a first call with 0 rows leaves its height as it is.
    if (table->property(fitted).toInt() == rows)
        return;
    table->setProperty(fitted, rows);
    // Example: a 24 px header, 3 rows of 22 px and a 1 px frame give 24 + 66 + 2 + 2 = 94 px.
    // Equal minimum and maximum fix the height at that value.
    const int height = table->horizontalHeader()->sizeHint().height()
                       + rows * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth() + 2;
    table->setMinimumHeight(height);
    table->setMaximumHeight(height);
}

void SetCell(QTableWidget *table, int row, int column, const QString &text,
             Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    // An item kept and changed only where its text changes: each change lays the table out.
    QTableWidgetItem *item = table->item(row, column);
    // A new cell gets an item owned by the table. An existing item is reused, with only the text
    // or alignment that differs set.
    if (!item) {
        item = new QTableWidgetItem(text);
        item->setTextAlignment(alignment);
        table->setItem(row, column, item);
        return;
    }
    if (item->text() != text)
        item->setText(text);
    if (item->textAlignment() != int(alignment))
        item->setTextAlignment(alignment);
}

QString CellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    // A cell with no item, such as one just inserted and never typed into, reads as empty text.
    return item ? item->text() : QString();
}

// A ratio, green up to 1 and red beyond: dark shades that read on the light table.
void SetRatioCell(QTableWidget *table, int row, int column, double ratio, const TNumberFormat &format)
{
    SetCell(table, row, column, Number(ratio, kRatioDecimals, format));
    QTableWidgetItem *item = table->item(row, column);
    // A ratio of exactly 1 still shows as good.
    const QColor colour = ratio <= 1 ? kGood : kBad;
    if (item->foreground().color() != colour)
        item->setForeground(colour);
    if (!item->font().bold()) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
    }
}

// A combination's name, its factors written as the locale writes numbers ("1,2D+1,6L").
QString CombinationText(TCombination combination, const TNumberFormat &format)
{
    // Every point in the name is replaced, so under a comma locale each factor is written with a
    // comma.
    return QString::fromLatin1(CombinationName(combination))
        .replace(QLatin1Char('.'), QString::fromStdString(format.DecimalSeparator));
}

// A step line over [x0, x1], [x1, x2] ... at the given heights.
void AppendStep(QList<QPointF> &points, double from, double to, double value)
{
    points.append({from, value});
    points.append({to, value});
}

// The shear regions' extents along the span: the end panels, then the interior.
struct TRegionExtent {
    double From, To;
};
// Without a spacing the whole span is one extent. The spacing is clipped to half the span so the
// two end panels never overlap. Example: span 40 ft and spacing 25 ft give a = 20, end panels [0,
// 20] and [20, 40], and an interior of zero width at 20.
std::vector<TRegionExtent> RegionExtents(const TShearRegion &region, double span, std::optional<double> spacingFeet)
{
    if (!spacingFeet)
        return {{0, span}};
    const double a = std::min(*spacingFeet, span / 2);
    // An end region stands for both end panels, so it gives two extents; any other kind gives the
    // interior alone.
    if (region.Kind == TShearRegionKind::End)
        return {{0, a}, {span - a, span}};
    return {{a, span - a}};
}

QColor RoleColour(TElevationRole role, bool greyed)
{
    // A greyed sketch draws every role in the same grey.
    if (greyed)
        return {0xa0, 0xa0, 0xa0};
    switch (role) {
    case TElevationRole::Girder: return {0x30, 0x30, 0x30};
    case TElevationRole::Support: return {0x30, 0x30, 0x30};
    case TElevationRole::Brace: return {0xb0, 0x50, 0x00};
    case TElevationRole::Load: return {0x1f, 0x4e, 0x9a};
    case TElevationRole::Stiffener: return {0x70, 0x70, 0x70};
    case TElevationRole::Dimension: return {0x30, 0x30, 0x30};
    case TElevationRole::Note: return {0x30, 0x30, 0x30};
    }
    // Reached only for a role outside the switch.
    return Qt::black;
}

QPointF ToQt(TDrawingPoint p) { return {p.X, p.Y}; }

// A number of the document's (a point, no groups) as the user's locale writes it; a text
// that is no number as it is, so that its message shows.
QString ShownText(const QString &text, const TNumberFormat &format)
{
    // The document's form has a point as decimal separator and no group separator, whatever the
    // user's locale. Example: "12.5" shows as "12,5" under a comma locale.
    const TParseResult parsed = ParseFloat(text.toStdString(), TNumberFormat{".", ""});
    return parsed.Ok ? FieldText(parsed.Value, 1, format) : text;
}

// A typed number as the document keeps it: the shortest text with a point; anything else as
// typed, empty as empty.
QString KeptText(const QString &text, const TNumberFormat &format)
{
    // Blank or whitespace-only text is kept as empty.
    if (text.trimmed().isEmpty())
        return {};
    // Parsed in the user's locale, so "12,5" typed under a comma locale is kept in the document's
    // form with a point.
    const TParseResult parsed = ParseFloat(text.toStdString(), format);
    return parsed.Ok ? DesignNumberText(parsed.Value) : text;
}

// Controls set by the window, not typed into, for as long as it lives.
class TFillingGuard {
public:
    explicit TFillingGuard(bool &filling) : FFlag(filling), FOld(filling) { filling = true; }
    ~TFillingGuard() { FFlag = FOld; }
    TFillingGuard(const TFillingGuard &) = delete;
    TFillingGuard &operator=(const TFillingGuard &) = delete;

private:
    bool &FFlag;
    bool FOld;
};

} // namespace

// ---- the sketch

TElevationCanvas::TElevationCanvas(QWidget *parent) : QWidget(parent)
{
    // Autofill with a white window colour gives the sketch a white ground under any style.
    setObjectName(QStringLiteral("elevationCanvas"));
    setFont(FormFont(kSketchFontPixels));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Null keeps the last inputs and draws them greyed. Before any inputs were set, null leaves
// nothing to draw.
void TElevationCanvas::SetInputs(const std::optional<TElevationInputs> &inputs)
{
    if (inputs)
        FInputs = inputs;
    FGreyed = !inputs;
    update();
}

// Laid out anew on each call from the present size and font. The measure callback gives
// LayoutElevation each text's advance width and line height, so the labels fit the font in use.
std::optional<TElevationLayout> TElevationCanvas::Layout() const
{
    if (!FInputs)
        return std::nullopt;
    const QFontMetricsF metrics(font(), this);
    const auto measure = [&metrics](std::string_view text) {
        return TTextSize{metrics.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size()))),
                         metrics.height()};
    };
    return LayoutElevation(*FInputs, width(), height(), measure, SystemFormat());
}

QSize TElevationCanvas::sizeHint() const { return {700, 210}; }

QSize TElevationCanvas::minimumSizeHint() const { return {320, 130}; }

void TElevationCanvas::paintEvent(QPaintEvent *)
{
    // Nothing is painted until inputs have been set.
    const std::optional<TElevationLayout> layout = Layout();
    if (!layout)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    const auto pen = [&](TElevationRole role) {
        // Brace lines are drawn twice the layout's line width so they stand out from the girder.
        return QPen(RoleColour(role, FGreyed), layout->LineWidth * (role == TElevationRole::Brace ? 2 : 1));
    };
    // The girder first, lightly filled, so that stiffeners and marks lie over it.
    painter.fillRect(QRectF(layout->Girder.X, layout->Girder.Y, layout->Girder.Width, layout->Girder.Height),
                     FGreyed ? QColor(0xf0, 0xf0, 0xf0) : QColor(0xe4, 0xea, 0xf2));
    // The drawing order is lines, polygons, circles, then texts, so labels lie over everything
    // else.
    for (const TElevationLine &line : layout->Lines) {
        painter.setPen(pen(line.Role));
        painter.drawLine(ToQt(line.A), ToQt(line.B));
    }
    for (const TElevationPolygon &polygon : layout->Polygons) {
        QPolygonF points;
        for (TDrawingPoint p : polygon.Points)
            points << ToQt(p);
        painter.setPen(pen(polygon.Role));
        // The brush stays set after the loop, which is why it is cleared before the circles.
        painter.setBrush(polygon.Filled ? QBrush(RoleColour(polygon.Role, FGreyed)) : QBrush(Qt::NoBrush));
        painter.drawPolygon(points);
    }
    // Circles are drawn as outlines only.
    painter.setBrush(Qt::NoBrush);
    for (const TElevationCircle &circle : layout->Circles) {
        painter.setPen(pen(circle.Role));
        painter.drawEllipse(ToQt(circle.Centre), circle.Radius, circle.Radius);
    }
    for (const TElevationText &text : layout->Texts) {
        painter.setPen(RoleColour(text.Role, FGreyed));
        // Each text is centred in the box the layout gave it.
        painter.drawText(QRectF(text.Box.X, text.Box.Y, text.Box.Width, text.Box.Height), Qt::AlignCenter,
                         QString::fromStdString(text.Text));
    }
}

// ---- the window

TGirderDesignWindow::TGirderDesignWindow(QWidget *parent, const QString &chartModulePath) : QWidget(parent)
{
    setObjectName(QStringLiteral("GirderDesignWindow"));
    setWindowTitle(QStringLiteral("Girder Design"));
    // A tool window with only a close box, resizable, kept above the main window it belongs to.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(FormFont());

    // The inputs in a column of their own, scrolled where the screen is short.
    auto *inputs = new QWidget;
    auto *inputsLayout = new QVBoxLayout(inputs);
    inputsLayout->setContentsMargins(0, 0, 4, 0);
    // The girder inputs take the spare height, so their tables grow while the design inputs keep
    // their size.
    inputsLayout->addWidget(BuildGirderInputs(), 1);
    inputsLayout->addWidget(BuildDesignInputs());
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("inputsScroll"));
    scroll->setWidget(inputs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus); // the fields take the focus, the first one the span

    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("messageLabel"));
    FMessage->setWordWrap(true);
    // Plain text, so a message is never read as markup.
    FMessage->setTextFormat(Qt::PlainText);
    SetColour(FMessage, kBad);

    FElevation = new TElevationCanvas(this);
    QWidget *charts = BuildCharts(chartModulePath);
    QWidget *tables = BuildResults();

    // The sketch and the diagrams above the tables; the user may trade their heights.
    auto *pictures = new QSplitter(Qt::Vertical, this);
    pictures->setObjectName(QStringLiteral("resultsSplitter"));
    pictures->setChildrenCollapsible(false);
    pictures->addWidget(FElevation);
    pictures->addWidget(charts);
    pictures->addWidget(tables);
    // Spare height goes to the sketch and the diagrams in the ratio 2 : 3; the tables keep the
    // height FitRows gives them.
    pictures->setStretchFactor(0, 2);
    pictures->setStretchFactor(1, 3);
    pictures->setStretchFactor(2, 0);

    auto *results = new QWidget;
    auto *rightLayout = new QVBoxLayout(results);
    rightLayout->setContentsMargins(4, 0, 0, 0);
    rightLayout->addWidget(FMessage);
    rightLayout->addWidget(pictures, 1);
    // On a short screen the results scroll rather than the window running off it.
    auto *right = new QScrollArea(this);
    right->setObjectName(QStringLiteral("resultsScroll"));
    right->setWidget(results);
    right->setWidgetResizable(true);
    right->setFrameShape(QFrame::NoFrame);
    right->setFocusPolicy(Qt::NoFocus);
    right->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the tables scroll sideways themselves

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("mainSplitter"));
    split->setChildrenCollapsible(false);
    split->addWidget(scroll);
    split->addWidget(right);
    // The inputs column keeps its width, and the results take any extra width.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin);
    layout->addWidget(split);

    UseFramedGroupBoxes(this);
    // The inputs column as wide as its widest row, never narrower.
    scroll->setMinimumWidth(inputs->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    AddCloseKeys(this);
    // Never larger than the screen, though: there the inputs and results scroll.
    const QSize room = screen() ? screen()->availableGeometry().size() - QSize(kFrameAllowance, kFrameAllowance)
                                : QSize(kLeastWidth, kLeastHeight);
    // Example: an available screen of 1366 × 728 leaves a room of 1326 × 688, so the least size
    // becomes 1120 × 688.
    setMinimumSize(std::min(kLeastWidth, room.width()), std::min(kLeastHeight, room.height()));
    FSpan->setFocus();
    resize(kDefaultWidth, kDefaultHeight);
    // Fills the controls with the defaults of empty texts and recomputes; the tool fills them from
    // the document next.
    SetDesignTexts(TDesignTexts());
    SetGirderTexts(TGirderTexts());
}

TGirderDesignWindow::~TGirderDesignWindow() = default;

QWidget *TGirderDesignWindow::BuildGirderInputs()
{
    auto *layout = new QVBoxLayout;
    QGroupBox *box = Group(this, QStringLiteral("Girder"), layout);
    const QString span = ShownUnit(TQuantity::Span);
    const QString perFoot = ShownUnit(TQuantity::ForcePerLength);
    const QString force = ShownUnit(TQuantity::Force);
    FSpan = NewEdit(box, "spanEdit", QStringLiteral("Span between the supports [%1]").arg(span));
    FDead =
        NewEdit(box, "deadEdit",
                QStringLiteral("Uniform superimposed dead load [%1]; the girder's own weight is added").arg(perFoot));
    FLive = NewEdit(box, "liveEdit", QStringLiteral("Uniform live load [%1]").arg(perFoot));
    FLiveLimit = NewEdit(box, "liveLimitEdit", QStringLiteral("Deflection limit under live load: L / this"));
    FTotalLimit =
        NewEdit(box, "totalLimitEdit", QStringLiteral("Deflection limit under dead plus live load: L / this"));
    // Dead and live loads are optional reads, so an empty field counts as 0, as the placeholder
    // shows.
    for (QLineEdit *field : {FDead, FLive})
        field->setPlaceholderText(QStringLiteral("0"));

    auto *grid = new QGridLayout;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    int row = 0;
    // The buddy lets the caption's mnemonic move the focus to the field; `row` advances once for
    // each field added.
    const auto addField = [&](const QString &caption, QLineEdit *field, const QString &unit) {
        auto *label = new QLabel(caption, box);
        label->setBuddy(field);
        grid->addWidget(label, row, 0, right);
        grid->addWidget(field, row, 1);
        grid->addWidget(new QLabel(unit, box), row, 2);
        ++row;
    };
    addField(QStringLiteral("&Span L"), FSpan, span);
    addField(QStringLiteral("&Dead load w<sub>D</sub>"), FDead, perFoot);
    addField(QStringLiteral("Li&ve load w<sub>L</sub>"), FLive, perFoot);
    addField(QStringLiteral("Live load deflection L /"), FLiveLimit, QString());
    addField(QStringLiteral("Total deflection L /"), FTotalLimit, QString());
    // The empty fourth column takes the spare width, so the fields stay at their own widths.
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);

    // Point loads: a row each, the dead and live parts.
    layout->addWidget(new QLabel(QStringLiteral("Point loads"), box));
    FPoints = NewTable(box, "pointsTable",
                       {QStringLiteral("x [%1]").arg(span), QStringLiteral("PD [%1]").arg(force),
                        QStringLiteral("PL [%1]").arg(force)},
                       true);
    FPoints->setToolTip(QStringLiteral("Point loads: x from the left support, dead part PD, live part PL"));
    // Tall enough for about four rows before the table scrolls.
    FPoints->setMinimumHeight(FPoints->verticalHeader()->defaultSectionSize() * 4);
    FAddPoint = NewButton(box, "addPointButton", QStringLiteral("&Add Load"), QStringLiteral("Add a point load"));
    FRemovePoint = NewButton(box, "removePointButton", QStringLiteral("&Remove Load"),
                             QStringLiteral("Remove the point load selected"));
    auto *pointButtons = new QHBoxLayout;
    pointButtons->addWidget(FAddPoint);
    pointButtons->addWidget(FRemovePoint);
    pointButtons->addStretch();
    layout->addWidget(FPoints, 1);
    layout->addLayout(pointButtons);

    // Braces of the top flange, or continuous bracing.
    FContinuous = new QCheckBox(QStringLiteral("&Continuous bracing"), box);
    FContinuous->setObjectName(QStringLiteral("continuousBracingCheck"));
    FContinuous->setToolTip(QStringLiteral("The top flange is braced all along (a deck fixed to it): Lb = 0"));
    layout->addWidget(new QLabel(QStringLiteral("Braces of the top flange (the supports are braced)"), box));
    FBraces = NewTable(box, "bracesTable", {QStringLiteral("x [%1]").arg(span)}, true);
    FBraces->setToolTip(QStringLiteral("Brace points of the top flange, from the left support"));
    FBraces->setMinimumHeight(FBraces->verticalHeader()->defaultSectionSize() * 4);
    FAddBrace = NewButton(box, "addBraceButton", QStringLiteral("Add &Brace"), QStringLiteral("Add a brace point"));
    FRemoveBrace = NewButton(box, "removeBraceButton", QStringLiteral("R&emove Brace"),
                             QStringLiteral("Remove the brace point selected"));
    auto *braceButtons = new QHBoxLayout;
    braceButtons->addWidget(FAddBrace);
    braceButtons->addWidget(FRemoveBrace);
    braceButtons->addStretch();
    layout->addWidget(FBraces, 1);
    layout->addLayout(braceButtons);
    layout->addWidget(FContinuous);

    // textEdited fires on typing only, not on setText, so filling these fields from the document
    // does not report an edit.
    for (QLineEdit *field : {FSpan, FDead, FLive, FLiveLimit, FTotalLimit})
        connect(field, &QLineEdit::textEdited, this, &TGirderDesignWindow::GirderChanged);
    // itemChanged also fires when the window sets cells itself, so those changes are screened out
    // by FFilling.
    for (QTableWidget *table : {FPoints, FBraces})
        connect(table, &QTableWidget::itemChanged, this, [this] {
            if (!FFilling)
                GirderChanged();
        });
    // clicked fires on the user's click only. The brace list is enabled first, so it matches the
    // box when the girder is read again.
    connect(FContinuous, &QCheckBox::clicked, this, [this] {
        UpdateBraceControls();
        GirderChanged();
    });
    // A new row at the middle of the span, its first cell ready to type into.
    const auto addRow = [this](QTableWidget *table, int columns) {
        const TFillingGuard guard(FFilling);
        const int row = table->rowCount();
        table->insertRow(row);
        const std::optional<TGirderInputs> &girder = FGirder;
        const QString middle = girder ? FieldText(girder->Span / 2, 1, SystemFormat()) : QString();
        SetCell(table, row, 0, middle);
        for (int column = 1; column < columns; ++column)
            SetCell(table, row, column, QStringLiteral("0"));
        table->setCurrentCell(row, 0);
        return row;
    };
    // The guard inside addRow has ended by now, so GirderChanged runs. The editor then opens on
    // the new row's x.
    connect(FAddPoint, &QPushButton::clicked, this, [this, addRow] {
        addRow(FPoints, 3);
        GirderChanged();
        FPoints->editItem(FPoints->item(FPoints->rowCount() - 1, 0));
    });
    connect(FAddBrace, &QPushButton::clicked, this, [this, addRow] {
        addRow(FBraces, 1);
        GirderChanged();
        FBraces->editItem(FBraces->item(FBraces->rowCount() - 1, 0));
    });
    // Removes the current row, or the last row when none is current, and does nothing on an empty
    // table. Removing a row emits no itemChanged, so GirderChanged is called directly.
    const auto removeRow = [this](QTableWidget *table) {
        if (table->rowCount() == 0)
            return;
        const int row = table->currentRow() >= 0 ? table->currentRow() : table->rowCount() - 1;
        table->removeRow(row);
        GirderChanged();
    };
    connect(FRemovePoint, &QPushButton::clicked, this, [this, removeRow] { removeRow(FPoints); });
    connect(FRemoveBrace, &QPushButton::clicked, this, [this, removeRow] { removeRow(FBraces); });
    return box;
}

QWidget *TGirderDesignWindow::BuildDesignInputs()
{
    auto *grid = new QGridLayout;
    QGroupBox *box = Group(this, QStringLiteral("Design inputs (shared with the Design Check)"), grid);
    // Lb, Cb and the flange choice are left null, so ReadDesignFields keeps their defaults and the
    // top flange.
    FDesign.Fy =
        NewEdit(box, "fyEdit", QStringLiteral("Yield stress of the steel [%1]").arg(ShownUnit(TQuantity::Stress)));
    FDesign.StiffenerSpacing =
        NewEdit(box, "stiffenerEdit",
                QStringLiteral("Clear spacing of transverse stiffeners from each support [%1]; empty: none")
                    .arg(ShownUnit(TQuantity::Length)));
    FDesign.StiffenerSpacing->setPlaceholderText(QStringLiteral("none"));
    FDesign.TensionField = new QCheckBox(QStringLiteral("&Tension field action (interior panels)"), box);
    FDesign.TensionField->setObjectName(QStringLiteral("tensionFieldCheck"));
    FDesign.TensionField->setToolTip(QStringLiteral("Shear strength of the interior web panels with tension field "
                                                    "action (stiffeners needed); the end panels take it without"));
    FDesign.Lrfd = new QRadioButton(QStringLiteral("&LRFD"), box);
    FDesign.Lrfd->setObjectName(QStringLiteral("lrfdRadio"));
    FDesign.Asd = new QRadioButton(QStringLiteral("AS&D"), box);
    FDesign.Asd->setObjectName(QStringLiteral("asdRadio"));
    // LRFD is the method until the document's texts say otherwise.
    FDesign.Lrfd->setChecked(true);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const auto caption = [&](const QString &text, QWidget *buddy) {
        auto *label = new QLabel(text, box);
        label->setBuddy(buddy);
        return label;
    };
    grid->addWidget(caption(QStringLiteral("&F<sub>y</sub>"), FDesign.Fy), 0, 0, right);
    grid->addWidget(FDesign.Fy, 0, 1);
    grid->addWidget(new QLabel(ShownUnit(TQuantity::Stress), box), 0, 2);
    grid->addWidget(caption(QStringLiteral("Stiffener s&pacing a"), FDesign.StiffenerSpacing), 1, 0, right);
    grid->addWidget(FDesign.StiffenerSpacing, 1, 1);
    grid->addWidget(new QLabel(ShownUnit(TQuantity::Length), box), 1, 2);
    grid->addWidget(FDesign.TensionField, 2, 0, 1, 4);
    auto *methods = new QHBoxLayout;
    methods->addWidget(FDesign.Lrfd);
    methods->addWidget(FDesign.Asd);
    methods->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("Method"), box), 3, 0, right);
    grid->addLayout(methods, 3, 1, 1, 3);
    grid->setColumnStretch(3, 1);

    // Each control reports its own key, so DesignChanged rewrites only that key's text.
    connect(FDesign.Fy, &QLineEdit::textEdited, this, [this] { DesignChanged(TDesignKey::Fy); });
    connect(FDesign.StiffenerSpacing, &QLineEdit::textEdited, this,
            [this] { DesignChanged(TDesignKey::StiffenerSpacing); });
    connect(FDesign.TensionField, &QCheckBox::clicked, this, [this] { DesignChanged(TDesignKey::TensionField); });
    for (QRadioButton *radio : {FDesign.Lrfd, FDesign.Asd})
        connect(radio, &QRadioButton::clicked, this, [this] { DesignChanged(TDesignKey::Method); });
    return box;
}

QWidget *TGirderDesignWindow::BuildCharts(const QString &modulePath)
{
    auto *charts = new QWidget(this);
    auto *row = new QHBoxLayout(charts);
    row->setContentsMargins(0, 0, 0, 0);
    const std::array<const char *, 2> names{"momentChartBox", "shearChartBox"};
    const std::array<QString, 2> titles{QStringLiteral("Moment"), QStringLiteral("Shear")};
    // Each chart loads on its own: where it fails, its slot stays null and a message takes its
    // place, and the rest of the window works without it.
    for (std::size_t k = 0; k < FCharts.size(); ++k) {
        auto *layout = new QVBoxLayout;
        QGroupBox *box = Group(charts, titles[k], layout);
        box->setObjectName(QString::fromLatin1(names[k]));
        // Narrow margins, since the chart adds its own.
        layout->setContentsMargins(2, 2, 2, 2); // the chart has margins of its own
        const TDiagramChartLoad load = LoadDiagramChart(modulePath, box, FormFont());
        FCharts[k] = load.Chart;
        if (load.Chart) {
            load.Chart->Widget()->setFocusPolicy(Qt::NoFocus);
            load.Chart->Widget()->setObjectName(QString::fromLatin1(k == 0 ? "momentChart" : "shearChart"));
            layout->addWidget(load.Chart->Widget());
        } else {
            auto *message = new QLabel(QStringLiteral("The diagram cannot be shown: ") + load.Error, box);
            message->setObjectName(QStringLiteral("chartMessage"));
            message->setWordWrap(true);
            message->setTextFormat(Qt::PlainText); // the reason may hold any characters
            message->setAlignment(Qt::AlignCenter);
            layout->addWidget(message);
        }
        row->addWidget(box, 1);
    }
    return charts;
}

QWidget *TGirderDesignWindow::BuildResults()
{
    auto *results = new QWidget(this);
    results->setObjectName(QStringLiteral("results"));
    auto *layout = new QVBoxLayout(results);
    layout->setContentsMargins(0, 0, 0, 0);

    FSummary = new QLabel(results);
    FSummary->setObjectName(QStringLiteral("summaryLabel"));
    FSummary->setWordWrap(true);
    // At least one line tall, so the results do not shift when the summary is cleared.
    FSummary->setMinimumHeight(FSummary->fontMetrics().lineSpacing() + 2);
    layout->addWidget(FSummary);

    const QString ft = ShownUnit(TQuantity::Span);
    const QString kipFt = ShownUnit(TQuantity::Moment);
    const QString kips = ShownUnit(TQuantity::Force);
    const QString in = ShownUnit(TQuantity::Length);
    FSegments = NewTable(results, "segmentsTable",
                         {QStringLiteral("Start [%1]").arg(ft), QStringLiteral("End [%1]").arg(ft),
                          QStringLiteral("Lb [%1]").arg(ft), QStringLiteral("Combination"), QStringLiteral("Cb"),
                          QStringLiteral("Mr [%1]").arg(kipFt), QStringLiteral("Mc [%1]").arg(kipFt),
                          QStringLiteral("Ratio"), QStringLiteral("Governs")},
                         false);
    FSegments->setToolTip(QStringLiteral("Each braced segment under the combination with its largest ratio Mr / Mc"));
    // Three rows to start with; ShowResult refits the table to the segments shown.
    FitRows(FSegments, 3);
    auto *segmentsLayout = new QVBoxLayout;
    QGroupBox *segments = Group(results, QStringLiteral("Braced segments: flexure"), segmentsLayout);
    segmentsLayout->addWidget(FSegments);
    layout->addWidget(segments);

    FShear =
        NewTable(results, "shearTable",
                 {QStringLiteral("Region"), QStringLiteral("Extent [%1]").arg(ft), QStringLiteral("Vr [%1]").arg(kips),
                  QStringLiteral("Vc [%1]").arg(kips), QStringLiteral("Ratio"), QStringLiteral("Tension field")},
                 false);
    FitRows(FShear, 2);
    auto *shearLayout = new QVBoxLayout;
    QGroupBox *shear = Group(results, QStringLiteral("Shear"), shearLayout);
    shearLayout->addWidget(FShear);

    FDeflections = NewTable(results, "deflectionsTable",
                            {QStringLiteral("Under"), QStringLiteral("Deflection [%1]").arg(in),
                             QStringLiteral("Limit [%1]").arg(in), QStringLiteral("Ratio")},
                            false);
    FitRows(FDeflections, 3);
    auto *deflectionLayout = new QVBoxLayout;
    QGroupBox *deflection = Group(results, QStringLiteral("Deflection (service loads)"), deflectionLayout);
    deflectionLayout->addWidget(FDeflections);

    auto *row = new QHBoxLayout;
    // The shear and deflection tables share the row in equal widths.
    row->addWidget(shear, 1);
    row->addWidget(deflection, 1);
    layout->addLayout(row);

    FVerdict = new QLabel(results);
    FVerdict->setObjectName(QStringLiteral("verdictLabel"));
    FVerdict->setMinimumHeight(FVerdict->fontMetrics().lineSpacing() + 2);
    QFont bold = FVerdict->font();
    bold.setBold(true);
    FVerdict->setFont(bold);
    layout->addWidget(FVerdict);
    return results;
}

void TGirderDesignWindow::SetSection(const TTypedSection &typed)
{
    FSection = typed.Section;
    // No section gives a message: a field that does not read is named; otherwise the section's own
    // problem is used.
    FSectionProblem = typed.Section ? QString()
                      : typed.InvalidField.isEmpty()
                          ? typed.Problem
                          : QStringLiteral("%1 is not a valid number yet").arg(typed.InvalidField);
    Recompute();
}

void TGirderDesignWindow::SetDesignTexts(const TDesignTexts &texts)
{
    // Kept whole: DesignChanged then rewrites only the key the user changed, and the rest go back
    // as they came.
    FDesignTexts = texts;
    const TNumberFormat format = SystemFormat();
    const TFillingGuard guard(FFilling);
    TDesignInputs inputs;
    const auto reads = [&](TDesignKey key) {
        // ReadDesignText reports no problem with an empty string, and a good read lands in
        // `inputs`.
        return ReadDesignText(key, texts[key], DesignKeyInfo(key).Name, inputs).empty();
    };
    // A text that does not read stays as it is, so that its message shows and a save keeps it.
    FDesign.Fy->setText(reads(TDesignKey::Fy) ? FieldText(inputs.Fy, 1, format) : texts[TDesignKey::Fy]);
    const bool spacing = reads(TDesignKey::StiffenerSpacing);
    // A text that does not read is shown as it is. A good read with no spacing shows as an empty
    // field, with the "none" placeholder.
    FDesign.StiffenerSpacing->setText(!spacing                  ? texts[TDesignKey::StiffenerSpacing]
                                      : inputs.StiffenerSpacing ? FieldText(*inputs.StiffenerSpacing, 1, format)
                                                                : QString());
    // A tension field or method text that does not read leaves its control as it was.
    if (reads(TDesignKey::TensionField))
        FDesign.TensionField->setChecked(inputs.TensionField);
    if (reads(TDesignKey::Method))
        (inputs.Method == TDesignMethod::Lrfd ? FDesign.Lrfd : FDesign.Asd)->setChecked(true);
    Recompute();
}

void TGirderDesignWindow::DesignChanged(TDesignKey key)
{
    // Screens out changes the window makes itself while filling the controls.
    if (FFilling)
        return;
    const TNumberFormat format = SystemFormat();
    QString unused;
    // Read only to turn the tension field and method into texts; a read failure here is left to
    // Recompute to show.
    const TDesignInputs inputs = ReadDesignFields(FDesign, format, unused);
    const QLineEdit *field = key == TDesignKey::Fy                 ? FDesign.Fy
                             : key == TDesignKey::StiffenerSpacing ? FDesign.StiffenerSpacing
                                                                   : nullptr;
    // Number fields keep the text as typed, so a number that does not read yet is saved and later
    // shown with its message. The choices are written from the inputs that were read.
    FDesignTexts[key] = field ? KeptText(field->text(), format) : DesignText(key, inputs);
    Recompute();
    emit designTextsEdited();
}

void TGirderDesignWindow::SetGirderTexts(const TGirderTexts &texts)
{
    const TNumberFormat format = SystemFormat();
    {
        const TFillingGuard guard(FFilling);
        const auto shown = [&](const QString &text) { return ShownText(text, format); };
        FSpan->setText(shown(texts.Span));
        FDead->setText(shown(texts.Dead));
        FLive->setText(shown(texts.Live));
        FLiveLimit->setText(shown(texts.LiveLimit));
        FTotalLimit->setText(shown(texts.TotalLimit));
        // setRowCount keeps the items of the rows that remain, which SetCell then reuses, and
        // drops the rest.
        FPoints->setRowCount(static_cast<int>(texts.Points.size()));
        for (int row = 0; row < FPoints->rowCount(); ++row) {
            const TGirderTexts::TPointLoadTexts &load = texts.Points[static_cast<std::size_t>(row)];
            SetCell(FPoints, row, 0, shown(load.X));
            SetCell(FPoints, row, 1, shown(load.PD));
            SetCell(FPoints, row, 2, shown(load.PL));
        }
        FBraces->setRowCount(static_cast<int>(texts.Braces.size()));
        for (int row = 0; row < FBraces->rowCount(); ++row)
            SetCell(FBraces, row, 0, shown(texts.Braces[static_cast<std::size_t>(row)]));
        FContinuous->setChecked(texts.ContinuousBracing);
    }
    // setChecked fires no clicked, so the brace controls are set to match here.
    UpdateBraceControls();
    Recompute();
}

TGirderTexts TGirderDesignWindow::GirderTexts() const
{
    const TNumberFormat format = SystemFormat();
    const auto kept = [&](const QString &text) { return KeptText(text, format); };
    TGirderTexts texts;
    texts.Span = kept(FSpan->text());
    texts.Dead = kept(FDead->text());
    texts.Live = kept(FLive->text());
    texts.LiveLimit = kept(FLiveLimit->text());
    texts.TotalLimit = kept(FTotalLimit->text());
    // Braces are kept even under continuous bracing, so unticking the box brings them back.
    for (int row = 0; row < FPoints->rowCount(); ++row)
        texts.Points.push_back(
            {kept(CellText(FPoints, row, 0)), kept(CellText(FPoints, row, 1)), kept(CellText(FPoints, row, 2))});
    for (int row = 0; row < FBraces->rowCount(); ++row)
        texts.Braces.push_back(kept(CellText(FBraces, row, 0)));
    texts.ContinuousBracing = FContinuous->isChecked();
    return texts;
}

void TGirderDesignWindow::GirderChanged()
{
    if (FFilling)
        return;
    Recompute();
    emit girderEdited();
}

void TGirderDesignWindow::UpdateBraceControls()
{
    const bool listed = !FContinuous->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{FBraces, FAddBrace, FRemoveBrace})
        control->setEnabled(listed);
}

TGirderInputs TGirderDesignWindow::ReadGirder(const TNumberFormat &format, QString &error) const
{
    TGirderInputs girder;
    // The reads share `error` in this order: span, loads, point loads, braces, then limits.
    // ValidateGirderInputs runs only when every read succeeded.
    girder.Span = ReadField(FSpan, QStringLiteral("The span"), false, format, error).value_or(0);
    girder.Dead = ReadField(FDead, QStringLiteral("The uniform dead load"), true, format, error).value_or(0);
    girder.Live = ReadField(FLive, QStringLiteral("The uniform live load"), true, format, error).value_or(0);
    for (int row = 0; row < FPoints->rowCount(); ++row) {
        // Row 1 is named "Point load 2", counting from one as the user sees it.
        const QString name = QStringLiteral("Point load %1").arg(row + 1);
        TPointLoad load;
        // A point load's x must be given, while its PD and PL may be empty.
        load.X =
            ReadNumberText(CellText(FPoints, row, 0), name + QStringLiteral(", x"), false, format, error).value_or(0);
        load.PD =
            ReadNumberText(CellText(FPoints, row, 1), name + QStringLiteral(", PD"), true, format, error).value_or(0);
        load.PL =
            ReadNumberText(CellText(FPoints, row, 2), name + QStringLiteral(", PL"), true, format, error).value_or(0);
        girder.Points.push_back(load);
    }
    girder.ContinuousBracing = FContinuous->isChecked();
    for (int row = 0; row < FBraces->rowCount(); ++row) {
        // Braces listed but not used under continuous bracing need not read.
        QString braceError;
        const std::optional<double> x = ReadNumberText(
            CellText(FBraces, row, 0), QStringLiteral("Brace %1").arg(row + 1), false, format, braceError);
        // A brace that fails stops the rating only when the braces are in use. Those that read are
        // still listed and drawn.
        if (!girder.ContinuousBracing && error.isEmpty())
            error = braceError;
        if (x)
            girder.Braces.push_back(*x);
    }
    girder.LiveLimit =
        ReadField(FLiveLimit, QStringLiteral("The live load deflection limit"), false, format, error).value_or(0);
    girder.TotalLimit =
        ReadField(FTotalLimit, QStringLiteral("The total load deflection limit"), false, format, error).value_or(0);
    if (error.isEmpty())
        error = QString::fromStdString(ValidateGirderInputs(girder, format));
    return girder;
}

QString TGirderDesignWindow::Message() const { return FMessage->text(); }

void TGirderDesignWindow::Recompute()
{
    if (!FSpan || !FDesign.Fy)
        return; // still being built
    const TNumberFormat format = SystemFormat();
    QString girderError;
    const TGirderInputs girder = ReadGirder(format, girderError);
    // Kept only when the whole girder read and validated; addRow, the sketch and the deflection
    // limits rely on it.
    FGirder = girderError.isEmpty() ? std::optional(girder) : std::nullopt;
    QString designError;
    const TDesignInputs design = ReadDesignFields(FDesign, format, designError);

    // The sketch needs the girder only; the stiffeners show where their spacing reads.
    std::optional<TElevationInputs> sketch;
    if (FGirder) {
        sketch.emplace();
        sketch->Span = girder.Span;
        for (const TPointLoad &load : girder.Points)
            sketch->Loads.push_back({load.X, load.PD, load.PL});
        sketch->Braces = girder.Braces;
        sketch->ContinuousBracing = girder.ContinuousBracing;
        // The spacing is kept in inches and the sketch works in feet: 60 in. shows as 5 ft.
        if (design.StiffenerSpacing)
            sketch->StiffenerSpacing = *design.StiffenerSpacing / kInchesPerFoot;
    }
    // Null greys the last sketch drawn, without clearing it.
    FElevation->SetInputs(sketch);

    // The section's problem comes first, then the girder's, then the design inputs'; only the
    // first of these is shown.
    const QString error = !FSection ? FSectionProblem : !girderError.isEmpty() ? girderError : designError;
    if (!error.isEmpty()) {
        ClearResults(error);
        return;
    }
    const TGirderOutcome outcome = RunGirder(*FSection, girder, design, format);
    if (!outcome.Result) {
        ClearResults(QString::fromStdString(outcome.Error));
        return;
    }
    ShowResult(*outcome.Result, design);
}

void TGirderDesignWindow::ClearResults(const QString &message)
{
    // No result is kept while the inputs fail.
    FResult.reset();
    FMessage->setText(message);
    FSummary->clear();
    FVerdict->clear();
    for (QTableWidget *table : {FSegments, FShear, FDeflections})
        table->setRowCount(0);
    for (IDiagramChart *chart : FCharts) {
        if (!chart)
            continue;
        // An empty chart still carries its x title, so the axis stays labelled.
        TDiagramChartData empty;
        empty.X.Title = QStringLiteral("x (%1)").arg(ShownUnit(TQuantity::Span));
        chart->Show(empty);
    }
}

void TGirderDesignWindow::ShowResult(const TGirderResult &result, const TDesignInputs &design)
{
    const TNumberFormat format = SystemFormat();
    // The result is kept; FMessage is cleared, since all inputs read and the run succeeded.
    FResult = result;
    FMessage->clear();
    const auto number = [&](double value, int decimals) { return Number(value, decimals, format); };

    FSummary->setText(QStringLiteral("Self weight %1 · M<sub>r,max</sub> = %2 at %3 · V<sub>r,max</sub> = %4")
                          .arg(WithUnit(number(result.SelfWeight, kWeightDecimals), TQuantity::ForcePerLength),
                               WithUnit(number(result.MrMax, kMomentDecimals), TQuantity::Moment),
                               WithUnit(number(result.MrMaxAt, kFeetDecimals), TQuantity::Span),
                               WithUnit(number(result.VrMax, kForceDecimals), TQuantity::Force)));

    FSegments->setRowCount(static_cast<int>(result.Segments.size()));
    // The table is fitted to between 1 and 5 rows: seven segments show five rows, and the rest
    // scroll.
    FitRows(FSegments, std::clamp(static_cast<int>(result.Segments.size()), 1, 5));
    for (int row = 0; row < FSegments->rowCount(); ++row) {
        const TGirderSegment &s = result.Segments[static_cast<std::size_t>(row)];
        SetCell(FSegments, row, 0, number(s.Start, kFeetDecimals));
        SetCell(FSegments, row, 1, number(s.End, kFeetDecimals));
        SetCell(FSegments, row, 2, number(s.Lb, kFeetDecimals));
        SetCell(FSegments, row, 3, CombinationText(s.Combination, format), Qt::AlignCenter);
        SetCell(FSegments, row, 4, number(s.Cb, kRatioDecimals));
        SetCell(FSegments, row, 5, number(s.Mr, kMomentDecimals));
        SetCell(FSegments, row, 6, number(s.Mc, kMomentDecimals));
        SetRatioCell(FSegments, row, 7, s.Ratio, format);
        SetCell(FSegments, row, 8, QString::fromUtf8(LimitStateInfo(s.Governs).ShortWords),
                Qt::AlignLeft | Qt::AlignVCenter);
    }

    const std::optional<double> spacingFeet =
        design.StiffenerSpacing ? std::optional(*design.StiffenerSpacing / kInchesPerFoot) : std::nullopt;
    FShear->setRowCount(static_cast<int>(result.Shear.size()));
    for (int row = 0; row < FShear->rowCount(); ++row) {
        const TShearRegion &region = result.Shear[static_cast<std::size_t>(row)];
        QStringList extents;
        // An end region lists both of its panels, for example "0.00 – 5.00, 35.00 – 40.00".
        for (const TRegionExtent &extent : RegionExtents(region, result.Span, spacingFeet))
            extents << number(extent.From, kFeetDecimals) + QStringLiteral(" – ") + number(extent.To, kFeetDecimals);
        SetCell(FShear, row, 0, QString::fromLatin1(ShearRegionName(region.Kind)), Qt::AlignLeft | Qt::AlignVCenter);
        SetCell(FShear, row, 1, extents.join(QStringLiteral(", ")), Qt::AlignLeft | Qt::AlignVCenter);
        SetCell(FShear, row, 2, number(region.Vr, kForceDecimals));
        SetCell(FShear, row, 3, number(region.Vc, kForceDecimals));
        SetRatioCell(FShear, row, 4, region.Ratio, format);
        SetCell(FShear, row, 5, region.TensionField ? QStringLiteral("yes") : QStringLiteral("no"), Qt::AlignCenter);
    }

    // N is the L / N divisor the user typed, shown beside the limit it gives.
    struct TDeflectionRow {
        QString Under;
        double Value;
        std::optional<double> Limit;
        double N;
    };
    // FGirder is set whenever a result is shown, since Recompute reaches ShowResult only when the
    // girder read; the 0 is a fallback that is not used.
    const std::optional<TGirderInputs> &girder = FGirder;
    // The dead load deflection has no limit, and is shown as the camber.
    const std::array<TDeflectionRow, 3> deflections{
        TDeflectionRow{QStringLiteral("Live"), result.DeflectionLive, result.DeflectionLiveLimit,
                       girder ? girder->LiveLimit : 0},
        TDeflectionRow{QStringLiteral("Dead + live"), result.DeflectionTotal, result.DeflectionTotalLimit,
                       girder ? girder->TotalLimit : 0},
        TDeflectionRow{QStringLiteral("Dead (camber)"), result.DeflectionDead, std::nullopt, 0}};
    FDeflections->setRowCount(static_cast<int>(deflections.size()));
    for (int row = 0; row < FDeflections->rowCount(); ++row) {
        const TDeflectionRow &d = deflections[static_cast<std::size_t>(row)];
        SetCell(FDeflections, row, 0, d.Under, Qt::AlignLeft | Qt::AlignVCenter);
        SetCell(FDeflections, row, 1, number(d.Value, kDeflectionDecimals));
        if (d.Limit) {
            SetCell(FDeflections, row, 2,
                    QStringLiteral("L/%1 = %2")
                        .arg(QString::fromStdString(FormatNumberTrimmed(d.N, 2, format)),
                             number(*d.Limit, kDeflectionDecimals)));
            // A limit of 0 or less gives a ratio of 0. Example: 0.800 in. against L/360 = 1.333
            // in. gives 0.60.
            SetRatioCell(FDeflections, row, 3, *d.Limit > 0 ? d.Value / *d.Limit : 0, format);
        } else {
            SetCell(FDeflections, row, 2, kNone);
            SetCell(FDeflections, row, 3, kNone);
        }
    }

    // The verdict follows result.Ok, and the largest ratio comes from the result.
    FVerdict->setText(result.Ok ? QStringLiteral("The girder is adequate: the largest ratio is %1.")
                                      .arg(number(result.Ratio, kRatioDecimals))
                                : QStringLiteral("The girder is not adequate: the largest ratio is %1.")
                                      .arg(number(result.Ratio, kRatioDecimals)));
    SetColour(FVerdict, result.Ok ? kGood : kBad);
    ShowCharts(result, design);
}

void TGirderDesignWindow::ShowCharts(const TGirderResult &result, const TDesignInputs &design)
{
    if (!FSection || !FGirder)
        return;
    const TNumberFormat format = SystemFormat();
    // Both diagrams are sampled under the governing combination, the one the result names.
    const std::vector<TDiagramPoint> diagram = GirderDiagram(*FSection, *FGirder, result.Governing, kDiagramSamples);
    const QString combination = CombinationText(result.Governing, format);
    const QString xTitle = QStringLiteral("x (%1)").arg(ShownUnit(TQuantity::Span));

    TDiagramChartData moment;
    moment.X.Title = xTitle;
    moment.Y.Title = QStringLiteral("M (%1)").arg(ShownUnit(TQuantity::Moment));
    moment.Diagram.Name = QStringLiteral("M under %1").arg(combination);
    double top = 0;
    for (const TDiagramPoint &p : diagram) {
        moment.Diagram.Points.append({p.X, p.M});
        // The y axis reaches the larger of the largest |M| and the largest Mc. Example: 800 and
        // 950 kip-ft give 950 × 1.1 = 1045 before SetRoundAxis rounds it.
        top = std::max(top, std::abs(p.M));
    }
    TChartLine strength{{}, QStringLiteral("available strength ") + MomentSymbol(design.Method)};
    for (const TGirderSegment &s : result.Segments) {
        // One step for each braced segment, at its available strength Mc.
        AppendStep(strength.Points, s.Start, s.End, s.Mc);
        top = std::max(top, s.Mc);
    }
    moment.Strengths = {strength};
    SetRoundAxis(moment.X, result.Span, kChartIntervals, format);
    SetRoundAxis(moment.Y, top * kChartHeadroom, kChartIntervals, format);

    TDiagramChartData shear;
    // The shear chart shares the moment chart's x axis.
    shear.X = moment.X;
    shear.Y.Title = QStringLiteral("V (%1)").arg(ShownUnit(TQuantity::Force));
    shear.Diagram.Name = QStringLiteral("V under %1").arg(combination);
    double reach = 0;
    for (const TDiagramPoint &p : diagram) {
        shear.Diagram.Points.append({p.X, p.V});
        reach = std::max(reach, std::abs(p.V));
    }
    // +Vc and -Vc along the regions, left to right.
    const std::optional<double> spacingFeet =
        design.StiffenerSpacing ? std::optional(*design.StiffenerSpacing / kInchesPerFoot) : std::nullopt;
    std::vector<std::pair<TRegionExtent, double>> pieces;
    for (const TShearRegion &region : result.Shear) {
        for (const TRegionExtent &extent : RegionExtents(region, result.Span, spacingFeet))
            pieces.push_back({extent, region.Vc});
        reach = std::max(reach, region.Vc);
    }
    // The end panels lie at both ends of the span, so the pieces are sorted by their start.
    // Example: [0, 5], [35, 40] and [5, 35] are drawn as 0–5, 5–35, 35–40.
    std::sort(pieces.begin(), pieces.end(), [](const auto &a, const auto &b) { return a.first.From < b.first.From; });
    TChartLine upper{{}, QStringLiteral("available strength ±") + ShearSymbol(design.Method)};
    // The lower line mirrors the upper at −Vc and has no name of its own.
    TChartLine lower;
    for (const auto &[extent, Vc] : pieces) {
        AppendStep(upper.Points, extent.From, extent.To, Vc);
        AppendStep(lower.Points, extent.From, extent.To, -Vc);
    }
    shear.Strengths = {upper, lower};
    // Half the intervals of the moment axis.
    SetRoundAxis(shear.Y, reach * kChartHeadroom, kChartIntervals / 2, format, true);

    for (std::size_t k = 0; k < FCharts.size(); ++k) {
        // A chart that did not load is skipped.
        if (FCharts[k])
            FCharts[k]->Show(k == 0 ? moment : shear);
    }
}

QWidget *CreateGirderDesignTool(IToolHost &host)
{
    // Parented to the host's window, which then owns it.
    auto *window = new TGirderDesignWindow(host.HostWindow());
    TToolState &state = host.ToolState();
    // The design texts are set before the section, so the first recompute with a section already
    // has the document's inputs.
    window->SetDesignTexts(state.DesignTexts());
    window->SetSection(state.TypedSection());
    // It follows the plates as typed, as the drawing does.
    QObject::connect(&state, &TToolState::typedChanged, window,
                     [window, &state] { window->SetSection(state.TypedSection()); });
    QObject::connect(window, &TGirderDesignWindow::designTextsEdited, window,
                     [window, &state] { state.SetDesignTexts(window->DesignTexts(), window); });
    // The window passes itself as `by`, so its own change is not filled back into the controls,
    // which would rewrite the field being typed in.
    QObject::connect(&state, &TToolState::designTextsChanged, window, [window, &state](const QObject *by) {
        if (by != window) // the window's own change is on show already
            window->SetDesignTexts(state.DesignTexts());
    });
    // The girder texts come last, and filling them recomputes once more with everything in place.
    window->SetGirderTexts(state.GirderTexts());
    QObject::connect(window, &TGirderDesignWindow::girderEdited, window,
                     [window, &state] { state.SetGirderTexts(window->GirderTexts(), window); });
    QObject::connect(&state, &TToolState::girderTextsChanged, window, [window, &state](const QObject *by) {
        if (by != window)
            window->SetGirderTexts(state.GirderTexts());
    });
    return window;
}

} // namespace sp
