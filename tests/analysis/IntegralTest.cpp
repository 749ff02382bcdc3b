// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/CurveIntegrals.h"
#include "expr/CurveSampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

// radianer picks the angle unit: sin(x) from 0 to 180 with it false is 180/π · 2 = 360/π, the
// value with x in degrees.
struct IntegralCase {
    std::string expression;
    bool radianer;
    double a, b;
    double exact;
};

class CurveIntegralCase : public testing::TestWithParam<IntegralCase> {};

// To 10 significant digits, with an error estimate that says so.
TEST_P(CurveIntegralCase, HasTheClosedFormValue)
{
    const IntegralCase& c = GetParam();
    const IntegralResult result = CurveIntegral(CurveSampler(c.expression, c.radianer), c.a, c.b);
    ASSERT_EQ(result.refusal, IntegralRefusal::None) << c.expression;
    // Relative above a magnitude of 1, absolute below it: exact 9 allows 9e-10, and exact 0 allows
    // 1e-10.
    const double tolerance = 1e-10 * std::max(1.0, std::fabs(c.exact));
    EXPECT_NEAR(result.value, c.exact, tolerance) << c.expression;
    // The estimate must claim no more error than the tolerance, so a right value with a loose
    // estimate fails.
    EXPECT_LE(result.error, tolerance) << c.expression;
}

// Reversed limits change the sign (x^2 from 3 to 0 is -9). 1/sqr(x) and log(x) on [0, 1] have an
// infinite end, yet finite integrals of 2 and -1.
INSTANTIATE_TEST_SUITE_P(
    ClosedForms, CurveIntegralCase,
    testing::Values(IntegralCase{"x^2", true, 0, 3, 9}, IntegralCase{"x^2", true, 3, 0, -9},
                    IntegralCase{"x^3-6*x^2+9*x+1", true, 0, 3, 9.75}, IntegralCase{"5", true, -1, 1, 10},
                    IntegralCase{"exp(x)", true, 0, 1, std::exp(1.0) - 1}, IntegralCase{"1/x", true, 1, 2, std::log(2.0)},
                    IntegralCase{"1/x", true, -3, -1, -std::log(3.0)}, IntegralCase{"sin(x)", true, 0, Pi, 2},
                    IntegralCase{"sin(x)", true, 0, 2 * Pi, 0}, IntegralCase{"sin(x)", false, 0, 180, 360 / Pi},
                    IntegralCase{"1/sqr(x)", true, 0, 1, 2}, IntegralCase{"log(x)", true, 0, 1, -1},
                    IntegralCase{"abs(x)", true, -1, 2, 2.5}, IntegralCase{"x*exp(÷x)", true, 0, 1, 1 - 2 / std::exp(1.0)},
                    // Si(1): one point without a value, where the curve goes on from both sides.
                    IntegralCase{"sin(x)/x", true, -1, 1, 2 * 0.946083070367183015}));

struct RefusalCase {
    std::string expression;
    double a, b;
    IntegralRefusal refusal;
    double near;  // where the trouble is
};

class CurveIntegralRefused : public testing::TestWithParam<RefusalCase> {};

TEST_P(CurveIntegralRefused, SaysWhereAndWhy)
{
    const RefusalCase& c = GetParam();
    const IntegralResult result = CurveIntegral(CurveSampler(c.expression, true), c.a, c.b);
    EXPECT_EQ(result.refusal, c.refusal) << c.expression;
    // Allowing 0.5 lets any point in the trouble pass for √x on [-1, 1], where near -0.5 covers
    // everything from -1 to 0.
    EXPECT_NEAR(result.at, c.near, 0.5) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(Refusals, CurveIntegralRefused,
                         testing::Values(RefusalCase{"1/x", -1, 1, IntegralRefusal::Pole, 0},
                                         RefusalCase{"1/x", 0, 1, IntegralRefusal::Pole, 0},
                                         RefusalCase{"1/(x-1)^2", 0, 3, IntegralRefusal::Pole, 1},
                                         RefusalCase{"tan(x)", 1, 2, IntegralRefusal::Pole, Pi / 2},
                                         RefusalCase{"sqr(x)", -1, 1, IntegralRefusal::NoValue, -0.5},
                                         RefusalCase{"log(x)", -2, 1, IntegralRefusal::NoValue, -1}));

// meetings holds only crossings strictly inside the interval. Over -1 to 2 the curves meet at the
// ends, so the list is empty. Over -2 to 3 the pieces are 11/6, 27/6 and 11/6, which sum to 49/6.
struct AreaCase {
    std::string f, g;
    double a, b;
    double exact;
    std::vector<double> meetings;
};

class AreaBetweenCase : public testing::TestWithParam<AreaCase> {};

TEST_P(AreaBetweenCase, SumsThePiecesBetweenTheMeetings)
{
    const AreaCase& c = GetParam();
    const AreaResult result = AreaBetween(CurveSampler(c.f, true), CurveSampler(c.g, true), c.a, c.b);
    ASSERT_EQ(result.area.refusal, IntegralRefusal::None);
    // The expected area is always positive here, so the tolerance is relative. Swapped limits (2
    // to -1) still give 4.5, not -4.5.
    EXPECT_NEAR(result.area.value, c.exact, 1e-10 * c.exact);
    ASSERT_EQ(result.meetings.size(), c.meetings.size());
    for (std::size_t i = 0; i < c.meetings.size(); ++i)
        EXPECT_NEAR(result.meetings[i], c.meetings[i], 1e-9);
}

INSTANTIATE_TEST_SUITE_P(ClosedForms, AreaBetweenCase,
                         testing::Values(AreaCase{"x^2", "x+2", -1, 2, 4.5, {}}, AreaCase{"x+2", "x^2", 2, -1, 4.5, {}},
                                         AreaCase{"x^2", "x+2", -2, 3, 49.0 / 6, {-1, 2}},
                                         AreaCase{"sin(x)", "cos(x)", 0, Pi, 2 * std::sqrt(2.0), {Pi / 4}}));

TEST(AreaBetween, IsRefusedWhereACurveHasNoValue)
{
    const AreaResult result = AreaBetween(CurveSampler("sqr(x)", true), CurveSampler("x", true), -1, 1);
    EXPECT_EQ(result.area.refusal, IntegralRefusal::NoValue);
    // √x has no value left of 0, so the refusal must point to a negative x.
    EXPECT_LT(result.area.at, 0);
}

}  // namespace
