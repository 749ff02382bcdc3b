// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/Plan.h"

#include "expr/CurveSampler.h"
#include "graph/AxisScale.h"
#include "graph/SmoothCurves.h"
#include "platform/QtText.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<double> XTicks(const GraphState& view)
{
    std::vector<double> ticks;
    // The first multiple of the unit at or above Xmin. With Xmin -10.3 and Xenh 2, ceil(-5.15) is
    // -5, giving -10. The check below catches a product that rounding leaves just under Xmin.
    double t = std::ceil(view.Xmin / view.Xenh) * view.Xenh;
    if (t < view.Xmin)
        t += view.Xenh;
    // The MaxTickLabels bound keeps a tiny unit from filling the vector without end.
    for (; t <= view.Xmaks && ticks.size() < MaxTickLabels; t += view.Xenh) {
        // The rounded tick is also where the next step starts, so repeated addition of the unit
        // cannot drift.
        t = Avrund(t, 6);
        ticks.push_back(t);
    }
    return ticks;
}

// Stepped on the surface, where y runs downwards, as the lines are drawn.
std::vector<double> YTicks(const GraphState& view)
{
    std::vector<double> ticks;
    // The largest multiple at or below Ymaks. With Ymaks 7 and Yenh 2 this is 6, so the ticks come
    // out 6, 4, 2, … down to Ymin.
    double top = std::floor(view.Ymaks / view.Yenh) * view.Yenh;
    if (top > view.Ymaks)
        top -= view.Yenh;
    // s is the surface coordinate -y. It steps downwards from -top to -Ymin, and each tick is
    // pushed back as y.
    for (double s = -top; s <= -view.Ymin && ticks.size() < MaxTickLabels; s += view.Yenh) {
        s = Avrund(s, 6);
        ticks.push_back(-s);
    }
    return ticks;
}

// A range end as typed; the given end of the axis when the text is no number.
double TypedRangeEnd(const QString& text, double axisEnd)
{
    return IsLocaleNumber(text) ? ToNumberLocale(text) : axisEnd;
}

std::optional<PointMarker> MarkerOf(const PointSlot& point, std::int16_t size)
{
    // A point is only marked when both its texts are numbers. The y coordinate is negated for the
    // downward surface.
    if (!IsLocaleNumber(point.XPunkt) || !IsLocaleNumber(point.YPunkt))
        return std::nullopt;
    return PointMarker{static_cast<float>(ToNumberLocale(point.XPunkt)),
                       static_cast<float>(-ToNumberLocale(point.YPunkt)), point.FillColor, size};
}

// At 65 % of the width, the first at 97 % of the height above Ymin and each further one 9 % lower;
// an empty slot leaves no gap.
std::vector<FormulaLabel> FormulaLabels(const GraphContent& content)
{
    std::vector<FormulaLabel> labels;
    // With labels turned off there is nothing to place.
    if (!content.Etiketter)
        return labels;
    const GraphState& view = content.state;
    const double h = view.Ymaks - view.Ymin;
    const double top = h * 0.97 + view.Ymin;
    const double step = h * 0.09;
    const double left = (view.Xmaks - view.Xmin) * 0.65 + view.Xmin;
    for (std::int16_t s = 0; s < 3; ++s) {
        const FunctionSlot& slot = content.functions[static_cast<std::size_t>(s)];
        if (slot.FavX.isEmpty())
            continue;
        // k counts the labels already placed, not the slot. With Ymin -10 and Ymaks 10, top is 9.4
        // and step is 1.8: f goes at 9.4, and h at 7.6 when g is empty.
        const auto k = static_cast<double>(labels.size());
        labels.push_back({s, slot.FavX, left, -(top - k * step), slot.FillColor});
    }
    return labels;
}

}  // namespace

AxisTicks TicksOf(const GraphState& view)
{
    return {XTicks(view), YTicks(view)};
}

DrawnRange DrawnRangeOf(const FunctionSlot& slot, const GraphState& view)
{
    if (slot.AlleX)
        return {view.Xmin, view.Xmaks};
    // The typed ends are clamped into the view. With a view of -10 … 10, a typed "-100" draws from
    // -10. A text that is no number gives the axis end.
    return {std::max(TypedRangeEnd(slot.FXfra, view.Xmin), view.Xmin),
            std::min(TypedRangeEnd(slot.FXtil, view.Xmaks), view.Xmaks)};
}

CurvePlan CurvePlanOf(const FunctionSlot& slot, const GraphState& view)
{
    CurvePlan plan;
    plan.uttrykk = slot.FavX.toStdString();
    const DrawnRange range = DrawnRangeOf(slot, view);
    plan.fra = range.fra;
    plan.til = range.til;
    plan.antall = UsableSampleCount(slot.AntPlott);
    plan.radianer = slot.Radianer;
    plan.drawWidth = slot.DrawWidth;
    plan.colour = slot.FillColor;
    // The sampler is built from the same expression text and angle mode the plan records.
    plan.sampler = std::make_shared<const CurveSampler>(plan.uttrykk, plan.radianer);
    return plan;
}

QString PointCaption(const PointSlot& point)
{
    return "(" + point.XPunkt + " , " + point.YPunkt + ")";
}

Plan Resolve(const GraphContent& content)
{
    Plan plan;
    plan.view = content.state;
    plan.ticks = TicksOf(plan.view);
    // Only slots with an expression get a plan; the others stay without one.
    for (std::size_t k = 0; k < plan.curves.size(); ++k)
        if (!content.functions[k].FavX.isEmpty())
            plan.curves[k] = CurvePlanOf(content.functions[k], plan.view);
    for (std::optional<CurvePlan>& curve : plan.curves)
        if (curve)
            curve->smooth = SmoothCurves();
    for (std::size_t i = 0; i < plan.points.size(); ++i)
        plan.points[i] = MarkerOf(content.points[i], content.state.r[i]);
    plan.labels = FormulaLabels(content);
    return plan;
}
