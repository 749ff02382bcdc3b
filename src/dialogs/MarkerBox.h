#pragma once
// The marker sample of a point (Pkt): a filled dot in the point's colour.

#include "platform/Colour.h"

#include <QWidget>

class MarkerBox : public QWidget {
    Q_OBJECT
public:
    explicit MarkerBox(QWidget* parent = nullptr);

    Colour FillColor() const { return fillColor_; }
    void SetFillColor(Colour colour);

private:
    Colour fillColor_ = Colours::Black;
};
