// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/ExercisePoints.h"

#include "graph/AxisScale.h"

namespace {

// Plenty for any view where distinct rounded x values are likely; few enough never to be felt.
constexpr int Attempts = 100;

}  // namespace

ExercisePoints RandomPoints(const GraphState& view, double r1, double r2, double r3, double r4)
{
    // Worked case: with Xmin −10, Xmaks 10 and Xenh 1, w is 20, so x0 runs from −10 up towards 0
    // and x1 from 9 down towards 1 as r1 and r2 go from 0 towards 1.
    const double w = view.Xmaks - view.Xmin;
    const double h = view.Ymaks - view.Ymin;
    const double lowestY = view.Ymin + 2 * view.Yenh;
    return {view.Xmin + 0.5 * w * r1, lowestY + 0.7 * h * r3, (view.Xmaks - view.Xenh) - 0.4 * w * r2,
            lowestY + 0.7 * h * r4};
}

ExercisePoints Rounded(const ExercisePoints& points)
{
    return {Avrund(points.x0, 2), Avrund(points.y0, 2), Avrund(points.x1, 2), Avrund(points.y1, 2)};
}

std::optional<ExercisePoints> NewExercisePoints(const GraphState& view, const std::function<double()>& next)
{
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const double r1 = next();
        const double r2 = next();
        const double r3 = next();
        const double r4 = next();
        // The x values are compared after rounding, because two different drawn x values can round
        // to the same written one.
        const ExercisePoints points = Rounded(RandomPoints(view, r1, r2, r3, r4));
        if (points.x0 != points.x1)
            return points;
    }
    // Reached only when all Attempts pairs shared an x; the caller then leaves the old points as
    // they were.
    return std::nullopt;
}
