// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph as a picture for a document: the diagram as the printout draws it, on a canvas of
// its own that is the diagram box plus a margin just wide enough for the axes, ticks, labels and
// symbols drawn outside it. One centimetre of the box is one centimetre of the picture.

#include "platform/PaperSurface.h"
#include "print/Printout.h"

#include <QByteArray>
#include <QPointF>
#include <QSizeF>

// Where the picture's diagram box stands on its canvas.
struct PictureLayout {
    QSizeF canvasCm;
    QPointF boxCornerCm;  // the box's top left corner from the canvas's top left corner
};

// The canvas of the printout's diagram: the box, the rows just above and below it that the printed
// page shows (between its white bands), and as far as the lines there and every text reach, at most
// MostMarginCm on each side; the right and lower edge are taken out to a whole number of points.
PictureLayout PictureLayoutOf(const Printout& printout);
inline constexpr double MostMarginCm = 4.0;

// The picture's file in the format; a PNG at dotsPerInch. Empty when it could not be made.
QByteArray DrawPicture(PaperFormat format, const Printout& printout, int dotsPerInch);
