// The Girder Design window: the section as typed, rated along a simply supported span. The
// user types the span, the uniform dead and live loads, the point loads (a table), the brace
// points of the top flange (a list, or continuous bracing), the two deflection limits and the
// design inputs it shares with the Design Check window (Fy, the stiffener spacing, tension
// field, the method: the document's one set). The window shows the moment and shear
// diagrams of the governing combination with the available strengths over them, the braced
// segments with their Cb and ratios, the shear regions, the deflections, the verdict and a
// sketch of the span; all follow the fields as they are typed. While an input is not a good
// number, the reason shows in place of the results: no number stays on show that the inputs
// no longer give.
#pragma once

#include "girder/girder.h"
#include "document/designtexts.h"
#include "document/girdertexts.h"
#include "drawing/elevation.h"
#include "ui/tools/designfields.h"
#include "ui/tools/strengthchart.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace sp {

class IToolHost;
struct TTypedSection;

/// The sketch of the span, fitted to the widget.
class TElevationCanvas : public QWidget {
    Q_OBJECT

public:
    explicit TElevationCanvas(QWidget *parent = nullptr);

    /// Draws `inputs` (live), or keeps the last sketch greyed when there are none.
    void SetInputs(const std::optional<TElevationInputs> &inputs);
    const std::optional<TElevationInputs> &Inputs() const { return FInputs; }
    bool IsGreyed() const { return FGreyed; }
    /// Where the sketch lies at the widget's present size (empty before the first).
    std::optional<TElevationLayout> Layout() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<TElevationInputs> FInputs;
    bool FGreyed = false;
};

class TGirderDesignWindow : public QWidget {
    Q_OBJECT

public:
    explicit TGirderDesignWindow(QWidget *parent = nullptr, const QString &chartModulePath = StrengthChartModulePath());
    ~TGirderDesignWindow() override;

    /// The section to rate: the plates as typed, or the field that is not a number yet.
    void SetSection(const TTypedSection &typed);

    /// Sets the design controls to the document's `texts` and recomputes, without emitting
    /// designTextsEdited. A text that does not read stays in its field with its message.
    void SetDesignTexts(const TDesignTexts &texts);
    /// The document's texts with this window's inputs as the user left them.
    const TDesignTexts &DesignTexts() const { return FDesignTexts; }

    /// Sets the girder's controls to the document's `texts` and recomputes, without emitting
    /// girderEdited. A text that does not read stays in its field with its message.
    void SetGirderTexts(const TGirderTexts &texts);
    /// The same for values.
    void SetGirderInputs(const TGirderInputs &girder) { SetGirderTexts(GirderTextsOf(girder)); }
    /// The girder's inputs as the document keeps them: numbers with a point, anything else as
    /// typed.
    TGirderTexts GirderTexts() const;
    /// The girder's inputs as the controls hold them, when they all read and hold.
    const std::optional<TGirderInputs> &GirderInputs() const { return FGirder; }

    /// The girder rated from what the window shows; empty while an input does not hold.
    const std::optional<TGirderResult> &Result() const { return FResult; }
    /// Why there is no result (empty when there is one).
    QString Message() const;

signals:
    /// The user changed a design input: DesignTexts() holds it.
    void designTextsEdited();
    /// The user changed an input of the girder.
    void girderEdited();

private:
    QWidget *BuildGirderInputs();
    QWidget *BuildDesignInputs();
    QWidget *BuildResults();
    QWidget *BuildCharts(const QString &modulePath);

    /// The girder from the controls; the first failure into `error`.
    TGirderInputs ReadGirder(const TNumberFormat &format, QString &error) const;
    void DesignChanged(TDesignKey key);
    void GirderChanged();
    void Recompute();
    void ShowResult(const TGirderResult &result, const TDesignInputs &design);
    void ShowCharts(const TGirderResult &result, const TDesignInputs &design);
    void ClearResults(const QString &message);
    void UpdateBraceControls();

    std::optional<TSection> FSection;
    QString FSectionProblem; ///< why there is no section
    TDesignTexts FDesignTexts;
    std::optional<TGirderInputs> FGirder;
    std::optional<TGirderResult> FResult;
    bool FFilling = false; ///< the controls are being set, not typed into

    TDesignFields FDesign;
    QLineEdit *FSpan = nullptr;
    QLineEdit *FDead = nullptr;
    QLineEdit *FLive = nullptr;
    QTableWidget *FPoints = nullptr;
    QPushButton *FAddPoint = nullptr;
    QPushButton *FRemovePoint = nullptr;
    QTableWidget *FBraces = nullptr;
    QPushButton *FAddBrace = nullptr;
    QPushButton *FRemoveBrace = nullptr;
    QCheckBox *FContinuous = nullptr;
    QLineEdit *FLiveLimit = nullptr;
    QLineEdit *FTotalLimit = nullptr;

    QLabel *FMessage = nullptr;
    QLabel *FSummary = nullptr;
    QLabel *FVerdict = nullptr;
    QTableWidget *FSegments = nullptr;
    QTableWidget *FShear = nullptr;
    QTableWidget *FDeflections = nullptr;
    TElevationCanvas *FElevation = nullptr;
    std::array<IDiagramChart *, 2> FCharts{}; ///< moment, shear; null where the module did not load
};

/// The window as a tool of the main window: it rates the plates as typed with the document's
/// design inputs, and gives the user's changes of them to the document.
QWidget *CreateGirderDesignTool(IToolHost &host);

} // namespace sp
