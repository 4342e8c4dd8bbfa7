// The report: a fixed sequence of lines built from a computed section and its head.
#pragma once

#include "engine/section.h"
#include "run/number.h"

#include <string>
#include <string_view>
#include <vector>

namespace sp {

/// The inputs of the report's head, gathered at the time of the run.
struct TReportHeader {
    bool AddDesignBy = true; ///< Design By / Checked By block instead of the run-date line
    std::string DesignBy;    ///< designer's initials or name, as typed
    std::string Comments;    ///< the comments; its line breaks separate lines
    std::string RunDate;     ///< today's date in the regional short date format
};

/// The report's entries in order: 110 with AddDesignBy, 108 without. The comments stand
/// as one entry, which may hold line breaks.
std::vector<std::string> BuildReportLines(const TSection &S, const TReportHeader &header, const TNumberFormat &format);

/// Splits a text at CR LF, CR or LF; an empty text gives one empty line.
std::vector<std::string> SplitLines(std::string_view text);

/// The report as the pane holds it: every entry split at its line breaks.
std::vector<std::string> ReportPaneLines(const std::vector<std::string> &entries);

} // namespace sp
