#pragma once
// The printed diagram: heading, axes with arrowheads and symbols, grid lines or ticks with their
// labels, the curves and the points, and the white bands above and below the diagram box, drawn
// on a surface whose unit is the twip with the origin at the top left of the drawing area.

#include "print/Printout.h"

#include <QSizeF>

class Surface;

// The distances typed are from the paper's edge; the drawing area begins this far in.
constexpr double PrinterMarginCm = 0.6;
class PrinterSurface;

// Draws the page on the surface; pageTwips is the whole sheet. The printout must hold positive
// sizes and units and non-empty axis ranges (ReadPrintout makes sure of that).
void TegnUtskrift(Surface& printer, QSizeF pageTwips, const Printout& printout, const CurveSamplerFor& samplerFor);

// Which ways the diagram box, at its distances from the top and left and below its heading, runs
// off the drawing area (in twips) of the page.
struct PageOverflow {
    bool across = false;
    bool down = false;
};
PageOverflow DiagramOverflow(Surface& printer, QSizeF drawingArea, const PrintSettings& settings);

// One printed page on the printer: A4 in the chosen orientation, the diagram, end of document.
// False when the printer reported a failure.
bool SkrivSide(PrinterSurface& printer, const Printout& printout, const CurveSamplerFor& samplerFor);
