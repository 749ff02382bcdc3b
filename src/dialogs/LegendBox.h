#pragma once
// The legend sample of a function slot (Strek): its line width and colour are the slot's.

#include "platform/Colour.h"

#include <QWidget>

class LegendBox : public QWidget {
    Q_OBJECT
public:
    explicit LegendBox(QWidget* parent = nullptr);

    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int width);
    Colour FillColor() const { return fillColor_; }
    void SetFillColor(Colour colour);

signals:
    void MouseUp(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int drawWidth_ = 1;
    Colour fillColor_ = Colours::Black;
};
