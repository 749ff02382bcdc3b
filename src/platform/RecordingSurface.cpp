// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RecordingSurface.h"

std::vector<SurfaceOp> RecordingSurface::OpsOfKind(SurfaceOp::Kind kind) const
{
    std::vector<SurfaceOp> found;
    for (const SurfaceOp& op : ops)
        if (op.kind == kind)
            found.push_back(op);
    return found;
}

// Each operation is logged and then painted, so the image matches what the window would show.
void RecordingSurface::PaintLine(double x1, double y1, double x2, double y2, Colour colour, int width)
{
    ops.push_back({SurfaceOp::Kind::Line, x1, y1, x2, y2, 0, colour, width, {}, {}, {}});
    ImageSurface::PaintLine(x1, y1, x2, y2, colour, width);
}

void RecordingSurface::PaintPath(std::span<const QPointF> points, Colour colour, int width)
{
    // A path counts once and is logged as its segments: four points give three Line operations. A
    // single point logs nothing but still counts.
    ++paths;
    for (std::size_t i = 1; i < points.size(); ++i)
        ops.push_back({SurfaceOp::Kind::Line, points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), 0,
                       colour, width, {}, {}, {}});
    ImageSurface::PaintPath(points, colour, width);
}

void RecordingSurface::PaintBox(double x1, double y1, double x2, double y2, Colour colour)
{
    ops.push_back({SurfaceOp::Kind::Box, x1, y1, x2, y2, 0, colour, 0, {}, {}, {}});
    ImageSurface::PaintBox(x1, y1, x2, y2, colour);
}

void RecordingSurface::PaintCircle(double x, double y, double r, Colour outline, int width, std::optional<Colour> fill)
{
    ops.push_back({SurfaceOp::Kind::Circle, x, y, 0, 0, r, outline, width, fill, {}, {}});
    ImageSurface::PaintCircle(x, y, r, outline, width, fill);
}

void RecordingSurface::PaintText(double x, double y, const QString& text, const SurfaceFont& font, Colour colour,
                                 std::optional<Colour> background)
{
    // The text background goes in the fill field.
    ops.push_back({SurfaceOp::Kind::Text, x, y, 0, 0, 0, colour, 0, background, text, font});
    ImageSurface::PaintText(x, y, text, font, colour, background);
}

void RecordingSurface::PaintClear(Colour colour)
{
    // A clear is logged with zero coordinates and only its colour.
    ops.push_back({SurfaceOp::Kind::Clear, 0, 0, 0, 0, 0, colour, 0, {}, {}, {}});
    ImageSurface::PaintClear(colour);
}
