// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the line exercise's new random points fall.

#include "graph/ExerciseMark.h"

#include <functional>
#include <optional>

// The points from four random values in [0, 1), in the order r1 (x0), r2 (x1), r3 (y0), r4 (y1):
// P0 in the left half of the x range, P1 in the 40 % that ends one x unit before the right
// edge, both heights in the 70 % of the y range that starts two y units above the bottom.
ExercisePoints RandomPoints(const GraphState& view, double r1, double r2, double r3, double r4);

// Each coordinate reduced to two significant digits, as the points are written out.
ExercisePoints Rounded(const ExercisePoints& points);

// New rounded points from the random source. A pair with the same x asks for a vertical line,
// which cannot be written as y = ..., so it is drawn again; nothing when every attempt gave one.
std::optional<ExercisePoints> NewExercisePoints(const GraphState& view, const std::function<double()>& next);
