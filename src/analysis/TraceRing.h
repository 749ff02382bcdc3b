// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small ring that marks the traced point on a curve, in the curve's colour.

#include "platform/Colour.h"

#include <QWidget>

class TraceRing : public QWidget {
public:
    explicit TraceRing(QWidget* graph);

    // Shows the ring centred on the pixel.
    void ShowAt(QPointF centre, Colour colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour colour_ = Colours::Black;
};
