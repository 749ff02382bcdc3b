#include "window/ZoomLine.h"

#include "platform/Colour.h"

#include <QPainter>

ZoomLine::ZoomLine(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ZoomLine::SetEnds(QPointF from, QPointF to)
{
    // The widget covers the line's bounding box, at least one pixel in each direction.
    const QRect box = QRectF(from, to).normalized().toAlignedRect().adjusted(0, 0, 1, 1);
    setGeometry(box);
    from_ = from - box.topLeft();
    to_ = to - box.topLeft();
    update();
}

void ZoomLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // One device pixel wide whatever the screen's scale; without antialiasing it stays crisp.
    painter.setPen(QPen(ToQColor(Colours::Black), 1.0 / devicePixelRatioF(), Qt::DotLine));
    painter.drawLine(from_, to_);
}
