// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/Tangent.h"

#include "expr/CurveSampler.h"
#include "models/Residue.h"
#include "models/Slope.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The curve is looked at from each side at a + side·h for the steps Reach·scale, half that, …,
// down to Reach·scale / 2^Halvings, where scale is |a|, at least 1.
constexpr double Reach = 1e-3;
constexpr int Halvings = 36;
// Three halvings of the step scale a pole's values up by about 8 and a jump's distance from the
// value at a not at all; a continuous curve's distance shrinks by 8, or by 2^1.5 at a root's edge.
constexpr int Look = 3;
constexpr double Growth = 4.0;
constexpr double Standstill = 0.5;
// Slopes from the two sides that differ by more than this, relatively, make a corner.
constexpr double CornerGap = 1e-4;
constexpr int OneSidedLevels = 5;
constexpr double Accuracy = 1e-6;
// The central slope starts from steps of a tenth of the scale down to this, shorter only where
// the curve has no values or the estimate is not good enough.
constexpr double ShortestStep = 1e-12;

double ScaleOf(double a) { return std::max(1.0, std::fabs(a)); }

// The curve's values at a + side·step for the shrinking steps; the last ones are nearest a.
struct Side {
    std::array<std::optional<double>, Halvings + 1> values{};

    bool Complete() const
    {
        return std::all_of(values.end() - (Look + 1), values.end(), [](const auto& v) { return v.has_value(); });
    }
    double Nearest() const { return *values[Halvings]; }
    double Farther() const { return *values[Halvings - Look]; }
    bool Grows() const { return std::fabs(Nearest()) > Growth * std::fabs(Farther()); }
    // The distance from a value stands still instead of shrinking with the step.
    bool StandsApartFrom(double value) const
    {
        const double near = std::fabs(Nearest() - value);
        return near > Standstill * std::fabs(Farther() - value) && !IsResidue(near, std::max(1.0, std::fabs(value)));
    }
};

Side ValuesBeside(const CurveSampler& curve, double a, int side)
{
    Side values;
    double h = Reach * ScaleOf(a);
    for (auto& v : values.values) {
        v = curve.At(a + side * h);
        h /= 2;
    }
    return values;
}

TangentResult Refused(TangentRefusal refusal) { return {std::nullopt, refusal}; }

// The refusal at a where the curve has no value: a pole or a jump when the two sides show one.
TangentResult WithoutValue(const Side& left, const Side& right)
{
    if (!left.Complete() || !right.Complete())
        return Refused(TangentRefusal::NoValue);
    if (left.Grows() || right.Grows())
        return Refused(TangentRefusal::Pole);
    if (left.StandsApartFrom(right.Nearest()))
        return Refused(TangentRefusal::Jump);
    return Refused(TangentRefusal::NoValue);
}

// The slope from one side: one-sided differences over OneSidedLevels halvings from each start step in
// turn, the estimate that settles best. Starting far from a keeps the rounding of the values
// small; starting near skips a pole or a gap in the values a little way off.
std::optional<SlopeEstimate> SettledSlope(const Side& beside, double atA, int side, double a)
{
    std::optional<SlopeEstimate> best;
    for (int start = 0; start + OneSidedLevels <= Halvings; start += 2) {
        const auto first = beside.values.begin() + start;
        if (!std::all_of(first, first + OneSidedLevels + 1, [](const auto& v) { return v.has_value(); }))
            continue;
        std::array<double, OneSidedLevels + 1> values{};
        std::transform(first, first + OneSidedLevels + 1, values.begin(), [](const auto& v) { return *v; });
        const SlopeEstimate estimate = OneSidedSlope(values, atA, side, std::ldexp(Reach * ScaleOf(a), -start));
        if (!best || estimate.error < best->error)
            best = estimate;
    }
    return best;
}

std::optional<TangentRefusal> RefusalBeside(const CurveSampler& curve, double a, double value)
{
    const Side left = ValuesBeside(curve, a, -1);
    const Side right = ValuesBeside(curve, a, 1);
    if (!left.Complete() || !right.Complete())
        return TangentRefusal::NotBothSides;
    if (left.Grows() || right.Grows())
        return TangentRefusal::Pole;
    if (left.StandsApartFrom(value) || right.StandsApartFrom(value))
        return TangentRefusal::Jump;
    const auto fromLeft = SettledSlope(left, value, -1, a);
    const auto fromRight = SettledSlope(right, value, 1, a);
    if (!fromLeft || !fromRight)
        return TangentRefusal::NotBothSides;
    const double size = std::max({1.0, std::fabs(fromLeft->slope), std::fabs(fromRight->slope)});
    const double allowed = CornerGap * size + 2 * (fromLeft->error + fromRight->error);
    if (!(std::fabs(fromLeft->slope - fromRight->slope) <= allowed))
        return TangentRefusal::Corner;
    return std::nullopt;
}

// The central slope from a step as long as the curve allows, shorter each time the estimate is
// not good enough: the best estimate found.
std::optional<SlopeEstimate> BestSlope(const CurveSampler& curve, double a)
{
    std::optional<SlopeEstimate> best;
    for (double h = 0.1 * ScaleOf(a); h > ShortestStep * ScaleOf(a); h /= 10) {
        const auto estimate = CentralSlope(curve, a, h);
        if (estimate && (!best || estimate->error < best->error))
            best = estimate;
        if (best && best->error <= Accuracy / 100 * std::max(1.0, std::fabs(best->slope)))  // well within
            break;
    }
    return best;
}

}  // namespace

TangentResult TangentAt(const CurveSampler& curve, double a)
{
    const auto value = curve.At(a);
    if (!value)
        return WithoutValue(ValuesBeside(curve, a, -1), ValuesBeside(curve, a, 1));
    if (const auto refusal = RefusalBeside(curve, a, *value))
        return Refused(*refusal);
    const auto estimate = BestSlope(curve, a);
    if (!estimate || !(estimate->error <= Accuracy * std::max(1.0, std::fabs(estimate->slope))))
        return Refused(TangentRefusal::Unsettled);
    TangentLine line;
    line.slope = std::fabs(estimate->slope) <= estimate->error ? 0.0 : estimate->slope;
    line.intercept = *value - line.slope * a;
    if (!std::isfinite(line.intercept))
        return Refused(TangentRefusal::TooLarge);
    if (IsResidue(line.intercept, std::max(std::fabs(*value), std::fabs(line.slope * a))))
        line.intercept = 0;
    return {line, {}};
}
