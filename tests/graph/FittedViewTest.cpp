// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CurveSampler.h"
#include "graph/FittedView.h"
#include "graph/Plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

struct Ranges {
    double xmin, xmaks, ymin, ymaks, xenh, yenh;
};

void ExpectRanges(const std::optional<GraphState>& view, const Ranges& r)
{
    ASSERT_TRUE(view);
    EXPECT_NEAR(view->Xmin, r.xmin, 1e-12);
    EXPECT_NEAR(view->Xmaks, r.xmaks, 1e-12);
    EXPECT_NEAR(view->Ymin, r.ymin, 1e-12);
    EXPECT_NEAR(view->Ymaks, r.ymaks, 1e-12);
    EXPECT_DOUBLE_EQ(view->Xenh, r.xenh);
    EXPECT_DOUBLE_EQ(view->Yenh, r.yenh);
}

CurvePlan Curve(const std::string& expression, double fra, double til)
{
    CurvePlan curve;
    curve.uttrykk = expression;
    curve.fra = fra;
    curve.til = til;
    curve.sampler = std::make_shared<const CurveSampler>(expression, true);
    return curve;
}

}  // namespace

// Each range: the contents widened by a tenth on each side, then outwards to the unit that width
// chooses (x: width / 12, y: width / 10, rounded to 1, 2, 2,5, 5 or 10 times a power of ten).
TEST(FittedView, ShowsPointsCurvesOrBothWithAMarginAndRoundEnds)
{
    const GraphState start;
    struct Case {
        const char* what;
        ViewContents contents;
        Ranges expected;
    };
    const Case cases[] = {
        // x 2 … 40 widens to -1,8 … 43,8 (unit 5), y 3 … 95 to -6,2 … 104,2 (unit 10).
        {"points", {{{2, 3}, {40, 95}, {17, 20}}, {}}, {-5, 45, -10, 110, 5, 10}},
        // x -2 … 2 to -2,4 … 2,4 (unit 0,5), y -4 … 0 to -4,4 … 0,4 (unit 0,5).
        {"the special points of x² - 4", {{{-2, 0}, {2, 0}, {0, -4}}, {}}, {-2.5, 2.5, -4.5, 0.5, 0.5, 0.5}},
        // A curve over -3,5 … 16,3 with values 1 … 3 and a point at (30 , -1): x -3,5 … 30 to
        // -6,85 … 33,35 (unit 5), y -1 … 3 to -1,4 … 3,4 (unit 0,5).
        {"both", {{{30, -1}}, {{-3.5, 16.3, 1, 3}}}, {-10, 35, -1.5, 3.5, 5, 0.5}},
        // y -100 … 100 to -120 … 120 (unit 25).
        {"a curve alone", {{}, {{0, 10, -100, 100}}}, {-1, 11, -125, 125, 1, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectRanges(FittedView(start, c.contents), c.expected);
    }
}

TEST(FittedView, GivesARangeWithoutWidthTheWidthOfTheViewAroundIt)
{
    // One point: 19,8 wide and 14 high around (100 , 50).
    ExpectRanges(FittedView(GraphState{}, {{{100, 50}}, {}}), {90, 110, 43, 57, 1, 1});
    // Points on a horizontal line: the height of the view around it.
    ExpectRanges(FittedView(GraphState{}, {{{0, 2}, {10, 2}}, {}}), {-1, 11, -5, 9, 1, 1});
}

TEST(FittedView, GivesNothingWhenThereIsNothingToShow)
{
    EXPECT_FALSE(FittedView(GraphState{}, {}));
    EXPECT_FALSE(FittedView(GraphState{}, {{{NAN, 1}, {2, INFINITY}}, {}}));
    // Too far apart for any view the numbers can hold.
    EXPECT_FALSE(FittedView(GraphState{}, {{{-1e307, 0}, {1e307, 1}}, {}}));
}

TEST(CurveSpanOf, TakesTheValuesOverTheDrawnRangeAndLeavesOutThoseNearAPole)
{
    const std::optional<CurveSpan> line = CurveSpanOf(Curve("2*x+1", -1, 4));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->fra, -1);
    EXPECT_EQ(line->til, 4);
    EXPECT_DOUBLE_EQ(line->low, -1);
    EXPECT_DOUBLE_EQ(line->high, 9);

    // 1/x near 0 reaches far beyond the rest: the middle nine tenths of the values are kept.
    const std::optional<CurveSpan> pole = CurveSpanOf(Curve("1/x", -4, 4));
    ASSERT_TRUE(pole);
    EXPECT_GT(pole->low, -20);
    EXPECT_LT(pole->high, 20);
    EXPECT_LT(pole->low, -1);
    EXPECT_GT(pole->high, 1);

    EXPECT_FALSE(CurveSpanOf(Curve("sqr(-1-x^2)", -4, 4)));
}
