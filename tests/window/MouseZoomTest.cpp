// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TavikWindow.h"
#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "graph/AxisScale.h"
#include "platform/Surface.h"
#include "window/GraphView.h"
#include "window/ZoomLine.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Point {
    double x;
    double y;  // mathematical y
};

class MouseZoomTest : public testing::Test {
protected:
    MouseZoomTest()
    {
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    QPoint At(Point p) { return w.surface().ToDevice(p.x, -p.y).toPoint(); }
    void Press(Qt::MouseButton button, Point p) { QTest::mousePress(&w.graph(), button, {}, At(p)); }
    void MoveTo(Point p) { QTest::mouseMove(&w.graph(), At(p)); }
    void Release(Qt::MouseButton button, Point p) { QTest::mouseRelease(&w.graph(), button, {}, At(p)); }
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

    QStringList AxisFields()
    {
        AkseInput& a = w.akseInput();
        return {a.MiniX->text(), a.MaksiX->text(), a.MiniY->text(), a.MaksiY->text(), a.EnhetX->text(),
                a.EnhetY->text()};
    }
    void ExpectView(double xmin, double xmaks, double ymin, double ymaks, double xenh, double yenh)
    {
        EXPECT_NEAR(w.Xmin, xmin, 1e-12);
        EXPECT_NEAR(w.Xmaks, xmaks, 1e-12);
        EXPECT_NEAR(w.Ymin, ymin, 1e-12);
        EXPECT_NEAR(w.Ymaks, ymaks, 1e-12);
        EXPECT_DOUBLE_EQ(w.Xenh, xenh);
        EXPECT_DOUBLE_EQ(w.Yenh, yenh);
    }
    void SetView(double xmin, double xmaks, double ymin, double ymaks)
    {
        w.Xmin = xmin;
        w.Xmaks = xmaks;
        w.Ymin = ymin;
        w.Ymaks = ymaks;
        VelgXenhet(w);
        VelgYenhet(w);
        w.Oppdater(Hva::alt);
    }
    bool AnyZoomLineVisible()
    {
        for (const ZoomLine* line : w.ZoomLines)
            if (line->isVisible())
                return true;
        return false;
    }

    TavikWindow w;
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
    EXPECT_EQ(AxisFields(), (QStringList{"2", "6", "1", "5", "0,5", "0,5"}));
}

INSTANTIATE_TEST_SUITE_P(Corners, ZoomDragTest,
                         testing::Values(DragCase{"UpperRightward", {2.3, 1.4}, {5.6, 4.2}},
                                         DragCase{"LowerRightToUpperLeft", {5.6, 1.4}, {2.3, 4.2}},
                                         DragCase{"Reversed", {5.6, 4.2}, {2.3, 1.4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseZoomTest, ClickZoomsIntoTheUnitCellWidenedByOnePointTwoNewUnits)
{
    Click(Qt::LeftButton, {2.5, 3.5});
    ExpectView(1.88, 3.12, 2.88, 4.12, 0.1, 0.1);
    EXPECT_EQ(AxisFields(), (QStringList{"1,88", "3,12", "2,88", "4,12", "0,1", "0,1"}));
}

TEST_F(MouseZoomTest, RightButtonZoomsFarOutAroundTheOrigin)
{
    Click(Qt::RightButton, {2.5, 3.5});
    ExpectView(-59.4, 59.4, -56, 56, 10, 10);
    EXPECT_EQ(AxisFields(), (QStringList{"-59,4", "59,4", "-56", "56", "10", "10"}));
    EXPECT_FALSE(AnyZoomLineVisible());
}

TEST_F(MouseZoomTest, MiddleButtonZoomsWithoutARectangleFollowing)
{
    Press(Qt::MiddleButton, {2.3, 1.4});
    QTest::mouseMove(&w.graph(), At({5.6, 4.2}));
    EXPECT_LE(w.ZoomLines[0]->width(), 2) << "the rectangle must not follow the middle button";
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
    const QRect top = w.ZoomLines[0]->geometry();  // Zoomh1 runs along the press row
    EXPECT_NEAR(top.left(), from.x(), 1);
    EXPECT_NEAR(top.right(), to.x(), 1);
    EXPECT_NEAR(top.top(), from.y(), 1);
    const QRect side = w.ZoomLines[3]->geometry();  // Zoomv2 runs down the current column
    EXPECT_NEAR(side.left(), to.x(), 1);
    EXPECT_NEAR(side.top(), to.y(), 1);
    EXPECT_NEAR(side.bottom(), from.y(), 1);
    Release(Qt::LeftButton, {5.6, 4.2});
    EXPECT_FALSE(AnyZoomLineVisible());
}

TEST_F(MouseZoomTest, NothingHappensAfterCtrlZSwitchedRaskZoomOff)
{
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(w.RZoom->isChecked());
    Press(Qt::LeftButton, {2.3, 1.4});
    MoveTo({5.6, 4.2});
    EXPECT_FALSE(AnyZoomLineVisible());
    Release(Qt::LeftButton, {5.6, 4.2});
    Click(Qt::RightButton, {1, 1});
    ExpectView(-3.5, 16.3, -3.3, 10.7, 1, 1);
    EXPECT_EQ(AxisFields(), (QStringList{"-3,5", "16,3", "-3,3", "10,7", "1", "1"}));
}

TEST_F(MouseZoomTest, AnotherButtonDuringADragIsIgnored)
{
    Press(Qt::LeftButton, {2.3, 1.4});
    MoveTo({5.6, 4.2});
    Click(Qt::RightButton, {5.6, 4.2});
    Click(Qt::MiddleButton, {5.6, 4.2});
    ExpectView(-3.5, 16.3, -3.3, 10.7, 1, 1);
    Release(Qt::LeftButton, {5.6, 4.2});
    ExpectView(2, 6, 1, 5, 0.5, 0.5);
}

TEST_F(MouseZoomTest, APressAfterALostReleaseStartsAfresh)
{
    w.graph().MousePressed(1, 9, -9);  // its release never arrives
    Drag(Qt::LeftButton, {2.3, 1.4}, {5.6, 4.2});
    ExpectView(2, 6, 1, 5, 0.5, 0.5);
}

TEST_F(MouseZoomTest, WritesTheRangeOnlyIntoFunctionSlotsThatFollowTheWholeAxis)
{
    FInput& f = w.fInput();
    f.AlleX[1]->setChecked(false);
    f.FXfra[1]->setText("0");
    f.FXtil[1]->setText("1");
    Drag(Qt::LeftButton, {2.3, 1.4}, {5.6, 4.2});
    EXPECT_EQ(f.FXfra[0]->text(), "2");
    EXPECT_EQ(f.FXtil[2]->text(), "6");
    EXPECT_EQ(f.FXfra[1]->text(), "0");
    EXPECT_EQ(f.FXtil[1]->text(), "1");
}

// Start view: x ticks -3 ... 16 and y ticks -3 ... 10 leave a strip at every edge.
TEST_F(MouseZoomTest, RectangleIntoTheStripsBeyondTheOutermostTicksTakesTheNextTickBeyond)
{
    Drag(Qt::LeftButton, {-3.4, -3.2}, {16.2, 10.6});
    ExpectView(-4, 17, -4, 11, 1, 1);
}

TEST_F(MouseZoomTest, ReleaseOutsideTheWindowGivesAUsableView)
{
    Press(Qt::LeftButton, {2.3, 1.4});
    QTest::mouseRelease(&w.graph(), Qt::LeftButton, {}, QPoint(w.graph().width() + 200, -150));
    EXPECT_GT(w.Xmaks, 16.3);
    EXPECT_GT(w.Ymaks, 10.7);
    EXPECT_LT(w.Xmin, 2.3);
    EXPECT_GT(w.Xenh, 0);
    EXPECT_GT(w.Yenh, 0);
}

TEST_F(MouseZoomTest, RepeatedZoomsKeepAUsableView)
{
    for (int i = 0; i < 100; ++i)
        Click(Qt::RightButton, {0, 0});
    EXPECT_TRUE(std::isfinite(w.Xmaks) && std::isfinite(w.Ymaks));
    EXPECT_GT(w.Xmaks, w.Xmin);
    for (int i = 0; i < 100; ++i)
        Click(Qt::LeftButton, {(w.Xmin + w.Xmaks) / 2 + w.Xenh / 3, (w.Ymin + w.Ymaks) / 2 + w.Yenh / 3});
    EXPECT_GT(w.Xmaks, w.Xmin);
    EXPECT_GT(w.Ymaks, w.Ymin);
    EXPECT_GT(w.Xenh, 0);
    EXPECT_GT(w.Yenh, 0);
}

TEST_F(MouseZoomTest, ZoomOutThatWouldOverflowKeepsTheView)
{
    SetView(-5e307, 5e307, -5e307, 5e307);
    const double xenh = w.Xenh;
    Click(Qt::RightButton, {0, 0});
    ExpectView(-5e307, 5e307, -5e307, 5e307, xenh, xenh);
}

TEST_F(MouseZoomTest, ZoomInBelowWhatDoublesResolveKeepsTheView)
{
    SetView(0, 1e-306, 0, 1e-306);
    const double xmaks = w.Xmaks;
    const double unit = w.Xenh;
    Click(Qt::LeftButton, {xmaks / 2, xmaks / 2});
    EXPECT_EQ(w.Xmin, 0);
    EXPECT_EQ(w.Xmaks, xmaks);
    EXPECT_EQ(w.Xenh, unit);
}

}  // namespace

// A press far outside the window (in a view zoomed far out since) puts an end beyond any pixel a
// widget can have: the line still covers the part of it on screen.
TEST(ZoomLineTest, EndsFarBeyondTheWindowGiveALineOverThePartOnScreen)
{
    QWidget graph;
    graph.resize(400, 300);
    ZoomLine line(&graph);
    line.SetEnds(QPointF(10, 20), QPointF(1e12, 20));
    EXPECT_EQ(line.geometry().topLeft(), QPoint(10, 20));
    EXPECT_GE(line.geometry().right(), 400);
    line.SetEnds(QPointF(-3e15, 20), QPointF(10, 20));
    EXPECT_LE(line.geometry().left(), 0);
    EXPECT_EQ(line.geometry().right(), 10);
}
