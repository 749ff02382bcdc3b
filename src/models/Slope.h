#pragma once
// Derivatives from a curve's own values by Richardson extrapolation: difference quotients for a
// shrinking step, extrapolated to step zero, with an estimate of the error left.

#include <optional>

class CurveSampler;

struct SlopeEstimate {
    double slope = 0;
    double error = 0;
};

// The derivative at a from central differences, starting from step h: the extrapolated value
// with the smallest error estimate. Nothing when a value on the way is missing.
std::optional<SlopeEstimate> CentralSlope(const CurveSampler& curve, double a, double h);

// The slope from one side (side −1 the left, +1 the right) from one-sided differences with
// steps h, h/2, h/4, …, h/2^levels. Nothing when a value on the way is missing.
std::optional<double> OneSidedSlope(const CurveSampler& curve, double a, int side, double h, int levels);
