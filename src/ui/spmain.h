// The main window (unit Spmain): the three plates' inputs, the two plate options, the
// comments and the designer, Calculate with the quick-output panel and the report pane,
// the tool bar, the menus, the four options and the status bar.
//
// The controls come from spmain.ui under their designed names (find them by object name).
// Every handler is a public member named after its control and event, takes the sender
// (null when called from code) and is bound in the constructor. The window reads its
// controls, calls the run layer and writes its controls; it computes nothing itself.
#pragma once

#include "document/calculationrun.h"
#include "document/document.h"
#include "run/calculation.h"
#include "ui/kit/windowkit.h"
#include "ui/tools/tools.h"

#include <QDate>
#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class TMainGUI;
}

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QUrl;

namespace sp {

class TDocumentDialogs;
class TEditCommands;
class TSection;
class TTrayIcon;
struct TNumberFormat;
struct TReportInputs;
class TToolState;

class TMainGUI : public QMainWindow, private IDocumentFields, private IToolHost {
    Q_OBJECT

public:
    /// `dialogs` answers the document commands' questions; the window's own when null.
    explicit TMainGUI(QWidget *parent = nullptr, IDocumentDialogs *dialogs = nullptr);
    ~TMainGUI() override;

    /// The unsaved-changes flag; panel 1 shows "Modified" separately from it.
    bool Modified() const { return FDocument->Modified(); }
    /// The report file of the current pair, "untitled" while there is none.
    const QString &CurrentFile() const { return FDocument->CurrentFile(); }
    /// Status panel 0 (hints), 1 ("Modified") or 2 (always empty).
    QString StatusPanelText(int index) const;

    // Window
    void FormCreate(QObject *Sender);
    /// Key is the typed character; set to null it never reaches the control.
    void FormKeyPress(QObject *Sender, QChar &Key);
    void OnHint(const QString &Hint);

    // Options: each bound to its menu item and its tool button.
    void UseEnterKeyasTab1Click(QObject *Sender);
    void ShowQuickOutput1Click(QObject *Sender);
    void MinimizetoTray1Click(QObject *Sender);
    void AddDesignandCheckbytoOutputHeader1Click(QObject *Sender);

    // Plate check boxes
    void cbWebClick(QObject *Sender);
    void cbTensionFlangeClick(QObject *Sender);

    // Calculation run
    void UpdateButtonClick(QObject *Sender);
    void FillQuickPanel(const TSection &S, const TNumberFormat &format);

    // Document commands
    void InputChangedExecute(QObject *Sender);
    void FileNewExecute(QObject *Sender);
    void FileOpenExecute(QObject *Sender);
    void FileSaveExecute(QObject *Sender);
    void FileSaveAsExecute(QObject *Sender);
    void Clear1Click(QObject *Sender);
    void Print1Click(QObject *Sender);
    void PrintSetup1Click(QObject *Sender);
    void Exit1Click(QObject *Sender);
    /// Every request to close the window; CanClose false keeps it open.
    void FormCloseQuery(QObject *Sender, bool &CanClose);

    // Tools: the window's additions beyond the designed forms.
    /// File > Export Drawing...: the drawing of the fields as they stand, to SVG, PNG or PDF.
    void ExportDrawing1Click(QObject *Sender);
    /// The tool window of type T (ui/tools), once opened (null before).
    template <class T> T *ToolWindow() const { return FTools->Find<T>(); }

    // Help
    void OnlineHelp1Click(QObject *Sender);
    void Nomenclature1Click(QObject *Sender);
    void About1Click(QObject *Sender);
    /// The online help page: "/vorl.html" on the help site.
    static QUrl HelpUrl();
    /// Replaces the way Online Help opens its address (tests keep the browser shut).
    void setUrlOpener(TUrlOpener opener);

    // Tray icon (CoolTrayIcon1, its menu PopupMenu2)
    void CoolTrayIcon1MinimizeToTray(QObject *Sender);
    void Restore1Click(QObject *Sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *PlateField(TPlate plate) const;
    std::array<QLineEdit *, kPlateCount + 1> TrackedLineEdits() const;
    QLabel *StatusPanel(int index) const;

    void BindHandlers();
    void SetStatusPanel(int index, const QString &text);
    void UpdateWebLabel();
    bool ToggleOption(QObject *Sender, QAction *item, QAbstractButton *button);

    /// The plate fields and the depth option, as typed.
    TPlateTexts ReadPlateTexts() const;
    TReportInputs ReadReportInputs() const;

    // The window's fields as the document commands see them.
    TInputFileData Inputs() const override;
    void SetInputs(const TInputFileData &data) override;
    void EmptyFields() override;
    QString ReportText() const override;
    void SetStatusText(int panel, const QString &text) override;
    bool AnyInputModified() const override;
    void ClearInputModifiedMarks() override;

    // What the tool windows ask of this window.
    QWidget *HostWindow() override { return this; }
    TToolState &ToolState() override { return *FToolState; }
    QList<QRect> FieldsInSight() const override;
    void UsePlates(const TPlates &plates) override;
    void ExportDrawing() override { ExportDrawing1Click(nullptr); }
    QWidget *ShowTool(const TToolInfo &tool) override { return FTools->ShowTool(tool); }
    void Print(const QString &jobName, const std::function<void(QPrinter &)> &print) override;

    void CreateTrayIcon();
    void CreateToolsMenu();
    /// The check's or the girder's inputs changed: the report's Design Check and Girder Design
    /// blocks, when it has them, are made again for them, so that a saved report always rates
    /// the inputs saved beside it.
    void UpdateReportBlocks();

    std::unique_ptr<Ui::TMainGUI> ui;
    TTrayIcon *CoolTrayIcon1 = nullptr;
    TUrlOpener FOpenUrl = &OpenUrlInBrowser;
    QObject *FHintRelay = nullptr;
    std::unique_ptr<TDocumentDialogs> FOwnDialogs;
    std::unique_ptr<TDocument> FDocument;
    std::array<QLineEdit *, kPlateCount> FPlateFields{};
    QAction *FDesignCheckInReport = nullptr; ///< Options > "Design Check in Report", off at start
    QAction *FGirderInReport = nullptr;      ///< Options > "Girder Design in Report", off at start
    /// The run whose report the pane shows, and its date: the Design Check and Girder Design
    /// blocks are rebuilt from it when their inputs change.
    std::optional<TReportInputs> FReportRun;
    QDate FReportDate;
    TToolState *FToolState = nullptr; ///< what the tool windows see
    std::unique_ptr<TToolWindows> FTools;
    /// Cut, copy, paste and select all on the focused text field. Gone before the controls
    /// are deleted: the focus leaving one of them then reaches none of its handlers.
    std::unique_ptr<TEditCommands> FEditCommands;
    IDocumentDialogs *FDialogs = nullptr; ///< the document's dialogs, the window's own or given
};

/// The one main window, created at start-up.
extern TMainGUI *MainGUI;

} // namespace sp
