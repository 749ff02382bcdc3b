// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogLayoutCheck.h"
#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "graph/Graph.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// The expected function dialog: its size, then each widget's box as left, top, width and height in
// twips. Only the two buttons are placed here; the loop adds the three rows.
TEST(DialogLayoutTest, FunctionDialog)
{
    Graph graph;
    FInput d(graph, nullptr);
    Layout layout{{9810, 4815}, {{d.AvbrytKnappen, {7200, 4320, 1215, 375}}, {d.TegnFavX, {8640, 4320, 975, 375}}}};
    for (int k = 0; k < 3; ++k) {
        // For example, h (k = 2) has its FXfra box at top 795 + 2920 = 3715.
        const int dy = 1460 * k;  // the rows of g and h repeat the row of f lower down
        // Only f's formula box is 405 high; the boxes for g and h are 420.
        layout.placed.insert(layout.placed.end(), {{d.FavX[k], {1080, 240 + dy, 8535, k == 0 ? 405 : 420}},
                                                   {d.FXfra[k], {1080, 795 + dy, 1095, 420}},
                                                   {d.FXtil[k], {2310, 795 + dy, 1095, 420}},
                                                   {d.AlleX[k], {3700, 840 + dy, 1335, 375}},
                                                   {d.Radianer[k], {5400, 840 + dy, 615, 375}},
                                                   {d.Strek[k], {7820, 840 + dy, 495, 375}},
                                                   {d.AntPlott[k], {8880, 840 + dy, 735, 375}}});
    }
    ExpectLayout(d, layout);
}

TEST(DialogLayoutTest, PointDialog)
{
    Graph graph;
    XYInput d(graph, nullptr);
    // After the size and the placed boxes come a list holding only Shape1 and the crossings, which
    // are pairs of widgets whose boxes overlap.
    Layout layout{{9765, 2190},
                  {{d.Shape1, {720, 135, 8910, 1005}},
                   {d.Line1, {240, 600, 9360, 15}},
                   {d.Line2[0], {705, 135, 15, 1000}},
                   {d.AlleLikKnappen, {840, 1680, 2175, 375}},
                   {d.AvbrytKnappen, {6120, 1680, 1215, 375}},
                   {d.PussUtKnappen, {7440, 1680, 1095, 375}},
                   {d.OKTegn, {8640, 1680, 975, 375}}},
                  {d.Shape1},
                  // The row rule crosses the white shape, the column rules and the top edge of
                  // the y caption's box, above its letter.
                  {{d.Line1, d.Shape1}, {d.Line1, d.Label1}}};
    for (int i = 0; i < 10; ++i) {
        // The last column (i = 9) has its x field at 870 + 7965 = 8835. That box ends at 9570,
        // inside Shape1's right edge at 720 + 8910 = 9630.
        const int dx = 885 * i;  // the copied columns repeat the first one to the right
        layout.placed.insert(layout.placed.end(), {{d.XPunkt[i], {870 + dx, 240, 735, 330}},
                                                   {d.YPunkt[i], {870 + dx, 720, 735, 405}},
                                                   {d.Pkt[i], {960 + dx, 1200, 255, 255}}});
        // Line2[0] is placed in the first list at 705, which is 165 twips left of its x field. The
        // copies follow 750 + dx, which is 870 + dx − 120.
        if (i > 0)  // the copied rules stand 120 twips left of their x field
            layout.placed.push_back({d.Line2[i], {750 + dx, 135, 15, 1000}});
        // Every column rule crosses the row rule Line1, Line2[0] included.
        layout.crossings.push_back({d.Line1, d.Line2[i]});
    }
    ExpectLayout(d, layout);
}

TEST(DialogLayoutTest, AxisDialog)
{
    Graph graph;
    AkseInput d(graph, nullptr);
    // The x column starts at 960 and the y column at 3600. Both columns are 1575 wide, so the y
    // fields end at 5175, inside the dialog's width of 5430.
    ExpectLayout(d, {{5430, 3540},
                     {{d.MiniX, {960, 180, 1575, 420}},
                      {d.MaksiX, {960, 720, 1575, 420}},
                      {d.MiniY, {3600, 180, 1575, 420}},
                      {d.MaksiY, {3600, 720, 1575, 420}},
                      {d.EnhetX, {1320, 1320, 1215, 420}},
                      {d.EnhetY, {3960, 1320, 1215, 420}},
                      {d.XFontSt, {1920, 1860, 615, 420}},
                      {d.YFontSt, {4560, 1860, 615, 420}},
                      {d.Hlinjer, {240, 2520, 2895, 375}},
                      {d.Vlinjer, {240, 3000, 2895, 375}},
                      {d.GlemKnappen, {3720, 2520, 1455, 375}},
                      {d.OKKnappen, {3720, 3000, 1455, 375}}}});
}
