// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/CurveTrace.h"

#include "analysis/CoordinateReadout.h"
#include "expr/CurveSampler.h"
#include "window/ViewChange.h"

#include <cmath>

namespace {

// The value of a drawn curve at x, where it is drawn and the view shows x.
std::optional<double> DrawnValue(const Plan& plan, std::size_t slot, double x)
{
    const std::optional<CurvePlan>& curve = plan.curves[slot];
    // Nothing for an empty slot or one without a sampler, outside the curve's own fra..til, or
    // outside the view's x range.
    if (!curve || !curve->sampler || x < curve->fra || x > curve->til || x < plan.view.Xmin || x > plan.view.Xmaks)
        return std::nullopt;
    const std::optional<double> value = curve->sampler->At(x);
    // A value that is infinite or NaN counts as no value.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

double PixelWidth(const GraphState& view, PixelSize pixels)
{
    // Graph x per pixel column: Xmin −5, Xmaks 5 and a width of 500 give 0.02.
    return (view.Xmaks - view.Xmin) / pixels.width;
}

}  // namespace

std::optional<TracedPoint> NearestCurvePoint(const Plan& plan, PixelSize pixels, QPointF pointer, double radius)
{
    const GraphState& view = plan.view;
    // With the numbers above, pointer x 250 gives graph x 0.
    const double pointerX = view.Xmin + pointer.x() * PixelWidth(view, pixels);
    std::optional<TracedPoint> nearest;
    // Only points within the radius count. With <=, a later slot at the same distance replaces an
    // earlier one, so g wins a tie with f.
    double nearestDistance = radius;
    // floor(radius) columns on each side: radius 8 tries 17 columns per slot.
    const int reach = static_cast<int>(std::floor(radius));
    for (std::size_t slot = 0; slot < plan.curves.size(); ++slot)
        for (int column = -reach; column <= reach; ++column) {
            const double x = pointerX + column * PixelWidth(view, pixels);
            const std::optional<double> y = DrawnValue(plan, slot, x);
            if (!y)
                continue;
            // The distance in pixels: the column offset across, and the gap between the curve's
            // pixel and the pointer down.
            const double distance = std::hypot(column, PixelOf(view, pixels, x, *y).y() - pointer.y());
            if (distance <= nearestDistance) {
                nearestDistance = distance;
                nearest = TracedPoint{slot, x, *y};
            }
        }
    return nearest;
}

std::optional<TracedPoint> TracedAt(const Plan& plan, PixelSize pixels, const TracedPoint& from, int steps)
{
    // With steps 0, the same x is read again in the given plan.
    const double x = from.x + steps * PixelWidth(plan.view, pixels);
    const std::optional<double> y = DrawnValue(plan, from.slot, x);
    if (!y)
        return std::nullopt;
    return TracedPoint{from.slot, x, *y};
}

QString TracedText(const TracedPoint& point, const GraphState& view)
{
    // The slot picks its letter: 0 f, 1 g, 2 h.
    return QStringLiteral("%1: %2").arg(QChar(u"fgh"[point.slot]), ReadoutText(point.x, point.y, view.Xenh, view.Yenh));
}
