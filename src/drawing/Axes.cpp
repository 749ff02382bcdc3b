// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Axes.h"

#include "graph/AxisScale.h"
#include "platform/QtText.h"
#include "platform/Surface.h"

#include <cmath>

namespace {

bool IsUsableRange(double minimum, double maksimum)
{
    return std::isfinite(minimum) && std::isfinite(maksimum) && maksimum > minimum
        && std::isfinite(maksimum - minimum);
}

// The last line of defence: every entry point refuses such ranges, but a redraw must never
// divide by a width of zero or step through an endless range.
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

void RepairView(GraphState& state)
{
    const GraphState start;
    RepairRange(state.Xmin, state.Xmaks, start.Xmin, start.Xmaks);
    RepairRange(state.Ymin, state.Ymaks, start.Ymin, start.Ymaks);
    state.Xenh = UsableUnit(state.Xenh, state.Xmin, state.Xmaks, 12);
    state.Yenh = UsableUnit(state.Yenh, state.Ymin, state.Ymaks, 10);
}

double XLabelTop(const GraphState& state, double height)
{
    if (state.Ymaks <= 0)
        return -state.Ymaks + height / 2;
    if (state.Ymin >= 0)
        return -state.Ymin - 1.5 * height;
    return height / 2;
}

double YLabelLeft(const GraphState& state, double width, double templateWidth)
{
    if (state.Xmin >= 0)
        return state.Xmin + templateWidth / 2;
    if (state.Xmaks < 0)
        return state.Xmaks - templateWidth / 4 - width;
    return -templateWidth / 4 - width;
}

std::vector<double> DrawVerticalLinesAndXLabels(Surface& surface, GraphState& state, TickLabels& labels, double ty)
{
    std::vector<double> ticks;
    int n = 0;
    double t = std::ceil(state.Xmin / state.Xenh) * state.Xenh;
    if (t < state.Xmin)
        t += state.Xenh;
    for (; t <= state.Xmaks && n < MaxTickLabels; t += state.Xenh) {
        t = Avrund(t, 6);
        ++n;
        ticks.push_back(t);
        if (t == 0) {
            surface.Line(0, -state.Ymaks, 0, -state.Ymin, Colours::AxisLines);
        } else {
            if (state.vst == 1)
                surface.Line(t, -state.Ymaks, t, -state.Ymin, Colours::GridLines);
            surface.Line(t, ty / 2, t, -ty / 2, Colours::AxisLines);
        }
        const QSizeF size = labels.Prepare(Axis::X, n, QLocaleText(t), state.xaksetall);
        labels.Place(Axis::X, n, t - size.width() / 2, XLabelTop(state, size.height()), t != 0);
    }
    state.AntXTall = static_cast<std::int16_t>(n);
    return ticks;
}

std::vector<double> DrawHorizontalLinesAndYLabels(Surface& surface, GraphState& state, TickLabels& labels, double tx)
{
    const double templateWidth = labels.TemplateWidth();
    std::vector<double> ticks;
    int n = 0;
    double top = std::floor(state.Ymaks / state.Yenh) * state.Yenh;
    if (top > state.Ymaks)
        top -= state.Yenh;
    for (double s = -top; s <= -state.Ymin && n < MaxTickLabels; s += state.Yenh) {
        ++n;
        s = Avrund(s, 6);
        ticks.push_back(-s);
        if (s == 0) {
            surface.Line(state.Xmin, 0, state.Xmaks, 0, Colours::AxisLines);
        } else {
            if (state.hst == 1)
                surface.Line(state.Xmin, s, state.Xmaks, s, Colours::GridLines);
            surface.Line(-tx / 2, s, tx / 2, s, Colours::AxisLines);
        }
        const QSizeF size = labels.Prepare(Axis::Y, n, QLocaleText(-s), state.yaksetall);
        labels.Place(Axis::Y, n, YLabelLeft(state, size.width(), templateWidth), s - size.height() / 2.1, s != 0);
    }
    state.AntYTall = static_cast<std::int16_t>(n);
    return ticks;
}

}  // namespace

AxisTicks TegnAkser(Surface& surface, GraphState& state, TickLabels& labels)
{
    RepairView(state);
    state.Xdeler = state.Xmaks - state.Xmin;
    state.Ydeler = state.Ymaks - state.Ymin;
    const double tx = (state.Xmaks - state.Xmin) / 200;
    const double ty = (state.Ymaks - state.Ymin) / 150;
    surface.ScaleWidth = state.Xdeler;
    surface.ScaleLeft = state.Xmin;
    surface.ScaleHeight = state.Ydeler;
    surface.ScaleTop = -state.Ymaks;
    labels.HideAll();
    surface.Cls();
    AxisTicks ticks;
    ticks.x = DrawVerticalLinesAndXLabels(surface, state, labels, ty);
    ticks.y = DrawHorizontalLinesAndYLabels(surface, state, labels, tx);
    return ticks;
}
