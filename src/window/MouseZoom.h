// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse zoom of the main window while "Rask zoom" is ticked: a left (or middle) drag zooms
// into the rectangle snapped outwards to the ticks, a click into the unit cell around the
// point, the right button far out around the origin. Every zoom is a change of the document's view,
// written into its axis texts and into the slots that follow the whole axis.

#include <QObject>

#include <array>

class Graph;
class GraphView;
struct GraphState;
struct Plan;
class ZoomLine;

class MouseZoom : public QObject {
public:
    // Zooms the graph shown in the view; the plan is the last redraw's, whose ticks a zoom snaps to.
    MouseZoom(Graph& graph, GraphView& view, const Plan& plan);

    // Mouse events in surface coordinates; buttons: left 1, right 2, middle 4.
    void Press(int button, double x, double y);
    void Move(int buttons, double x, double y);
    void Release(int button, double x, double y);

private:
    void ShowLinesAt(double x, double y);
    void SetRectangle(double x, double y);
    void HideLines();
    void ZoomOut();
    void ZoomToRectangle(float x, double y);
    void Apply(const GraphState& view);

    Graph& graph_;
    GraphView& view_;
    const Plan& plan_;
    std::array<ZoomLine*, 4> ZoomLines{};  // Zoomh1, Zoomh2, Zoomv1, Zoomv2
    int gestureButton_ = 0;  // the button whose press began the zoom under way, 0 when none
    float x1 = 1.0f;   // surface x of the last press
    double y1 = 1.0;   // mathematical y of that press
};
