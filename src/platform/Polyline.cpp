// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Polyline.h"

#include "platform/Surface.h"

#include <QLineF>

namespace {

// Whether `to` lies less than half a logical pixel from `from`.
bool WithinHalfPixel(QPointF from, QPointF to)
{
    // The squared length settles all but the lengths next to half a pixel, which QLineF measures.
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double squared = dx * dx + dy * dy;
    if (squared < 0.2499)
        return true;
    if (!(squared <= 0.2501))
        return false;
    return QLineF(from, to).length() < 0.5;
}

}  // namespace

Polyline::Polyline(Surface& surface, Colour colour)
    : surface_(surface),
      colour_(colour),
      origin_(surface.ScaleLeft, surface.ScaleTop),
      across_(surface.DeviceSize().width() / surface.ScaleWidth),
      down_(surface.DeviceSize().height() / surface.ScaleHeight)
{
}

void Polyline::JoinTo(double x, double y)
{
    const QPointF to = Device(x, y);
    if (!running_) {
        from_ = Device(surface_.CurrentX, surface_.CurrentY);
        running_ = true;
    } else if (!WithinHalfPixel(from_, to)) {
        surface_.LineTo(held_.x, held_.y, colour_);
        from_ = held_.device;
    }
    held_ = {x, y, to};
}

void Polyline::End()
{
    if (running_)
        surface_.LineTo(held_.x, held_.y, colour_);
    running_ = false;
}

// Where Surface::ToDevice maps the point, up to rounding: near enough to tell half a pixel.
QPointF Polyline::Device(double x, double y) const
{
    return {(x - origin_.x()) * across_, (y - origin_.y()) * down_};
}
