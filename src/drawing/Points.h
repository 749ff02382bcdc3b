// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The point markers: filled dots whose radius follows the x range.

#include "graph/Plan.h"

#include <array>
#include <optional>

class Surface;

// Draws every planned marker in its colour at its size.
void DrawPointMarkers(Surface& surface, const std::array<std::optional<PointMarker>, 10>& markers, double xmin,
                      double xmaks);
