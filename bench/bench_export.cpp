// SPDX-License-Identifier: GPL-3.0-or-later
// The whole --export path, in process, for the three school curves at the largest sample count:
// reading the graph file, resolving it, drawing the picture of 19,8 × 14 cm at 200 dpi and encoding
// the PNG. Prints it over evaluating the curves' 300,000 samples alone: "export/evaluation: R", with
// a target of at most 2,5.
#include "export/PictureFile.h"
#include "expr/CompiledExpression.h"
#include "files/GraphFiles.h"
#include "graph/Graph.h"
#include "graph/Plan.h"
#include "platform/MemoryReuse.h"
#include "print/SkriverDialog.h"

#include "BenchTiming.h"

#include <QApplication>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <vector>

namespace {

const std::array<const char*, 3> SchoolExpressions{"2*x^2-3*sin(x)", "(x+1)/(x-1)", "exp(÷x^2/2)"};

// A graph file of the school curves at the largest count, written as the program writes it.
QString SchoolCurvesFile(const QTemporaryDir& folder)
{
    Graph graph;
    graph.Edit([](GraphContent& content) {
        for (std::size_t k = 0; k < SchoolExpressions.size(); ++k) {
            content.functions[k].FavX = QString::fromUtf8(SchoolExpressions[k]);
            content.functions[k].AntPlott = QString::number(LargestSampleCount);
        }
    });
    const QString name = folder.filePath(QStringLiteral("skole.tvk"));
    SaveGraphFile(graph, name, nullptr);
    return name;
}

// Reads, resolves, draws and writes the picture, as `tavik --export` does.
void Export(const QString& file, const QString& picture)
{
    Graph graph;
    LoadGraphFile(graph, file);
    const Plan plan = Resolve(graph.Content());
    const PictureSource source{graph, plan, DefaultPrintSettings(graph)};
    PictureChoice choice{19.8, 14, 200, true};
    WritePictureFile(source, picture, choice);
}

// One curve's samples over the start window, stepped as the curve is drawn.
struct CurveSamples {
    CompiledExpression expression;
    std::vector<double> xs;
    std::vector<double> values;
    std::vector<std::int16_t> errors;
};

std::vector<CurveSamples> SchoolSamples()
{
    std::vector<CurveSamples> curves;
    const GraphState view;
    for (const char* expression : SchoolExpressions) {
        CurveSamples samples{CompiledExpression(expression, 1), {}, {}, {}};
        const double step = (view.Xmaks - view.Xmin) / LargestSampleCount;
        double x = view.Xmin;
        for (int k = 0; k <= LargestSampleCount; ++k, x += step)
            samples.xs.push_back(x);
        samples.values.resize(samples.xs.size());
        samples.errors.resize(samples.xs.size());
        curves.push_back(std::move(samples));
    }
    return curves;
}

}  // namespace

int main(int argc, char** argv)
{
    ReuseFreedMemory();  // as the program does
    QApplication app(argc, argv);
    const QTemporaryDir folder;
    const QString file = SchoolCurvesFile(folder);
    const QString picture = folder.filePath(QStringLiteral("skole.png"));
    std::vector<CurveSamples> curves = SchoolSamples();
    const auto evaluate = [&curves] {
        for (CurveSamples& curve : curves)
            curve.expression.EvaluateAll(curve.xs, curve.values, curve.errors);
    };
    constexpr int rounds = 5;
    constexpr int each = 3;
    std::vector<double> exports, evaluations;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < each; ++i)
            exports.push_back(Milliseconds([&] { Export(file, picture); }));
        for (int i = 0; i < each; ++i)
            evaluations.push_back(Milliseconds(evaluate));
    }
    const double exported = Median(exports);
    const double evaluation = Median(evaluations);
    std::printf("median of %d: export %.2f ms, EvaluateAll of the 3 x %d samples %.2f ms\n", rounds * each, exported,
                LargestSampleCount, evaluation);
    std::printf("export/evaluation: %.2f\n", exported / evaluation);
    return 0;
}
