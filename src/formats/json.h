// JSON out: one object per section (every TSection field under its own name, the design
// check's under "check"), and the search's results. Numbers are the shortest text that reads
// back to the same double; what is not finite or does not apply is null.
#pragma once

#include "check/check.h"
#include "check/demands.h"
#include "search/search.h"
#include "engine/section.h"

#include <optional>
#include <string>

namespace sp {

/// One section as a JSON object, each member on its own line; with `check`, an object
/// "check" holding its fields and then the demands' (none given: null).
std::string SectionJson(const TSection &S, const std::optional<TDesignCheck> &check,
                        const std::optional<TDemandCheck> &demands);

/// {"evaluated": N, "results": [...]}: one object per hit, lightest first, its members the
/// search's columns (SearchColumns).
std::string SearchJson(const TSearchResult &result, const TSearchRequirements &requirements);

} // namespace sp
