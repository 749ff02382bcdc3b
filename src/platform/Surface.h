// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface the program draws on: a user scale, a current point, pen and font
// properties and the drawing operations. The window, the printer and the tests each provide a
// backend; the drawing code is written once against this class and never touches a widget.

#include "platform/Colour.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <span>

struct SurfaceFont {
    QString name = QStringLiteral("Arial");
    double size = 12.0;  // points
    bool italic = false;
    bool bold = false;
};

class Surface {
public:
    virtual ~Surface() = default;

    // The user scale: x runs from ScaleLeft rightwards over ScaleWidth, y from ScaleTop
    // downwards over ScaleHeight. Until set, the unit is the twip.
    double ScaleLeft = 0.0;
    double ScaleTop = 0.0;
    double ScaleWidth = 1.0;
    double ScaleHeight = 1.0;

    double CurrentX = 0.0;
    double CurrentY = 0.0;
    int DrawWidth = 1;  // device pixels
    Colour ForeColor = Colours::Black;
    Colour FillColor = Colours::Black;
    Colour BackColor = Colours::White;
    int FillStyle = 1;  // 0 solid, 1 transparent
    QString FontName = QStringLiteral("Arial");
    double FontSize = 12.0;
    bool FontItalic = false;
    bool FontBold = false;
    bool FontTransparent = true;  // false: text gets an opaque box in BackColor

    // Sets the scale so that one user unit is one twip, origin at the top left.
    void ResetScaleToTwips();

    // Line (x1, y1)-(x2, y2)[, colour]; afterwards the current point is (x2, y2).
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, Colour colour);
    // Line -(x2, y2)[, colour]: from the current point.
    void LineTo(double x2, double y2);
    void LineTo(double x2, double y2, Colour colour);
    // One polyline through the points (user units) in the colour, drawn as one path; afterwards the
    // current point is the last point.
    void Path(std::span<const QPointF> points, Colour colour);
    // How far, in device units, a point may lie from a path's line before it must be kept: half a
    // logical pixel, unless the device says otherwise.
    virtual double PathTolerance() const { return 0.5; }
    // Line (x1, y1)-(x2, y2), colour, BF: the rectangle filled, outline included.
    void FilledBox(double x1, double y1, double x2, double y2, Colour colour);
    // A circle of radius r in horizontal units, round on the device whatever the vertical
    // scale; filled with FillColor when FillStyle is 0.
    void Circle(double x, double y, double r);
    void Circle(double x, double y, double r, Colour colour);
    // Text with its top left corner at the current point. Print continues to the right of the
    // text; PrintLine moves to the left edge of the next line.
    void Print(const QString& text);
    void PrintLine(const QString& text);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // Clears to BackColor.
    void Cls();
    // Keeps what is drawn within the rectangle between the two corners (user units) until ClipNone.
    void ClipTo(double x1, double y1, double x2, double y2);
    void ClipNone();

    // The mapping between user units and the device's logical units (widget pixels on screen).
    QPointF ToDevice(double x, double y) const;
    QPointF ToUser(QPointF device) const;
    double UserWidthOf(double deviceWidth) const;
    double UserHeightOf(double deviceHeight) const;
    // A length of the screen's logical pixels (15 twips each) as it comes out on this device.
    double UserWidthOfScreenPixels(double pixels) const;
    double UserHeightOfScreenPixels(double pixels) const;
    virtual QSizeF DeviceSize() const = 0;

protected:
    SurfaceFont CurrentFont() const;

    // Backend operations, in user units with the style already resolved.
    virtual void PaintLine(double x1, double y1, double x2, double y2, Colour colour, int width) = 0;
    // A path through at least two points; by default one line after another.
    virtual void PaintPath(std::span<const QPointF> points, Colour colour, int width);
    virtual void PaintBox(double x1, double y1, double x2, double y2, Colour colour) = 0;
    virtual void PaintCircle(double x, double y, double r, Colour outline, int width,
                             std::optional<Colour> fill) = 0;
    virtual void PaintText(double x, double y, const QString& text, const SurfaceFont& font,
                           Colour colour, std::optional<Colour> background) = 0;
    virtual void PaintClear(Colour colour) = 0;
    // Drawing kept within the rectangle (device units), or anywhere on the device; by default no
    // backend keeps anything out.
    virtual void PaintClip(const std::optional<QRectF>& device) { (void)device; }
    // The extent of a text in device units.
    virtual QSizeF MeasureText(const QString& text, const SurfaceFont& font) const = 0;
    // Twips per device unit, for ResetScaleToTwips.
    virtual double TwipsPerDeviceUnit() const = 0;
    // The same of another surface, for a backend that takes its measures from one.
    static double TwipsPerDeviceUnitOf(const Surface& surface) { return surface.TwipsPerDeviceUnit(); }
};
