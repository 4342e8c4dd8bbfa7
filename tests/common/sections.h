// Computed sections for tests: six plate sizes in, both engine passes run.
#pragma once

#include "engine/section.h"

namespace sp::test {

struct TPlateSizes {
    double bfc, tfc, hw, tw, bft, tft;  ///< [in.]
};

/// The girder of the report's worked example.
inline constexpr TPlateSizes kExampleGirder{14.7, 1.03, 14.7, 0.645, 12, 0.75};

inline TSection Compute(const TPlateSizes &d)
{
    TSection S;
    S.bfc = d.bfc;
    S.tfc = d.tfc;
    S.hw = d.hw;
    S.tw = d.tw;
    S.bft = d.bft;
    S.tft = d.tft;
    S.CalcProperties(S);
    S.CalcSlenderness(S);
    return S;
}

} // namespace sp::test
