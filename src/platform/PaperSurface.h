// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures for paper: the surface on a canvas measured in centimetres, drawn into a PNG image
// that stores its resolution, an SVG drawing or a one-page PDF. The unit is the twip from the
// canvas's top left corner, so one centimetre of drawing is one centimetre of picture, and a
// DrawWidth of n is n/600 inch, as wide as on the printed page.

#include "platform/PainterSurface.h"

#include <QByteArray>
#include <QSizeF>

#include <memory>

enum class PaperFormat { Png, Svg, Pdf };

class PaperSurface : public PainterSurface {
public:
    // dotsPerInch is the PNG's resolution; the vector formats draw on a grid of their own.
    static std::unique_ptr<PaperSurface> Make(PaperFormat format, QSizeF canvasCm, int dotsPerInch);
    ~PaperSurface() override;

    // Ends the drawing and gives the picture's file; empty when it could not be made.
    virtual QByteArray Finish() = 0;

    QSizeF DeviceSize() const override;
    // A fiftieth of a millimetre: finer than paper shows, whatever the format's grid (a PNG takes
    // half a pixel where that is more).
    double PathTolerance() const override;

protected:
    PaperSurface(QSizeF canvasCm, double unitsPerInch);
    double TwipsPerDeviceUnit() const override;
    double PixelsPerDrawWidth() const override;

private:
    QSizeF units_;  // the canvas in device units
    double unitsPerInch_;
};
