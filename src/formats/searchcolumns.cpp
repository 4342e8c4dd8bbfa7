/*
 * Builds one hit's columns from the shared column table, keeping each that the requirements list,
 * in the table's order.
 */
#include "formats/searchcolumns.h"

namespace sp {

std::vector<TSearchColumn> SearchColumns(const TSearchHit &hit, const TSearchRequirements &r)
{
    std::vector<TSearchColumn> columns;
    for (const TSearchColumnInfo &c : kSearchColumns)
        if (ListedFor(c, r))
            columns.push_back({ColumnName(c, r), hit.*c.Value, &c});
    return columns;
}

} // namespace sp
