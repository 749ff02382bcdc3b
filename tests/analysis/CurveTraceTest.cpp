// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ConnectAnalysis.h"
#include "analysis/CoordinateReadout.h"
#include "analysis/CurveTrace.h"
#include "analysis/TraceRing.h"
#include "graph/Repair.h"
#include "window/GraphView.h"
#include "window/Hovedvindu.h"
#include "window/ViewChange.h"

#include "MenuItem.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

namespace {

// The start view on a graph of 990 × 700 pixels: 50 pixels to a unit on both axes.
constexpr PixelSize Pixels{990, 700};

Plan PlanOf(const QString& f, const QString& g = {})
{
    GraphContent content = StartContent();
    content.functions[0].FavX = f;
    content.functions[1].FavX = g;
    return Resolve(Repaired(content));
}

QPointF Pixel(double x, double y)
{
    return PixelOf(GraphState{}, Pixels, x, y);
}

}  // namespace

TEST(CurveTrace, SnapsWithinEightPixelsToTheNearestCurveWithTheEnginesValue)
{
    const Plan plan = PlanOf(QStringLiteral("x^2-4"), QStringLiteral("x+2"));
    struct Case {
        QPointF pointer;
        std::optional<std::size_t> slot;
    };
    const Case cases[] = {
        {Pixel(1, -3) + QPointF(0, 5), 0},     // 5 pixels below f
        {Pixel(1, -3) + QPointF(0, -7.9), 0},  // just within reach
        {Pixel(0, -4) + QPointF(0, 12), {}},   // below the bottom of f, too far from every curve
        {Pixel(6, 8) + QPointF(3, 3), 1},      // beside g, far from f
        {Pixel(3, 5) + QPointF(0, 2), 1},      // where they meet, g lies nearer below
        {Pixel(-3.5, 8.25) + QPointF(-9, 0), {}},  // left of where f is drawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer.y());
        const std::optional<TracedPoint> traced = NearestCurvePoint(plan, Pixels, c.pointer);
        ASSERT_EQ(traced.has_value(), c.slot.has_value());
        if (!traced)
            continue;
        EXPECT_EQ(traced->slot, *c.slot);
        EXPECT_NEAR(traced->x, (c.pointer.x()) / 50 - 3.5, 8.0 / 50);
        const double expected = traced->slot == 0 ? traced->x * traced->x - 4 : traced->x + 2;
        EXPECT_NEAR(traced->y, expected, 1e-12);
    }
}

TEST(CurveTrace, ASteepCurveIsCaughtBesideItNotOnlyAboveOrBelow)
{
    const Plan plan = PlanOf(QStringLiteral("40*x"));
    // Six pixels to the right of the line at (0,1 , 4): straight above and below it lies far away.
    const std::optional<TracedPoint> traced = NearestCurvePoint(plan, Pixels, Pixel(0.1, 4) + QPointF(6, 0));
    ASSERT_TRUE(traced);
    EXPECT_NEAR(traced->y, 40 * traced->x, 1e-12);
    EXPECT_NEAR(traced->x, 0.1, 6.0 / 50);
}

TEST(CurveTrace, StepsAPixelsXAlongTheCurveAndStopsWhereItIsNotDrawn)
{
    GraphContent content = StartContent();
    content.functions[0].FavX = QStringLiteral("sqr(x)");
    content.functions[0].AlleX = false;
    content.functions[0].FXfra = QStringLiteral("0");
    content.functions[0].FXtil = QStringLiteral("4");
    const Plan plan = Resolve(Repaired(content));
    const TracedPoint start{0, 1, 1};
    const std::optional<TracedPoint> right = TracedAt(plan, Pixels, start, 1);
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->x, 1.02, 1e-12);
    EXPECT_NEAR(right->y, std::sqrt(1.02), 1e-12);
    const std::optional<TracedPoint> left = TracedAt(plan, Pixels, start, -49);
    ASSERT_TRUE(left);
    EXPECT_NEAR(left->x, 0.02, 1e-12);
    EXPECT_FALSE(TracedAt(plan, Pixels, start, -51));  // below the typed range
    EXPECT_FALSE(TracedAt(plan, Pixels, {0, 4, 2}, 1));  // beyond it
    EXPECT_EQ(TracedText(*right, plan.view), QStringLiteral("f: (1 , 1)"));
}

TEST(CurveTrace, TheReadoutSnapsShowsARingAndTheArrowsStepAlongTheCurve)
{
    Hovedvindu main;
    ConnectAnalysis(main);
    main.setWindowState(Qt::WindowNoState);
    main.resize(900, 700);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.graph().Edit([](GraphContent& c) { c.functions[0].FavX = QStringLiteral("x^2-4"); });
    QCoreApplication::processEvents();
    MenuItem(Menu(main, QStringLiteral("Innstillinger")), QStringLiteral("Koordinater (av/på)"))->setChecked(true);
    CoordinateReadout& readout = *main.findChild<CoordinateReadout*>();
    GraphView& graph = *main.graphView();
    const auto move = [&graph](QPoint at) {
        QMouseEvent event(QEvent::MouseMove, at, graph.mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(&graph, &event);
    };
    const QPoint onCurve = graph.surface().ToDevice(2, 0).toPoint();
    move(onCurve + QPoint(0, 4));
    ASSERT_TRUE(readout.ring()->isVisible());
    // To a tenth of the unit: the pointer's pixel lies within a pixel or two of x = 2.
    EXPECT_TRUE(readout.label()->text().startsWith(QStringLiteral("f: (2 , "))) << readout.label()->text().toStdString();
    // The ring stands on the curve where it passes nearest, a pixel or so to the left on this slope.
    const QPoint ringAt = readout.ring()->geometry().center();
    const QPointF ringPoint = graph.surface().ToUser(ringAt);
    EXPECT_NEAR(-ringPoint.y(), ringPoint.x() * ringPoint.x() - 4, 0.05);
    EXPECT_LE(std::hypot(ringAt.x() - onCurve.x(), ringAt.y() - onCurve.y() - 4), 8);

    QTest::keyClick(&main, Qt::Key_Right);
    EXPECT_EQ(readout.ring()->geometry().center().x(), ringAt.x() + 1);
    QTest::keyClick(&main, Qt::Key_Left);
    QTest::keyClick(&main, Qt::Key_Left);
    EXPECT_EQ(readout.ring()->geometry().center().x(), ringAt.x() - 1);
    EXPECT_EQ(main.graph().State(), GraphState{});  // the arrows stepped and did not move the view

    move(graph.surface().ToDevice(8, 1).toPoint());
    EXPECT_FALSE(readout.ring()->isVisible());
    EXPECT_EQ(readout.label()->text(), QStringLiteral("(8 , -1)"));
}
