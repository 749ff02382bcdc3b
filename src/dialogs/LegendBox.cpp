#include "dialogs/LegendBox.h"

#include "dialogs/WidgetSurface.h"

#include <QMouseEvent>

LegendBox::LegendBox(QWidget* parent) : QWidget(parent)
{
}

void LegendBox::SetDrawWidth(int width)
{
    drawWidth_ = width;
    update();
}

void LegendBox::SetFillColor(Colour colour)
{
    fillColor_ = colour;
    update();
}

void LegendBox::paintEvent(QPaintEvent*)
{
    WidgetSurface surface(*this);
    surface.DrawWidth = drawWidth_;
    surface.Line(80, 320, 350, 30, fillColor_);  // the sample rises from lower left to upper right
}

void LegendBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event->button());
}
