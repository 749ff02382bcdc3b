// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTesting.h"

#include "platform/Surface.h"
#include "window/ViewNavigation.h"

#include <QApplication>
#include <QLineEdit>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The window's graph, driven by the wheel, the mouse and the keys, each event handled in a turn of
// the event loop of its own so that its redraw is drawn before the next arrives.
class ViewNavigationTest : public testing::Test {
protected:
    // The window is activated and awaited so that Key clicks sent to it reach its key handling.
    ViewNavigationTest()
    {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    const GraphState& View() { return w.graph().State(); }
    double Width() { return View().Xmaks - View().Xmin; }
    double Height() { return View().Ymaks - View().Ymin; }
    // The mathematical point under a pixel, and the pixel of a point, as drawn now.
    QPointF PointAt(QPoint pixel)
    {
        // The surface's user y grows downward, so it is negated to give the mathematical y.
        // PixelOf applies the same flip in reverse.
        const QPointF user = w.surface().ToUser(pixel);
        return {user.x(), -user.y()};
    }
    QPointF PixelOf(QPointF point) { return w.surface().ToDevice(point.x(), -point.y()); }

    // The angle goes into the vertical angle delta and the pixel delta is passed separately, so a
    // touchpad can be imitated with both. The event is sent at once, then the loop is turned so
    // its redraw is drawn.
    void Wheel(QPoint at, int angle, Qt::KeyboardModifiers keys = {}, QPoint pixels = {},
               const QPointingDevice* device = QPointingDevice::primaryPointingDevice())
    {
        QWheelEvent event(at, w.graphView()->mapToGlobal(at), pixels, QPoint(0, angle), Qt::NoButton, keys,
                          Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized, device);
        QApplication::sendEvent(w.graphView(), &event);
        QCoreApplication::processEvents();
    }
    // The halfway move gets its own turn of the loop, so the view handles a move in the middle of
    // the drag before the final move and release.
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(w.graphView(), Qt::LeftButton, {}, from);
        QTest::mouseMove(w.graphView(), (from + to) / 2);
        QCoreApplication::processEvents();
        QTest::mouseMove(w.graphView(), to);
        QTest::mouseRelease(w.graphView(), Qt::LeftButton, {}, to);
        QCoreApplication::processEvents();
    }
    void Key(int key, QWidget* target = nullptr)
    {
        QTest::keyClick(target ? target : &w, static_cast<Qt::Key>(key));
        QCoreApplication::processEvents();
    }
    // Undoes the last step on the graph's undo stack and lets the redraw follow.
    void Undo()
    {
        w.graph().History().undo();
        QCoreApplication::processEvents();
    }

    ShownWindow w;
};

}  // namespace

TEST_F(ViewNavigationTest, AWheelNotchZoomsAboutThePointerWhichStaysUnderItToAPixel)
{
    // xFactor and yFactor are the expected ratios of the new width and height to the old. Each is
    // NotchFactor to the power of minus angle over 120. For example, 360 gives the power -3, and
    // -120 widens by NotchFactor.
    struct Case {
        QPoint pointer;
        int angle;
        Qt::KeyboardModifiers keys;
        double xFactor, yFactor;
    };
    const Case cases[] = {
        {{237, 411}, 120, {}, 1 / NotchFactor, 1 / NotchFactor},
        {{5, 660}, -120, {}, NotchFactor, NotchFactor},
        {{850, 17}, 360, {}, std::pow(NotchFactor, -3), std::pow(NotchFactor, -3)},
        {{400, 300}, 120, Qt::ShiftModifier, 1 / NotchFactor, 1},
        {{613, 99}, -120, Qt::AltModifier, 1, NotchFactor},
        {{300, 500}, 60, {}, 1 / std::sqrt(NotchFactor), 1 / std::sqrt(NotchFactor)},  // half a notch, as a touchpad gives
    };
    for (const Case& c : cases) {
        // Every case has a different pointer x, so the x alone identifies a failing case.
        SCOPED_TRACE(c.pointer.x());
        const QPointF under = PointAt(c.pointer);
        const double width = Width(), height = Height();
        Wheel(c.pointer, c.angle, c.keys);
        EXPECT_NEAR(Width() / width, c.xFactor, 1e-4);
        EXPECT_NEAR(Height() / height, c.yFactor, 1e-4);
        // The point that was under the pointer before the zoom must still be drawn within a pixel
        // of it.
        const QPointF now = PixelOf(under);
        EXPECT_NEAR(now.x(), c.pointer.x(), 1.0);
        EXPECT_NEAR(now.y(), c.pointer.y(), 1.0);
    }
}

TEST_F(ViewNavigationTest, APinchAndATouchpadsScrollWithCtrlZoomAndItsPlainScrollMoves)
{
    const QPoint at(450, 350);
    const QPointF under = PointAt(at);
    const QPointingDevice touchpad(QStringLiteral("touchpad"), 77, QInputDevice::DeviceType::TouchPad,
                                   QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 2, 0);
    // A pinch value of 0.25 is expected to divide the width by 1.25. The start width is 16.3 -
    // (-3.5) = 19.8.
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, &touchpad, 2, at, at, w.graphView()->mapToGlobal(at), 0.25, {});
    QApplication::sendEvent(w.graphView(), &pinch);
    QCoreApplication::processEvents();
    EXPECT_NEAR(Width(), 19.8 / 1.25, 1e-3);
    EXPECT_NEAR(PixelOf(under).x(), at.x(), 1.0);

    // A Ctrl-scroll from the touchpad is expected to zoom by the same 1.25 again, not by a wheel
    // notch.
    Wheel(at, 120, Qt::ControlModifier, QPoint(0, 10), &touchpad);
    EXPECT_NEAR(Width(), 19.8 / 1.25 / 1.25, 1e-3);

    // Two fingers without Ctrl move the graph with them.
    const double width = Width();
    // Without Ctrl, the scroll moves the graph by its pixel delta: 30 right and 20 up. The angle
    // is ignored and the width is unchanged.
    Wheel(at, 120, {}, QPoint(30, -20), &touchpad);
    EXPECT_NEAR(Width(), width, 1e-9);
    EXPECT_NEAR(PixelOf(under).x(), at.x() + 30, 1.0);
    EXPECT_NEAR(PixelOf(under).y(), at.y() - 20, 1.0);
}

TEST_F(ViewNavigationTest, ABurstOfWheelNotchesIsOneStepThatAngreTakesBack)
{
    // The four notches come one right after another, so they must merge into one undo step named
    // "zoom". One undo returns to the start view and leaves nothing to undo.
    for (int i = 0; i < 4; ++i)
        Wheel({300, 200}, 120);
    EXPECT_EQ(w.graph().History().undoText(), QStringLiteral("zoom"));
    Undo();
    ExpectStartView(View());
    EXPECT_FALSE(w.graph().History().canUndo());
}

TEST_F(ViewNavigationTest, WithRaskZoomOffALeftDragMovesTheGraphWithThePointer)
{
    w.graph().Edit([](GraphContent& content) { content.RZoom = false; });
    const QPoint from(200, 300), to(520, 120);
    const QPointF grabbed = PointAt(from);
    // The units per pixel are taken before the drag, for comparison with the moved view.
    const double xPerPixel = Width() / w.graphView()->width();
    const double yPerPixel = Height() / w.graphView()->height();
    Drag(from, to);
    // The pointer moved 320 pixels right, so Xmin drops by that many pixels' worth of x.
    EXPECT_NEAR(View().Xmin, -3.5 - 320 * xPerPixel, 1e-4);
    EXPECT_NEAR(View().Ymin, -3.3 - 180 * yPerPixel, 1e-4);  // the pointer went up, the graph with it
    EXPECT_NEAR(Width(), 19.8, 1e-9);
    EXPECT_EQ(View().Xenh, 1);
    EXPECT_NEAR(PixelOf(grabbed).x(), to.x(), 0.5);
    EXPECT_NEAR(PixelOf(grabbed).y(), to.y(), 0.5);
    Undo();
    ExpectStartView(View());
}

TEST_F(ViewNavigationTest, WithRaskZoomOnSpaceAndALeftDragMoveTheGraphInsteadOfZooming)
{
    // Quick zoom is on by default. Holding Space turns the left drag into panning, and the
    // 100-pixel horizontal drag moves only x.
    ASSERT_TRUE(w.graph().QuickZoom());
    QTest::keyPress(&w, Qt::Key_Space);
    Drag({200, 300}, {300, 300});
    QTest::keyRelease(&w, Qt::Key_Space);
    EXPECT_NEAR(Width(), 19.8, 1e-9);
    EXPECT_NEAR(View().Xmin, -3.5 - 100 * Width() / w.graphView()->width(), 1e-4);
    EXPECT_NEAR(View().Ymin, -3.3, 1e-9);
    // Without Space the left drag zooms as ever.
    Drag({200, 300}, {300, 400});
    EXPECT_LT(Width(), 19.8 / 2);
}

TEST_F(ViewNavigationTest, ArrowsMoveByATenthPlusAndMinusZoomAboutTheMiddleAndHomeGoesBack)
{
    // Right moves by a tenth of the width, 19.8 / 10 = 1.98. Up moves by a tenth of the height,
    // (10.7 + 3.3) / 10 = 1.4.
    Key(Qt::Key_Right);
    EXPECT_NEAR(View().Xmin, -3.5 + 1.98, 1e-9);
    Key(Qt::Key_Up);
    EXPECT_NEAR(View().Ymin, -3.3 + 1.4, 1e-9);
    Key(Qt::Key_Left);
    Key(Qt::Key_Down);
    EXPECT_NEAR(View().Xmin, -3.5, 1e-9);
    EXPECT_NEAR(View().Ymin, -3.3, 1e-9);
    // Plus keeps the middle fixed: x stays centred on (-3.5 + 16.3) / 2 = 6.4 and y on (-3.3 +
    // 10.7) / 2 = 3.7. One Plus and two Minus leave a net widening by NotchFactor.
    Key(Qt::Key_Plus);
    EXPECT_NEAR(Width(), 19.8 / NotchFactor, 1e-9);
    EXPECT_NEAR(View().Xmin + View().Xmaks, 2 * 6.4, 1e-9);
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    EXPECT_NEAR(Width(), 19.8 * NotchFactor, 1e-9);
    EXPECT_NEAR(View().Ymin + View().Ymaks, 2 * 3.7, 1e-9);
    Key(Qt::Key_Home);
    ExpectStartView(View());
}

TEST_F(ViewNavigationTest, KeysTypedInATextBoxStayThere)
{
    // The box is a focused child of the graph view and every key is sent to it. Only Plus and
    // Minus type characters, so the text becomes "+-" while the view stays at the start.
    auto* box = new QLineEdit(w.graphView());
    box->show();
    box->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
    for (const int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Home, Qt::Key_Left})
        Key(key, box);
    ExpectStartView(View());
    EXPECT_EQ(box->text(), QStringLiteral("+-"));
}
