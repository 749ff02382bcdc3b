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
    return ExaminedValue{*a - *b, std::max(std::fabs(*a), std::fabs(*b))};
}

std::optional<ExaminedValue> Single(std::optional<double> a)
{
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
    if (!second_)
        return Single(first_.At(x));
    return Difference(first_.At(x), second_->At(x));
}

SampledCurve SampleCurve(const CurveSampler& curve, double fra, double til, int intervals)
{
    SampledCurve samples;
    samples.xs.resize(static_cast<std::size_t>(intervals) + 1);
    // lerp meets both ends exactly and never overflows, however wide the range.
    for (int k = 0; k <= intervals; ++k)
        samples.xs[static_cast<std::size_t>(k)] = std::lerp(fra, til, static_cast<double>(k) / intervals);
    samples.ys.resize(samples.xs.size());
    curve.AtAll(samples.xs, samples.ys);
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
    std::transform(first.begin(), first.end(), second.begin(), values.begin(), Difference);
    return values;
}
