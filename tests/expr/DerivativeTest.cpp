// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Derivative.h"
#include "expr/ErrorNumbers.h"
#include "expr/Funksjonsverdi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace {

// One derivative written out: the expression, its angle mode and the exact text expected, compared
// as strings, so any change in folding or sign style fails the case.
struct TextCase {
    std::string expression;
    bool radianer;
    std::string derivative;
};

// Derived by hand, written as a pupil would: no '*1', '+0' or 'x^1', constants folded, '÷' where
// the language wants its sign. The language's own reading counts: '÷sin(x)^2' is (÷sin(x))^2 and
// '2^x^2' is (2^x)^2.
class DerivativeText : public testing::TestWithParam<TextCase> {};

// The derivative must be accepted (refusal None) and come out as the expected text, character for
// character.
TEST_P(DerivativeText, IsWrittenSimply)
{
    const TextCase& c = GetParam();
    const DerivativeResult result = Derivative(c.expression, c.radianer);
    EXPECT_EQ(result.refusal, DerivativeRefusal::None);
    EXPECT_EQ(result.expression, c.derivative);
}

// Traced by the language's reading: 'sin(x)' in degrees gains the factor 'pi/180' in front,
// '2*x+3*x' folds to '5', and '÷sin(x)^2', being (÷sin(x))^2, has the same derivative as
// 'sin(x)^2'.
INSTANTIATE_TEST_SUITE_P(
    Rules, DerivativeText,
    testing::Values(TextCase{"x^3-6*x^2+9*x+1", true, "3*x^2-12*x+9"}, TextCase{"5", true, "0"},
                    TextCase{"x", true, "1"}, TextCase{"÷x^2", true, "÷2*x"}, TextCase{"0,5*x^2", true, "x"},
                    TextCase{"x*x^2", true, "3*x^2"}, TextCase{"2*x+3*x", true, "5"},
                    TextCase{"sin(x)", true, "cos(x)"}, TextCase{"cos(x)", true, "÷sin(x)"},
                    TextCase{"sin(x)", false, "pi/180*cos(x)"}, TextCase{"exp(2*x)", true, "2*exp(2*x)"},
                    TextCase{"log(x)", true, "1/x"}, TextCase{"sqr(x)", true, "1/(2*sqr(x))"},
                    TextCase{"1/x", true, "÷1/x^2"}, TextCase{"x^x", true, "x^x*(log(x)+1)"},
                    TextCase{"2^x", true, "2^x*log(2)"}, TextCase{"abs(x)", true, "x/abs(x)"},
                    TextCase{"sin(x)^2", true, "2*sin(x)*cos(x)"}, TextCase{"÷sin(x)^2", true, "2*sin(x)*cos(x)"},
                    TextCase{"tan(x)", true, "1/cos(x)^2"}, TextCase{"atan(x)", true, "1/(x^2+1)"},
                    TextCase{"asin(x)", true, "1/sqr(1-x^2)"}, TextCase{"acos(x)", true, "÷1/sqr(1-x^2)"},
                    TextCase{"(x^2+1)/x", true, "(x^2-1)/x^2"}, TextCase{"x*exp(÷x)", true, "exp(÷x)-x*exp(÷x)"},
                    TextCase{"x^÷2", true, "÷2*x^÷3"}, TextCase{"sin(pi*x)", true, "pi*cos(pi*x)"},
                    TextCase{"2^x^2", true, "2*(2^x)^2*log(2)"},
                    TextCase{"2^(x^2)", true, "2*2^(x^2)*log(2)*x"}));

// One derivative checked by value: the closed form worked out by hand and the x where it is
// compared, each chosen where the expression and its derivative have values.
struct ValueCase {
    std::string expression;
    bool radianer;
    std::function<double(double)> derivative;  // by hand
    std::vector<double> xs;
};

// Maps radianer to the engine's 1 or 0. A nonzero error number fails the test, but the value is
// still returned, so the caller's comparison also reports it.
double Value(const std::string& expression, double x, bool radianer)
{
    const Evaluation e = Funksjonsverdi(expression, x, radianer ? 1 : 0);
    EXPECT_EQ(e.Feilnr, ErrorNumber::None) << expression << " at " << x;
    return e.value;
}

// The five-point difference estimate of the original expression's slope.
double Slope(const std::string& expression, double x, bool radianer)
{
    // h grows with |x| so the steps stay meaningful: 1e-3 for |x| up to 1, 0.25 at x = 250. The
    // five-point formula cancels the lower error terms. All four points x±h and x±2h must lie
    // where the expression has a value.
    const double h = 1e-3 * std::max(1.0, std::fabs(x));
    const auto f = [&](double at) { return Value(expression, at, radianer); };
    return (8 * (f(x + h) - f(x - h)) - (f(x + 2 * h) - f(x - 2 * h))) / (12 * h);
}

class DerivativeValue : public testing::TestWithParam<ValueCase> {};

// The derivative's values agree with the closed form and with the original's slope.
TEST_P(DerivativeValue, MatchesTheSlope)
{
    // The derived text is checked against the closed form, and the original's numerical slope
    // against the same closed form, so a wrong hand formula fails as well.
    const ValueCase& c = GetParam();
    const DerivativeResult result = Derivative(c.expression, c.radianer);
    ASSERT_EQ(result.refusal, DerivativeRefusal::None) << c.expression;
    for (double x : c.xs) {
        const double derived = Value(result.expression, x, c.radianer);
        const double exact = c.derivative(x);
        // Relative tolerance for large slopes and absolute for small ones: 1e-5 while |exact| ≤ 1,
        // and 1e-3 when exact is 100.
        const double tolerance = 1e-5 * std::max(1.0, std::fabs(exact));
        EXPECT_NEAR(derived, exact, tolerance) << result.expression << " at " << x;
        EXPECT_NEAR(Slope(c.expression, x, c.radianer), exact, tolerance) << c.expression << " at " << x;
    }
}

// The factor a derivative in degree mode carries, as the 'sin(x)^2+cos(x)' and 'atan(x)' cases
// show.
constexpr double Degree = std::numbers::pi / 180;

// 'abs(x^2-4)' is compared away from its kinks at ±2, where the sign choice x*x > 4 would be
// undefined; 'tan(x)^÷1' is cot(x), whose slope is -1/sin(x)^2.
INSTANTIATE_TEST_SUITE_P(
    ClosedForms, DerivativeValue,
    testing::Values(
        ValueCase{"x^3-6*x^2+9*x+1", true, [](double x) { return 3 * x * x - 12 * x + 9; }, {-2, 0, 1.5, 3}},
        ValueCase{"x*exp(÷x)", true, [](double x) { return (1 - x) * std::exp(-x); }, {-1, 0.5, 2}},
        ValueCase{"log(x+3)*exp(÷x/2)-0,5", true,
                  [](double x) { return std::exp(-x / 2) * (1 / (x + 3) - std::log(x + 3) / 2); }, {-2, 0, 1.7}},
        ValueCase{"sin(2*x)/x", true, [](double x) { return (2 * x * std::cos(2 * x) - std::sin(2 * x)) / (x * x); },
                  {-1, 0.3, 2}},
        ValueCase{"sin(x)^2+cos(x)", false,
                  [](double x) { return Degree * (2 * std::sin(x * Degree) * std::cos(x * Degree) - std::sin(x * Degree)); },
                  {30, 100, 250}},
        ValueCase{"atan(x)", false, [](double x) { return 1 / Degree / (1 + x * x); }, {-2, 0.5}},
        ValueCase{"sqr(x^2+1)", true, [](double x) { return x / std::sqrt(x * x + 1); }, {-3, 0, 2}},
        ValueCase{"x^x", true, [](double x) { return std::pow(x, x) * (std::log(x) + 1); }, {0.5, 1, 2.5}},
        ValueCase{"1,5^(2*x)", true, [](double x) { return 2 * std::log(1.5) * std::pow(1.5, 2 * x); }, {-1, 0, 2}},
        ValueCase{"abs(x^2-4)", true, [](double x) { return x * x > 4 ? 2 * x : -2 * x; }, {-3, 1, 2.5}},
        ValueCase{"÷acos(x/2)+asin(x)", true,
                  [](double x) { return 0.5 / std::sqrt(1 - x * x / 4) + 1 / std::sqrt(1 - x * x); }, {-0.5, 0.2, 0.7}},
        ValueCase{"tan(x)^÷1", true, [](double x) { return -1 / (std::sin(x) * std::sin(x)); }, {0.4, 1, 2}},
        ValueCase{"2*x^2/(x-1)^3", true,
                  [](double x) { return (4 * x * (x - 1) - 6 * x * x) / std::pow(x - 1, 4); }, {-2, 0.5, 3}}));

// A sum of more different terms than a derivative is worked out for.
std::string TooManyComputations()
{
    // Builds "x+x^2+…+x^N" with N = MostComputations, so it has exactly MostComputations terms;
    // with N = 3 it would be "x+x^2+x^3".
    std::string sum = "x";
    for (std::size_t i = 2; i <= MostComputations; ++i)
        sum += "+x^" + std::to_string(i);
    return sum;
}

// What a refusal must report: its kind and an error number, with 0 for refusals that name no fault
// in the expression.
struct RefusalCase {
    std::string expression;
    DerivativeRefusal refusal;
    std::int16_t fault;
};

class DerivativeRefused : public testing::TestWithParam<RefusalCase> {};

// Every refusal is checked in radians, and no refusal may carry derivative text.
TEST_P(DerivativeRefused, SaysWhy)
{
    const RefusalCase& c = GetParam();
    const DerivativeResult result = Derivative(c.expression, true);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_EQ(result.fault, c.fault);
    EXPECT_TRUE(result.expression.empty());
}

// A fault found only by evaluating a constant part, as in 'log(0)*x', counts as Faulty with its
// own error number. '(÷2)^x' and '2E(X)' are Unsupported with no fault number.
INSTANTIATE_TEST_SUITE_P(Refusals, DerivativeRefused,
                         testing::Values(RefusalCase{"x+", DerivativeRefusal::Faulty, ErrorNumber::MissingNumber},
                                         RefusalCase{"2x", DerivativeRefusal::Faulty, ErrorNumber::MissingOperator},
                                         RefusalCase{"log(0)*x", DerivativeRefusal::Faulty, ErrorNumber::LogarithmFault},
                                         RefusalCase{"(÷2)^x", DerivativeRefusal::Unsupported, 0},
                                         RefusalCase{"2E(X)", DerivativeRefusal::Unsupported, 0},
                                         RefusalCase{TooManyComputations(), DerivativeRefusal::TooLong, 0}));

}  // namespace
