// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the controls that stand on the graph are, in surface coordinates. Each keeps the place
// it was given, exactly, and is shown at the pixel nearest to it in the current scale.

#include <QPoint>
#include <QPointF>

#include <functional>
#include <map>

class QWidget;
class Surface;

class ControlPlaces {
public:
    explicit ControlPlaces(const Surface& surface) : surface_(surface) {}

    // Keeps the place of the control's top left corner and moves the control there.
    void Place(QWidget* control, QPointF place);
    // The kept place while the control stands where it was shown; otherwise, and for a control
    // never placed, the place of the pixel it stands on.
    QPointF PlaceOf(const QWidget* control) const;
    // Shows every control at its kept place again, for a scale that has changed. A control that
    // was moved by other means stays where it was put and keeps no place from here on.
    void ShowAll();

private:
    struct Kept {
        QPointF place;
        QPoint shownAt;
    };

    QPoint Show(QWidget* control, QPointF place) const;

    const Surface& surface_;
    std::map<QWidget*, Kept, std::less<>> kept_;
};
