// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The definite integral of a curve from a to b, to 10 significant digits with an estimate of its
// error: adaptive Gauss–Kronrod (7 and 15 points) on the pieces where the error is largest, and
// where that does not settle, the tanh–sinh rule, which also takes integrable singularities at
// the ends (1/sqr(x) from 0). Refused where the curve has no value on part of [a, b] or is not
// integrable there (a pole).

#include <functional>
#include <optional>

enum class IntegralRefusal {
    None,
    NoValue,  // the curve has no value at `at`
    Pole,     // the integral does not settle near `at`: a pole, or worse
};

struct IntegralResult {
    double value = 0;
    double error = 0;  // an estimate of |value − integral|
    IntegralRefusal refusal = IntegralRefusal::None;
    double at = 0;
};

using Integrand = std::function<std::optional<double>(double x)>;

// ∫ from a to b of f; negative where b < a.
IntegralResult Integrate(const Integrand& f, double a, double b);
