// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/ExerciseMark.h"

#include "platform/QtText.h"

std::optional<ExercisePoints> ExercisePointsOf(const GraphContent& content)
{
    // Content must hold at least two point slots.
    const PointSlot& p0 = content.points[0];
    const PointSlot& p1 = content.points[1];
    // All four texts are checked before any is converted, so one text that is not a number gives
    // nothing.
    for (const QString* text : {&p0.XPunkt, &p0.YPunkt, &p1.XPunkt, &p1.YPunkt})
        if (!IsLocaleNumber(*text))
            return std::nullopt;
    return ExercisePoints{ToNumberLocale(p0.XPunkt), ToNumberLocale(p0.YPunkt), ToNumberLocale(p1.XPunkt),
                          ToNumberLocale(p1.YPunkt)};
}

Place MarkPlace(const GraphState& view, const ExercisePoints& points)
{
    const double w = view.Xmaks - view.Xmin;
    const double h = view.Ymaks - view.Ymin;
    // Surface y is the graph's y negated. Example: a view of −10 to 10 both ways, with P0 (0, 0)
    // and P1 (4, 2), gives the middle (2, 1). The mark then stands at (2 − 1.2, −(1 + 2)) = (0.8,
    // −3).
    return {(points.x0 + points.x1) / 2 - 0.06 * w, -((points.y0 + points.y1) / 2 + 0.1 * h)};
}
