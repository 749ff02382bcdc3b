// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/InflectionSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();

// The engine rounds each step to 15 digits, and a value may come from terms larger than itself:
// a second difference smaller than this share of the values is rounding, not curvature.
constexpr double RoundingShare = 1e-11;
// How far one value may be from its exact value, as a share of the largest nearby: a few of the
// engine's 15-digit steps, weighted as the estimate weighs the values.
constexpr double ValueRounding = 1000 * Epsilon;

class Inflections {
public:
    Inflections(const ExaminedFunction& f, std::span<const double> xs,
                std::span<const std::optional<ExaminedValue>> values)
        : f_(f), xs_(xs), v_(values)
    {
    }

    std::vector<double> Run()
    {
        std::vector<double> found;
        const std::vector<std::optional<double>> d2 = SecondDifferences();
        for (std::size_t k = 1; k + 1 < xs_.size(); ++k) {
            if (!d2[k] || *d2[k] == 0)
                continue;
            // The next signed difference, past those that are nothing but rounding.
            std::size_t next = k + 1;
            while (next + 1 < xs_.size() && d2[next] && *d2[next] == 0)
                ++next;
            if (next + 1 < xs_.size() && d2[next] && (*d2[k] < 0) != (*d2[next] < 0))
                if (const auto x = Locate(xs_[k], xs_[next], xs_[k + 1] - xs_[k]))
                    found.push_back(*x);
            k = next - 1;
        }
        return found;
    }

private:
    // The second difference at each inner sample; 0 where it is rounding, nothing without values.
    std::vector<std::optional<double>> SecondDifferences() const
    {
        std::vector<std::optional<double>> d2(xs_.size());
        for (std::size_t k = 1; k + 1 < xs_.size(); ++k) {
            if (!v_[k - 1] || !v_[k] || !v_[k + 1])
                continue;
            const double a = v_[k - 1]->y;
            const double b = v_[k]->y;
            const double c = v_[k + 1]->y;
            const double d = a - 2 * b + c;
            const double size = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
            d2[k] = std::fabs(d) <= RoundingShare * size ? 0.0 : d;
        }
        return d2;
    }

    struct Estimate {
        double value;
        double rounding;  // how far the engine's rounding of the values may move it
    };

    // The five-point estimate of the second derivative at x over the distance h.
    std::optional<Estimate> Curvature(double x, double h) const
    {
        double sum = 0;
        double size = 0;
        constexpr double weights[] = {-1, 16, -30, 16, -1};
        for (int i = -2; i <= 2; ++i) {
            const auto v = f_.At(x + i * h);
            if (!v)
                return std::nullopt;
            sum += weights[i + 2] * v->y;
            size = std::max(size, std::fabs(v->y));
        }
        return Estimate{sum / (12 * h * h), ValueRounding * size / (h * h)};
    }

    // Where the estimate over h changes sign between lo and hi, found by halving; nothing where the
    // estimate has no value, does not change sign, or does not shrink towards the point.
    std::optional<double> Zero(double lo, double hi, double h) const
    {
        auto atLo = Curvature(lo, h);
        auto atHi = Curvature(hi, h);
        if (!atLo || !atHi || (atLo->value < 0) == (atHi->value < 0))
            return std::nullopt;
        const double start = std::max(std::fabs(atLo->value), std::fabs(atHi->value));
        const bool rising = atLo->value < 0;
        for (int i = 0; i < 200; ++i) {
            const double mid = lo + (hi - lo) / 2;
            if (!(lo < mid && mid < hi) || hi - lo <= 1e-13 * std::max(1.0, std::fabs(mid)))
                break;
            const auto c = Curvature(mid, h);
            if (!c)
                return std::nullopt;
            const bool below = (c->value < 0) == rising;
            (below ? lo : hi) = mid;
            (below ? atLo : atHi) = c;
        }
        // At a jump or a pole the estimate stays large (or grows) however close it comes.
        const double left = std::max(std::fabs(atLo->value), std::fabs(atHi->value));
        if (left > 1e-3 * start + std::max(atLo->rounding, atHi->rounding))
            return std::nullopt;
        return lo + (hi - lo) / 2;
    }

    // The inflection point in the bracket on the grid of `step`: the zero over a distance where
    // rounding hardly counts, and again over an eighth of it, which finds the same point at an
    // inflection but a point that moved by a share of the distance beside a corner.
    std::optional<double> Locate(double lo, double hi, double step) const
    {
        const double h = std::max(step / 2, std::min(2e-3 * std::max(1.0, std::fabs(lo)), 50 * step));
        const auto wide = Zero(lo - step, hi + step, h);
        if (!wide)
            return std::nullopt;
        const auto close = Zero(*wide - h, *wide + h, h / 8);
        if (!close || std::fabs(*close - *wide) > 0.1 * h)
            return std::nullopt;
        return *wide;
    }

    const ExaminedFunction& f_;
    std::span<const double> xs_;
    std::span<const std::optional<ExaminedValue>> v_;
};

}  // namespace

std::vector<double> FindInflections(const ExaminedFunction& f, std::span<const double> xs,
                                    std::span<const std::optional<ExaminedValue>> values)
{
    if (xs.size() < 3)
        return {};
    return Inflections(f, xs, values).Run();
}
