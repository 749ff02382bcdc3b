// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ViewChange.h"

#include <QWidget>

PixelSize PixelSizeOf(const QWidget& area)
{
    return {static_cast<double>(area.width()), static_cast<double>(area.height())};
}

QPointF GraphPointAt(const GraphState& view, PixelSize pixels, QPointF device)
{
    // This maps the pixel linearly across the view. x grows rightwards from Xmin and y falls from
    // Ymaks as the row grows. For example, 100 pixels over 0 … 10 turns pixel x 25 into 2,5.
    return {view.Xmin + device.x() / pixels.width * (view.Xmaks - view.Xmin),
            view.Ymaks - device.y() / pixels.height * (view.Ymaks - view.Ymin)};
}

QPointF PixelOf(const GraphState& view, PixelSize pixels, double x, double y)
{
    // The inverse of GraphPointAt, with the same flip of y.
    return {(x - view.Xmin) / (view.Xmaks - view.Xmin) * pixels.width,
            (view.Ymaks - y) / (view.Ymaks - view.Ymin) * pixels.height};
}

void ChangeView(Graph& graph, const QWidget& area, GraphState view, const UndoStep& step)
{
    // The widening to equal scales comes before the check, so the widened view is the one that
    // must be usable. A view that fails the check leaves the graph and its history untouched.
    if (graph.Content().equalScale)
        view = EqualScaled(view, PixelSizeOf(area));
    if (UsableView(view))
        graph.Change(WithView(graph.Content(), view), step);
}
