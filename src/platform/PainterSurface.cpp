// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PainterSurface.h"

#include "platform/Fonts.h"
#include "platform/PixelGrid.h"

#include <QFontMetricsF>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Keeps coordinates that QPainter can handle: a segment is clipped to a generous rectangle
// around the device (Liang-Barsky), so far-off curve points never reach the rasteriser.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& box)
{
    // Non-finite ends are rejected first, because NaN would slip through every comparison below.
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return false;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0;
    double t1 = 1.0;
    // For each edge (left, right, top, bottom), p is the motion across it and q is the start's
    // distance inside it. t0 becomes the latest entry and t1 the earliest exit.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // When the segment is parallel to an edge, it is invisible if it lies outside that edge.
        // Otherwise that edge cannot cut it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        // For example, with box x 0..100 and y 0..100, the segment from (-50,50) to (50,50) gives
        // t0 = 0.5 and t1 = 1, so it becomes (0,50) to (50,50).
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // The start is copied because a is overwritten before b is computed from it.
    const QPointF start = a;
    a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}

bool IsDrawable(QPointF p)
{
    // Points beyond 1e7 device units, or not finite, make boxes, circles and text be skipped
    // rather than clipped.
    constexpr double limit = 1e7;
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::fabs(p.x()) < limit && std::fabs(p.y()) < limit;
}

}  // namespace

QFont MakeFont(const SurfaceFont& font)
{
    // The size is clamped to 1 to 400 points.
    return NamedFont(font.name, std::clamp(font.size, 1.0, 400.0), font.bold, font.italic);
}

PainterSurface::~PainterSurface() = default;

void PainterSurface::EndPainting()
{
    // The painter is ended and released. The next Painter() call makes a new one.
    if (painter_)
        painter_->end();
    painter_.reset();
    penWidth_ = -1;  // a new painter starts with its own pen
}

QPainter& PainterSurface::Painter()
{
    if (!painter_) {
        // The painter is made on the first drawing call, on whatever Device() returns.
        painter_ = std::make_unique<QPainter>(Device());
        painter_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // A printer does not clip to its drawing area by itself; nothing may reach the margins.
        painter_->setClipRect(DeviceRect());
    }
    return *painter_;
}

double PainterSurface::DevicePixelRatio() const
{
    return Device()->devicePixelRatio();
}

double PainterSurface::PenPixels(int width) const
{
    // Widths below 1 count as 1.
    return std::max(1, width) * PixelsPerDrawWidth();
}

void PainterSurface::UsePen(Colour colour, int width)
{
    QPainter& painter = Painter();
    // The pen is cached. penWidth_ == -1 after EndPainting or text forces a fresh pen.
    if (colour == penColour_ && width == penWidth_)
        return;
    // DrawWidth counts device pixels, whatever the screen's scale.
    QPen pen(ToQColor(colour), PenPixels(width) / DevicePixelRatio());
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    penColour_ = colour;
    penWidth_ = width;
}

void PainterSurface::PaintLine(double x1, double y1, double x2, double y2, Colour colour, int width)
{
    QPointF a = ToDevice(x1, y1);
    QPointF b = ToDevice(x2, y2);
    if (!ClipSegment(a, b, Neighbourhood()))
        return;
    // Horizontal and vertical lines are filled as rectangles at least one whole pixel wide. They
    // do not touch the pen, so the cached pen stays valid.
    if (a.x() == b.x() || a.y() == b.y()) {
        const int pixels = std::max(1, static_cast<int>(std::lround(PenPixels(width))));
        Painter().fillRect(CrispLineRect(a, b, pixels, DevicePixelRatio()), ToQColor(colour));
        return;
    }
    UsePen(colour, width);
    Painter().drawLine(a, b);
}

// The device and as much again on every side: coordinates the painter handles exactly.
QRectF PainterSurface::Neighbourhood() const
{
    // For example, an 800×600 device gives the rectangle (-800, -600, 2400, 1800).
    const QSizeF size = DeviceSize();
    return {-size.width(), -size.height(), 3 * size.width(), 3 * size.height()};
}

void PainterSurface::PaintPath(std::span<const QPointF> points, Colour colour, int width)
{
    const QRectF near = Neighbourhood();
    QPolygonF device;
    device.reserve(static_cast<qsizetype>(points.size()));
    for (const QPointF& point : points) {
        device.append(ToDevice(point.x(), point.y()));
        // If any point lies outside the neighbourhood, the whole path is drawn as segments through
        // this class's own PaintLine, which clips each segment.
        if (!near.contains(device.back())) {
            for (std::size_t i = 1; i < points.size(); ++i)
                PainterSurface::PaintLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), colour,
                                          width);
            return;
        }
    }
    UsePen(colour, width);
    Painter().drawPolyline(device);
}

QRectF PainterSurface::DeviceRect() const
{
    return {QPointF(0, 0), DeviceSize()};
}

void PainterSurface::PaintClip(const std::optional<QRectF>& device)
{
    // Without a rectangle the clip is the whole device. A given rectangle is cut to the device.
    Painter().setClipRect(device ? device->intersected(DeviceRect()) : DeviceRect());
}

void PainterSurface::PaintBox(double x1, double y1, double x2, double y2, Colour colour)
{
    const QPointF a = ToDevice(x1, y1);
    const QPointF b = ToDevice(x2, y2);
    // Boxes are not clipped. They are skipped when a corner is out of range.
    if (!IsDrawable(a) || !IsDrawable(b))
        return;
    Painter().fillRect(QRectF(a, b).normalized(), ToQColor(colour));
}

void PainterSurface::PaintCircle(double x, double y, double r, Colour outline, int width, std::optional<Colour> fill)
{
    const QPointF centre = ToDevice(x, y);
    // The radius is converted from user units by the ratio of device width to ScaleWidth. A
    // negative radius draws like a positive one.
    const double radius = std::fabs(r * DeviceSize().width() / ScaleWidth);
    if (!IsDrawable(centre) || !std::isfinite(radius) || radius > 1e6)
        return;
    UsePen(outline, width);
    QPainter& painter = Painter();
    // The brush is reset afterwards, so no later drawing picks up the fill.
    painter.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
}

void PainterSurface::PaintText(double x, double y, const QString& text, const SurfaceFont& font, Colour colour,
                               std::optional<Colour> background)
{
    const QPointF topLeft = ToDevice(x, y);
    if (!IsDrawable(topLeft))
        return;
    const QFont qfont = MakeFont(font);
    const QFontMetricsF metrics(qfont, Device());
    QPainter& painter = Painter();
    // The background covers the text's advance width and line height, from the top-left corner.
    if (background)
        painter.fillRect(QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height())),
                         ToQColor(*background));
    painter.setFont(qfont);
    // The text pen is set directly, bypassing UsePen and its cache.
    painter.setPen(ToQColor(colour));
    penWidth_ = -1;  // the text's pen replaced the line pen
    // y is the text's top, so the baseline lies one ascent lower.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

void PainterSurface::PaintClear(Colour colour)
{
    const QSizeF size = DeviceSize();
    QPainter& painter = Painter();
    // Source mode replaces pixels, alpha included, instead of blending. save and restore keep the
    // mode from leaking into later drawing.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRectF(QPointF(0, 0), size), ToQColor(colour));
    painter.restore();
}

QSizeF PainterSurface::MeasureText(const QString& text, const SurfaceFont& font) const
{
    // The metrics are taken on the device, so they match its resolution.
    const QFontMetricsF metrics(MakeFont(font), Device());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

ImageSurface::ImageSurface(QSize logicalSize, qreal devicePixelRatio)
{
    Resize(logicalSize, devicePixelRatio);
}

ImageSurface::~ImageSurface()
{
    EndPainting();  // the painter must end before the image it paints on goes
}

void ImageSurface::Resize(QSize logicalSize, qreal devicePixelRatio)
{
    // Painting must end before the image it targets is dropped.
    EndPainting();
    image_ = QImage();  // the old image's memory serves the new one, already mapped
    // The size is at least 1×1 logical units. For example, 100×50 at ratio 1.5 gives 150×75
    // pixels.
    pixels_ = (QSizeF(logicalSize.expandedTo(QSize(1, 1))) * devicePixelRatio).toSize();
    devicePixelRatio_ = devicePixelRatio;
}

const QImage& ImageSurface::Image()
{
    EndPainting();
    return Made();
}

QSizeF ImageSurface::DeviceSize() const
{
    // The logical size is the pixel size divided by the ratio, which is 100×50 in the example
    // above.
    return QSizeF(pixels_) / devicePixelRatio_;
}

QPaintDevice* ImageSurface::Device() const
{
    return &Made();
}

// The image is made when first painted on or looked at: a window being laid out is resized several
// times before its first frame, and each image made, touched and cleared would be wasted.
QImage& ImageSurface::Made() const
{
    // A new image starts filled with BackColor, so its first frame has no undefined pixels.
    if (image_.isNull()) {
        image_ = QImage(pixels_, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(devicePixelRatio_);
        image_.fill(ToQColor(BackColor));
    }
    return image_;
}
