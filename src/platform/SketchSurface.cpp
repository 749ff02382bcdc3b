// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SketchSurface.h"

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Refuse(const char* what)
{
    throw std::logic_error(std::string("a sketch holds lines and paths only, not ") + what);
}

}  // namespace

// The base is copied from the target, so the scale, current point, pen and font start as the
// target's. Size, tolerance and twips per unit are taken once here and do not follow later changes
// to the target.
SketchSurface::SketchSurface(const Surface& target)
    : Surface(target),
      deviceSize_(target.DeviceSize()),
      tolerance_(target.PathTolerance()),
      twipsPerDeviceUnit_(TwipsPerDeviceUnitOf(target))
{
}

// DrawWidth is set before each stroke, as the target's Line and Path pass it as the pen width. The
// target's own calls move its current point, so the sketch's point and width are copied over at
// the end.
void SketchSurface::DrawOn(Surface& target) const
{
    for (const Stroke& stroke : strokes_) {
        target.DrawWidth = stroke.width;
        if (stroke.line)
            target.Line(stroke.points[0].x(), stroke.points[0].y(), stroke.points[1].x(), stroke.points[1].y(),
                        stroke.colour);
        else
            target.Path(stroke.points, stroke.colour);
    }
    target.CurrentX = CurrentX;
    target.CurrentY = CurrentY;
    target.DrawWidth = DrawWidth;
}

void SketchSurface::PaintLine(double x1, double y1, double x2, double y2, Colour colour, int width)
{
    // Only recorded: the base Line has already moved the current point.
    strokes_.push_back({true, {QPointF(x1, y1), QPointF(x2, y2)}, colour, width});
}

void SketchSurface::PaintPath(std::span<const QPointF> points, Colour colour, int width)
{
    // The points are copied into the stroke's vector, and the span is not kept; the base Path only
    // gets here with two or more points.
    strokes_.push_back({false, {points.begin(), points.end()}, colour, width});
}

// Throws std::logic_error, so drawing anything else on a sketch fails at once.
void SketchSurface::PaintBox(double, double, double, double, Colour)
{
    Refuse("boxes");
}

void SketchSurface::PaintCircle(double, double, double, Colour, int, std::optional<Colour>)
{
    Refuse("circles");
}

void SketchSurface::PaintText(double, double, const QString&, const SurfaceFont&, Colour, std::optional<Colour>)
{
    Refuse("text");
}

void SketchSurface::PaintClear(Colour)
{
    Refuse("clearing");
}

QSizeF SketchSurface::MeasureText(const QString&, const SurfaceFont&) const
{
    Refuse("measuring text");
}
