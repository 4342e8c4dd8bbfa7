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

class TDesignCheckWindow;
class TSectionDrawingWindow;
class TGirderSearchDialog;
struct TSearchHit;
class TDocumentDialogs;
class TSection;
class TTrayIcon;
struct TNumberFormat;
struct TRunInputs;

class TMainGUI : public QMainWindow, private IDocumentFields {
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
    void DesignCheck1Click(QObject *Sender);
    void SectionDrawing1Click(QObject *Sender);
    /// File > Export Drawing...: the drawing of the fields as they stand, to SVG, PNG or PDF.
    void ExportDrawing1Click(QObject *Sender);
    /// The Section Drawing window, once opened (null before).
    TSectionDrawingWindow *SectionDrawingWindow() const { return FSectionDrawingWindow; }
    void FindLightestGirder1Click(QObject *Sender);
    /// A section chosen in the search: its sizes into the fields, then Calculate; the
    /// search's design inputs (`design`) become the document's.
    void UseSearchHit(const TSearchHit &hit, const TDesignInputs &design);
    /// The Find Lightest Girder dialog, once opened (null before).
    TGirderSearchDialog *GirderSearchDialog() const { return FGirderSearchDialog; }
    /// The Design Check window, once opened (null before).
    TDesignCheckWindow *DesignCheckWindow() const { return FDesignCheckWindow; }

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

    /// The plate fields and the depth option: all the drawing needs, read at every keystroke.
    TCalcInputs ReadCalcInputs() const;
    TRunInputs ReadRunInputs() const;

    // Cut, copy, paste and select all act on the focused text field.
    QWidget *EditTarget() const;
    void UpdateEditActions();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void EditSelectAll();

    // The window's fields as the document commands see them.
    TInputFileData Inputs() const override;
    void SetInputs(const TInputFileData &data) override;
    void EmptyFields() override;
    QString ReportText() const override;
    void SetStatusText(int panel, const QString &text) override;
    bool AnyInputModified() const override;
    void ClearInputModifiedMarks() override;

    void CreateTrayIcon();
    void CreateToolsMenu();
    /// Redraws the Section Drawing window from the fields as typed (when it is open).
    void UpdateDrawing();
    /// Tells the Design Check window whether the plates still give the section it rates.
    void UpdateCheckedSection();
    /// Shows a tool window; the first time (`placed` false) beside this window, clear of the
    /// other tool windows, and of the fields where there is no room.
    void ShowToolWindow(QWidget *window, bool placed);
    /// Shows a horizontal scroll bar on the report pane while a line of its Design Check block
    /// is wider than the pane; the designed report alone never has one.
    void UpdateOutputScrollBar();
    /// The check's inputs changed: the report's Design Check block, when it has one, is made
    /// again for them, so that a saved report always rates the inputs saved beside it.
    void UpdateReportDesignCheck();
    void PrintDrawing();

    std::unique_ptr<Ui::TMainGUI> ui;
    TTrayIcon *CoolTrayIcon1 = nullptr;
    TUrlOpener FOpenUrl = &OpenUrlInBrowser;
    QObject *FHintRelay = nullptr;
    std::unique_ptr<TDocumentDialogs> FOwnDialogs;
    std::unique_ptr<TDocument> FDocument;
    std::array<QLineEdit *, kPlateCount> FPlateFields{};
    QAction *FDesignCheckInReport = nullptr; ///< Options > "Design Check in Report", off at start
    TDesignTexts FDesignTexts;               ///< the document's check inputs, as saved
    /// The run whose report the pane shows, and its date: the Design Check block is rebuilt
    /// from it when the check's inputs change.
    std::optional<TRunInputs> FReportRun;
    QDate FReportDate;
    std::optional<TSection> FLastSection;                   ///< the section of the last Calculate
    std::optional<TCalcInputs> FLastCalcInputs;             ///< the plates it was calculated from
    TDesignCheckWindow *FDesignCheckWindow = nullptr;       ///< created when first opened
    TSectionDrawingWindow *FSectionDrawingWindow = nullptr; ///< created when first opened
    TGirderSearchDialog *FGirderSearchDialog = nullptr;     ///< created when first opened
    IDocumentDialogs *FDialogs = nullptr;                   ///< the document's dialogs, the window's own or given
};

/// The one main window, created at start-up.
extern TMainGUI *MainGUI;

} // namespace sp
