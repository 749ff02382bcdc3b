// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/ExercisePoints.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

GraphState StartView()
{
    // The other fields keep their defaults, the view from -3.5 to 16.3 in x and from -3.3 to 10.7
    // in y, which the numbers below rely on.
    GraphState view;
    view.Xenh = 1;
    view.Yenh = 1;
    return view;
}

// Gives the listed values in turn, starting over at the end.
std::function<double()> Sequence(std::vector<double> values)
{
    // The index wraps with the modulo, so a short list serves any number of draws; an empty list
    // must not be passed.
    return [values = std::move(values), i = std::size_t{0}]() mutable { return values[i++ % values.size()]; };
}

// This stands for the top of a random source whose values lie in [0, 1), which 1 itself would
// leave.
constexpr double JustBelowOne = 1 - 1e-12;

TEST(ExercisePointsTest, StartViewPointsSpanTheirBandsBeforeRounding)
{
    // With every random value 0, x0 sits at Xmin, x1 at Xmaks - Xenh = 15.3, and both y values at
    // -1.3.
    const ExercisePoints low = RandomPoints(StartView(), 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(low.x0, -3.5);
    EXPECT_DOUBLE_EQ(low.x1, 15.3);
    EXPECT_DOUBLE_EQ(low.y0, -1.3);
    EXPECT_DOUBLE_EQ(low.y1, -1.3);

    // At the top of the values the bands end at -3.5 + 0.5 * 19.8 = 6.4 for x0, at 15.3 - 0.4 *
    // 19.8 = 7.38 for x1, and at -1.3 + 0.7 * 14 = 8.5 for y, each reached from its open side.
    const ExercisePoints high = RandomPoints(StartView(), JustBelowOne, JustBelowOne, JustBelowOne, JustBelowOne);
    EXPECT_LT(high.x0, 6.4);
    EXPECT_NEAR(high.x0, 6.4, 1e-9);
    EXPECT_GT(high.x1, 7.38);
    EXPECT_NEAR(high.x1, 7.38, 1e-9);
    EXPECT_LT(high.y0, 8.5);
    EXPECT_NEAR(high.y1, 8.5, 1e-9);
}

TEST(ExercisePointsTest, EachRandomValueMovesItsOwnCoordinate)
{
    // The four values move x0, x1, y0 and y1 in that order: x0 over half the width, x1 down over
    // 40 % of it, and the y values over 70 % of the height.
    const ExercisePoints points = RandomPoints(StartView(), 0.5, 0.25, 0.1, 0.9);
    EXPECT_DOUBLE_EQ(points.x0, -3.5 + 0.5 * 19.8 * 0.5);
    EXPECT_DOUBLE_EQ(points.x1, 15.3 - 0.4 * 19.8 * 0.25);
    EXPECT_DOUBLE_EQ(points.y0, -1.3 + 0.7 * 14 * 0.1);
    EXPECT_DOUBLE_EQ(points.y1, -1.3 + 0.7 * 14 * 0.9);
}

TEST(ExercisePointsTest, NewPointsAreRoundedToTwoDigits)
{
    // Two digits means two significant digits, not two decimals: -3.5 + 0.25 * 9.9 = -1.025
    // becomes -1, and 15.3 - 0.5 * 7.92 = 11.34 becomes 11.
    const std::optional<ExercisePoints> points = NewExercisePoints(StartView(), Sequence({0.25, 0.5, 0.5, 0.8}));
    ASSERT_TRUE(points.has_value());
    EXPECT_DOUBLE_EQ(points->x0, -1);    // -1.025
    EXPECT_DOUBLE_EQ(points->x1, 11);    // 11.34
    EXPECT_DOUBLE_EQ(points->y0, 3.6);   // 3.6
    EXPECT_DOUBLE_EQ(points->y1, 6.5);   // 6.54
}

TEST(ExercisePointsTest, PairWithTheSameXIsDrawnAgain)
{
    GraphState view = StartView();
    view.Xmin = 0;
    view.Xmaks = 1;
    view.Xenh = 0.5;  // large against the range: the two x bands overlap
    // First draw: x0 = 0.3 and x1 = 0.5 - 0.2 = 0.3. Second: x0 = 0.05, x1 = 0.5.
    const std::optional<ExercisePoints> points =
        NewExercisePoints(view, Sequence({0.6, 0.5, 0.5, 0.5, 0.1, 0.0, 0.2, 0.3}));
    ASSERT_TRUE(points.has_value());
    // The second draw uses 0.1, 0.0, 0.2 and 0.3, so x0 = 0.5 * 1 * 0.1 = 0.05 and x1 = 1 - 0.5 -
    // 0 = 0.5.
    EXPECT_DOUBLE_EQ(points->x0, 0.05);
    EXPECT_DOUBLE_EQ(points->x1, 0.5);
}

TEST(ExercisePointsTest, ViewWhereEveryPairSharesItsRoundedXGivesNone)
{
    GraphState view = StartView();
    view.Xmin = 100;
    view.Xmaks = 102;
    view.Xenh = 0.1;  // every x in the view rounds to 100 at two digits
    int draws = 0;
    // The source runs 0.1, 0.2 … 0.9, 0 and starts again, and draws counts its calls; the empty
    // result says no pair with two x values was found.
    EXPECT_FALSE(NewExercisePoints(view, [&draws] { return (++draws % 10) / 10.0; }).has_value());
    EXPECT_GT(draws, 4);  // it did try again
}

TEST(ExercisePointsTest, MarkStandsAboveTheMiddleOfTheSegment)
{
    // The middle of (1, 2) and (3, 6) is (2, 4); the mark stands 6 % of the width 19.8 to its left
    // and 10 % of the height 14 above it, with y negated for the surface.
    const Place place = MarkPlace(StartView(), {1, 2, 3, 6});
    EXPECT_DOUBLE_EQ(place.left, 2 - 0.06 * 19.8);
    EXPECT_DOUBLE_EQ(place.top, -(4 + 0.1 * 14));
}

}  // namespace
