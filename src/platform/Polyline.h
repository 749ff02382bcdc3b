// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A polyline as the painter gets it. Connected segments that stay within half a logical pixel of
// where their line began are drawn as one line, so that a curve of many thousands of samples costs
// about two lines per pixel it crosses, whatever its count of samples. Lines that come out exactly
// horizontal or vertical are drawn on whole device pixels by the surface.

#include "platform/Colour.h"

#include <QPointF>

class Surface;

class Polyline {
public:
    Polyline(Surface& surface, Colour colour);

    // Joins a point, in surface units, to the polyline; a piece begins at the surface's current
    // point. The join is held back while its line may still take in the next point.
    void JoinTo(double x, double y);
    // Draws the join held back and ends the piece: the surface's current point is its last point.
    void End();

private:
    struct Point {
        double x = 0, y = 0;  // surface units
        QPointF device;
    };

    QPointF Device(double x, double y) const;

    Surface& surface_;
    Colour colour_;
    // The surface's mapping into the device's logical units, as factors.
    QPointF origin_;
    double across_, down_;
    bool running_ = false;  // then a join is held back
    QPointF from_;          // where the line being joined begins, in the device's logical units
    Point held_;            // where it ends so far
};
