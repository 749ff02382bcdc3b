// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WidgetSurface.h"

#include "platform/Twips.h"

#include <QWidget>

WidgetSurface::WidgetSurface(QWidget& widget) : widget_(widget)
{
    ResetScaleToTwips();
}

WidgetSurface::~WidgetSurface()
{
    EndPainting();  // the painter must end within the paint event
}

QSizeF WidgetSurface::DeviceSize() const
{
    return QSizeF(widget_.size());
}

QPaintDevice* WidgetSurface::Device() const
{
    return &widget_;
}

double WidgetSurface::TwipsPerDeviceUnit() const
{
    return TwipsPerPixel;
}
