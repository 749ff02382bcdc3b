// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ViewNavigation.h"

#include "graph/Graph.h"
#include "graph/ViewChanges.h"
#include "platform/Translation.h"
#include "window/GraphView.h"
#include "window/ViewChange.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QTextEdit>
#include <QWheelEvent>

#include <cmath>

namespace {

// The angle of one notch of a mouse wheel, in eighths of a degree.
constexpr double NotchAngle = 120;
// The arrow keys move the view by this part of its width or height.
constexpr double ArrowStep = 0.1;

UndoStep ZoomStep()
{
    // Moves, zooms and the equal-scale refit here are of kind ViewNudging; the return to the start
    // view below is not.
    return {Tavik::tr("zoom"), UndoStep::ViewNudging};
}

UndoStep MoveStep()
{
    return {Tavik::tr("flytting av visningen"), UndoStep::ViewNudging};
}

// A text box takes the keys it is typed with.
bool TextBoxHasFocus()
{
    // Only text-entry widgets count. A focused button or check box still lets the arrows and + and
    // - act on the view.
    const QWidget* focus = QApplication::focusWidget();
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus)
        || qobject_cast<const QTextEdit*>(focus) || qobject_cast<const QPlainTextEdit*>(focus);
}

bool FromTouchpad(const QWheelEvent& event)
{
    // A null pointing device is treated as not a touchpad.
    const QPointingDevice* device = event.pointingDevice();
    return device && device->type() == QInputDevice::DeviceType::TouchPad;
}

}  // namespace

ViewNavigation::ViewNavigation(Graph& graph, GraphView& view, QWidget& window)
    : QObject(&view), graph_(graph), view_(view)
{
    // A click on the graph takes the keys from a text box on it.
    view.setFocusPolicy(Qt::ClickFocus);
    // The view is watched for its mouse, wheel and gesture events, and the window for its keys;
    // both go through eventFilter.
    view.installEventFilter(this);
    window.installEventFilter(this);
    connect(&view, &GraphView::Resized, this, &ViewNavigation::Resized);
}

bool ViewNavigation::eventFilter(QObject* watched, QEvent* event)
{
    // Mouse, wheel and gesture events are handled only when they come to the view. Key events from
    // either watched object go to Key or SpaceKey. A true result keeps the event from its target.
    if (watched == &view_) {
        switch (event->type()) {
        case QEvent::Wheel: return Wheel(static_cast<const QWheelEvent&>(*event));
        case QEvent::NativeGesture: return Gesture(static_cast<const QNativeGestureEvent&>(*event));
        case QEvent::MouseButtonPress: return Press(static_cast<const QMouseEvent&>(*event));
        case QEvent::MouseMove: return Move(static_cast<const QMouseEvent&>(*event));
        case QEvent::MouseButtonRelease: return Release(static_cast<const QMouseEvent&>(*event));
        default: break;
        }
    }
    if (event->type() == QEvent::KeyPress)
        return Key(static_cast<const QKeyEvent&>(*event));
    // Of the key releases, only Space matters.
    if (event->type() == QEvent::KeyRelease)
        return SpaceKey(static_cast<const QKeyEvent&>(*event), false);
    return QObject::eventFilter(watched, event);
}

bool ViewNavigation::Wheel(const QWheelEvent& event)
{
    const Qt::KeyboardModifiers keys = event.modifiers();
    // A touchpad scroll with pixel deltas pans the view. With Ctrl held it falls through to the
    // wheel zoom below.
    if (FromTouchpad(event) && !(keys & Qt::ControlModifier) && !event.pixelDelta().isNull()) {
        MoveByPixels(graph_.State(), event.pixelDelta());
        return true;
    }
    // Some systems turn the wheel with Shift or Alt into a sideways one.
    const QPoint angle = event.angleDelta();
    // One notch is 120 eighths of a degree, so notches = 1 and factor = 1/1.25 = 0,8: turning
    // forward zooms in. The vertical angle is preferred, and the horizontal one serves the
    // sideways turn.
    const double notches = (angle.y() != 0 ? angle.y() : angle.x()) / NotchAngle;
    const double factor = std::pow(NotchFactor, -notches);
    const bool xOnly = keys & Qt::ShiftModifier;
    const bool yOnly = keys & Qt::AltModifier;
    // Shift alone keeps y at factor 1 so that only x scales, and Alt alone does the reverse. Both
    // or neither scale both axes.
    ZoomAt(event.position(), yOnly && !xOnly ? 1 : factor, xOnly && !yOnly ? 1 : factor);
    return true;
}

bool ViewNavigation::Gesture(const QNativeGestureEvent& event)
{
    // The negated test also turns NaN away, as well as values at or below -1, which would make the
    // factor infinite or negative. A value of 0,25 gives factor 0,8, a zoom in.
    if (event.gestureType() != Qt::ZoomNativeGesture || !(event.value() > -1))
        return false;
    const double factor = 1 / (1 + event.value());
    ZoomAt(event.position(), factor, factor);
    return true;
}

// With "Rask zoom" off the left button drags the view; with it on, the left button with Space held
// does, and the mouse zoom does not see it.
bool ViewNavigation::Press(const QMouseEvent& event)
{
    // With "Rask zoom" off, every left press starts a drag; with it on, only a press while Space
    // is held does.
    if (event.button() != Qt::LeftButton || (graph_.QuickZoom() && !spaceHeld_))
        return false;
    // The pressed pixel and the view at that moment are kept, so each move is measured from the
    // start rather than added onto the last move.
    drag_ = Drag{event.position(), graph_.State()};
    view_.setCursor(Qt::ClosedHandCursor);
    // The event is consumed only with "Rask zoom" on, so the view's own handling does not also see
    // a Space drag.
    return graph_.QuickZoom();
}

bool ViewNavigation::Move(const QMouseEvent& event)
{
    // A move without the left button held, for instance after a release that never arrived, does
    // nothing.
    if (!drag_ || !(event.buttons() & Qt::LeftButton))
        return false;
    const QPointF moved = event.position() - drag_->from;
    MoveByPixels(drag_->view, moved);
    return graph_.QuickZoom();
}

bool ViewNavigation::Release(const QMouseEvent& event)
{
    if (!drag_ || event.button() != Qt::LeftButton)
        return false;
    drag_.reset();
    // The hand stays open while Space is still down, ready for the next drag.
    if (spaceHeld_)
        view_.setCursor(Qt::OpenHandCursor);
    else
        view_.unsetCursor();
    return graph_.QuickZoom();
}

bool ViewNavigation::Key(const QKeyEvent& event)
{
    // Combinations with Ctrl, Alt or Meta are not consumed here.
    if (TextBoxHasFocus() || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const GraphState& view = graph_.State();
    const double width = view.Xmaks - view.Xmin;
    const double height = view.Ymaks - view.Ymin;
    switch (event.key()) {
    // An arrow press moves the view by a tenth of its width or height: over -3,5 … 16,3, Left or
    // Right shifts x by 1,98.
    case Qt::Key_Left: Change(MovedBy(view, -ArrowStep * width, 0), MoveStep()); return true;
    case Qt::Key_Right: Change(MovedBy(view, ArrowStep * width, 0), MoveStep()); return true;
    case Qt::Key_Up: Change(MovedBy(view, 0, ArrowStep * height), MoveStep()); return true;
    case Qt::Key_Down: Change(MovedBy(view, 0, -ArrowStep * height), MoveStep()); return true;
    // + scales the ranges by 1/1.25 = 0,8, a zoom in, and - scales them by 1.25, a zoom out.
    case Qt::Key_Plus: Change(ZoomedAboutCentre(view, 1 / NotchFactor), ZoomStep()); return true;
    case Qt::Key_Minus: Change(ZoomedAboutCentre(view, NotchFactor), ZoomStep()); return true;
    case Qt::Key_Home: Change(StartView(view), {Tavik::tr("tilbake til startvisningen")}); return true;
    // Any other key goes on to SpaceKey, which consumes only Space.
    default: return SpaceKey(event, true);
    }
}

bool ViewNavigation::SpaceKey(const QKeyEvent& event, bool down)
{
    // Auto-repeats are ignored, so holding Space does not toggle the state. A release without a
    // recorded press is not consumed.
    if (event.key() != Qt::Key_Space || event.isAutoRepeat())
        return false;
    if (!down && !spaceHeld_)
        return false;
    spaceHeld_ = down;
    // During a drag the closed hand stays; Release then sets the cursor from spaceHeld_ when the
    // drag ends.
    if (!drag_) {
        if (down)
            view_.setCursor(Qt::OpenHandCursor);
        else
            view_.unsetCursor();
    }
    return true;
}

void ViewNavigation::Resized()
{
    // Nothing is done while the window is minimised. Otherwise the view is refitted to the view's
    // new pixel size through EqualScaledKeepingX.
    if (graph_.Content().equalScale && !view_.window()->isMinimized())
        Change(EqualScaledKeepingX(graph_.State(), PixelSizeOf(view_)),
               {Tavik::tr("Lik skala på aksene"), UndoStep::ViewNudging});
}

void ViewNavigation::ZoomAt(QPointF device, double xFactor, double yFactor)
{
    // Equal scales stay equal only when both ranges scale alike.
    if (graph_.Content().equalScale)
        xFactor = yFactor = (xFactor != 1 ? xFactor : yFactor);
    const GraphState& view = graph_.State();
    // The mathematical point under the pointer stays where it is while the ranges scale about it.
    const QPointF fixed = GraphPointAt(view, PixelSizeOf(view_), device);
    Change(ZoomedAbout(view, fixed.x(), fixed.y(), xFactor, yFactor), ZoomStep());
}

// The view `from` moved so that the graph follows the pointer moved by `pixels`.
void ViewNavigation::MoveByPixels(const GraphState& from, QPointF pixels)
{
    const PixelSize size = PixelSizeOf(view_);
    // Dragging right moves the view left: 50 pixels across a 500-pixel-wide area showing 10 units
    // give dx = -1. Pixel rows grow downward, so y keeps the pixel's sign.
    const double dx = -pixels.x() / size.width * (from.Xmaks - from.Xmin);
    const double dy = pixels.y() / size.height * (from.Ymaks - from.Ymin);
    Change(MovedBy(from, dx, dy), MoveStep());
}

void ViewNavigation::Change(const GraphState& view, const UndoStep& step)
{
    ChangeView(graph_, view_, view, step);
}
