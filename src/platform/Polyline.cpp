// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Polyline.h"

#include "platform/Surface.h"

#include <algorithm>
#include <utility>

namespace {

double SquaredLength(QPointF d)
{
    return d.x() * d.x() + d.y() * d.y();
}

// The squared distance of p from the segment a-b.
double SquaredDistance(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length = SquaredLength(ab);
    if (length == 0.0)
        return SquaredLength(p - a);
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0);
    return SquaredLength(p - (a + t * ab));
}

}  // namespace

Polyline::Polyline(Surface& surface, Colour colour)
    : surface_(surface),
      colour_(colour),
      origin_(surface.ScaleLeft, surface.ScaleTop),
      across_(surface.DeviceSize().width() / surface.ScaleWidth),
      down_(surface.DeviceSize().height() / surface.ScaleHeight),
      tolerance_(surface.PathTolerance())
{
}

// Where Surface::ToDevice maps the point, up to rounding: near enough to tell the tolerance.
// (Inline: as a call, its point went through memory on the way in, which the processor stalls on.)
[[gnu::always_inline]] inline QPointF Polyline::Device(QPointF point) const
{
    return {(point.x() - origin_.x()) * across_, (point.y() - origin_.y()) * down_};
}

void Polyline::JoinTo(double x, double y)
{
    if (points_.empty()) {
        points_.emplace_back(surface_.CurrentX, surface_.CurrentY);
        device_.push_back(Device(points_.back()));
    }
    const QPointF point(x, y);
    const QPointF device = Device(point);
    // A point within half the tolerance of the last one kept adds nothing the line can show; the
    // last of such a run is kept back, so that the piece still ends where it ends.
    if (SquaredLength(device - device_.back()) < tolerance_ * tolerance_ / 4) {
        pending_ = point;
        return;
    }
    pending_.reset();
    points_.push_back(point);
    device_.push_back(device);
}

void Polyline::End()
{
    if (pending_) {
        points_.push_back(*pending_);
        device_.push_back(Device(*pending_));
        pending_.reset();
    }
    if (points_.size() > 1) {
        std::vector<QPointF> path;
        for (std::size_t k : Kept())
            path.push_back(points_[k]);
        surface_.CurrentX = path.front().x();
        surface_.CurrentY = path.front().y();
        if (path.size() == 2)
            surface_.LineTo(path.back().x(), path.back().y(), colour_);
        else
            surface_.Path(path, colour_);
    }
    points_.clear();
    device_.clear();
}

// Douglas and Peucker's simplification: a stretch keeps the point farthest from its chord while
// that point lies more than half the tolerance from it (the other half is the thinning in JoinTo).
std::vector<std::size_t> Polyline::Kept() const
{
    const double most = tolerance_ * tolerance_ / 4;
    std::vector<bool> keep(device_.size(), !(tolerance_ > 0));  // no tolerance: every point
    keep.front() = keep.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> stretches{{0, device_.size() - 1}};
    while (!stretches.empty()) {
        const auto [first, last] = stretches.back();
        stretches.pop_back();
        double farthest = most;
        std::size_t at = first;
        for (std::size_t k = first + 1; k < last; ++k) {
            const double distance = SquaredDistance(device_[k], device_[first], device_[last]);
            if (distance > farthest) {
                farthest = distance;
                at = k;
            }
        }
        if (at == first)
            continue;
        keep[at] = true;
        stretches.emplace_back(first, at);
        stretches.emplace_back(at, last);
    }
    std::vector<std::size_t> kept;
    for (std::size_t k = 0; k < keep.size(); ++k)
        if (keep[k])
            kept.push_back(k);
    return kept;
}
