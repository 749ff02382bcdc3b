// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A polyline as the device gets it: each unbroken piece is one path, with the points left out that
// would move its line by no more than the surface's path tolerance. A curve of many thousands of
// samples so costs a few points per pixel of its bends, whatever its count of samples, and a vector
// picture holds one element per piece. A piece that comes out as one straight line is drawn as a
// line, so that one exactly horizontal or vertical lies on whole device pixels.

#include "platform/Colour.h"

#include <QPointF>

#include <optional>
#include <vector>

class Surface;

class Polyline {
public:
    Polyline(Surface& surface, Colour colour);

    // Joins a point, in surface units, to the polyline; a piece begins at the surface's current point.
    void JoinTo(double x, double y);
    // Draws the piece and ends it: the surface's current point is its last point.
    void End();

private:
    QPointF Device(QPointF point) const;
    // The indices of the points to keep, first and last included.
    std::vector<std::size_t> Kept() const;

    Surface& surface_;
    Colour colour_;
    // The surface's mapping into the device's logical units, as factors.
    QPointF origin_;
    double across_, down_;
    double tolerance_;             // device units
    std::vector<QPointF> points_;  // the piece's points kept so far, surface units
    std::vector<QPointF> device_;  // the same points on the device
    // The last point joined, when it lies too near the last one kept to be kept itself.
    std::optional<QPointF> pending_;
};
