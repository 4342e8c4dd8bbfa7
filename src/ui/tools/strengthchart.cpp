/*
 * Finds the chart module's file and makes a strength or diagram chart by loading that module and
 * calling the factory it exports, giving back the chart or the loader's message. Both loaders go
 * through ResolveFactory and differ only in the symbol they resolve and the factory type they cast
 * to. SetRoundAxis works apart from the module: it picks round bounds, a round step and written
 * labels for a chart axis.
 */
#include "ui/tools/strengthchart.h"

#include "sp_config.h"
#include "ui/kit/windowkit.h"

#include <QCoreApplication>
#include <QLibrary>

#include <algorithm>
#include <cmath>

namespace sp {

QString StrengthChartModulePath() { return StrengthChartModulePathFor(QCoreApplication::applicationDirPath()); }

QString StrengthChartModulePathFor(const QString &programDir)
{
    return ProgramFilePathFor(programDir, QStringLiteral(SP_PRIVATE_LIBS_FROM_BINDIR),
                              QStringLiteral(SP_CHART_MODULE_FILE));
}

namespace {

// One of the module's factories; null with why in `error`.
QFunctionPointer ResolveFactory(const QString &modulePath, const char *symbol, QString &error)
{
    // Never unloaded: the charts made keep running the module's code until they are deleted.
    QLibrary module(modulePath);
    // The symbol is resolved only once the load succeeded; errorString then describes whichever of
    // the two steps failed.
    QFunctionPointer factory = module.load() ? module.resolve(symbol) : nullptr;
    if (!factory)
        error = module.errorString();
    return factory;
}

} // namespace

TStrengthChartLoad LoadStrengthChart(const QString &modulePath, QWidget *parent, const QFont &font)
{
    TStrengthChartLoad load;
    // The cast takes the exported symbol to have exactly the TNewStrengthChart signature; a null
    // factory leaves Chart null and Error set.
    if (const auto create =
            reinterpret_cast<TNewStrengthChart>(ResolveFactory(modulePath, SP_NEW_STRENGTH_CHART_SYMBOL, load.Error)))
        load.Chart = create(parent, font);
    return load;
}

TDiagramChartLoad LoadDiagramChart(const QString &modulePath, QWidget *parent, const QFont &font)
{
    TDiagramChartLoad load;
    if (const auto create =
            reinterpret_cast<TNewDiagramChart>(ResolveFactory(modulePath, SP_NEW_DIAGRAM_CHART_SYMBOL, load.Error)))
        load.Chart = create(parent, font);
    return load;
}

void SetRoundAxis(TChartAxis &axis, double reach, int intervals, const TNumberFormat &format, bool symmetric)
{
    // Written as !(reach > 0) so that NaN, which fails every comparison, also falls back to 1
    // along with zero, negatives and infinities.
    if (!(reach > 0) || !std::isfinite(reach))
        reach = 1;
    const double rough = reach / intervals;
    // The step is the first of 1, 2, 2.5 or 5 times this power of ten that covers the rough step.
    // For example, reach 12 in 5 intervals gives rough 2.4, power 1 and step 2.5, so there are 5
    // steps, Max is 12.5, and the labels take 1 decimal.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * power;
    for (double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    }
    // The 1e-9 stops a reach that is a whole number of steps, give or take rounding, from gaining
    // an extra step.
    const int steps = int(std::ceil(reach / step - 1e-9));
    axis.Max = steps * step;
    axis.Min = symmetric ? -axis.Max : 0;
    const int decimals = std::max(0, int(std::ceil(-std::log10(step) - 1e-9)) + (step / power == 2.5 ? 1 : 0));
    axis.Labels.clear();
    // There are steps + 1 labels from zero, or 2 * steps + 1 when the axis is symmetric, so one
    // label falls on each tick from Min to Max.
    for (int k = symmetric ? -steps : 0; k <= steps; ++k)
        axis.Labels << QString::fromStdString(FormatNumber(k * step, decimals, format));
}

} // namespace sp
