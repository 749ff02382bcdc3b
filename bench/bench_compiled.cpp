// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluations per second of the compiled form against the text engine and muparser. Afterwards
// prints, for each expression, the compiled form's time per evaluation over muparser's, measured
// side by side in this run: `compiled/muparser batched: R` for a curve's samples in one
// EvaluateAll call, `compiled/muparser single: R` for one Evaluate call each. muparser evaluates
// one value at a time in both (its bulk mode spreads over threads, which is no one-core
// comparison). The targets are R <= 2.5 batched and R <= 3.5 single. Also the time to draw three
// curves of 100,000 samples each, as a redraw does.

#include "drawing/Curves.h"
#include "expr/CompiledExpression.h"
#include "expr/CurveSampler.h"
#include "expr/Funksjonsverdi.h"
#include "platform/PainterSurface.h"

#include "BenchTiming.h"

#include <benchmark/benchmark.h>

#ifdef TAVIK_WITH_MUPARSER
#include <muParser.h>
#endif

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Compared {
    const char* typed;
    const char* inMuparser;
};

const Compared Expressions[] = {
    {"2*x^2-3*sin(x)", "2*x^2-3*sin(x)"},
    {"sqr(abs(x))/(x^2+1)", "sqrt(abs(x))/(x^2+1)"},
    {"0,5*x^4-2*x^3+3*x^2-x+1+sin(2*x)*cos(x)/(x^2+1)+exp(÷x^2)",
     "0.5*x^4-2*x^3+3*x^2-x+1+sin(2*x)*cos(x)/(x^2+1)+exp(-x^2)"},
};

constexpr double BatchedTarget = 2.5;
constexpr double SingleTarget = 3.5;

// A curve's samples from -5 to 5.
std::vector<double> Samples()
{
    constexpr int count = 200;
    std::vector<double> xs;
    for (int i = 0; i <= count; ++i)
        xs.push_back(-5.0 + 10.0 * i / count);
    return xs;
}

template <typename Evaluate>
void EvaluateSamples(benchmark::State& state, Evaluate evaluate)
{
    const std::vector<double> xs = Samples();
    for (auto _ : state)
        for (double x : xs)
            benchmark::DoNotOptimize(evaluate(x));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
}

void Compiled(benchmark::State& state, const Compared& expression)
{
    const CompiledExpression compiled(expression.typed, 1);
    EvaluateSamples(state, [&](double x) { return compiled.Evaluate(x); });
}

// All of a curve's samples in one call, several side by side.
void CompiledAll(benchmark::State& state, const Compared& expression)
{
    const CompiledExpression compiled(expression.typed, 1);
    const std::vector<double> xs = Samples();
    std::vector<double> values(xs.size());
    std::vector<std::int16_t> errors(xs.size());
    for (auto _ : state) {
        compiled.EvaluateAll(xs, values, errors);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
}

void TextEngine(benchmark::State& state, const Compared& expression)
{
    const std::string typed = expression.typed;
    EvaluateSamples(state, [&](double x) { return Funksjonsverdi(typed, x, 1); });
}

#ifdef TAVIK_WITH_MUPARSER
void Muparser(benchmark::State& state, const Compared& expression)
{
    double variable = 0.0;
    mu::Parser parser;
    parser.DefineVar("x", &variable);
    parser.SetExpr(expression.inMuparser);
    EvaluateSamples(state, [&](double x) {
        variable = x;
        return parser.Eval();
    });
}
#endif

// The three curves of a redraw at 100,000 samples each, on a window-sized image.
void ThreeCurves(benchmark::State& state)
{
    ImageSurface surface(QSize(1000, 700));
    const CurveWindow window{-5, 5, -5, 5};
    surface.ScaleLeft = window.Xmin;
    surface.ScaleTop = -window.Ymaks;
    surface.ScaleWidth = window.Xmaks - window.Xmin;
    surface.ScaleHeight = window.Ymaks - window.Ymin;
    std::vector<CurvePlan> plans;
    for (const char* uttrykk : {"2*x^2-3*sin(x)", "sqr(abs(x))/(x^2+1)", "tan(x)"}) {
        CurvePlan plan;
        plan.uttrykk = uttrykk;
        plan.fra = window.Xmin;
        plan.til = window.Xmaks;
        plan.antall = 100000;
        plan.sampler = std::make_shared<const CurveSampler>(plan.uttrykk, plan.radianer);
        plans.push_back(plan);
    }
    for (auto _ : state) {
        for (const CurvePlan& plan : plans)
            DrawCurve(surface, window, plan);
        surface.EndPainting();
    }
}

#ifdef TAVIK_WITH_MUPARSER
// Nanoseconds per evaluation over a curve's samples, the whole row evaluated `repeats` times.
template <typename EvaluateRow>
double NanosecondsPerEvaluation(std::size_t samples, int repeats, EvaluateRow evaluateRow)
{
    const double milliseconds = Milliseconds([&] {
        for (int r = 0; r < repeats; ++r)
            evaluateRow();
    });
    return milliseconds * 1e6 / (static_cast<double>(samples) * repeats);
}

// The compiled form's medians over muparser's. The three are timed in turn, a few milliseconds
// each, so that all see the same load on the machine.
void PrintRatios()
{
    constexpr int rounds = 21;
    constexpr int repeats = 40;
    const std::vector<double> xs = Samples();
    std::printf("\nmedian ns per evaluation of %d rounds; muparser measured alongside\n", rounds);
    for (const Compared& expression : Expressions) {
        const CompiledExpression compiled(expression.typed, 1);
        std::vector<double> values(xs.size());
        std::vector<std::int16_t> errors(xs.size());
        double variable = 0.0;
        mu::Parser parser;
        parser.DefineVar("x", &variable);
        parser.SetExpr(expression.inMuparser);
        std::vector<double> batched, single, muparser;
        for (int round = 0; round < rounds; ++round) {
            batched.push_back(NanosecondsPerEvaluation(xs.size(), repeats, [&] {
                compiled.EvaluateAll(xs, values, errors);
                benchmark::DoNotOptimize(values.data());
            }));
            single.push_back(NanosecondsPerEvaluation(xs.size(), repeats, [&] {
                for (double x : xs)
                    benchmark::DoNotOptimize(compiled.Evaluate(x));
            }));
            muparser.push_back(NanosecondsPerEvaluation(xs.size(), repeats, [&] {
                for (double x : xs) {
                    variable = x;
                    benchmark::DoNotOptimize(parser.Eval());
                }
            }));
        }
        const double reference = Median(muparser);
        std::printf("%s: compiled batched %.1f ns, single %.1f ns, muparser %.1f ns\n", expression.typed,
                    Median(batched), Median(single), reference);
        std::printf("compiled/muparser batched: %.2f (target at most %.1f)\n", Median(batched) / reference,
                    BatchedTarget);
        std::printf("compiled/muparser single: %.2f (target at most %.1f)\n", Median(single) / reference,
                    SingleTarget);
    }
}
#endif

}  // namespace

int main(int argc, char** argv)
{
    for (const Compared& expression : Expressions) {
        benchmark::RegisterBenchmark((std::string("compiled/") + expression.typed).c_str(), Compiled, expression)
            ->Repetitions(5);
        benchmark::RegisterBenchmark((std::string("compiled, all samples/") + expression.typed).c_str(), CompiledAll,
                                     expression)
            ->Repetitions(5);
        benchmark::RegisterBenchmark((std::string("text engine/") + expression.typed).c_str(), TextEngine, expression)
            ->Repetitions(5);
#ifdef TAVIK_WITH_MUPARSER
        benchmark::RegisterBenchmark((std::string("muparser/") + expression.typed).c_str(), Muparser, expression)
            ->Repetitions(5);
#endif
    }
    benchmark::RegisterBenchmark("redraw/three curves of 100000 samples", ThreeCurves)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef TAVIK_WITH_MUPARSER
    PrintRatios();
#else
    std::printf("\nmuparser is not installed (libmuparser-dev): no compiled/muparser ratios\n");
#endif
    return 0;
}
