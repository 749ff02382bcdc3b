// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/TraceRing.h"

#include <QPainter>

#include <cmath>

namespace {

// Side of the square widget in pixels. Being odd, Size / 2 = 6 leaves one centre pixel with six
// pixels on each side.
constexpr int Size = 13;
constexpr double PenWidth = 2;

}  // namespace

TraceRing::TraceRing(QWidget* graph) : QWidget(graph)
{
    setObjectName(QStringLiteral("TraceRing"));
    // Clicks pass through the ring to the graph below it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(Size, Size);
    hide();
}

void TraceRing::ShowAt(QPointF centre, Colour colour)
{
    colour_ = colour;
    // The centre is rounded to a whole pixel, then moved by half the size: a centre of (40.6,
    // 10.2) gives a top-left corner at (35, 4).
    move(static_cast<int>(std::lround(centre.x())) - Size / 2, static_cast<int>(std::lround(centre.y())) - Size / 2);
    show();
    raise();
    update();
}

void TraceRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQColor(colour_), PenWidth));
    painter.setBrush(Qt::NoBrush);
    // The inset keeps the 2-pixel stroke inside the 13-pixel widget. An inset of 1.5 gives a 10 by
    // 10 ellipse, whose stroke spans 0.5 to 12.5.
    const double inset = PenWidth / 2 + 0.5;
    painter.drawEllipse(QRectF(inset, inset, Size - 2 * inset, Size - 2 * inset));
}
