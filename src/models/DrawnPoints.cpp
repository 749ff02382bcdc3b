#include "models/DrawnPoints.h"

#include "dialogs/XYInput.h"
#include "platform/QtText.h"

std::vector<DataPoint> DrawnPoints(const XYInput& points)
{
    std::vector<DataPoint> drawn;
    for (int i = 0; i < 10; ++i) {
        const PointSlot point = points.Point(i);
        if (IsLocaleNumber(point.XPunkt) && IsLocaleNumber(point.YPunkt))
            drawn.push_back({ToNumberLocale(point.XPunkt), ToNumberLocale(point.YPunkt)});
    }
    return drawn;
}
