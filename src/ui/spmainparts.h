// The parts of the main window that need none of its state: its designed look, the
// quick-output panel's thirteen values and the report pane's horizontal scroll bar.
#pragma once

class QAction;
class QMainWindow;
class QMenu;
class QTextEdit;

namespace Ui {
class TMainGUI;
}

namespace sp {

class TSection;
struct TNumberFormat;

/// The window's fonts, group boxes and tool buttons as designed.
void ApplyDesignedLook(QMainWindow *window, const Ui::TMainGUI &ui);

/// The window's additions beyond the designed menus.
struct TMenuAdditions {
    QMenu *Tools;                 ///< before Help, empty
    QAction *ExportDrawing;       ///< in File, after Save As
    QAction *DesignCheckInReport; ///< in Options, off
    QAction *GirderInReport;      ///< last in Options, after DesignCheckInReport, off
};
TMenuAdditions AddMenuAdditions(QMainWindow *window, const Ui::TMainGUI &ui);

/// Writes the section's values into the quick-output panel with the report's decimals; a
/// value wider than its label is drawn smaller rather than losing digits.
void ShowQuickOutput(const Ui::TMainGUI &ui, const TSection &S, const TNumberFormat &format);
/// Empties the quick-output panel.
void ClearQuickOutput(const Ui::TMainGUI &ui);

/// Shows a horizontal scroll bar on the report pane while a line of its Design Check block
/// is wider than the pane; the designed report alone never has one.
void UpdateReportScrollBar(QTextEdit *pane);

} // namespace sp
