// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/FittedView.h"

#include "expr/CurveSampler.h"
#include "graph/AxisScale.h"
#include "graph/Plan.h"
#include "graph/ViewChanges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The margin around the contents, as a part of their width or height on each side.
constexpr double Margin = 0.1;
// The values sampled along a curve for its span.
constexpr int SpanSamples = 400;
// A span this many times wider than the middle nine tenths of the values holds values far out.
constexpr double FarOut = 20;

struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void Take(double value)
    {
        if (!std::isfinite(value))
            return;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    bool Empty() const { return low > high; }
};

// The extent with its margin, or the current width around it when it has none; then widened to
// whole units of the unit the axes would choose for it.
bool ChooseRange(Extent extent, double currentWidth, double divisor, double& minimum, double& maksimum)
{
    const double width = extent.high - extent.low;
    const double size = std::max({std::abs(extent.low), std::abs(extent.high), 1.0});
    if (width <= size * 1e-9) {
        const double centre = (extent.low + extent.high) / 2;
        extent.low = centre - currentWidth / 2;
        extent.high = centre + currentWidth / 2;
    } else {
        extent.low -= Margin * width;
        extent.high += Margin * width;
    }
    const double unit = ValgtEnhet(extent.low, extent.high, divisor);
    if (!std::isnormal(unit) || unit < 0)
        return false;
    minimum = Avrund(std::floor(extent.low / unit) * unit, 6);
    maksimum = Avrund(std::ceil(extent.high / unit) * unit, 6);
    return maksimum > minimum;
}

double Quantile(const std::vector<double>& sorted, double part)
{
    return sorted[static_cast<std::size_t>(part * static_cast<double>(sorted.size() - 1))];
}

}  // namespace

std::optional<GraphState> FittedView(const GraphState& view, const ViewContents& contents)
{
    Extent x, y;
    for (const FitPoint& point : contents.points) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            continue;
        x.Take(point.x);
        y.Take(point.y);
    }
    for (const CurveSpan& curve : contents.curves) {
        x.Take(curve.fra);
        x.Take(curve.til);
        y.Take(curve.low);
        y.Take(curve.high);
    }
    if (x.Empty() || y.Empty())
        return std::nullopt;
    GraphState fitted = view;
    if (!ChooseRange(x, view.Xmaks - view.Xmin, 12, fitted.Xmin, fitted.Xmaks)
        || !ChooseRange(y, view.Ymaks - view.Ymin, 10, fitted.Ymin, fitted.Ymaks))
        return std::nullopt;
    VelgXenhet(fitted);
    VelgYenhet(fitted);
    if (!DrawableView(fitted))
        return std::nullopt;
    return fitted;
}

std::optional<CurveSpan> CurveSpanOf(const CurvePlan& curve)
{
    if (!curve.sampler || !(curve.til > curve.fra))
        return std::nullopt;
    std::vector<double> xs(SpanSamples + 1);
    for (int i = 0; i <= SpanSamples; ++i)
        xs[static_cast<std::size_t>(i)] = curve.fra + (curve.til - curve.fra) * i / SpanSamples;
    std::vector<std::optional<double>> values(xs.size());
    curve.sampler->AtAll(xs, values);
    std::vector<double> found;
    for (const std::optional<double>& value : values)
        if (value && std::isfinite(*value))
            found.push_back(*value);
    if (found.empty())
        return std::nullopt;
    std::sort(found.begin(), found.end());
    CurveSpan span{curve.fra, curve.til, found.front(), found.back()};
    const double middleLow = Quantile(found, 0.05);
    const double middleHigh = Quantile(found, 0.95);
    if (middleHigh > middleLow && span.high - span.low > FarOut * (middleHigh - middleLow)) {
        span.low = middleLow;
        span.high = middleHigh;
    }
    return span;
}
