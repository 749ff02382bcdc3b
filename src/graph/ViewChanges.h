// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view moved about as the pupil navigates: zoomed about a point, shifted, given equal scales on
// both axes. Each gives a new view with the units the axes choose for its ranges; the ends are kept
// to a hundred-thousandth of the width, so the axis texts stay short while a point stays under the
// pointer to far less than a pixel.

#include "graph/GraphState.h"

// The graph's size on the screen in pixels.
struct PixelSize {
    double width = 0;
    double height = 0;
};

// A view the axes can be drawn in: finite ends in order, a width and a unit that doubles resolve.
bool UsableView(const GraphState& view);
// A usable view whose ranges are neither too narrow for their tick labels (six significant digits)
// to differ nor too wide for the numbers to be read.
bool DrawableView(const GraphState& view);

// The view scaled about the point (x, y): each range becomes its width times its factor (below 1
// zooms in), and (x, y) stays where it was on the graph. A view too narrow for its tick labels to
// differ, or too wide for the numbers, comes back as it was.
GraphState ZoomedAbout(const GraphState& view, double x, double y, double xFactor, double yFactor);
// The same about the middle of the view.
GraphState ZoomedAboutCentre(const GraphState& view, double factor);

// The view shifted by dx along x and dy along y; its width, height and units stay.
GraphState MovedBy(const GraphState& view, double dx, double dy);

// The view with one unit as long on y as on x on a graph of that size, the shorter range widened
// around its centre, so that it still shows all it showed; a view within a ten-thousandth of equal
// scales comes back as it was.
GraphState EqualScaled(const GraphState& view, PixelSize pixels);
// The same for a graph that has taken a new size: the x range stays and the y range follows it
// around its centre, so that a size and back gives the view it had.
GraphState EqualScaledKeepingX(const GraphState& view, PixelSize pixels);

// The view the program starts with, keeping the grid, font and marker settings of `view`.
GraphState StartView(const GraphState& view);
