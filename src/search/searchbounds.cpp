#include "search/searchbounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

// Monotonicity used below ("grows" = never decreases), each for a plate that grows while the
// others stay:
// - Enlarging a plate adds material where there was none (a width), or inserts a strip and
//   moves the plates on one side of it outward (a thickness, hw).
// - PlasticMoment: give the added material no stress; the old field stays admissible. Where
//   a strip is inserted, the part beyond it moves by the strip's depth and the moment changes
//   by that depth times that part's resultant; put the cut where that resultant is >= 0 (for
//   a flange, at its outer face: nothing beyond; for the web, at its top face when the split
//   lies lower, as the compression flange then carries +sigmaC, else at its bottom face, as
//   the tension flange then carries -sigmaT). So it grows with every plate, and with either
//   stress, which widens the admissible fields.
// - Ix is the least over every axis of the integral of (y - y0)^2 dA; the same insertion
//   argument (the distances to the best axis never shrink) makes it grow with every plate.
// - yc, the centroid's depth below the top, grows with bft and tft: the tension flange's
//   centroid is the deepest of the three plates', so adding to it, or appending a strip
//   under it, moves the centroid down.
// - J <= (bfc tfc^3 + hw tw^3 + bft tft^3) / 3, which grows with every plate.
// A tension flange of the same area made thicker (and narrower) also raises PlasticMoment and
// yc: stretch it downward, each fibre keeping its stress. The resultant stays nil; the moment
// changes by sigmaT times the stretch of the part below the split less sigmaC times that of
// the part above it within the flange, and the part below is both deeper (stretched more)
// and carries at least as much force (sigmaT A below = sigmaC A above >= sigmaC A above in
// the flange). yc: the flange's centroid moves down.
// So over a set of tension flanges (b t <= aHigh, t <= tHigh, b <= bHigh) PlasticMoment and
// yc are largest for the flange min(bHigh, aHigh / tHigh) x tHigh, and Iy of the flange
// (b^2 A / 12) at most min(tHigh bHigh^3, aHigh min(bHigh, aHigh / tLow)^2) / 12.

namespace sp {

namespace {

constexpr double kSlack = 1e-9; // as in search.cpp: room for the check's rounding
constexpr double kPi2 = std::numbers::pi * std::numbers::pi;

struct TRectangle {
    double b, t;
};

std::array<TRectangle, 3> Rectangles(const TPlates &p) { return {{{p.bfc, p.tfc}, {p.tw, p.hw}, {p.bft, p.tft}}}; }

double Cube(double x) { return x * x * x; }

} // namespace

double CentroidDepth(const TPlates &p)
{
    double area = 0, moment = 0, top = 0;
    for (const TRectangle &r : Rectangles(p)) {
        area += r.b * r.t;
        moment += r.b * r.t * (top + r.t / 2);
        top += r.t;
    }
    return moment / area;
}

double SecondMoment(const TPlates &p)
{
    const double yc = CentroidDepth(p);
    double I = 0, top = 0;
    for (const TRectangle &r : Rectangles(p)) {
        const double e = top + r.t / 2 - yc;
        I += r.b * r.t * (r.t * r.t / 12 + e * e);
        top += r.t;
    }
    return I;
}

// The best field puts sigmaC on the highest area and -sigmaT on the lowest (any other
// admissible field with no resultant moves stress from a higher to a lower fibre), split at
// the depth z where sigmaC times the area above equals sigmaT times the area below.
double PlasticMoment(const TPlates &p, double sigmaC, double sigmaT)
{
    const auto plates = Rectangles(p);
    double area = 0;
    for (const TRectangle &r : plates)
        area += r.b * r.t;
    const double above = area * sigmaT / (sigmaC + sigmaT);
    double z = 0, reached = 0;
    for (std::size_t k = 0; k < plates.size(); ++k) {
        const double a = plates[k].b * plates[k].t;
        if (reached + a >= above || k + 1 == plates.size()) {
            z += std::min((above - reached) / plates[k].b, plates[k].t);
            break;
        }
        reached += a;
        z += plates[k].t;
    }
    double moment = 0, top = 0;
    for (const TRectangle &r : plates) {
        const double bottom = top + r.t;
        const double split = std::clamp(z, top, bottom);
        moment += sigmaC * r.b * (split - top) * (z - (top + split) / 2);
        moment += sigmaT * r.b * (bottom - split) * ((split + bottom) / 2 - z);
        top = bottom;
    }
    return moment;
}

// Mn of a section that is not doubly symmetric comes from F4 (web not slender) or F5.
// Every rule below is the check's; "section" means any of the set; "low" has the tension
// flange bLow x tLow, "high" the one where PlasticMoment and yc are largest (above).
//
// Always (M in search.cpp): Mn <= Fy Zx <= Fy PlasticMoment(high, 1, 1).
//
// rt = bfc / sqrt(12 (1 + aw / 6)) with aw = hc tw / (bfc tfc) and hc = 2 (yc - tfc) growing
// with yc: rt <= its value at low's centroid. Lp = 1.1 rt sqrt(E / Fy) grows with
// rt; when Lb <= that bound of Lp no buckling bound is taken.
//
// Stresses and moduli: min(sC Sxc, sT Sxt) is the moment of the elastic field scaled to
// reach sC at the top or sT at the bottom, an admissible field of PlasticMoment(sC, sT).
//
// F5 (hc / tw > 5.7 sqrt(E / Fy)): lateral-torsional buckling gives Mn <= Rpg Fcr Sxc with
// Rpg <= 1, and Fcr (F5-3, F5-4; equal at Lr = pi rt sqrt(E / 0.7 Fy)) grows with rt. Mn <=
// Fy Sxt: tension flange yielding when Sxt < Sxc, else Mn <= Rpg Fy Sxc <= Fy Sxt. So
// Mn <= PlasticMoment(Fcr(rt bound), Fy), and Mn <= Rpg Fcr Sxc <= Fcr Sxc's bound.
//
// Sxc = Ix / yc over the set: yc >= yc(low), and Ix, the least over every axis, is at most
// the second moment about the fixed axis y0 = yc(low). There a tension flange of area A and
// thickness t adds A ((D + t / 2)^2 + t^2 / 12), D = tfc + hw - y0: convex in t, so at most
// min(aHigh, bHigh tHigh) times its larger value at tLow or tHigh. For one section (low =
// high) the bound is Sxc itself.
//
// Doubly symmetric sections with a web that is not compact are rated by F4 or F5 as well,
// with lambda_w = h / tw (hc / tw but for rounding, which both sides of each test cover),
// no tension flange yielding and Sxc = Sxt but for their last bits (kSlack covers them), so
// every bound here holds for them too.
//
// F4: Mn <= 1.6 Fy Sxt in every case (tension flange yielding Rpt Myt <= Mp <= 1.6 Fy Sxt
// when Sxt < Sxc, else Mn <= Rpc Myc <= Mp <= 1.6 Fy Sxc; with Iyc / Iy <= 0.23, Rpc = Rpt =
// 1 and Fy Sxt bounds both). FL <= 0.7 Fy, and FL = 0.7 Fy when Sxt / Sxc = yc / yt >= 0.7;
// otherwise FL >= 0.5 Fy. Lr (F4-8) grows with rt and with J / (Sxc ho) and shrinks as FL
// rises (d ln Lr / dFL <= -0.5 / FL), so it is at most its value at the rt bound, the least
// FL, and J / (Sxc ho) <= J bound / ((Ix(low) / yc(high)) (hw + (tfc + tLow) / 2)).
// - Beyond Lr: Mn <= Fcr Sxc with Fcr = Cb pi^2 E / Lb^2 rt sqrt(rt^2 + 0.078 jt Lb^2),
//   growing with rt and jt; with Mn <= 1.6 Fy Sxt: Mn <= PlasticMoment(Fcr bound, 1.6 Fy).
//   Also Mn <= Fcr bound times Sxc's bound (with F5 above), the tighter for small sets.
// - Between Lp and Lr: Mn <= Cb ((1 - x) Rpc Myc + x FL Sxc), x = (Lb - Lp) / (Lr - Lp) >= x
//   at the bounds of Lp and Lr (x falls as either rises while Lb <= Lr).
//   With Iyc / Iy > 0.23: Rpc Myc <= Mp <= Fy Zx. If Sxt >= 0.5 Sxc, FL Sxc = min(0.7 Fy Sxc,
//   Fy Sxt) (check both sides of 0.7), so Mn <= Cb ((1 - x) Fy Zx + x PlasticMoment(0.7 Fy,
//   Fy)). If Sxt < 0.5 Sxc, Mn <= min(Fy Zx, 1.6 Fy Sxt) <= (1 - x) Fy Zx + x min(1.6 Fy Sxt,
//   0.8 Fy Sxc): the same with PlasticMoment(0.8 Fy, 1.6 Fy).
//   With Iyc / Iy <= 0.23: Rpc Myc = Fy Sxc, so Mn <= Cb Fy (1 - 0.3 x) Sxc, and Mn <= Fy Sxt:
//   Mn <= PlasticMoment(Cb Fy (1 - 0.3 x), Fy).
// Which of these hold is decided on the set's extremes (hc and yc / yt between their values
// at low and high, Iyc / Iy between those of the flange's least and greatest Iy); every case
// that may hold is taken, the largest bound kept.
double MomentUpperBound(const TPlates &plates, const TTensionFlanges &tension, const TDesignInputs &inputs,
                        double enough)
{
    const double E = kSteelE, Fy = inputs.Fy, Lb = inputs.Lb, Cb = inputs.Cb;
    const double bfc = plates.bfc, tfc = plates.tfc, hw = plates.hw, tw = plates.tw;
    TPlates low = plates, high = plates;
    low.bft = tension.bLow;
    low.tft = tension.tLow;
    high.bft = std::min(tension.bHigh, tension.aHigh / tension.tHigh);
    high.tft = tension.tHigh;
    // Fy Zx's bound, worked out when first needed: a bound short of enough needs no cap.
    std::optional<double> yieldingValue;
    const auto yielding = [&] {
        if (!yieldingValue)
            yieldingValue = Fy * PlasticMoment(high, 1, 1);
        return *yieldingValue;
    };
    const double ycLow = CentroidDepth(low), ycHigh = CentroidDepth(high);
    const double awLow = 2 * (ycLow - tfc) * tw / (bfc * tfc);
    if (!(1 + awLow / 6 > 0))
        return yielding();
    const double rt = bfc / std::sqrt(12 * (1 + awLow / 6));
    const double rootEFy = std::sqrt(E / Fy);
    const double Lp = 1.1 * rt * rootEFy;
    if (!(Lb > Lp * (1 + kSlack)))
        return yielding();

    // Sxc's bound (proof above).
    const double y0 = ycLow, D = tfc + hw - y0;
    const auto flangeRate = [D](double t) { return (D + t / 2) * (D + t / 2) + t * t / 12; };
    const double Ix0 = bfc * tfc * ((tfc / 2 - y0) * (tfc / 2 - y0) + tfc * tfc / 12)
                       + hw * tw * ((tfc + hw / 2 - y0) * (tfc + hw / 2 - y0) + hw * hw / 12)
                       + std::min(tension.aHigh, tension.bHigh * tension.tHigh)
                             * std::max(flangeRate(tension.tLow), flangeRate(tension.tHigh));
    const double SxcHigh = Ix0 / y0;
    // The lesser of Fcr Sxc's bound and the field bound; the latter is only worked out where
    // it can decide whether the bound reaches enough.
    const auto buckling = [&](double Fcr, double sigmaT) {
        const double value = Fcr * SxcHigh;
        if (value < enough && !std::isinf(enough))
            return value;
        return std::min(value, PlasticMoment(high, Fcr, sigmaT));
    };

    double bound = 0;
    const auto result = [&] { return bound < enough && !std::isinf(enough) ? bound : std::min(yielding(), bound); };
    // The largest of the bounds that may hold; once it reaches `enough` (and yielding does
    // too), the rest cannot bring the answer below it.
    const auto take = [&](double value) {
        bound = std::max(bound, value);
        return bound >= enough && yielding() >= enough;
    };
    const double lambdaRw = 5.70 * rootEFy;
    if (2 * (ycHigh - tfc) / tw > lambdaRw * (1 - kSlack)) { // F5 may apply
        const double Lr = std::numbers::pi * rt * std::sqrt(E / (0.7 * Fy));
        const double Fcr =
            Lb <= Lr ? Cb * (Fy - 0.3 * Fy * (Lb - Lp) / (Lr - Lp)) : Cb * kPi2 * E * rt * rt / (Lb * Lb);
        if (take(buckling(std::min(Fcr, Fy), Fy)))
            return result();
    }
    if (2 * (ycLow - tfc) / tw <= lambdaRw * (1 + kSlack)) { // F4 may apply
        const double Iyc = tfc * Cube(bfc) / 12, Iyw = hw * Cube(tw) / 12;
        const double widest = std::min(tension.bHigh, tension.aHigh / tension.tLow);
        const double IyLow = Iyc + tension.tLow * Cube(tension.bLow) / 12 + Iyw;
        const double IyHigh =
            Iyc + std::min(tension.tHigh * Cube(tension.bHigh), tension.aHigh * widest * widest) / 12 + Iyw;
        const bool smallIyc = Iyc / IyHigh <= 0.23 * (1 + kSlack);
        const bool largeIyc = Iyc / IyLow > 0.23 * (1 - kSlack);
        const double dHigh = hw + tension.tHigh + tfc;
        const double SxtOverSxc = ycLow / (dHigh - ycLow); // its least
        const double FL = SxtOverSxc >= 0.7 * (1 + kSlack) ? 0.7 * Fy : 0.5 * Fy;
        // J's flange terms carry 1 - 0.63 t / b: a flange narrower than 0.63 t can make J
        // negative, F4-5 then takes the root of a negative number and the check drops the
        // state. Only Fy Zx bounds such sections.
        if (largeIyc && (bfc < 0.63 * tfc * (1 + kSlack) || tension.bLow < 0.63 * tension.tHigh * (1 + kSlack)))
            return yielding();
        double jt = 0;
        if (largeIyc) {
            const double tensionArea = std::min(tension.aHigh, tension.bHigh * tension.tHigh);
            const double J = (bfc * Cube(tfc) + hw * Cube(tw) + tensionArea * tension.tHigh * tension.tHigh) / 3;
            jt = J / (SecondMoment(low) / ycHigh * (hw + (tfc + tension.tLow) / 2));
        }
        const double f = FL / E;
        const double Lr = 1.95 * rt / f * std::sqrt(jt + std::sqrt(jt * jt + 6.76 * f * f));
        const double Fcr = Cb * kPi2 * E / (Lb * Lb) * rt * std::sqrt(rt * rt + 0.078 * jt * Lb * Lb);
        if (take(buckling(Fcr, 1.6 * Fy)))
            return result();
        if (Lb <= Lr * (1 + kSlack)) {
            const double x = Lr > Lp ? std::clamp((Lb - Lp) / (Lr - Lp), 0.0, 1.0) : 0;
            if (largeIyc) {
                const bool weakTension = SxtOverSxc < 0.5 * (1 + kSlack);
                const double elastic =
                    weakTension ? PlasticMoment(high, 0.8 * Fy, 1.6 * Fy) : PlasticMoment(high, 0.7 * Fy, Fy);
                if (take(Cb * ((1 - x) * yielding() + x * elastic)))
                    return result();
            }
            if (smallIyc)
                take(PlasticMoment(high, Cb * Fy * (1 - 0.3 * x), Fy));
        }
    }
    return result();
}

// A doubly symmetric section with a compact web is rated by F2 or F3, whose lateral-torsional
// buckling state (both have it) bounds Mn once Lb > Lp. Its terms follow the engine's
// formulas for equal flanges (yc = d / 2, ho = hw + t, Cw = ho^2 Iyfc / 2, J with the 0.63
// reduction), equal to the engine's but for rounding. So that rounding can only raise the
// bound: Lb within kSlack of Lp counts as Lp (no bound), within kSlack of Lr takes both
// ranges, and F2-2 falls as x = (Lb - Lp) / (Lr - Lp) rises (Mp >= 0.7 Fy Sx as Zx >= Sx),
// so x is taken from Lp raised and Lr - Lp widened by kSlack. A web within kSlack of
// lambda_pw takes this bound and F4's (MomentUpperBound), the larger.
double DoublySymmetricMomentUpperBound(const TPlates &plates, const TDesignInputs &inputs, double enough)
{
    const double E = kSteelE, Fy = inputs.Fy, Lb = inputs.Lb, Cb = inputs.Cb;
    const double b = plates.bfc, t = plates.tfc, hw = plates.hw, tw = plates.tw;
    const double rootEFy = std::sqrt(E / Fy);
    const double lambdaPw = 3.76 * rootEFy, htw = hw / tw;
    double bound = 0;
    if (htw > lambdaPw * (1 - kSlack)) { // F4 or F5 may apply
        bound = MomentUpperBound(plates, {b, t, b, t, b * t}, inputs, enough);
        if (bound >= enough || !(htw <= lambdaPw * (1 + kSlack)))
            return bound;
    }
    const double Af = b * t, Ag = 2 * Af + hw * tw, d = hw + 2 * t, ho = hw + t;
    const double Ix = 2 * (Af * ho * ho / 4 + b * Cube(t) / 12) + tw * Cube(hw) / 12;
    const double Sx = Ix / (d / 2);
    const double Iyf = t * Cube(b) / 12, Iy = 2 * Iyf + hw * Cube(tw) / 12;
    const double Cw = ho * ho * Iyf / 2;
    const double J = 2 * (b * Cube(t) / 3) * (1 - 0.63 * t / b) + hw * Cube(tw) / 3;
    const double rts = std::sqrt(std::sqrt(Iy * Cw) / Sx), jt = J / (Sx * ho);
    const double Lp = 1.76 * std::sqrt(Iy / Ag) * rootEFy;
    if (!(Lb > Lp * (1 + kSlack)))
        return std::numeric_limits<double>::infinity();
    const double f = 0.7 * Fy / E;
    const double Lr = 1.95 * rts / f * std::sqrt(jt + std::sqrt(jt * jt + 6.76 * f * f));
    if (Lb > Lr * (1 - kSlack)) { // F2-3, F2-4
        const double slenderness2 = (Lb / rts) * (Lb / rts);
        bound = std::max(bound, Cb * kPi2 * E / slenderness2 * std::sqrt(1 + 0.078 * jt * slenderness2) * Sx);
    }
    if (Lb <= Lr * (1 + kSlack)) { // F2-2
        const double span = Lr * (1 + kSlack) - Lp * (1 - kSlack);
        const double x = span > 0 ? std::clamp((Lb - Lp * (1 + kSlack)) / span, 0.0, 1.0) : 0;
        const double Mp = Fy * PlasticMoment(plates, 1, 1);
        bound = std::max(bound, Cb * (Mp - (Mp - 0.7 * Fy * Sx) * x));
    }
    return bound;
}

} // namespace sp
