#pragma once
// The marker sample of a point (Pkt): a filled dot in the point's colour, its radius in twips
// being the point's marker size.

#include "platform/Colour.h"

#include <QWidget>

#include <cstdint>

class MarkerBox : public QWidget {
    Q_OBJECT
public:
    explicit MarkerBox(QWidget* parent = nullptr);

    Colour FillColor() const { return fillColor_; }
    void SetFillColor(Colour colour);
    std::int16_t Radius() const { return radius_; }
    void SetRadius(std::int16_t twips);

signals:
    void MouseUp(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Colour fillColor_ = Colours::Black;
    std::int16_t radius_ = 20;
};
