// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/Repair.h"

#include "graph/AxisScale.h"
#include "graph/ExerciseMark.h"
#include "graph/Plan.h"
#include "graph/SampleCount.h"
#include "platform/QtText.h"

#include <cmath>

namespace {

bool IsUsableRange(double minimum, double maksimum)
{
    return std::isfinite(minimum) && std::isfinite(maksimum) && maksimum > minimum
        && std::isfinite(maksimum - minimum);
}

void RepairRange(double& minimum, double& maksimum, double startMinimum, double startMaksimum)
{
    if (IsUsableRange(minimum, maksimum))
        return;
    if (std::isfinite(minimum) && IsUsableRange(minimum, minimum + 1.0)) {
        maksimum = minimum + 1.0;
        return;
    }
    minimum = startMinimum;
    maksimum = startMaksimum;
}

long long TickCount(double minimum, double maksimum, double unit)
{
    const double count = std::floor(maksimum / unit) - std::ceil(minimum / unit) + 1;
    // No number when both ends over the unit are infinite: as many as too many.
    return count <= 1e6 ? static_cast<long long>(count) : 1000000;
}

double UsableUnit(double unit, double minimum, double maksimum, double divisor)
{
    if (std::isfinite(unit) && unit > 0 && TickCount(minimum, maksimum, unit) <= MaxTickLabels)
        return unit;
    return ValgtEnhet(minimum, maksimum, divisor);
}

// A unit replaced is shown in its text, so that the pupil reads the unit drawn.
void RepairUnit(double& unit, QString& text, double minimum, double maksimum, double divisor)
{
    const double usable = UsableUnit(unit, minimum, maksimum, divisor);
    if (usable == unit)
        return;
    unit = usable;
    text = QLocaleText(usable);
}

void RepairView(GraphContent& content)
{
    const GraphState start;
    GraphState& view = content.state;
    RepairRange(view.Xmin, view.Xmaks, start.Xmin, start.Xmaks);
    RepairRange(view.Ymin, view.Ymaks, start.Ymin, start.Ymaks);
    RepairUnit(view.Xenh, content.axes.EnhetX, view.Xmin, view.Xmaks, 12);
    RepairUnit(view.Yenh, content.axes.EnhetY, view.Ymin, view.Ymaks, 10);
}

void RepairSampleCounts(GraphContent& content)
{
    for (FunctionSlot& slot : content.functions) {
        if (slot.FavX.isEmpty())
            continue;
        const double count = UsableSampleCount(slot.AntPlott);
        if (!IsLocaleNumber(slot.AntPlott) || ToNumberLocale(slot.AntPlott) != count)
            slot.AntPlott = QLocaleText(count);
    }
}

// A drawn point's label stands on the point, single precision as the marker is drawn.
void PlacePointLabels(GraphContent& content)
{
    for (std::size_t i = 0; i < content.points.size(); ++i) {
        const PointSlot& point = content.points[i];
        if (!IsLocaleNumber(point.XPunkt) || !IsLocaleNumber(point.YPunkt))
            continue;
        content.pointLabels[i].caption = PointCaption(point);
        content.pointLabels[i].place = {static_cast<float>(ToNumberLocale(point.XPunkt)),
                                        static_cast<float>(-ToNumberLocale(point.YPunkt))};
    }
}

// While the exercise is on, its two points' labels stand on them and the mark above their middle.
void PlaceExerciseLabels(GraphContent& content)
{
    if (!content.exercise.Oppgave)
        return;
    const std::optional<ExercisePoints> points = ExercisePointsOf(content);
    if (!points)
        return;
    content.pointLabels[0].place = {points->x0, -points->y0};
    content.pointLabels[1].place = {points->x1, -points->y1};
    content.exercise.RPlace = MarkPlace(content.state, *points);
}

}  // namespace

GraphContent Repaired(GraphContent content)
{
    RepairView(content);
    RepairSampleCounts(content);
    PlacePointLabels(content);
    PlaceExerciseLabels(content);
    return content;
}
