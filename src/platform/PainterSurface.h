// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Surface backends that paint with QPainter: the base for any paint device, and the retained
// image behind the graph window (it follows the screen's device pixel ratio).

#include "platform/Surface.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <memory>
#include <optional>

QFont MakeFont(const SurfaceFont& font);

class PainterSurface : public Surface {
public:
    ~PainterSurface() override;
    // Ends the painter that drawing keeps open, so that the device can be shown or read.
    void EndPainting();

protected:
    virtual QPaintDevice* Device() const = 0;
    // Device pixels to one unit of DrawWidth: one on the screen and the printer.
    virtual double PixelsPerDrawWidth() const { return 1.0; }

    // A line that is exactly horizontal or vertical is drawn on whole device pixels; any other line
    // is antialiased.
    void PaintLine(double x1, double y1, double x2, double y2, Colour colour, int width) override;
    // A path that stays near the device is drawn as one antialiased polyline; one that runs far off
    // it is drawn a line at a time, each cut to the device's neighbourhood.
    void PaintPath(std::span<const QPointF> points, Colour colour, int width) override;
    void PaintBox(double x1, double y1, double x2, double y2, Colour colour) override;
    void PaintCircle(double x, double y, double r, Colour outline, int width, std::optional<Colour> fill) override;
    void PaintText(double x, double y, const QString& text, const SurfaceFont& font, Colour colour,
                   std::optional<Colour> background) override;
    void PaintClear(Colour colour) override;
    void PaintClip(const std::optional<QRectF>& device) override;
    QSizeF MeasureText(const QString& text, const SurfaceFont& font) const override;

private:
    QPainter& Painter();
    double DevicePixelRatio() const;
    double PenPixels(int width) const;
    QRectF Neighbourhood() const;
    QRectF DeviceRect() const;
    void UsePen(Colour colour, int width);

    std::unique_ptr<QPainter> painter_;
    // The pen last set, so that a curve of many segments in one colour builds no pen per segment.
    Colour penColour_ = 0;
    int penWidth_ = -1;
};

class ImageSurface : public PainterSurface {
public:
    explicit ImageSurface(QSize logicalSize = QSize(1, 1), qreal devicePixelRatio = 1.0);
    ~ImageSurface() override;
    // A new image of this size, cleared to BackColor.
    void Resize(QSize logicalSize, qreal devicePixelRatio);
    const QImage& Image();
    QSizeF DeviceSize() const override;

protected:
    QPaintDevice* Device() const override;
    double TwipsPerDeviceUnit() const override { return 15.0; }

private:
    QImage& Made() const;

    QSize pixels_;
    qreal devicePixelRatio_ = 1.0;
    mutable QImage image_;  // null until made
};
