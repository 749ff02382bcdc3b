// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formula label of one function: its name and its expression typeset on the graph.

#include "graph/GraphState.h"
#include "platform/Surface.h"

#include <QString>

#include <cstdint>

// Writes slot nr's label (0 = f, 1 = g, 2 = h) for the expression text as typed, starting at
// surface point (x, y), the left end and top of its line, in the colour farge. The layout scale
// follows the visible ranges in state. Leaves the label's font and colour on the surface and the
// current point at (0.2, -10).
void SkrivEtikett(Surface& surface, const GraphState& state, std::int16_t nr, const QString& tekst, double x,
                  double y, Colour farge);

// The label on paper, whose surface unit is not the screen's: a layout unit is `perTwipX` surface
// units across and `perTwipY` down (a twip of the page at full size), and the type is `typeScale`
// times the screen's, but never under `smallestPoints`.
struct PaperLabelScale {
    double perTwipX = 0;
    double perTwipY = 0;
    double typeScale = 1;
    double smallestPoints = 0;
};
void SkrivEtikett(Surface& surface, const PaperLabelScale& scale, std::int16_t nr, const QString& tekst, double x,
                  double y, Colour farge);
