// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/PointSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();
// A few of the engine's 15-digit steps, as a share of a value, with room for a step of a part of
// the value larger than itself.
constexpr double RoundingSteps = 1e-13;

// Zero: a curve's value is zero, two curves' values differ only by the rounding of the functions.
bool IsNull(const std::optional<ExaminedValue>& v)
{
    return v && std::fabs(v->y) <= 32 * Epsilon * v->scale;
}

// Near enough zero for a top or bottom to touch the axis (or the other curve).
bool Touches(const ExaminedValue& v)
{
    return std::fabs(v.y) <= 1e-12 * std::max(1.0, v.scale);
}

// Where no bracket can be had, at an end of the domain, the value is zero when it shrinks to
// nothing beside the value one sample further in: sqr(x^2-2) at the last x where x^2-2 >= 0.
bool ShrinksToZero(const ExaminedValue& end, const ExaminedValue& further)
{
    return IsNull(end) || std::fabs(end.y) <= 1e-4 * std::fabs(further.y);
}

// At an end of the range it must also be near zero: sin(x) at 360 degrees, whose angle is rounded.
bool ZeroAtRangeEnd(const ExaminedValue& end, const ExaminedValue& further)
{
    return IsNull(end) || (Touches(end) && ShrinksToZero(end, further));
}

// a lies above b (side 1) or below it (side -1) by more than their rounding: a curve that is
// constant but for rounding has no tops.
bool Beyond(const ExaminedValue& a, const ExaminedValue& b, double side)
{
    return side * (a.y - b.y) > 32 * Epsilon * std::max({std::fabs(a.y), std::fabs(b.y), a.scale, b.scale});
}

bool Signed(const std::optional<ExaminedValue>& v)
{
    return v && !IsNull(v);
}

bool OppositeSigns(double a, double b)
{
    return (a < 0) != (b < 0);
}

double Middle(double lo, double hi)
{
    return lo + (hi - lo) / 2;
}

// The bracket cannot be halved further, or what is left lies far below the finest decimal written.
bool Narrow(double lo, double hi, double relative)
{
    const double mid = Middle(lo, hi);
    return mid <= std::min(lo, hi) || mid >= std::max(lo, hi) ||
           std::fabs(hi - lo) <= relative * std::max(1.0, std::fabs(mid));
}

// From x where `holds` fails towards x where it holds: the last x where it holds, to the last bit.
template <class Test>
double Boundary(double without, double with, Test holds)
{
    for (;;) {
        const double mid = Middle(without, with);
        if (!(std::min(without, with) < mid && mid < std::max(without, with)))
            return with;
        (holds(mid) ? with : without) = mid;
    }
}

void SortUnique(std::vector<double>& xs)
{
    std::sort(xs.begin(), xs.end());
    const auto same = [](double a, double b) { return b - a <= 1e-9 * std::max(1.0, std::fabs(a)); };
    xs.erase(std::unique(xs.begin(), xs.end(), same), xs.end());
}

class Search {
public:
    Search(const ExaminedFunction& f, std::span<const double> xs, std::span<const std::optional<ExaminedValue>> values)
        : f_(f), xs_(xs), v_(values), inRun_(xs.size(), false)
    {
    }

    FoundPoints Run()
    {
        if (xs_.size() < 2)
            return found_;
        FindIntervals();
        FindSignChanges();
        FindDomainEnds();
        FindTopsAndBottoms();
        Tidy();
        return found_;
    }

private:
    std::size_t Last() const { return xs_.size() - 1; }
    bool NullAt(double x) const { return IsNull(f_.At(x)); }

    // Runs of two or more samples at zero, each end found where the function leaves zero.
    void FindIntervals()
    {
        for (std::size_t k = 0; k < xs_.size();) {
            std::size_t end = k;
            while (end < xs_.size() && IsNull(v_[end]))
                ++end;
            if (end - k >= 2)
                AddInterval(k, end - 1);
            k = std::max(end, k + 1);
        }
    }

    void AddInterval(std::size_t first, std::size_t last)
    {
        std::fill(inRun_.begin() + static_cast<std::ptrdiff_t>(first), inRun_.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                  true);
        const auto nullAt = [this](double x) { return NullAt(x); };
        const double fra = first > 0 ? Boundary(xs_[first - 1], xs_[first], nullAt) : xs_[first];
        const double til = last < Last() ? Boundary(xs_[last + 1], xs_[last], nullAt) : xs_[last];
        found_.zeroIntervals.push_back({fra, til});
    }

    // Zeros at the ends of the range; then neighbours of opposite signs, or with one lone zero
    // between them, bracket a zero.
    void FindSignChanges()
    {
        const std::size_t ends[][2] = {{0, 1}, {Last(), Last() - 1}};
        for (const auto& [end, further] : ends)
            if (v_[end] && v_[further] && !inRun_[end] && ZeroAtRangeEnd(*v_[end], *v_[further]))
                found_.zeros.push_back(xs_[end]);
        for (std::size_t k = 0; k < Last(); ++k) {
            if (!Signed(v_[k]))
                continue;
            std::size_t next = k + 1;
            if (IsNull(v_[next]) && !inRun_[next] && next < Last())
                ++next;
            if (Signed(v_[next]) && OppositeSigns(v_[k]->y, v_[next]->y))
                Bracket(xs_[k], xs_[next], v_[k]->y, v_[next]->y);
        }
    }

    // Halves the bracket by the signs of the values. The function is continuous there only when the
    // values at its ends shrink towards zero; at a jump they stay apart and at a pole they grow.
    void Bracket(double lo, double hi, double flo, double fhi)
    {
        const double start = std::max(std::fabs(flo), std::fabs(fhi));
        while (!Narrow(lo, hi, 1e-15)) {
            const double mid = Middle(lo, hi);
            const auto v = f_.At(mid);
            if (!v)
                return;  // a gap in the domain: no zero can be told here
            if (v->y == 0) {
                found_.zeros.push_back(mid);
                return;
            }
            if (OppositeSigns(v->y, flo))
                hi = mid, fhi = v->y;
            else
                lo = mid, flo = v->y;
        }
        const auto ends = f_.At(lo);
        if (std::max(std::fabs(flo), std::fabs(fhi)) <= 1e-3 * start || (ends && Touches(*ends)))
            found_.zeros.push_back(std::fabs(flo) <= std::fabs(fhi) ? lo : hi);
    }

    // Where the domain ends between two samples, found to the last bit.
    void FindDomainEnds()
    {
        for (std::size_t k = 0; k < Last(); ++k) {
            if (v_[k].has_value() == v_[k + 1].has_value())
                continue;
            const std::size_t inside = v_[k] ? k : k + 1;
            const std::size_t outside = v_[k] ? k + 1 : k;
            const double end = Boundary(xs_[outside], xs_[inside], [this](double x) { return f_.At(x).has_value(); });
            const auto v = f_.At(end);
            if (v && ShrinksToZero(*v, *v_[inside]))
                found_.zeros.push_back(end);
        }
    }

    void FindTopsAndBottoms()
    {
        for (std::size_t k = 1; k < Last(); ++k) {
            if (!v_[k - 1] || !v_[k] || !v_[k + 1] || inRun_[k - 1] || inRun_[k] || inRun_[k + 1])
                continue;
            const ExaminedValue& y = *v_[k];
            if (Beyond(y, *v_[k - 1], 1) && Beyond(y, *v_[k + 1], 1))
                AddExtremum(k, 1, found_.tops);
            else if (Beyond(y, *v_[k - 1], -1) && Beyond(y, *v_[k + 1], -1))
                AddExtremum(k, -1, found_.bottoms);
        }
    }

    void AddExtremum(std::size_t k, double side, std::vector<double>& list)
    {
        const auto x = Extremum(k, side);
        if (!x)
            return;
        list.push_back(*x);
        if (Touches(*f_.At(*x)))
            found_.zeros.push_back(*x);
    }

    // The top (side 1) or bottom (side -1) near sample k: where the slope changes sign, found by
    // halving; then checked to be a smooth top of the curve. The slope is the five-point central
    // difference, whose error is far below the rounding of the values at this distance.
    std::optional<double> Extremum(std::size_t k, double side) const
    {
        const double step = xs_[k + 1] - xs_[k];
        const double h = std::min(step / 8, 1e-3 * std::max(1.0, std::fabs(xs_[k])));
        const auto slope = [this, h, side](double x) -> std::optional<double> {
            const auto near = Across(x, h);
            const auto far = Across(x, 2 * h);
            if (!near || !far)
                return std::nullopt;
            return side * (8 * *near - *far);
        };
        double lo = xs_[k - 1];
        double hi = xs_[k + 1];
        const auto atLo = slope(lo);
        const auto atHi = slope(hi);
        if (!atLo || !atHi || !(*atLo > 0) || !(*atHi < 0))
            return std::nullopt;
        double slopeLo = *atLo;
        double slopeHi = *atHi;
        while (!Narrow(lo, hi, 1e-13)) {
            const double mid = Middle(lo, hi);
            const auto s = slope(mid);
            if (!s)
                return std::nullopt;
            (*s > 0 ? lo : hi) = mid;
            (*s > 0 ? slopeLo : slopeHi) = *s;
        }
        // The slope turns at a top, or jumps at a corner; where it grows it turns at a pole.
        if (std::max(slopeLo, -slopeHi) > 10 * std::max(*atLo, -*atHi))
            return std::nullopt;
        const double x = Middle(lo, hi);
        if (!Smooth(x, step))
            return std::nullopt;
        // Beyond its neighbours on the grid, or it is no top (bottom) of the curve.
        const ExaminedValue top = *f_.At(x);
        const double beside = std::max(side * v_[k - 1]->y, side * v_[k + 1]->y);
        if (side * top.y < beside - 4 * Epsilon * std::max(top.scale, std::fabs(top.y)))
            return std::nullopt;
        return x;
    }

    // f(x + w) - f(x - w).
    std::optional<double> Across(double x, double w) const
    {
        const auto right = f_.At(x + w);
        const auto left = f_.At(x - w);
        if (!right || !left)
            return std::nullopt;
        return right->y - left->y;
    }

    // The values close to x approach the value at x as the distance shrinks: no jump and no pole.
    bool Smooth(double x, double step) const
    {
        const auto v = f_.At(x);
        if (!v)
            return false;
        const auto change = [this, x, v](double w) -> std::optional<double> {
            const auto right = f_.At(x + w);
            const auto left = f_.At(x - w);
            if (!right || !left)
                return std::nullopt;
            return std::max(std::fabs(right->y - v->y), std::fabs(left->y - v->y));
        };
        // Close to a flat top the values move only by the engine's 15-digit steps, which can be
        // coarser than the value's own digits (a product of a logarithm and an exponential less
        // 0,5 is rounded at the product's size): a few such steps are allowed for.
        const auto wide = change(0.1 * step);
        const auto close = change(1e-4 * step);
        return wide && close && *close <= 0.1 * *wide + RoundingSteps * std::max(v->scale, std::fabs(v->y));
    }

    // Zeros inside a zero interval belong to it; each point once.
    void Tidy()
    {
        SortUnique(found_.zeros);
        SortUnique(found_.tops);
        SortUnique(found_.bottoms);
        const auto inInterval = [this](double x) {
            return std::any_of(found_.zeroIntervals.begin(), found_.zeroIntervals.end(),
                               [x](const ZeroInterval& i) { return i.fra <= x && x <= i.til; });
        };
        found_.zeros.erase(std::remove_if(found_.zeros.begin(), found_.zeros.end(), inInterval), found_.zeros.end());
    }

    const ExaminedFunction& f_;
    std::span<const double> xs_;
    std::span<const std::optional<ExaminedValue>> v_;
    std::vector<bool> inRun_;
    FoundPoints found_;
};

}  // namespace

FoundPoints FindPoints(const ExaminedFunction& f, std::span<const double> xs,
                       std::span<const std::optional<ExaminedValue>> values)
{
    return Search(f, xs, values).Run();
}
