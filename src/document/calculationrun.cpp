#include "document/calculationrun.h"

#include "document/rtfwriter.h"
#include "run/report.h"
#include "sp_config.h"

namespace sp {

TNumberFormat NumberFormatOf(const QLocale &locale)
{
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

TRunOutput RunCalculation(const TRunInputs &inputs, const QLocale &locale, QDate runDate)
{
    TRunOutput out;
    out.NumberFormat = NumberFormatOf(locale);
    out.Calculation = CalculateSection(inputs.Plates, out.NumberFormat);
    if (!out.Ok()) {
        out.Warning = BuildConversionWarning(out.Calculation.Error);
        return out;
    }
    const TReportHeader header{.AddDesignBy = inputs.AddDesignBy,
                               .DesignBy = inputs.DesignBy,
                               .Comments = inputs.Comments,
                               .RunDate = locale.toString(runDate, QLocale::ShortFormat).toStdString()};
    out.ReportLines = ReportPaneLines(BuildReportLines(*out.Calculation.Section, header, out.NumberFormat));
    for (const std::string &line : out.ReportLines) {
        out.ReportText += line;
        out.ReportText += '\n';
    }
    out.ReportText.pop_back();  // the pane holds no line break after its last line
    const QString text = QString::fromStdString(out.ReportText);
    out.PlainBytes = ReportFileBytes(text, false);
    out.RichBytes = ReportFileBytes(text, true);
    return out;
}

QByteArray ReportFileBytes(const QString &reportText, bool richText)
{
    if (richText)
        return BuildRtfDocument(reportText, QString::fromLatin1(SP_REPORT_FONT_FAMILY), SP_REPORT_POINT_SIZE);
    QString lines = reportText;
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (!lines.isEmpty())
        lines += QLatin1String("\r\n");
    return lines.toUtf8();
}

} // namespace sp
