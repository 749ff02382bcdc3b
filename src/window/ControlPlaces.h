// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls that stand on the graph are placed in surface coordinates and shown at the nearest pixel.

#include "graph/GraphContent.h"

class QWidget;
class Surface;

// Moves the control's top left corner to the pixel nearest the place in the surface's scale; a place
// far outside the window (a point far off the view) keeps the control out of sight.
void ShowControlAt(QWidget& control, const Surface& surface, Place place);
