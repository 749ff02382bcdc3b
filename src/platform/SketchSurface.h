// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A surface that keeps the lines and paths drawn on it, to draw them on another surface afterwards:
// a curve's course can so be worked out on another thread, where the real surface must not be
// touched, and drawn on it after. It has the scale, size and path tolerance of the surface it is made
// for, so what is worked out on it is exactly what would have been worked out there. It holds lines
// and paths only: boxes, circles, text, clearing and measuring are refused.

#include "platform/Surface.h"

#include <QPointF>

#include <vector>

class SketchSurface : public Surface {
public:
    explicit SketchSurface(const Surface& target);

    // Draws the lines and paths on the target in the order drawn here; the target's current point and
    // pen width are then this sketch's.
    void DrawOn(Surface& target) const;

    QSizeF DeviceSize() const override { return deviceSize_; }
    double PathTolerance() const override { return tolerance_; }

protected:
    void PaintLine(double x1, double y1, double x2, double y2, Colour colour, int width) override;
    void PaintPath(std::span<const QPointF> points, Colour colour, int width) override;
    void PaintBox(double x1, double y1, double x2, double y2, Colour colour) override;
    void PaintCircle(double x, double y, double r, Colour outline, int width, std::optional<Colour> fill) override;
    void PaintText(double x, double y, const QString& text, const SurfaceFont& font, Colour colour,
                   std::optional<Colour> background) override;
    void PaintClear(Colour colour) override;
    QSizeF MeasureText(const QString& text, const SurfaceFont& font) const override;
    double TwipsPerDeviceUnit() const override { return twipsPerDeviceUnit_; }

private:
    // A line, or a path of more points.
    struct Stroke {
        bool line;
        std::vector<QPointF> points;
        Colour colour;
        int width;
    };

    QSizeF deviceSize_;
    double tolerance_;
    double twipsPerDeviceUnit_;
    std::vector<Stroke> strokes_;
};
