// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tangent to a curve at x = a, from the values the curve is drawn from: y = m·x + c, or why
// the curve has none there.

#include <optional>

class CurveSampler;

enum class TangentRefusal {
    NoValue,         // no value at a, and no pole or jump there either
    NotBothSides,    // values on one side of a only, as sqr(x) at 0
    Pole,            // the values grow without bound towards a
    Jump,            // the values towards a do not meet the value at a, or each other
    Corner,          // the slopes from the left and the right differ, as abs(x) at 0
    Unsettled,       // the slope cannot be found to a relative 1e-6
    TooLarge,        // the line's numbers are beyond the range of a double
};

struct TangentLine {
    double slope = 0;      // m
    double intercept = 0;  // c
};

struct TangentResult {
    std::optional<TangentLine> line;
    TangentRefusal refusal = TangentRefusal::NoValue;  // when there is no line
};

TangentResult TangentAt(const CurveSampler& curve, double a);
