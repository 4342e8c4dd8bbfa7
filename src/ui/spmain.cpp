#include "ui/spmain.h"

#include "ui/about.h"
#include "ui/actionlink.h"
#include "ui/designcheck.h"
#include "ui/girdersearch.h"
#include "ui/sectiondrawing.h"
#include "ui/startup.h"
#include "ui/svgicon.h"
#include "ui/documentdialogs.h"
#include "ui/application.h"
#include "ui/formfont.h"
#include "ui/groupboxstyle.h"
#include "ui/nomenclature.h"
#include "ui/tray.h"
#include "ui_spmain.h"

#include "check/checkreport.h"
#include "drawing/drawing.h"
#include "document/calculationrun.h"
#include "document/drawingpaint.h"
#include "engine/fields.h"
#include "sp_config.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QClipboard>
#include <QStringList>
#include <QDate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusTipEvent>
#include <QUrl>

namespace sp {

TMainGUI *MainGUI = nullptr;

namespace {

// The application's hint line: every status tip of the program, from a control under the
// pointer or a highlighted menu item, whatever window it belongs to, ends in panel 0.
class HintRelay : public QObject {
public:
    explicit HintRelay(TMainGUI *form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::StatusTip)
            return false;
        form_->OnHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true; // no temporary status-bar message over the panels
    }

private:
    TMainGUI *form_;
};

struct QuickPanelRow {
    QLabel *Label;
    const TFieldInfo *Field; // shown with the report's decimals
};

// The thirteen value labels in the order they are written, with their quantities.
std::array<QuickPanelRow, 13> QuickPanelRows(const Ui::TMainGUI &ui)
{
    return {{{ui.ixLabel, &SectionField("Ix")},
             {ui.sxcLabel, &SectionField("Sxc")},
             {ui.sxtLabel, &SectionField("Sxt")},
             {ui.rxLabel, &SectionField("rx")},
             {ui.zxLabel, &SectionField("Zx")},
             {ui.iyLabel, &SectionField("Iy")},
             {ui.sycLabel, &SectionField("Syc")},
             {ui.sytLabel, &SectionField("Syt")},
             {ui.ryLabel, &SectionField("ry")},
             {ui.zyLabel, &SectionField("Zy")},
             {ui.rtsLabel, &SectionField("rts")},
             {ui.jLabel, &SectionField("J")},
             {ui.cwLabel, &SectionField("Cw")}}};
}

// Large values (a warping constant of eight digits and more) are wider than the value
// labels, which end at the panel's edge: they are drawn smaller rather than losing digits.
constexpr int kSmallestValuePixels = 7;

void SetValueText(QLabel *label, const QString &text)
{
    QFont font = FormFont();
    const int room = label->contentsRect().width();
    while (font.pixelSize() > kSmallestValuePixels && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->setText(text);
}

// The character a key press types, as far as this window cares: both Enter keys type a
// carriage return.
QChar TypedChar(const QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return u'\r';
    const QString text = event->text();
    return text.size() == 1 ? text.front() : QChar();
}

// Calls f with the text field as its own type; false when w is no text field.
template <typename F> bool WithTextField(QWidget *w, F &&f)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        f(edit);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
        f(memo);
    else if (auto *pane = qobject_cast<QTextEdit *>(w))
        f(pane);
    else
        return false;
    return true;
}

bool HasSelection(const QLineEdit *edit) { return edit->hasSelectedText(); }

template <typename T> bool HasSelection(const T *text) { return text->textCursor().hasSelection(); }

// The icon's three settings go with the Minimize to Tray option: all on, or all off.
void SwitchTrayIcon(TTrayIcon &icon, bool on)
{
    icon.SetMinimizeToTray(on);
    icon.SetEnabled(on);
    icon.SetIconVisible(on);
}

} // namespace

TMainGUI::TMainGUI(QWidget *parent, IDocumentDialogs *dialogs)
    : QMainWindow(parent), ui(std::make_unique<Ui::TMainGUI>())
{
    ui->setupUi(this);
    SetDesignedIcons(this);
    setWindowTitle(QStringLiteral(SP_PRODUCT_NAME));
    // The task bar names the program by the application title, not by the caption.
    setWindowIconText(QString::fromUtf8(kApplicationTitle));
    ui->About1->setStatusTip(QStringLiteral("About " SP_MAKER_NAME " " SP_PRODUCT_NAME));
    for (const TPlateInfo &plate : kPlates)
        FPlateFields[static_cast<std::size_t>(plate.Plate)] = findChild<QLineEdit *>(QLatin1String(plate.FieldName));
    if (!dialogs) {
        FOwnDialogs = std::make_unique<TDocumentDialogs>(this, ui->outputRE);
        dialogs = FOwnDialogs.get();
    }
    FDialogs = dialogs;
    FDocument = std::make_unique<TDocument>(static_cast<IDocumentFields &>(*this), *dialogs);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    setFont(FormFont());
    ui->UserCommentsMemo1->setFont(FormFont(kTextFontPixels));
    ui->outputRE->setFont(FormFont(kTextFontPixels));
    // Menus are windows of their own and do not inherit the window's font.
    for (QMenu *menu : findChildren<QMenu *>())
        menu->setFont(FormFont());
    // The frames' top lines run level with the top edge of the quick-output panel.
    auto *groupBoxStyle = new TGroupBoxStyle(ui->OutputPanel->y() - ui->CompressionFlangeGroupBox->y(), this);
    for (QGroupBox *box : ui->centralwidget->findChildren<QGroupBox *>())
        box->setStyle(groupBoxStyle);

    for (QToolButton *button : ui->ToolBar1->findChildren<QToolButton *>()) {
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        button->setFocusPolicy(Qt::NoFocus);
    }
    ui->UpdateButton->setIconSize(QSize(16, 16));
    ui->OnlineHelp1->setStatusTip(QStringLiteral("Get help online from " SP_HELP_SITE_URL));

    LinkDesignedItems(this);
    BindHandlers();
    CreateTrayIcon();
    CreateToolsMenu();

    ui->StatusBar1->setFixedHeight(19);
    setFixedSize(674, ui->MainMenu1->sizeHint().height() + 581);
    CentreOnScreen(this);

    FHintRelay = new HintRelay(this);
    FormCreate(this);
    ui->bfcEdit->setFocus();
}

TMainGUI::~TMainGUI()
{
    // The controls are deleted after this body; the focus leaving one of them must not
    // reach UpdateEditActions, which reads them.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

QLineEdit *TMainGUI::PlateField(TPlate plate) const { return FPlateFields[static_cast<std::size_t>(plate)]; }

// The tracked inputs but the memo, whose mark lives in its document.
std::array<QLineEdit *, kPlateCount + 1> TMainGUI::TrackedLineEdits() const
{
    std::array<QLineEdit *, kPlateCount + 1> edits;
    std::copy(FPlateFields.begin(), FPlateFields.end(), edits.begin());
    edits.back() = ui->designbyEdit;
    return edits;
}

QLabel *TMainGUI::StatusPanel(int index) const
{
    const std::array<QLabel *, 3> panels{ui->StatusPanel0, ui->StatusPanel1, ui->StatusPanel2};
    return panels.at(static_cast<std::size_t>(index));
}

QString TMainGUI::StatusPanelText(int index) const { return StatusPanel(index)->text(); }

void TMainGUI::SetStatusPanel(int index, const QString &text) { StatusPanel(index)->setText(text); }

void TMainGUI::BindHandlers()
{
    auto bindAction = [this](QAction *action, void (TMainGUI::*handler)(QObject *)) {
        connect(action, &QAction::triggered, this, [this, action, handler] { (this->*handler)(action); });
    };
    auto bindButton = [this](QAbstractButton *button, void (TMainGUI::*handler)(QObject *)) {
        connect(button, &QAbstractButton::clicked, this, [this, button, handler] { (this->*handler)(button); });
    };

    bindAction(ui->FileNew, &TMainGUI::FileNewExecute);
    bindAction(ui->FileOpen, &TMainGUI::FileOpenExecute);
    bindAction(ui->FileSave, &TMainGUI::FileSaveExecute);
    bindAction(ui->FileSaveAs, &TMainGUI::FileSaveAsExecute);
    bindAction(ui->FilePrint, &TMainGUI::Print1Click);
    bindAction(ui->FilePrintSetup, &TMainGUI::PrintSetup1Click);
    bindAction(ui->Exit1, &TMainGUI::Exit1Click);
    bindAction(ui->Clear1, &TMainGUI::Clear1Click);
    bindAction(ui->OnlineHelp1, &TMainGUI::OnlineHelp1Click);
    bindAction(ui->Nomenclature1, &TMainGUI::Nomenclature1Click);
    bindAction(ui->About1, &TMainGUI::About1Click);

    bindAction(ui->UseEnterKeyasTab1, &TMainGUI::UseEnterKeyasTab1Click);
    bindButton(ui->EnterAsTabToolButton, &TMainGUI::UseEnterKeyasTab1Click);
    bindAction(ui->ShowQuickOutput1, &TMainGUI::ShowQuickOutput1Click);
    bindButton(ui->ShowQuickOutputToolButton, &TMainGUI::ShowQuickOutput1Click);
    bindAction(ui->MinimizetoTray1, &TMainGUI::MinimizetoTray1Click);
    bindButton(ui->MinimizeToTrayToolButton, &TMainGUI::MinimizetoTray1Click);
    bindAction(ui->AddDesignandCheckbytoOutputHeader1, &TMainGUI::AddDesignandCheckbytoOutputHeader1Click);
    bindButton(ui->DesignByToolButton, &TMainGUI::AddDesignandCheckbytoOutputHeader1Click);

    bindButton(ui->UpdateButton, &TMainGUI::UpdateButtonClick);
    // Clicks only: a state set from code raises no click. The label follows every change.
    bindButton(ui->cbWeb, &TMainGUI::cbWebClick);
    connect(ui->cbWeb, &QCheckBox::toggled, this, &TMainGUI::UpdateWebLabel);
    bindButton(ui->cbTensionFlange, &TMainGUI::cbTensionFlangeClick);
    for (QLineEdit *edit : {ui->bfcEdit, ui->tfcEdit})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { cbTensionFlangeClick(edit); });

    // Enter as Tab on the plate fields; the modified check on leaving any tracked input;
    // the designed pop-up menus instead of the built-in ones.
    for (QLineEdit *edit : TrackedLineEdits())
        edit->installEventFilter(this);
    // Mouse context menus arrive at a text area's viewport, keyboard ones at the area.
    for (QWidget *w : {static_cast<QWidget *>(ui->UserCommentsMemo1), ui->UserCommentsMemo1->viewport(),
                       static_cast<QWidget *>(ui->outputRE), ui->outputRE->viewport()})
        w->installEventFilter(this);

    connect(ui->EditCut1, &QAction::triggered, this, &TMainGUI::EditCut);
    connect(ui->EditCopy1, &QAction::triggered, this, &TMainGUI::EditCopy);
    connect(ui->EditPaste1, &QAction::triggered, this, &TMainGUI::EditPaste);
    connect(ui->EditSelectAll1, &QAction::triggered, this, &TMainGUI::EditSelectAll);
    connect(qApp, &QApplication::focusChanged, this, &TMainGUI::UpdateEditActions);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TMainGUI::UpdateEditActions);
    for (QLineEdit *edit : TrackedLineEdits())
        connect(edit, &QLineEdit::selectionChanged, this, &TMainGUI::UpdateEditActions);
    connect(ui->UserCommentsMemo1, &QPlainTextEdit::selectionChanged, this, &TMainGUI::UpdateEditActions);
    connect(ui->outputRE, &QTextEdit::selectionChanged, this, &TMainGUI::UpdateEditActions);
    for (QMenu *menu : {ui->Edit1, ui->PopupMenu1, ui->PopupMenu3})
        connect(menu, &QMenu::aboutToShow, this, &TMainGUI::UpdateEditActions);
    UpdateEditActions();
}

bool TMainGUI::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (std::find(FPlateFields.begin(), FPlateFields.end(), watched) == FPlateFields.end())
            break;
        QChar key = TypedChar(static_cast<QKeyEvent *>(event));
        if (key.isNull())
            break;
        FormKeyPress(watched, key);
        return key.isNull();
    }
    case QEvent::FocusOut: {
        // Leaving for another control counts; a menu opening or another window taking
        // the focus does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (watched != ui->outputRE && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason
            && reason != Qt::MenuBarFocusReason)
            InputChangedExecute(watched);
        break;
    }
    case QEvent::ContextMenu: {
        const bool pane = watched == ui->outputRE || watched == ui->outputRE->viewport();
        QMenu *menu = pane ? ui->PopupMenu3 : ui->PopupMenu1;
        menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainGUI::keyPressEvent(QKeyEvent *event)
{
    // The window's own key press: only while no control holds the focus (a control's
    // unhandled key also ends up here, and keeps its own handling).
    QWidget *focus = focusWidget();
    if (!focus || focus == this) {
        QChar key = TypedChar(event);
        if (!key.isNull()) {
            FormKeyPress(this, key);
            if (key.isNull())
                return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

// ---- Window ----

void TMainGUI::FormCreate(QObject *)
{
    FDocument->Reset();                   // Clear Fields, "untitled", clean
    qApp->installEventFilter(FHintRelay); // OnHint; installing again moves it to the front
}

void TMainGUI::FormKeyPress(QObject *, QChar &Key)
{
    if (Key == u'\r' && ui->UseEnterKeyasTab1->isChecked()) {
        Key = QChar();
        focusNextChild();
    }
}

void TMainGUI::OnHint(const QString &Hint) { SetStatusPanel(0, Hint); }

// ---- Options ----

// The item and the button toggle themselves before their click arrives; from code the
// option turns over from the item's state. Both end in the new state, which is returned.
bool TMainGUI::ToggleOption(QObject *Sender, QAction *item, QAbstractButton *button)
{
    const bool on = Sender == item ? item->isChecked() : Sender == button ? button->isChecked() : !item->isChecked();
    item->setChecked(on);
    button->setChecked(on);
    return on;
}

void TMainGUI::UseEnterKeyasTab1Click(QObject *Sender)
{
    // Read at each key press: nothing else to do.
    ToggleOption(Sender, ui->UseEnterKeyasTab1, ui->EnterAsTabToolButton);
}

void TMainGUI::ShowQuickOutput1Click(QObject *Sender)
{
    ui->OutputPanel->setVisible(ToggleOption(Sender, ui->ShowQuickOutput1, ui->ShowQuickOutputToolButton));
}

void TMainGUI::MinimizetoTray1Click(QObject *Sender)
{
    const bool on = ToggleOption(Sender, ui->MinimizetoTray1, ui->MinimizeToTrayToolButton);
    SwitchTrayIcon(*CoolTrayIcon1, on);
}

void TMainGUI::AddDesignandCheckbytoOutputHeader1Click(QObject *Sender)
{
    const bool on = ToggleOption(Sender, ui->AddDesignandCheckbytoOutputHeader1, ui->DesignByToolButton);
    ui->Label13->setVisible(on);
    ui->designbyEdit->setVisible(on); // keeps its text, still saved and read
}

// ---- Plate check boxes ----

void TMainGUI::UpdateWebLabel()
{
    ui->Label9->setText(ui->cbWeb->isChecked() ? QStringLiteral("Depth, d") : QStringLiteral("Height, hw"));
}

void TMainGUI::cbWebClick(QObject *)
{
    // The run reads the box itself; clicking it is no change of the inputs.
    UpdateWebLabel();
}

void TMainGUI::cbTensionFlangeClick(QObject *)
{
    if (!ui->cbTensionFlange->isChecked())
        return;
    ui->bftEdit->setText(ui->bfcEdit->text());
    ui->tftEdit->setText(ui->tfcEdit->text());
    FDocument->MarkModified();
}

// ---- Calculation run ----

TCalcInputs TMainGUI::ReadCalcInputs() const
{
    TCalcInputs plates;
    for (const TPlateInfo &plate : kPlates)
        plates.Texts[plate.Plate] = PlateField(plate.Plate)->text().toStdString();
    plates.UseBeamDepth = ui->cbWeb->isChecked();
    return plates;
}

TRunInputs TMainGUI::ReadRunInputs() const
{
    TRunInputs inputs;
    inputs.Plates = ReadCalcInputs();
    inputs.DesignBy = ui->designbyEdit->text().toStdString();
    inputs.Comments = ui->UserCommentsMemo1->toPlainText().toStdString();
    inputs.AddDesignBy = ui->AddDesignandCheckbytoOutputHeader1->isChecked();
    if (FDesignCheckInReport->isChecked())
        SetDesignCheck(inputs, FDesignTexts);
    return inputs;
}

void TMainGUI::UpdateButtonClick(QObject *)
{
    const TRunInputs inputs = ReadRunInputs();
    const QDate today = QDate::currentDate();
    const TRunOutput run = RunCalculation(inputs, QLocale::system(), today);
    if (!run.Ok()) {
        // The warning separates its lines with bare carriage returns.
        QMessageBox::critical(this, QStringLiteral("Error"), ScreenText(QString::fromStdString(run.Warning)),
                              QMessageBox::Ok);
        return;
    }
    FillQuickPanel(*run.Calculation.Section, run.NumberFormat);
    FLastSection = run.Calculation.Section;
    FLastCalcInputs = ReadCalcInputs();
    if (FDesignCheckWindow)
        FDesignCheckWindow->SetSection(&*FLastSection);
    ui->outputRE->setPlainText(QString::fromStdString(run.ReportText)); // replaces the previous report whole
    FReportRun = inputs;
    FReportDate = today;
    FDocument->Calculated(); // empties "Modified"; the flag stays, so the prompts still come
}

void TMainGUI::UpdateReportDesignCheck()
{
    if (!FReportRun || !FReportRun->DesignCheck)
        return;
    // The same run with the new inputs: the report above the block comes out as it was.
    SetDesignCheck(*FReportRun, FDesignTexts);
    const TRunOutput run = RunCalculation(*FReportRun, QLocale::system(), FReportDate);
    QScrollBar *bars[] = {ui->outputRE->verticalScrollBar(), ui->outputRE->horizontalScrollBar()};
    const int positions[] = {bars[0]->value(), bars[1]->value()};
    ui->outputRE->setPlainText(QString::fromStdString(run.ReportText));
    for (std::size_t k = 0; k < std::size(bars); ++k)
        bars[k]->setValue(positions[k]); // the reader stays where they were
}

void TMainGUI::FillQuickPanel(const TSection &S, const TNumberFormat &format)
{
    for (const QuickPanelRow &row : QuickPanelRows(*ui))
        SetValueText(row.Label,
                     QString::fromStdString(FormatNumber(S.*row.Field->Value, row.Field->ReportDecimals, format)));
}

// ---- Document commands ----

void TMainGUI::ClearInputModifiedMarks()
{
    for (QLineEdit *edit : TrackedLineEdits())
        edit->setModified(false);
    ui->UserCommentsMemo1->document()->setModified(false);
}

void TMainGUI::InputChangedExecute(QObject *) { FDocument->InputChanged(); }

void TMainGUI::Clear1Click(QObject *) { FDocument->ClearFields(); }

void TMainGUI::FileNewExecute(QObject *) { FDocument->New(); }
void TMainGUI::FileOpenExecute(QObject *) { FDocument->Open(); }
void TMainGUI::FileSaveExecute(QObject *) { FDocument->Save(); }
void TMainGUI::FileSaveAsExecute(QObject *) { FDocument->SaveAs(); }
void TMainGUI::Print1Click(QObject *) { FDocument->Print(); }
void TMainGUI::PrintSetup1Click(QObject *) { FDocument->PrintSetup(); }

void TMainGUI::Exit1Click(QObject *)
{
    close(); // the close prompt decides
}

void TMainGUI::FormCloseQuery(QObject *, bool &CanClose) { CanClose = FDocument->CloseQuery(); }

void TMainGUI::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    FormCloseQuery(this, canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

// ---- The window's fields for the document commands ----

TInputFileData TMainGUI::Inputs() const
{
    TInputFileData data;
    for (const TPlateInfo &plate : kPlates)
        data.PlateTexts[plate.Plate] = PlateField(plate.Plate)->text();
    data.UseBeamDepth = ui->cbWeb->isChecked();
    data.UseCompressionFlange = ui->cbTensionFlange->isChecked();
    data.DesignBy = ui->designbyEdit->text();
    data.Design = FDesignTexts;
    const QString comments = ui->UserCommentsMemo1->toPlainText();
    if (!comments.isEmpty()) // an empty memo holds no lines
        data.Comments = comments.split(QLatin1Char('\n'));
    return data;
}

void TMainGUI::SetInputs(const TInputFileData &data)
{
    // In the reader's order. The tension flange box is set from code after its fields, so
    // the copy does not run and the values read stay.
    for (const TPlate plate : {TPlate::Bfc, TPlate::Tfc, TPlate::Web, TPlate::Tw})
        PlateField(plate)->setText(data.PlateTexts[plate]);
    ui->cbWeb->setChecked(data.UseBeamDepth);
    for (const TPlate plate : {TPlate::Bft, TPlate::Tft})
        PlateField(plate)->setText(data.PlateTexts[plate]);
    ui->cbTensionFlange->setChecked(data.UseCompressionFlange);
    ui->designbyEdit->setText(data.DesignBy);
    FDesignTexts = data.Design;
    if (FDesignCheckWindow)
        FDesignCheckWindow->SetInputs(FDesignTexts);
    ui->UserCommentsMemo1->setPlainText(data.Comments.join(QLatin1Char('\n')));
}

void TMainGUI::EmptyFields()
{
    ui->outputRE->clear();
    ui->UserCommentsMemo1->clear();
    ui->designbyEdit->clear();
    ui->bfcEdit->clear();
    ui->tfcEdit->clear();
    ui->cbWeb->setChecked(false);
    ui->webEdit->clear();
    ui->twEdit->clear();
    ui->cbTensionFlange->setChecked(false);
    ui->bftEdit->clear();
    ui->tftEdit->clear();
    for (const QuickPanelRow &row : QuickPanelRows(*ui))
        SetValueText(row.Label, QString());
    // The report is gone, and with it the section the check rated; its inputs go back to
    // the defaults with the other fields.
    FLastSection.reset();
    FLastCalcInputs.reset();
    FReportRun.reset();
    FDesignTexts = TDesignTexts();
    if (FDesignCheckWindow) {
        FDesignCheckWindow->SetInputs(FDesignTexts);
        FDesignCheckWindow->SetSection(nullptr);
    }
}

QString TMainGUI::ReportText() const { return ui->outputRE->toPlainText(); }

void TMainGUI::SetStatusText(int panel, const QString &text) { SetStatusPanel(panel, text); }

bool TMainGUI::AnyInputModified() const
{
    const auto edits = TrackedLineEdits();
    return ui->UserCommentsMemo1->document()->isModified()
           || std::any_of(edits.begin(), edits.end(), [](const QLineEdit *edit) { return edit->isModified(); });
}

// ---- Tools ----

void TMainGUI::CreateToolsMenu()
{
    auto *tools = new QMenu(QStringLiteral("&Tools"), this);
    tools->setObjectName(QStringLiteral("Tools1"));
    tools->setFont(FormFont());
    ui->MainMenu1->insertMenu(ui->Help1->menuAction(), tools);

    QAction *drawing = tools->addAction(QStringLiteral("Section &Drawing"));
    drawing->setObjectName(QStringLiteral("SectionDrawing1"));
    drawing->setStatusTip(QStringLiteral("Show the section to scale, dimensioned, as you type"));
    connect(drawing, &QAction::triggered, this, [this, drawing] { SectionDrawing1Click(drawing); });

    QAction *check = tools->addAction(QStringLiteral("Design &Check\u2026"));
    check->setObjectName(QStringLiteral("DesignCheck1"));
    check->setStatusTip(QStringLiteral("Rate the girder in flexure and shear"));
    connect(check, &QAction::triggered, this, [this, check] { DesignCheck1Click(check); });

    QAction *search = tools->addAction(QStringLiteral("&Find Lightest Girder\u2026"));
    search->setObjectName(QStringLiteral("FindLightestGirder1"));
    search->setStatusTip(QStringLiteral("Search stocked plates for the lightest girder that meets your requirements"));
    connect(search, &QAction::triggered, this, [this, search] { FindLightestGirder1Click(search); });

    auto *exportDrawing = new QAction(QStringLiteral("&Export Drawing\u2026"), this);
    exportDrawing->setObjectName(QStringLiteral("ExportDrawing1"));
    exportDrawing->setStatusTip(QStringLiteral("Save the section drawing as SVG, PNG or PDF"));
    const QList<QAction *> fileItems = ui->File1->actions();
    ui->File1->insertAction(fileItems.value(fileItems.indexOf(ui->SaveAs1) + 1), exportDrawing); // after Save As
    connect(exportDrawing, &QAction::triggered, this, [this, exportDrawing] { ExportDrawing1Click(exportDrawing); });

    // The drawing follows the fields as they are typed; the check says when they have left
    // its section behind.
    for (QLineEdit *edit : FPlateFields) {
        connect(edit, &QLineEdit::textChanged, this, &TMainGUI::UpdateDrawing);
        connect(edit, &QLineEdit::textChanged, this, &TMainGUI::UpdateCheckedSection);
    }
    connect(ui->cbWeb, &QCheckBox::toggled, this, &TMainGUI::UpdateDrawing);
    connect(ui->cbWeb, &QCheckBox::toggled, this, &TMainGUI::UpdateCheckedSection);
    // The pane's text changes by Calculate, Open and Clear alike.
    connect(ui->outputRE, &QTextEdit::textChanged, this, &TMainGUI::UpdateOutputScrollBar);

    ui->Options1->addSeparator();
    FDesignCheckInReport = ui->Options1->addAction(QStringLiteral("Design Check in &Report"));
    FDesignCheckInReport->setObjectName(QStringLiteral("DesignCheckinReport1"));
    FDesignCheckInReport->setCheckable(true);
    FDesignCheckInReport->setStatusTip(QStringLiteral("Add the design check after the report at the next Calculate"));
}

void TMainGUI::DesignCheck1Click(QObject *)
{
    if (!FDesignCheckWindow) {
        // Created on first use: the charts cost nothing at start-up.
        FDesignCheckWindow = new TDesignCheckWindow(this);
        FDesignCheckWindow->SetInputs(FDesignTexts);
        FDesignCheckWindow->SetSection(FLastSection ? &*FLastSection : nullptr);
        connect(FDesignCheckWindow, &TDesignCheckWindow::inputsChanged, this, [this] {
            FDesignTexts = FDesignCheckWindow->Texts();
            FDocument->MarkModified();
            UpdateReportDesignCheck();
        });
        UpdateCheckedSection();
        ShowToolWindow(FDesignCheckWindow, false);
        return;
    }
    ShowToolWindow(FDesignCheckWindow, true);
}

void TMainGUI::UpdateCheckedSection()
{
    if (!FDesignCheckWindow || !FLastCalcInputs)
        return;
    const TCalcInputs typed = ReadCalcInputs();
    FDesignCheckWindow->SetSectionStale(typed.Texts != FLastCalcInputs->Texts
                                        || typed.UseBeamDepth != FLastCalcInputs->UseBeamDepth);
}

void TMainGUI::ShowToolWindow(QWidget *window, bool placed)
{
    if (!placed) {
        // What a tool window should leave in sight: the inputs, the comments, Calculate.
        QList<QRect> fields;
        for (QWidget *field :
             std::initializer_list<QWidget *>{ui->CompressionFlangeGroupBox, ui->WebGroupBox, ui->TensionFlangeGroupBox,
                                              ui->UserCommentsGroupBox, ui->designbyEdit, ui->UpdateButton}) {
            if (field->isVisible())
                fields.append(QRect(field->mapToGlobal(QPoint(0, 0)), field->size()));
        }
        const QList<const QWidget *> others{FDesignCheckWindow, FSectionDrawingWindow, FGirderSearchDialog};
        PlaceToolWindow(window, this, fields, others);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void TMainGUI::UpdateOutputScrollBar()
{
    const QString text = ui->outputRE->toPlainText();
    // The block's head, as the block writer makes it, ends the designed report.
    static const QString head = [] {
        QStringList lines;
        for (const std::string &line : BuildDesignCheckErrorLines(std::string()))
            lines << QString::fromStdString(line);
        return QLatin1Char('\n') + lines.mid(0, 4).join(QLatin1Char('\n')) + QLatin1Char('\n');
    }();
    const qsizetype at = text.lastIndexOf(head);
    bool wide = false;
    if (at >= 0) {
        const QFontMetrics metrics(ui->outputRE->document()->defaultFont());
        // The room a line has: the viewport less the document's margins on both sides.
        const int room = ui->outputRE->viewport()->width() - 2 * int(ui->outputRE->document()->documentMargin());
        for (QStringView line : QStringView(text).mid(at + 1).split(QLatin1Char('\n'))) {
            if (metrics.horizontalAdvance(line.toString()) > room) {
                wide = true;
                break;
            }
        }
    }
    ui->outputRE->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

namespace {

// The fields as typed, computed: a section, or the field that is not a number yet (its
// symbol), or the run's message for a section that cannot be drawn.
struct TTypedSection {
    std::optional<TSection> Section;
    QString InvalidField;
    QString Problem;
};

TTypedSection ComputeTypedSection(const TCalcInputs &inputs)
{
    TTypedSection typed;
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    const TCalcResult result = CalculateSection(inputs, format);
    if (result.Ok()) {
        typed.Section = result.Section;
        return typed;
    }
    for (const TPlate plate : kConversionOrder) {
        if (!ParseFloat(inputs.Texts[plate], format).Ok) {
            typed.InvalidField = QString::fromLatin1(PlateInfo(plate).Symbol);
            return typed;
        }
    }
    typed.Problem = QString::fromStdString(result.Error);
    return typed;
}

} // namespace

void TMainGUI::UpdateDrawing()
{
    if (!FSectionDrawingWindow)
        return;
    const TTypedSection typed = ComputeTypedSection(ReadCalcInputs());
    if (typed.Section)
        FSectionDrawingWindow->ShowSection(*typed.Section, ui->cbWeb->isChecked());
    else if (!typed.InvalidField.isEmpty())
        FSectionDrawingWindow->ShowInvalid(typed.InvalidField);
    else
        FSectionDrawingWindow->ShowNote(typed.Problem);
}

void TMainGUI::SectionDrawing1Click(QObject *)
{
    if (!FSectionDrawingWindow) {
        FSectionDrawingWindow = new TSectionDrawingWindow(this);
        connect(FSectionDrawingWindow, &TSectionDrawingWindow::exportRequested, this,
                [this] { ExportDrawing1Click(FSectionDrawingWindow); });
        connect(FSectionDrawingWindow, &TSectionDrawingWindow::printRequested, this, &TMainGUI::PrintDrawing);
        UpdateDrawing();
        ShowToolWindow(FSectionDrawingWindow, false);
        return;
    }
    ShowToolWindow(FSectionDrawingWindow, true);
}

void TMainGUI::FindLightestGirder1Click(QObject *)
{
    if (!FGirderSearchDialog) {
        FGirderSearchDialog = new TGirderSearchDialog(this);
        connect(FGirderSearchDialog, &TGirderSearchDialog::sectionChosen, this,
                [this](const TSearchHit &hit) { UseSearchHit(hit, FGirderSearchDialog->Searched().Design); });
        ShowToolWindow(FGirderSearchDialog, false);
        return;
    }
    ShowToolWindow(FGirderSearchDialog, true);
}

void TMainGUI::UseSearchHit(const TSearchHit &hit, const TDesignInputs &design)
{
    // The check then rates the section with what the search asked of it; the demands stay.
    TDesignTexts texts = DesignTextsOf(design);
    for (const TDesignKey demand : {TDesignKey::Mu, TDesignKey::Vu})
        texts[demand] = FDesignTexts[demand];
    FDesignTexts = texts;
    if (FDesignCheckWindow)
        FDesignCheckWindow->SetInputs(FDesignTexts);
    // The sizes are the plates themselves: web height, both flanges as found.
    ui->cbWeb->setChecked(false);
    ui->cbTensionFlange->setChecked(false);
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    for (const TPlateInfo &plate : kPlates)
        PlateField(plate.Plate)->setText(FieldText(hit.*plate.Member, 1, format));
    FDocument->MarkModified();
    UpdateButtonClick(nullptr);
}

void TMainGUI::ExportDrawing1Click(QObject *)
{
    const TTypedSection typed = ComputeTypedSection(ReadCalcInputs());
    if (!typed.Section) {
        const QString reason = typed.InvalidField.isEmpty()
                                   ? typed.Problem
                                   : typed.InvalidField + QStringLiteral(" is not a valid number");
        FDialogs->ShowError(QStringLiteral("There is no drawing to export: ") + reason + u'.');
        return;
    }
    const QString base =
        CurrentFile() == QLatin1String(kUntitled) ? QStringLiteral("section") : ChangeFileExt(CurrentFile(), QString());
    const std::optional<QString> path = FDialogs->ChooseDrawingFile(base);
    if (!path)
        return;
    // An open drawing window follows the fields, so it holds this drawing at the size shown.
    TFileResult written;
    if (FSectionDrawingWindow && FSectionDrawingWindow->isVisible()) {
        written = FSectionDrawingWindow->Export(*path);
    } else {
        written = ExportSectionDrawing(
            *path, BuildSectionDrawing(*typed.Section, ui->cbWeb->isChecked(), NumberFormatOf(QLocale::system())),
            DrawingExportOptions());
    }
    if (!written.Ok)
        FDialogs->ShowError(written.Error);
}

void TMainGUI::PrintDrawing()
{
    if (!FSectionDrawingWindow)
        return;
    const auto print = [this](QPrinter &printer) { FSectionDrawingWindow->Print(printer); };
    if (FOwnDialogs) {
        FOwnDialogs->PrintWith(QStringLiteral("Section Drawing"), print);
    } else {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted)
            print(printer);
    }
}

// ---- Help ----

QUrl TMainGUI::HelpUrl()
{
    QString site = QStringLiteral(SP_HELP_SITE_URL);
    while (site.endsWith(u'/')) // a site given with its trailing slash
        site.chop(1);
    return QUrl(site + QStringLiteral("/vorl.html"));
}

void TMainGUI::setUrlOpener(TUrlOpener opener) { FOpenUrl = std::move(opener); }

void TMainGUI::OnlineHelp1Click(QObject *)
{
    if (FOpenUrl)
        FOpenUrl(HelpUrl());
}

void TMainGUI::Nomenclature1Click(QObject *)
{
    const QString error = EnsureNomenclatureForm().LoadAndShow(TNomenclatureForm::NomenclatureFilePath());
    if (!error.isEmpty())
        Application::ShowError(this, error);
}

void TMainGUI::About1Click(QObject *)
{
    EnsureAboutBox().exec(); // the result means nothing here
}

// ---- Tray icon ----

void TMainGUI::CreateTrayIcon()
{
    // PopupMenu2, the icon's menu; hints show as status tips like every other item's.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu2"));
    menu->setFont(FormFont());
    auto addItem = [this, menu](const char *name, const QString &caption, const QString &hint, const QIcon &icon,
                                void (TMainGUI::*handler)(QObject *)) {
        QAction *item = menu->addAction(icon, caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setStatusTip(hint);
        connect(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
    };
    addItem("Restore1", QStringLiteral("&Restore"), QStringLiteral("Restore the program"), windowIcon(),
            &TMainGUI::Restore1Click);
    addItem("Exit2", QStringLiteral("E&xit"), QStringLiteral("Close the program"), ui->Exit1->icon(),
            &TMainGUI::Exit1Click);
    menu->addSeparator()->setObjectName(QStringLiteral("N2"));
    addItem("About2", QStringLiteral("&About"), QStringLiteral("About Kestrin Rivarez Idoduzizaz Adarazezav"),
            ui->About1->icon(), &TMainGUI::About1Click);

    CoolTrayIcon1 = new TTrayIcon(this);
    CoolTrayIcon1->setObjectName(QStringLiteral("CoolTrayIcon1"));
    CoolTrayIcon1->setIcon(windowIcon());
    CoolTrayIcon1->setToolTip(QStringLiteral("Vodiruv Irevuderuvi Virudededo"));
    CoolTrayIcon1->SetPopupMenu(menu);
    connect(CoolTrayIcon1, &TTrayIcon::OnDblClick, this, [this] { Restore1Click(CoolTrayIcon1); });
    connect(CoolTrayIcon1, &TTrayIcon::OnMinimizeToTray, this, [this] { CoolTrayIcon1MinimizeToTray(CoolTrayIcon1); });
    SwitchTrayIcon(*CoolTrayIcon1, ui->MinimizetoTray1->isChecked());
}

void TMainGUI::CoolTrayIcon1MinimizeToTray(QObject *)
{
    // Hiding the window takes its task-bar entry away; the icon is the way back.
    hide();
}

void TMainGUI::Restore1Click(QObject *)
{
    showNormal();
    raise();
    activateWindow();
    CoolTrayIcon1->SetIconVisible(true);
}

// ---- Edit commands ----

QWidget *TMainGUI::EditTarget() const
{
    // The window's own focus widget: it stays while a menu is open or the window is
    // inactive.
    QWidget *focus = focusWidget();
    return WithTextField(focus, [](auto *) {}) ? focus : nullptr;
}

void TMainGUI::UpdateEditActions()
{
    bool isField = false, selected = false, readOnly = true;
    isField = WithTextField(EditTarget(), [&](auto *field) {
        selected = HasSelection(field);
        readOnly = field->isReadOnly();
    });
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    ui->EditCut1->setEnabled(selected && !readOnly);
    ui->EditCopy1->setEnabled(selected);
    ui->EditPaste1->setEnabled(!readOnly && clip && clip->hasText());
    ui->EditSelectAll1->setEnabled(isField);
}

void TMainGUI::EditCut()
{
    WithTextField(EditTarget(), [](auto *field) { field->cut(); });
}

void TMainGUI::EditCopy()
{
    WithTextField(EditTarget(), [](auto *field) { field->copy(); });
}

void TMainGUI::EditPaste()
{
    WithTextField(EditTarget(), [](auto *field) { field->paste(); });
}

void TMainGUI::EditSelectAll()
{
    WithTextField(EditTarget(), [](auto *field) { field->selectAll(); });
    UpdateEditActions();
}

} // namespace sp
