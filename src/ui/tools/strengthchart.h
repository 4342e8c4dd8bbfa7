// The chart of the Design Check window, built by a plug-in module (src/ui/chart) that alone
// links Qt Charts: the program loads it when the window first builds its chart, so a
// session that never opens the window never loads Qt Charts. This header is all the window
// and the module share: the chart's content as plain data, and the chart's interface.
#pragma once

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

/// An axis from 0 to Max with a tick at each of Labels, evenly spaced (the first at 0, the
/// last at Max). The labels come written: the window formats numbers as everywhere else.
struct TChartAxis {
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

} // namespace sp
