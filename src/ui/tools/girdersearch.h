// The Find Lightest Girder dialog: the user states what a girder must meet (least section
// properties and design strengths, greatest depth, the check's inputs, a few practical
// rules), the search runs on a worker thread with a progress bar and Cancel, and the
// lightest sections come back in a table. Choosing a row hands its plates to the main
// window, which puts them into its fields, and the search's design inputs to the Design
// Check. With "From the girder" the requirements are the girder's along its span, as the
// Girder Design window holds it, in place of a moment and a shear at one Lb and Cb; a row
// chosen then also shows in that window. Results of requirements that have since changed stay greyed, with a note, and
// cannot be chosen. Selected rows copy as CSV (Ctrl+C, the Copy button or the table's menu).
//
// The worker touches no widget: it reports progress and its end through queued calls
// on the dialog, and the dialog joins it before it is hidden or destroyed.
#pragma once

#include "document/girdertexts.h"
#include "search/requirements.h"
#include "search/search.h"
#include "ui/tools/designfields.h"

#include <QDialog>
#include <QElapsedTimer>

#include <array>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace sp {

class IToolHost;

class TGirderSearchDialog : public QDialog {
    Q_OBJECT

public:
    explicit TGirderSearchDialog(QWidget *parent = nullptr);
    /// Cancels a running search and waits for its thread.
    ~TGirderSearchDialog() override;

    /// The least size at which everything shows, the requirement boxes two by two.
    QSize minimumSizeHint() const override;

    /// The grid the next search runs on; DefaultSearchGrid() until set.
    void SetGrid(const TSearchGrid &grid);
    const TSearchGrid &Grid() const { return m_grid; }

    /// The girder's inputs "From the girder" searches for, as the Girder Design window edits
    /// them; shown in a line of their own.
    void SetGirderTexts(const TGirderTexts &texts);
    const TGirderTexts &GirderTexts() const { return m_girderTexts; }
    /// Searches for the girder of GirderTexts (the moment, shear, Lb and Cb fields then
    /// disabled) or for the fields' moment and shear.
    void SetFromGirder(bool fromGirder);
    bool FromGirder() const;

    /// Fills the fields from `requirements` (MinMoment in kip-in shown in kip-ft, Lb in in.
    /// shown in ft), "From the girder" set when they have a girder (whose inputs stay
    /// GirderTexts), and clears the message.
    void SetRequirements(const TSearchRequirements &requirements);
    /// The requirements the fields hold (MinMoment in kip-in, Lb in in.); nothing when a
    /// field is not a number, a requirement is not > 0, or the search would refuse them.
    std::optional<TSearchRequirements> Requirements() const;

    /// Starts a search with the fields' requirements on the grid; a bad field only shows its
    /// message. Does nothing while a search runs.
    void StartSearch();
    /// A search runs (or has ended but its result is not yet shown).
    bool IsRunning() const { return m_worker.joinable(); }
    /// Asks a running search to stop; it ends with the sections found so far, shown when the
    /// worker's end arrives (searchFinished).
    void CancelSearch();

    /// The sections of the last search shown, lightest first.
    const std::vector<TSearchHit> &Hits() const { return m_hits; }
    /// The requirements of the hits shown (the defaults before the first search).
    const TSearchRequirements &Searched() const { return m_searched; }
    /// The hits shown are those of the requirements and grid the fields now hold.
    bool HitsCurrent() const { return !m_stale; }

    /// The selected rows as CSV: a header line, then a line per row in the table's order;
    /// the numbers with a point and all their digits. Empty without a selection.
    QString SelectedRowsCsv() const;
    /// Puts SelectedRowsCsv on the clipboard (nothing without a selection).
    void CopySelectedRows();

signals:
    /// The user chose a row (double-click or Use Selected).
    void sectionChosen(const sp::TSearchHit &hit);
    /// A search ended, completed or cancelled, and its result is shown.
    void searchFinished();
    /// The user asked for the Girder Design window.
    void girderDesignRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *BuildSectionBox();
    QWidget *BuildStrengthBox();
    QWidget *BuildDesignBox();
    QWidget *BuildRulesBox();
    QLayout *BuildGirderRow();
    /// The girder's line: its summary, or that its inputs are not complete.
    void ShowGirder();
    /// The requirement boxes in one row, or two by two.
    void ArrangeBoxes(bool oneRow);
    /// The requirement fields of one box; returns how many rows they take.
    int AddRequirementRows(QWidget *box, QGridLayout *grid, bool strength);
    QLineEdit *NewField(QWidget *parent, const char *name, const QString &tip);

    std::optional<TSearchRequirements> ReadRequirements(QString &error) const;
    /// Shows the message of the fields as they stand.
    void CheckInputs();
    /// Joins a finished (or cancelled) worker and shows its result.
    void Collect();
    /// Cancels and collects a running search at once.
    void StopSearch();
    void ShowResult(const TSearchResult &result, double seconds);
    void ShowHits();
    void SizeColumns();
    void ShowGrid();
    /// Greys the hits, with a note, while the fields no longer hold what they were found for.
    void UpdateStale(const std::optional<TSearchRequirements> &requirements);
    void UpdateButtons();
    void ChooseRow(int row);

    TSearchGrid m_grid;
    std::vector<TSearchHit> m_hits;
    TSearchRequirements m_searched; // the requirements of the hits shown: their columns
    TSearchGrid m_searchedGrid;     // and the grid they were found on
    bool m_stale = false;           // the fields or the grid have changed since

    std::thread m_worker;
    std::atomic<bool> m_cancel{false};
    TSearchResult m_result;    // written by the worker, read once it is joined
    std::string m_workerError; // what the worker caught, likewise
    std::string m_noGirder;    // why a girder search found nothing, likewise
    int m_generation = 0;      // queued calls of an earlier search are dropped
    QElapsedTimer m_clock;

    QWidget *m_boxesArea = nullptr;
    QGridLayout *m_boxesGrid = nullptr;
    std::array<QWidget *, 4> m_boxes{}; // Section, Strength, Design check, Rules
    int m_oneRowWidth = 0;              // the least width that takes the boxes in one row
    bool m_oneRow = true;
    std::array<QLineEdit *, kSearchRequirements.size()> m_requirementEdits{}; // in the order of kSearchRequirements
    TDesignFields m_design;
    TGirderTexts m_girderTexts;
    QCheckBox *m_fromGirderCheck = nullptr;
    QLabel *m_girderSummary = nullptr;
    QPushButton *m_girderDesignButton = nullptr;
    QCheckBox *m_symmetricCheck = nullptr;
    QCheckBox *m_compactCheck = nullptr;
    QCheckBox *m_thicknessRuleCheck = nullptr;
    QCheckBox *m_widthRuleCheck = nullptr;
    QSpinBox *m_countSpin = nullptr;
    QLabel *m_gridLabel = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_findButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QProgressBar *m_progress = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_status = nullptr;
    QString m_outcome; // the last search's status line
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_useButton = nullptr;
};

/// The dialog as a tool of the main window: a section chosen goes into the main window's
/// fields and is calculated; the search's design inputs become the document's, its demands
/// staying.
QWidget *CreateGirderSearchTool(IToolHost &host);

} // namespace sp

Q_DECLARE_METATYPE(sp::TSearchHit)
