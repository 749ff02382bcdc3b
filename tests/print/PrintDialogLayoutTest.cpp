// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogLayoutCheck.h"
#include "graph/Graph.h"
#include "print/SkriverDialog.h"
#include "widgets/ColourSwatch.h"

#include <QCheckBox>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

TEST(DialogLayoutTest, PrintDialog)
{
    Graph graph;
    // The dialog is built over an empty Graph with no parent widget.
    SkriverDialog d(graph, nullptr);
    // Groups are found by their titles; the ASSERT stops before a missing one is used.
    const auto* placement = Group(d, QStringLiteral("Plassering og diagrammstørrelse"));
    const auto* orientation = Group(d, QStringLiteral("Papirorientering"));
    const auto* lines = Group(d, QStringLiteral("Strektykkelse, farge og stil"));
    ASSERT_TRUE(placement && orientation && lines);
    // Each widget is given four numbers in the same units as the dialog size {5880, 5535}, which
    // ExpectLayout compares with where the widget actually is.
    Layout layout{{5880, 5535},
                  {{placement, {120, 60, 3480, 1620}},
                   {d.Cmfratopp, {1800, 330, 720, 300}},
                   {d.Cmfravenstre, {1800, 660, 720, 300}},
                   {d.Cmdiahoeyde, {1800, 990, 720, 300}},
                   {d.Cmdiabredde, {1800, 1320, 720, 300}},
                   {d.DiagramTittel, {1800, 1790, 3960, 300}},
                   {orientation, {3720, 60, 2040, 1020}},
                   {d.Staaende, {3840, 330, 1800, 300}},
                   {d.Liggende, {3840, 660, 1800, 300}},
                   {d.Farger, {3840, 1260, 1800, 300}},
                   {lines, {120, 2220, 4320, 3120}},
                   {d.Xsymbol, {3540, 2490, 480, 300}},
                   {d.Ysymbol, {3540, 2820, 480, 300}},
                   {d.BakFarge, {3090, 4830, 360, 240}},
                   {d.GlemDetKnappen, {4560, 4440, 1200, 375}},
                   {d.SkrivUtKnappen, {4560, 4920, 1200, 375}}},
                  {placement, orientation, lines}};
    const std::pair<const QLineEdit*, const ColourSwatch*> lineRows[] = {
        {d.XakseTykk, d.XakseFarge}, {d.YakseTykk, d.YakseFarge}, {d.HorTykk, d.HorFarge}, {d.VerTykk, d.VerFarge},
        {d.fxTykk, d.fxFarge},       {d.gxTykk, d.gxFarge},       {d.hxTykk, d.hxFarge}};
    for (int row = 0; row < 7; ++row) {
        // Rows are 330 apart from 2490, the top of Xsymbol; each swatch is 240 high against the
        // field's 300 and starts 30 lower, so it sits centred: 30 + 240 + 30 = 300.
        const int top = 2490 + 330 * row;
        layout.placed.insert(layout.placed.end(), {{lineRows[row].first, {2520, top, 480, 300}},
                                                   {lineRows[row].second, {3090, top + 30, 360, 240}}});
    }
    ExpectLayout(d, layout);
}
