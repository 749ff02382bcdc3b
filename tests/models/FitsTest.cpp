// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/Fits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Builds exact points by evaluating the model at each x, so the fit should return the model's
// coefficients.
std::vector<DataPoint> Sampled(const std::vector<double>& xs, double (*model)(double))
{
    std::vector<DataPoint> points;
    for (double x : xs)
        points.push_back({x, model(x)});
    return points;
}

// A case for one model and its data. PrintTo makes gtest print the case's name instead of its
// bytes. The c field is 0 for models with two coefficients.
struct FitCase {
    std::string name;
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
    Model model;
    std::vector<DataPoint> points;
    double a, b, c, rSquared;  // worked out by hand or in closed form
};

class FitsTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitsTest, GivesTheLeastSquaresCoefficientsAndRSquared)
{
    const FitCase& fc = GetParam();
    const FitResult result = FitModel(fc.model, fc.points);
    ASSERT_TRUE(result.fit);
    // The tolerance is 1e-9 relative when the expected value exceeds 1 in size, and 1e-9 absolute
    // otherwise. For b ≈ −171,63 in the far parabola it is about 1,7e-7.
    const auto near = [](double expected) { return 1e-9 * std::max(1.0, std::fabs(expected)); };
    EXPECT_NEAR(result.fit->a, fc.a, near(fc.a));
    EXPECT_NEAR(result.fit->b, fc.b, near(fc.b));
    EXPECT_NEAR(result.fit->c, fc.c, near(fc.c));
    // R² lies in [0, 1], so an absolute tolerance of 1e-12 is used.
    EXPECT_NEAR(result.fit->rSquared, fc.rSquared, 1e-12);
}

// Each case's name becomes the test's name, so a name may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Models, FitsTest,
    testing::Values(
        // Exact data: the fit gives the curve back, and a coefficient that is zero comes out zero.
        FitCase{"ExactLine", Model::Lineaer, {{0, -1}, {1, 1}, {3, 5}}, 2, -1, 0, 1},
        FitCase{"ExactParabolaThroughOrigin", Model::Andregrad,
                Sampled({0, 2, 4, 6}, [](double x) { return -0.25 * x * x + 3 * x; }), -0.25, 3, 0, 1},
        FitCase{"ExactExponential", Model::Eksponentiell,
                Sampled({0, 1, 2, 4, 10}, [](double x) { return 2.5 * std::pow(1.075, x); }), 2.5, 1.075, 0, 1},
        FitCase{"ExactDecayWithNegativeX", Model::Eksponentiell,
                Sampled({-2, -1, 3}, [](double x) { return 4 * std::pow(0.5, x); }), 4, 0.5, 0, 1},
        FitCase{"ExactPower", Model::Potens, {{1, 3}, {4, 1.5}, {9, 1}, {16, 0.75}}, 3, -0.5, 0, 1},
        // Noisy: x̄ = 1,5, ȳ = 2,75, Sxx = 5, Sxy = 5,5, Syy = 8,75, so a = b = 1,1 and
        // R² = a·Sxy / Syy = 6,05 / 8,75.
        FitCase{"NoisyLine", Model::Lineaer, {{0, 1}, {1, 3}, {2, 2}, {3, 5}}, 1.1, 1.1, 0, 6.05 / 8.75},
        // Noisy, x symmetric about 0: the normal equations 34a + 10c = 30, 10b = −2, 10a + 5c = 9
        // give a = 6/7, b = −1/5, c = 3/35; the residuals (3, −5, −3, 9, −4)/35 give
        // R² = 1 − (4/35)/10,8 = 187/189.
        FitCase{"NoisyParabola", Model::Andregrad, {{-2, 4}, {-1, 1}, {0, 0}, {1, 1}, {2, 3}}, 6.0 / 7, -0.2,
                3.0 / 35, 187.0 / 189},
        // The same points moved to x = 98 … 102: the parabola in t = x − 100 written out in x.
        FitCase{"NoisyParabolaFarFromOrigin", Model::Andregrad,
                {{98, 4}, {99, 1}, {100, 0}, {101, 1}, {102, 3}}, 6.0 / 7, -0.2 - 1200.0 / 7,
                60000.0 / 7 + 20 + 3.0 / 35, 187.0 / 189}),
    [](const auto& info) { return info.param.name; });

// A case the fit must refuse, with the reason it must give.
struct RefusalCase {
    std::string name;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
    Model model;
    std::vector<DataPoint> points;
    FitRefusal refusal;
};

class FitRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(FitRefusalTest, RefusesWithTheReason)
{
    const FitResult result = FitModel(GetParam().model, GetParam().points);
    // A refused fit carries no coefficients, only the reason.
    EXPECT_FALSE(result.fit);
    EXPECT_EQ(result.refusal, GetParam().refusal);
}

// A line or power needs 2 points and a parabola 3. The exponential and power models take
// logarithms, so they need y > 0, and the power model also needs x > 0. The slope (1e308 −
// (−1e308)) / 1 = 2e308 exceeds the largest double, about 1,8e308. Growth from 1 to 1e100 over
// 0,001 needs b = 1e100000.
INSTANTIATE_TEST_SUITE_P(
    Refusals, FitRefusalTest,
    testing::Values(RefusalCase{"NoPoints", Model::Lineaer, {}, FitRefusal::TooFewPoints},
                    RefusalCase{"OnePointForALine", Model::Lineaer, {{1, 2}}, FitRefusal::TooFewPoints},
                    RefusalCase{"OnePointForAPower", Model::Potens, {{1, 2}}, FitRefusal::TooFewPoints},
                    RefusalCase{"TwoPointsForAParabola", Model::Andregrad, {{1, 2}, {2, 3}}, FitRefusal::TooFewPoints},
                    RefusalCase{"AllXEqual", Model::Lineaer, {{2, 1}, {2, 5}, {2, 7}}, FitRefusal::TooFewDistinctX},
                    RefusalCase{"AllXEqualExponential", Model::Eksponentiell, {{2, 1}, {2, 5}},
                                FitRefusal::TooFewDistinctX},
                    RefusalCase{"TwoDistinctXForAParabola", Model::Andregrad, {{1, 1}, {1, 2}, {3, 4}},
                                FitRefusal::TooFewDistinctX},
                    RefusalCase{"ZeroYExponential", Model::Eksponentiell, {{0, 1}, {1, 0}}, FitRefusal::YNotPositive},
                    RefusalCase{"NegativeYPower", Model::Potens, {{1, 1}, {2, -3}}, FitRefusal::YNotPositive},
                    RefusalCase{"ZeroXPower", Model::Potens, {{0, 1}, {2, 3}}, FitRefusal::XNotPositive},
                    RefusalCase{"NegativeXPower", Model::Potens, {{-1, 1}, {2, 3}}, FitRefusal::XNotPositive},
                    RefusalCase{"SlopeBeyondDoubles", Model::Lineaer, {{0, -1e308}, {1, 1e308}}, FitRefusal::TooLarge},
                    RefusalCase{"GrowthBeyondDoubles", Model::Eksponentiell, {{0, 1}, {1e-3, 1e100}},
                                FitRefusal::TooLarge}),
    [](const auto& info) { return info.param.name; });

}  // namespace
