// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/LegendBox.h"

#include "widgets/WidgetSurface.h"

void LegendBox::SetDrawWidth(int width)
{
    drawWidth_ = width;
    update();
}

void LegendBox::paintEvent(QPaintEvent*)
{
    WidgetSurface surface(*this);
    surface.DrawWidth = drawWidth_;
    surface.Line(80, 320, 350, 30, FillColor());  // the sample rises from lower left to upper right
}
