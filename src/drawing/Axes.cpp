// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Axes.h"

#include "platform/QtText.h"
#include "platform/Surface.h"

#include <cmath>

namespace {

// Gives the top of the x labels in surface units, where y runs downwards. With the whole window at
// or below zero, the labels sit half a label height below the window's top. With it at or above
// zero, their bottom sits half a height above the window's bottom. Otherwise their top sits half a
// height below the x axis.
double XLabelTop(const GraphState& state, double height)
{
    if (state.Ymaks <= 0)
        return -state.Ymaks + height / 2;
    if (state.Ymin >= 0)
        return -state.Ymin - 1.5 * height;
    return height / 2;
}

// Gives the left end of a y label. It sits half a template width inside a window that starts at or
// right of zero. Otherwise its right end stops a quarter template width left of the window's right
// edge or of the y axis. For example, template 4, label 2, x from -10 to 10 gives -3.
double YLabelLeft(const GraphState& state, double width, double templateWidth)
{
    if (state.Xmin >= 0)
        return state.Xmin + templateWidth / 2;
    if (state.Xmaks < 0)
        return state.Xmaks - templateWidth / 4 - width;
    return -templateWidth / 4 - width;
}

void DrawVerticalLinesAndXLabels(Surface& surface, const GraphState& view, const std::vector<double>& ticks,
                                 TickLabels& labels, double ty)
{
    // Counts from 1, matching the label numbers that TickLabels takes.
    int n = 0;
    for (const double t : ticks) {
        ++n;
        // At 0 the y axis is drawn in full height instead of a grid line and a tick mark.
        if (t == 0) {
            surface.Line(0, -view.Ymaks, 0, -view.Ymin, Colours::AxisLines);
        } else {
            if (view.vst == 1)
                surface.Line(t, -view.Ymaks, t, -view.Ymin, Colours::GridLines);
            surface.Line(t, ty / 2, t, -ty / 2, Colours::AxisLines);
        }
        const QSizeF size = labels.Prepare(Axis::X, n, QLocaleText(t), view.xaksetall);
        // The label at 0 is still prepared and placed, but it stays hidden.
        labels.Place(Axis::X, n, t - size.width() / 2, XLabelTop(view, size.height()), t != 0);
    }
}

// The y ticks are stepped on the surface, where y runs downwards.
void DrawHorizontalLinesAndYLabels(Surface& surface, const GraphState& view, const std::vector<double>& ticks,
                                   TickLabels& labels, double tx)
{
    const double templateWidth = labels.TemplateWidth();
    int n = 0;
    for (const double tick : ticks) {
        ++n;
        const double s = -tick;
        if (s == 0) {
            surface.Line(view.Xmin, 0, view.Xmaks, 0, Colours::AxisLines);
        } else {
            if (view.hst == 1)
                surface.Line(view.Xmin, s, view.Xmaks, s, Colours::GridLines);
            surface.Line(-tx / 2, s, tx / 2, s, Colours::AxisLines);
        }
        const QSizeF size = labels.Prepare(Axis::Y, n, QLocaleText(-s), view.yaksetall);
        // Sets the top a little less than half its height above the tick.
        labels.Place(Axis::Y, n, YLabelLeft(view, size.width(), templateWidth), s - size.height() / 2.1, s != 0);
    }
}

}  // namespace

void TegnAkser(Surface& surface, const Plan& plan, TickLabels& labels)
{
    const GraphState& view = plan.view;
    // The tick marks are a 200th of the width and a 150th of the height long, so an x range of 20
    // gives 0.1.
    const double tx = (view.Xmaks - view.Xmin) / 200;
    const double ty = (view.Ymaks - view.Ymin) / 150;
    surface.ScaleWidth = view.Xmaks - view.Xmin;
    surface.ScaleLeft = view.Xmin;
    surface.ScaleHeight = view.Ymaks - view.Ymin;
    // Negated so that a graph point (x, y) stands at (x, -y).
    surface.ScaleTop = -view.Ymaks;
    // Hidden first, so labels left over from an earlier redraw with more ticks do not stay shown.
    labels.HideAll();
    surface.Cls();
    DrawVerticalLinesAndXLabels(surface, view, plan.ticks.x, labels, ty);
    DrawHorizontalLinesAndYLabels(surface, view, plan.ticks.y, labels, tx);
}
