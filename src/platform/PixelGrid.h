// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines along the axes on whole device pixels, so that each is crisp and in its exact colour.

#include <QPointF>
#include <QRectF>

// The rectangle of whole device pixels that a horizontal or vertical line from a to b covers when
// it is width device pixels wide: across, the width pixels nearest to the line; along, the pixels
// from the one holding a to the one holding b, the ends widened like a square cap of that width.
// Points and rectangle are in logical units, devicePixelRatio device pixels to the unit.
QRectF CrispLineRect(QPointF a, QPointF b, int width, double devicePixelRatio);
