// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tracing a drawn curve with the coordinate readout: the point of a curve nearest to the pointer,
// and the steps along it by one pixel's x. Every value is the engine's at that x, never one read
// from the picture.

#include "graph/Plan.h"
#include "graph/ViewChanges.h"

#include <QPointF>
#include <QString>

#include <optional>

struct TracedPoint {
    std::size_t slot = 0;  // 0, 1, 2 for f, g, h
    double x = 0;
    double y = 0;
};

// How near the pointer must come to a curve, in pixels, to snap to it.
inline constexpr double SnapRadius = 8;

// The point of a drawn curve within `radius` pixels of the pointer (a pixel of a graph of that
// size), the nearest of all; nothing when no curve comes that near.
std::optional<TracedPoint> NearestCurvePoint(const Plan& plan, PixelSize pixels, QPointF pointer,
                                             double radius = SnapRadius);

// The point of the same curve `steps` pixels' x further along (negative: back), or at the same x
// in a newer plan with steps 0; nothing where the curve is not drawn or has no value, or outside
// the view.
std::optional<TracedPoint> TracedAt(const Plan& plan, PixelSize pixels, const TracedPoint& from, int steps = 0);

// 'f: (1,5 , 2,25)', to a tenth of the tick units.
QString TracedText(const TracedPoint& point, const GraphState& view);
