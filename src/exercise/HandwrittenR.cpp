// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/HandwrittenR.h"

#include "platform/Colour.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

constexpr int Width = 103;
constexpr int Height = 113;
constexpr double PenWidth = 7.5;

// The letter as a pen would write it, in pixels: the stem drawn upwards, the bowl in one sweep
// back to the stem, and the leg kicked out to the lower right with a small flick at its end.
QPainterPath LetterStrokes()
{
    QPainterPath path;
    path.moveTo(18, 101);
    path.cubicTo(26, 103, 30, 96, 31, 84);
    path.cubicTo(33, 62, 33, 38, 36, 14);

    path.moveTo(20, 24);
    path.cubicTo(42, 8, 80, 4, 86, 24);
    path.cubicTo(92, 44, 66, 56, 38, 58);

    path.moveTo(44, 57);
    path.cubicTo(58, 70, 70, 88, 82, 99);
    path.cubicTo(88, 104, 94, 102, 97, 95);
    return path;
}

}  // namespace

QPixmap HandwrittenR()
{
    QPixmap picture(Width, Height);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQColor(Colours::Red), PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(LetterStrokes());
    return picture;
}
