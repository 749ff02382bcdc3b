// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluations per second of the compiled form against the text engine and muparser, on the
// expressions where the compiled form should come within 4x of muparser's time per evaluation.
// Prints the medians and whether that target holds. Also the time to draw three curves of
// 100,000 samples each, as a redraw does.

#include "drawing/Curves.h"
#include "expr/CompiledExpression.h"
#include "expr/Funksjonsverdi.h"
#include "platform/PainterSurface.h"

#include <benchmark/benchmark.h>

#ifdef TAVIK_WITH_MUPARSER
#include <muParser.h>
#endif

#include <cstdio>
#include <map>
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
};

constexpr double TargetRatio = 4.0;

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
        plans.push_back(plan);
    }
    for (auto _ : state) {
        for (const CurvePlan& plan : plans)
            DrawCurve(surface, window, plan);
        surface.EndPainting();
    }
}

// The median evaluations per second of each benchmark, by its name.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median" && run.counters.contains("items_per_second"))
                perSecond[run.run_name.function_name] = run.counters.at("items_per_second");
    }

    double NanosecondsPerEvaluation(const std::string& name) const
    {
        const auto found = perSecond.find(name);
        return found == perSecond.end() ? 0.0 : 1e9 / found->second;
    }

private:
    std::map<std::string, double> perSecond;
};

void PrintTable(const MedianReporter& medians)
{
    std::printf("\nmedian ns per evaluation; the ratio is to muparser, the target at most %.0fx\n", TargetRatio);
    std::printf("%-22s %12s %12s %12s %12s %10s %10s\n", "expression", "compiled", "all samples", "text engine",
                "muparser", "ratio", "all ratio");
    for (const Compared& expression : Expressions) {
        const std::string name = expression.typed;
        const double compiled = medians.NanosecondsPerEvaluation("compiled/" + name);
        const double all = medians.NanosecondsPerEvaluation("compiled, all samples/" + name);
        const double text = medians.NanosecondsPerEvaluation("text engine/" + name);
        const double muparser = medians.NanosecondsPerEvaluation("muparser/" + name);
        std::printf("%-22s %12.1f %12.1f %12.1f %12.1f", expression.typed, compiled, all, text, muparser);
        if (muparser > 0)
            std::printf(" %9.2fx %9.2fx  within %.0fx: %s one by one, %s all samples", compiled / muparser,
                        all / muparser, TargetRatio, compiled <= TargetRatio * muparser ? "yes" : "no",
                        all <= TargetRatio * muparser ? "yes" : "no");
        std::printf("\n");
    }
}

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
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintTable(reporter);
    return 0;
}
