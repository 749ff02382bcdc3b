// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A surface that paints on a dialog or picture box inside its paint event, in twips. Dialogs
// do not keep what is drawn on them: they draw again at every paint.

#include "platform/PainterSurface.h"

class QWidget;

class WidgetSurface : public PainterSurface {
public:
    explicit WidgetSurface(QWidget& widget);
    ~WidgetSurface() override;
    QSizeF DeviceSize() const override;

protected:
    QPaintDevice* Device() const override;
    double TwipsPerDeviceUnit() const override;

private:
    QWidget& widget_;
};
