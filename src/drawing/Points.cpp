// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Points.h"

#include "platform/Surface.h"

void DrawPointMarkers(Surface& surface, const std::array<std::optional<PointMarker>, 10>& markers, double xmin,
                      double xmaks)
{
    // Sizes count in ten-thousandths of the x range, so a range of 20 and a size of 50 give a
    // radius of 0.1.
    const double scale = (xmaks - xmin) / 10000;
    // The fill is set before each Circle, so each dot is filled in its own colour.
    surface.FillStyle = 0;
    for (const std::optional<PointMarker>& marker : markers) {
        if (!marker)
            continue;
        surface.FillColor = marker->colour;
        surface.Circle(marker->x, marker->top, marker->size * scale, marker->colour);
    }
}
