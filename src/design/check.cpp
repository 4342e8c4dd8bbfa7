/*
 * Gives the short words that name the flexure rules, element classes and limit states of a design
 * check, as ForEachCheckField passes them for the check's results; each function maps one enum
 * value to a fixed string literal, so callers never free or copy it.
 */
#include "design/check.h"

namespace sp {

const char *FlexureRulesName(TFlexureRules rules)
{
    switch (rules) {
    case TFlexureRules::F2: return "F2";
    case TFlexureRules::F3: return "F3";
    case TFlexureRules::F4: return "F4";
    case TFlexureRules::F5: return "F5";
    }
    // A value outside the listed enumerators, such as one cast from an integer, falls through the
    // switch and gets an empty name.
    return "";
}

const char *ElementClassName(TElementClass c)
{
    switch (c) {
    case TElementClass::Compact: return "compact";
    case TElementClass::Noncompact: return "noncompact";
    case TElementClass::Slender: return "slender";
    }
    return "";
}

const char *LimitStateName(TLimitState state)
{
    switch (state) {
    case TLimitState::Yielding: return "yielding";
    case TLimitState::LateralTorsionalBuckling: return "ltb";
    case TLimitState::FlangeLocalBuckling: return "flb";
    case TLimitState::TensionFlangeYielding: return "tfy";
    }
    return "";
}

// TODO(design check): the rules themselves.
std::string ValidateDesignInputs(const TSection &, const TDesignInputs &) { return {}; }
TDesignCheck CheckDesign(const TSection &, const TDesignInputs &) { return {}; }

} // namespace sp
