// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small picture box that shows a sample in its fill colour: the legend of a function slot, the
// marker of a point, the colour swatches of the print dialog. It reports mouse releases.

#include "platform/Colour.h"

#include <QWidget>

class SampleBox : public QWidget {
    Q_OBJECT
public:
    explicit SampleBox(QWidget* parent = nullptr);

    Colour FillColor() const { return fillColor_; }
    void SetFillColor(Colour colour);

signals:
    void MouseUp(Qt::MouseButton button);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Colour fillColor_ = Colours::Black;
};
