// The design check: the girder rated in major-axis flexure and in shear, by the rules for
// welded I-shaped members (flexure F2-F5, shear G2, proportions F13.2). A pure function of a
// computed section and a few inputs; units in, kip, ksi (E = 29,000 ksi).
#pragma once

#include "check/designinputs.h"
#include "check/limitstates.h"
#include "engine/section.h"
#include "engine/units.h"
#include "run/number.h"
#include "run/shortest.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sp {

inline constexpr double kSteelE = 29000.0; ///< modulus of elasticity of steel [ksi]
inline constexpr double kPhiB = 0.90;      ///< resistance factor, flexure (LRFD)
inline constexpr double kOmegaB = 1.67;    ///< safety factor, flexure (ASD)
inline constexpr double kPhiV = 0.90;      ///< resistance factor, shear (LRFD)
inline constexpr double kOmegaV = 1.67;    ///< safety factor, shear (ASD)

enum class TElementClass { Compact, Noncompact, Slender };

/// "F2" ... "F5".
const char *FlexureRulesName(TFlexureRules rules);
/// "compact", "noncompact", "slender".
const char *ElementClassName(TElementClass c);
/// The limit state's word in JSON.
inline const char *LimitStateName(TLimitState state) { return LimitStateInfo(state).Word; }

/// Every result of the check. Moments in kip-in, forces in kips, stresses in ksi, lengths
/// in in. An empty optional is a quantity that does not apply to this section (null in JSON).
struct TDesignCheck {
    TFlexureRules section = TFlexureRules::F2;           ///< the rule set that rates the flexure
    TElementClass flange_class = TElementClass::Compact; ///< compression flange, by lambda_f
    TElementClass web_class = TElementClass::Compact;    ///< web, by lambda_w
    double lambda_f = 0;                                 ///< bfc / (2 tfc) [-]
    double lambda_pf = 0;                                ///< compact limit of the flange [-]
    double lambda_rf = 0;                                ///< noncompact limit of the flange [-]
    double lambda_w = 0;                                 ///< h / tw when doubly symmetric, hc / tw otherwise [-]
    double lambda_pw = 0;                                ///< compact limit of the web; lambda_rw when hp <= 0 [-]
    double lambda_rw = 0;                                ///< noncompact limit of the web [-]
    double kc = 0;                                       ///< 4 / sqrt(h / tw), within 0.35 ... 0.76 [-]
    double FL = 0; ///< nominal compression flange stress above which buckling is inelastic [ksi]
    /// Plastic moment Fy Zx [kip-in]; under F4 at most 1.6 Fy min(Sxc, Sxt). F5 has no
    /// limit state of its own on it: there it is Fy Zx, as the web class uses it.
    double Mp = 0;
    std::optional<double> rt;  ///< F4 and F5 only: bfc / sqrt(12 (1 + aw / 6)) [in.]
    double Lp = 0;             ///< limiting unbraced length for the limit state of yielding [in.]
    double Lr = 0;             ///< limiting unbraced length for inelastic buckling [in.]
    std::optional<double> Rpc; ///< F4 only: web plastification factor, compression flange [-]
    /// F4 only, and only when tension flange yielding applies (singly symmetric, Sxt < Sxc):
    /// web plastification factor, tension flange [-]
    std::optional<double> Rpt;
    std::optional<double> Rpg; ///< F5 only: bending strength reduction factor [-]
    /// Mn of each limit state that applies (see kLimitStates for when one does not): compression
    /// flange yielding, lateral-torsional buckling, flange local buckling, tension flange
    /// yielding (F4, F5 only where Sxt < Sxc; never for a doubly symmetric section, whose Sxt
    /// and Sxc differ only in rounding) [kip-in]
    TByLimitState<std::optional<double>> Mn_states;
    double Mn = 0; ///< nominal flexural strength, the least of the limit states [kip-in]
    /// The limit state that gives Mn; on a tie the first of yielding, ltb, flb, tfy.
    TLimitState governs = TLimitState::Yielding;
    double phiMn = 0;         ///< design flexural strength, LRFD [kip-in]
    double Mn_over_omega = 0; ///< allowable flexural strength, ASD [kip-in]
    double kv = 0;            ///< web plate shear buckling coefficient [-]
    double Cv1 = 0;           ///< web shear strength coefficient (G2.1) [-]
    /// Web shear buckling coefficient of tension field action (G2.2); present whenever
    /// tension field action was considered (chosen, stiffened, a / h <= 3 and
    /// h / tw > 1.10 sqrt(kv E / Fy)), even when G2.1 gave the larger Vn [-]
    std::optional<double> Cv2;
    bool tension_field = false;       ///< Vn comes from tension field action (G2.2)
    double Vn = 0;                    ///< nominal shear strength, the larger of G2.1 and G2.2 [kips]
    double phiVn = 0;                 ///< design shear strength, LRFD [kips]
    double Vn_over_omega = 0;         ///< allowable shear strength, ASD [kips]
    double Iyc_over_Iy = 0;           ///< compression flange share of Iy [-]
    std::optional<bool> iyc_ratio_ok; ///< 0.1 <= Iyc / Iy <= 0.9; singly symmetric sections only
    /// h / tw at most 260 without stiffeners; for a slender web also at most 12.0 sqrt(E / Fy)
    /// when a / h <= 1.5 (F13-3), else 0.40 E / Fy (F13-4)
    bool web_slenderness_ok = true;
    bool web_to_flange_ok = true; ///< aw <= 10 (F4-12's aw, every girder)

    TDesignInputs inputs; ///< what the check was made with
    double Myc = 0;       ///< Fy Sxc of the flange in compression [kip-in]
    double Myt = 0;       ///< Fy Sxt [kip-in]
    double aw = 0;        ///< hc tw / (bfc tfc) (F4-12), not capped [-]
    /// Each limit state's equation, in the order of TLimitState ("F4-2", "F3-1" ...); null
    /// where the state does not apply.
    TByLimitState<const char *> equations{};
    std::optional<double> a_over_h; ///< stiffener spacing over h; none without stiffeners [-]
    double h_over_tw = 0;           ///< h / tw [-]
    double Vn_G21 = 0;              ///< the G2.1 value of Vn, whatever gave Vn [kips]
    /// "G2-7" or "G2-8": the form of tension field action that gave Vn; none when it did not
    std::optional<const char *> tfa_equation;
};

/// The terms one rule set gives its moment limit states. F5's stresses are carried as
/// moments (Rpg and Sxc folded in), so that F2, F3, F4 and F5 share one form.
struct TMomentTerms {
    double Mtop = 0;     ///< moment without buckling: Mp, Rpc Myc or Rpg Fy Sxc
    double Mr = 0;       ///< where inelastic buckling ends, at Lr and at lambda_rf alike
    double r = 0;        ///< radius of gyration of the elastic buckling stress
    double jt = 0;       ///< torsion term J c / (Sx ho); 0 where J is not counted
    double Selastic = 0; ///< modulus that turns an elastic buckling stress into a moment
};

/// The equation of the limit state that governs.
inline const char *GoverningEquation(const TDesignCheck &check) { return check.equations[check.governs]; }

/// The design flexural strength the method asks for: phiMn or Mn_over_omega [kip-in].
inline double DesignMoment(const TDesignCheck &check, TDesignMethod method)
{
    return method == TDesignMethod::Lrfd ? check.phiMn : check.Mn_over_omega;
}

/// The design shear strength the method asks for: phiVn or Vn_over_omega [kips].
inline double DesignShear(const TDesignCheck &check, TDesignMethod method)
{
    return method == TDesignMethod::Lrfd ? check.phiVn : check.Vn_over_omega;
}

/// The web shear buckling coefficient Cv2 (G2-9 to G2-11) of a web with h / tw and kv. Up to
/// h / tw = 1.37 sqrt(kv E / Fy) it is the same number as Cv1 (G2-3, G2-4) [-].
double ShearBucklingCv2(double hOverTw, double kv, double Fy);

/// The first input the check cannot take, as a message naming it and its range; empty when
/// all are good. Fy greater than zero and at most kMaxFy, Lb from 0 to kMaxLbFeet, Cb from
/// kMinCb to kMaxCb, stiffener spacing a from kMinStiffenerSpacing to kMaxStiffenerSpacing
/// (NaN and infinities fail alike); tension field without stiffeners or with a / h > 3 for
/// this section. Values are shown with `format`'s decimal separator; Lb is shown in ft, as
/// the window takes it.
std::string ValidateDesignInputs(const TSection &S, const TDesignInputs &inputs,
                                 const TNumberFormat &format = TNumberFormat());

/// Whether the rules cover the section at all: its elastic neutral axis must lie below the
/// compression flange (hc > 0), or the web has no compressed height to rate. For the bottom
/// flange in compression, ask it of the RatedSection.
bool DesignCheckApplies(const TSection &S);

/// The check of a computed section. Inputs must have passed ValidateDesignInputs, and the
/// section as rated DesignCheckApplies; a limit state that cannot be computed gives Mn = NaN.
/// With the bottom flange in compression the section is rated upside down (its tension-flange
/// plates as bfc, tfc); the results then belong to that rating.
TDesignCheck CheckDesign(const TSection &S, const TDesignInputs &inputs);

/// The section as the check rates it: S itself with the top flange in compression, else S
/// computed again with its two flanges exchanged.
TSection RatedSection(const TSection &S, TCompressionFlange flange);

/// The check, or why it cannot be made: the section as rated not covered
/// (DesignCheckApplies), an input refused (ValidateDesignInputs), or a result that is not a
/// finite number.
struct TDesignCheckOutcome {
    std::optional<TDesignCheck> Check;
    std::string Error; ///< empty exactly when Check is there
};
TDesignCheckOutcome RunDesignCheck(const TSection &S, const TDesignInputs &inputs,
                                   const TNumberFormat &format = TNumberFormat());

/// The design flexural strength against the unbraced length, for a chart: (Lb [in.],
/// phi Mn or Mn / Omega by inputs.Method [kip-in]) at `points` even steps from 0 to LbMax
/// (at least 2 points), with Lp and Lr added where they lie within 0 ... LbMax, in
/// increasing Lb, for the flange inputs name. inputs.Lb is not used. LbMax <= 0 or not finite gives the one point at 0.
std::vector<std::pair<double, double>> DesignStrengthCurve(const TSection &S, const TDesignInputs &inputs, double LbMax,
                                                           int points);

/// One section checked once and rated again at any unbraced length and Cb: only the
/// lateral-torsional buckling moment and what follows from it change. A chart's points and
/// a girder's braced segments ask this of one section many times.
class TLengthRating {
public:
    /// The check of S (rated as inputs.CompressionFlange says) at inputs.Lb, inputs.Cb. Inputs
    /// must have passed ValidateDesignInputs, and the section as rated DesignCheckApplies.
    TLengthRating(const TSection &S, const TDesignInputs &inputs);
    /// The check at Lb [in.] and Cb; the same object, valid until the next call.
    const TDesignCheck &At(double Lb, double Cb);
    const TDesignCheck &Check() const { return check_; }

private:
    TMomentTerms terms_; // before check_: the check's constructor fills it
    TDesignCheck check_;
};

/// Calls f(name, value) for every result in the order of the JSON object; value is a
/// double, std::optional<double>, bool, std::optional<bool>, const char * (a word) or
/// std::optional<const char *>.
template <class F> void ForEachCheckField(const TDesignCheck &c, F &&f)
{
    f("section", FlexureRulesName(c.section));
    f("flange_class", ElementClassName(c.flange_class));
    f("web_class", ElementClassName(c.web_class));
    f("lambda_f", c.lambda_f);
    f("lambda_pf", c.lambda_pf);
    f("lambda_rf", c.lambda_rf);
    f("lambda_w", c.lambda_w);
    f("lambda_pw", c.lambda_pw);
    f("lambda_rw", c.lambda_rw);
    f("kc", c.kc);
    f("FL", c.FL);
    f("Mp", c.Mp);
    f("rt", c.rt);
    f("Lp", c.Lp);
    f("Lr", c.Lr);
    f("Rpc", c.Rpc);
    f("Rpt", c.Rpt);
    f("Rpg", c.Rpg);
    for (const TLimitStateInfo &state : kLimitStates)
        f(state.MnField, c.Mn_states[state.State]);
    f("Mn", c.Mn);
    f("governs", LimitStateName(c.governs));
    f("phiMn", c.phiMn);
    f("Mn_over_omega", c.Mn_over_omega);
    f("kv", c.kv);
    f("Cv1", c.Cv1);
    f("Cv2", c.Cv2);
    f("tension_field", c.tension_field);
    f("Vn", c.Vn);
    f("phiVn", c.phiVn);
    f("Vn_over_omega", c.Vn_over_omega);
    f("Iyc_over_Iy", c.Iyc_over_Iy);
    f("iyc_ratio_ok", c.iyc_ratio_ok);
    f("web_slenderness_ok", c.web_slenderness_ok);
    f("web_to_flange_ok", c.web_to_flange_ok);
    // The inputs as typed: Lb in ft.
    for (const TDesignKeyInfo &input : kDesignInputs) {
        if (!input.JsonName)
            continue;
        switch (input.Kind) {
        case TDesignValueKind::Number:
            if (input.OptionalNumber)
                f(input.JsonName, c.inputs.*input.OptionalNumber);
            else if (input.Scale() == 1)
                f(input.JsonName, c.inputs.*input.Number);
            else
                f(input.JsonName, ScaledShortest(c.inputs.*input.Number, input.Scale()));
            break;
        case TDesignValueKind::Flag: f(input.JsonName, c.inputs.TensionField); break; // the one switch
        case TDesignValueKind::Method: f(input.JsonName, DesignMethodWord(c.inputs.Method)); break;
        case TDesignValueKind::Flange: f(input.JsonName, CompressionFlangeWord(c.inputs.CompressionFlange)); break;
        }
    }
    f("Myc", c.Myc);
    f("Myt", c.Myt);
    f("aw", c.aw);
    f("equation", GoverningEquation(c));
    f("a_over_h", c.a_over_h);
    f("h_over_tw", c.h_over_tw);
    f("Vn_G21", c.Vn_G21);
    f("tfa_equation", c.tfa_equation);
}

} // namespace sp
