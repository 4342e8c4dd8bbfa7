/*
 * Sizes and checks the details of a rated plate girder on a simple span: the flange-to-web fillet
 * welds, the first interior stiffeners, and the web with its bearing stiffeners at the supports
 * and under each point load. DesignDetailing drives the work. It builds the span's loads for the
 * method's two combinations and designs the welds first, because their legs feed the bearing
 * geometry and the stiffener clip. It then checks each bearing place and folds every outcome into
 * an ok flag. GirderVerdict merges those ratios with the rating's own ratio.
 */
#include "girder/detailing.h"

#include "check/check.h"
#include "engine/units.h"
#include "girder/inputerror.h"
#include "girder/spanloads.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace sp {

namespace {

constexpr double E = kSteelE;

// Resistance and safety factors.
constexpr double kPhiWeld = 0.75, kOmegaWeld = 2.00;             // J2.4
constexpr double kPhiShearYield = 1.00, kOmegaShearYield = 1.50; // J4-3
constexpr double kPhiRupture = 0.75, kOmegaRupture = 2.00;       // J4-4
constexpr double kPhiYielding = 1.00, kOmegaYielding = 1.50;     // J10.2
constexpr double kPhiCrippling = 0.75, kOmegaCrippling = 2.00;   // J10.3
constexpr double kPhiSidesway = 0.85, kOmegaSidesway = 1.76;     // J10.4
constexpr double kPhiColumn = 0.90, kOmegaColumn = 1.67;         // E1
constexpr double kPhiBearing = 0.75, kOmegaBearing = 2.00;       // J7

// The plates stiffeners are cut from: thicknesses, and widths from kMinWidth in kWidthStep.
constexpr double kThicknesses[] = {0.25, 0.3125, 0.375, 0.4375, 0.5, 0.625, 0.75, 0.875, 1.0};
constexpr double kMinWidth = 2, kWidthStep = 0.5;
constexpr double kClipBeyondWeld = 0.5; // a bearing stiffener's corner clip past the weld leg [in.]

// Cr of J10-7 while the flange stays elastic (alpha_s Mr < My), and beyond.
constexpr double kCrElastic = 960000, kCrYielded = 480000;

// Turns a nominal strength into an available one: LRFD multiplies by phi, any other method divides
// by omega. For example, Rn = 100 with 0.75 and 2.00 gives 75 or 50.
double Available(double Rn, double phi, double omega, TDesignMethod method)
{
    return method == TDesignMethod::Lrfd ? phi * Rn : Rn / omega;
}

// 0.56 sqrt(E / Fy): the widest b/t of a stiffener (G2-16; the bearing stiffener's too).
double StiffenerSlendernessLimit(double Fy) { return 0.56 * std::sqrt(E / Fy); }

// A leg rounded up to a sixteenth; a leg a hair above a sixteenth by rounding stays on it.
double RoundUpToSixteenth(double w) { return std::ceil(w * 16 - 1e-9) / 16; }

// The first plate size by least area n b t, then the thinner, that `fits`. For each thickness
// a wider plate only adds strength and stiffness, so the first width that fits is its lightest.
template <class Fits> std::optional<TStiffenerSize> Lightest(double bMax, Fits &&fits)
{
    // Each thickness stops at its first fitting width, so it offers one candidate at most. A
    // thickness with no fit up to bMax adds none, and if no thickness fits the result is empty.
    std::optional<TStiffenerSize> best;
    // For example, if t = 0.25 first fits at b = 4 and t = 0.5 first fits at b = 2, both areas are
    // 1.0. The strict < keeps 0.25 x 4.
    for (double t : kThicknesses) {
        // Half-inch steps from 2 are exact in binary, so b lands on bMax whenever bMax lies on the
        // grid.
        for (double b = kMinWidth; b <= bMax; b += kWidthStep) {
            if (!fits(t, b))
                continue;
            // Thicknesses rise, so an equal area found later is the thicker plate.
            if (!best || b * t < best->B * best->T)
                best = TStiffenerSize{t, b};
            break;
        }
    }
    return best;
}

// The largest |V| over [a, b] of either combination.
double LargestShear(const TSpanLoads (&loads)[2], double a, double b)
{
    return std::max(loads[0].LargestShear(a, b), loads[1].LargestShear(a, b));
}

// Copies the design inputs and fixes the flexural side (top flange in compression, Lb 0, Cb 1), so
// repeated CheckDesign calls differ only in stiffener spacing and tension field.
TDesignInputs ShearInputs(const TDesignInputs &design, std::optional<double> spacing, bool tensionField)
{
    TDesignInputs in = design;
    in.CompressionFlange = TCompressionFlange::Top;
    in.Lb = 0;
    in.Cb = 1;
    in.StiffenerSpacing = spacing;
    in.TensionField = tensionField;
    return in;
}

// The first interior stiffeners (at x = a and x = L - a), the one with the larger Ist,req
// sized or checked.
TIntermediateStiffener DesignStiffeners(const TSection &S, const TGirderInputs &g, const TDesignInputs &design,
                                        const TGirderResult &rating, const TDetailingInputs &inputs,
                                        const TSpanLoads (&loads)[2])
{
    const TDesignMethod method = design.Method;
    const double Fy = design.Fy, h = S.hw, tw = S.tw, htw = h / tw;
    const double a = *design.StiffenerSpacing, L = g.Span * kInchesPerFoot;
    // aPrime is the inner panel next to the first stiffener: a itself, or the gap left between the
    // two end stiffeners when that gap is shorter. For example, L = 480 and a = 180 give min(180,
    // 120) = 120.
    const double aPrime = std::min(a, L - 2 * a);

    TIntermediateStiffener st;
    st.sides = inputs.StiffenerSides;
    const double unstiffenedVc = DesignShear(CheckDesign(S, ShearInputs(design, std::nullopt, false)), method);
    // Stiffeners are required only when h/tw exceeds 2.54 sqrt(E/Fy) and the unstiffened shear
    // strength does not exceed VrMax. Either condition alone clears them.
    st.required = !(htw <= 2.54 * std::sqrt(E / Fy) || unstiffenedVc > rating.VrMax);

    // Both panels take kv from a: the end panel by G2.1 alone, the inner one as the girder's
    // interior panel; Vc2 is theirs alike.
    const TDesignCheck endCheck = CheckDesign(S, ShearInputs(design, a, false));
    const double endVc1 = DesignShear(endCheck, method);
    const double innerVc1 = DesignShear(CheckDesign(S, ShearInputs(design, a, design.TensionField)), method);
    // Vc2 scales 0.6 Fy Aw by Cv2, found from h/tw and the end panel's kv, and then applies kPhiV
    // or kOmegaV by method.
    const double Vc2 =
        Available(0.6 * Fy * S.Aw_shear * ShearBucklingCv2(htw, endCheck.kv, Fy), kPhiV, kOmegaV, method);

    // One inertia requirement serves both stiffeners, because h, tw, aPrime and Fy are the same at
    // each end.
    const TStiffenerInertia inertia = StiffenerInertia(h, tw, aPrime, Fy);
    const double aFt = a / kInchesPerFoot, aPrimeFt = aPrime / kInchesPerFoot, span = g.Span;
    // Each stiffener with its end panel and its inner panel.
    const struct {
        // Positions are in feet. For a = aPrime = 5 on a 30 ft span, the stiffener at 5 has its
        // end panel at 0–5 and its inner panel at 5–10. The one at 25 has 25–30 and 20–25.
        double x, endFrom, endTo, innerFrom, innerTo;
    } places[2] = {{aFt, 0, aFt, aFt, aFt + aPrimeFt},
                   {span - aFt, span - aFt, span, span - aFt - aPrimeFt, span - aFt}};
    bool first = true;
    for (const auto &p : places) {
        // Each stiffener takes the larger rho of its two panels, found from the largest shear over
        // each panel.
        const double rho = std::max(PanelRatio(LargestShear(loads, p.endFrom, p.endTo), endVc1, Vc2),
                                    PanelRatio(LargestShear(loads, p.innerFrom, p.innerTo), innerVc1, Vc2));
        const double required = inertia.Required(rho);
        // The first place is always taken. The second replaces it only with a strictly larger
        // Ist,req, so a tie keeps x = a.
        if (first || required > st.Ist_required) {
            st.Ist_required = required;
            st.rho_w = rho;
            st.x = p.x;
        }
        first = false;
    }

    st.b_t_limit = StiffenerSlendernessLimit(Fy);
    // b_fit is the outstand past the web on the narrower flange. With bf 12 and tw 0.5 it is 5.75,
    // while FittingWidth below gives floor(11.5)/2 = 5.5.
    st.b_fit = (std::min(S.bfc, S.bft) - tw) / 2;
    // A given size is checked as it stands; otherwise the lightest plate is searched. If no plate
    // fits, size stays empty and the checks below are skipped.
    st.size = inputs.StiffenerSize
                  ? inputs.StiffenerSize
                  : LightestStiffener(st.Ist_required, tw, Fy, st.sides, FittingWidth(std::min(S.bfc, S.bft), tw));
    if (st.size) {
        const TStiffenerSize &z = *st.size;
        st.b_t = z.B / z.T;
        st.Ist = StiffenerIst(z, tw, st.sides);
        st.ok = *st.b_t <= st.b_t_limit && *st.Ist >= st.Ist_required && z.B <= st.b_fit;
        // ratio is the worst of the three utilizations; for example, Ist 40 against 50 required
        // gives 1.25.
        st.ratio = std::max({st.Ist_required / *st.Ist, *st.b_t / st.b_t_limit, z.B / st.b_fit});
    }
    return st;
}

// The worst ratio of the web checks at a place.
double WorstWebRatio(const TWebAtLoad &place)
{
    double worst = std::max(place.yielding.ratio, place.crippling.ratio);
    // Only point loads off a brace carry a sidesway check.
    if (place.sidesway)
        worst = std::max(worst, place.sidesway->ratio);
    return worst;
}

// The place's bearing stiffener where `needed`, and its ratio in the verdict.
void FinishPlace(TWebAtLoad &place, bool needed, const TBearingColumn &column, double bMax, TDesignMethod method)
{
    if (needed)
        place.bearing_stiffener = LightestBearingStiffener(column, place.R, bMax, method);
    // Where a bearing stiffener was sized and found, its ratio stands for the place. Otherwise the
    // place keeps its worst web ratio, and a missing stiffener fails ok through Found().
    place.ratio = place.bearing_stiffener && place.bearing_stiffener->Found() ? *place.bearing_stiffener->ratio
                                                                              : WorstWebRatio(place);
}

} // namespace

// Runs the checks in a fixed order and returns the first message, or an empty string when all
// pass. Each later check runs only while error is still empty.
std::string ValidateDetailingInputs(const TDetailingInputs &in, const TGirderInputs &girder,
                                    const TNumberFormat &format)
{
    const std::string ksi = UnitSuffix(TQuantity::Stress), inch = UnitSuffix(TQuantity::Length);
    std::string error = GirderRangeError("FEXX", in.FEXX, 0, true, kMaxDetailingStress, ksi, format);
    if (error.empty())
        error = GirderRangeError("Fu", in.Fu, 0, true, kMaxDetailingStress, ksi, format);
    if (error.empty())
        error = GirderRangeError("The bearing length N at the supports", in.BearingLength, 0, true, kMaxBearingLength,
                                 inch, format);
    // The message names the first extra load: 3 lengths for 2 loads reports point load 3, and so
    // would 5 lengths.
    if (error.empty() && in.PointBearingLengths.size() > girder.Points.size())
        error = "A bearing length is given for point load " + std::to_string(girder.Points.size() + 1) + ", but there "
                + (girder.Points.size() == 1 ? "is 1 point load"
                                             : "are " + std::to_string(girder.Points.size()) + " point loads");
    for (std::size_t i = 0; i < in.PointBearingLengths.size() && error.empty(); ++i) {
        // An empty entry is not range-checked.
        if (in.PointBearingLengths[i])
            error = GirderRangeError("Point load " + std::to_string(i + 1) + ": the bearing length N",
                                     *in.PointBearingLengths[i], 0, true, kMaxBearingLength, inch, format);
    }
    if (error.empty() && in.StiffenerSides != 1 && in.StiffenerSides != 2)
        error = "The stiffener sides must be 1 or 2 (it is " + std::to_string(in.StiffenerSides) + ")";
    if (error.empty() && in.StiffenerSize) {
        error =
            GirderRangeError("The stiffener thickness T", in.StiffenerSize->T, 0, true, kMaxPlateSize, inch, format);
        if (error.empty())
            error =
                GirderRangeError("The stiffener width B", in.StiffenerSize->B, 0, true, kMaxPlateSize, inch, format);
    }
    return error;
}

// Smallest leg for the thinner part joined. For example, tw 0.375 and tf 1.0 give 0.375 and a leg
// of 0.1875.
double MinimumFilletWeld(double thinnerPart)
{
    if (thinnerPart <= 0.25)
        return 0.125;
    if (thinnerPart <= 0.5)
        return 0.1875;
    return thinnerPart <= 0.75 ? 0.25 : 0.3125;
}

// Strength per inch of weld: 0.60 FEXX on the throat w / sqrt 2. For example, w = 1 and FEXX = 70
// give about 29.7.
double FilletWeldStrength(double w, double FEXX) { return 0.60 * FEXX * w / std::numbers::sqrt2; }

TFlangeWeld DesignFlangeWeld(double q, double tw, double tf, double Fy, double Fu, double FEXX, TDesignMethod method)
{
    TFlangeWeld weld;
    weld.q = q;
    weld.w_min = MinimumFilletWeld(std::min(tw, tf));
    // Two welds, so each carries half the flow.
    const double bothPerLeg = 2 * Available(FilletWeldStrength(1, FEXX), kPhiWeld, kOmegaWeld, method);
    // Under LRFD with FEXX 70, two unit legs give 2 x 0.75 x 29.7 = 44.5 per inch of leg. So q = 5
    // needs 0.112, which rounds up to 0.125 unless w_min is larger.
    weld.w = std::max(weld.w_min, RoundUpToSixteenth(q / bothPerLeg));
    weld.strength = 2 * Available(FilletWeldStrength(weld.w, FEXX), kPhiWeld, kOmegaWeld, method);
    weld.web_yielding = Available(0.60 * Fy * tw, kPhiShearYield, kOmegaShearYield, method);
    weld.web_rupture = Available(0.60 * Fu * tw, kPhiRupture, kOmegaRupture, method);
    // The flow is also held against the web's shear yielding and rupture along the weld, and the
    // smallest of the three governs.
    weld.ratio = q / std::min({weld.strength, weld.web_yielding, weld.web_rupture});
    return weld;
}

// Places Vr between Vc2 and Vc1: 0 at or below Vc2, 1 at Vc1, and above 1 beyond it. Vr 60 with
// Vc2 40 and Vc1 80 gives 0.5. When Vc1 <= Vc2 the result is just 0 or 1.
double PanelRatio(double Vr, double Vc1, double Vc2)
{
    if (Vc1 <= Vc2)
        return Vr <= Vc1 ? 0 : 1;
    return std::max((Vr - Vc2) / (Vc1 - Vc2), 0.0);
}

TStiffenerInertia StiffenerInertia(double h, double tw, double aPrime, double Fy)
{
    TStiffenerInertia st;
    st.Ist1 = std::pow(h, 4) / 40 * std::pow(Fy / E, 1.5); // rho_st = 1: the stiffener's Fy is the web's
    const double bp = std::min(aPrime, h), tw3 = tw * tw * tw, ah = aPrime / h;
    // Ist2 never drops below 0.5 bp tw^3. At aPrime = h, ah = 1 and both terms give exactly that.
    st.Ist2 = std::max((2.5 / (ah * ah) - 2) * bp * tw3, 0.5 * bp * tw3);
    return st;
}

// Any sides other than 1 count as a pair, taken as a solid 2b + tw deep less the web's own tw^3.
// For example, t 0.5, b 4 and tw 0.5 give 0.5 (614.125 − 0.125) / 12 ≈ 25.6.
double StiffenerIst(const TStiffenerSize &size, double tw, int sides)
{
    const double t = size.T, b = size.B;
    if (sides == 1)
        return t * b * b * b / 3;
    const double across = 2 * b + tw;
    return t * (across * across * across - tw * tw * tw) / 12;
}

std::optional<TStiffenerSize> LightestStiffener(double IstRequired, double tw, double Fy, int sides, double bMax)
{
    const double limit = StiffenerSlendernessLimit(Fy);
    return Lightest(bMax, [&](double t, double b) {
        return b / t <= limit && StiffenerIst({t, b}, tw, sides) >= IstRequired;
    });
}

// Floors bf − tw to whole inches before halving, so widths land on half inches. For example, bf 12
// and tw 0.5 give 5.5. The 1e-9 keeps 11.9999999 from losing an inch.
double FittingWidth(double bf, double tw) { return std::floor(bf - tw + 1e-9) / 2; }

TWebCheck WebLocalYielding(const TWebBearing &web, double R, TDesignMethod method)
{
    TWebCheck c;
    // Farther from the member end than d, the k term is 5k; nearer the end, it is 2.5k.
    const bool inside = web.distance > web.d;
    c.Rn = web.Fy * web.tw * ((inside ? 5 : 2.5) * web.k + web.lb);
    c.equation = inside ? "J10-2" : "J10-3";
    c.Rc = Available(c.Rn, kPhiYielding, kOmegaYielding, method);
    c.ratio = R / c.Rc;
    return c;
}

TWebCheck WebLocalCrippling(const TWebBearing &web, double R, TDesignMethod method)
{
    TWebCheck c;
    // thin is (tw/tf)^1.5 and lbd is N/d. The branches change only the coefficient and how lbd
    // enters.
    const double thin = std::pow(web.tw / web.tf, 1.5), lbd = web.lb / web.d;
    const double base = web.tw * web.tw * std::sqrt(E * web.Fy * web.tf / web.tw);
    if (web.distance >= web.d / 2) {
        c.Rn = 0.80 * base * (1 + 3 * lbd * thin);
        c.equation = "J10-4";
    } else if (lbd <= 0.2) {
        c.Rn = 0.40 * base * (1 + 3 * lbd * thin);
        c.equation = "J10-5a";
    } else {
        c.Rn = 0.40 * base * (1 + (4 * lbd - 0.2) * thin);
        c.equation = "J10-5b";
    }
    c.Rc = Available(c.Rn, kPhiCrippling, kOmegaCrippling, method);
    c.ratio = R / c.Rc;
    return c;
}

std::optional<double> WebSidesway(const TWebBearing &web, double Lb, double Cr)
{
    const double slender = (web.h / web.tw) / (Lb / web.bf);
    // A slenderness above 1.7, or NaN, gives no sidesway strength, and the caller then skips the
    // check.
    if (!(slender <= 1.7))
        return std::nullopt;
    return Cr * web.tw * web.tw * web.tw * web.tf / (web.h * web.h) * 0.4 * slender * slender * slender;
}

TFlexuralBuckling FlexuralBuckling(double Lc_r, double Fy)
{
    TFlexuralBuckling f;
    f.Fe = std::numbers::pi * std::numbers::pi * E / (Lc_r * Lc_r);
    // Up to 4.71 sqrt(E/Fy), Fn follows the inelastic curve; beyond that, 0.877 Fe.
    f.Fn = Lc_r <= 4.71 * std::sqrt(E / Fy) ? std::pow(0.658, Fy / f.Fe) * Fy : 0.877 * f.Fe;
    return f;
}

TBearingStiffener RateBearingStiffener(const TBearingColumn &col, const TStiffenerSize &size, double R,
                                       TDesignMethod method)
{
    const double t = size.T, b = size.B, tw = col.tw, Fy = col.Fy;
    const double Ag = 2 * b * t + col.Ls * tw;
    const double across = 2 * b + tw;
    const double I = (t * across * across * across + (col.Ls - t) * tw * tw * tw) / 12;
    const double Lc_r = 0.75 * col.h / std::sqrt(I / Ag);
    // Short enough to yield (J4.4), else it buckles (E3).
    const double Pn = (Lc_r <= 25 ? Fy : FlexuralBuckling(Lc_r, Fy).Fn) * Ag;
    // For example, b 5, clip 0.75, t 0.5 and Fy 50 give 1.8 x 50 x 2 x 4.25 x 0.5 = 382.5.
    const double bearingRn = 1.8 * Fy * 2 * (b - col.clip) * t;

    TBearingStiffener s;
    s.t = t;
    s.b = b;
    s.Lc_r = Lc_r;
    s.Pn = Pn;
    s.Pc = Available(Pn, kPhiColumn, kOmegaColumn, method);
    s.bearing_Rn = bearingRn;
    s.bearing_Rc = Available(bearingRn, kPhiBearing, kOmegaBearing, method);
    // The worse of column and bearing governs, so a short bearing width fails a plate that is
    // strong enough as a column.
    s.ratio = std::max(R / *s.Pc, R / *s.bearing_Rc);
    return s;
}

TBearingStiffener LightestBearingStiffener(const TBearingColumn &column, double R, double bMax, TDesignMethod method)
{
    const double limit = StiffenerSlendernessLimit(column.Fy);
    const std::optional<TStiffenerSize> size = Lightest(bMax, [&](double t, double b) {
        // b must exceed the clip to leave a bearing width. If nothing fits, the result is
        // default-constructed, and DesignDetailing reads it through Found().
        return b > column.clip && b / t <= limit && *RateBearingStiffener(column, {t, b}, R, method).ratio <= 1;
    });
    return size ? RateBearingStiffener(column, *size, R, method) : TBearingStiffener();
}

TDetailing DesignDetailing(const TSection &S, const TGirderInputs &g, const TDesignInputs &design,
                           const TGirderResult &rating, const TDetailingInputs &inputs)
{
    const TDesignMethod method = design.Method;
    const double Fy = design.Fy, L = g.Span;
    // loads[k] follows combinations[k], so k indexes both alike below.
    const std::array<TCombination, 2> combinations = MethodCombinations(method);
    const TSpanLoads loads[2] = {{g, rating.SelfWeight, CombinationFactors(combinations[0])},
                                 {g, rating.SelfWeight, CombinationFactors(combinations[1])}};
    TDetailing r;

    // Welds: the top flange is in compression all along a simple span.
    r.welds[0] = DesignFlangeWeld(rating.VrMax * S.Qxfc / S.Ix, S.tw, S.tfc, Fy, inputs.Fu, inputs.FEXX, method);
    r.welds[0].flange = "compression flange";
    r.welds[1] = DesignFlangeWeld(rating.VrMax * S.Qxft / S.Ix, S.tw, S.tft, Fy, inputs.Fu, inputs.FEXX, method);
    r.welds[1].flange = "tension flange";

    // With 2a >= L no interior stiffener stands.
    if (design.StiffenerSpacing && 2 * *design.StiffenerSpacing < L * kInchesPerFoot)
        r.stiffeners = DesignStiffeners(S, g, design, rating, inputs, loads);

    // The supports bear on the bottom flange, the point loads on the top one.
    const auto bearing = [&](double tf, double bf, double weld, double lb, double distance) {
        // The bearing takes the weld leg on top of the flange thickness, and the column's clip is
        // the leg plus kClipBeyondWeld. Both need r.welds set first.
        return TWebBearing{S.tw, tf, tf + weld, S.d, S.hw, bf, lb, distance, Fy};
    };
    const auto column = [&](double strip, double weld) {
        // Ls is strip web thicknesses: 12 tw at the supports and 25 tw under point loads.
        return TBearingColumn{S.hw, S.tw, Fy, strip * S.tw, weld + kClipBeyondWeld};
    };

    const TBearingColumn supportColumn = column(12, r.welds[1].w);
    // Supports bear on the bottom flange with its weld; distance 0 selects the end-of-member
    // branches.
    const TWebBearing supportWeb = bearing(S.tft, S.bft, r.welds[1].w, inputs.BearingLength, 0);
    for (double x : {0.0, L}) {
        TWebAtLoad place;
        place.x = x;
        place.N = inputs.BearingLength;
        for (const TSpanLoads &l : loads)
            place.R = std::max(place.R, std::abs(x == 0 ? l.Shear(0, true) : l.Shear(L, false)));
        place.yielding = WebLocalYielding(supportWeb, place.R, method);
        place.crippling = WebLocalCrippling(supportWeb, place.R, method);
        // Supports always get a bearing stiffener sized, whatever the web checks give.
        FinishPlace(place, true, supportColumn, FittingWidth(S.bft, S.tw), method);
        r.supports.push_back(place);
    }

    const TBearingColumn loadColumn = column(25, r.welds[0].w);
    // My uses the smaller section modulus. alphaS is 1.0 for LRFD and 1.5 otherwise, and it
    // chooses Cr below.
    const double My = Fy * std::min(S.Sxc, S.Sxt), alphaS = method == TDesignMethod::Lrfd ? 1.0 : 1.5;
    r.point_loads.reserve(g.Points.size());
    for (std::size_t i = 0; i < g.Points.size(); ++i) {
        const TPointLoad &p = g.Points[i];
        TWebAtLoad place;
        place.x = p.X;
        place.N = inputs.PointBearingLength(i);
        double forces[2];
        for (int k = 0; k < 2; ++k) {
            const TLoadFactors f = CombinationFactors(combinations[k]);
            // R here is the point's own factored dead and live load only.
            forces[k] = f.Dead * p.PD + f.Live * p.PL;
            place.R = std::max(place.R, forces[k]);
        }
        // distance is measured in inches to the nearer support.
        const TWebBearing web = bearing(S.tfc, S.bfc, r.welds[0].w, place.N, std::min(p.X, L - p.X) * kInchesPerFoot);
        place.yielding = WebLocalYielding(web, place.R, method);
        place.crippling = WebLocalCrippling(web, place.R, method);

        // Sidesway: the load between two brace points (or supports), on a flange free to rotate.
        const bool atBrace = std::find(g.Braces.begin(), g.Braces.end(), p.X) != g.Braces.end();
        // A load at a brace, or under continuous bracing, skips sidesway. Otherwise Lb spans the
        // nearest braces or supports on either side. With braces at 10 and 20 on a 30 ft span, a
        // load at 15 gives 120 in.
        if (!g.ContinuousBracing && !atBrace) {
            double from = 0, to = L;
            for (double brace : g.Braces) {
                if (brace < p.X)
                    from = std::max(from, brace);
                else
                    to = std::min(to, brace);
            }
            const double Lb = (to - from) * kInchesPerFoot;
            for (int k = 0; k < 2; ++k) {
                const double Mr = std::abs(loads[k].Moment(p.X)) * kInchesPerFoot;
                const double Cr = alphaS * Mr < My ? kCrElastic : kCrYielded;
                const std::optional<double> Rn = WebSidesway(web, Lb, Cr);
                // slender does not depend on Cr, so when one combination yields no strength the
                // other yields none either.
                if (!Rn)
                    break;
                TSideswayCheck s;
                s.equation = "J10-7";
                s.Rn = *Rn;
                s.Rc = Available(*Rn, kPhiSidesway, kOmegaSidesway, method);
                s.ratio = forces[k] / s.Rc;
                s.combination = combinations[k];
                s.R = forces[k];
                s.Mr = Mr;
                s.Cr = Cr;
                if (!place.sidesway || s.ratio > place.sidesway->ratio)
                    place.sidesway = s;
            }
        }
        // At point loads a bearing stiffener is sized only when some web check exceeds 1.
        FinishPlace(place, WorstWebRatio(place) > 1, loadColumn, FittingWidth(S.bfc, S.tw), method);
        r.point_loads.push_back(place);
    }

    // ok fails on a weld over 1, a failing stiffener, or a bearing stiffener sized but not found.
    // A place that needed no stiffener does not count against it.
    r.ok = r.welds[0].ratio <= 1 && r.welds[1].ratio <= 1 && (!r.stiffeners || r.stiffeners->ok);
    for (const auto *places : {&r.supports, &r.point_loads}) {
        for (const TWebAtLoad &place : *places)
            r.ok = r.ok && (!place.bearing_stiffener || place.bearing_stiffener->Found());
    }
    return r;
}

// Ok also needs detailing.ok, so a place whose stiffener was not found fails even when its web
// ratio is under 1.
TGirderVerdict GirderVerdict(const TGirderResult &rating, const TDetailing &detailing)
{
    TGirderVerdict v;
    v.Ratio = rating.Ratio;
    for (const TFlangeWeld &weld : detailing.welds)
        v.Ratio = std::max(v.Ratio, weld.ratio);
    if (detailing.stiffeners)
        v.Ratio = std::max(v.Ratio, detailing.stiffeners->ratio);
    for (const auto *places : {&detailing.supports, &detailing.point_loads}) {
        for (const TWebAtLoad &place : *places)
            v.Ratio = std::max(v.Ratio, place.ratio);
    }
    v.Ok = v.Ratio <= 1 && detailing.ok;
    return v;
}

} // namespace sp
