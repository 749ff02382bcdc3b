// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Derivatives from a curve's own values by Richardson extrapolation: difference quotients for a
// shrinking step, extrapolated to step zero, with an estimate of the error left.

#include <optional>
#include <span>

class CurveSampler;

struct SlopeEstimate {
    double slope = 0;
    double error = 0;
};

// The derivative at a from central differences, starting from step h: the extrapolated value
// with the smallest error estimate. Nothing when a value on the way is missing.
std::optional<SlopeEstimate> CentralSlope(const CurveSampler& curve, double a, double h);

// The slope from one side (side −1 the left, +1 the right) from the values beside[k] at
// a + side·h/2^k and the value at a, by one-sided differences extrapolated to step zero.
SlopeEstimate OneSidedSlope(std::span<const double> beside, double atA, int side, double h);
