// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse zoom of the main window while "Rask zoom" is ticked: a left (or middle) drag zooms
// into the rectangle snapped outwards to the ticks, a click into the unit cell around the
// point, the right button far out around the origin. Every zoom writes the new ranges back
// into the axis dialog and the function slots that follow the whole axis, then redraws.

#include <QObject>

class Hovedvindu;
struct GraphState;

class MouseZoom : public QObject {
public:
    explicit MouseZoom(Hovedvindu& main);  // a child of the main window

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
    void RestorePreviousRanges(GraphState& view) const;

    Hovedvindu& main_;
    int gestureButton_ = 0;  // the button whose press began the zoom under way, 0 when none
    // The view at the last press.
    double ForrigeXmin = 0.0;
    double ForrigeXmaks = 0.0;
    double ForrigeYmin = 0.0;
    double ForrigeYmaks = 0.0;
    double ForrigeXenh = 0.0;
    double ForrigeYenh = 0.0;
};

// Creates the four dotted lines of the zoom rectangle on the graph and a zoom owned by the main
// window, fed by the graph's mouse signals.
void ConnectMouseZoom(Hovedvindu& main);
