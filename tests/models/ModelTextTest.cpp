// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ModelText.h"

#include "expr/CurveSampler.h"
#include "graph/AxisScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

// One row of the model table: the fit and the two texts expected from it. In the expression
// notation a leading or exponent minus is written U+00F7 and subtraction '-'; the reading notation
// uses U+2212 for both and U+00B7 for multiplication.
struct TextCase {
    std::string name;
    // Lets gtest print a case by its name instead of dumping its bytes.
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
    Fit fit;
    std::string expression;
    std::string reading;
};

class ModelTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ModelTextTest, WritesTheModelInTheLanguageAndForReading)
{
    EXPECT_EQ(ModelText(GetParam().fit, ExpressionNotation), GetParam().expression);
    EXPECT_EQ(ModelText(GetParam().fit, ReadingNotation), GetParam().reading);
}

// The fit with every coefficient rounded to the 6 digits that are written.
Fit AsWritten(Fit fit)
{
    // Rounding to the digits that are written makes the text and the fit the same model, so a
    // tolerance of 1e-13 can hold. The unrounded 1.2345678 would differ from 1,23457 from the
    // sixth digit on.
    fit.a = Avrund(fit.a, 6);
    fit.b = Avrund(fit.b, 6);
    fit.c = Avrund(fit.c, 6);
    return fit;
}

TEST_P(ModelTextTest, TheExpressionEvaluatesToTheWrittenModel)
{
    const Fit written = AsWritten(GetParam().fit);
    // The second argument is the radians flag (see TangentTest), and none of these models uses an
    // angle.
    const CurveSampler engine(GetParam().expression, true);
    for (const double x : {0.5, 1.0, 2.0, 3.7, 10.0}) {
        const auto value = engine.At(x);
        // An empty optional means the engine found no value. ASSERT stops this case rather than
        // dereferencing it below.
        ASSERT_TRUE(value) << GetParam().expression << " at " << x;
        const double expected = ModelValue(written, x);
        // The tolerance is absolute 1e-13 for values up to 1 and relative above. For Decay at 10,
        // 1234.57·0.5^10 ≈ 1.2056, which allows about 1.2e-13.
        EXPECT_NEAR(*value, expected, 1e-13 * std::max(1.0, std::fabs(expected))) << GetParam().expression << " at " << x;
    }
}

// The lambda names each instance after TextCase::name, so those names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Models, ModelTextTest,
    testing::Values(
        TextCase{"Line", {Model::Lineaer, 1.2345678, -0.5}, "1,23457*x-0,5", "1,23457\u00B7x \u2212 0,5"},
        TextCase{"NegativeSlopeFirst", {Model::Lineaer, -1.5, 2}, "\u00F71,5*x+2", "\u22121,5\u00B7x + 2"},
        TextCase{"SlopeOfMinusOne", {Model::Lineaer, -1, 0.25}, "\u00F7x+0,25", "\u2212x + 0,25"},
        TextCase{"Constant", {Model::Lineaer, 0, -3}, "\u00F73", "\u22123"},
        TextCase{"Zero", {Model::Lineaer, 0, 0}, "0", "0"},
        TextCase{"ParabolaWithoutConstant", {Model::Andregrad, -0.25, 3, 0}, "\u00F70,25*x^2+3*x",
                 "\u22120,25\u00B7x^2 + 3\u00B7x"},
        TextCase{"ParabolaOfOne", {Model::Andregrad, 1, -2, 1}, "x^2-2*x+1", "x^2 \u2212 2\u00B7x + 1"},
        TextCase{"TinyAndHugeCoefficients", {Model::Lineaer, 1.5e-7, -2e20}, "1,5E\u00F77*x-2E20",
                 "1,5E\u22127\u00B7x \u2212 2E20"},
        TextCase{"Exponential", {Model::Eksponentiell, 2.5, 1.075}, "2,5*1,075^x", "2,5\u00B71,075^x"},
        TextCase{"Decay", {Model::Eksponentiell, 1234.5678, 0.5}, "1234,57*0,5^x", "1234,57\u00B70,5^x"},
        TextCase{"Power", {Model::Potens, 3, -0.5}, "3*x^\u00F70,5", "3\u00B7x^\u22120,5"},
        TextCase{"PowerWithSmallFactor", {Model::Potens, 0.000123456789, 2.5}, "0,000123457*x^2,5",
                 "0,000123457\u00B7x^2,5"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
