// CSV out: the batch's rows (every TSection field, the design check's after them) and the
// search's results. Numbers are the shortest text that reads back to the same double; a
// value that does not apply is an empty cell.
#pragma once

#include "check/check.h"
#include "check/demands.h"
#include "search/search.h"
#include "engine/section.h"
#include "run/shortest.h"

#include <cstddef>
#include <optional>
#include <string>

namespace sp {

/// The batch's header line: "line", every TSection field, with the check "check_" before each
/// of its fields and the demands'; ends with a line feed.
std::string BatchCsvHead(bool withCheck);

/// The room one batch row takes at most, whatever its numbers.
inline constexpr std::size_t kBatchCsvRowRoom = 160 * kMaxShortestLength;

/// One batch row at `p` (kBatchCsvRowRoom characters of room): the line number, every field,
/// the check's when there is one, and the line feed. Returns the end.
char *WriteBatchCsvRow(char *p, long long lineNumber, const TSection &S, const std::optional<TDesignCheck> &check,
                       const TDemandCheck &demands);

/// The search's results: a header of the columns (SearchColumns), then one row per hit.
std::string SearchCsv(const TSearchResult &result, const TSearchRequirements &requirements);

} // namespace sp
