// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two points of the line exercise: where new random points fall, and where the mark for a
// right answer stands beside them.

#include "graph/GraphState.h"

#include <QPointF>

#include <functional>
#include <optional>

struct ExercisePoints {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The points from four random values in [0, 1), in the order r1 (x0), r2 (x1), r3 (y0), r4 (y1):
// P0 in the left half of the x range, P1 in the 40 % that ends one x unit before the right
// edge, both heights in the 70 % of the y range that starts two y units above the bottom.
ExercisePoints RandomPoints(const GraphState& view, double r1, double r2, double r3, double r4);

// Each coordinate reduced to two significant digits, as the points are written out.
ExercisePoints Rounded(const ExercisePoints& points);

// New rounded points from the random source. A pair with the same x asks for a vertical line,
// which cannot be written as y = ..., so it is drawn again; nothing when every attempt gave one.
std::optional<ExercisePoints> NewExercisePoints(const GraphState& view, const std::function<double()>& next);

// The upper left corner of the mark, in surface coordinates: 6 % of the width left of the
// middle of P0P1 and 10 % of the height above it.
QPointF MarkPlace(const GraphState& view, const ExercisePoints& points);
