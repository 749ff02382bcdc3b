// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The point markers: filled dots whose radius follows the x range, and the labels P(i) that
// give each drawn point its coordinates as typed.

#include "graph/Records.h"
#include "platform/Colour.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class Surface;

using PointSlots = std::array<PointSlot, 10>;
using MarkerSizes = std::array<std::int16_t, 10>;  // radii in 1/10000 of the x range: r0 … r9

// Where a drawn point's label goes: its caption and its upper left corner in surface units.
struct PointLabel {
    QString caption;
    double left = 0.0;
    double top = 0.0;
};

// The label of a drawn point: its coordinates as typed, "(2 , 1,5)".
QString PointCaption(const PointSlot& point);

// Draws every slot whose x and y are numbers, in its colour at its size; gives the label of each
// drawn slot.
std::array<std::optional<PointLabel>, 10> DrawPointMarkers(Surface& surface, const PointSlots& points,
                                                           const MarkerSizes& sizes, double xmin, double xmaks);
