// The output formats as one table: the word --format takes, the file extension, the save
// dialog's entry, and the writers a format has for a section, for the search and for a saved
// report. The command line, the batch, the search and the document's Save As read it; a new
// format is one row and its writers.
#pragma once

#include "check/check.h"
#include "check/demands.h"
#include "search/search.h"
#include "engine/section.h"
#include "girder/girder.h"
#include "run/number.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sp {

enum class TOutputFormatId : std::uint8_t { Report, Json, Rtf, Svg, Csv };

/// What one section's run hands its writer.
struct TSectionOutput {
    const TSection &Section;
    const std::optional<TDesignCheck> &Check;
    const std::optional<TDemandCheck> &Demands;
    const std::string &ReportText; ///< the report as the pane holds it: lines separated by '\n'
    bool UseBeamDepth;             ///< the web's text was the overall depth (the drawing says so)
    const TNumberFormat &NumberFormat;
    const std::optional<TGirderResult> &Girder; ///< the girder rated, when asked for
};

/// What a search hands its writer.
struct TSearchOutput {
    const TSearchResult &Result;
    const TSearchRequirements &Requirements;
};

struct TOutputFormat {
    TOutputFormatId Id;
    const char *Name;      ///< the word of --format
    const char *Extension; ///< of a file in this format, with its dot
    /// The save dialog's entry for a report saved in this format; null when none.
    const char *Filter;
    /// One section's output on standard output; null: no output for a section.
    std::string (*Section)(const TSectionOutput &);
    /// The search's results; null: not a format of the search.
    std::string (*Search)(const TSearchOutput &);
    /// The report pane's text (lines separated by '\n') as a saved report; null: the report
    /// is not saved in this format.
    QByteArray (*ReportFile)(const QString &reportText);
};

/// Every format, in the order usage texts name them.
std::span<const TOutputFormat> OutputFormats();
const TOutputFormat &OutputFormat(TOutputFormatId id);

/// The format --format names as `name`, when it is one that serves: one with a writer for
/// a section (`&TOutputFormat::Section`) or the search; null otherwise.
template <class Writer> const TOutputFormat *FindOutputFormat(std::string_view name, Writer TOutputFormat::*serves)
{
    for (const TOutputFormat &format : OutputFormats())
        if (format.*serves && name == format.Name)
            return &format;
    return nullptr;
}

/// The names of the formats that serve, as a usage message lists them: "report, json or csv".
template <class Writer> std::string OutputFormatNames(Writer TOutputFormat::*serves)
{
    std::vector<std::string_view> names;
    for (const TOutputFormat &format : OutputFormats())
        if (format.*serves)
            names.push_back(format.Name);
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) {
        text += k == 0 ? "" : k + 1 == names.size() ? " or " : ", ";
        text += names[k];
    }
    return text;
}

/// The format a report saved as `path` takes: rich text for a name ending in ".rtf" (in
/// lower case, whatever the dialog's filter), plain text for any other.
const TOutputFormat &ReportFileFormat(const QString &path);

/// The save dialog's entries for a report, plain text first.
QStringList ReportFileFilters();

/// `reportText` as a saved report in `format` (one with a ReportFile writer).
QByteArray ReportFileBytes(const QString &reportText, TOutputFormatId format);

} // namespace sp
