// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTesting.h"

#include "dialogs/AkseInput.h"
#include "graph/AxisScale.h"
#include "platform/Surface.h"
#include "window/ZoomLine.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The coordinates are mathematical, with y pointing up. At negates y for ToDevice.
struct Point {
    double x;
    double y;  // mathematical y
};

// The window's mouse events, each handled in a turn of the event loop of its own as the pupil's are,
// so that a zoom is drawn before the next event arrives.
class MouseZoomTest : public testing::Test {
protected:
    MouseZoomTest() { EXPECT_TRUE(QTest::qWaitForWindowExposed(&w)); }

    QPoint At(Point p) { return w.surface().ToDevice(p.x, -p.y).toPoint(); }
    void Press(Qt::MouseButton button, Point p)
    {
        // Each press and release is followed by processEvents, so each is handled in a turn of its
        // own.
        QTest::mousePress(w.graphView(), button, {}, At(p));
        QCoreApplication::processEvents();
    }
    void MoveTo(Point p) { QTest::mouseMove(w.graphView(), At(p)); }
    void Release(Qt::MouseButton button, Point p) { ReleaseAt(button, At(p)); }
    // ReleaseAt takes a raw device point, so a release can be placed outside the graph view.
    void ReleaseAt(Qt::MouseButton button, QPoint device)
    {
        QTest::mouseRelease(w.graphView(), button, {}, device);
        QCoreApplication::processEvents();
    }
    void Drag(Qt::MouseButton button, Point from, Point to)
    {
        Press(button, from);
        MoveTo(to);
        Release(button, to);
    }
    void Click(Qt::MouseButton button, Point p)
    {
        Press(button, p);
        Release(button, p);
    }

    // The document's axis texts, which the axis dialog shows.
    QStringList AxisTexts()
    {
        const AxisFields& a = w.graph().Axes();
        // The order is the range fields and then the units: MiniX, MaksiX, MiniY, MaksiY, EnhetX,
        // EnhetY.
        return {a.MiniX, a.MaksiX, a.MiniY, a.MaksiY, a.EnhetX, a.EnhetY};
    }
    const GraphState& View() { return w.graph().State(); }
    void ExpectView(double xmin, double xmaks, double ymin, double ymaks, double xenh, double yenh)
    {
        // The range is allowed 1e-12 for arithmetic error; the units must match to within a few
        // ulps.
        EXPECT_NEAR(View().Xmin, xmin, 1e-12);
        EXPECT_NEAR(View().Xmaks, xmaks, 1e-12);
        EXPECT_NEAR(View().Ymin, ymin, 1e-12);
        EXPECT_NEAR(View().Ymaks, ymaks, 1e-12);
        EXPECT_DOUBLE_EQ(View().Xenh, xenh);
        EXPECT_DOUBLE_EQ(View().Yenh, yenh);
    }
    void SetView(double xmin, double xmaks, double ymin, double ymaks)
    {
        GraphState view = View();
        view.Xmin = xmin;
        view.Xmaks = xmaks;
        view.Ymin = ymin;
        view.Ymaks = ymaks;
        // VelgXenhet and VelgYenhet derive the units for the new range. WithView then puts the
        // view into the content, and Change replaces that content.
        VelgXenhet(view);
        VelgYenhet(view);
        w.graph().Change(WithView(w.graph().Content(), view));
        QCoreApplication::processEvents();
    }
    // The sides of the rubber rectangle, in the order the zoom makes them: Zoomh1, Zoomh2, Zoomv1, Zoomv2.
    QList<ZoomLine*> ZoomLines() { return w.graphView()->findChildren<ZoomLine*>(); }
    bool AnyZoomLineVisible()
    {
        for (const ZoomLine* line : ZoomLines())
            if (line->isVisible())
                return true;
        return false;
    }

    ShownWindow w;
};

struct DragCase {
    const char* name;
    Point from;
    Point to;
};

class ZoomDragTest : public MouseZoomTest, public testing::WithParamInterface<DragCase> {};

TEST_P(ZoomDragTest, SnapsTheRectangleOutwardsToTheOldTicks)
{
    Drag(Qt::LeftButton, GetParam().from, GetParam().to);
    ExpectView(2, 6, 1, 5, 0.5, 0.5);
    EXPECT_EQ(AxisTexts(), (QStringList{"2", "6", "1", "5", "0,5", "0,5"}));
}

// The lambda names each instance after its case, for example "Corners/ZoomDragTest.Reversed/…".
INSTANTIATE_TEST_SUITE_P(Corners, ZoomDragTest,
                         testing::Values(DragCase{"UpperRightward", {2.3, 1.4}, {5.6, 4.2}},
                                         DragCase{"LowerRightToUpperLeft", {5.6, 1.4}, {2.3, 4.2}},
                                         DragCase{"Reversed", {5.6, 4.2}, {2.3, 1.4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseZoomTest, ClickZoomsIntoTheUnitCellWidenedByOnePointTwoNewUnits)
{
    // The click at (2.5, 3.5) lies in the cell 2 to 3 by 3 to 4. The new unit is 0.1, and the cell
    // widens by 0.12 on each side: 2 - 0.12 = 1.88, 3 + 0.12 = 3.12, 3 - 0.12 = 2.88, 4 + 0.12 =
    // 4.12.
    Click(Qt::LeftButton, {2.5, 3.5});
    ExpectView(1.88, 3.12, 2.88, 4.12, 0.1, 0.1);
    EXPECT_EQ(AxisTexts(), (QStringList{"1,88", "3,12", "2,88", "4,12", "0,1", "0,1"}));
}

TEST_F(MouseZoomTest, RightButtonZoomsFarOutAroundTheOrigin)
{
    // The clicked point does not matter; the far view is centred on the origin with unit 10.
    Click(Qt::RightButton, {2.5, 3.5});
    ExpectView(-59.4, 59.4, -56, 56, 10, 10);
    EXPECT_EQ(AxisTexts(), (QStringList{"-59,4", "59,4", "-56", "56", "10", "10"}));
    EXPECT_FALSE(AnyZoomLineVisible());
}

TEST_F(MouseZoomTest, MiddleButtonZoomsWithoutARectangleFollowing)
{
    Press(Qt::MiddleButton, {2.3, 1.4});
    QTest::mouseMove(w.graphView(), At({5.6, 4.2}));
    // During a middle drag the first side stays at most 2 px wide, yet the release still zooms to
    // the dragged rectangle.
    EXPECT_LE(ZoomLines()[0]->width(), 2) << "the rectangle must not follow the middle button";
    Release(Qt::MiddleButton, {5.6, 4.2});
    ExpectView(2, 6, 1, 5, 0.5, 0.5);
}

TEST_F(MouseZoomTest, DottedRectangleFollowsTheLeftDragAndGoesAtRelease)
{
    const QPoint from = At({2.3, 1.4});
    const QPoint to = At({5.6, 4.2});
    Press(Qt::LeftButton, {2.3, 1.4});
    MoveTo({5.6, 4.2});
    ASSERT_TRUE(AnyZoomLineVisible());
    ASSERT_EQ(ZoomLines().size(), 4);
    // The rectangle runs from the press point to the current point, so its top lies on the press
    // row and its right side on the current column.
    const QRect top = ZoomLines()[0]->geometry();  // Zoomh1 runs along the press row
    EXPECT_NEAR(top.left(), from.x(), 1);
    EXPECT_NEAR(top.right(), to.x(), 1);
    EXPECT_NEAR(top.top(), from.y(), 1);
    const QRect side = ZoomLines()[3]->geometry();  // Zoomv2 runs down the current column
    EXPECT_NEAR(side.left(), to.x(), 1);
    EXPECT_NEAR(side.top(), to.y(), 1);
    EXPECT_NEAR(side.bottom(), from.y(), 1);
    Release(Qt::LeftButton, {5.6, 4.2});
    EXPECT_FALSE(AnyZoomLineVisible());
}

TEST_F(MouseZoomTest, AfterCtrlZSwitchedRaskZoomOffALeftDragMovesTheViewInsteadOfZooming)
{
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // After Ctrl+Z quick zoom is off. A left drag then shows no rectangle and pans, and the right
    // click after it does not zoom either.
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(MenuItem(w, "Rask zoom (av/på)").isChecked());
    ASSERT_FALSE(w.graph().QuickZoom());
    Press(Qt::LeftButton, {2.3, 1.4});
    MoveTo({5.6, 4.2});
    EXPECT_FALSE(AnyZoomLineVisible());
    Release(Qt::LeftButton, {5.6, 4.2});
    Click(Qt::RightButton, {1, 1});
    // No zoom: the left drag moved the view with the pointer, its size and units as they were.
    EXPECT_NEAR(View().Xmaks - View().Xmin, 19.8, 1e-9);
    EXPECT_NEAR(View().Ymaks - View().Ymin, 14, 1e-9);
    EXPECT_NEAR(View().Xmin, -3.5 - 3.3, 0.05);
    EXPECT_NEAR(View().Ymin, -3.3 - 2.8, 0.05);
    EXPECT_EQ(AxisTexts().mid(4), (QStringList{"1", "1"}));
}

TEST_F(MouseZoomTest, AnotherButtonDuringADragIsIgnored)
{
    Press(Qt::LeftButton, {2.3, 1.4});
    MoveTo({5.6, 4.2});
    // Right and middle clicks during the left drag change nothing; only the left release zooms.
    Click(Qt::RightButton, {5.6, 4.2});
    Click(Qt::MiddleButton, {5.6, 4.2});
    ExpectView(-3.5, 16.3, -3.3, 10.7, 1, 1);
    Release(Qt::LeftButton, {5.6, 4.2});
    ExpectView(2, 6, 1, 5, 0.5, 0.5);
}

TEST_F(MouseZoomTest, APressAfterALostReleaseStartsAfresh)
{
    // The press signal is emitted with no matching release. The next full drag must zoom as if
    // that press had not happened.
    emit w.graphView()->MousePressed(1, 9, -9);  // its release never arrives
    Drag(Qt::LeftButton, {2.3, 1.4}, {5.6, 4.2});
    ExpectView(2, 6, 1, 5, 0.5, 0.5);
}

TEST_F(MouseZoomTest, WritesTheRangeOnlyIntoFunctionSlotsThatFollowTheWholeAxis)
{
    // Slot 1 has its own range with AlleX off, so the zoom must leave 0 to 1 alone and write 2 to
    // 6 only into slots that follow the axis.
    w.graph().Edit([](GraphContent& content) {
        content.functions[1].AlleX = false;
        content.functions[1].FXfra = QStringLiteral("0");
        content.functions[1].FXtil = QStringLiteral("1");
    });
    Drag(Qt::LeftButton, {2.3, 1.4}, {5.6, 4.2});
    EXPECT_EQ(w.graph().Slot(0).FXfra, "2");
    EXPECT_EQ(w.graph().Slot(2).FXtil, "6");
    EXPECT_EQ(w.graph().Slot(1).FXfra, "0");
    EXPECT_EQ(w.graph().Slot(1).FXtil, "1");
}

TEST_F(MouseZoomTest, AnOpenAxisDialogShowsTheZoomedView)
{
    MenuItem(w, "Aksene").trigger();
    AkseInput& axes = Only<AkseInput>(w);
    // A font size still being typed must survive the update that writes the zoomed range and units
    // into the dialog.
    axes.XFontSt->setText("14");  // being typed
    Drag(Qt::LeftButton, {2.3, 1.4}, {5.6, 4.2});
    EXPECT_EQ((QStringList{axes.MiniX->text(), axes.MaksiX->text(), axes.MiniY->text(), axes.MaksiY->text(),
                           axes.EnhetX->text(), axes.EnhetY->text(), axes.XFontSt->text()}),
              (QStringList{"2", "6", "1", "5", "0,5", "0,5", "14"}));
}

// Start view: x ticks -3 ... 16 and y ticks -3 ... 10 leave a strip at every edge.
TEST_F(MouseZoomTest, RectangleIntoTheStripsBeyondTheOutermostTicksTakesTheNextTickBeyond)
{
    // -3.4 and -3.2 lie in the strips past the tick -3, so they snap to -4. 16.2 lies past 16,
    // giving 17, and 10.6 lies past 10, giving 11.
    Drag(Qt::LeftButton, {-3.4, -3.2}, {16.2, 10.6});
    ExpectView(-4, 17, -4, 11, 1, 1);
}

TEST_F(MouseZoomTest, ReleaseOutsideTheWindowGivesAUsableView)
{
    Press(Qt::LeftButton, {2.3, 1.4});
    // The release lands right of and above the view. The result must still contain the press point
    // and have positive units.
    ReleaseAt(Qt::LeftButton, QPoint(w.graphView()->width() + 200, -150));
    EXPECT_GT(View().Xmaks, 16.3);
    EXPECT_GT(View().Ymaks, 10.7);
    EXPECT_LT(View().Xmin, 2.3);
    EXPECT_GT(View().Xenh, 0);
    EXPECT_GT(View().Yenh, 0);
}

TEST_F(MouseZoomTest, RepeatedZoomsKeepAUsableView)
{
    // A hundred right clicks each zoom further out and must keep a finite, ordered range.
    for (int i = 0; i < 100; ++i)
        Click(Qt::RightButton, {0, 0});
    EXPECT_TRUE(std::isfinite(View().Xmaks) && std::isfinite(View().Ymaks));
    EXPECT_GT(View().Xmaks, View().Xmin);
    for (int i = 0; i < 100; ++i)
        Click(Qt::LeftButton, {(View().Xmin + View().Xmaks) / 2 + View().Xenh / 3,
                               (View().Ymin + View().Ymaks) / 2 + View().Yenh / 3});
    EXPECT_GT(View().Xmaks, View().Xmin);
    EXPECT_GT(View().Ymaks, View().Ymin);
    EXPECT_GT(View().Xenh, 0);
    EXPECT_GT(View().Yenh, 0);
}

TEST_F(MouseZoomTest, ZoomOutThatWouldOverflowKeepsTheView)
{
    // Both ranges are equal, so Yenh is expected to equal Xenh.
    SetView(-5e307, 5e307, -5e307, 5e307);
    const double xenh = View().Xenh;
    // Zooming out from ±5e307 would pass the largest double, so the view must stay exactly as it
    // was.
    Click(Qt::RightButton, {0, 0});
    ExpectView(-5e307, 5e307, -5e307, 5e307, xenh, xenh);
}

TEST_F(MouseZoomTest, ZoomInBelowWhatDoublesResolveKeepsTheView)
{
    // A range of 1e-306 is close to the smallest normal double. Zooming in again must leave the
    // range and the unit untouched.
    SetView(0, 1e-306, 0, 1e-306);
    const double xmaks = View().Xmaks;
    const double unit = View().Xenh;
    Click(Qt::LeftButton, {xmaks / 2, xmaks / 2});
    EXPECT_EQ(View().Xmin, 0);
    EXPECT_EQ(View().Xmaks, xmaks);
    EXPECT_EQ(View().Xenh, unit);
}

}  // namespace

// A press far outside the window (in a view zoomed far out since) puts an end beyond any pixel a
// widget can have: the line still covers the part of it on screen.
TEST(ZoomLineTest, EndsFarBeyondTheWindowGiveALineOverThePartOnScreen)
{
    // A bare 400 × 300 widget hosts the line, so its clipping is tested without a window.
    QWidget graph;
    graph.resize(400, 300);
    ZoomLine line(&graph);
    // The far end lies at x 1e12. The line keeps its near end at (10, 20) and reaches at least to
    // the widget's right edge, x 400.
    line.SetEnds(QPointF(10, 20), QPointF(1e12, 20));
    EXPECT_EQ(line.geometry().topLeft(), QPoint(10, 20));
    EXPECT_GE(line.geometry().right(), 400);
    // With the far end on the left, the line starts at or before x 0 and ends exactly at x 10.
    line.SetEnds(QPointF(-3e15, 20), QPointF(10, 20));
    EXPECT_LE(line.geometry().left(), 0);
    EXPECT_EQ(line.geometry().right(), 10);
}
