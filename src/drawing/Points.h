#pragma once
// The point markers: filled dots whose radius follows the x range, and the labels P(i) that
// give each drawn point its coordinates as typed.

#include "platform/Colour.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class Surface;

// One point slot as the point dialog holds it.
struct PointSlot {
    QString xText;
    QString yText;
    Colour colour = Colours::Black;
    std::int16_t size = 23;  // radius in 1/10000 of the x range
};

using PointSlots = std::array<PointSlot, 10>;

// Where a drawn point's label goes: its caption and its upper left corner in surface units.
struct PointLabel {
    QString caption;
    double left = 0.0;
    double top = 0.0;
};

// Draws every slot whose x and y are numbers; gives the label of each drawn slot.
std::array<std::optional<PointLabel>, 10> DrawPointMarkers(Surface& surface, const PointSlots& points,
                                                           double xmin, double xmaks);
