#include "check/check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

namespace sp {

const char *FlexureRulesName(TFlexureRules rules)
{
    switch (rules) {
    case TFlexureRules::F2: return "F2";
    case TFlexureRules::F3: return "F3";
    case TFlexureRules::F4: return "F4";
    case TFlexureRules::F5: return "F5";
    }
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

const char *DesignMethodWord(TDesignMethod method) { return method == TDesignMethod::Asd ? "asd" : "lrfd"; }

const char *CompressionFlangeWord(TCompressionFlange flange)
{
    return flange == TCompressionFlange::Bottom ? "bottom" : "top";
}

namespace {

constexpr double E = kSteelE;
constexpr double kPi2 = std::numbers::pi * std::numbers::pi;

// A ratio such as a / h in a message: rounded as the Design Check window shows ratios.
constexpr int kRatioMessageDecimals = 2;

// Empty when `value` lies in the rule's range; otherwise the message naming the input, its
// range and the value, e.g. "Fy must be greater than zero and at most 150 ksi (it is 0 ksi)".
std::string RangeError(const TDesignKeyInfo &input, double value, const TNumberFormat &format)
{
    const TInputRange &rule = *input.Range;
    const double shown = value * (1 / input.Scale());
    const std::string unit = UnitSuffix(input.Quantity);
    const bool aboveLow = rule.LowOpen ? shown > rule.Low : shown >= rule.Low;
    if (aboveLow && shown <= rule.High)
        return {};
    const auto bound = [&](double b) { return FormatNumber(b, 0, format); };
    const std::string range = rule.LowOpen ? "greater than " + (rule.Low == 0 ? std::string("zero") : bound(rule.Low))
                                                 + " and at most " + bound(rule.High) + unit
                                           : "from " + bound(rule.Low) + " to " + bound(rule.High) + unit;
    const std::string it = std::isnan(shown)   ? std::string("not a number")
                           : std::isinf(shown) ? std::string(shown > 0 ? "too large" : "too large a negative number")
                                               : MessageNumber(shown, format) + unit;
    return std::string(input.Name) + " must be " + range + " (it is " + it + ")";
}

TElementClass Classify(double lambda, double lambdaP, double lambdaR)
{
    if (lambda <= lambdaP)
        return TElementClass::Compact;
    return lambda <= lambdaR ? TElementClass::Noncompact : TElementClass::Slender;
}

// The straight line from `high` at x0 to `low` at x1: every inelastic range here has this form.
double LinearDrop(double high, double low, double x, double x0, double x1)
{
    return high - (high - low) * (x - x0) / (x1 - x0);
}

// F4-9 and F4-16: the web plastification factor from Mp / My. The web's hc / tw decides
// whether it is compact; `lambda` is the ratio the interpolation runs on.
double WebPlastification(double MpOverMy, double hcOverTw, double lambda, double lambdaPw, double lambdaRw)
{
    if (hcOverTw <= lambdaPw)
        return MpOverMy;
    return std::min(LinearDrop(MpOverMy, 1, lambda, lambdaPw, lambdaRw), MpOverMy);
}

// F2-6 and F4-8: r the radius of gyration, F the stress at Lr (0.7 Fy or FL), jt the
// torsion term J c / (Sx ho).
double InelasticLimit(double r, double F, double jt)
{
    const double f = F / E;
    return 1.95 * r / f * std::sqrt(jt + std::sqrt(jt * jt + 6.76 * f * f));
}

// F2-2 to F2-4, F4-2 to F4-5, F5-2 to F5-4. Empty when Lb <= Lp.
std::optional<double> LtbMoment(const TMomentTerms &t, double Lp, double Lr, double Lb, double Cb)
{
    if (Lb <= Lp)
        return {};
    if (Lb <= Lr)
        return std::min(Cb * LinearDrop(t.Mtop, t.Mr, Lb, Lp, Lr), t.Mtop);
    const double slenderness2 = (Lb / t.r) * (Lb / t.r);
    const double Fcr = Cb * kPi2 * E / slenderness2 * std::sqrt(1 + 0.078 * t.jt * slenderness2);
    return std::min(Fcr * t.Selastic, t.Mtop);
}

// F3-1/F3-2, F4-13/F4-14, F5-7 to F5-9. Empty for a compact flange.
std::optional<double> FlbMoment(const TMomentTerms &t, const TDesignCheck &c)
{
    switch (c.flange_class) {
    case TElementClass::Compact: return {};
    case TElementClass::Noncompact: return LinearDrop(t.Mtop, t.Mr, c.lambda_f, c.lambda_pf, c.lambda_rf);
    case TElementClass::Slender: return 0.9 * E * c.kc * t.Selastic / (c.lambda_f * c.lambda_f);
    }
    return {};
}

// F4-12 and F4-11: aw and rt, shared by F4 and F5. aw is capped at 10 only inside Rpg (F5-6).
double WebToFlangeRatio(const TSection &S) { return S.hc * S.tw / (S.bfc * S.tfc); }
double RadiusRt(const TSection &S, double aw) { return S.bfc / std::sqrt(12 * (1 + aw / 6)); }

// The equation beside each limit state that gave a value. The lateral-torsional branch is
// LtbMoment's: inelastic up to Lr, elastic beyond.
void SetEquations(TDesignCheck &c, double Lb)
{
    for (const TLimitStateInfo &state : kLimitStates) {
        const TStateEquations &e = state.Equations[static_cast<std::size_t>(c.section)];
        bool second = false;
        if (state.State == TLimitState::LateralTorsionalBuckling)
            second = !(Lb <= c.Lr);
        else if (state.State == TLimitState::FlangeLocalBuckling)
            second = c.flange_class == TElementClass::Slender;
        c.equations[state.State] = c.Mn_states[state.State] ? (second ? e.Second : e.First) : nullptr;
    }
}

} // namespace

double ShearBucklingCv2(double hOverTw, double kv, double Fy)
{
    const double root = std::sqrt(kv * E / Fy);
    if (hOverTw <= 1.10 * root)
        return 1;
    return hOverTw <= 1.37 * root ? 1.10 * root / hOverTw : 1.51 * kv * E / (hOverTw * hOverTw * Fy);
}

namespace {

void CheckShear(const TSection &S, const TDesignInputs &in, TDesignCheck &c)
{
    const double h = S.hw, htw = h / S.tw, Aw = S.Aw_shear, Fy = in.Fy;
    const bool stiffened = in.StiffenerSpacing.has_value();
    const double ah = stiffened ? *in.StiffenerSpacing / h : 0;
    const bool panel = stiffened && ah <= 3; // stiffeners close enough to count
    c.h_over_tw = htw;
    if (stiffened)
        c.a_over_h = ah;
    c.kv = panel ? 5 + 5 / (ah * ah) : 5.34;
    const double root = std::sqrt(c.kv * E / Fy);
    c.Cv1 = htw <= 1.10 * root ? 1 : 1.10 * root / htw;
    c.Vn_G21 = 0.6 * Fy * Aw * c.Cv1;
    c.Vn = c.Vn_G21;
    if (in.TensionField && panel && htw > 1.10 * root) {
        const double Cv2 = ShearBucklingCv2(htw, c.kv, Fy);
        const double diagonal = std::sqrt(1 + ah * ah);
        const bool fullField = 2 * Aw / (S.Afc + S.Aft) <= 2.5 && h / S.bfc <= 6 && h / S.bft <= 6;
        const double share = (1 - Cv2) / (1.15 * (fullField ? diagonal : ah + diagonal)); // G2-7 or G2-8
        const double Vn2 = 0.6 * Fy * Aw * (Cv2 + share);
        c.Cv2 = Cv2;
        c.tension_field = Vn2 > c.Vn;
        c.Vn = std::max(c.Vn, Vn2);
        if (c.tension_field)
            c.tfa_equation = fullField ? "G2-7" : "G2-8";
    }
    c.phiVn = kPhiV * c.Vn;
    c.Vn_over_omega = c.Vn / kOmegaV;

    // F13-3 and F13-4 bound slender webs only; without stiffeners a / h is infinite (F13-4).
    const bool slenderWeb = c.web_class == TElementClass::Slender;
    const double slenderLimit = stiffened && ah <= 1.5 ? 12.0 * std::sqrt(E / Fy) : 0.40 * E / Fy;
    c.web_slenderness_ok = (stiffened || htw <= 260) && (!slenderWeb || htw <= slenderLimit);
    c.web_to_flange_ok = c.aw <= 10;
}

TDesignCheck RateSection(const TSection &S, const TDesignInputs &inputs);

} // namespace

std::string ValidateDesignInputs(const TSection &S, const TDesignInputs &inputs, const TNumberFormat &format)
{
    for (const TDesignKeyInfo &input : kDesignInputs) {
        if (!input.Range)
            continue;
        const std::optional<double> value =
            input.Number ? std::optional(inputs.*input.Number) : inputs.*input.OptionalNumber;
        if (value)
            if (std::string error = RangeError(input, *value, format); !error.empty())
                return error;
    }
    const std::optional<double> &a = inputs.StiffenerSpacing;
    if (inputs.TensionField && !a)
        return "Tension field action needs transverse stiffeners: give the stiffener spacing a, or turn tension field "
               "off";
    if (inputs.TensionField && !(*a / S.hw <= 3))
        return "Tension field action needs a / h of 3 or less (it is "
               + FormatNumber(*a / S.hw, kRatioMessageDecimals, format)
               + " here): space the stiffeners closer, or turn tension field off";
    return {};
}

TSection RatedSection(const TSection &S, TCompressionFlange flange)
{
    if (flange == TCompressionFlange::Top)
        return S;
    return ComputeSection({S.bft, S.tft, S.hw, S.tw, S.bfc, S.tfc});
}

TDesignCheck CheckDesign(const TSection &S, const TDesignInputs &inputs)
{
    if (inputs.CompressionFlange == TCompressionFlange::Top)
        return RateSection(S, inputs);
    return RateSection(RatedSection(S, inputs.CompressionFlange), inputs);
}

namespace {

// What the unbraced length changes: the lateral-torsional buckling moment, the state that
// governs, the strengths and the equations. A chart moves Lb along the same check by this.
void RateAtLength(TDesignCheck &c, const TMomentTerms &t, double Lb, double Cb)
{
    c.Mn_states[TLimitState::LateralTorsionalBuckling] = LtbMoment(t, c.Lp, c.Lr, Lb, Cb);

    // The least governs; on a tie the earlier state keeps it.
    // A state that could not be computed (NaN) is the answer, never skipped: RunDesignCheck
    // then refuses the result rather than let a weaker state's absence pass for strength.
    c.Mn = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < kLimitStateCount && !std::isnan(c.Mn); ++k) {
        if (c.Mn_states[k] && !(*c.Mn_states[k] >= c.Mn)) {
            c.Mn = *c.Mn_states[k];
            c.governs = static_cast<TLimitState>(k);
        }
    }
    c.phiMn = kPhiB * c.Mn;
    c.Mn_over_omega = c.Mn / kOmegaB;
    SetEquations(c, Lb);
}

// The check of the section as rated (its compression flange is bfc, tfc) but for what the
// unbraced length changes, which RateAtLength adds with the terms this gives back in `t`.
TDesignCheck RateAllButLength(const TSection &S, const TDesignInputs &inputs, TMomentTerms &t)
{
    TDesignCheck c;
    c.inputs = inputs;
    const double Fy = inputs.Fy;
    const double rootEFy = std::sqrt(E / Fy);
    const double htw = S.hw / S.tw, hctw = S.hc / S.tw;
    const double SxMin = std::min(S.Sxc, S.Sxt);
    const bool doubly = S.bfc == S.bft && S.tfc == S.tft;
    // A doubly symmetric section's Sxt and Sxc are equal; only their last bits may differ.
    const bool tensionFlangeYields = !doubly && S.Sxt < S.Sxc;

    // Table B4.1b: the web first, as FL depends on it.
    c.kc = std::clamp(4 / std::sqrt(htw), 0.35, 0.76);
    c.lambda_rw = 5.70 * rootEFy;
    if (doubly) {
        c.lambda_w = htw;
        c.lambda_pw = 3.76 * rootEFy;
    } else {
        c.lambda_w = hctw;
        // With no web in compression at Mp (hp <= 0) the web cannot be compact.
        const double q = 0.54 * S.Zx / SxMin - 0.09;
        c.lambda_pw = S.hp > 0 ? std::min(S.hc / S.hp * rootEFy / (q * q), c.lambda_rw) : c.lambda_rw;
    }
    c.web_class = Classify(c.lambda_w, c.lambda_pw, c.lambda_rw);
    const double SxtOverSxc = S.Sxt / S.Sxc;
    c.FL = c.web_class == TElementClass::Slender || SxtOverSxc >= 0.7 ? 0.7 * Fy : std::max(Fy * SxtOverSxc, 0.5 * Fy);
    c.lambda_f = S.bfc / (2 * S.tfc);
    c.lambda_pf = 0.38 * rootEFy;
    c.lambda_rf = 0.95 * std::sqrt(c.kc * E / c.FL);
    c.flange_class = Classify(c.lambda_f, c.lambda_pf, c.lambda_rf);

    if (c.web_class == TElementClass::Slender)
        c.section = TFlexureRules::F5;
    else if (!doubly || c.web_class != TElementClass::Compact)
        c.section = TFlexureRules::F4;
    else
        c.section = c.flange_class == TElementClass::Compact ? TFlexureRules::F2 : TFlexureRules::F3;

    c.Iyc_over_Iy = S.Iyfc / S.Iy;
    const bool smallIyc = c.Iyc_over_Iy <= 0.23;
    if (!doubly)
        c.iyc_ratio_ok = c.Iyc_over_Iy >= 0.1 && c.Iyc_over_Iy <= 0.9;

    c.Myc = Fy * S.Sxc;
    c.Myt = Fy * S.Sxt;
    c.aw = WebToFlangeRatio(S);

    t = {};
    switch (c.section) {
    case TFlexureRules::F2:
    case TFlexureRules::F3: {
        const double Sx = S.Sxc;
        const double ry = std::sqrt(S.Iy / S.Ag);
        const double rts = std::sqrt(std::sqrt(S.Iy * S.Cw) / Sx);
        c.Mp = Fy * S.Zx;
        t = {c.Mp, 0.7 * Fy * Sx, rts, S.J / (Sx * S.ho), Sx};
        c.Lp = 1.76 * ry * rootEFy;
        c.Lr = InelasticLimit(rts, 0.7 * Fy, t.jt);
        if (c.section == TFlexureRules::F2)
            c.Mn_states[TLimitState::Yielding] = c.Mp;
        break;
    }
    case TFlexureRules::F4: {
        const double Myc = c.Myc, Myt = c.Myt;
        const double rt = RadiusRt(S, c.aw);
        c.rt = rt;
        c.Mp = std::min(Fy * S.Zx, 1.6 * Fy * SxMin);
        c.Rpc = smallIyc ? 1 : WebPlastification(c.Mp / Myc, hctw, hctw, c.lambda_pw, c.lambda_rw);
        const double J = smallIyc ? 0 : S.J; // a small compression flange counts no torsion
        t = {*c.Rpc * Myc, c.FL * S.Sxc, rt, J / (S.Sxc * S.ho), S.Sxc};
        c.Lp = 1.1 * rt * rootEFy;
        c.Lr = InelasticLimit(rt, c.FL, t.jt);
        c.Mn_states[TLimitState::Yielding] = t.Mtop;
        if (tensionFlangeYields) {
            c.Rpt = smallIyc ? 1 : WebPlastification(c.Mp / Myt, hctw, htw, c.lambda_pw, c.lambda_rw);
            c.Mn_states[TLimitState::TensionFlangeYielding] = *c.Rpt * Myt;
        }
        break;
    }
    case TFlexureRules::F5: {
        const double rt = RadiusRt(S, c.aw);
        c.rt = rt;
        c.Mp = Fy * S.Zx;
        const double aw = std::min(c.aw, 10.0);
        c.Rpg = std::min(1 - aw / (1200 + 300 * aw) * (hctw - 5.7 * rootEFy), 1.0);
        const double Mtop = *c.Rpg * Fy * S.Sxc;
        t = {Mtop, 0.7 * Mtop, rt, 0, *c.Rpg * S.Sxc};
        c.Lp = 1.1 * rt * rootEFy;
        c.Lr = std::numbers::pi * rt * std::sqrt(E / (0.7 * Fy));
        c.Mn_states[TLimitState::Yielding] = Mtop;
        if (tensionFlangeYields)
            c.Mn_states[TLimitState::TensionFlangeYielding] = Fy * S.Sxt;
        break;
    }
    }
    c.Mn_states[TLimitState::FlangeLocalBuckling] = FlbMoment(t, c);
    CheckShear(S, inputs, c);
    return c;
}

// The check of the section as rated: its compression flange is bfc, tfc.
TDesignCheck RateSection(const TSection &S, const TDesignInputs &inputs)
{
    TMomentTerms t;
    TDesignCheck c = RateAllButLength(S, inputs, t);
    RateAtLength(c, t, inputs.Lb, inputs.Cb);
    return c;
}

} // namespace

TLengthRating::TLengthRating(const TSection &S, const TDesignInputs &inputs)
    : check_(RateAllButLength(RatedSection(S, inputs.CompressionFlange), inputs, terms_))
{
    RateAtLength(check_, terms_, inputs.Lb, inputs.Cb);
}

const TDesignCheck &TLengthRating::At(double Lb, double Cb)
{
    RateAtLength(check_, terms_, Lb, Cb);
    return check_;
}

std::vector<std::pair<double, double>> DesignStrengthCurve(const TSection &S, const TDesignInputs &inputs, double LbMax,
                                                           int points)
{
    // One check of the section; only what the unbraced length changes is rated per point.
    TLengthRating rating(S, inputs);
    const TDesignCheck &c = rating.Check();
    const auto strength = [&](double Lb) { return DesignMoment(rating.At(Lb, inputs.Cb), inputs.Method); };
    const double atZero = strength(0);
    if (!(LbMax > 0) || std::isinf(LbMax))
        return {{0.0, atZero}};

    const int n = std::max(points, 2);
    std::vector<double> lengths;
    lengths.reserve(n + 2);
    for (int i = 0; i < n; ++i)
        lengths.push_back(i == n - 1 ? LbMax : LbMax * i / (n - 1));
    for (double L : {c.Lp, c.Lr}) {
        if (L >= 0 && L <= LbMax)
            lengths.push_back(L);
    }
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());

    std::vector<std::pair<double, double>> curve;
    curve.reserve(lengths.size());
    curve.emplace_back(0.0, atZero);
    for (std::size_t i = 1; i < lengths.size(); ++i)
        curve.emplace_back(lengths[i], strength(lengths[i]));
    return curve;
}

bool DesignCheckApplies(const TSection &S) { return S.hc > 0; }

TDesignCheckOutcome RunDesignCheck(const TSection &S, const TDesignInputs &inputs, const TNumberFormat &format)
{
    TDesignCheckOutcome outcome;
    // hc as the report prints it, or of the section turned over for the bottom flange.
    const TSection rated = RatedSection(S, inputs.CompressionFlange);
    if (!DesignCheckApplies(rated)) {
        outcome.Error = "The design check does not apply to this section: its elastic neutral axis lies in the "
                        "compression flange (hc = "
                        + FormatNumber(rated.hc, 2, format) + UnitSuffix(TQuantity::Length) + ")";
        return outcome;
    }
    outcome.Error = ValidateDesignInputs(S, inputs, format);
    if (!outcome.Error.empty())
        return outcome;
    const TDesignCheck check = CheckDesign(S, inputs);
    const char *bad = nullptr;
    ForEachCheckField(check, [&](const char *name, const auto &value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, double>) {
            if (!bad && !std::isfinite(value))
                bad = name;
        } else if constexpr (std::is_same_v<T, std::optional<double>>) {
            if (!bad && value && !std::isfinite(*value))
                bad = name;
        }
    });
    if (bad)
        outcome.Error = std::string("The design check cannot be computed for this section: ") + bad
                        + " is not a finite number (check the plate sizes)";
    else
        outcome.Check = check;
    return outcome;
}

} // namespace sp
