// The girder's detailing, on the diagrams of its rating: the flange-to-web welds (F13.3, J2,
// J4.2), the intermediate stiffeners (G2.4), the web at the supports and under the point loads
// (J10.2 to J10.4) and the bearing stiffeners (J10.8, J4.4, E3, J7). Units in, kip, ksi;
// positions x in ft, as in the girder. Stiffeners have the girder's Fy.
#pragma once

#include "check/designinputs.h"
#include "engine/section.h"
#include "girder/girder.h"
#include "run/number.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sp {

inline constexpr double kDefaultFexx = 70;         ///< weld metal strength [ksi]
inline constexpr double kDefaultFu = 65;           ///< tensile strength of the girder's steel [ksi]
inline constexpr double kDefaultBearingLength = 6; ///< bearing length N [in.]
inline constexpr double kMaxDetailingStress = 150; ///< FEXX and Fu at most this [ksi]
inline constexpr double kMaxBearingLength = 1000;  ///< N at most this [in.]
inline constexpr double kMaxPlateSize = 100;       ///< a given stiffener's T and B at most this [in.]

/// A stiffener plate's size: thickness T and width B (out from the web).
struct TStiffenerSize {
    double T = 0; ///< [in.]
    double B = 0; ///< [in.]

    friend bool operator==(const TStiffenerSize &, const TStiffenerSize &) = default;
};

/// What the detailing needs beyond the girder and the design inputs.
struct TDetailingInputs {
    double FEXX = kDefaultFexx;                   ///< weld metal strength [ksi]
    double Fu = kDefaultFu;                       ///< tensile strength of the web [ksi]
    double BearingLength = kDefaultBearingLength; ///< N at each support [in.]
    /// N under each point load, in the order of TGirderInputs::Points; a missing or empty
    /// one is kDefaultBearingLength [in.]
    std::vector<std::optional<double>> PointBearingLengths;
    int StiffenerSides = 2;                      ///< intermediate stiffeners in pairs (2) or single (1)
    std::optional<TStiffenerSize> StiffenerSize; ///< a given intermediate stiffener; none: the lightest is chosen

    friend bool operator==(const TDetailingInputs &, const TDetailingInputs &) = default;

    /// N under point load i [in.].
    double PointBearingLength(std::size_t i) const
    {
        return i < PointBearingLengths.size() && PointBearingLengths[i] ? *PointBearingLengths[i]
                                                                        : kDefaultBearingLength;
    }
};

/// The first detailing input that cannot be taken, as a message naming it; empty when all are
/// good. FEXX and Fu greater than zero and at most kMaxDetailingStress, every N greater than
/// zero and at most kMaxBearingLength, no more N than point loads, sides 1 or 2, a given
/// size's T and B greater than zero and at most kMaxPlateSize; NaN and infinities fail alike.
std::string ValidateDetailingInputs(const TDetailingInputs &inputs, const TGirderInputs &girder,
                                    const TNumberFormat &format = TNumberFormat());

/// One flange's two continuous fillet welds to the web, per inch of girder.
struct TFlangeWeld {
    const char *flange = ""; ///< "compression flange" or "tension flange"
    double q = 0;            ///< shear flow Vr_max Q / Ix [kip/in.]
    double w = 0;            ///< the leg chosen [in.]
    double w_min = 0;        ///< the least leg of Table J2.4 [in.]
    double strength = 0;     ///< both welds at w, available [kip/in.]
    double ratio = 0;        ///< q / the least of strength, web_yielding, web_rupture [-]
    double web_yielding = 0; ///< 0.60 Fy tw, available (J4-3) [kip/in.]
    double web_rupture = 0;  ///< 0.60 Fu tw, available (J4-4) [kip/in.]
};

/// The intermediate stiffener that governs (the first interior one, at x = a or x = L - a).
struct TIntermediateStiffener {
    bool required = false;              ///< G2.4(a) asks for stiffeners
    double Ist_required = 0;            ///< G2-17 [in.^4]
    double rho_w = 0;                   ///< the larger panel ratio beside it [-]
    std::optional<TStiffenerSize> size; ///< the lightest that meets every rule, or the given one; none: none fits
    int sides = 2;                      ///< plates in pairs (2) or single (1)
    std::optional<double> b_t;          ///< b / t of the size [-]
    double b_t_limit = 0;               ///< 0.56 sqrt(E / Fy) (G2-16) [-]
    std::optional<double> Ist;          ///< moment of inertia of the size [in.^4]
    bool ok = false;                    ///< a size that meets G2-16, G2-17 and fits the flange
    double x = 0;                       ///< where it stands [ft]
    double b_fit = 0;                   ///< the widest plate the narrower flange holds, (bf - tw) / 2 [in.]
    /// max(Ist_required / Ist, (b/t) / limit, b / b_fit); 0 without a size [-]
    double ratio = 0;
};

/// One web check at a support or under a point load.
struct TWebCheck {
    double Rn = 0;             ///< nominal strength [kips]
    double Rc = 0;             ///< available strength [kips]
    double ratio = 0;          ///< the force over Rc [-]
    const char *equation = ""; ///< "J10-2", "J10-5a" ...
};

/// Web sidesway buckling (J10-7) under the combination with the largest ratio.
struct TSideswayCheck : TWebCheck {
    TCombination combination = TCombination::Lrfd14D;
    double R = 0;  ///< that combination's force [kips]
    double Mr = 0; ///< |M| at the load [kip-in]
    double Cr = 0; ///< [ksi]
};

/// A pair of full-depth bearing stiffeners, each b x t. Every field is empty when none fits.
struct TBearingStiffener {
    std::optional<double> t, b;       ///< [in.]
    std::optional<double> Lc_r;       ///< of the column with its web strip [-]
    std::optional<double> Pn;         ///< J4.4 or E3 [kips]
    std::optional<double> Pc;         ///< available [kips]
    std::optional<double> bearing_Rn; ///< of the clipped ends, 1.8 Fy Apb (J7-1) [kips]
    std::optional<double> bearing_Rc; ///< available [kips]
    std::optional<double> ratio;      ///< max(R / Pc, R / bearing_Rc) [-]

    bool Found() const { return t.has_value(); }
};

/// The web at a support or under a point load.
struct TWebAtLoad {
    double x = 0;                                       ///< [ft]
    double R = 0;                                       ///< the largest force of the combinations [kips]
    double N = 0;                                       ///< bearing length [in.]
    TWebCheck yielding;                                 ///< J10.2
    TWebCheck crippling;                                ///< J10.3
    std::optional<TSideswayCheck> sidesway;             ///< J10.4; none where it does not apply
    std::optional<TBearingStiffener> bearing_stiffener; ///< none where none is needed
    /// The bearing stiffener's ratio where one stands, else the largest web check's [-]
    double ratio = 0;
};

/// The girder's detailing.
struct TDetailing {
    std::array<TFlangeWeld, 2> welds;                 ///< the compression flange, then the tension flange
    std::optional<TIntermediateStiffener> stiffeners; ///< none without a spacing, or with 2a >= L
    std::vector<TWebAtLoad> supports;                 ///< x = 0, then x = L
    std::vector<TWebAtLoad> point_loads;              ///< in the order of TGirderInputs::Points
    /// No weld over its strength, the stiffener ok where there is one, every bearing stiffener found
    bool ok = false;
};

/// The detailing of a girder rated by RateGirder(S, girder, design) into `rating`; the inputs
/// must have passed ValidateGirderInputs, ValidateDesignInputs and ValidateDetailingInputs.
TDetailing DesignDetailing(const TSection &S, const TGirderInputs &girder, const TDesignInputs &design,
                           const TGirderResult &rating, const TDetailingInputs &inputs);

/// The girder's ratio and ok with its detailing: the largest of the rating's ratio, the welds',
/// the stiffener's and each support's and point load's; ok when that is at most 1 and the
/// detailing is ok.
struct TGirderVerdict {
    double Ratio = 0;
    bool Ok = false;
};
TGirderVerdict GirderVerdict(const TGirderResult &rating, const TDetailing &detailing);

/// The size of an intermediate stiffener as its JSON object lists it.
struct TStiffenerPlates {
    double t = 0, b = 0; ///< [in.]
    double sides = 2;    ///< 2 (a pair) or 1
};

/// Calls f(name, value) for every member of a part's JSON object, in the object's order.
/// value is a double, std::optional<double>, bool or const char *, or a part of its own (a
/// TFlangeWeld, TWebCheck (sidesway's too), TBearingStiffener, TStiffenerPlates,
/// TIntermediateStiffener or TWebAtLoad; the optional ones as std::optional of it, null when
/// empty; the lists as std::array or std::vector of it) that the caller lists again by its own
/// ForEachDetailingField.
template <class F> void ForEachDetailingField(const TFlangeWeld &w, F &&f)
{
    f("flange", w.flange);
    f("q", w.q);
    f("w", w.w);
    f("w_min", w.w_min);
    f("strength", w.strength);
    f("ratio", w.ratio);
    f("web_yielding", w.web_yielding);
    f("web_rupture", w.web_rupture);
}

template <class F> void ForEachDetailingField(const TStiffenerPlates &p, F &&f)
{
    f("t", p.t);
    f("b", p.b);
    f("sides", p.sides);
}

template <class F> void ForEachDetailingField(const TIntermediateStiffener &s, F &&f)
{
    f("required", s.required);
    f("Ist_required", s.Ist_required);
    f("rho_w", s.rho_w);
    f("size", s.size ? std::optional(TStiffenerPlates{s.size->T, s.size->B, double(s.sides)}) : std::nullopt);
    f("b_t", s.b_t);
    f("b_t_limit", s.b_t_limit);
    f("Ist", s.Ist);
    f("ok", s.ok);
}

template <class F> void ForEachDetailingField(const TWebCheck &c, F &&f)
{
    f("Rn", c.Rn);
    f("Rc", c.Rc);
    f("ratio", c.ratio);
}

template <class F> void ForEachDetailingField(const TBearingStiffener &b, F &&f)
{
    f("t", b.t);
    f("b", b.b);
    f("Lc_r", b.Lc_r);
    f("Pn", b.Pn);
    f("Pc", b.Pc);
    f("bearing_Rn", b.bearing_Rn);
    f("bearing_Rc", b.bearing_Rc);
    f("ratio", b.ratio);
}

template <class F> void ForEachDetailingField(const TWebAtLoad &p, F &&f)
{
    f("x", p.x);
    f("R", p.R);
    f("N", p.N);
    f("yielding", p.yielding);
    f("crippling", p.crippling);
    f("sidesway", p.sidesway);
    f("bearing_stiffener", p.bearing_stiffener);
}

template <class F> void ForEachDetailingField(const TDetailing &d, F &&f)
{
    f("welds", d.welds);
    f("stiffeners", d.stiffeners);
    f("supports", d.supports);
    f("point_loads", d.point_loads);
    f("ok", d.ok);
}

// The rules the detailing is made of, each on plain numbers.

/// Table J2.4: the least fillet leg for the thinner part joined [in.].
double MinimumFilletWeld(double thinnerPart);

/// One fillet weld's nominal strength per inch: 0.60 FEXX w / sqrt(2) (J2-4) [kip/in.].
double FilletWeldStrength(double w, double FEXX);

/// One flange's welds for a shear flow q [kip/in.], the flange's tf and the web's tw.
TFlangeWeld DesignFlangeWeld(double q, double tw, double tf, double Fy, double Fu, double FEXX, TDesignMethod method);

/// G2.4's panel ratio (Vr - Vc2) / (Vc1 - Vc2), at least 0; when Vc1 <= Vc2, 0 if Vr <= Vc1,
/// else 1.
double PanelRatio(double Vr, double Vc1, double Vc2);

/// G2-18 and G2-19 for a web h x tw, the smaller adjacent panel aPrime, and Fy [in.^4].
struct TStiffenerInertia {
    double Ist1 = 0, Ist2 = 0;
    /// G2-17: Ist2 + (Ist1 - Ist2) rho_w
    double Required(double rhoW) const { return Ist2 + (Ist1 - Ist2) * rhoW; }
};
TStiffenerInertia StiffenerInertia(double h, double tw, double aPrime, double Fy);

/// An intermediate stiffener's moment of inertia: a pair about the web's mid-plane, a single
/// plate about its face on the web [in.^4].
double StiffenerIst(const TStiffenerSize &size, double tw, int sides);

/// The lightest intermediate stiffener (least area, then the thinner) of the thickness and
/// width steps, b up to bMax, that meets G2-16 and Ist >= IstRequired; none when none does.
std::optional<TStiffenerSize> LightestStiffener(double IstRequired, double tw, double Fy, int sides, double bMax);

/// The widest plate in 1/2 in. steps that fits beside the web on a flange bf wide [in.].
double FittingWidth(double bf, double tw);

/// Where a concentrated force bears on the web: the loaded flange, the bearing length and the
/// distance to the girder's nearer end.
struct TWebBearing {
    double tw = 0, tf = 0; ///< web and loaded flange thicknesses [in.]
    double k = 0;          ///< from the outer face of the flange to the web toe of the weld [in.]
    double d = 0, h = 0;   ///< depth and web height [in.]
    double bf = 0;         ///< the loaded flange's width [in.]
    double lb = 0;         ///< bearing length [in.]
    double distance = 0;   ///< from the girder's end [in.]
    double Fy = 0;         ///< [ksi]
};

/// J10.2 (J10-2 or J10-3) for force R.
TWebCheck WebLocalYielding(const TWebBearing &web, double R, TDesignMethod method);
/// J10.3 (J10-4, J10-5a or J10-5b) for force R.
TWebCheck WebLocalCrippling(const TWebBearing &web, double R, TDesignMethod method);
/// J10-7's Rn with the loaded flange free to rotate, over the unbraced length Lb [in.];
/// none when (h/tw)/(Lb/bf) > 1.7 [kips].
std::optional<double> WebSidesway(const TWebBearing &web, double Lb, double Cr);

/// E3-4 and E3-2/E3-3: the elastic buckling stress and the critical stress at Lc/r [ksi].
struct TFlexuralBuckling {
    double Fe = 0, Fn = 0;
};
TFlexuralBuckling FlexuralBuckling(double Lc_r, double Fy);

/// A bearing stiffener pair b x t rated for force R: the column with its web strip Ls
/// (J10.8, J4.4, E3) and its ends clipped by c in bearing (J7).
struct TBearingColumn {
    double h = 0, tw = 0, Fy = 0;
    double Ls = 0;   ///< web strip: 12 tw at a support, 25 tw under a point load [in.]
    double clip = 0; ///< the weld leg of the loaded flange + 1/2 in. [in.]
};
TBearingStiffener RateBearingStiffener(const TBearingColumn &column, const TStiffenerSize &size, double R,
                                       TDesignMethod method);

/// The lightest pair (least area, then the thinner) of the thickness and width steps, b up to
/// bMax, with b/t within 0.56 sqrt(E/Fy), b > clip and a ratio of at most 1; every field empty
/// when none fits.
TBearingStiffener LightestBearingStiffener(const TBearingColumn &column, double R, double bMax, TDesignMethod method);

} // namespace sp
