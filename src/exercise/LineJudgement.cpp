// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/LineJudgement.h"

#include "expr/CurveSampler.h"

#include <cmath>

std::optional<StraightLine> LineThrough(const ExercisePoints& points)
{
    if (points.x1 == points.x0)
        return std::nullopt;
    // Slope from the two points; for example P0 (1, 2) and P1 (3, 6) give a = 2 and intercept 2 −
    // 2·1 = 0.
    const double a = (points.y1 - points.y0) / (points.x1 - points.x0);
    return StraightLine{a, points.y0 - a * points.x0};
}

bool SlopeRight(double a, double m)
{
    // This is checked before dividing. When only m is zero, a / m is infinite and fails the range
    // test; when only a is zero, the ratio 0 fails it too.
    if (a == 0 && m == 0)
        return true;
    const double ratio = a / m;
    return 0.98 < ratio && ratio < 1.02;
}

bool InterceptRight(double b, double c, double height)
{
    return std::fabs(b - c) < height / 300;
}

bool LineRight(const StraightLine& truth, const StraightLine& typed, double height)
{
    return SlopeRight(truth.slope, typed.slope) && InterceptRight(truth.intercept, typed.intercept, height);
}

std::optional<StraightLine> TypedLine(const std::string& answer)
{
    const CurveSampler sampler(answer, false);
    const std::optional<double> c = sampler.At(0);
    const std::optional<double> atOne = sampler.At(1);
    if (!c || !atOne)
        return std::nullopt;
    // The slope is the rise from x = 0 to x = 1. An expression that is not straight is judged by
    // those two points alone.
    return StraightLine{*atOne - *c, *c};
}
