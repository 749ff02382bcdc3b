// A redraw with the largest sample count the function dialog allows, for three school curves
// over the start window, must stay interactive.
#include "app/TavikWindow.h"
#include "dialogs/FInput.h"
#include "drawing/Curves.h"
#include "platform/PainterSurface.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <cstdlib>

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
    DrawThreeCurves(state, "2*x^2-3*sin(x)", "(x+1)/(x-1)", "exp(÷x^2/2)");
}

void TangentCurves(benchmark::State& state)
{
    DrawThreeCurves(state, "tan(x)", "sqr(x+1)", "x^3-2*x^2+x-1");
}

}  // namespace

// The whole redraw of the window as the pupil sees it: axes, labels and three curves.
void FullRedraw(benchmark::State& state)
{
    TavikWindow window;
    window.setWindowState(Qt::WindowNoState);
    window.resize(1600, 1000);
    window.show();
    const std::array<const char*, 3> expressions{"2*x^2-3*sin(x)", "(x+1)/(x-1)", "exp(÷x^2/2)"};
    for (std::size_t k = 0; k < expressions.size(); ++k) {
        window.fInput().FavX[k]->setText(QString::fromUtf8(expressions[k]));
        window.fInput().AntPlott[k]->setText(QString::number(state.range(0)));
    }
    for (auto _ : state)
        window.Oppdater(Hva::alt);
    state.SetItemsProcessed(state.iterations() * 3 * state.range(0));
}

BENCHMARK(SchoolCurves)->Arg(DefaultSampleCount)->Arg(LargestSampleCount)->Unit(benchmark::kMillisecond);
BENCHMARK(FullRedraw)->Arg(LargestSampleCount)->Unit(benchmark::kMillisecond);
BENCHMARK(TangentCurves)->Arg(LargestSampleCount)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);  // fonts, images and the window need the application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
