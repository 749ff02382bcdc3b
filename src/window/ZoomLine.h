// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dotted line standing on the graph: one side of the zoom's rubber rectangle. Mouse events
// pass through it to the graph.

#include <QWidget>

class ZoomLine : public QWidget {
    Q_OBJECT
public:
    explicit ZoomLine(QWidget* parent);

    // The ends in the parent's device coordinates.
    void SetEnds(QPointF from, QPointF to);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF from_;
    QPointF to_;
};
