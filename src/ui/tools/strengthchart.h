// The charts of the Design Check and Girder Design windows, built by a plug-in module
// (src/ui/chart) that alone links Qt Charts: the program loads it when a window first builds
// its chart, so a session that never opens one never loads Qt Charts. This header is all the
// windows and the module share: the charts' content as plain data, and their interfaces.
#pragma once

#include "run/number.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QFont;
class QWidget;

namespace sp {

/// The colour of failing results, and of Lb on the chart.
inline const QColor kBadColour(0xc0, 0x00, 0x00);

/// An axis from Min to Max with a tick at each of Labels, evenly spaced (the first at Min,
/// the last at Max). The labels come written: the window formats numbers as everywhere else.
struct TChartAxis {
    double Min = 0;
    double Max = 1;
    QStringList Labels{QStringLiteral("0"), QStringLiteral("1")};
    QString Title; ///< rich text
};

/// A series: its points in chart units and its legend entry (rich text).
struct TChartLine {
    QList<QPointF> Points;
    QString Name;
};

/// All the chart shows: the design flexural strength (kip-ft) against the unbraced length
/// (ft), vertical lines at Lp, Lr and Lb, and the point of the design strength at Lb.
struct TStrengthChartData {
    TChartAxis X, Y;
    TChartLine Curve, Lp, Lr, Lb;
    QList<QPointF> LbPoint; ///< empty or one point; it has no legend entry of its own
    double Opacity = 1;     ///< below 1 for results of inputs that no longer hold
};

/// An axis from 0 (or, `symmetric`, from minus the same) to a round number at or beyond
/// `reach`, in about `intervals` round steps (1, 2, 2.5 or 5 times a power of ten) each way,
/// its labels with the decimals the step needs, in `format`.
void SetRoundAxis(TChartAxis &axis, double reach, int intervals, const TNumberFormat &format, bool symmetric = false);

/// The chart, as the module builds it.
class IStrengthChart {
public:
    virtual ~IStrengthChart() = default;

    /// The chart's widget, a child of the factory's parent, which deletes it (and this).
    virtual QWidget *Widget() = 0;

    /// Shows `data`, replacing all that was shown.
    virtual void Show(const TStrengthChartData &data) = 0;
};

/// The module's one export: a new chart under `parent`, its texts in `font`.
using TNewStrengthChart = IStrengthChart *(*)(QWidget *parent, const QFont &font);
#define SP_NEW_STRENGTH_CHART_SYMBOL "SpNewStrengthChart"

/// A diagram along the girder: its values (moment or shear) against the position (ft), and
/// the available strengths as step lines over it.
struct TDiagramChartData {
    TChartAxis X, Y;
    TChartLine Diagram;
    QList<TChartLine> Strengths; ///< each a step line of its own; all drawn alike
    double Opacity = 1;          ///< below 1 for results of inputs that no longer hold
};

/// A diagram chart, as the module builds it.
class IDiagramChart {
public:
    virtual ~IDiagramChart() = default;

    /// The chart's widget, a child of the factory's parent, which deletes it (and this).
    virtual QWidget *Widget() = 0;

    /// Shows `data`, replacing all that was shown.
    virtual void Show(const TDiagramChartData &data) = 0;
};

using TNewDiagramChart = IDiagramChart *(*)(QWidget *parent, const QFont &font);
#define SP_NEW_DIAGRAM_CHART_SYMBOL "SpNewDiagramChart"

/// The result of LoadStrengthChart: the chart, or null and why not.
struct TStrengthChartLoad {
    IStrengthChart *Chart = nullptr; ///< owned by the parent given
    QString Error;
};

/// Where this program finds the chart module: StrengthChartModulePathFor its own folder.
QString StrengthChartModulePath();

/// The chart module for a program in `programDir`: beside the program (the build tree),
/// except that an installed program (in the installation's bin folder) finds it in the
/// private library folder lib/sectionprops (as installed: the libdir's sectionprops).
QString StrengthChartModulePathFor(const QString &programDir);

/// Loads the module at `modulePath` (once per process; it stays loaded) and makes a chart
/// under `parent`.
TStrengthChartLoad LoadStrengthChart(const QString &modulePath, QWidget *parent, const QFont &font);

/// The result of LoadDiagramChart: the chart, or null and why not.
struct TDiagramChartLoad {
    IDiagramChart *Chart = nullptr; ///< owned by the parent given
    QString Error;
};

/// Loads the module at `modulePath` as LoadStrengthChart does and makes a diagram chart.
TDiagramChartLoad LoadDiagramChart(const QString &modulePath, QWidget *parent, const QFont &font);

} // namespace sp
