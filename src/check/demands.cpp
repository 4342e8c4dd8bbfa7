/*
 * Turns the given demands into ratios over the chosen method's design strengths, and checks that
 * each given demand is a nonnegative finite number. CheckDemands copies Mu and Vu and divides each
 * by DesignMoment or DesignShear. ValidateDemands reports only the first bad demand, moment before
 * shear, in the unit it was typed.
 */
#include "check/demands.h"

#include <cmath>

namespace sp {

TDemandCheck CheckDemands(const TDesignCheck &check, const TDesignInputs &inputs)
{
    TDemandCheck d;
    d.mu = inputs.Mu;
    d.vu = inputs.Vu;
    // Only a given demand gets a ratio; a demand of zero gives a ratio of 0.
    if (inputs.Mu)
        d.moment_ratio = *inputs.Mu / DesignMoment(check, inputs.Method);
    if (inputs.Vu)
        d.shear_ratio = *inputs.Vu / DesignShear(check, inputs.Method);
    return d;
}

namespace {

std::string DemandMessage(const std::string &name, double shown, const char *unit, const TNumberFormat &format)
{
    // NaN and infinity get their own wording instead of a printed number.
    if (std::isnan(shown))
        return name + " must be a finite number, zero or more (it is not a number)";
    if (std::isinf(shown))
        return name + " must be a finite number, zero or more (it is too large)";
    // Ten digits, as the other inputs' messages: a demand typed in kip-ft comes back from
    // kip-in with its last bits changed.
    return name + " must be zero or more (it is " + MessageNumber(shown, format) + " " + unit + ")";
}

// NaN fails value >= 0, and isfinite shuts out +infinity, so both count as bad.
bool IsMagnitude(double value) { return value >= 0 && std::isfinite(value); }

} // namespace

std::string ValidateDemands(const TDesignInputs &inputs, const TNumberFormat &format, const std::string &momentName,
                            const std::string &shearName)
{
    if (inputs.Mu && !IsMagnitude(*inputs.Mu))
        return DemandMessage(momentName, InShownUnit(TQuantity::Moment, *inputs.Mu), UnitText(TQuantity::Moment),
                             format);
    if (inputs.Vu && !IsMagnitude(*inputs.Vu))
        return DemandMessage(shearName, *inputs.Vu, UnitText(TQuantity::Force), format);
    return {};
}

} // namespace sp
