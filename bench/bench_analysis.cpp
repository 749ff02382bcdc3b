// SPDX-License-Identifier: GPL-3.0-or-later
// Finding every special point of the three school curves over the start window must cost less
// than one full redraw of them at the largest sample count. Prints the line "analysis/redraw: R",
// the median time of the search over the median time of the redraw; the target is an R of at most 1.
#include "analysis/DrawnCurves.h"
#include "analysis/KeyPoints.h"
#include "graph/SampleCount.h"

#include "BenchTiming.h"
#include "SchoolCurves.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    Hovedvindu window;
    ShowSchoolCurves(window, LargestSampleCount);
    // Searches and redraws in turn, a few of each at a time, so that both see the same load.
    constexpr int rounds = 8;
    constexpr int each = 5;
    std::vector<double> searches, redraws;
    std::size_t found = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < each; ++i)
            redraws.push_back(Milliseconds([&window] { window.Oppdater(Hva::alt); }));
        for (int i = 0; i < each; ++i)
            searches.push_back(Milliseconds([&window, &found] { found = FindKeyPoints(DrawnCurves(window.plan())).points.size(); }));
    }
    const double search = Median(searches);
    const double redraw = Median(redraws);
    std::printf("median of %d: search for %zu special points %.2f ms, redraw at %d samples %.2f ms\n",
                rounds * each, found, search, LargestSampleCount, redraw);
    std::printf("analysis/redraw: %.2f\n", search / redraw);
    return 0;
}
