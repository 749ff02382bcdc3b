// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The axes, the grid lines, the ticks and the tick labels: the first step of every redraw.

#include "graph/Plan.h"

#include <QSizeF>
#include <QString>


class Surface;

enum class Axis { X, Y };

// Where the tick labels live: label controls on the graph window, or anything a test offers.
class TickLabels {
public:
    virtual ~TickLabels() = default;
    virtual void HideAll() = 0;
    // Gives label n (1 … 30) of an axis its caption and font size; returns its size in surface units.
    virtual QSizeF Prepare(Axis axis, int n, const QString& caption, int pointSize) = 0;
    virtual void Place(Axis axis, int n, double left, double top, bool visible) = 0;
    // The width of the y-label template, a fixed margin, in surface units.
    virtual double TemplateWidth() = 0;
};

// Sets the surface's scale from the plan's view, clears it, and draws the axes, grid lines and ticks
// at the plan's ticks, placing the tick labels.
void TegnAkser(Surface& surface, const Plan& plan, TickLabels& labels);
