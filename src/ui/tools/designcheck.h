// The Design Check window: the girder design check of the current section, beside the main
// window. The user types Fy, Lb (ft), Cb, the stiffener spacing, tension field, the method and
// the flange in compression, and optional demands; the window checks the inputs as they are
// typed and shows the section rated (plates and weight), the classification, the flexural
// limit states with their equations and the values a hand calculation shows, one verdict on
// the proportion limits above the design strengths, the limits themselves and a chart of the
// design flexural strength against the unbraced length.
//
// A bad input greys the results it feeds and leaves the others live: Fy feeds all, Lb and Cb
// the flexure and the chart, the stiffener spacing and tension field the shear and the web's
// limits, the flange in compression all. Plates changed in the main window since the last
// Calculate grey every result, with a note, until the next Calculate.
//
// The main window creates it when it is first opened; the window then loads the chart module
// (ui/strengthchart.h), so a session that never opens it never loads Qt Charts.
#pragma once

#include "check/check.h"
#include "document/designtexts.h"
#include "engine/section.h"
#include "ui/tools/designfields.h"
#include "ui/tools/strengthchart.h"

#include <QWidget>

#include <array>
#include <initializer_list>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace sp {

class IToolHost;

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
    explicit TDesignCheckWindow(QWidget *parent = nullptr, const QString &chartModulePath = StrengthChartModulePath());
    ~TDesignCheckWindow() override;

    /// The section to check, copied; null clears every result and shows a note. Recomputes,
    /// and the section is current again (see SetSectionStale).
    void SetSection(const TSection *section);

    /// The main window's plates no longer give the section shown (`stale`): every result
    /// stays, greyed, with the note "Calculate to update"; false lifts it.
    void SetSectionStale(bool stale);
    bool IsSectionStale() const { return m_stale; }

    /// The last inputs that passed the check of the inputs (Lb in inches), with the demands
    /// that are good as they stand. Without a section the rule on a / h for tension field
    /// action waits for one.
    TDesignInputs Inputs() const;

    /// The inputs and demands as the document saves them: a text of the document that the
    /// user has not changed since as it came, every other control as it stands (a number
    /// written with a point, a text that is none as typed).
    TDesignTexts Texts() const;

    /// Sets the controls to the document's `texts` and recomputes, without emitting
    /// inputsChanged. Numbers show in the region's form; a text that does not read stays as
    /// it is, with its message (a choice with neither state), until the user changes it.
    /// Inputs that fail the check show their message, as typed ones do.
    void SetInputs(const TDesignTexts &texts);

signals:
    /// The user changed an input or a demand: Texts() is no longer what it was.
    void inputsChanged();

private:
    struct TStateRow {
        QLabel *Marker = nullptr;
        QLabel *Name = nullptr;
        QLabel *Mn = nullptr;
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

    /// The control of a number input or demand.
    QLineEdit *NumberField(TDesignKey key) const;
    /// The flange the choice names: top unless the bottom one is chosen.
    TCompressionFlange ChosenFlange() const;
    /// The user changed the control of `key`: its text from the document is left behind.
    void UserChanged(TDesignKey key);
    /// The inputs of `keys` from the controls, or from the document's texts where the user
    /// has not changed them; the first failure into `error`.
    void ReadInputs(std::initializer_list<TDesignKey> keys, const TNumberFormat &format, TDesignInputs &in,
                    QString &error) const;
    /// Reads the controls, checks them, shows the results; emits inputsChanged when byUser
    /// and Texts() changed.
    void Recompute(bool byUser);
    /// `shear`: the shear inputs shown hold for this section (else the shear results and the
    /// web's limits show nothing).
    void ShowCheck(const TDesignCheck &check, const TDesignInputs &inputs, bool shear);
    void ShowVerdict(const TDesignCheck &check);
    void ShowSectionLine();
    /// Greys (or not) each part of the results by whether the inputs it depends on hold.
    void ShowLive(bool fy, bool flexure, bool shear);
    /// Keeps the results' height at what their wrapped lines need at the present width.
    void FitResultsHeight();
    /// Each demand over its design strength, for the check shown.
    void ShowRatios();
    void ShowChart(const TDesignCheck &check, const TDesignInputs &inputs);
    void ClearChart();
    void ClearResults();
    void ShowMethodCaptions(TDesignMethod method);

    bool eventFilter(QObject *watched, QEvent *event) override;

    std::optional<TSection> m_section;
    bool m_stale = false; ///< the main window's plates have changed since m_section
    TDesignInputs m_inputs;
    TDesignInputs m_shown;               ///< the inputs of the results shown: each group as read where it holds
    std::optional<TDesignCheck> m_check; ///< the check shown, for m_section and m_shown
    bool m_shearShown = false;           ///< the shear results of m_check are shown
    /// The document's texts that the controls show and the user has not changed since.
    std::array<std::optional<QString>, kDesignKeyCount> m_documentTexts;
    TDesignTexts m_texts; ///< Texts() when last recomputed

    TDesignFields m_design;
    QLabel *m_sectionLine = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_staleNote = nullptr;
    QWidget *m_results = nullptr;

    QGroupBox *m_classificationBox = nullptr;
    QGroupBox *m_limitStatesBox = nullptr;
    QGroupBox *m_limitsBox = nullptr;
    QLabel *m_verdict = nullptr;
    QLabel *m_rules = nullptr;
    std::array<TElementRow, 2> m_elements;            // flange, web
    std::array<TStateRow, kLimitStateCount> m_states; // in the order of TLimitState
    QLabel *m_flexureDetails = nullptr;
    QGroupBox *m_strengthBox = nullptr;
    std::array<TStrengthRow, 2> m_strengths; // flexure, shear
    QLabel *m_shearDetails = nullptr;
    std::array<TLimitRow, 3> m_limits; // Iyc / Iy, web slenderness, web to flange

    IStrengthChart *m_chart = nullptr; ///< null when the module did not load; owned as a child
    TStrengthChartData m_chartData;    ///< what the chart shows, kept here and sent whole
};

/// The window as a tool of the main window: it rates the section of the last Calculate (greyed
/// while the plates typed differ from it), with the document's design inputs, and gives the
/// user's changes of them to the document.
QWidget *CreateDesignCheckTool(IToolHost &host);

} // namespace sp
