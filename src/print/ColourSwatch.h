#pragma once
// A small filled shape that only shows a colour: the print dialog's line colour samples.

#include "platform/Colour.h"

#include <QWidget>

class ColourSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    Colour FillColor() const { return fillColor_; }
    void SetFillColor(Colour colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour fillColor_ = Colours::Black;
};
