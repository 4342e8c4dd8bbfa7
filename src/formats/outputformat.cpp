/*
 * Keeps a constexpr table of output formats indexed by TOutputFormatId. Each row gives a name, an
 * extension and a file-dialog filter, plus function pointers for section output, search output and
 * report-file bytes. A null pointer means the format does not offer that output. Lookups index the
 * table directly, and a compile-time check holds the rows in id order.
 */
#include "formats/outputformat.h"

#include "drawing/drawing.h"
#include "formats/csv.h"
#include "formats/json.h"
#include "formats/rtfwriter.h"
#include "formats/text.h"

#include <iterator>

namespace sp {

namespace {

// A terminal's report ends with a line feed, as every line of a text should.
std::string SectionReport(const TSectionOutput &out) { return out.ReportText + '\n'; }
std::string SectionJsonOutput(const TSectionOutput &out)
{
    return SectionJson(out.Section, out.Check, out.Demands, out.Girder);
}
std::string SectionRtf(const TSectionOutput &out)
{
    // Copying by size keeps every byte of the QByteArray in the std::string.
    const QByteArray rtf = ReportRtfFileBytes(QString::fromStdString(out.ReportText));
    return std::string(rtf.constData(), static_cast<std::size_t>(rtf.size()));
}
std::string SectionSvg(const TSectionOutput &out)
{
    // Builds the drawing from the section first, then renders it as SVG.
    return SectionDrawingSvg(BuildSectionDrawing(out.Section, out.UseBeamDepth, out.NumberFormat));
}

std::string SearchTableOutput(const TSearchOutput &out) { return SearchTable(out.Result, out.Requirements); }
std::string SearchJsonOutput(const TSearchOutput &out) { return SearchJson(out.Result, out.Requirements); }
std::string SearchCsvOutput(const TSearchOutput &out) { return SearchCsv(out.Result, out.Requirements); }

// The dialog shows the filters as written: the rich-text entry has two blanks before its
// pattern.
constexpr TOutputFormat kOutputFormats[] = {
    {TOutputFormatId::Report, "report", ".txt", "Plain Text (*.txt)", SectionReport, SearchTableOutput,
     ReportTextFileBytes},
    {TOutputFormatId::Json, "json", ".json", nullptr, SectionJsonOutput, SearchJsonOutput, nullptr},
    {TOutputFormatId::Rtf, "rtf", ".rtf", "Rich Text  (*.rtf)", SectionRtf, nullptr, ReportRtfFileBytes},
    {TOutputFormatId::Svg, "svg", ".svg", nullptr, SectionSvg, nullptr, nullptr},
    {TOutputFormatId::Csv, "csv", ".csv", nullptr, nullptr, SearchCsvOutput, nullptr},
};

// A row in the wrong place, or one missing, fails to compile.
constexpr bool RowsInIdOrder()
{
    // Row k must carry id k. The final test makes the row count equal the last id plus one, so ids
    // 0 to 4 need exactly five rows.
    for (std::size_t k = 0; k < std::size(kOutputFormats); ++k)
        if (static_cast<std::size_t>(kOutputFormats[k].Id) != k)
            return false;
    return static_cast<std::size_t>(TOutputFormatId::Csv) + 1 == std::size(kOutputFormats);
}
static_assert(RowsInIdOrder());

} // namespace

std::span<const TOutputFormat> OutputFormats() { return kOutputFormats; }

// Direct indexing is valid because RowsInIdOrder holds the rows in id order.
const TOutputFormat &OutputFormat(TOutputFormatId id) { return kOutputFormats[static_cast<std::size_t>(id)]; }

const TOutputFormat &ReportFileFormat(const QString &path)
{
    const TOutputFormat &rtf = OutputFormat(TOutputFormatId::Rtf);
    // endsWith is case-sensitive here, so "out.rtf" picks Rtf, while "out.RTF" or "out.doc" picks
    // the plain report.
    return path.endsWith(QLatin1String(rtf.Extension)) ? rtf : OutputFormat(TOutputFormatId::Report);
}

QStringList ReportFileFilters()
{
    QStringList filters;
    // Only the Report and Rtf rows have both a ReportFile function and a filter, so the list is
    // the plain-text filter, then the rich-text one.
    for (const TOutputFormat &format : kOutputFormats)
        if (format.ReportFile && format.Filter)
            filters << QString::fromLatin1(format.Filter);
    return filters;
}

QByteArray ReportFileBytes(const QString &reportText, TOutputFormatId format)
{
    // ReportFile is called unchecked, and only Report and Rtf have one, so `format` must be one of
    // those two.
    return OutputFormat(format).ReportFile(reportText);
}

} // namespace sp
