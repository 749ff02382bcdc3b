// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ControlPlaces.h"

#include "platform/Surface.h"

#include <QWidget>

#include <cmath>

void ControlPlaces::Place(QWidget* control, QPointF place)
{
    kept_[control] = {place, Show(control, place)};
}

QPointF ControlPlaces::PlaceOf(const QWidget* control) const
{
    const auto kept = kept_.find(control);
    if (kept != kept_.end() && kept->second.shownAt == control->pos())
        return kept->second.place;
    return surface_.ToUser(QPointF(control->pos()));
}

void ControlPlaces::ShowAll()
{
    std::erase_if(kept_, [](const auto& entry) { return entry.first->pos() != entry.second.shownAt; });
    for (auto& [control, kept] : kept_)
        kept.shownAt = Show(control, kept.place);
}

QPoint ControlPlaces::Show(QWidget* control, QPointF place) const
{
    const QPointF p = surface_.ToDevice(place.x(), place.y());
    // A place far outside the window (a point far off the view) keeps the control out of sight.
    constexpr double limit = 1e6;
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || std::fabs(p.x()) > limit || std::fabs(p.y()) > limit)
        control->move(-100000, -100000);
    else
        control->move(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
    return control->pos();
}
