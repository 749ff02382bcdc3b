// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inflection points of a curve from its values on a grid: where the second difference changes
// sign, the point is found by halving on a second-derivative estimate over a distance at which the
// engine's 15-digit rounding is far below the curvature. A sign change that is a pole, a jump or a
// corner is no inflection point: there the estimate does not shrink to zero, or its zero moves
// with the distance it is taken over.

#include "analysis/ExaminedFunction.h"

#include <optional>
#include <span>
#include <vector>

// The x of each inflection point of f between the first and the last x of the grid, by x;
// values[k] is f at xs[k] (one curve: no scale).
std::vector<double> FindInflections(const ExaminedFunction& f, std::span<const double> xs,
                                    std::span<const std::optional<ExaminedValue>> values);
