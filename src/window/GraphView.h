// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph widget: the client area of the main window. It shows the retained image of the
// window's surface, hosts the controls that stand on the graph, and reports mouse events and
// size changes in surface coordinates.

#include "platform/PainterSurface.h"

#include <QWidget>

class GraphView : public QWidget {
    Q_OBJECT
public:
    explicit GraphView(QWidget* parent = nullptr);

    ImageSurface& surface() { return surface_; }
    // Shows what has been drawn on the surface since the last call.
    void ShowDrawing();

signals:
    // Buttons as the window runtime numbers them: left 1, right 2, middle 4 (a sum while moving).
    void MousePressed(int button, double x, double y);
    void MouseMoved(int buttons, double x, double y);
    void MouseReleased(int button, double x, double y);
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ImageSurface surface_;
};
