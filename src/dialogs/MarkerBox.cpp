// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/MarkerBox.h"

#include "widgets/WidgetSurface.h"

void MarkerBox::SetRadius(std::int16_t twips)
{
    radius_ = twips;
    update();
}

void MarkerBox::paintEvent(QPaintEvent*)
{
    WidgetSurface surface(*this);
    surface.FillStyle = 0;
    surface.FillColor = FillColor();
    surface.Circle(surface.ScaleWidth / 2, surface.ScaleHeight / 2, radius_, FillColor());
}
