// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Surface.h"

#include <cmath>

// Each extent is the device's size times twips per device unit: 800 units at 15 twips each gives
// ScaleWidth 12000.
void Surface::ResetScaleToTwips()
{
    const QSizeF size = DeviceSize();
    ScaleLeft = 0.0;
    ScaleTop = 0.0;
    ScaleWidth = size.width() * TwipsPerDeviceUnit();
    ScaleHeight = size.height() * TwipsPerDeviceUnit();
}

void Surface::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, ForeColor);
}

void Surface::Line(double x1, double y1, double x2, double y2, Colour colour)
{
    // The backend draws first, then the current point moves to the end, so that LineTo carries on
    // from there.
    PaintLine(x1, y1, x2, y2, colour, DrawWidth);
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::LineTo(double x2, double y2)
{
    Line(CurrentX, CurrentY, x2, y2, ForeColor);
}

void Surface::LineTo(double x2, double y2, Colour colour)
{
    Line(CurrentX, CurrentY, x2, y2, colour);
}

void Surface::Path(std::span<const QPointF> points, Colour colour)
{
    // An empty span leaves the current point where it is; a single point draws nothing, since
    // PaintPath needs two, but it still moves the current point.
    if (points.empty())
        return;
    if (points.size() > 1)
        PaintPath(points, colour, DrawWidth);
    CurrentX = points.back().x();
    CurrentY = points.back().y();
}

void Surface::PaintPath(std::span<const QPointF> points, Colour colour, int width)
{
    // n points give n - 1 lines, each joining a point to the next.
    for (std::size_t i = 1; i < points.size(); ++i)
        PaintLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), colour, width);
}

void Surface::ClipTo(double x1, double y1, double x2, double y2)
{
    // The corners are mapped to device units and normalized, so they may come in any order and
    // under a flipped scale.
    PaintClip(QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized());
}

void Surface::ClipNone()
{
    PaintClip(std::nullopt);
}

void Surface::FilledBox(double x1, double y1, double x2, double y2, Colour colour)
{
    PaintBox(x1, y1, x2, y2, colour);
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::Circle(double x, double y, double r)
{
    Circle(x, y, r, ForeColor);
}

void Surface::Circle(double x, double y, double r, Colour colour)
{
    std::optional<Colour> fill;
    // Only FillStyle 0 fills; any other value leaves fill empty and draws the outline alone.
    if (FillStyle == 0)
        fill = FillColor;
    PaintCircle(x, y, r, colour, DrawWidth, fill);
    CurrentX = x;
    CurrentY = y;
}

void Surface::Print(const QString& text)
{
    std::optional<Colour> background;
    // A transparent font passes no background, so the text is drawn over what is there.
    if (!FontTransparent)
        background = BackColor;
    PaintText(CurrentX, CurrentY, text, CurrentFont(), ForeColor, background);
    // Moves right by the text's measured width in user units.
    CurrentX += TextWidth(text);
}

void Surface::PrintLine(const QString& text)
{
    // The step down is this text's own height in the current font, and the line starts again at
    // ScaleLeft.
    const double height = TextHeight(text);
    Print(text);
    CurrentX = ScaleLeft;
    CurrentY += height;
}

double Surface::TextWidth(const QString& text) const
{
    return UserWidthOf(MeasureText(text, CurrentFont()).width());
}

double Surface::TextHeight(const QString& text) const
{
    return UserHeightOf(MeasureText(text, CurrentFont()).height());
}

void Surface::Cls()
{
    PaintClear(BackColor);
    CurrentX = ScaleLeft;
    CurrentY = ScaleTop;
}

namespace {

// offset * pixels / scale; divided first where only the product is beyond the range of a double.
double DeviceOffset(double offset, double pixels, double scale)
{
    const double product = offset * pixels;
    // When offset * pixels overflows, offset / scale * pixels is used instead: offset 1e300 with
    // pixels 1e10 would be infinite, but with scale 1e10 it gives 1e300.
    return std::isfinite(product) ? product / scale : offset / scale * pixels;
}

}  // namespace

// Each axis is offset * size / scale: with ScaleLeft 0, ScaleWidth 12000 and a width of 800, x =
// 6000 maps to 400.
QPointF Surface::ToDevice(double x, double y) const
{
    const QSizeF size = DeviceSize();
    return {DeviceOffset(x - ScaleLeft, size.width(), ScaleWidth), DeviceOffset(y - ScaleTop, size.height(), ScaleHeight)};
}

QPointF Surface::ToUser(QPointF device) const
{
    const QSizeF size = DeviceSize();
    // The inverse of ToDevice, without its guard against overflow.
    return {ScaleLeft + device.x() * ScaleWidth / size.width(), ScaleTop + device.y() * ScaleHeight / size.height()};
}

double Surface::UserWidthOf(double deviceWidth) const
{
    // A length is mapped without the origin, so ScaleLeft and ScaleTop do not enter.
    return deviceWidth * ScaleWidth / DeviceSize().width();
}

double Surface::UserHeightOf(double deviceHeight) const
{
    return deviceHeight * ScaleHeight / DeviceSize().height();
}

SurfaceFont Surface::CurrentFont() const
{
    return SurfaceFont{FontName, FontSize, FontItalic, FontBold};
}

namespace {

constexpr double TwipsPerScreenPixel = 15.0;

}  // namespace

double Surface::UserWidthOfScreenPixels(double pixels) const
{
    // Screen pixels become twips at 15 each, then device units, then user units: at 2.4 twips per
    // device unit, 1 screen pixel is 6.25 device units.
    return UserWidthOf(pixels * TwipsPerScreenPixel / TwipsPerDeviceUnit());
}

double Surface::UserHeightOfScreenPixels(double pixels) const
{
    return UserHeightOf(pixels * TwipsPerScreenPixel / TwipsPerDeviceUnit());
}
