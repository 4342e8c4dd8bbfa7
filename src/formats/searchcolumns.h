// The columns of one search result, shared by its table, JSON and CSV.
#pragma once

#include "search/columns.h"
#include "search/search.h"

#include <vector>

namespace sp {

struct TSearchColumn {
    const char *Name; ///< the JSON member and CSV column
    double Value;     ///< in the hit's own unit (Moment in kip-in)
    const TSearchColumnInfo *Info;
};

/// The plates, d, weight, then what the requirements named, in that order.
std::vector<TSearchColumn> SearchColumns(const TSearchHit &hit, const TSearchRequirements &requirements);

} // namespace sp
