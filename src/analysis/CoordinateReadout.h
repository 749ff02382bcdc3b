// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coordinate readout: while "Koordinater (av/på)" is ticked, the pointer's (x , y) on the graph
// stands beside the pointer, to a tenth of the tick unit. Within a few pixels of a drawn curve the
// pointer snaps to it: a ring marks the point of the curve, the readout shows the curve's name and
// its value there, and the left and right arrow keys step along the curve a pixel at a time. The
// readout is hidden when the pointer leaves the graph, while a mouse button is down (the mouse
// zoom's drag), and where it would cover a control.

#include "analysis/CurveTrace.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>

class QAction;
class QLabel;
class GraphWindow;
class TraceRing;

// The decimals that show a tenth of the tick unit.
int ReadoutDecimals(double unit);
// '(1,5 , -0,3)'.
QString ReadoutText(double x, double y, double xUnit, double yUnit);

class CoordinateReadout : public QObject {
    Q_OBJECT
public:
    CoordinateReadout(GraphWindow& window, QAction& toggle);

    QLabel* label() const { return label_; }
    // The ring on the traced curve.
    TraceRing* ring() const { return ring_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Toggled(bool on);
    void Moved(int buttons, double x, double y);
    void Hide();
    // The readout at the pointer, or at the curve it is near.
    void ShowNearPointer(const Plan& plan);
    void ShowTraced(const Plan& plan);
    void Redrawn(const Plan& plan);
    // Steps along the traced curve; false when no curve is traced.
    bool Step(int pixels);
    // Shows the label beside the pixel where it covers no control.
    void ShowLabelBeside(QPointF pixel, const QString& text);
    // The label's top left corner beside the pointer where it covers no control; false when none.
    bool Place(QPoint pointer);

    GraphWindow& window_;
    QLabel* label_;
    TraceRing* ring_;
    QPointF pointer_;  // the pointer's last pixel on the graph
    std::optional<TracedPoint> traced_;
};
