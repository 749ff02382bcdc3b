// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving about the graph as in other graphing programs, beside the mouse zoom: the wheel and a
// pinch zoom about the point under the pointer (Shift: x only, Alt: y only), a touchpad's
// two-finger scroll moves the view, a left drag moves it with the pointer (with "Rask zoom" on,
// Space and a left drag do), and while no text box has the focus the arrow keys move it by a tenth,
// + and - zoom about the middle and Home gives the start view. With "Lik skala på aksene" on, a new
// size of the graph refits the y range. Each change is a step of the document's history; a burst of
// them, such as a drag or the notches of one turn of the wheel, is one step.

#include "graph/GraphState.h"

#include <QObject>
#include <QPointF>

#include <optional>

class QKeyEvent;
class QMouseEvent;
class QNativeGestureEvent;
class QWheelEvent;
class QWidget;
class Graph;
class GraphView;
struct UndoStep;

// The factor one notch of the wheel, or one press of + or -, scales the ranges by.
inline constexpr double NotchFactor = 1.25;

class ViewNavigation : public QObject {
public:
    // Watches the graph view and the keys pressed in the window.
    ViewNavigation(Graph& graph, GraphView& view, QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drag {
        QPointF from;      // the pixel pressed
        GraphState view;   // the view when it was pressed
    };

    bool Wheel(const QWheelEvent& event);
    bool Gesture(const QNativeGestureEvent& event);
    bool Press(const QMouseEvent& event);
    bool Move(const QMouseEvent& event);
    bool Release(const QMouseEvent& event);
    bool Key(const QKeyEvent& event);
    bool SpaceKey(const QKeyEvent& event, bool down);
    void Resized();

    // Zooms about the pixel; factors above 1 zoom out.
    void ZoomAt(QPointF device, double xFactor, double yFactor);
    void MoveByPixels(const GraphState& from, QPointF pixels);
    void Change(const GraphState& view, const UndoStep& step);

    Graph& graph_;
    GraphView& view_;
    std::optional<Drag> drag_;
    bool spaceHeld_ = false;
};
