#include "app/AppIcon.h"

#include "platform/Colour.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap IconPicture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    painter.setPen(QPen(ToQColor(Colours::GridLines), 1.5));
    painter.setBrush(ToQColor(Colours::GraphBackground));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 8, 8);
    painter.setPen(QPen(ToQColor(Colours::AxisLines), 3));
    painter.drawLine(QPointF(8, 46), QPointF(56, 46));  // x axis
    painter.drawLine(QPointF(20, 8), QPointF(20, 56));  // y axis
    QPainterPath parabola(QPointF(12, 10));
    parabola.quadTo(QPointF(34, 78), QPointF(56, 10));
    painter.setPen(QPen(ToQColor(Colours::Red), 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(parabola);
    return picture;
}

}  // namespace

QIcon TavikIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(IconPicture(size));
    return icon;
}
