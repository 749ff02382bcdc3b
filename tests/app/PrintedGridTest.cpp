// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/Graph.h"
#include "graph/Plan.h"
#include "platform/QtText.h"
#include "platform/RecordingSurface.h"
#include "print/ReadPrintout.h"
#include "print/SkriverDialog.h"
#include "print/TegnUtskrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

namespace {

std::vector<double> Levels(double first, double step, int count)
{
    std::vector<double> levels;
    for (int k = 0; k < count; ++k)
        levels.push_back(first + step * k);
    return levels;
}

}  // namespace

// The printout and the pictures draw the grid levels within the box, also for a view far from the
// axes: x from 6590050 to 6591050 in units of 100 has the ten levels 6590100 … 6591000, y from
// 2,76E13 to 3,36E13 in units of 5E11 the twelve levels 2,8E13 … 3,35E13. None of the 65,900 levels
// between the y-axis and the box is drawn in the margin on the way there.
TEST(PrintedGrid, AViewFarFromTheAxesHasOnlyTheLevelsWithinItsBox)
{
    Graph graph;
    graph.Edit([](GraphContent& c) {
        c.axes.MiniX = QStringLiteral("6590050");
        c.axes.MaksiX = QStringLiteral("6591050");
        c.axes.EnhetX = QStringLiteral("100");
        c.axes.MiniY = QStringLiteral("2,76E13");
        c.axes.MaksiY = QStringLiteral("3,36E13");
        c.axes.EnhetY = QStringLiteral("5E11");
        c.state.Xmin = 6590050;
        c.state.Xmaks = 6591050;
        c.state.Xenh = 100;
        c.state.Ymin = 2.76e13;
        c.state.Ymaks = 3.36e13;
        c.state.Yenh = 5e11;
    });
    const auto printout = ReadDiagram(DefaultPrintSettings(graph), graph, Resolve(graph.Content()));
    ASSERT_TRUE(std::holds_alternative<Printout>(printout)) << std::get<QString>(printout).toStdString();
    RecordingSurface surface;
    surface.ResetScaleToTwips();
    TegnAksekors(surface, QPointF(0, 0), std::get<Printout>(printout));

    std::vector<double> labels;
    for (const SurfaceOp& op : surface.OpsOfKind(SurfaceOp::Kind::Text))
        if (IsLocaleNumber(op.text))
            labels.push_back(ToNumberLocale(op.text));
    std::sort(labels.begin(), labels.end());
    std::vector<double> expected = Levels(6590100, 100, 10);
    const std::vector<double> y = Levels(2.8e13, 5e11, 12);
    expected.insert(expected.end(), y.begin(), y.end());
    ASSERT_EQ(labels.size(), expected.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_NEAR(labels[i], expected[i], 1e-9 * expected[i]);
}

// A box a tiny fraction of a twip high, as a size typed in the export dialog gives it, cannot tell
// the levels of its y-axis apart where it stands on the page: they are drawn as one, and the drawing
// ends.
TEST(PrintedGrid, ABoxTooLowToTellLevelsApartDrawsThemOnce)
{
    Graph graph;
    PrintSettings settings = DefaultPrintSettings(graph);
    settings.heightCm = 1e-300;
    const auto printout = ReadDiagram(settings, graph, Resolve(graph.Content()));
    ASSERT_TRUE(std::holds_alternative<Printout>(printout)) << std::get<QString>(printout).toStdString();
    RecordingSurface surface;
    surface.ResetScaleToTwips();
    TegnAksekors(surface, QPointF(0, 100), std::get<Printout>(printout));
    QStringList texts;
    for (const SurfaceOp& op : surface.OpsOfKind(SurfaceOp::Kind::Text))
        texts << op.text;
    // The symbols and the start view's x-levels -3 … 16 but 0; the one y-level on each side of the
    // x-axis keeps no label, which would stand on the other.
    EXPECT_EQ(texts.join(u' '), QStringLiteral("x y -1 -2 -3 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"));
}
