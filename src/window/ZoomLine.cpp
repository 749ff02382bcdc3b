// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ZoomLine.h"

#include "platform/Colour.h"

#include <QPainter>

#include <algorithm>

ZoomLine::ZoomLine(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

namespace {

// An end brought in to where no widget's size overflows. The lines run along the axes, so the
// part on screen stays where it was.
QPointF Bounded(QPointF end)
{
    constexpr double Far = 1e6;  // pixels, beyond any screen
    return {std::clamp(end.x(), -Far, Far), std::clamp(end.y(), -Far, Far)};
}

}  // namespace

void ZoomLine::SetEnds(QPointF from, QPointF to)
{
    from = Bounded(from);
    to = Bounded(to);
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
