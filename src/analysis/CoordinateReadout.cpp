// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/CoordinateReadout.h"

#include "analysis/KeyPointsText.h"
#include "analysis/TraceRing.h"
#include "platform/Fonts.h"
#include "window/GraphView.h"
#include "graph/Graph.h"
#include "platform/Surface.h"
#include "window/GraphWindow.h"
#include "window/ViewChange.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// How far from the pointer the readout stands, in pixels.
constexpr int Gap = 14;

}  // namespace

// Decimals for a tenth of the unit: unit 1 gives ceil(−log10 0.1) = 1; unit 0.5 gives ceil(1.301)
// = 2; unit 100 gives −1, clamped to 0. The 1e-9 keeps an exact power of ten whose log lands a
// hair above the whole number from gaining a decimal. A unit that is not positive, or not finite,
// gives 0.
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
    : QObject(window.widget()), window_(window), label_(new QLabel(window.graphView())),
      ring_(new TraceRing(window.graphView()))
{
    label_->setFont(NamedFont(QStringLiteral("MS Sans Serif"), 9.75));
    // The label lets mouse events through to the graph under it, so the pointer over the label
    // still moves the readout.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->hide();
    GraphView& graph = *window.graphView();
    // The graph is watched for Leave and key presses; the window widget for key presses, so the
    // arrow keys reach Step from either.
    graph.installEventFilter(this);
    window.widget()->installEventFilter(this);
    connect(&toggle, &QAction::toggled, this, &CoordinateReadout::Toggled);
    connect(&graph, &GraphView::MouseMoved, this, &CoordinateReadout::Moved);
    connect(&graph, &GraphView::MousePressed, this, &CoordinateReadout::Hide);
    // At every redraw the readout follows the new view or curves.
    window.AddRedrawStep([this](Surface&, const Plan& plan) { Redrawn(plan); });
}

void CoordinateReadout::Toggled(bool on)
{
    // Mouse tracking is the on/off state: Moved reads it back, and it makes moves arrive with no
    // button down.
    window_.graphView()->setMouseTracking(on);
    if (!on)
        Hide();
}

void CoordinateReadout::Hide()
{
    label_->hide();
    ring_->hide();
    traced_.reset();
}

void CoordinateReadout::Moved(int buttons, double x, double y)
{
    // Any button down, as in the zoom's drag, hides the readout.
    if (!window_.graphView()->hasMouseTracking() || buttons != 0) {
        Hide();
        return;
    }
    // Kept in device pixels, the unit that the snapping, the ring and Place work in.
    pointer_ = window_.graphView()->surface().ToDevice(x, y);
    ShowNearPointer(window_.plan());
}

void CoordinateReadout::ShowNearPointer(const Plan& plan)
{
    const PixelSize pixels = PixelSizeOf(*window_.graphView());
    // A curve within SnapRadius takes the readout; only when none is near does the label show the
    // free pointer's coordinates.
    traced_ = NearestCurvePoint(plan, pixels, pointer_);
    if (traced_) {
        ShowTraced(plan);
        return;
    }
    ring_->hide();
    const QPointF point = GraphPointAt(plan.view, pixels, pointer_);
    ShowLabelBeside(pointer_, ReadoutText(point.x(), point.y(), plan.view.Xenh, plan.view.Yenh));
}

void CoordinateReadout::ShowTraced(const Plan& plan)
{
    const QPointF pixel = PixelOf(plan.view, PixelSizeOf(*window_.graphView()), traced_->x, traced_->y);
    ring_->ShowAt(pixel, plan.curves[traced_->slot]->colour);
    ShowLabelBeside(pixel, TracedText(*traced_, plan.view));
}

void CoordinateReadout::ShowLabelBeside(QPointF pixel, const QString& text)
{
    label_->setText(text);
    label_->adjustSize();
    // The label stays hidden when Place finds no corner for it.
    label_->setVisible(Place(QPoint(static_cast<int>(std::lround(pixel.x())), static_cast<int>(std::lround(pixel.y())))));
}

// A new view or new curves: the readout stays on the point it showed.
void CoordinateReadout::Redrawn(const Plan& plan)
{
    // A redraw never brings back a readout that is hidden.
    if (!label_->isVisible() && !ring_->isVisible())
        return;
    if (!traced_) {
        ShowNearPointer(plan);
        return;
    }
    // Steps 0 re-reads the same slot and x in the new plan, so the label follows a changed
    // expression; where that x is no longer drawn or in view, the readout goes.
    traced_ = TracedAt(plan, PixelSizeOf(*window_.graphView()), *traced_);
    if (traced_)
        ShowTraced(plan);
    else
        Hide();
}

bool CoordinateReadout::Step(int pixels)
{
    // Returning false lets the arrow key go on to its other handlers.
    if (!traced_ || !ring_->isVisible())
        return false;
    const Plan& plan = window_.plan();
    // A step off the drawn curve leaves the ring where it was, but the key is still taken.
    if (const std::optional<TracedPoint> next = TracedAt(plan, PixelSizeOf(*window_.graphView()), *traced_, pixels)) {
        traced_ = next;
        ShowTraced(plan);
    }
    return true;
}

bool CoordinateReadout::Place(QPoint pointer)
{
    const QWidget& graph = *window_.graphView();
    const QSize size = label_->size();
    // Tried in this order: below right, above right, below left, above left. With the pointer at
    // (100, 100) and a 60 × 20 label: (114, 114), (114, 66), (26, 114), (26, 66).
    for (const QPoint corner : {pointer + QPoint(Gap, Gap), pointer + QPoint(Gap, -Gap - size.height()),
                                pointer + QPoint(-Gap - size.width(), Gap),
                                pointer + QPoint(-Gap - size.width(), -Gap - size.height())}) {
        const QRect place(corner, size);
        // The label must lie wholly inside the graph.
        if (!graph.rect().contains(place))
            continue;
        // Any visible direct child of the graph, other than the label itself, counts as a control
        // the label must not cover.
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
    // Only the graph's Leave hides the readout, not the window's.
    if (event->type() == QEvent::Leave && watched == window_.graphView())
        Hide();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        // An arrow key is taken only while a curve is traced.
        if ((key == Qt::Key_Left && Step(-1)) || (key == Qt::Key_Right && Step(1)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
