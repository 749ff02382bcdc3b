// SPDX-License-Identifier: GPL-3.0-or-later
#include "DifferentialCases.h"
#include "expr/CompiledExpression.h"
#include "expr/Funksjonsverdi.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// An evaluation as bits, so that equal means identical.
struct Bits {
    std::uint64_t bits;
    std::int16_t error;
    bool operator==(const Bits&) const = default;
};

Bits BitsOf(double value, std::int16_t error)
{
    return {std::bit_cast<std::uint64_t>(value), error};
}

Bits ByTextEngine(const std::string& expression, double x, std::int16_t radianer)
{
    const Evaluation evaluation = Funksjonsverdi(expression, x, radianer);
    return BitsOf(evaluation.value, evaluation.Feilnr);
}

Bits ByCompiled(const CompiledExpression& compiled, double x)
{
    const Evaluation evaluation = compiled.Evaluate(x);
    return BitsOf(evaluation.value, evaluation.Feilnr);
}

void ExpectSameAsTextEngine(const CompiledExpression& compiled, const std::string& expression,
                            std::int16_t radianer, double x)
{
    const Bits expected = ByTextEngine(expression, x, radianer);
    const Bits actual = ByCompiled(compiled, x);
    EXPECT_EQ(actual, expected) << "'" << expression << "' at x = " << x << ", radianer " << radianer
                                << ": compiled " << std::bit_cast<double>(actual.bits) << " E" << actual.error
                                << ", text engine " << std::bit_cast<double>(expected.bits) << " E" << expected.error;
}

}  // namespace

// Each splice at x whose texts have signs, exponents and decimal signs of every kind.
TEST(CompiledExpression, SplicesOfComputedNumbersMatchTheTextEngine)
{
    const double xs[] = {2, -2, 0.5, -0.5, 0, -0.0, 1e20, -1e20, 1e-20, 1, -1, 90, 123456789012345.5,
                         1e300, -1.797693134862315e308, 1.79769313486231, 5e-324, 2.2250738585072014e-308};
    for (const char* expression : SpliceExpressions)
        for (std::int16_t radianer : {std::int16_t{0}, std::int16_t{1}}) {
            const CompiledExpression compiled(expression, radianer);
            for (double x : xs)
                ExpectSameAsTextEngine(compiled, expression, radianer, x);
        }
}

// One by one, and all x of an expression in one call, where the evaluations run side by side and
// some of them fault or go through the text engine while the others go on.
TEST(CompiledExpression, RandomCasesMatchTheTextEngine)
{
    DifferentialCases cases(20261212);
    for (int n = 0; n < 2500 && !HasFailure(); ++n) {
        const std::string expression = cases.Expression();
        const std::int16_t radianer = cases.Radianer();
        const CompiledExpression compiled(expression, radianer);
        std::vector<double> xs(20);
        for (double& x : xs) {
            x = cases.X();
            ExpectSameAsTextEngine(compiled, expression, radianer, x);
        }
        std::vector<double> values(xs.size());
        std::vector<std::int16_t> errors(xs.size());
        compiled.EvaluateAll(xs, values, errors);
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_EQ(BitsOf(values[i], errors[i]), ByTextEngine(expression, xs[i], radianer))
                << "'" << expression << "' at x = " << xs[i] << " among all";
    }
}

// The common school expressions must not fall back on the text engine.
TEST(CompiledExpression, SchoolExpressionsAreCompiled)
{
    for (const char* expression : {"2*x^2-3*sin(x)", "sqr(abs(x))/(x^2+1)", "(x+1)/(x-1)", "÷sqr(x+1)",
                                   "exp(÷x^2/2)", "x^3-2*x^2+x-1", "tan(x)", "÷cos(x)", "2^÷X", "asin(x)*pi"})
        EXPECT_TRUE(CompiledExpression(expression, 1).IsCompiled()) << expression;
    EXPECT_FALSE(CompiledExpression("2E(X)", 1).IsCompiled());
}
