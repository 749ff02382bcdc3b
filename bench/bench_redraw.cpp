// SPDX-License-Identifier: GPL-3.0-or-later
// A redraw with the largest sample count the function dialog allows, for three school curves
// over the start window, must stay interactive. Afterwards prints how a whole redraw of the
// window compares with evaluating its curves' samples alone on one core: the line
// "redraw/evaluation: R". The target is an R of at most 1: the redraw uses every core, so the whole
// of it takes no longer than the evaluation alone on one.
#include "drawing/Curves.h"
#include "expr/CompiledExpression.h"
#include "expr/CurveSampler.h"
#include "graph/ViewChanges.h"
#include "platform/MemoryReuse.h"
#include "platform/PainterSurface.h"
#include "window/GraphView.h"
#include "window/ViewChange.h"

#include "BenchTiming.h"
#include "SchoolCurves.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

void DrawThreeCurves(benchmark::State& state, const char* f, const char* g, const char* h)
{
    ImageSurface surface(QSize(1600, 1000), 1.0);
    const CurveWindow window{-3.5, 16.3, -3.3, 10.7};
    surface.ScaleLeft = window.Xmin;
    surface.ScaleWidth = window.Xmaks - window.Xmin;
    surface.ScaleTop = -window.Ymaks;
    surface.ScaleHeight = window.Ymaks - window.Ymin;
    std::array<CurvePlan, 3> plans;
    const std::array<const char*, 3> expressions{f, g, h};
    for (std::size_t k = 0; k < plans.size(); ++k) {
        plans[k].uttrykk = expressions[k];
        plans[k].fra = window.Xmin;
        plans[k].til = window.Xmaks;
        plans[k].antall = static_cast<double>(state.range(0));
        plans[k].drawWidth = 2;
        plans[k].colour = Colours::Red;
        plans[k].sampler = std::make_shared<const CurveSampler>(plans[k].uttrykk, plans[k].radianer);
    }
    for (auto _ : state) {
        surface.Cls();
        for (const CurvePlan& plan : plans)
            DrawCurve(surface, window, plan);
    }
    state.SetItemsProcessed(state.iterations() * 3 * state.range(0));
}

void SchoolCurves(benchmark::State& state)
{
    DrawThreeCurves(state, SchoolExpressions[0], SchoolExpressions[1], SchoolExpressions[2]);
}

void TangentCurves(benchmark::State& state)
{
    DrawThreeCurves(state, "tan(x)", "sqr(x+1)", "x^3-2*x^2+x-1");
}

// One curve's equally spaced samples, each x stepped on from the one before as the drawing does.
struct CurveSamples {
    CompiledExpression expression;
    std::vector<double> xs;
    std::vector<double> values;
    std::vector<std::int16_t> errors;
};

CurveSamples SamplesOf(const CurvePlan& plan)
{
    CurveSamples samples{CompiledExpression(plan.uttrykk, plan.radianer ? 1 : 0), {}, {}, {}};
    const double step = (plan.til - plan.fra) / plan.antall;
    double x = plan.fra;
    for (int k = 0; k <= plan.antall; ++k, x += step)
        samples.xs.push_back(x);
    samples.values.resize(samples.xs.size());
    samples.errors.resize(samples.xs.size());
    return samples;
}

// The median time of a whole redraw over the median time of evaluating its curves' samples with
// EvaluateAll. The two are timed in turn, a few of each at a time, so that both see the same load
// on the machine and each mostly runs after itself, as it would on its own.
void PrintRedrawOverEvaluation()
{
    constexpr int rounds = 8;
    constexpr int each = 5;
    Hovedvindu window;
    ShowSchoolCurves(window, LargestSampleCount);
    std::vector<CurveSamples> curves;
    for (int k = 0; k < 3; ++k)
        curves.push_back(SamplesOf(CurvePlanOf(window.graph().Slot(k), window.graph().State())));
    const auto evaluate = [&curves] {
        for (CurveSamples& curve : curves)
            curve.expression.EvaluateAll(curve.xs, curve.values, curve.errors);
    };
    std::vector<double> redraws, evaluations;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < each; ++i)
            redraws.push_back(Milliseconds([&window] { window.Oppdater(Hva::alt); }));
        for (int i = 0; i < each; ++i)
            evaluations.push_back(Milliseconds(evaluate));
    }
    const double redraw = Median(redraws);
    const double evaluation = Median(evaluations);
    std::printf("\nmedian of %d: redraw %.2f ms, EvaluateAll of the 3 x %d samples %.2f ms\n", rounds * each,
                redraw, LargestSampleCount, evaluation);
    std::printf("redraw/evaluation: %.2f\n", redraw / evaluation);
}

// The count of intervals of each curve while the view is dragged.
constexpr int DraggedSampleCount = 1000;
// A frame of a 60 Hz screen, in milliseconds.
constexpr double FrameMilliseconds = 1000.0 / 60;

// One step of a drag: the view moved through the document, joined to the drag's undo step, and the
// window redrawn.
void DragStepOf(Hovedvindu& window, const GraphState& start, int step)
{
    const double shift = 0.01 * step;
    ChangeView(window.graph(), *window.graphView(), MovedBy(start, shift, -shift),
               {QStringLiteral("flytting"), UndoStep::ViewNudging});
    window.Oppdater(Hva::alt);
}

// The median time of a drag step at 3 × 1,000 samples over a frame: the line "drag step/frame: R".
// The target is an R of at most 1: the graph keeps up with the pointer.
void PrintDragStepOverFrame()
{
    Hovedvindu window;
    ShowSchoolCurves(window, DraggedSampleCount);
    const GraphState start = window.graph().State();
    std::vector<double> steps;
    for (int step = 1; step <= 40; ++step)
        steps.push_back(Milliseconds([&] { DragStepOf(window, start, step); }));
    const double median = Median(steps);
    std::printf("median of %zu: drag step %.2f ms at 3 x %d samples\n", steps.size(), median, DraggedSampleCount);
    std::printf("drag step/frame: %.2f\n", median / FrameMilliseconds);
}

}  // namespace

// Dragging the view: each step moves it through the document and redraws.
void DragStep(benchmark::State& state)
{
    Hovedvindu window;
    ShowSchoolCurves(window, DraggedSampleCount);
    const GraphState start = window.graph().State();
    int step = 0;
    for (auto _ : state)
        DragStepOf(window, start, ++step % 500);
}

// The whole redraw of the window as the pupil sees it: axes, labels and three curves.
void FullRedraw(benchmark::State& state)
{
    Hovedvindu window;
    ShowSchoolCurves(window, static_cast<int>(state.range(0)));
    for (auto _ : state)
        window.Oppdater(Hva::alt);
    state.SetItemsProcessed(state.iterations() * 3 * state.range(0));
}

BENCHMARK(SchoolCurves)->Arg(DefaultSampleCount)->Arg(LargestSampleCount)->Unit(benchmark::kMillisecond);
BENCHMARK(FullRedraw)->Arg(LargestSampleCount)->Unit(benchmark::kMillisecond);
BENCHMARK(TangentCurves)->Arg(LargestSampleCount)->Unit(benchmark::kMillisecond);
BENCHMARK(DragStep)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ReuseFreedMemory();  // as the program does
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);  // fonts, images and the window need the application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintRedrawOverEvaluation();
    PrintDragStepOverFrame();
    return 0;
}
