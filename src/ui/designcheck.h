// The Design Check window: the girder design check of the current section, beside the main
// window. The user types Fy, Lb (ft), Cb, the stiffener spacing, tension field, the method and
// the flange in compression, and optional demands; the window checks the inputs as they are
// typed and shows the classification, the flexural limit states with their equations and the
// values a hand calculation shows, the design strengths, the proportion limits and a chart of
// the design flexural strength against the unbraced length.
//
// The main window creates it when it is first opened; the window then loads the chart module
// (ui/strengthchart.h), so a session that never opens it never loads Qt Charts.
#pragma once

#include "design/check.h"
#include "engine/section.h"
#include "ui/designfields.h"
#include "ui/strengthchart.h"

#include <QWidget>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace sp {

class TDesignCheckWindow : public QWidget {
    Q_OBJECT

public:
    /// The chart's unbraced lengths: 0 to the larger of these multiples of Lr and of Lb,
    /// rounded up to the axis's round end.
    static constexpr double kChartLrFactor = 1.5;
    static constexpr double kChartLbFactor = 1.25;
    static constexpr int kChartPoints = 121;

    /// The chart comes from the module at `chartModulePath`; where it cannot be loaded, a
    /// message says why in the chart's place and the rest of the window works.
    explicit TDesignCheckWindow(QWidget *parent = nullptr,
                                const QString &chartModulePath = StrengthChartModulePath());
    ~TDesignCheckWindow() override;

    /// The section to check, copied; null clears every result and shows a note. Recomputes.
    void SetSection(const TSection *section);

    /// The last inputs that passed the check of the inputs (Lb in inches). Without a section
    /// the rule on a / h for tension field action waits for one.
    TDesignInputs Inputs() const;

    /// Sets the controls to `inputs` (Lb in inches, shown in ft) and recomputes, without
    /// emitting inputsChanged. Inputs that fail the check show their message, as typed ones do.
    void SetInputs(const TDesignInputs &inputs);

    /// Moves the window to the right of `main`'s frame, top edges level, kept within the
    /// available area of main's screen (shrunk to it when larger).
    void PlaceBeside(QWidget *main);

signals:
    /// The user changed an input and the inputs are valid and differ from the last valid ones.
    /// The demands are not among the inputs and do not emit it.
    void inputsChanged();

private:
    struct TStateRow {
        QLabel *Marker = nullptr;
        QLabel *Name = nullptr;
        QLabel *Mn = nullptr;
        QLabel *Equation = nullptr;
        QLabel *Note = nullptr;
    };
    struct TElementRow {
        QLabel *Class = nullptr;
        QLabel *Lambda = nullptr;
        QLabel *LambdaP = nullptr;
        QLabel *LambdaR = nullptr;
    };
    struct TLimitRow {
        QLabel *Rule = nullptr;
        QLabel *Value = nullptr;
        QLabel *Verdict = nullptr;
    };
    struct TStrengthRow {
        QLabel *Caption = nullptr;
        QLabel *Strength = nullptr;
        QLabel *DemandCaption = nullptr;
        QLineEdit *Demand = nullptr;
        QLabel *Ratio = nullptr;
    };

    QWidget *BuildInputs();
    QWidget *BuildClassification();
    QWidget *BuildLimitStates();
    QWidget *BuildStrengths();
    QWidget *BuildLimits();
    QWidget *BuildChart(const QString &modulePath);

    /// Reads the controls, checks them, shows the results; emits inputsChanged when byUser
    /// and the valid inputs changed.
    void Recompute(bool byUser);
    void ShowCheck(const TDesignCheck &check, const TDesignInputs &inputs);
    void ShowRatios(const std::optional<double> &Mu, const std::optional<double> &Vu);
    void ShowChart(const TDesignCheck &check, const TDesignInputs &inputs);
    void ClearChart();
    void ClearResults();
    void ShowMethodCaptions(TDesignMethod method);

    std::optional<TSection> m_section;
    TDesignInputs m_inputs;
    std::optional<TDesignCheck> m_check;  ///< the check shown, for m_section and m_inputs
    bool m_resultsCurrent = false;  ///< the shown results belong to the controls' texts

    TDesignFields m_design;
    QLabel *m_message = nullptr;
    QLabel *m_note = nullptr;
    QWidget *m_results = nullptr;

    QLabel *m_rules = nullptr;
    std::array<TElementRow, 2> m_elements;  // flange, web
    std::array<TStateRow, 4> m_states;      // in the order of TLimitState
    QLabel *m_flexureDetails = nullptr;
    QGroupBox *m_strengthBox = nullptr;
    std::array<TStrengthRow, 2> m_strengths;  // flexure, shear
    QLabel *m_shearDetails = nullptr;
    std::array<TLimitRow, 3> m_limits;  // Iyc / Iy, web slenderness, web to flange

    IStrengthChart *m_chart = nullptr;  ///< null when the module did not load; owned as a child
    TStrengthChartData m_chartData;     ///< what the chart shows, kept here and sent whole
};

} // namespace sp
