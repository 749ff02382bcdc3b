// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/CoordinateReadout.h"

#include "analysis/KeyPointsText.h"
#include "platform/Fonts.h"
#include "window/GraphView.h"
#include "graph/Graph.h"
#include "platform/Surface.h"
#include "window/GraphWindow.h"

#include <QAction>
#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// How far from the pointer the readout stands, in pixels.
constexpr int Gap = 14;

}  // namespace

int ReadoutDecimals(double unit)
{
    if (!(unit > 0) || !std::isfinite(unit))
        return 0;
    return std::clamp(static_cast<int>(std::ceil(-std::log10(unit / 10) - 1e-9)), 0, 15);
}

QString ReadoutText(double x, double y, double xUnit, double yUnit)
{
    return QStringLiteral("(%1 , %2)").arg(RoundedText(x, ReadoutDecimals(xUnit)), RoundedText(y, ReadoutDecimals(yUnit)));
}

CoordinateReadout::CoordinateReadout(GraphWindow& window, QAction& toggle)
    : QObject(window.widget()), window_(window), label_(new QLabel(window.graphView()))
{
    label_->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 9.75));
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->hide();
    GraphView& graph = *window.graphView();
    graph.installEventFilter(this);
    connect(&toggle, &QAction::toggled, this, &CoordinateReadout::Toggled);
    connect(&graph, &GraphView::MouseMoved, this, &CoordinateReadout::Moved);
    connect(&graph, &GraphView::MousePressed, label_, &QWidget::hide);
}

void CoordinateReadout::Toggled(bool on)
{
    window_.graphView()->setMouseTracking(on);
    if (!on)
        label_->hide();
}

void CoordinateReadout::Moved(int buttons, double x, double y)
{
    if (!window_.graphView()->hasMouseTracking() || buttons != 0) {
        label_->hide();
        return;
    }
    const GraphState& view = window_.graph().State();
    label_->setText(ReadoutText(x, -y, view.Xenh, view.Yenh));
    label_->adjustSize();
    const QPointF device = window_.graphView()->surface().ToDevice(x, y);
    label_->setVisible(Place(QPoint(static_cast<int>(std::lround(device.x())), static_cast<int>(std::lround(device.y())))));
}

bool CoordinateReadout::Place(QPoint pointer)
{
    const QWidget& graph = *window_.graphView();
    const QSize size = label_->size();
    for (const QPoint corner : {pointer + QPoint(Gap, Gap), pointer + QPoint(Gap, -Gap - size.height()),
                                pointer + QPoint(-Gap - size.width(), Gap),
                                pointer + QPoint(-Gap - size.width(), -Gap - size.height())}) {
        const QRect place(corner, size);
        if (!graph.rect().contains(place))
            continue;
        const auto controls = graph.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const bool covers = std::any_of(controls.begin(), controls.end(), [this, &place](const QWidget* control) {
            return control != label_ && control->isVisible() && control->geometry().intersects(place);
        });
        if (!covers) {
            label_->move(corner);
            return true;
        }
    }
    return false;
}

bool CoordinateReadout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Leave)
        label_->hide();
    return QObject::eventFilter(watched, event);
}
