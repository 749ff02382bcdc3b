// SPDX-License-Identifier: GPL-3.0-or-later
// What a graph cannot be drawn with is replaced once, in the document, by what it is drawn with.
#include "graph/Repair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// NaN and infinity stand for ranges typed so badly that they hold no usable number.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The start content with only the four range ends replaced; the units stay the start's.
GraphContent WithRanges(double xmin, double xmaks, double ymin, double ymaks)
{
    GraphContent content = StartContent();
    content.state.Xmin = xmin;
    content.state.Xmaks = xmaks;
    content.state.Ymin = ymin;
    content.state.Ymaks = ymaks;
    return content;
}

}  // namespace

// A range with a finite start but no usable end becomes start … start + 1. Without a finite start,
// or with a width that overflows a double, it falls back to the start range -3,5 … 16,3.
TEST(Repair, ARangeThatIsNoRangeGetsAWidthOfOneOrTheStartRange)
{
    struct Case {
        double xmin, xmaks, wantMin, wantMaks;
    };
    const Case cases[] = {
        {2, 2, 2, 3},            // no width: one unit on from its start
        {5, 1, 5, 6},            // reversed
        {NaN, 4, -3.5, 16.3},    // no start: the start range
        {1, Inf, 1, 2},
        {-Inf, Inf, -3.5, 16.3},
        {-1e308, 1e308, -3.5, 16.3},  // a width beyond the doubles
    };
    for (const Case& c : cases) {
        // The y range stays at the start's -3,3 … 10,7, so only x is repaired.
        const GraphContent repaired = Repaired(WithRanges(c.xmin, c.xmaks, -3.3, 10.7));
        EXPECT_EQ(repaired.state.Xmin, c.wantMin) << c.xmin << " … " << c.xmaks;
        EXPECT_EQ(repaired.state.Xmaks, c.wantMaks) << c.xmin << " … " << c.xmaks;
    }
}

TEST(Repair, AUnitTheAxesCannotDrawIsReplacedAndItsTextShowsTheNewOne)
{
    struct Case {
        double unit;
        double want;
    };
    // x from -3,5 to 16,3: the range chooses 1; a unit of 0,5 gives 40 ticks, more than the axis draws.
    const Case cases[] = {{0.5, 1}, {0, 1}, {-2, 1}, {NaN, 1}, {Inf, 1}, {2, 2}, {1, 1}, {0.7, 0.7}};
    // The marker text shows whether the repair touched EnhetX: a replaced unit rewrites the text
    // to "1", and a kept unit such as 0,7 or 2 leaves it as typed.
    for (const Case& c : cases) {
        GraphContent content = StartContent();
        content.state.Xenh = c.unit;
        content.axes.EnhetX = QStringLiteral("as typed");
        const GraphContent repaired = Repaired(content);
        EXPECT_EQ(repaired.state.Xenh, c.want) << c.unit;
        // Written as a negated equality so that NaN, which equals nothing, counts as replaced.
        const bool replaced = !(c.unit == c.want);
        EXPECT_EQ(repaired.axes.EnhetX, replaced ? QStringLiteral("1") : QStringLiteral("as typed")) << c.unit;
    }
}

// A y unit of 1 over 0 … 1000 would give a thousand ticks. It is replaced by 100, and EnhetY shows
// the new unit.
TEST(Repair, TheYUnitIsChosenFromTheYRange)
{
    GraphContent content = WithRanges(-3.5, 16.3, 0, 1000);
    content.state.Yenh = 1;
    const GraphContent repaired = Repaired(content);
    EXPECT_EQ(repaired.state.Yenh, 100);
    EXPECT_EQ(repaired.axes.EnhetY, QStringLiteral("100"));
}

// Only slot 0 has an expression and draws. Unreadable or too small counts become 50, and 1000000
// is capped at 100000. A count it can use, such as "200" or "2,5", keeps its typed text. Slot 1
// keeps every text untouched.
TEST(Repair, ASampleCountTextIsReplacedByTheCountDrawnOnlyWhereTheSlotDraws)
{
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{"abc", "50"}, {"1", "50"}, {"", "50"}, {"1000000", "100000"}, {"200", "200"},
                          {"2,5", "2,5"}};
    for (const Case& c : cases) {
        GraphContent content = StartContent();
        content.functions[0].FavX = QStringLiteral("x");
        content.functions[0].AntPlott = QString::fromUtf8(c.typed);
        content.functions[1].AntPlott = QString::fromUtf8(c.typed);  // g has no expression
        const GraphContent repaired = Repaired(content);
        EXPECT_EQ(repaired.functions[0].AntPlott, QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(repaired.functions[1].AntPlott, QString::fromUtf8(c.typed)) << c.typed;
    }
}

// The caption is built from the typed texts, decimal commas included. The place uses the numbers
// with y negated, so -1,25 stands at 1,25.
TEST(Repair, ADrawnPointsLabelStandsOnItsPointWithItsCoordinatesAsTyped)
{
    GraphContent content = StartContent();
    content.points[3].XPunkt = QStringLiteral("2,5");
    content.points[3].YPunkt = QStringLiteral("-1,25");
    content.points[4].YPunkt = QStringLiteral("abc");
    content.pointLabels[4] = {QStringLiteral("(1 , 1)"), {7, 8}, true};
    const GraphContent repaired = Repaired(content);
    EXPECT_EQ(repaired.pointLabels[3].caption, QStringLiteral("(2,5 , -1,25)"));
    EXPECT_EQ(repaired.pointLabels[3].place, (Place{2.5, 1.25}));
    EXPECT_FALSE(repaired.pointLabels[3].shown);  // shown only by the commands that show labels
    EXPECT_EQ(repaired.pointLabels[4], content.pointLabels[4]) << "a point not drawn keeps its label";
}

// While the exercise is off, RPlace is left wherever it was, even off the graph.
TEST(Repair, TheExerciseMarkStandsAboveTheMiddleOfItsPointsWhileTheExerciseIsOn)
{
    GraphContent content = StartContent();
    content.points[0].XPunkt = QStringLiteral("1");
    content.points[0].YPunkt = QStringLiteral("2");
    content.points[1].XPunkt = QStringLiteral("3");
    content.points[1].YPunkt = QStringLiteral("6");
    content.exercise.RPlace = {100, 100};
    EXPECT_EQ(Repaired(content).exercise.RPlace, (Place{100, 100})) << "the exercise is off";
    content.exercise.Oppgave = true;
    // W = 19,8 and H = 14: 6 % of the width left of the middle (2 , 4), 10 % of the height above it.
    const GraphContent repaired = Repaired(content);
    // W and H are the start view's width 16,3 + 3,5 and height 10,7 + 3,3. As with the labels, the
    // mark's top is the negated y.
    EXPECT_NEAR(repaired.exercise.RPlace.left, 2 - 0.06 * 19.8, 1e-12);
    EXPECT_NEAR(repaired.exercise.RPlace.top, -(4 + 0.1 * 14), 1e-12);
    EXPECT_EQ(repaired.pointLabels[1].place, (Place{3, -6}));
}

// A NaN x start, a y range of no height, a unit of 0, an unreadable count on a drawn slot and a
// newly drawn point are all repaired in one pass. A second pass must then change nothing.
TEST(Repair, ARepairedGraphNeedsNoFurtherRepair)
{
    GraphContent content = WithRanges(NaN, 2, 5, 5);
    content.state.Xenh = 0;
    content.functions[2].FavX = QStringLiteral("x^2");
    content.functions[2].AntPlott = QStringLiteral("x");
    content.points[9].YPunkt = QStringLiteral("1");
    const GraphContent repaired = Repaired(content);
    EXPECT_EQ(Repaired(repaired), repaired);
}
