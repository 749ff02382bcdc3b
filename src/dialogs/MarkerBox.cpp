#include "dialogs/MarkerBox.h"

#include "dialogs/WidgetSurface.h"

#include <QMouseEvent>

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
    WidgetSurface surface(*this);
    surface.FillStyle = 0;
    surface.FillColor = fillColor_;
    surface.Circle(surface.ScaleWidth / 2, surface.ScaleHeight / 2, radius_, fillColor_);
}

void MarkerBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event->button());
}
