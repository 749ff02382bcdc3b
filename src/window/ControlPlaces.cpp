// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ControlPlaces.h"

#include "platform/Surface.h"

#include <QWidget>

#include <cmath>

void ShowControlAt(QWidget& control, const Surface& surface, Place place)
{
    const QPointF p = surface.ToDevice(place.left, place.top);
    constexpr double limit = 1e6;
    // Beyond a million pixels, or at infinity or NaN, rounding to int stops being meaningful, so
    // the control is moved to -100000,-100000, far outside any window.
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || std::fabs(p.x()) > limit || std::fabs(p.y()) > limit)
        control.move(-100000, -100000);
    else
        control.move(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}
