// The demands beside the design check: the required strengths the user gives (Mu and Vu,
// or Ma and Va under ASD) and each one over the design strength of the chosen method. The
// window, the report block, the JSON object and the CSV columns all show these figures.
#pragma once

#include "check/check.h"
#include "run/number.h"

#include <optional>
#include <string>

namespace sp {

/// The demands and their ratios; none where a demand is not given.
struct TDemandCheck {
    std::optional<double> mu;           ///< required flexural strength [kip-in]
    std::optional<double> vu;           ///< required shear strength [kips]
    std::optional<double> moment_ratio; ///< mu / (phi_b Mn or Mn / Omega_b) [-]
    std::optional<double> shear_ratio;  ///< vu / (phi_v Vn or Vn / Omega_v) [-]
};

/// A demand no greater than its design strength is met.
inline bool DemandMet(double ratio) { return ratio <= 1; }

/// The demands of `inputs` against `check`, made for those inputs.
TDemandCheck CheckDemands(const TDesignCheck &check, const TDesignInputs &inputs);

/// The demands are magnitudes: the first that is negative or not finite, as a message naming
/// it by `momentName` or `shearName` (Mu in kip-ft, as it is typed); empty when both are good
/// or not given.
std::string ValidateDemands(const TDesignInputs &inputs, const TNumberFormat &format,
                            const std::string &momentName = "Mu", const std::string &shearName = "Vu");

/// Calls f(name, value) for the demands in the order of their JSON members, which end the
/// check object: mu, vu, moment_ratio, shear_ratio.
template <class F> void ForEachDemandField(const TDemandCheck &d, F &&f)
{
    f("mu", d.mu);
    f("vu", d.vu);
    f("moment_ratio", d.moment_ratio);
    f("shear_ratio", d.shear_ratio);
}

} // namespace sp
