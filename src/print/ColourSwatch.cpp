/*
 * Paints a colour sample: a rectangle filled with the set colour and outlined in the palette's
 * text colour. Mouse events pass through it and it takes no focus.
 */
#include "print/ColourSwatch.h"

#include <QPainter>

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ColourSwatch::SetFillColor(Colour colour)
{
    if (colour == fillColor_)
        return;
    fillColor_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(ToQColor(fillColor_));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
