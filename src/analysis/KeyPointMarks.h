// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The special points marked on the graph: a ring in the function's colour and the coordinates
// beside it. Drawn at every redraw, never stored.

#include "analysis/KeyPoints.h"
#include "drawing/Curves.h"

#include <span>

class Surface;

void DrawKeyPointMarks(Surface& surface, const CurveWindow& window, std::span<const KeyPoint> points,
                           int decimals);
