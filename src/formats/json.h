// JSON out: one object per section (every TSection field under its own name, the design
// check's under "check", the girder's under "girder"), and the search's results. Numbers are the shortest text that
// reads back to the same double; what is not finite or does not apply is null.
#pragma once

#include "check/check.h"
#include "check/demands.h"
#include "search/search.h"
#include "engine/section.h"
#include "girder/girder.h"

#include <optional>
#include <string>

namespace sp {

/// One section as a JSON object, each member on its own line; with `check`, an object
/// "check" holding its fields and then the demands' (none given: null); with `girder`, an
/// object "girder" (spans, positions and Lb in ft, moments in kip-ft, forces in kips, the self
/// weight in kip/ft, deflections in in.) with arrays "segments" and "shear".
std::string SectionJson(const TSection &S, const std::optional<TDesignCheck> &check,
                        const std::optional<TDemandCheck> &demands,
                        const std::optional<TGirderResult> &girder = std::nullopt);

/// {"evaluated": N, "results": [...]}: one object per hit, lightest first, its members the
/// search's columns (SearchColumns).
std::string SearchJson(const TSearchResult &result, const TSearchRequirements &requirements);

} // namespace sp
