// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Points.h"

#include "platform/QtText.h"
#include "platform/Surface.h"

QString PointCaption(const PointSlot& point)
{
    return "(" + point.XPunkt + " , " + point.YPunkt + ")";
}

std::array<std::optional<PointLabel>, 10> DrawPointMarkers(Surface& surface, const PointSlots& points,
                                                           const MarkerSizes& sizes, double xmin, double xmaks)
{
    const double scale = (xmaks - xmin) / 10000;
    std::array<std::optional<PointLabel>, 10> labels;
    surface.FillStyle = 0;
    for (int i = 0; i < 10; ++i) {
        const PointSlot& point = points[i];
        if (!IsLocaleNumber(point.XPunkt) || !IsLocaleNumber(point.YPunkt))
            continue;
        // Positions on the surface are single precision.
        const float x = static_cast<float>(ToNumberLocale(point.XPunkt));
        const float top = static_cast<float>(-ToNumberLocale(point.YPunkt));
        surface.FillColor = point.FillColor;
        surface.Circle(x, top, sizes[i] * scale, point.FillColor);
        labels[i] = PointLabel{PointCaption(point), x, top};
    }
    return labels;
}
