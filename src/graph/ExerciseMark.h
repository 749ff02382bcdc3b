// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two points of the line exercise as numbers, and where the mark for a right answer stands.

#include "graph/GraphContent.h"

#include <optional>

struct ExercisePoints {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// P0 and P1 as points 0 and 1 hold them; nothing unless all four texts are numbers.
std::optional<ExercisePoints> ExercisePointsOf(const GraphContent& content);

// The upper left corner of the mark, in surface coordinates: 6 % of the width left of the
// middle of P0P1 and 10 % of the height above it.
Place MarkPlace(const GraphState& view, const ExercisePoints& points);
