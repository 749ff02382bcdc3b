// SPDX-License-Identifier: GPL-3.0-or-later
// The full comparison, run by `make differential`: a million random (expression, x, radians) cases
// through the compiled evaluator and the text engine, and twenty million values through the fast
// rounding and the text's rounding. Prints the first mismatches and exits non-zero on any.

#include "DifferentialCases.h"
#include "RoundingCases.h"
#include "expr/CompiledExpression.h"
#include "expr/FastRound.h"
#include "expr/Funksjonsverdi.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr long ExpressionCount = 50000;
constexpr int XPerExpression = 20;
constexpr long RoundingCount = 20000000;
constexpr long MismatchesShown = 20;

long CompareEvaluations()
{
    DifferentialCases cases(1);
    long mismatches = 0;
    long compiled = 0;
    long withValue = 0;
    for (long n = 0; n < ExpressionCount; ++n) {
        const std::string expression = cases.Expression();
        const std::int16_t radianer = cases.Radianer();
        const CompiledExpression fast(expression, radianer);
        compiled += fast.IsCompiled() ? 1 : 0;
        // Half of the expressions one x at a time, half with all their x in one call.
        std::vector<double> xs(XPerExpression);
        for (double& x : xs)
            x = cases.X();
        std::vector<double> values(xs.size());
        std::vector<std::int16_t> errors(xs.size());
        if (n % 2 == 0) {
            fast.EvaluateAll(xs, values, errors);
        } else {
            for (std::size_t k = 0; k < xs.size(); ++k) {
                const Evaluation evaluation = fast.Evaluate(xs[k]);
                values[k] = evaluation.value;
                errors[k] = evaluation.Feilnr;
            }
        }
        for (std::size_t k = 0; k < xs.size(); ++k) {
            const auto [expected, expectedError] = Funksjonsverdi(expression, xs[k], radianer);
            withValue += expectedError == 0 ? 1 : 0;
            if (std::bit_cast<std::uint64_t>(values[k]) == std::bit_cast<std::uint64_t>(expected)
                && errors[k] == expectedError)
                continue;
            if (++mismatches <= MismatchesShown)
                std::printf("MISMATCH '%s' x=%.17g rad=%d: compiled %.17g E%d, text engine %.17g E%d\n",
                            expression.c_str(), xs[k], radianer, values[k], errors[k], expected, expectedError);
        }
    }
    std::printf("%ld cases (%ld expressions, %ld compiled, the rest through the text engine), %ld with a value: "
                "%ld mismatches\n",
                ExpressionCount * XPerExpression, ExpressionCount, compiled, withValue, mismatches);
    return mismatches;
}

long CompareRoundings()
{
    RoundingCases cases(2);
    long mismatches = 0;
    for (long n = 0; n < RoundingCount; ++n) {
        const double value = cases.Next();
        const double expected = RoundedThroughText(value);
        const double actual = FifteenDigitValue(value);
        if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected))
            continue;
        if (++mismatches <= MismatchesShown)
            std::printf("MISMATCH rounding %a: fast %.17g, text %.17g\n", value, actual, expected);
    }
    std::printf("%ld values rounded: %ld mismatches\n", RoundingCount, mismatches);
    return mismatches;
}

}  // namespace

int main()
{
    const long mismatches = CompareEvaluations() + CompareRoundings();
    return mismatches == 0 ? 0 : 1;
}
