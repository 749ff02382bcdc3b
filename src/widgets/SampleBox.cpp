// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/SampleBox.h"

#include <QMouseEvent>

SampleBox::SampleBox(QWidget* parent) : QWidget(parent) {}

void SampleBox::SetFillColor(Colour colour)
{
    fillColor_ = colour;
    update();
}

void SampleBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event->button());
}
