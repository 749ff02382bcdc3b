// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coordinate readout: while "Koordinater (av/på)" is ticked, the pointer's (x , y) on the graph
// stands beside the pointer, to a tenth of the tick unit. It is hidden when the pointer leaves the
// graph, while a mouse button is down (the mouse zoom's drag), and where it would cover a control.

#include <QObject>
#include <QPoint>
#include <QString>

class QAction;
class QLabel;
class GraphWindow;

// The decimals that show a tenth of the tick unit.
int ReadoutDecimals(double unit);
// '(1,5 , -0,3)'.
QString ReadoutText(double x, double y, double xUnit, double yUnit);

class CoordinateReadout : public QObject {
    Q_OBJECT
public:
    CoordinateReadout(GraphWindow& window, QAction& toggle);

    QLabel* label() const { return label_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Toggled(bool on);
    void Moved(int buttons, double x, double y);
    // The label's top left corner beside the pointer where it covers no control; false when none.
    bool Place(QPoint pointer);

    GraphWindow& window_;
    QLabel* label_;
};
