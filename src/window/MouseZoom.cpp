// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MouseZoom.h"

#include "graph/AxisScale.h"
#include "graph/Graph.h"
#include "graph/Plan.h"
#include "platform/Surface.h"
#include "platform/Translation.h"
#include "window/GraphView.h"
#include "window/ViewChange.h"
#include "window/ZoomLine.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int LeftButton = 1;
constexpr int RightButton = 2;

enum ZoomLineIndex { Zoomh1, Zoomh2, Zoomv1, Zoomv2 };

// The largest tick strictly below the value. Beyond the outermost label the grid of the old
// unit goes on, so the snap takes the next multiple of the unit.
double TickBelow(const std::vector<double>& ticks, double value, double unit)
{
    std::optional<double> below;
    for (double tick : ticks)
        if (tick < value && (!below || tick > *below))
            below = tick;
    if (below)
        return *below;
    const double steps = std::ceil(value / unit) - 1;
    const double tick = Avrund(steps * unit, 6);
    return tick < value ? tick : Avrund((steps - 1) * unit, 6);
}

double TickAbove(const std::vector<double>& ticks, double value, double unit)
{
    std::optional<double> above;
    for (double tick : ticks)
        if (tick > value && (!above || tick < *above))
            above = tick;
    if (above)
        return *above;
    const double steps = std::floor(value / unit) + 1;
    const double tick = Avrund(steps * unit, 6);
    return tick > value ? tick : Avrund((steps + 1) * unit, 6);
}

// The ranges of the view before the zoom; its units stay.
void RestoreRanges(GraphState& view, const GraphState& previous)
{
    view.Xmin = previous.Xmin;
    view.Xmaks = previous.Xmaks;
    view.Ymin = previous.Ymin;
    view.Ymaks = previous.Ymaks;
}

void ChooseUnits(GraphState& view)
{
    VelgXenhet(view);
    VelgYenhet(view);
}

}  // namespace

MouseZoom::MouseZoom(Graph& graph, GraphView& view, const Plan& plan)
    : QObject(&view), graph_(graph), view_(view), plan_(plan)
{
    for (ZoomLine*& line : ZoomLines)
        line = new ZoomLine(&view);
    connect(&view, &GraphView::MousePressed, this, &MouseZoom::Press);
    connect(&view, &GraphView::MouseMoved, this, &MouseZoom::Move);
    connect(&view, &GraphView::MouseReleased, this, &MouseZoom::Release);
}

void MouseZoom::Press(int button, double x, double y)
{
    // Another button during a zoom is ignored; the same button again means its release was lost.
    if (!graph_.QuickZoom() || button == 0 || (gestureButton_ != 0 && button != gestureButton_))
        return;
    gestureButton_ = button;
    // Mouse positions are single precision.
    x1 = static_cast<float>(x);
    y1 = -static_cast<float>(y);
    ShowLinesAt(x1, static_cast<float>(y));
    if (button == RightButton)
        ZoomOut();
}

void MouseZoom::Move(int buttons, double x, double y)
{
    if (!graph_.QuickZoom() || buttons != LeftButton || gestureButton_ != LeftButton)
        return;
    SetRectangle(static_cast<float>(x), static_cast<float>(y));
}

void MouseZoom::Release(int button, double x, double y)
{
    if (gestureButton_ == 0 || button != gestureButton_)
        return;
    gestureButton_ = 0;
    HideLines();
    if (button == RightButton || !graph_.QuickZoom())
        return;
    ZoomToRectangle(static_cast<float>(x), -static_cast<float>(y));
}

void MouseZoom::ShowLinesAt(double x, double y)
{
    SetRectangle(x, y);
    for (ZoomLine* line : ZoomLines)
        line->show();
}

// The rectangle between the press corner and the surface point (x, y).
void MouseZoom::SetRectangle(double x, double y)
{
    const Surface& surface = view_.surface();
    const QPointF press = surface.ToDevice(x1, -y1);
    const QPointF current = surface.ToDevice(x, y);
    ZoomLines[Zoomh1]->SetEnds(press, QPointF(current.x(), press.y()));
    ZoomLines[Zoomv1]->SetEnds(press, QPointF(press.x(), current.y()));
    ZoomLines[Zoomh2]->SetEnds(QPointF(press.x(), current.y()), current);
    ZoomLines[Zoomv2]->SetEnds(QPointF(current.x(), press.y()), current);
}

void MouseZoom::HideLines()
{
    for (ZoomLine* line : ZoomLines)
        line->hide();
}

// A view six times as wide and eight times as high, centred on the origin.
void MouseZoom::ZoomOut()
{
    GraphState view = graph_.State();
    const double width = view.Xmaks - view.Xmin;
    const double height = view.Ymaks - view.Ymin;
    view.Xmin = -3 * width;
    view.Xmaks = 3 * width;
    view.Ymin = -4 * height;
    view.Ymaks = 4 * height;
    ChooseUnits(view);
    Apply(view);
}

// The release at (x, y), y mathematical, completes the rectangle begun at the press.
void MouseZoom::ZoomToRectangle(float x, double y)
{
    const GraphState previous = graph_.State();
    GraphState view = previous;
    view.Xmin = std::min<double>(x1, x);
    view.Xmaks = std::max<double>(x1, x);
    view.Ymin = std::min(y1, y);
    view.Ymaks = std::max(y1, y);
    if (view.Xmaks == view.Xmin) {
        view.Xmin -= 0.2 * view.Xenh;
        view.Xmaks += 0.2 * view.Xenh;
    }
    if (view.Ymaks == view.Ymin) {
        view.Ymin -= 0.25 * view.Yenh;
        view.Ymaks += 0.25 * view.Yenh;
    }

    const std::vector<double>& xTicks = plan_.ticks.x;
    const std::vector<double>& yTicks = plan_.ticks.y;
    view.Xmin = Avrund(TickBelow(xTicks, view.Xmin, view.Xenh), 4);
    view.Xmaks = Avrund(TickAbove(xTicks, view.Xmaks, view.Xenh), 4);
    view.Ymaks = Avrund(TickAbove(yTicks, view.Ymaks, view.Yenh), 4);
    view.Ymin = Avrund(TickBelow(yTicks, view.Ymin, view.Yenh), 4);

    // Ends that rounding made equal leave no range: the old view stays, with its units.
    if (view.Xmaks == view.Xmin || view.Ymaks == view.Ymin)
        RestoreRanges(view, previous);
    else
        ChooseUnits(view);

    if (x == x1 && static_cast<float>(y) == static_cast<float>(y1)) {
        view.Xmin -= 1.2 * view.Xenh;
        view.Xmaks += 1.2 * view.Xenh;
        view.Ymin -= 1.2 * view.Yenh;
        view.Ymaks += 1.2 * view.Yenh;
        ChooseUnits(view);
    }
    Apply(view);
}

// Takes the new view, or keeps the previous one when the new one overflowed or collapsed.
void MouseZoom::Apply(const GraphState& view)
{
    ChangeView(graph_, view_, view, {Tavik::tr("zoom")});
}
