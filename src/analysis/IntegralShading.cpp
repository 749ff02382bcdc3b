// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/IntegralShading.h"

#include "drawing/Curves.h"
#include "expr/CurveSampler.h"
#include "graph/Plan.h"
#include "platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Caps the columns on very wide surfaces, such as high-resolution printouts.
constexpr int MostColumns = 8000;
constexpr double Tint = 0.3;  // the share of the slot's colour in the shading

Colour Channel(Colour colour, int shift)
{
    // The 8-bit channel at the given shift; shifts 0, 8 and 16 pick the three lowest bytes.
    return (colour >> shift) & 0xFF;
}

// The colour mixed with white, as a light wash of it.
Colour Light(Colour colour)
{
    Colour light = 0;
    for (const int shift : {0, 8, 16}) {
        // For a channel of 0: 0.3·0 + 0.7·255 = 178.5, which lround makes 179. A channel of 255
        // stays 255.
        const double mixed = Tint * Channel(colour, shift) + (1 - Tint) * 255;
        light |= static_cast<Colour>(std::lround(mixed)) << shift;
    }
    return light;
}

std::vector<std::optional<double>> ValuesAt(const CurvePlan& curve, const std::vector<double>& xs)
{
    std::vector<std::optional<double>> ys(xs.size());
    curve.sampler->AtAll(xs, ys);
    return ys;
}

}  // namespace

void DrawIntegralShading(Surface& surface, const Plan& plan, const ShadedRegion& region)
{
    const auto& first = plan.curves[static_cast<std::size_t>(region.task.first)];
    const std::optional<CurvePlan>* second =
        region.task.second ? &plan.curves[static_cast<std::size_t>(*region.task.second)] : nullptr;
    // Nothing is drawn when a slot of the task has no curve.
    if (!first || (second && !*second))
        return;
    const GraphState& view = plan.view;
    // The ends may come in either order, and they are cut to the visible x range.
    const double left = std::max(std::min(region.a, region.b), view.Xmin);
    const double right = std::min(std::max(region.a, region.b), view.Xmaks);
    if (!(left < right))
        return;
    // One column of the device's pixels each.
    const double pixel = surface.UserWidthOf(1);
    // For example, 4 units wide at 0.01 units per pixel gives 400 columns, kept between 1 and
    // 8000.
    const int columns = static_cast<int>(std::clamp((right - left) / pixel, 1.0, static_cast<double>(MostColumns)));
    const double width = (right - left) / columns;
    std::vector<double> xs(static_cast<std::size_t>(columns));
    for (std::size_t i = 0; i < xs.size(); ++i)
        xs[i] = left + (static_cast<double>(i) + 0.5) * width;
    const auto tops = ValuesAt(*first, xs);
    // A single curve is shaded down to y = 0, the x axis.
    const auto bottoms = second ? ValuesAt(**second, xs) : std::vector<std::optional<double>>(xs.size(), 0.0);
    const Colour colour = Light(first->colour);
    // Heights are clipped to the window and negated, as the surface's y grows downward. A column
    // where either curve has no value stays unshaded.
    const auto clip = [&view](double y) { return std::clamp(y, view.Ymin, view.Ymaks); };
    for (std::size_t i = 0; i < xs.size(); ++i)
        if (tops[i] && bottoms[i])
            surface.FilledBox(left + static_cast<double>(i) * width, -clip(*tops[i]),
                              left + static_cast<double>(i + 1) * width, -clip(*bottoms[i]), colour);
    const CurveWindow window{view.Xmin, view.Xmaks, view.Ymin, view.Ymaks};
    // The axes drawn again where the shading covers them.
    if (view.Ymin <= 0 && 0 <= view.Ymaks)
        surface.Line(left, 0, right, 0, Colours::AxisLines);
    if (left <= 0 && 0 <= right)
        surface.Line(0, -view.Ymaks, 0, -view.Ymin, Colours::AxisLines);
    DrawCurve(surface, window, *first);
    if (second)
        DrawCurve(surface, window, **second);
    surface.DrawWidth = 1;
}
