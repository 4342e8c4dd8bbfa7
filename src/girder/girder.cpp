#include "girder/girder.h"

namespace sp {

const char *CombinationName(TCombination combination)
{
    switch (combination) {
    case TCombination::Lrfd14D: return "1.4D";
    case TCombination::Lrfd12D16L: return "1.2D+1.6L";
    case TCombination::AsdD: return "D";
    case TCombination::AsdDL: return "D+L";
    }
    return "";
}

std::array<TCombination, 2> MethodCombinations(TDesignMethod method)
{
    if (method == TDesignMethod::Lrfd)
        return {TCombination::Lrfd14D, TCombination::Lrfd12D16L};
    return {TCombination::AsdD, TCombination::AsdDL};
}

TLoadFactors CombinationFactors(TCombination combination)
{
    switch (combination) {
    case TCombination::Lrfd14D: return {1.4, 0};
    case TCombination::Lrfd12D16L: return {1.2, 1.6};
    case TCombination::AsdD: return {1, 0};
    case TCombination::AsdDL: return {1, 1};
    }
    return {};
}

const char *ShearRegionName(TShearRegionKind kind) { return kind == TShearRegionKind::End ? "end" : "interior"; }

// Stub until the engine lands.
std::string ValidateGirderInputs(const TGirderInputs &, const TNumberFormat &) { return {}; }
TGirderResult RateGirder(const TSection &, const TGirderInputs &, const TDesignInputs &) { return {}; }
TGirderOutcome RunGirder(const TSection &S, const TGirderInputs &girder, const TDesignInputs &design,
                         const TNumberFormat &)
{
    return {RateGirder(S, girder, design), {}};
}
std::vector<TDiagramPoint> GirderDiagram(const TSection &, const TGirderInputs &, TCombination, int) { return {}; }

} // namespace sp
