// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A surface for tests: it paints on an image like the window does (so text is measured with
// real fonts) and logs every drawing operation with its arguments in user units.

#include "platform/PainterSurface.h"

#include <vector>

struct SurfaceOp {
    enum class Kind { Line, Box, Circle, Text, Clear };
    Kind kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line and Box corners; Circle and Text use x1, y1
    double r = 0;                           // Circle
    Colour colour = 0;                      // line, outline, text or clear colour
    int width = 0;                          // line width
    std::optional<Colour> fill;             // Circle fill, Text background
    QString text;
    SurfaceFont font;
};

class RecordingSurface : public ImageSurface {
public:
    using ImageSurface::ImageSurface;
    std::vector<SurfaceOp> ops;  // a path is logged as its lines
    int paths = 0;               // the paths drawn
    // A path keeps every point it is given, unless a test sets the screen's tolerance or another.
    double pathTolerance = 0.0;
    double PathTolerance() const override { return pathTolerance; }

    std::vector<SurfaceOp> OpsOfKind(SurfaceOp::Kind kind) const;

protected:
    void PaintLine(double x1, double y1, double x2, double y2, Colour colour, int width) override;
    void PaintPath(std::span<const QPointF> points, Colour colour, int width) override;
    void PaintBox(double x1, double y1, double x2, double y2, Colour colour) override;
    void PaintCircle(double x, double y, double r, Colour outline, int width, std::optional<Colour> fill) override;
    void PaintText(double x, double y, const QString& text, const SurfaceFont& font, Colour colour,
                   std::optional<Colour> background) override;
    void PaintClear(Colour colour) override;
};
