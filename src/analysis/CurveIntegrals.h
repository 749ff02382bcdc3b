// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The integrals the program offers of its curves: the definite integral of one curve, and the
// area between two, ∫|f − g|, summed piece by piece between the points where they meet.

#include "analysis/Integral.h"

#include <vector>

class CurveSampler;

IntegralResult CurveIntegral(const CurveSampler& f, double a, double b);

struct AreaResult {
    IntegralResult area;           // its value is the area, never negative
    std::vector<double> meetings;  // where the curves meet strictly between a and b, by x
};

AreaResult AreaBetween(const CurveSampler& f, const CurveSampler& g, double a, double b);
