// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function whose special points are sought: one curve, or the difference of two curves, whose
// zeros are where the two meet. Its values are the curves' own, from their one sampler.

#include "analysis/WorkBudget.h"

#include <optional>
#include <span>
#include <vector>

class CurveSampler;

// A value of the examined function, with the size of the values it is the difference of (0 for
// one curve): the rounding of those decides how near zero two equal curves come.
struct ExaminedValue {
    double y;
    double scale;
};

class ExaminedFunction {
public:
    explicit ExaminedFunction(const CurveSampler& curve);
    // first - second.
    ExaminedFunction(const CurveSampler& first, const CurveSampler& second);

    std::optional<ExaminedValue> At(double x) const;

private:
    const CurveSampler& first_;
    const CurveSampler* second_ = nullptr;
};

// One curve's values at equally spaced x from fra to til, both ends included.
struct SampledCurve {
    std::vector<double> xs;
    std::vector<std::optional<double>> ys;
};

// Each evaluation, of `steps`, is paid from the budget, a few at a time.
SampledCurve SampleCurve(const CurveSampler& curve, double fra, double til, int intervals, WorkBudget& budget,
                         std::int64_t steps);

// The examined function on a grid: a curve's samples, or the difference of two curves sampled at
// the same x.
std::vector<std::optional<ExaminedValue>> ExaminedValues(std::span<const std::optional<double>> first);
std::vector<std::optional<ExaminedValue>> ExaminedValues(std::span<const std::optional<double>> first,
                                                         std::span<const std::optional<double>> second);
