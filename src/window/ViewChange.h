// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One way to give the graph a new view, for every part that moves it (the mouse zoom, the wheel,
// dragging, the keys, fitting): with "Lik skala på aksene" on, the shorter range is widened to
// equal scales first; a view the axes cannot draw changes nothing; the new view is one step of the
// document's history.

#include "graph/Graph.h"
#include "graph/ViewChanges.h"

#include <QPointF>

class QWidget;

// The size of the graph area in pixels.
PixelSize PixelSizeOf(const QWidget& area);

// The mathematical point shown at a pixel of a graph area of that size showing the view.
QPointF GraphPointAt(const GraphState& view, PixelSize pixels, QPointF device);
// The pixel at which the mathematical point (x, y) stands.
QPointF PixelOf(const GraphState& view, PixelSize pixels, double x, double y);

void ChangeView(Graph& graph, const QWidget& area, GraphState view, const UndoStep& step);
