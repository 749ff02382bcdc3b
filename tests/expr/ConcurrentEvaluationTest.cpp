// SPDX-License-Identifier: GPL-3.0-or-later
// Two threads evaluating the same expressions at the same time get exactly what one thread gets:
// the engine keeps no state of its own between or during evaluations.
#include "expr/CompiledExpression.h"
#include "expr/CurveSampler.h"
#include "expr/Funksjonsverdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Curves whose evaluations fault at some x, go through the text engine at others (x too large
// for its text to be read back) and run many computations at the rest.
const std::vector<std::string> Expressions = {
    "2*x^2-3*sin(x)",
    "sqr(x)/(x-1)",
    "0,5*x^4-2*x^3+3*x^2-x+1+sin(2*x)*cos(x)/(x^2+1)+exp(÷x^2)",
    "log(x)+1/x",
    "2E(X)",
};

// x from -4 to 4 with the faulting ones among them, and two that the text engine must take.
std::vector<double> Xs()
{
    std::vector<double> xs;
    for (int k = -400; k <= 400; ++k)
        xs.push_back(k / 100.0);
    xs.push_back(1.797693134862315e308);
    xs.push_back(-1e300);
    return xs;
}

// Everything an evaluation gives, as bits, for every expression at every x, in one list.
using Outcomes = std::vector<std::uint64_t>;

void Append(Outcomes& outcomes, double value, std::int16_t error)
{
    outcomes.push_back(std::bit_cast<std::uint64_t>(value));
    outcomes.push_back(static_cast<std::uint64_t>(static_cast<std::uint16_t>(error)));
}

// One thread's work: every expression at every x, in the order given, by `evaluate`.
using Work = std::function<Outcomes(const std::vector<double>& xs)>;

// Runs the work on two threads released together, each many times over so that their evaluations
// overlap; the second walks the x backwards, so that the two never compute the same thing at
// once. Both must give what the work gives alone, every time.
void ExpectSameOnTwoThreads(const Work& work)
{
    const std::vector<double> forwards = Xs();
    std::vector<double> backwards(forwards.rbegin(), forwards.rend());
    const Outcomes alone = work(forwards);
    Outcomes aloneBackwards = work(backwards);
    ASSERT_FALSE(alone.empty());

    constexpr int Rounds = 20;
    std::barrier start(2);
    std::vector<Outcomes> first(Rounds);
    std::vector<Outcomes> second(Rounds);
    auto run = [&](const std::vector<double>& xs, std::vector<Outcomes>& results) {
        for (Outcomes& result : results) {
            start.arrive_and_wait();
            result = work(xs);
        }
    };
    std::thread other(run, std::cref(backwards), std::ref(second));
    run(forwards, first);
    other.join();

    for (int round = 0; round < Rounds; ++round) {
        EXPECT_EQ(first[round], alone) << "first thread, round " << round;
        EXPECT_EQ(second[round], aloneBackwards) << "second thread, round " << round;
    }
}

}  // namespace

TEST(ConcurrentEvaluation, TextEngineGivesTheSameOnTwoThreads)
{
    ExpectSameOnTwoThreads([](const std::vector<double>& xs) {
        Outcomes outcomes;
        for (const std::string& expression : Expressions)
            for (std::size_t k = 0; k < xs.size(); k += 7) {  // every seventh x: the text engine is slow
                const Evaluation evaluation = Funksjonsverdi(expression, xs[k], 1);
                Append(outcomes, evaluation.value, evaluation.Feilnr);
            }
        return outcomes;
    });
}

// One compiled expression shared by both threads, one x at a time and all x in one call.
TEST(ConcurrentEvaluation, OneCompiledExpressionGivesTheSameOnTwoThreads)
{
    std::vector<CompiledExpression> compiled;
    for (const std::string& expression : Expressions)
        compiled.emplace_back(expression, 0);
    ExpectSameOnTwoThreads([&](const std::vector<double>& xs) {
        Outcomes outcomes;
        std::vector<double> values(xs.size());
        std::vector<std::int16_t> errors(xs.size());
        for (const CompiledExpression& expression : compiled) {
            for (double x : xs) {
                const Evaluation evaluation = expression.Evaluate(x);
                Append(outcomes, evaluation.value, evaluation.Feilnr);
            }
            expression.EvaluateAll(xs, values, errors);
            for (std::size_t i = 0; i < xs.size(); ++i)
                Append(outcomes, values[i], errors[i]);
        }
        return outcomes;
    });
}

TEST(ConcurrentEvaluation, OneCurveSamplerGivesTheSameOnTwoThreads)
{
    std::vector<CurveSampler> samplers;
    for (const std::string& expression : Expressions)
        samplers.emplace_back(expression, true);
    ExpectSameOnTwoThreads([&](const std::vector<double>& xs) {
        Outcomes outcomes;
        std::vector<std::optional<double>> values(xs.size());
        for (const CurveSampler& sampler : samplers) {
            sampler.AtAll(xs, values);
            for (std::size_t i = 0; i < xs.size(); ++i) {
                const std::optional<double> one = sampler.At(xs[i]);
                Append(outcomes, values[i].value_or(0.0), values[i] ? 0 : 1);
                Append(outcomes, one.value_or(0.0), one ? 0 : 1);
            }
        }
        return outcomes;
    });
}
