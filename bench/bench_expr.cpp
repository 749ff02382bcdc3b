// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluations per second of the expression engine for school expressions, each sampled over a
// range as the curve drawing samples it; with muparser installed, the same expressions in its
// syntax for comparison, and the ratio of the two medians at the end.

#include "expr/Funksjonsverdi.h"

#include <benchmark/benchmark.h>

#ifdef TAVIK_WITH_MUPARSER
#include <muParser.h>
#endif

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// One expression in the pupil's syntax and in muparser's, with the x range it is sampled over; the
// typed form names both its benchmarks and is the key PrintComparison looks them up by.
struct SchoolExpression {
    const char* typed;       // as the pupil types it
    const char* inMuparser;  // the same expression in muparser's syntax
    double from;
    double to;
};

// Each pair names the same expression in both syntaxes, so the ratio table compares like with
// like.
const SchoolExpression Expressions[] = {
    {"2*x^2-3*sin(x)", "2*x^2-3*sin(x)", -5, 5},
    {"(x+1)/(x-1)", "(x+1)/(x-1)", -5, 5},
    {"÷sqr(x+1)", "-sqrt(x+1)", -1, 9},
    {"exp(÷x^2/2)", "exp(-x^2/2)", -4, 4},
    {"x^3-2*x^2+x-1", "x^3-2*x^2+x-1", -3, 3},
    {"tan(x)", "tan(x)", -1.5, 1.5},
};

// Intervals, not points: the sampling loop includes both ends, so each curve gets 201 samples.
constexpr int SamplesPerCurve = 200;

std::vector<double> Samples(const SchoolExpression& expression)
{
    std::vector<double> xs;
    // For -5 to 5 the step is 10 / 200 = 0.05. Each x is computed as from + i * step rather than
    // summed, so the last sample lands on `to` without drift.
    const double step = (expression.to - expression.from) / SamplesPerCurve;
    for (int i = 0; i <= SamplesPerCurve; ++i)
        xs.push_back(expression.from + i * step);
    return xs;
}

// Funksjonsverdi gets the whole text for every sample, so each timed evaluation starts from the
// text.
void Tavik(benchmark::State& state, const SchoolExpression& expression)
{
    const std::string typed = expression.typed;
    const std::vector<double> xs = Samples(expression);
    for (auto _ : state)
        for (double x : xs)
            benchmark::DoNotOptimize(Funksjonsverdi(typed, x, 1));
    // Items are iterations × 201, so items_per_second is evaluations per second, the counter
    // MedianCollector reads.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
}

#ifdef TAVIK_WITH_MUPARSER
// The parser is set up once, outside the timed loop. It reads x through the pointer bound by
// DefineVar, so assigning x before Eval supplies the sample.
void Muparser(benchmark::State& state, const SchoolExpression& expression)
{
    const std::vector<double> xs = Samples(expression);
    double x = 0.0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.SetExpr(expression.inMuparser);
    for (auto _ : state)
        for (double sample : xs) {
            x = sample;
            benchmark::DoNotOptimize(parser.Eval());
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
}
#endif

// A hundred thousand characters: the engine must stay far from quadratic time.
void TavikLongText(benchmark::State& state)
{
    // 50,000 opening brackets, x and 50,000 closing ones make 100,001 characters, evaluated at x =
    // 2.
    std::string nested(50000, '(');
    nested += 'x';
    nested.append(50000, ')');
    for (auto _ : state)
        benchmark::DoNotOptimize(Funksjonsverdi(nested, 2, 1));
}

// Keeps the median evaluations per second of every benchmark for the ratio table.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    // Passes the runs to the console reporter first, so the usual output is unchanged. It then
    // keeps only median aggregates carrying items_per_second; these exist only for benchmarks
    // registered with repetitions, so the long-text benchmark is never kept.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"
                && run.counters.contains("items_per_second"))
                medians[run.run_name.function_name] = run.counters.at("items_per_second");
    }

    std::map<std::string, double> medians;
};

// Rows that lack either engine's median are skipped. "tavik us" is 1e6 over evaluations per
// second: 500,000 per second prints 2.000. The ratio is muparser's rate over tavik's, so 2,000,000
// against 500,000 prints 4.0x.
void PrintComparison(const std::map<std::string, double>& medians)
{
    std::printf("\n%-18s %16s %16s %12s %10s\n", "expression", "tavik evals/s", "muparser evals/s",
                "tavik us", "ratio");
    for (const SchoolExpression& expression : Expressions) {
        const auto tavik = medians.find(std::string("Tavik/") + expression.typed);
        const auto muparser = medians.find(std::string("muparser/") + expression.typed);
        if (tavik == medians.end() || muparser == medians.end())
            continue;
        std::printf("%-18s %16.0f %16.0f %12.3f %9.1fx\n", expression.typed, tavik->second,
                    muparser->second, 1e6 / tavik->second, muparser->second / tavik->second);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Names must be "Tavik/" or "muparser/" plus the typed text, exactly as PrintComparison builds
    // them, or no row is printed.
    for (const SchoolExpression& expression : Expressions) {
        benchmark::RegisterBenchmark((std::string("Tavik/") + expression.typed).c_str(), Tavik, expression)
            ->Repetitions(5);
#ifdef TAVIK_WITH_MUPARSER
        benchmark::RegisterBenchmark((std::string("muparser/") + expression.typed).c_str(), Muparser, expression)
            ->Repetitions(5);
#endif
    }
    benchmark::RegisterBenchmark("Tavik/100000 characters, nested", TavikLongText)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    MedianCollector reporter;
    // Passing the collector is what fills the medians the comparison table needs.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
#ifdef TAVIK_WITH_MUPARSER
    PrintComparison(reporter.medians);
#endif
    return 0;
}
