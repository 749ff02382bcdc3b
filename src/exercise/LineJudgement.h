// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The judgement of the pupil's line against the line through the two exercise points.

#include "exercise/ExercisePoints.h"

#include <optional>
#include <string>

// A straight line y = slope * x + intercept.
struct StraightLine {
    double slope = 0;
    double intercept = 0;
};

// The line through P0 and P1; nothing when they share an x, since that line is vertical.
std::optional<StraightLine> LineThrough(const ExercisePoints& points);

// Right when the true slope a over the typed slope m lies strictly between 0.98 and 1.02, or
// when both are zero (a horizontal line, where a / m has no value).
bool SlopeRight(double a, double m);

// Right when the intercepts differ by less than a 300th of the height of the y range.
bool InterceptRight(double b, double c, double height);

bool LineRight(const StraightLine& truth, const StraightLine& typed, double height);

// The typed expression taken as the line through (0, c) and (1, c + m), evaluated in degrees;
// nothing when it has no value at 0 or at 1, since such an answer is no line to judge.
std::optional<StraightLine> TypedLine(const std::string& answer);
