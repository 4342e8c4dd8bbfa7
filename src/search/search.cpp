#include "search/search.h"

#include "search/requirements.h"
#include "search/searchbounds.h"
#include "engine/units.h"
#include "run/shortest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

// How the search stays exact without trying every combination
//
// A candidate is accepted only after the engine and the check ran on it, with the very
// test the requirements state (MeetsRequirements). Everything else only decides which
// candidates need not be run, and each such decision rests on a bound proved below:
//
// W  Weight. The engine's weight is ((bfc tfc + bft tft) + hw tw) 490 / 144. Rounded
//    products and sums are monotone, so a candidate with no plate smaller than another's has
//    no smaller weight, bit for bit. Plates are tried by ascending area, so once a weight
//    passes the N-th best the rest of that run is heavier: stop (equal weights go on, the
//    depth and the grid order may still rank them first).
// Z  Zx = min over y0 of the integral of |y - y0| dA: that function of y0 is convex and
//    least where the area above equals the area below, the plastic neutral axis. So any y0
//    gives an upper bound (used with y0 at the web's mid-height for least flange areas), and
//    Zx grows with every plate (searchbounds.cpp; PlasticMoment computes it from the plates).
// S  min(Sxc, Sxt) <= Zx: the elastic stress s(y) = (y - ybar) / max(yc, yt) has |s| <= 1 and
//    no resultant, so for the PNA yp, Sx = integral s (y - ybar) dA = integral s (y - yp) dA
//    <= integral |y - yp| dA = Zx.
// M  Mn <= Fy Zx under every rule: F2 has yielding Mn = Mp and the rest capped at Mp; F3's
//    lateral-torsional value is capped at Mp, F3-1 lies between Mp and 0.7 Fy Sx <= Fy Zx,
//    F3-2 is below 0.9 / 0.95^2 FL Sx < FL Sx; in F4 Rpc <= Mp / Myc when Iyc / Iy > 0.23,
//    otherwise Rpc = Rpt = 1 and yielding (with tension flange yielding when Sxt < Sxc)
//    gives Fy min(Sxc, Sxt); in F5 Rpg <= 1 does the same. With S above, Fy Zx bounds all.
// L  Sections that are not doubly symmetric (the second pass) are rated by F4 or F5, whose
//    lateral-torsional buckling is bounded over a whole box of tension flanges by
//    MomentUpperBound (proof in searchbounds.cpp): for a compression flange, for one
//    tension thickness, then for each section before it runs. Doubly symmetric sections
//    (the first pass) are bounded one by one by DoublySymmetricMomentUpperBound: F2 / F3's
//    lateral-torsional buckling, or F4 / F5's bound above for a web that is not compact.
// I  Ix = min over y0 of the integral of (y - y0)^2 dA (least at the centroid): any axis,
//    e.g. the web's mid-height, gives an upper bound.
// V  Vn = 0.6 Fy (d tw) C with C = Cv1, or with tension field at most the G2-7 bracket (G2-8
//    divides by more); C depends on hw, tw and a only. So Vn <= 0.6 Fy d tw K for the pair.
// P  The proportion limits, the practical rules, the compact flange and the depth limit
//    are tested on the plates themselves before the run. aw = hc tw / (bfc tfc) <= 10 holds
//    for every girder, with hc = 2 (yc - tfc): yc grows with the tension flange (yc in
//    searchbounds.cpp), so the least tension flange a section may take, or none, bounds hc
//    from below. With none (a T), hc = (Aw hw - Afc tfc) / (Afc + Aw) >= (Aw hw - Afc tMax) /
//    (Afc + Aw), and aw <= 10 needs Afc >= the positive root of 10 x^2 + (10 Aw + tMax tw) x
//    - Aw^2. Equal flanges have hc = hw: Afc >= Aw / 10. The bounds of F13-3 and F13-4 hold
//    for slender webs only: past them a web must not be slender, h / tw (equal flanges) or
//    hc / tw <= lambda_rw.
// Every bound from real arithmetic leaves kSlack to the rounding of the engine and the
// check, so it can only keep a candidate too many, never drop one.

namespace sp {

namespace {

constexpr double kSlack = 1e-9;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool Short(double upperBound, double demand) { return upperBound * (1 + kSlack) < demand; }
bool Over(double lowerBound, double limit) { return lowerBound > limit * (1 + kSlack); }
// A demand eased by the rounding room, for bounds that subtract from it.
double Loose(double demand) { return demand * (1 - kSlack); }

// Of a limit that switches at x = at: the one that applies, or the looser when x is within
// rounding of the switch (the check may round x the other way).
double LimitAround(double x, double at, double below, double above)
{
    if (x < at * (1 - kSlack))
        return below;
    if (x > at * (1 + kSlack))
        return above;
    return std::max(below, above);
}

// Lower bound of one flange's area from Z: about the web's mid-height the other flange
// (area Aother, thickness tother), the web and this flange (thickness t) give
// Zx <= Aother (hw + tother) / 2 + tw hw^2 / 4 + A (hw + t) / 2.
double FlangeAreaForZx(double Zx, double hw, double tw, double Aother, double tother, double t)
{
    return (Zx - Aother * (hw + tother) / 2 - tw * hw * hw / 4) * 2 / (hw + t);
}

// The same from I: a flange of area A, thickness t adds A ((hw + t)^2 / 4 + t^2 / 12).
double FlangeSecondMomentRate(double hw, double t) { return (hw + t) * (hw + t) / 4 + t * t / 12; }
double FlangeAreaForIx(double Ix, double hw, double tw, double Aother, double tother, double t)
{
    return (Ix - Aother * FlangeSecondMomentRate(hw, tother) - tw * hw * hw * hw / 12) / FlangeSecondMomentRate(hw, t);
}

// The grid's widest, thickest flanges on the thickest web of height hw: the section the
// check's inputs are validated on.
TSection LargestSection(const TSearchGrid &grid, double hw)
{
    const double b = grid.FlangeWidths.back(), t = grid.FlangeThicknesses.back();
    return ComputeSection({b, t, hw, grid.WebThicknesses.back(), b, t});
}

std::string AxisError(const char *name, const std::vector<double> &values)
{
    if (values.empty())
        return std::string("The ") + name + " list is empty";
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (!std::isfinite(values[k]) || !(values[k] > 0))
            return std::string("The ") + name + " must be finite numbers greater than zero (one is "
                   + ShortestText(values[k]) + ")";
        if (k > 0 && !(values[k] > values[k - 1]))
            return std::string("The ") + name + " must ascend, each value once (" + ShortestText(values[k])
                   + " follows " + ShortestText(values[k - 1]) + ")";
    }
    return {};
}

// A requirement, named and shown in the unit it is asked in (the least design moment in
// kip-ft though held in kip-in).
std::string RequirementError(const TSearchRequirementInfo &r, const std::optional<double> &value,
                             const TNumberFormat &format)
{
    if (!value || (std::isfinite(*value) && *value > 0))
        return {};
    const double shown = *value * (1 / UnitOf(r.Quantity).Scale);
    const std::string it = std::isnan(shown)   ? std::string("not a number")
                           : std::isinf(shown) ? std::string(shown > 0 ? "too large" : "too large a negative number")
                                               : MessageNumber(shown, format) + " " + UnitText(r.Quantity);
    return std::string("The ") + r.Words + " must be a finite number greater than zero (it is " + it + ")";
}

// The requirements as stated, on a section that went through the engine and the check.
bool MeetsRequirements(const TSection &S, const TDesignCheck &check, const TSearchRequirements &r)
{
    const TDesignMethod method = r.Design.Method;
    return (!r.FlangeThickerThanWeb || (S.tfc >= S.tw && S.tft >= S.tw))
           && (!r.FlangeWidthAtLeastSixthDepth || (S.bfc >= S.d / 6 && S.bft >= S.d / 6))
           && (!r.MaxDepth || S.d <= *r.MaxDepth) && (!r.MinZx || S.Zx >= *r.MinZx)
           && (!r.MinSx || std::min(S.Sxc, S.Sxt) >= *r.MinSx) && (!r.MinIx || S.Ix >= *r.MinIx)
           && (!r.MinMoment || DesignMoment(check, method) >= *r.MinMoment)
           && (!r.MinShear || DesignShear(check, method) >= *r.MinShear)
           && (!r.CompactFlange || check.flange_class == TElementClass::Compact) && check.iyc_ratio_ok.value_or(true)
           && check.web_slenderness_ok && check.web_to_flange_ok;
}

// The order of the answer: weight, depth, then the grid indices.
struct TKey {
    double weight = 0, d = 0;
    std::array<int, 6> index{}; // hw, tw, bfc, tfc, bft, tft

    bool operator<(const TKey &o) const
    {
        if (weight != o.weight)
            return weight < o.weight;
        if (d != o.d)
            return d < o.d;
        return index < o.index;
    }
};

struct TPlate {
    double A; // b t, as the engine rounds it
    int ib, it;
};

class TSearch {
public:
    TSearch(const TSearchGrid &grid, const TSearchRequirements &r, const std::function<bool(double)> &progress)
        : G(grid), R(r), Progress(progress)
    {
        const TDesignInputs &in = R.Design;
        const double Fy = in.Fy;
        const bool lrfd = in.Method == TDesignMethod::Lrfd;
        if (R.MinMoment) {
            MnDemand = *R.MinMoment / (lrfd ? kPhiB : 1 / kOmegaB);
            ZxDemand = MnDemand / Fy; // M
        }
        for (const auto &z : {R.MinZx, R.MinSx}) // S
            if (z)
                ZxDemand = std::max(ZxDemand, *z);
        IxDemand = R.MinIx.value_or(0);
        if (R.MinShear)
            VnDemand = *R.MinShear / (lrfd ? kPhiV : 1 / kOmegaV);
        if (R.Girder)
            AddGirderDemands(*R.Girder);

        for (int it = 0; it < int(G.FlangeThicknesses.size()); ++it)
            for (int ib = 0; ib < int(G.FlangeWidths.size()); ++ib)
                Plates.push_back({G.FlangeWidths[ib] * G.FlangeThicknesses[it], ib, it});
        std::sort(Plates.begin(), Plates.end(), [](const TPlate &a, const TPlate &b) { return a.A < b.A; });

        // Tension field where the check takes it, web height by web height.
        for (double hw : G.WebHeights) {
            TDesignInputs inputs = in;
            if (inputs.TensionField)
                inputs.TensionField = ValidateDesignInputs(LargestSection(G, hw), inputs).empty();
            Inputs.push_back(inputs);
        }
    }

    TSearchResult Run()
    {
        const double nh = double(G.WebHeights.size()), nt = double(G.WebThicknesses.size());
        const double np = double(Plates.size());
        const double all = nh * nt * np * (R.Symmetric ? 1 : np);
        Result.Combinations = all < 9e18 ? (long long)all : std::numeric_limits<long long>::max();

        std::vector<TPair> pairs = Pairs();
        // The symmetric sections first: a fair N-th best weight early, and the diagonal the
        // second pass then skips. The first pass is the quick one: a tenth of the progress.
        const double firstShare = R.Symmetric ? 1 : 0.1;
        for (bool symmetric : {true, false}) {
            if (!symmetric && R.Symmetric)
                break;
            SortPairs(pairs, symmetric);
            const double start = symmetric ? 0 : firstShare, share = symmetric ? firstShare : 1 - firstShare;
            std::size_t done = 0;
            for (const TPair &p : pairs) {
                if (Over(symmetric ? p.lowSymmetric : p.low, Cap() / kSteelWeightPerArea))
                    break; // the pairs ahead are no lighter
                if (symmetric)
                    SearchSymmetric(p);
                else
                    SearchUnsymmetric(p);
                if (Progress && !Progress(start + share * double(++done) / double(pairs.size()))) {
                    Result.Cancelled = true;
                    return Finish();
                }
            }
        }
        if (Progress)
            Progress(1.0);
        return Finish();
    }

private:
    // A web (hw, tw) with what every section on it shares.
    struct TPair {
        int ih, itw;
        double hw, tw, Aw;
        int it0 = 0, ib0 = 0;             // first flange thickness and width any section here may use
        double shearRate = 0;             // K of V: Vn <= 0.6 Fy d tw K
        bool notSlender = false;          // past F13-3 / F13-4: only a web that is not slender may do
        double low = 0, lowSymmetric = 0; // lower bounds of the area [in.^2]
    };

    const TSearchGrid &G;
    const TSearchRequirements &R;
    const std::function<bool(double)> &Progress;
    double MnDemand = 0, ZxDemand = 0, IxDemand = 0, VnDemand = 0;
    // G: what a girder asks of each braced segment: Mn at (Lb, Cb) of at least Mn [kip-in].
    struct TMomentDemand {
        TDesignInputs inputs; // R.Design at the segment's Lb and the largest Cb it may have
        double Mn = 0;
    };
    std::vector<TMomentDemand> Demands;
    std::vector<TPlate> Plates;
    std::vector<TDesignInputs> Inputs; // by web height
    std::vector<std::pair<TKey, TSearchHit>> Best;
    TSearchResult Result;
    TSection Scratch;             // the engine's own steps for depth and weight
    std::vector<int> FirstWidths; // SearchUnsymmetric's, by tension flange thickness

    // G: the girder's loads without the section's weight bound every section's demands from
    // below (the weight only adds downward load): each segment's Mr, the reactions (in the
    // end regions), and the deflections, whose limits then ask a least Ix. A segment's Cb
    // is at most SegmentBounds' CbHigh, and Mn never falls as Cb rises. Mn at Lb = 0 bounds
    // Mn at any Lb, so the rest of the search runs at Lb = 0 (FindLightestGirders).
    void AddGirderDemands(const TGirderInputs &g)
    {
        const TDesignInputs &in = R.Design;
        const bool lrfd = in.Method == TDesignMethod::Lrfd;
        for (TCombination k : MethodCombinations(in.Method)) {
            for (const TSegmentBound &b : SegmentBounds(g, k)) {
                TMomentDemand d{in, InHeldUnit(TQuantity::Moment, b.MrLow) / (lrfd ? kPhiB : 1 / kOmegaB)};
                d.inputs.Lb = InHeldUnit(TQuantity::Span, b.Lb);
                d.inputs.Cb = b.CbHigh;
                Demands.push_back(d);
                MnDemand = std::max(MnDemand, d.Mn);
            }
            VnDemand = std::max(VnDemand, LargestReaction(g, 0, k) / (lrfd ? kPhiV : 1 / kOmegaV));
        }
        // A demand at no longer Lb, no smaller Cb and no greater Mn than another adds nothing
        // (of equal ones the first stays).
        const auto harder = [](const TMomentDemand &e, const TMomentDemand &d) {
            return e.inputs.Lb >= d.inputs.Lb && e.inputs.Cb <= d.inputs.Cb && e.Mn >= d.Mn;
        };
        std::vector<TMomentDemand> kept;
        for (std::size_t i = 0; i < Demands.size(); ++i) {
            bool covered = false;
            for (std::size_t j = 0; j < Demands.size() && !covered; ++j)
                covered = j != i && harder(Demands[j], Demands[i]) && (!harder(Demands[i], Demands[j]) || j < i);
            if (!covered)
                kept.push_back(Demands[i]);
        }
        Demands = std::move(kept);
        ZxDemand = std::max(ZxDemand, MnDemand / in.Fy);
        const TDeflections unit = GirderDeflections(g, 0, kSteelE); // per in.^4 of Ix
        const double span = InHeldUnit(TQuantity::Span, g.Span);
        IxDemand = std::max({IxDemand, unit.Live / (span / g.LiveLimit), unit.Total / (span / g.TotalLimit)});
    }

    double Cap() const { return int(Best.size()) < R.Count ? kInfinity : Best.back().first.weight; }
    const std::vector<double> &B() const { return G.FlangeWidths; }
    const std::vector<double> &T() const { return G.FlangeThicknesses; }

    TSearchResult Finish()
    {
        for (const auto &entry : Best)
            Result.Hits.push_back(entry.second);
        return std::move(Result);
    }

    // Depth and weight exactly as the engine computes them.
    void SetPlates(const TPair &p, int ibc, int itc, int ibt, int itt)
    {
        TSection &S = Scratch;
        PlacePlates(S, {B()[ibc], T()[itc], p.hw, p.tw, B()[ibt], T()[itt]});
        S.Calc_d(S);
        S.Calc_Afc(S);
        S.Calc_Aft(S);
        S.Calc_Aw(S);
        S.Calc_Ag(S);
        S.Calc_weight(S);
    }

    // d as the engine adds it up (SetPlates without the rest).
    static double Depth(const TPair &p, double tfc, double tft) { return p.hw + tft + tfc; }

    double ShearRate(double hw, double tw, const TDesignInputs &in) const
    {
        const double E = kSteelE, Fy = in.Fy;
        const double ratio = hw / tw;
        double kv = 5.34;
        if (in.StiffenerSpacing) {
            const double ah = *in.StiffenerSpacing / hw;
            kv = LimitAround(ah, 3, 5 + 5 / (ah * ah), 5.34);
        }
        const double limit = 1.10 * std::sqrt(kv * E / Fy);
        const double Cv1 = ratio <= limit ? 1 : limit / ratio;
        if (!in.TensionField)
            return Cv1;
        const double ah = *in.StiffenerSpacing / hw;
        const double Cv2 =
            ratio <= 1.37 * std::sqrt(kv * E / Fy) ? limit / ratio : 1.51 * kv * E / (ratio * ratio * Fy);
        return std::max(Cv1, Cv2 + (1 - Cv2) / (1.15 * std::sqrt(1 + ah * ah)));
    }

    // Every web that can carry a section meeting the requirements, with its bounds.
    std::vector<TPair> Pairs()
    {
        std::vector<TPair> pairs;
        const double Fy = R.Design.Fy, E = kSteelE;
        for (int ih = 0; ih < int(G.WebHeights.size()); ++ih) {
            for (int itw = 0; itw < int(G.WebThicknesses.size()); ++itw) {
                TPair p{ih, itw, G.WebHeights[ih], G.WebThicknesses[itw], 0};
                p.Aw = p.hw * p.tw;
                const double ratio = p.hw / p.tw;
                // P: web slenderness: 260 without stiffeners; F13-3 or F13-4 for slender webs.
                if (!R.Design.StiffenerSpacing && Over(ratio, 260))
                    continue;
                const double slenderLimit =
                    R.Design.StiffenerSpacing
                        ? LimitAround(*R.Design.StiffenerSpacing / p.hw, 1.5, 12.0 * std::sqrt(E / Fy), 0.40 * E / Fy)
                        : 0.40 * E / Fy;
                p.notSlender = Over(ratio, slenderLimit);
                // P: thinnest flange, shallowest section, narrowest flange.
                if (R.FlangeThickerThanWeb)
                    p.it0 = int(std::lower_bound(T().begin(), T().end(), p.tw) - T().begin());
                if (p.it0 == int(T().size()))
                    continue;
                const double t0 = T()[p.it0];
                const double dLow = p.hw + t0 + t0;
                if (R.MaxDepth && dLow > *R.MaxDepth)
                    continue;
                if (R.FlangeWidthAtLeastSixthDepth)
                    p.ib0 = int(std::lower_bound(B().begin(), B().end(), dLow / 6) - B().begin());
                if (p.ib0 == int(B().size()))
                    continue;
                const double b0 = B()[p.ib0];
                const double aMin = b0 * t0;
                const double tMax = R.MaxDepth ? std::min(T().back(), *R.MaxDepth - p.hw - t0) : T().back();
                const double dHigh = R.MaxDepth ? *R.MaxDepth : p.hw + 2 * T().back();

                // Lower bounds of the two flanges' areas together; aw <= 10 bounds the
                // compression flange's.
                const double b = 10 * p.Aw + tMax * p.tw;
                const double awRoot = 2 * p.Aw * p.Aw / (b + std::sqrt(b * b + 40 * p.Aw * p.Aw));
                double flanges = aMin + std::max(aMin, Loose(awRoot));
                double flangesSymmetric = 2 * std::max(aMin, Loose(p.Aw / 10));
                double needed = 0;
                if (ZxDemand > 0) // Z, each flange's lever at most (hw + tMax) / 2
                    needed = std::max(needed, FlangeAreaForZx(Loose(ZxDemand), p.hw, p.tw, 0, 0, tMax));
                if (IxDemand > 0) // I
                    needed = std::max(needed, FlangeAreaForIx(Loose(IxDemand), p.hw, p.tw, 0, 0, tMax));
                p.shearRate = ShearRate(p.hw, p.tw, Inputs[ih]);
                if (VnDemand > 0) { // V: d >= dV, so tfc + tft >= dV - hw
                    const double dV = Loose(VnDemand) / (0.6 * Fy * p.tw * p.shearRate);
                    if (Over(dV, dHigh))
                        continue;
                    const double widthLow = R.FlangeWidthAtLeastSixthDepth ? std::max(b0, dV / 6) : b0;
                    needed = std::max(needed, widthLow * (dV - p.hw));
                }
                if (Over(needed, 2 * B().back() * tMax))
                    continue; // more than the widest, thickest flanges that fit
                p.low = p.Aw + std::max(flanges, needed);
                p.lowSymmetric = p.Aw + std::max(flangesSymmetric, needed);
                pairs.push_back(p);
            }
        }
        return pairs;
    }

    static void SortPairs(std::vector<TPair> &pairs, bool symmetric)
    {
        std::sort(pairs.begin(), pairs.end(), [symmetric](const TPair &a, const TPair &b) {
            const double la = symmetric ? a.lowSymmetric : a.low, lb = symmetric ? b.lowSymmetric : b.low;
            if (la != lb)
                return la < lb;
            return a.ih != b.ih ? a.ih < b.ih : a.itw < b.itw;
        });
    }

    // The tests of P, Z, I, V and the section's own flange ratio on plates whose depth and
    // weight SetPlates computed; true when the section is worth running (L and, for flanges
    // that differ, Iyc / Iy aside).
    bool Promising(const TPair &p, bool doublySymmetric) const
    {
        const TSection &S = Scratch;
        const double Fy = R.Design.Fy;
        if (R.FlangeWidthAtLeastSixthDepth && !(S.bfc >= S.d / 6 && S.bft >= S.d / 6))
            return false;
        if (R.MaxDepth && S.d > *R.MaxDepth)
            return false;
        if (VnDemand > 0 && Short(0.6 * Fy * S.d * p.tw * p.shearRate, VnDemand))
            return false;
        const TPlates plates = PlatesOf(S);
        if (ZxDemand > 0 && Short(PlasticMoment(plates, 1, 1), ZxDemand))
            return false;
        if (IxDemand > 0 && Short(SecondMoment(plates), IxDemand))
            return false;
        if (doublySymmetric)
            return true;
        // aw <= 10, and a web past F13-3 / F13-4 not slender (hc / tw <= lambda_rw).
        const double hc = 2 * (CentroidDepth(plates) - S.tfc);
        return !Over(hc * p.tw / (S.bfc * S.tfc), 10) && !(p.notSlender && Over(hc / p.tw, LambdaRw()));
    }

    // Iyc / Iy of the plates of SetPlates: it falls as the tension flange widens.
    double IycOverIy(const TPair &p) const
    {
        const TSection &S = Scratch;
        const double Iyc = S.tfc * S.bfc * S.bfc * S.bfc / 12;
        return Iyc / (Iyc + S.tft * S.bft * S.bft * S.bft / 12 + p.hw * p.tw * p.tw * p.tw / 12);
    }

    // L for one section that is not doubly symmetric: its own tension flange as the set.
    bool SectionMomentOutOfReach() const
    {
        const TSection &S = Scratch;
        return MomentOutOfReach(PlatesOf(S), {S.bft, S.tft, S.bft, S.tft, kInfinity});
    }

    // L: true when no section with these plates and a tension flange of the set can give
    // the moment asked for.
    bool MomentOutOfReach(const TPlates &plates, const TTensionFlanges &tension) const
    {
        return DemandOutOfReach([&](const TDesignInputs &inputs, double enough) {
            return MomentUpperBound(plates, tension, inputs, enough);
        });
    }

    // L for the doubly symmetric section of SetPlates.
    bool SymmetricMomentOutOfReach() const
    {
        const TPlates plates = PlatesOf(Scratch);
        return DemandOutOfReach([&](const TDesignInputs &inputs, double enough) {
            return DoublySymmetricMomentUpperBound(plates, inputs, enough);
        });
    }

    // True when an upper bound of Mn, bound(inputs, enough), falls short of a moment asked for.
    template <class TBound> bool DemandOutOfReach(const TBound &bound) const
    {
        if (MnDemand > 0 && Short(bound(R.Design, MnDemand), MnDemand))
            return true;
        return std::any_of(Demands.begin(), Demands.end(),
                           [&](const TMomentDemand &d) { return Short(bound(d.inputs, d.Mn), d.Mn); });
    }

    double LambdaRw() const { return 5.70 * std::sqrt(kSteelE / R.Design.Fy); }

    // The compression flange's own tests (P): compact when asked, and aw <= 10 with hc at
    // its least: hw for equal flanges, else with the least tension flange of the pair.
    bool CompressionFlangeFits(const TPair &p, const TPlate &c, bool symmetric) const
    {
        const double bfc = B()[c.ib], tfc = T()[c.it];
        if (R.CompactFlange && Over(bfc / (2 * tfc), 0.38 * std::sqrt(kSteelE / R.Design.Fy)))
            return false;
        const double hc = symmetric ? p.hw : 2 * (CentroidDepth({bfc, tfc, p.hw, p.tw, B()[p.ib0], T()[p.it0]}) - tfc);
        return !Over(hc * p.tw / c.A, 10);
    }

    void SearchSymmetric(const TPair &p)
    {
        if (p.notSlender && Over(p.hw / p.tw, LambdaRw()))
            return; // equal flanges: lambda_w is h / tw
        for (const TPlate &c : Plates) {
            if (c.it < p.it0 || c.ib < p.ib0)
                continue;
            SetPlates(p, c.ib, c.it, c.ib, c.it);
            if (Scratch.weight > Cap())
                break; // W
            if (CompressionFlangeFits(p, c, true) && Promising(p, true) && !SymmetricMomentOutOfReach())
                Evaluate(p, c.ib, c.it, c.ib, c.it);
        }
    }

    void SearchUnsymmetric(const TPair &p)
    {
        const int nt = int(T().size());
        for (const TPlate &c : Plates) {
            if (c.it < p.it0 || c.ib < p.ib0)
                continue;
            SetPlates(p, c.ib, c.it, p.ib0, p.it0);
            if (Scratch.weight > Cap())
                break; // W: no lighter tension flange than (ib0, it0) may follow
            if (!CompressionFlangeFits(p, c, false))
                continue;
            const double bfc = B()[c.ib], tfc = T()[c.it];
            // P: the tension flange thicknesses [it0, itEnd) keep d and d / 6 within bounds
            // (d grows with the thickness).
            auto fits = [&](int it) {
                const double d = Depth(p, tfc, T()[it]);
                return (!R.MaxDepth || d <= *R.MaxDepth) && (!R.FlangeWidthAtLeastSixthDepth || bfc >= d / 6);
            };
            int itEnd = p.it0;
            for (int step = nt; step > 0; step /= 2)
                while (itEnd + step <= nt && fits(itEnd + step - 1))
                    itEnd += step;
            if (itEnd == p.it0)
                continue;
            // Z, I: the tension flange's least area, thickest first (it needs the least).
            const double areaLeft = Cap() * (1 + kSlack) / kSteelWeightPerArea - p.Aw - c.A;
            auto areaNeeded = [&](double tft) {
                double area = 0;
                if (ZxDemand > 0)
                    area = std::max(area, FlangeAreaForZx(Loose(ZxDemand), p.hw, p.tw, c.A, tfc, tft));
                if (IxDemand > 0)
                    area = std::max(area, FlangeAreaForIx(Loose(IxDemand), p.hw, p.tw, c.A, tfc, tft));
                return area;
            };
            const double tHigh = T()[itEnd - 1];
            const double least = areaNeeded(tHigh);
            if (least > areaLeft || Over(least, B().back() * tHigh))
                continue;
            const TPlates plates{bfc, tfc, p.hw, p.tw, 0, 0};
            // L over every tension flange this compression flange may take, before the work
            // per thickness: at long unbraced lengths most compression flanges stop here.
            if (MomentOutOfReach(plates, {B()[p.ib0], T()[p.it0], B().back(), tHigh, areaLeft}))
                continue;
            const double Iyc = tfc * bfc * bfc * bfc / 12, Iyw = p.hw * p.tw * p.tw * p.tw / 12;
            const double IytLeast = Iyc / 9 - Iyw - 1e-6 * Iyc;
            // Each thickness's narrowest flange that may do (d / 6, Z, I and Iyc / Iy); -1 where
            // none may.
            std::vector<int> &first = FirstWidths;
            first.assign(itEnd, -1);
            for (int it = p.it0; it < itEnd; ++it) {
                const double tft = T()[it];
                const double d = Depth(p, tfc, tft);
                if (VnDemand > 0 && Short(0.6 * R.Design.Fy * d * p.tw * p.shearRate, VnDemand))
                    continue; // deeper may do
                const double area = areaNeeded(tft);
                if (area > areaLeft)
                    continue;
                const double width = std::max(R.FlangeWidthAtLeastSixthDepth ? d / 6 : 0, area / tft * (1 - kSlack));
                // P: Iyc / Iy <= 0.9 needs Iyt = tft b^3 / 12 >= Iyc / 9 - Iyw. A flange short
                // of that by 1e-6 Iyc has Iyc / Iy > 0.9 (1 + 9e-7), far past rounding.
                const auto narrow = [&](double b, double least) { return tft * b * b * b / 12 < least; };
                const int ib =
                    std::max({int(std::lower_bound(B().begin(), B().end(), width) - B().begin()),
                              int(std::lower_bound(B().begin(), B().end(), IytLeast, narrow) - B().begin()), p.ib0});
                if (ib < int(B().size()))
                    first[it] = ib;
            }
            // L over runs of thicknesses, halved until a run's bound falls short or one is left.
            DropOutOfReach(plates, p.it0, itEnd, areaLeft);
            for (int it = p.it0; it < itEnd; ++it) {
                if (first[it] < 0)
                    continue;
                const double tft = T()[it];
                int ib = first[it];
                for (; ib < int(B().size()); ++ib) {
                    if (ib == c.ib && it == c.it)
                        continue; // the symmetric pass had it
                    SetPlates(p, c.ib, c.it, ib, it);
                    if (Scratch.weight > Cap())
                        break; // W
                    // P: 0.1 <= Iyc / Iy <= 0.9. Past 0.1 every wider flange is too (the
                    // ratio falls by more than rounding from one width to the next).
                    const double IycRatio = IycOverIy(p);
                    if (Short(IycRatio, 0.1))
                        break;
                    if (Over(IycRatio, 0.9) || !Promising(p, false))
                        continue;
                    if (SectionMomentOutOfReach()) {
                        // L over every wider flange of this thickness (the heavier ones are
                        // past the cap): once it fails, none of them can do.
                        if (ib + 1 < int(B().size())
                            && MomentOutOfReach(plates, {B()[ib + 1], tft, B().back(), tft, areaLeft}))
                            break;
                        continue;
                    }
                    Evaluate(p, c.ib, c.it, ib, it);
                }
            }
        }
    }

    // L: sets FirstWidths[it] to -1 for the thicknesses in [lo, hi) whose flanges (from their
    // first width up, areas up to areaLeft) cannot give the moment, bounding a whole run at
    // once where it can.
    void DropOutOfReach(const TPlates &plates, int lo, int hi, double areaLeft)
    {
        std::vector<int> &first = FirstWidths;
        while (lo < hi && first[lo] < 0)
            ++lo;
        while (hi > lo && first[hi - 1] < 0)
            --hi;
        if (lo == hi)
            return;
        int narrowest = first[lo];
        for (int it = lo; it < hi; ++it)
            if (first[it] >= 0)
                narrowest = std::min(narrowest, first[it]);
        if (MomentOutOfReach(plates, {B()[narrowest], T()[lo], B().back(), T()[hi - 1], areaLeft})) {
            std::fill(first.begin() + lo, first.begin() + hi, -1);
            return;
        }
        if (hi - lo == 1)
            return;
        const int mid = lo + (hi - lo) / 2;
        DropOutOfReach(plates, lo, mid, areaLeft);
        DropOutOfReach(plates, mid, hi, areaLeft);
    }

    void Evaluate(const TPair &p, int ibc, int itc, int ibt, int itt)
    {
        ++Result.Evaluated;
        const TSection S = ComputeSection({B()[ibc], T()[itc], p.hw, p.tw, B()[ibt], T()[itt]});
        const TDesignInputs &inputs = Inputs[p.ih];
        // A section the check cannot rate (neutral axis in the flange, a strength that is
        // not a number) meets nothing.
        const TDesignCheckOutcome outcome = RunDesignCheck(S, inputs);
        if (!outcome.Check || !MeetsRequirements(S, *outcome.Check, R))
            return;
        const TDesignCheck &check = *outcome.Check;
        const TKey key{S.weight, S.d, {p.ih, p.itw, ibc, itc, ibt, itt}};
        if (int(Best.size()) == R.Count && !(key < Best.back().first))
            return;
        std::optional<TGirderResult> girder;
        if (R.Girder) {
            // Each segment's least demand first: the rating at one (Lb, Cb) is cheap.
            TLengthRating rating(S, inputs);
            for (const TMomentDemand &d : Demands)
                if (Short(rating.At(d.inputs.Lb, d.inputs.Cb).Mn, d.Mn))
                    return;
            girder = RateGirder(S, *R.Girder, inputs);
            if (!(girder->Ratio <= 1))
                return;
        }
        TSearchHit hit{PlatesOf(S),
                       S.d,
                       S.weight,
                       S.Zx,
                       std::min(S.Sxc, S.Sxt),
                       S.Ix,
                       DesignMoment(check, inputs.Method),
                       DesignShear(check, inputs.Method),
                       check.governs,
                       {},
                       nullptr};
        if (girder) {
            hit.GirderRatio = girder->Ratio;
            hit.GirderGoverns = GirderGoverns(*girder);
        }
        const auto at = std::upper_bound(Best.begin(), Best.end(), key,
                                         [](const TKey &k, const auto &entry) { return k < entry.first; });
        Best.insert(at, {key, hit});
        if (int(Best.size()) > R.Count)
            Best.pop_back();
    }
};

} // namespace

std::string GridSizeError(const TSearchGrid &grid, const TNumberFormat &format)
{
    const auto count = [&](double n) { return FormatNumber(n, 0, format); };
    const auto product = [&](const char *what, const char *first, std::size_t n1, const char *second, std::size_t n2,
                             long long bound) -> std::string {
        const double n = double(n1) * double(n2);
        if (n <= double(bound))
            return {};
        return "The grid has too many " + std::string(what) + ": " + count(double(n1)) + " " + first + " times "
               + count(double(n2)) + " " + second + " are more than the " + count(double(bound)) + " a search takes";
    };
    std::string error = product("webs", "web heights", grid.WebHeights.size(), "web thicknesses",
                                grid.WebThicknesses.size(), kMaxGridWebs);
    if (error.empty())
        error = product("flange plates", "flange widths", grid.FlangeWidths.size(), "flange thicknesses",
                        grid.FlangeThicknesses.size(), kMaxGridFlangePlates);
    return error;
}

std::string SearchCountError(std::string_view shown)
{
    return "The number of sections must be 1 to " + std::to_string(kMaxSearchCount) + " (it is " + std::string(shown)
           + ")";
}

std::vector<double> GridAxis(double from, double to, double step)
{
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step) || !(step > 0) || to < from)
        return {};
    const double steps = std::floor((to - from) / step + 1e-9);
    if (!(steps < kMaxGridAxisValues))
        return {};
    std::vector<double> values;
    const int count = int(steps) + 1;
    for (int k = 0; k < count; ++k)
        values.push_back(from + k * step);
    // A last step that lands on `to` within the tolerance gives `to` itself.
    if (count > 1 && std::abs(values.back() - to) <= 1e-9 * step)
        values.back() = to;
    return values;
}

TSearchGrid DefaultSearchGrid()
{
    TSearchGrid grid;
    grid.WebHeights = GridAxis(12, 120, 1);
    grid.WebThicknesses = GridAxis(0.25, 1, 1.0 / 16);
    grid.FlangeWidths = GridAxis(6, 36, 0.5);
    grid.FlangeThicknesses = GridAxis(0.25, 1, 1.0 / 16);
    for (const auto &[from, to, step] : {std::array<double, 3>{1.125, 2, 1.0 / 8}, {2.25, 4, 1.0 / 4}})
        for (double t : GridAxis(from, to, step))
            grid.FlangeThicknesses.push_back(t);
    return grid;
}

std::string ValidateSearchRequirements(const TSearchGrid &grid, const TSearchRequirements &r,
                                       const TNumberFormat &format)
{
    const std::pair<const char *, const std::vector<double> *> axes[] = {
        {"web heights", &grid.WebHeights},
        {"web thicknesses", &grid.WebThicknesses},
        {"flange widths", &grid.FlangeWidths},
        {"flange thicknesses", &grid.FlangeThicknesses}};
    for (const auto &[name, values] : axes)
        if (std::string error = AxisError(name, *values); !error.empty())
            return error;
    if (std::string error = GridSizeError(grid, format); !error.empty())
        return error;
    for (const TSearchRequirementInfo &limit : kSearchRequirements)
        if (std::string error = RequirementError(limit, r.*limit.Member, format); !error.empty())
            return error;
    if (r.Count < 1 || r.Count > kMaxSearchCount)
        return SearchCountError(std::to_string(r.Count));
    if (r.Design.CompressionFlange != TCompressionFlange::Top)
        return "The search rates girders with the top flange in compression (for negative moment, turn the "
               "girder found upside down)";
    if (r.Girder)
        if (std::string error = ValidateGirderInputs(*r.Girder, format); !error.empty())
            return error;
    // The check's own inputs, on the grid's largest section (tension field then fails only
    // when no web of the grid can take it).
    return ValidateDesignInputs(LargestSection(grid, grid.WebHeights.back()), r.Design, format);
}

std::string NoGirderReason(const TSearchGrid &grid, const TSearchRequirements &r, const TNumberFormat &format)
{
    if (!r.Girder)
        return {};
    // For each web height, its heaviest section the depth allows: the thickest web, the
    // widest flanges, the thickest that fit. The one with the least ratio speaks for all.
    const std::vector<double> &T = grid.FlangeThicknesses;
    const double b = grid.FlangeWidths.back(), tw = grid.WebThicknesses.back();
    TDesignInputs inputs = r.Design;
    inputs.Lb = 0;
    inputs.Cb = 1;
    std::optional<TGirderResult> best;
    std::string error;
    TPlates plates;
    for (double hw : grid.WebHeights) {
        int it = int(T.size()) - 1;
        while (it >= 0 && r.MaxDepth && hw + 2 * T[it] > *r.MaxDepth)
            --it;
        if (it < 0)
            break; // deeper webs fit no better
        const TSection S = ComputeSection({b, T[it], hw, tw, b, T[it]});
        TDesignInputs in = inputs;
        if (in.TensionField && !ValidateDesignInputs(S, in).empty())
            in.TensionField = false;
        const TGirderOutcome outcome = RunGirder(S, *r.Girder, in, format);
        if (!outcome.Result) {
            if (error.empty())
                error = outcome.Error;
        } else if (!best || outcome.Result->Ratio < best->Ratio) {
            best = outcome.Result;
            plates = PlatesOf(S);
        }
    }
    if (!best)
        return error.empty() ? "No section of the grid fits the greatest depth" : "No section can be rated: " + error;
    if (best->Ratio > 1) {
        const auto number = [&](double v) { return FormatNumberTrimmed(v, 4, format); };
        return "Even the best of the heaviest sections allowed (" + number(plates.bfc) + " x " + number(plates.tfc)
               + " flanges on a " + number(plates.hw) + " x " + number(plates.tw) + " web) fails "
               + GirderGoverns(*best) + " (ratio " + FormatNumber(best->Ratio, 2, format) + ")";
    }
    return "No section of the grid carries the girder and meets the other requirements (the proportion limits, the "
           "depth, the practical rules)";
}

TSearchResult FindLightestGirders(const TSearchGrid &grid, const TSearchRequirements &requirements,
                                  const std::function<bool(double fraction)> &progress)
{
    if (!ValidateSearchRequirements(grid, requirements).empty())
        return {};
    if (!requirements.Girder)
        return TSearch(grid, requirements, progress).Run();
    // A girder's segments bring their own Lb and Cb; the rest of the bounds take Lb = 0.
    TSearchRequirements r = requirements;
    r.Design.Lb = 0;
    r.Design.Cb = 1;
    return TSearch(grid, r, progress).Run();
}

} // namespace sp
