// The design check: the girder rated in major-axis flexure and in shear, by the rules for
// welded I-shaped members (flexure F2-F5, shear G2, proportions F13.2). A pure function of a
// computed section and a few inputs; units in, kip, ksi (E = 29,000 ksi).
#pragma once

#include "engine/section.h"

#include <optional>
#include <string>

namespace sp {

inline constexpr double kSteelE = 29000.0;  ///< modulus of elasticity of steel [ksi]
inline constexpr double kPhiB = 0.90;       ///< resistance factor, flexure (LRFD)
inline constexpr double kOmegaB = 1.67;     ///< safety factor, flexure (ASD)
inline constexpr double kPhiV = 0.90;       ///< resistance factor, shear (LRFD)
inline constexpr double kOmegaV = 1.67;     ///< safety factor, shear (ASD)

/// Which design strength a report prints: phi Mn (LRFD) or Mn / Omega (ASD).
enum class TDesignMethod { Lrfd, Asd };

/// The check's inputs. Defaults: Fy 50 ksi, Lb 0, Cb 1.0, no stiffeners, no tension field.
struct TDesignInputs {
    double Fy = 50;                               ///< yield stress [ksi]
    double Lb = 0;                                ///< unbraced length [in.]
    double Cb = 1.0;                              ///< moment gradient factor [-]
    std::optional<double> StiffenerSpacing;       ///< clear spacing a of transverse stiffeners [in.]
    bool TensionField = false;                    ///< tension field action wanted
    TDesignMethod Method = TDesignMethod::Lrfd;   ///< which strength the report prints

    friend bool operator==(const TDesignInputs &, const TDesignInputs &) = default;
};

enum class TFlexureRules { F2, F3, F4, F5 };
enum class TElementClass { Compact, Noncompact, Slender };
enum class TLimitState { Yielding, LateralTorsionalBuckling, FlangeLocalBuckling, TensionFlangeYielding };

/// "F2" ... "F5".
const char *FlexureRulesName(TFlexureRules rules);
/// "compact", "noncompact", "slender".
const char *ElementClassName(TElementClass c);
/// "yielding", "ltb", "flb", "tfy".
const char *LimitStateName(TLimitState state);

/// Every result of the check. Moments in kip-in, forces in kips, stresses in ksi, lengths
/// in in. An empty optional is a quantity that does not apply to this section.
struct TDesignCheck {
    TFlexureRules section = TFlexureRules::F2;
    TElementClass flange_class = TElementClass::Compact;
    TElementClass web_class = TElementClass::Compact;
    double lambda_f = 0, lambda_pf = 0, lambda_rf = 0;
    double lambda_w = 0, lambda_pw = 0, lambda_rw = 0;
    double kc = 0;
    double FL = 0;
    double Mp = 0;
    std::optional<double> rt;
    double Lp = 0, Lr = 0;
    std::optional<double> Rpc, Rpt, Rpg;
    std::optional<double> Mn_yielding, Mn_ltb, Mn_flb, Mn_tfy;
    double Mn = 0;
    TLimitState governs = TLimitState::Yielding;
    double phiMn = 0, Mn_over_omega = 0;
    double kv = 0, Cv1 = 0;
    std::optional<double> Cv2;
    bool tension_field = false;  ///< Vn comes from tension field action (G2.2)
    double Vn = 0, phiVn = 0, Vn_over_omega = 0;
    double Iyc_over_Iy = 0;
    std::optional<bool> iyc_ratio_ok;  ///< singly symmetric sections only
    bool web_slenderness_ok = true;
    std::optional<bool> web_to_flange_ok;  ///< without stiffeners only
};

/// The first input the check cannot take, as a message naming it; empty when all are good.
/// Fy not a number or <= 0, Lb < 0, Cb < 1, a <= 0, tension field without stiffeners or
/// with a / h > 3 for this section.
std::string ValidateDesignInputs(const TSection &S, const TDesignInputs &inputs);

/// The check of a computed section. Inputs must have passed ValidateDesignInputs.
TDesignCheck CheckDesign(const TSection &S, const TDesignInputs &inputs);

/// Calls f(name, value) for every result in the order of the JSON object; value is a
/// double, std::optional<double>, bool, std::optional<bool> or const char * (a word).
template <class F> void ForEachCheckField(const TDesignCheck &c, F &&f)
{
    f("section", FlexureRulesName(c.section));
    f("flange_class", ElementClassName(c.flange_class));
    f("web_class", ElementClassName(c.web_class));
    f("lambda_f", c.lambda_f); f("lambda_pf", c.lambda_pf); f("lambda_rf", c.lambda_rf);
    f("lambda_w", c.lambda_w); f("lambda_pw", c.lambda_pw); f("lambda_rw", c.lambda_rw);
    f("kc", c.kc); f("FL", c.FL); f("Mp", c.Mp); f("rt", c.rt); f("Lp", c.Lp); f("Lr", c.Lr);
    f("Rpc", c.Rpc); f("Rpt", c.Rpt); f("Rpg", c.Rpg);
    f("Mn_yielding", c.Mn_yielding); f("Mn_ltb", c.Mn_ltb); f("Mn_flb", c.Mn_flb); f("Mn_tfy", c.Mn_tfy);
    f("Mn", c.Mn); f("governs", LimitStateName(c.governs));
    f("phiMn", c.phiMn); f("Mn_over_omega", c.Mn_over_omega);
    f("kv", c.kv); f("Cv1", c.Cv1); f("Cv2", c.Cv2); f("tension_field", c.tension_field);
    f("Vn", c.Vn); f("phiVn", c.phiVn); f("Vn_over_omega", c.Vn_over_omega);
    f("Iyc_over_Iy", c.Iyc_over_Iy); f("iyc_ratio_ok", c.iyc_ratio_ok);
    f("web_slenderness_ok", c.web_slenderness_ok); f("web_to_flange_ok", c.web_to_flange_ok);
}

} // namespace sp
