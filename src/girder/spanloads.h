// Internal to the girder layer: one combination's loads along a simple span, with the shear
// and moment anywhere on it. The rating and the detailing both read their forces from it.
#pragma once

#include "girder/girder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace sp {

// One combination's loads along the span, point loads sorted by x and merged where they meet.
// V and M follow the statics of a simple span: R = wL/2 + sum P (L - x)/L at the left.
class TSpanLoads {
public:
    TSpanLoads(const TGirderInputs &g, double selfWeight, TLoadFactors f) : span_(g.Span)
    {
        w_ = f.Dead * (g.Dead + selfWeight) + f.Live * g.Live;
        points_.reserve(g.Points.size());
        for (const TPointLoad &p : g.Points)
            points_.push_back({p.X, f.Dead * p.PD + f.Live * p.PL});
        std::sort(points_.begin(), points_.end(), [](const TLoad &a, const TLoad &b) { return a.X < b.X; });
        std::size_t kept = 0;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            if (kept > 0 && points_[kept - 1].X == points_[i].X)
                points_[kept - 1].P += points_[i].P;
            else
                points_[kept++] = points_[i];
        }
        points_.resize(kept);
        left_ = w_ * span_ / 2;
        for (const TLoad &p : points_)
            left_ += p.P * (span_ - p.X) / span_;
    }

    struct TLoad {
        double X, P;
    };
    const std::vector<TLoad> &Points() const { return points_; }
    double Uniform() const { return w_; }

    /// V just left of x (`right` false) or just right of it.
    double Shear(double x, bool right) const
    {
        double v = left_ - w_ * x;
        for (const TLoad &p : points_) {
            if (p.X < x || (right && p.X == x))
                v -= p.P;
            else
                break;
        }
        return v;
    }

    double Moment(double x) const
    {
        double m = left_ * x - w_ * x * x / 2;
        for (const TLoad &p : points_) {
            if (p.X >= x)
                break;
            m -= p.P * (x - p.X);
        }
        return m;
    }

    /// The largest |M| over [a, b] and where (the first place on a tie): at the ends, at the
    /// point loads and where V changes sign between them.
    std::pair<double, double> LargestMoment(double a, double b) const
    {
        double best = -1, at = a;
        const auto consider = [&](double x) {
            const double m = std::abs(Moment(x));
            if (m > best) {
                best = m;
                at = x;
            }
        };
        double from = a;
        const auto piece = [&](double to) {
            consider(from);
            // V is linear between loads: its zero is where M peaks.
            const double v = Shear(from, true);
            if (w_ > 0 && v > 0) {
                const double x = from + v / w_;
                if (x < to)
                    consider(x);
            }
            from = to;
        };
        for (const TLoad &p : points_) {
            if (p.X > a && p.X < b)
                piece(p.X);
        }
        piece(b);
        consider(b);
        return {best, at};
    }

    /// The largest |V| over [a, b]: at its ends and on both sides of each point load in it.
    double LargestShear(double a, double b) const
    {
        double best = std::max(std::abs(Shear(a, true)), std::abs(Shear(b, false)));
        for (const TLoad &p : points_) {
            if (p.X >= a && p.X <= b)
                best = std::max({best, std::abs(Shear(p.X, false)), std::abs(Shear(p.X, true))});
        }
        return best;
    }

private:
    double span_;
    double w_ = 0;
    double left_ = 0; ///< the left reaction
    std::vector<TLoad> points_;
};

} // namespace sp
