// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/AxisScale.h"
#include "graph/ViewChanges.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Sets all four ends before VelgXenhet and VelgYenhet run, so each unit is chosen for the final
// range; the zoom and equal-scale checks below compare against ValgtEnhet with 12 for x and 10 for
// y.
GraphState View(double xmin, double xmaks, double ymin, double ymaks)
{
    GraphState view;
    view.Xmin = xmin;
    view.Xmaks = xmaks;
    view.Ymin = ymin;
    view.Ymaks = ymaks;
    VelgXenhet(view);
    VelgYenhet(view);
    return view;
}

// Where x stands across the range, from 0 at the left end to 1 at the right.
double Across(double x, double minimum, double maksimum)
{
    // For example 2.37 in -3.5 … 16.3 stands at 5.87 / 19.8, about 0.2965; a zoom must leave that
    // fraction where it was.
    return (x - minimum) / (maksimum - minimum);
}

}  // namespace

TEST(ZoomedAbout, KeepsThePointWhereItStandsAndChoosesTheUnits)
{
    // A view, the point to zoom about and a factor for each axis; a factor of 1 leaves that axis,
    // unit included, as it was.
    struct Case {
        GraphState view;
        double x, y, xFactor, yFactor;
    };
    // With the y factor 1 the hand-typed 0.3 must survive on x only when x is not zoomed; here x
    // is zoomed by 1.953125, which is 1.25 cubed.
    GraphState handUnits = View(-3.5, 16.3, -3.3, 10.7);
    handUnits.Xenh = 0.3;  // a unit typed by hand
    // The cases run from the start view to a narrow range far from zero, a very wide x against a
    // tiny y, and a range offset by a million.
    const Case cases[] = {
        {View(-3.5, 16.3, -3.3, 10.7), 2.37, 4.11, 0.8, 0.8},
        {View(-3.5, 16.3, -3.3, 10.7), -3.4, 10.6, 1.25, 1.25},
        {View(-0.0731, 0.0113, 1003.7, 1009.1), -0.05, 1008.2, 0.8, 0.8},
        {View(-123456.7, 98765.4, -0.37, 0.0042), 55555.5, -0.2, 1.25, 0.64},
        {handUnits, 15.9, -3.0, 1.953125, 1},
        {View(1e6, 1e6 + 700, -2e-3, 7e-3), 1e6 + 1, 6.9e-3, 0.5, 2},
    };
    for (const Case& c : cases) {
        const GraphState& before = c.view;
        const GraphState after = ZoomedAbout(before, c.x, c.y, c.xFactor, c.yFactor);
        const double width = before.Xmaks - before.Xmin;
        const double height = before.Ymaks - before.Ymin;
        // To a hundred-thousandth of the range: far less than a pixel.
        EXPECT_NEAR(Across(c.x, after.Xmin, after.Xmaks), Across(c.x, before.Xmin, before.Xmaks), 1e-5) << c.x;
        EXPECT_NEAR(Across(c.y, after.Ymin, after.Ymaks), Across(c.y, before.Ymin, before.Ymaks), 1e-5) << c.y;
        // The new width over the old is the factor, for example 19.8 × 0.8 = 15.84.
        EXPECT_NEAR((after.Xmaks - after.Xmin) / width, c.xFactor, 1e-4);
        EXPECT_NEAR((after.Ymaks - after.Ymin) / height, c.yFactor, 1e-4);
        // The zoomed axis takes the unit its range chooses; the other keeps its own.
        EXPECT_EQ(after.Xenh, c.xFactor == 1 ? before.Xenh : ValgtEnhet(after.Xmin, after.Xmaks, 12));
        EXPECT_EQ(after.Yenh, c.yFactor == 1 ? before.Yenh : ValgtEnhet(after.Ymin, after.Ymaks, 10));
    }
}

TEST(ZoomedAbout, KeepsTheEndsShort)
{
    // The point at 2/3 and 1/7 has no short decimal, so the new ends cannot simply land on short
    // numbers by chance.
    const GraphState after = ZoomedAbout(View(-3.5, 16.3, -3.3, 10.7), 2.0 / 3, 1.0 / 7, 0.8, 0.8);
    // Ends kept to 1e-5 of their width of about 16 are whole multiples of 1e-4.
    for (double end : {after.Xmin, after.Xmaks, after.Ymin, after.Ymaks})
        EXPECT_NEAR(end * 1e4, std::round(end * 1e4), 1e-6) << end;
}

TEST(ZoomedAbout, StopsWhereTheTickLabelsWouldNoLongerDifferOrTheNumbersRunOut)
{
    // Each call here returns the view unchanged: halving a range a quarter wide at 1000, doubling
    // one 8e11 wide, a NaN point and a zero factor.
    const GraphState narrow = View(1000, 1000.25, 0, 1);
    EXPECT_EQ(ZoomedAbout(narrow, 1000.1, 0.5, 0.5, 1), narrow);
    const GraphState wide = View(-4e11, 4e11, 0, 1);
    EXPECT_EQ(ZoomedAbout(wide, 0, 0.5, 2, 1), wide);
    const GraphState usual = View(-3.5, 16.3, -3.3, 10.7);
    EXPECT_EQ(ZoomedAbout(usual, NAN, 0, 0.8, 0.8), usual);
    EXPECT_EQ(ZoomedAbout(usual, 0, 0, 0, 0.8), usual);
}

TEST(ZoomedAboutCentre, ScalesBothRangesAboutTheMiddle)
{
    // The centre is 6.4 = (-3.5 + 16.3) / 2 with half-width 9.9 × 1.25 = 12.375, and 3.7 with
    // half-height 7 × 1.25 = 8.75; units 2 and 1 follow from widths 24.75 and 17.5.
    const GraphState after = ZoomedAboutCentre(View(-3.5, 16.3, -3.3, 10.7), 1.25);
    EXPECT_NEAR(after.Xmin, 6.4 - 12.375, 1e-9);
    EXPECT_NEAR(after.Xmaks, 6.4 + 12.375, 1e-9);
    EXPECT_NEAR(after.Ymin, 3.7 - 8.75, 1e-9);
    EXPECT_NEAR(after.Ymaks, 3.7 + 8.75, 1e-9);
    EXPECT_EQ(after.Xenh, 2);
    EXPECT_EQ(after.Yenh, 1);
}

TEST(MovedBy, ShiftsTheRangesAndKeepsWidthsAndUnits)
{
    GraphState before = View(-3.5, 16.3, -3.3, 10.7);
    // A y unit unlike the one View chose shows that a move keeps the units it was given.
    before.Yenh = 0.5;
    // -3.5 + 1.98 = -1.52 on x; the y shift -7.123456789 is kept as -7.1235, so -3.3 - 7.1235 =
    // -10.4235.
    const GraphState after = MovedBy(before, 1.98, -7.123456789);
    EXPECT_NEAR(after.Xmin, -1.52, 1e-12);
    EXPECT_NEAR(after.Xmaks, 18.28, 1e-12);
    EXPECT_NEAR(after.Ymin, -10.4235, 1e-12);  // the shift kept to 1e-4, a hundred-thousandth of 14
    EXPECT_NEAR(after.Ymaks - after.Ymin, 14, 1e-12);
    EXPECT_EQ(after.Xenh, 1);
    EXPECT_EQ(after.Yenh, 0.5);
    // So far out that the range no longer resolves its ticks: the view stays.
    const GraphState narrow = View(0, 0.25, 0, 1);
    EXPECT_EQ(MovedBy(narrow, 1e4, 0), narrow);
}

// Units per pixel on y over those on x.
double ScaleRatio(const GraphState& view, PixelSize size)
{
    // A ratio of 1 means a unit spans as many pixels across as up; a zero height or width in
    // pixels divides by zero.
    return ((view.Ymaks - view.Ymin) / size.height) / ((view.Xmaks - view.Xmin) / size.width);
}

TEST(EqualScaled, WidensTheShorterRangeAroundItsCentreToEqualScales)
{
    const GraphState before = View(-3.5, 16.3, -3.3, 10.7);
    // Sizes both wider and taller than the view's own proportions, down to a single pixel.
    const PixelSize sizes[] = {{900, 680}, {1920, 1017}, {400, 900}, {1, 1}, {3000, 120}, {1366, 965}};
    for (const PixelSize& size : sizes) {
        SCOPED_TRACE(size.width);
        const GraphState after = EqualScaled(before, size);
        EXPECT_NEAR(ScaleRatio(after, size), 1, 1e-4);
        // All that showed still shows, around the same middle.
        EXPECT_LE(after.Xmin, before.Xmin);
        EXPECT_GE(after.Xmaks, before.Xmaks);
        EXPECT_LE(after.Ymin, before.Ymin);
        EXPECT_GE(after.Ymaks, before.Ymaks);
        EXPECT_NEAR((after.Xmin + after.Xmaks) / 2, 6.4, 1e-4);
        EXPECT_NEAR((after.Ymin + after.Ymaks) / 2, 3.7, 1e-4);
        EXPECT_EQ(after.Xenh, ValgtEnhet(after.Xmin, after.Xmaks, 12));
        EXPECT_EQ(after.Yenh, ValgtEnhet(after.Ymin, after.Ymaks, 10));
    }
    // 19,8 by 14 on 1386 by 980 pixels is equal already.
    EXPECT_EQ(EqualScaled(before, {1386, 980}), before);
    // A size with no width leaves the view as it is.
    EXPECT_EQ(EqualScaled(before, {0, 500}), before);
}

TEST(EqualScaledKeepingX, LetsYFollowXSoThatASizeAndBackGivesTheSameView)
{
    // The start view is first made equal at 900 by 680, so narrowing to 500 can keep x and scale y
    // alone; widening back must restore y to within 1e-9.
    const GraphState before = EqualScaled(View(-3.5, 16.3, -3.3, 10.7), {900, 680});
    const GraphState narrower = EqualScaledKeepingX(before, {500, 680});
    EXPECT_EQ(narrower.Xmin, before.Xmin);
    EXPECT_EQ(narrower.Xmaks, before.Xmaks);
    EXPECT_NEAR(ScaleRatio(narrower, {500, 680}), 1, 1e-4);
    const GraphState back = EqualScaledKeepingX(narrower, {900, 680});
    EXPECT_NEAR(back.Ymin, before.Ymin, 1e-9);
    EXPECT_NEAR(back.Ymaks, before.Ymaks, 1e-9);
}

TEST(StartView, GivesTheStartRangesAndUnitsAndKeepsTheRest)
{
    GraphState view = View(100, 200, 5, 6);
    // vst and xaksetall are set away from their start values to show that StartView keeps them.
    view.vst = 0;
    view.xaksetall = 20;
    const GraphState start = StartView(view);
    EXPECT_EQ(start.Xmin, -3.5);
    EXPECT_EQ(start.Xmaks, 16.3);
    EXPECT_EQ(start.Ymin, -3.3);
    EXPECT_EQ(start.Ymaks, 10.7);
    EXPECT_EQ(start.Xenh, 1);
    EXPECT_EQ(start.Yenh, 1);
    EXPECT_EQ(start.vst, 0);
    EXPECT_EQ(start.xaksetall, 20);
}
