// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of one expression along a curve, for every caller that samples one: the value at x,
// or nothing where the expression has none there. Many x at once go through the compiled form
// side by side, the fastest way; the values are the engine's own, bit for bit. A sampler of an
// expression keeps no state of its own, so several threads may sample with one at the same time.

#include "expr/CompiledExpression.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CurveSampler {
public:
    using Function = std::function<std::optional<double>(double x)>;

    // The typed expression; radianer: the trigonometric functions work in radians, else in degrees.
    CurveSampler(std::string uttrykk, bool radianer);
    // Any function in an expression's place, such as a made-up curve.
    explicit CurveSampler(Function function);

    // The value at x; nothing where the evaluation fails.
    std::optional<double> At(double x) const;
    // values[i] = At(xs[i]) for every x; the two spans have the same length.
    void AtAll(std::span<const double> xs, std::span<std::optional<double>> values) const;

private:
    std::optional<CompiledExpression> expression_;
    Function function_;
};
