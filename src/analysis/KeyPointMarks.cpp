// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/KeyPointMarks.h"

#include "analysis/KeyPointsText.h"
#include "platform/Surface.h"

#include <QSet>

namespace {

// The ring's radius in screen pixels.
constexpr double RingPixels = 5;

bool InWindow(const CurveWindow& window, double x, double y)
{
    return window.Xmin <= x && x <= window.Xmaks && window.Ymin <= y && y <= window.Ymaks;
}

void Ring(Surface& surface, double x, double y, Colour colour)
{
    surface.Circle(x, -y, surface.UserWidthOfScreenPixels(RingPixels), colour);
}

// A caption stands above and to the right of its ring, clear of the x-axis's tick labels, which
// stand below the axis; it moves below or to the left where it would leave the window.
void PlaceCaption(Surface& surface, const CurveWindow& window, double x, double y, const QString& caption)
{
    const double gapAcross = surface.UserWidthOfScreenPixels(RingPixels + 2);
    const double gapDown = surface.UserHeightOfScreenPixels(RingPixels);
    const double width = surface.TextWidth(caption);
    const double height = surface.TextHeight(caption);
    const bool roomRight = x + gapAcross + width <= window.Xmaks;
    const bool roomAbove = -y - gapDown - height >= -window.Ymaks;
    surface.CurrentX = roomRight ? x + gapAcross : x - gapAcross - width;
    surface.CurrentY = roomAbove ? -y - gapDown - height : -y + gapDown;
}

}  // namespace

void DrawKeyPointMarks(Surface& surface, const CurveWindow& window, std::span<const KeyPoint> points,
                           int decimals)
{
    const int width = surface.DrawWidth;
    const Colour fore = surface.ForeColor;
    const int fill = surface.FillStyle;
    surface.DrawWidth = 2;
    surface.FillStyle = 1;
    // Points in the same place (a zero of f and of g where they meet) share one caption.
    QSet<QString> captions;
    for (const KeyPoint& point : points) {
        // Two curves equal on an interval have no one height: the interval is marked on the x-axis.
        const double y = point.y.value_or(0.0);
        if (!InWindow(window, point.x, y))
            continue;
        Ring(surface, point.x, y, point.colour);
        if (point.til && InWindow(window, *point.til, y))
            Ring(surface, *point.til, y, point.colour);
        const QString caption = CoordinatesText(point, decimals);
        if (captions.contains(caption))
            continue;
        captions.insert(caption);
        surface.ForeColor = point.colour;
        PlaceCaption(surface, window, point.x, y, caption);
        surface.Print(caption);
    }
    surface.DrawWidth = width;
    surface.ForeColor = fore;
    surface.FillStyle = fill;
}
