// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagram for paper: axes with arrowheads and symbols, grid lines or ticks with their labels,
// the curves and the points, drawn on a surface whose unit is the twip. The printed page is the
// heading and that diagram, with white bands above and below the box; a picture for a document is
// the same diagram on a canvas of its own, with the labels the printout leaves out.

#include "print/Printout.h"

#include <QPointF>
#include <QSizeF>

class Surface;

// The distances typed are from the paper's edge; the drawing area begins this far in.
constexpr double PrinterMarginCm = 0.6;
class PrinterSurface;

// What of the diagram is drawn: all of it, all but the curves (to measure a picture's texts), or
// only the axes with their symbols, the grid lines or ticks and the tick labels.
enum class DiagramParts { Whole, AllButCurves, Axes };

// Draws the diagram with the box's top left corner at boxCorner (twips). The printout must hold
// positive sizes and units and non-empty axis ranges (ReadPrintout makes sure of that).
void TegnDiagram(Surface& surface, QPointF boxCorner, const Printout& printout,
                 DiagramParts parts = DiagramParts::Whole);
// Only the axes with their symbols, the grid lines or ticks and the tick labels of the diagram.
void TegnAksekors(Surface& surface, QPointF boxCorner, const Printout& printout);

// Draws the page on the surface; pageTwips is the whole sheet. The printout must hold positive
// sizes and units and non-empty axis ranges (ReadDiagram makes sure of that).
void TegnUtskrift(Surface& printer, QSizeF pageTwips, const Printout& printout);

// Which ways the diagram box, at its distances from the top and left and below its heading, runs
// off the drawing area (in twips) of the page.
struct PageOverflow {
    bool across = false;
    bool down = false;
};
PageOverflow DiagramOverflow(Surface& printer, QSizeF drawingArea, const PrintSettings& settings);

// One printed page on the printer: A4 in the chosen orientation, the diagram, end of document.
// False when the printer reported a failure.
bool SkrivSide(PrinterSurface& printer, const Printout& printout);
