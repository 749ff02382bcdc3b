// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/GraphView.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// One Qt button as the runtime numbers it; any other button, a side button say, gives 0.
int RuntimeButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Sums the held buttons' numbers: left and middle held give 1 + 4 = 5, none held gives 0.
int RuntimeButtons(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) + (buttons & Qt::RightButton ? 2 : 0)
        + (buttons & Qt::MiddleButton ? 4 : 0);
}

}  // namespace

GraphView::GraphView(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers the whole widget with the image, so Qt need not clear it first; with
    // tracking off, moves are reported only while a button is held.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

void GraphView::ShowDrawing()
{
    // Painting on the image ends before update schedules the paintEvent that copies it.
    surface_.EndPainting();
    update();
}

void GraphView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), surface_.Image());
}

void GraphView::resizeEvent(QResizeEvent*)
{
    // The scale survives the new image: the next redraw fills the new size with the same ranges.
    const double left = surface_.ScaleLeft, top = surface_.ScaleTop;
    const double width = surface_.ScaleWidth, height = surface_.ScaleHeight;
    surface_.Resize(size(), devicePixelRatioF());
    surface_.ScaleLeft = left;
    surface_.ScaleTop = top;
    surface_.ScaleWidth = width;
    surface_.ScaleHeight = height;
    // Listeners, the window's redraw among them, hear of the new size only after the image and its
    // scale are ready.
    emit Resized();
}

void GraphView::mousePressEvent(QMouseEvent* event)
{
    // Listeners get the point in the surface's user coordinates, not in pixels.
    const QPointF p = surface_.ToUser(event->position());
    emit MousePressed(RuntimeButton(event->button()), p.x(), p.y());
}

void GraphView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = surface_.ToUser(event->position());
    emit MouseMoved(RuntimeButtons(event->buttons()), p.x(), p.y());
}

void GraphView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = surface_.ToUser(event->position());
    emit MouseReleased(RuntimeButton(event->button()), p.x(), p.y());
}
