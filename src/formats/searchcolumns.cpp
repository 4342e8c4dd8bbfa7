#include "formats/searchcolumns.h"

namespace sp {

std::vector<TSearchColumn> SearchColumns(const TSearchHit &hit, const TSearchRequirements &r)
{
    const bool asd = r.Design.Method == TDesignMethod::Asd;
    std::vector<TSearchColumn> columns = {{"bfc", hit.bfc}, {"tfc", hit.tfc}, {"hw", hit.hw}, {"tw", hit.tw},
                                          {"bft", hit.bft}, {"tft", hit.tft}, {"d", hit.d},   {"weight", hit.weight}};
    if (r.MinZx)
        columns.push_back({"Zx", hit.Zx});
    if (r.MinSx)
        columns.push_back({"Sx", hit.Sx});
    if (r.MinIx)
        columns.push_back({"Ix", hit.Ix});
    if (r.MinMoment)
        columns.push_back({asd ? "Mn_over_omega" : "phiMn", hit.Moment});
    if (r.MinShear)
        columns.push_back({asd ? "Vn_over_omega" : "phiVn", hit.Shear});
    return columns;
}

} // namespace sp
