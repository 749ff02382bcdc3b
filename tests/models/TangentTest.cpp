// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/Tangent.h"

#include "expr/CurveSampler.h"
#include "models/ModelText.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace {

struct LineCase {
    std::string name;
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
    std::string uttrykk;
    bool radianer;
    double a;
    // Intercept = f(a) − slope·a. For Square at 1: f = 1, slope 2, so 1 − 2 = −1. For CubicFarOut
    // at −300: slope 3·90000 − 2 = 269998, f = −26999400, intercept −26999400 + 269998·300 =
    // 54000000.
    double slope, intercept;  // in closed form
};

class TangentLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(TangentLineTest, SlopeToARelativeMillionthAndTheLineThroughThePoint)
{
    const LineCase& lc = GetParam();
    // The CurveSampler is built in place from the text and the radians flag, then handed to
    // TangentAt with the point a.
    const TangentResult result = TangentAt(CurveSampler(lc.uttrykk, lc.radianer), lc.a);
    // On failure the refusal reason is printed as its integer value.
    ASSERT_TRUE(result.line) << static_cast<int>(result.refusal);
    // The tolerance is a relative millionth of a tenth, with 1e-7 as the absolute floor when the
    // slope is at most 1 in size, as with SquareAtItsBottom's 0.
    EXPECT_NEAR(result.line->slope, lc.slope, 1e-7 * std::max(1.0, std::fabs(lc.slope)));
    EXPECT_NEAR(result.line->intercept, lc.intercept, 1e-7 * std::max(1.0, std::fabs(lc.intercept)));
}

// pi gives the degree factor pi/180 in SineInDegrees, where the slope in degrees is
// cos(30°)·pi/180.
constexpr double pi = std::numbers::pi;
constexpr double e = std::numbers::e;

// ReciprocalNearItsPole: slope −1/a² = −1e4 and intercept 100 + 1e4·0.01 = 200. In the expression
// language 1E÷4 is 1e-4, so BesideACorner has f(0) = 1e-4 and slope −1.
INSTANTIATE_TEST_SUITE_P(
    Curves, TangentLineTest,
    testing::Values(LineCase{"Square", "x^2", true, 1, 2, -1},
                    LineCase{"SquareAtItsBottom", "x^2", true, 0, 0, 0},
                    LineCase{"Cubic", "x^3-2*x", true, 2, 10, -16},
                    LineCase{"CubicFarOut", "x^3-2*x", true, -300, 269998, 54000000},
                    LineCase{"SineInRadians", "sin(x)", true, 1, std::cos(1.0), std::sin(1.0) - std::cos(1.0)},
                    LineCase{"SineInDegrees", "sin(x)", false, 30, pi / 180 * std::sqrt(3.0) / 2,
                             0.5 - 30 * pi / 180 * std::sqrt(3.0) / 2},
                    LineCase{"CosineAtItsTop", "cos(x)", true, 0, 0, 1},
                    LineCase{"Exponential", "exp(x)", true, 1, e, 0},
                    LineCase{"Logarithm", "log(x)", true, 2, 0.5, std::log(2.0) - 1},
                    LineCase{"ReciprocalNearItsPole", "1/x", true, 0.01, -1e4, 200},
                    // Features a little way off: a corner, a pole and the end of the domain.
                    LineCase{"BesideACorner", "abs(x-1E÷4)", true, 0, -1, 1e-4},
                    LineCase{"BesideAPole", "1/(x-1E÷3)", true, 0, -1e6, -1000},
                    LineCase{"LogarithmNearItsEdge", "log(x)", true, 1e-9, 1e9, std::log(1e-9) - 1}),
    [](const auto& info) { return info.param.name; });

TEST(TangentTextTest, TheTangentOfTheSquareAtOneIsWrittenAsTwoXMinusOne)
{
    const TangentResult result = TangentAt(CurveSampler("x^2", true), 1);
    ASSERT_TRUE(result.line);
    // The slope goes first and the intercept second, which PolynomialText writes as 2*x-1.
    const std::array coefficients{result.line->slope, result.line->intercept};
    EXPECT_EQ(PolynomialText(coefficients, ExpressionNotation), "2*x-1");
}

struct RefusalCase {
    std::string name;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
    // Held by value. It is built either from an expression text or from a function returning
    // std::optional<double>, which the last two cases use.
    CurveSampler curve;
    double a;
    TangentRefusal refusal;
};

class TangentRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(TangentRefusalTest, SaysWhyThereIsNoTangent)
{
    // A refusal always comes without a line.
    const TangentResult result = TangentAt(GetParam().curve, GetParam().a);
    EXPECT_FALSE(result.line);
    EXPECT_EQ(result.refusal, GetParam().refusal);
}

// x^2/x has no value only at 0, and that is NoValue rather than Jump. sqr(x) exists only to the
// right of 0, which is NotBothSides. The cusp sqr(abs(x)) counts as a Corner. The two lambda
// curves reach cases that no expression text here produces.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TangentRefusalTest,
    testing::Values(
        RefusalCase{"NoValueOutsideTheDomain", CurveSampler("log(x)", true), -1, TangentRefusal::NoValue},
        RefusalCase{"NoValueOnlyAtThePoint", CurveSampler("x^2/x", true), 0, TangentRefusal::NoValue},
        RefusalCase{"SquareRootAtTheEdge", CurveSampler("sqr(x)", true), 0, TangentRefusal::NotBothSides},
        RefusalCase{"Corner", CurveSampler("abs(x)", true), 0, TangentRefusal::Corner},
        RefusalCase{"CornerAwayFromZero", CurveSampler("abs(x-2)*3+x", true), 2, TangentRefusal::Corner},
        RefusalCase{"CornerOnALargeValue", CurveSampler("abs(x)+1000000", true), 0, TangentRefusal::Corner},
        RefusalCase{"Cusp", CurveSampler("sqr(abs(x))", true), 0, TangentRefusal::Corner},
        RefusalCase{"Pole", CurveSampler("1/x", true), 0, TangentRefusal::Pole},
        RefusalCase{"EvenPole", CurveSampler("1/(x-1)^2", true), 1, TangentRefusal::Pole},
        RefusalCase{"PoleWhereTheValueIsHuge", CurveSampler("tan(x)", true), pi / 2, TangentRefusal::Pole},
        RefusalCase{"JumpWithoutValue", CurveSampler("abs(x)/x", true), 0, TangentRefusal::Jump},
        // The engine's 15 digits leave 1E9 + x no digits for a slope found from short steps.
        RefusalCase{"SlopeLostInTheDigits", CurveSampler("1E9+x", true), 0, TangentRefusal::Unsettled},
        // The line through (1E10, 0) with slope 1E300 meets the y axis at −1E310.
        RefusalCase{"InterceptBeyondDoubles",
                    CurveSampler([](double x) -> std::optional<double> { return 1e300 * (x - 1e10); }), 1e10,
                    TangentRefusal::TooLarge},
        RefusalCase{"JumpWithValue", CurveSampler([](double x) -> std::optional<double> { return x < 1 ? 0.0 : 2.0; }), 1,
                    TangentRefusal::Jump}),
    [](const auto& info) { return info.param.name; });

}  // namespace
