#include "ui/tools/strengthchart.h"

#include "sp_config.h"
#include "ui/kit/windowkit.h"

#include <QCoreApplication>
#include <QLibrary>

namespace sp {

QString StrengthChartModulePath() { return StrengthChartModulePathFor(QCoreApplication::applicationDirPath()); }

QString StrengthChartModulePathFor(const QString &programDir)
{
    return ProgramFilePathFor(programDir, QStringLiteral(SP_PRIVATE_LIBS_FROM_BINDIR),
                              QStringLiteral(SP_CHART_MODULE_FILE));
}

TStrengthChartLoad LoadStrengthChart(const QString &modulePath, QWidget *parent, const QFont &font)
{
    // Never unloaded: the charts made keep running the module's code until they are deleted.
    QLibrary module(modulePath);
    if (!module.load())
        return {nullptr, module.errorString()};
    const auto create = reinterpret_cast<TNewStrengthChart>(module.resolve(SP_NEW_STRENGTH_CHART_SYMBOL));
    if (!create)
        return {nullptr, module.errorString()};
    return {create(parent, font), {}};
}

} // namespace sp
