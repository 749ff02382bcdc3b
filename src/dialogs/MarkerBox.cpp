#include "dialogs/MarkerBox.h"

#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>

MarkerBox::MarkerBox(QWidget* parent) : QWidget(parent) {}

void MarkerBox::SetFillColor(Colour colour)
{
    fillColor_ = colour;
    update();
}

void MarkerBox::SetRadius(std::int16_t twips)
{
    radius_ = twips;
    update();
}

void MarkerBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = ToQColor(fillColor_);
    painter.setPen(colour);
    painter.setBrush(colour);
    const double radius = radius_ / static_cast<double>(TwipsPerPixel);
    painter.drawEllipse(QRectF(rect()).center(), radius, radius);
}

void MarkerBox::mouseReleaseEvent(QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton:
        emit MouseUp(1);
        break;
    case Qt::RightButton:
        emit MouseUp(2);
        break;
    case Qt::MiddleButton:
        emit MouseUp(4);
        break;
    default:
        break;
    }
}
