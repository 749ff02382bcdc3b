// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/LineJudgement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One row of the table: the first two values go to SlopeRight in that order, and right is the
// verdict it must give.
struct SlopeCase {
    double a, m;
    bool right;
};

TEST(LineJudgementTest, SlopeIsRightStrictlyInsideTwoPercentOrWhenBothAreZero)
{
    const double inf = std::numeric_limits<double>::infinity();
    const SlopeCase cases[] = {
        {2, 2, true},         {2, 2.03, true},     {2, 2.1, false},  // a / m = 0.985 and 0.952
        {0.98, 1, false},     {1.02, 1, false},    {0.981, 1, true},  {1.019, 1, true},
        {-2, -2, true},       {-2, 2, false},      {0, 0, true},      // a horizontal line typed as a constant
        {0, 0.001, false},    {0.5, 0, false},     {2, inf, false},   {2, std::nan(""), false},
    };
    // Each failure prints its own pair, so one bad row does not hide behind the others.
    for (const SlopeCase& c : cases)
        EXPECT_EQ(SlopeRight(c.a, c.m), c.right) << "a = " << c.a << ", m = " << c.m;
}

// The third argument is the height; the allowed gap is height / 300, and a gap equal to it fails.
TEST(LineJudgementTest, InterceptMustLieStrictlyWithinAThreeHundredthOfTheHeight)
{
    EXPECT_TRUE(InterceptRight(0, 0.01, 14));   // 14 / 300 = 0.047
    EXPECT_FALSE(InterceptRight(0, 0.01, 3));   // 3 / 300 = 0.01: the bound itself is wrong
    // A gap of 0.001 is under 3 / 300 = 0.01.
    EXPECT_TRUE(InterceptRight(5, 4.999, 3));
    // NaN compares false against any bound, so it is never right.
    EXPECT_FALSE(InterceptRight(5, std::nan(""), 14));
}

TEST(LineJudgementTest, LineThroughTwoPointsAndNoneForAVerticalOne)
{
    // Through (1, 2) and (3, 6): the slope is (6 - 2) / (3 - 1) = 2, and the intercept is 2 - 2 *
    // 1 = 0.
    const std::optional<StraightLine> line = LineThrough({1, 2, 3, 6});
    ASSERT_TRUE(line.has_value());
    EXPECT_DOUBLE_EQ(line->slope, 2);
    EXPECT_DOUBLE_EQ(line->intercept, 0);

    const std::optional<StraightLine> flat = LineThrough({1, 3, 4, 3});
    ASSERT_TRUE(flat.has_value());
    // Exact equality: equal y values must give a slope of exactly 0, with no rounding left over.
    EXPECT_EQ(flat->slope, 0);
    EXPECT_DOUBLE_EQ(flat->intercept, 3);

    // Equal x values would divide by zero, so no line is returned.
    EXPECT_FALSE(LineThrough({2, 1, 2, 5}).has_value());
}

TEST(LineJudgementTest, TypedAnswerIsReadAsTheLineThroughItsValuesAtZeroAndOne)
{
    // f(0) = 1 and f(1) = 3, so the slope is 3 - 1 = 2 and the intercept is 1.
    const std::optional<StraightLine> line = TypedLine("2*x+1");
    ASSERT_TRUE(line.has_value());
    EXPECT_DOUBLE_EQ(line->slope, 2);
    EXPECT_DOUBLE_EQ(line->intercept, 1);

    const std::optional<StraightLine> constant = TypedLine("3");
    ASSERT_TRUE(constant.has_value());
    EXPECT_EQ(constant->slope, 0);

    // Trigonometric answers are taken in degrees.
    const std::optional<StraightLine> sine = TypedLine("sin(x)");
    ASSERT_TRUE(sine.has_value());
    // In degrees, sin(1°) - sin(0°) = sin(π / 180) is the slope read off.
    EXPECT_NEAR(sine->slope, std::sin(3.14159265358979 / 180), 1e-12);
}

TEST(LineJudgementTest, AnswerWithoutValueAtZeroOrOneIsNoLine)
{
    // The engine gives 0 for a failed value; read as a line that would be y = 0.
    EXPECT_FALSE(TypedLine("1/(x*(x-1))").has_value());
    // This fails at x = 1 alone, and that is enough to refuse it.
    EXPECT_FALSE(TypedLine("1/(x-1)").has_value());
    const StraightLine xAxis{0, 0};
    ASSERT_TRUE(LineThrough({1, 0, 5, 0}).has_value());
    // The line y = 0 passes against the x axis, so if TypedLine took the engine's 0 as a value,
    // these answers would be marked right.
    EXPECT_TRUE(LineRight(*LineThrough({1, 0, 5, 0}), xAxis, 14));
}

}  // namespace
