// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/DrawnPoints.h"

#include "graph/Graph.h"
#include "platform/QtText.h"

std::optional<DataPoint> DrawnPoint(const QString& x, const QString& y)
{
    // A row with either field empty or not a number in the locale's form is left out, not treated
    // as an error.
    if (!IsLocaleNumber(x) || !IsLocaleNumber(y))
        return std::nullopt;
    return DataPoint{ToNumberLocale(x), ToNumberLocale(y)};
}

std::vector<DataPoint> DrawnPoints(const Graph& graph)
{
    std::vector<DataPoint> drawn;
    // The ten point rows in order, so the vector keeps the drawn points in row order.
    for (int i = 0; i < 10; ++i) {
        const PointSlot& point = graph.Point(i);
        if (const std::optional<DataPoint> drawnPoint = DrawnPoint(point.XPunkt, point.YPunkt))
            drawn.push_back(*drawnPoint);
    }
    return drawn;
}
