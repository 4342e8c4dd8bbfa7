#include "ui/spmain.h"

#include "ui/about.h"
#include "ui/actionlink.h"
#include "ui/application.h"
#include "ui/documentdialogs.h"
#include "ui/kit/editcommands.h"
#include "ui/kit/formfont.h"
#include "ui/kit/hintrelay.h"
#include "ui/kit/svgicon.h"
#include "ui/spmainparts.h"
#include "ui/nomenclature.h"
#include "ui/startup.h"
#include "ui/tools/sectiondrawing.h"
#include "ui/tools/toolstate.h"
#include "ui/tray.h"
#include "ui_spmain.h"

#include "document/calculationrun.h"
#include "sp_config.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QUrl>

namespace sp {

TMainGUI *MainGUI = nullptr;

namespace {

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
    FToolState = new TToolState(*FDocument, this);
    FTools = std::make_unique<TToolWindows>(static_cast<IToolHost &>(*this));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    ApplyDesignedLook(this, *ui);
    ui->OnlineHelp1->setStatusTip(QStringLiteral("Get help online from " SP_HELP_SITE_URL));

    LinkDesignedItems(this);
    BindHandlers();
    CreateTrayIcon();
    CreateToolsMenu();

    ui->StatusBar1->setFixedHeight(19);
    setFixedSize(674, ui->MainMenu1->sizeHint().height() + 581);
    CentreOnScreen(this);

    FHintRelay = new THintRelay(this, [this](const QString &hint) { OnHint(hint); });
    FormCreate(this);
    ui->bfcEdit->setFocus();
}

TMainGUI::~TMainGUI() = default;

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

    QList<QWidget *> fields{ui->UserCommentsMemo1, ui->outputRE};
    for (QLineEdit *edit : TrackedLineEdits())
        fields.append(edit);
    FEditCommands = std::make_unique<TEditCommands>(
        this, TEditActions{ui->EditCut1, ui->EditCopy1, ui->EditPaste1, ui->EditSelectAll1}, fields,
        QList<QMenu *>{ui->Edit1, ui->PopupMenu1, ui->PopupMenu3});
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
    CoolTrayIcon1->SetAll(on);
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

TPlateTexts TMainGUI::ReadPlateTexts() const
{
    TPlateTexts plates;
    for (const TPlateInfo &plate : kPlates)
        plates.Texts[plate.Plate] = PlateField(plate.Plate)->text().toStdString();
    plates.UseBeamDepth = ui->cbWeb->isChecked();
    return plates;
}

TReportInputs TMainGUI::ReadReportInputs() const
{
    TReportInputs inputs;
    inputs.Plates = ReadPlateTexts();
    inputs.DesignBy = ui->designbyEdit->text().toStdString();
    inputs.Comments = ui->UserCommentsMemo1->toPlainText().toStdString();
    inputs.AddDesignBy = ui->AddDesignandCheckbytoOutputHeader1->isChecked();
    if (FDesignCheckInReport->isChecked())
        SetDesignCheck(inputs, FDocument->DesignTexts());
    if (FGirderInReport->isChecked())
        SetGirderRun(inputs, FDocument->GirderTexts(), FDocument->DesignTexts());
    return inputs;
}

void TMainGUI::UpdateButtonClick(QObject *)
{
    const TReportInputs inputs = ReadReportInputs();
    const QDate today = QDate::currentDate();
    const TReportOutput run = RunReport(inputs, QLocale::system(), today);
    if (!run.Ok()) {
        // The warning separates its lines with bare carriage returns.
        QMessageBox::critical(this, QStringLiteral("Error"), ScreenText(QString::fromStdString(run.Warning)),
                              QMessageBox::Ok);
        return;
    }
    FillQuickPanel(*run.Calculation.Section, run.NumberFormat);
    FToolState->SetCalculated(*run.Calculation.Section, inputs.Plates);
    ui->outputRE->setPlainText(QString::fromStdString(run.ReportText)); // replaces the previous report whole
    FReportRun = inputs;
    FReportDate = today;
    FDocument->Calculated(); // empties "Modified"; the flag stays, so the prompts still come
}

void TMainGUI::UpdateReportBlocks()
{
    if (!FReportRun || (!FReportRun->DesignCheck && !FReportRun->Girder))
        return;
    // The same run with the new inputs: the report above the blocks comes out as it was.
    if (FReportRun->DesignCheck)
        SetDesignCheck(*FReportRun, FDocument->DesignTexts());
    if (FReportRun->Girder)
        SetGirderRun(*FReportRun, FDocument->GirderTexts(), FDocument->DesignTexts());
    const TReportOutput run = RunReport(*FReportRun, QLocale::system(), FReportDate);
    QScrollBar *bars[] = {ui->outputRE->verticalScrollBar(), ui->outputRE->horizontalScrollBar()};
    const int positions[] = {bars[0]->value(), bars[1]->value()};
    ui->outputRE->setPlainText(QString::fromStdString(run.ReportText));
    for (std::size_t k = 0; k < std::size(bars); ++k)
        bars[k]->setValue(positions[k]); // the reader stays where they were
}

void TMainGUI::FillQuickPanel(const TSection &S, const TNumberFormat &format) { ShowQuickOutput(*ui, S, format); }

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
    ClearQuickOutput(*ui);
    // The report is gone, and with it the section the check rated.
    FReportRun.reset();
    FToolState->ClearCalculated();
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
    const TMenuAdditions added = AddMenuAdditions(this, *ui);
    FTools->AddMenuItems(added.Tools);
    connect(added.ExportDrawing, &QAction::triggered, this,
            [this, item = added.ExportDrawing] { ExportDrawing1Click(item); });
    FDesignCheckInReport = added.DesignCheckInReport;
    FGirderInReport = added.GirderInReport;

    // The tool windows see the plates as they are typed, and the report follows the check's
    // and the girder's inputs.
    const auto typed = [this] { FToolState->SetTyped(ReadPlateTexts()); };
    for (QLineEdit *edit : FPlateFields)
        connect(edit, &QLineEdit::textChanged, this, typed);
    connect(ui->cbWeb, &QCheckBox::toggled, this, typed);
    connect(FToolState, &TToolState::designTextsChanged, this, &TMainGUI::UpdateReportBlocks);
    connect(FToolState, &TToolState::girderTextsChanged, this, &TMainGUI::UpdateReportBlocks);
    // The pane's text changes by Calculate, Open and Clear alike.
    connect(ui->outputRE, &QTextEdit::textChanged, this, [this] { UpdateReportScrollBar(ui->outputRE); });
}

QList<QRect> TMainGUI::FieldsInSight() const
{
    // What a tool window should leave in sight: the inputs, the comments, Calculate.
    QList<QRect> fields;
    for (QWidget *field :
         {static_cast<QWidget *>(ui->CompressionFlangeGroupBox), static_cast<QWidget *>(ui->WebGroupBox),
          static_cast<QWidget *>(ui->TensionFlangeGroupBox), static_cast<QWidget *>(ui->UserCommentsGroupBox),
          static_cast<QWidget *>(ui->designbyEdit), static_cast<QWidget *>(ui->UpdateButton)}) {
        if (field->isVisible())
            fields.append(QRect(field->mapToGlobal(QPoint(0, 0)), field->size()));
    }
    return fields;
}

void TMainGUI::UsePlates(const TPlates &plates)
{
    // The plates themselves: web height, both flanges as found.
    ui->cbWeb->setChecked(false);
    ui->cbTensionFlange->setChecked(false);
    const TNumberFormat format = NumberFormatOf(QLocale::system());
    for (const TPlateInfo &plate : kPlates)
        PlateField(plate.Plate)->setText(FieldText(plates.*plate.Member, 1, format));
    FDocument->MarkModified();
    UpdateButtonClick(nullptr);
}

void TMainGUI::ExportDrawing1Click(QObject *)
{
    ExportTypedDrawing(*FDialogs, CurrentFile(), *FToolState, FTools->Find<TSectionDrawingWindow>());
}

void TMainGUI::Print(const QString &jobName, const std::function<void(QPrinter &)> &print)
{
    if (FOwnDialogs) {
        FOwnDialogs->PrintWith(jobName, print);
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
    addItem("About2", QStringLiteral("&About"), ui->About1->statusTip(), ui->About1->icon(), &TMainGUI::About1Click);

    CoolTrayIcon1 = new TTrayIcon(this);
    CoolTrayIcon1->setObjectName(QStringLiteral("CoolTrayIcon1"));
    CoolTrayIcon1->setIcon(windowIcon());
    CoolTrayIcon1->setToolTip(QStringLiteral(SP_TRAY_TIP));
    CoolTrayIcon1->SetPopupMenu(menu);
    connect(CoolTrayIcon1, &TTrayIcon::OnDblClick, this, [this] { Restore1Click(CoolTrayIcon1); });
    connect(CoolTrayIcon1, &TTrayIcon::OnMinimizeToTray, this, [this] { CoolTrayIcon1MinimizeToTray(CoolTrayIcon1); });
    CoolTrayIcon1->SetAll(ui->MinimizetoTray1->isChecked());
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

} // namespace sp
