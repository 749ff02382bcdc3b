// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ExaminedFunction.h"

#include "expr/CurveSampler.h"

#include <algorithm>
#include <cmath>

namespace {

std::optional<ExaminedValue> Difference(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b)
        return std::nullopt;
    // scale is the larger size of the two values: 1000.5 and 1000 give y 0.5 with scale 1000.5, so
    // that 0.5 can be judged against the rounding of values near 1000.
    return ExaminedValue{*a - *b, std::max(std::fabs(*a), std::fabs(*b))};
}

std::optional<ExaminedValue> Single(std::optional<double> a)
{
    // One curve has no rounding of a difference, so its scale is 0.
    if (!a)
        return std::nullopt;
    return ExaminedValue{*a, 0.0};
}

}  // namespace

ExaminedFunction::ExaminedFunction(const CurveSampler& curve) : first_(curve) {}

ExaminedFunction::ExaminedFunction(const CurveSampler& first, const CurveSampler& second)
    : first_(first), second_(&second)
{
}

std::optional<ExaminedValue> ExaminedFunction::At(double x) const
{
    // Without a second curve, the value is the curve's own.
    if (!second_)
        return Single(first_.At(x));
    return Difference(first_.At(x), second_->At(x));
}

SampledCurve SampleCurve(const CurveSampler& curve, double fra, double til, int intervals, WorkBudget& budget,
                         std::int64_t steps)
{
    SampledCurve samples;
    // intervals + 1 samples, so both fra and til are among them.
    samples.xs.resize(static_cast<std::size_t>(intervals) + 1);
    // lerp meets both ends exactly and never overflows, however wide the range.
    for (int k = 0; k <= intervals; ++k)
        samples.xs[static_cast<std::size_t>(k)] = std::lerp(fra, til, static_cast<double>(k) / intervals);
    samples.ys.resize(samples.xs.size());
    // Paid in parts small enough that a search asked to stop stops soon.
    constexpr std::int64_t partSteps = 1000000;
    // Each part costs at most about 1,000,000 steps: steps 1 gives the cap of 4096 samples, steps
    // 1000 gives 1000, and steps above 1,000,000 give 1.
    const std::size_t part = static_cast<std::size_t>(std::clamp<std::int64_t>(partSteps / steps, 1, 4096));
    const std::span<const double> xs(samples.xs);
    const std::span<std::optional<double>> ys(samples.ys);
    for (std::size_t start = 0; start < xs.size(); start += part) {
        const std::size_t count = std::min(part, xs.size() - start);
        // Paid before the part is evaluated, so when Spend throws, no more of the curve is
        // computed.
        budget.Spend(static_cast<std::int64_t>(count) * steps);
        // Fills only the slice of ys that matches this part of xs.
        curve.AtAll(xs.subspan(start, count), ys.subspan(start, count));
    }
    return samples;
}

std::vector<std::optional<ExaminedValue>> ExaminedValues(std::span<const std::optional<double>> first)
{
    std::vector<std::optional<ExaminedValue>> values(first.size());
    std::transform(first.begin(), first.end(), values.begin(), Single);
    return values;
}

std::vector<std::optional<ExaminedValue>> ExaminedValues(std::span<const std::optional<double>> first,
                                                         std::span<const std::optional<double>> second)
{
    std::vector<std::optional<ExaminedValue>> values(first.size());
    // Pairs the two spans index by index, so both curves must be sampled at the same xs, and
    // second must be at least as long as first.
    std::transform(first.begin(), first.end(), second.begin(), values.begin(), Difference);
    return values;
}
