// SPDX-License-Identifier: GPL-3.0-or-later
// A redraw's plan resolved from the graph: the view, the ticks, each curve's range, count and
// compiled expression, the markers and the formula labels.
#include "expr/CurveSampler.h"
#include "graph/Plan.h"
#include "graph/Repair.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

GraphContent WithF(const QString& expression)
{
    GraphContent content = StartContent();
    content.functions[0].FavX = expression;
    return content;
}

}  // namespace

TEST(Resolve, TheStartGraphHasTicksAtEveryUnitAndNothingElse)
{
    const Plan plan = Resolve(StartContent());
    ASSERT_EQ(plan.ticks.x.size(), 20u);  // -3 … 16
    EXPECT_EQ(plan.ticks.x.front(), -3);
    EXPECT_EQ(plan.ticks.x.back(), 16);
    ASSERT_EQ(plan.ticks.y.size(), 14u);  // from the top: 10 … -3
    EXPECT_EQ(plan.ticks.y.front(), 10);
    EXPECT_EQ(plan.ticks.y.back(), -3);
    for (const auto& curve : plan.curves)
        EXPECT_FALSE(curve);
    for (const auto& point : plan.points)
        EXPECT_FALSE(point);
    EXPECT_TRUE(plan.labels.empty());
}

TEST(Resolve, TicksOfAFractionalUnitAreRoundedAsTheyAreStepped)
{
    GraphState view;
    view.Xmin = 0;
    view.Xmaks = 1;
    view.Xenh = 0.1;
    const AxisTicks ticks = TicksOf(view);
    ASSERT_EQ(ticks.x.size(), 11u);
    EXPECT_NEAR(ticks.x[3], 0.3, 1e-15);
    // Ten steps of 0,1 add up to 0,9999999999999999; each tick is rounded to six digits on the way.
    EXPECT_EQ(ticks.x.back(), 1.0);
}

TEST(Resolve, ACurvesRangeIsTheWholeAxisOrItsTypedRangeCutToTheWindow)
{
    struct Case {
        bool wholeAxis;
        const char* fra;
        const char* til;
        double wantFra, wantTil;
    };
    const Case cases[] = {
        {true, "0", "1", -3.5, 16.3},   // "Hele aksen" reads the view, whatever the texts say
        {false, "0", "1", 0, 1},
        {false, "-100", "100", -3.5, 16.3},
        {false, "abc", "2", -3.5, 2},   // an end that is no number is the window's edge
        {false, "5", "", 5, 16.3},
        {false, "8", "2", 8, 2},        // a range that runs downwards is drawn as typed: no curve
    };
    for (const Case& c : cases) {
        GraphContent content = WithF(QStringLiteral("x"));
        content.functions[0].AlleX = c.wholeAxis;
        content.functions[0].FXfra = QString::fromUtf8(c.fra);
        content.functions[0].FXtil = QString::fromUtf8(c.til);
        const Plan plan = Resolve(content);
        ASSERT_TRUE(plan.curves[0]);
        EXPECT_EQ(plan.curves[0]->fra, c.wantFra) << c.fra << " … " << c.til;
        EXPECT_EQ(plan.curves[0]->til, c.wantTil) << c.fra << " … " << c.til;
    }
}

TEST(Resolve, EachCurveIsCompiledOnceWithItsAngleUnitAndDrawnWithItsCountWidthAndColour)
{
    GraphContent content = WithF(QStringLiteral("sin(x)"));
    content.functions[0].AntPlott = QStringLiteral("1000");
    content.functions[0].DrawWidth = 3;
    content.functions[2].FavX = QStringLiteral("sin(x)");
    content.functions[2].Radianer = false;
    const Plan plan = Resolve(Repaired(content));
    ASSERT_TRUE(plan.curves[0] && plan.curves[2]);
    EXPECT_FALSE(plan.curves[1]);
    EXPECT_EQ(plan.curves[0]->antall, 1000);
    EXPECT_EQ(plan.curves[0]->drawWidth, 3);
    EXPECT_EQ(plan.curves[0]->colour, Colours::Red);
    EXPECT_EQ(plan.curves[2]->colour, Colours::Blue);
    EXPECT_DOUBLE_EQ(*plan.curves[0]->sampler->At(std::numbers::pi / 2), 1.0);
    EXPECT_DOUBLE_EQ(*plan.curves[2]->sampler->At(90), 1.0);  // degrees
}

TEST(Resolve, PointsWithTwoNumbersAreMarkedAtTheirSizeInTheirColour)
{
    GraphContent content = StartContent();
    content.points[2].YPunkt = QStringLiteral("1,5");  // x is "-1"
    content.points[2].FillColor = Colours::Green;
    content.state.r[2] = 40;
    content.points[5].YPunkt = QStringLiteral("y");
    const Plan plan = Resolve(content);
    ASSERT_TRUE(plan.points[2]);
    EXPECT_EQ(plan.points[2]->x, -1.0f);
    EXPECT_EQ(plan.points[2]->top, -1.5f);
    EXPECT_EQ(plan.points[2]->colour, Colours::Green);
    EXPECT_EQ(plan.points[2]->size, 40);
    EXPECT_FALSE(plan.points[5]);
}

TEST(Resolve, FormulaLabelsStandDownFromTheTopRightLeavingNoGapForAnEmptySlot)
{
    GraphContent content = StartContent();
    content.functions[1].FavX = QStringLiteral("x^2");
    content.functions[2].FavX = QStringLiteral("2*x");
    EXPECT_TRUE(Resolve(content).labels.empty()) << "\"Etiketter\" is off";
    content.Etiketter = true;
    const Plan plan = Resolve(content);
    ASSERT_EQ(plan.labels.size(), 2u);
    // H = 14: the first at 97 % of the height above Ymin, the next 9 % lower; x at 65 % of the width.
    EXPECT_EQ(plan.labels[0].slot, 1);
    EXPECT_NEAR(plan.labels[0].y, -(14 * 0.97 - 3.3), 1e-12);
    EXPECT_EQ(plan.labels[1].slot, 2);
    EXPECT_NEAR(plan.labels[1].y, -(14 * 0.97 - 3.3 - 14 * 0.09), 1e-12);
    EXPECT_NEAR(plan.labels[1].x, 19.8 * 0.65 - 3.5, 1e-12);
    EXPECT_EQ(plan.labels[1].text, QStringLiteral("2*x"));
    EXPECT_EQ(plan.labels[1].colour, Colours::Blue);
}
