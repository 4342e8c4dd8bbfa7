/*
 * Rates a girder over a simple span under the design method's two load combinations and samples
 * its shear and moment diagrams. RateGirder finds the largest moment and shear of either
 * combination, rates each segment between brace points with one TLengthRating queried at that
 * segment's Lb and Cb, rates the end and interior shear panels, and takes service deflections from
 * an elastic curve. The girder's ratio is the largest of these. RunGirder validates first: the
 * section's design check, then ValidateGirderInputs. It reports a non-finite result as an error
 * instead of returning it. GirderDiagram evaluates TSpanLoads at evenly spaced points, at the
 * loads and braces, and where the shear reaches zero.
 */
#include "girder/girder.h"

#include "engine/units.h"
#include "girder/inputerror.h"
#include "girder/spanloads.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace sp {

const char *CombinationName(TCombination combination)
{
    // The closing return "" covers values outside the four enumerators.
    switch (combination) {
    case TCombination::Lrfd14D: return "1.4D";
    case TCombination::Lrfd12D16L: return "1.2D+1.6L";
    case TCombination::AsdD: return "D";
    case TCombination::AsdDL: return "D+L";
    }
    return "";
}

// LRFD gets 1.4D and 1.2D+1.6L; any other method gets D and D+L. Callers rate both and keep the
// worse.
std::array<TCombination, 2> MethodCombinations(TDesignMethod method)
{
    if (method == TDesignMethod::Lrfd)
        return {TCombination::Lrfd14D, TCombination::Lrfd12D16L};
    return {TCombination::AsdD, TCombination::AsdDL};
}

// Braced values are {dead factor, live factor}, matching the {0, 1} live-only and {1, 0} dead-only
// factors that RateGirder passes for deflections.
TLoadFactors CombinationFactors(TCombination combination)
{
    switch (combination) {
    case TCombination::Lrfd14D: return {1.4, 0};
    case TCombination::Lrfd12D16L: return {1.2, 1.6};
    case TCombination::AsdD: return {1, 0};
    case TCombination::AsdDL: return {1, 1};
    }
    return {};
}

const char *ShearRegionName(TShearRegionKind kind) { return kind == TShearRegionKind::End ? "end" : "interior"; }

// Empty when value lies in the range; lowOpen makes low exclusive. NaN fails both comparisons, so
// it is reported. With low 0, lowOpen false and high infinite, the text reads "must be zero or
// more".
std::string GirderRangeError(const std::string &name, double value, double low, bool lowOpen, double high,
                             const std::string &unit, const TNumberFormat &format)
{
    const bool aboveLow = lowOpen ? value > low : value >= low;
    if (aboveLow && value <= high)
        return {};
    const auto bound = [&](double b) { return MessageNumber(b, format); };
    std::string range;
    if (std::isinf(high))
        range = lowOpen ? "greater than " + (low == 0 ? std::string("zero") : bound(low)) + unit
                        : (low == 0 ? std::string("zero or more") : bound(low) + unit + " or more");
    else
        range = (lowOpen ? "greater than " + (low == 0 ? std::string("zero") : bound(low)) + " and at most "
                         : "from " + bound(low) + " to ")
                + bound(high) + unit;
    // NaN and infinities get words instead of a formatted number.
    const std::string it = std::isnan(value)   ? std::string("not a number")
                           : std::isinf(value) ? std::string(value > 0 ? "too large" : "too large a negative number")
                                               : MessageNumber(value, format) + unit;
    return name + " must be " + range + " (it is " + it + ")";
}

namespace {

// A place strictly inside the span.
std::string InsideSpanError(const std::string &name, double x, double span, const TNumberFormat &format)
{
    // The strict test rejects x at 0 or at the span, and any NaN or infinite x.
    if (x > 0 && x < span)
        return {};
    const std::string ft = UnitSuffix(TQuantity::Span);
    const std::string it = std::isfinite(x) ? MessageNumber(x, format) + ft : std::string("not a finite number");
    return name + " must lie inside the span, between 0 and " + MessageNumber(span, format) + ft + " (it is at " + it
           + ")";
}

// F1-1 with the quarter-point moments of [a, b]; 1 where the segment carries no moment.
double MomentGradientFactor(const TSpanLoads &loads, double a, double b, double Mmax)
{
    // The negated test also catches zero and NaN, returning 1 instead of dividing by zero.
    if (!(Mmax > 0))
        return 1;
    const double q = (b - a) / 4;
    const double MA = std::abs(loads.Moment(a + q));
    const double MB = std::abs(loads.Moment(a + 2 * q));
    const double MC = std::abs(loads.Moment(a + 3 * q));
    // Moment rising linearly from 0 to Mmax: MA, MB and MC are 0.25, 0.5 and 0.75 Mmax, so Cb =
    // 12.5 / (2.5 + 0.75 + 2 + 2.25) = 1.67. A constant moment gives 1.
    return 12.5 * Mmax / (2.5 * Mmax + 3 * MA + 4 * MB + 3 * MC);
}

// Slope and deflection times EI (downward positive) of a simple span of length L [in.] at x:
// uniform w [kip/in.] plus point loads P at a [in.]. All loads act downward, so the curve is
// concave and its slope falls along the span: the peak is at the slope's one zero.
struct TElasticCurve {
    // Set by LargestDeflection: L in in., w in kip/in., and points sorted by X for Largest's walk.
    double L = 0, w = 0;
    std::vector<TSpanLoads::TLoad> points; // x in in.

    double Slope(double x) const
    {
        // The uniform term is wL^3/24 at x = 0 and zero at L/2, where a symmetric load peaks.
        double s = w * (L * L * L - 6 * L * x * x + 4 * x * x * x) / 24;
        for (const auto &p : points) {
            // Left of a load, b is measured from the right support; right of it, u = L - x is, so
            // the two branches meet at the load.
            if (x <= p.X) {
                const double b = L - p.X;
                s += p.P * b * (L * L - b * b - 3 * x * x) / (6 * L);
            } else {
                const double u = L - x;
                s -= p.P * p.X * (L * L - p.X * p.X - 3 * u * u) / (6 * L);
            }
        }
        return s;
    }

    double Deflection(double x) const
    {
        // At x = L/2 this gives 5wL^4/384.
        double y = w * x * (L * L * L - 2 * L * x * x + x * x * x) / 24;
        for (const auto &p : points) {
            if (x <= p.X) {
                const double b = L - p.X;
                y += p.P * b * x * (L * L - b * b - x * x) / (6 * L);
            } else {
                const double u = L - x;
                y += p.P * p.X * u * (L * L - p.X * p.X - u * u) / (6 * L);
            }
        }
        return y;
    }

    /// The largest deflection times EI: at the slope's zero, found between the point loads
    /// where the slope changes sign, then by bisection.
    double Largest() const
    {
        // Walks the sorted loads while the slope stays positive, narrowing [lo, hi] to the
        // interval holding the slope's sign change.
        double lo = 0, hi = L;
        for (const auto &p : points) {
            if (Slope(p.X) > 0)
                lo = p.X;
            else {
                hi = p.X;
                break;
            }
        }
        // A slope not positive at lo (no load, or a zero already at the first bound) skips
        // bisection; the result is clamped at zero.
        if (!(Slope(lo) > 0))
            return std::max(Deflection(lo), 0.0);
        // At most 64 halvings, or until the interval is under 1e-9 L.
        for (int i = 0; i < 64 && hi - lo > 1e-9 * L; ++i) {
            const double mid = (lo + hi) / 2;
            (Slope(mid) > 0 ? lo : hi) = mid;
        }
        return Deflection((lo + hi) / 2);
    }
};

// The largest deflection [in.] of the loads scaled by `f`, with EI [kip-in.^2].
double LargestDeflection(const TGirderInputs &g, double selfWeight, TLoadFactors f, double EI)
{
    // The span and the per-foot loads go to inches; self weight is added to the dead load.
    TElasticCurve curve;
    curve.L = g.Span * kInchesPerFoot;
    curve.w = (f.Dead * (g.Dead + selfWeight) + f.Live * g.Live) / kInchesPerFoot;
    curve.points.reserve(g.Points.size());
    for (const TPointLoad &p : g.Points) {
        const double P = f.Dead * p.PD + f.Live * p.PL;
        // Zero forces are dropped; the rest are sorted because Largest assumes increasing X.
        if (P != 0)
            curve.points.push_back({p.X * kInchesPerFoot, P});
    }
    std::sort(curve.points.begin(), curve.points.end(),
              [](const TSpanLoads::TLoad &a, const TSpanLoads::TLoad &b) { return a.X < b.X; });
    return curve.Largest() / EI;
}

// The segment's rating under one combination.
TGirderSegment RateSegment(const TSpanLoads &loads, TCombination combination, double a, double b, bool continuous,
                           TLengthRating &rating, TDesignMethod method)
{
    // Mr is the segment's largest moment; with continuous bracing Lb is 0 and Cb is 1, else Lb is
    // the segment length.
    TGirderSegment s;
    s.Start = a;
    s.End = b;
    s.Combination = combination;
    s.Mr = loads.LargestMoment(a, b).first;
    s.Lb = continuous ? 0 : b - a;
    s.Cb = continuous ? 1 : MomentGradientFactor(loads, a, b, s.Mr);
    // The rating takes Lb in inches; Mc passes through InShownUnit before Mr is divided by it.
    const TDesignCheck &check = rating.At(s.Lb * kInchesPerFoot, s.Cb);
    s.Mc = InShownUnit(TQuantity::Moment, DesignMoment(check, method));
    s.Ratio = s.Mr / s.Mc;
    s.Governs = check.governs;
    return s;
}

// The brace points with the supports, in increasing x; only the supports with continuous bracing.
std::vector<double> SegmentEnds(const TGirderInputs &g)
{
    // Braces 20 and 10 on a 30 ft span give {0, 10, 20, 30}, three segments. Validation keeps
    // braces inside the span and distinct, so no segment has zero length.
    std::vector<double> ends{0.0};
    if (!g.ContinuousBracing)
        ends.insert(ends.end(), g.Braces.begin(), g.Braces.end());
    ends.push_back(g.Span);
    std::sort(ends.begin(), ends.end());
    return ends;
}

} // namespace

// Checks run in a fixed order and stop at the first error. Braces are checked only without
// continuous bracing, and repeats are found by exact equality.
std::string ValidateGirderInputs(const TGirderInputs &g, const TNumberFormat &format)
{
    const std::string ft = UnitSuffix(TQuantity::Span), klf = UnitSuffix(TQuantity::ForcePerLength),
                      kips = UnitSuffix(TQuantity::Force);
    constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    std::string error = GirderRangeError("The span", g.Span, 0, true, kMaxLbFeet, ft, format);
    if (error.empty())
        error = GirderRangeError("The uniform dead load", g.Dead, 0, false, kNoLimit, klf, format);
    if (error.empty())
        error = GirderRangeError("The uniform live load", g.Live, 0, false, kNoLimit, klf, format);
    for (std::size_t i = 0; i < g.Points.size() && error.empty(); ++i) {
        const std::string name = "Point load " + std::to_string(i + 1);
        const TPointLoad &p = g.Points[i];
        error = InsideSpanError(name, p.X, g.Span, format);
        if (error.empty())
            error = GirderRangeError(name + ": PD", p.PD, 0, false, kNoLimit, kips, format);
        if (error.empty())
            error = GirderRangeError(name + ": PL", p.PL, 0, false, kNoLimit, kips, format);
    }
    if (!g.ContinuousBracing) {
        for (std::size_t i = 0; i < g.Braces.size() && error.empty(); ++i) {
            const std::string name = "Brace " + std::to_string(i + 1);
            error = InsideSpanError(name, g.Braces[i], g.Span, format);
            for (std::size_t j = 0; j < i && error.empty(); ++j) {
                if (g.Braces[j] == g.Braces[i])
                    error = name + " repeats brace " + std::to_string(j + 1) + " at "
                            + MessageNumber(g.Braces[i], format) + ft;
            }
        }
    }
    if (error.empty())
        error = GirderRangeError("The live load deflection limit L /", g.LiveLimit, 0, true, kNoLimit, "", format);
    if (error.empty())
        error = GirderRangeError("The total load deflection limit L /", g.TotalLimit, 0, true, kNoLimit, "", format);
    return error;
}

TGirderResult RateGirder(const TSection &S, const TGirderInputs &g, const TDesignInputs &design)
{
    TGirderResult r;
    r.Span = g.Span;
    r.Method = design.Method;
    r.SelfWeight = S.weight / 1000;

    // A simple span under downward loads: the top flange is in compression everywhere.
    TDesignInputs inputs = design;
    // Zero Lb and unit Cb give the base check for the interior shear; each segment's own Lb and Cb
    // come later through rating.At.
    inputs.CompressionFlange = TCompressionFlange::Top;
    inputs.Lb = 0;
    inputs.Cb = 1;
    TLengthRating rating(S, inputs);
    const TDesignCheck interior = rating.Check();
    const double interiorVc = DesignShear(interior, design.Method);
    const bool interiorTensionField = interior.tension_field;

    const std::array<TCombination, 2> combinations = MethodCombinations(design.Method);
    const TSpanLoads loads[2] = {{g, r.SelfWeight, CombinationFactors(combinations[0])},
                                 {g, r.SelfWeight, CombinationFactors(combinations[1])}};

    for (int k = 0; k < 2; ++k) {
        const auto [M, at] = loads[k].LargestMoment(0, g.Span);
        // The first combination seeds the maximum; a tie keeps it as governing.
        if (k == 0 || M > r.MrMax) {
            r.MrMax = M;
            r.MrMaxAt = at;
            r.Governing = combinations[k];
        }
        r.VrMax = std::max(r.VrMax, loads[k].LargestShear(0, g.Span));
    }

    const std::vector<double> ends = SegmentEnds(g);
    r.Segments.reserve(ends.size() - 1);
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        TGirderSegment worst;
        for (int k = 0; k < 2; ++k) {
            TGirderSegment s = RateSegment(loads[k], combinations[k], ends[i], ends[i + 1], g.ContinuousBracing, rating,
                                           design.Method);
            // Each segment keeps the combination with the larger ratio.
            if (k == 0 || s.Ratio > worst.Ratio)
                worst = s;
        }
        r.Segments.push_back(worst);
    }

    // Shear: the end panels take G2.1 alone; the interior may take tension field action.
    const auto largestShear = [&](double a, double b) {
        return std::max(loads[0].LargestShear(a, b), loads[1].LargestShear(a, b));
    };
    const auto region = [&](TShearRegionKind kind, double Vr, double Vc, bool tensionField) {
        r.Shear.push_back({kind, Vr, Vc, Vr / Vc, tensionField});
    };
    // Without a stiffener spacing, one end region carries VrMax against the interior Vc, with no
    // tension field.
    if (!design.StiffenerSpacing) {
        region(TShearRegionKind::End, r.VrMax, interiorVc, false);
    } else {
        // The spacing is converted to ft and capped at the span. With a 40 ft span and a 60 in.
        // spacing, a = 5 ft: the end panels are [0, 5] and [35, 40], and the interior is [5,
        // 30]-wide [5, 35].
        const double a = std::min(*design.StiffenerSpacing / kInchesPerFoot, g.Span);
        double endVc = interiorVc;
        // End panels are rated again with tension field action off whenever the interior check
        // used it or it was requested.
        if (interiorTensionField || design.TensionField) {
            TDesignInputs endInputs = inputs;
            endInputs.TensionField = false;
            endVc = DesignShear(CheckDesign(S, endInputs), design.Method);
        }
        region(TShearRegionKind::End, std::max(largestShear(0, a), largestShear(g.Span - a, g.Span)), endVc, false);
        // When 2a >= L the end panels meet and no interior region is added.
        if (2 * a < g.Span)
            region(TShearRegionKind::Interior, largestShear(a, g.Span - a), interiorVc, interiorTensionField);
    }

    // Deflections under service loads.
    const double EI = kSteelE * S.Ix;
    r.DeflectionLive = LargestDeflection(g, r.SelfWeight, {0, 1}, EI);
    r.DeflectionTotal = LargestDeflection(g, r.SelfWeight, {1, 1}, EI);
    r.DeflectionDead = LargestDeflection(g, r.SelfWeight, {1, 0}, EI);
    // The limits are L / ratio in inches: a 30 ft span with L/360 allows 1.0 in.
    r.DeflectionLiveLimit = g.Span * kInchesPerFoot / g.LiveLimit;
    r.DeflectionTotalLimit = g.Span * kInchesPerFoot / g.TotalLimit;

    // Only live and total deflection enter the ratio; the dead deflection is reported alone.
    r.Ratio = std::max(r.DeflectionLive / r.DeflectionLiveLimit, r.DeflectionTotal / r.DeflectionTotalLimit);
    for (const TGirderSegment &s : r.Segments)
        r.Ratio = std::max(r.Ratio, s.Ratio);
    for (const TShearRegion &s : r.Shear)
        r.Ratio = std::max(r.Ratio, s.Ratio);
    r.Ok = r.Ratio <= 1;
    return r;
}

TGirderOutcome RunGirder(const TSection &S, const TGirderInputs &girder, const TDesignInputs &design,
                         const TNumberFormat &format)
{
    TGirderOutcome outcome;
    TDesignInputs inputs = design;
    // These overrides match RateGirder's, so the check validated here is the one rated there.
    inputs.CompressionFlange = TCompressionFlange::Top;
    inputs.Lb = 0;
    inputs.Cb = 1;
    const TDesignCheckOutcome check = RunDesignCheck(S, inputs, format);
    if (!check.Check) {
        outcome.Error = check.Error;
        return outcome;
    }
    outcome.Error = ValidateGirderInputs(girder, format);
    if (!outcome.Error.empty())
        return outcome;
    TGirderResult r = RateGirder(S, girder, design);
    bool finite = std::isfinite(r.Ratio) && std::isfinite(r.MrMax) && std::isfinite(r.VrMax)
                  && std::isfinite(r.DeflectionTotal) && std::isfinite(r.DeflectionDead);
    for (const TGirderSegment &s : r.Segments)
        finite = finite && std::isfinite(s.Cb) && std::isfinite(s.Mc);
    // Any non-finite ratio, moment, shear, deflection, Cb or Mc turns the outcome into this error
    // and leaves Result unset.
    if (!finite)
        outcome.Error = "The girder cannot be rated for this section: a result is not a finite number (check the "
                        "plate sizes)";
    else
        outcome.Result = std::move(r);
    return outcome;
}

std::vector<TDiagramPoint> GirderDiagram(const TSection &S, const TGirderInputs &girder, TCombination combination,
                                         int samples)
{
    const TSpanLoads loads(girder, S.weight / 1000, CombinationFactors(combination));
    const double L = girder.Span;
    std::vector<double> xs;
    // Samples below 1 act as 1. The last sample is set to exactly L so the x == L test further on
    // matches.
    const int n = std::max(samples, 1);
    xs.reserve(n + 1 + 2 * girder.Points.size() + girder.Braces.size());
    for (int i = 0; i <= n; ++i)
        xs.push_back(i == n ? L : L * i / n);
    for (const auto &p : loads.Points())
        xs.push_back(p.X);
    if (!girder.ContinuousBracing)
        xs.insert(xs.end(), girder.Braces.begin(), girder.Braces.end());
    // Where V changes sign between loads, M peaks.
    double from = 0;
    // Between from and the next load the shear falls linearly under the uniform load, reaching
    // zero at from + v/w. With v = 20 kips and w = 2 klf from 0, the zero lies at 10 ft, kept only
    // if it comes before the next load.
    const auto zeroOfShear = [&](double to) {
        const double v = loads.Shear(from, true);
        if (loads.Uniform() > 0 && v > 0 && from + v / loads.Uniform() < to)
            xs.push_back(from + v / loads.Uniform());
        from = to;
    };
    for (const auto &p : loads.Points())
        zeroOfShear(p.X);
    zeroOfShear(L);
    std::sort(xs.begin(), xs.end());
    // Exact duplicates, such as a brace at a sample point, are removed.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    std::vector<TDiagramPoint> points;
    points.reserve(xs.size() + loads.Points().size());
    std::size_t next = 0; // the next point load
    for (double x : xs) {
        const double M = loads.Moment(x);
        // Advances next past the loads left of x, so atLoad tests only the first load at or beyond
        // x.
        while (next < loads.Points().size() && loads.Points()[next].X < x)
            ++next;
        const bool atLoad = next < loads.Points().size() && loads.Points()[next].X == x;
        // At a load two points share x: the shear on the smaller-x side, then on the larger-x
        // side, so the jump shows. At L only the smaller-x side exists.
        if (atLoad)
            points.push_back({x, loads.Shear(x, false), M});
        points.push_back({x, x == L ? loads.Shear(x, false) : loads.Shear(x, true), M});
    }
    return points;
}

} // namespace sp
