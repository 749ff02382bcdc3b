#include "drawing/Points.h"

#include "platform/QtText.h"
#include "platform/Surface.h"



std::array<std::optional<PointLabel>, 10> DrawPointMarkers(Surface& surface, const PointSlots& points,
                                                           double xmin, double xmaks)
{
    const double scale = (xmaks - xmin) / 10000;
    std::array<std::optional<PointLabel>, 10> labels;
    surface.FillStyle = 0;
    for (int i = 0; i < 10; ++i) {
        const PointSlot& point = points[i];
        if (!IsLocaleNumber(point.xText) || !IsLocaleNumber(point.yText))
            continue;
        // Positions on the surface are single precision.
        const float x = static_cast<float>(ToNumberLocale(point.xText));
        const float top = static_cast<float>(-ToNumberLocale(point.yText));
        surface.FillColor = point.colour;
        surface.Circle(x, top, point.size * scale, point.colour);
        labels[i] = PointLabel{"(" + point.xText + " , " + point.yText + ")", x, top};
    }
    return labels;
}
