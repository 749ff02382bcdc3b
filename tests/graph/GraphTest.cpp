// SPDX-License-Identifier: GPL-3.0-or-later
// The graph document: its start, its changes with their repairs and their signal, the reset and the
// zoom's view.
#include "graph/Graph.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

// A fresh Graph starts from the start view, and its axis texts, slots and points are written from
// that view.
TEST(Graph, StartsWithTheStartViewUnitOneEmptySlotsAndPointsFromMinusThreeToSix)
{
    const Graph graph;
    const GraphState& view = graph.State();
    EXPECT_EQ(view.Xmin, -3.5);
    EXPECT_EQ(view.Xmaks, 16.3);
    EXPECT_EQ(view.Ymin, -3.3);
    EXPECT_EQ(view.Ymaks, 10.7);
    EXPECT_EQ(view.Xenh, 1);
    EXPECT_EQ(view.Yenh, 1);
    // The axis texts show the view's numbers with a decimal comma, as the pupil would type them.
    EXPECT_EQ(graph.Axes().MiniX, QStringLiteral("-3,5"));
    EXPECT_EQ(graph.Axes().MaksiY, QStringLiteral("10,7"));
    EXPECT_EQ(graph.Axes().EnhetX, QStringLiteral("1"));
    EXPECT_EQ(graph.Axes().XFontSt, QStringLiteral("12"));
    // The slots' fill colours follow their index: red, green, blue.
    const std::array<Colour, 3> colours{Colours::Red, Colours::Green, Colours::Blue};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(graph.Slot(k).FavX.isEmpty());
        EXPECT_TRUE(graph.Slot(k).AlleX);
        EXPECT_EQ(graph.Slot(k).AntPlott, QStringLiteral("50"));
        EXPECT_EQ(graph.Slot(k).FXfra, QStringLiteral("-3,5"));
        EXPECT_EQ(graph.Slot(k).FillColor, colours[static_cast<std::size_t>(k)]);
    }
    // Only the first and tenth point are checked: their x texts are -3 and 6, and the tenth has no
    // y.
    EXPECT_EQ(graph.Point(0).XPunkt, QStringLiteral("-3"));
    EXPECT_EQ(graph.Point(9).XPunkt, QStringLiteral("6"));
    EXPECT_TRUE(graph.Point(9).YPunkt.isEmpty());
    EXPECT_TRUE(graph.QuickZoom());
    EXPECT_FALSE(graph.LabelsOn());
    EXPECT_FALSE(graph.Exercise().Oppgave);
    EXPECT_TRUE(graph.FileName().isEmpty());
}

TEST(Graph, AChangeSaysWhichPartsItAlteredAndIsRepairedFirst)
{
    Graph graph;
    // This edit comes before the spy, so its signal is not counted below.
    graph.Edit([](GraphContent& content) { content.axes.EnhetX = QStringLiteral("a unit"); });
    QSignalSpy changed(&graph, &Graph::Changed);
    // Three alterations in one Edit give a single Changed signal. The unit of 0 is repaired before
    // it is emitted.
    graph.Edit([](GraphContent& content) {
        content.functions[1].FavX = QStringLiteral("x^2");
        content.functions[1].AntPlott = QStringLiteral("many");
        content.state.Xenh = 0;
    });
    ASSERT_EQ(changed.count(), 1);
    // The signal's first argument carries the Graph::Parts flags of what changed.
    const auto parts = changed.takeFirst().at(0).value<Graph::Parts>();
    // The view's unit is repaired back to what it was; its text now shows it.
    EXPECT_EQ(parts, Graph::Functions | Graph::AxisTexts);
    // The typed "a unit" is replaced because the repair rewrites the unit's text. That is why
    // AxisTexts is among the parts even though the edit touched only the state's unit.
    EXPECT_EQ(graph.Axes().EnhetX, QStringLiteral("1"));
    // "many" becomes "50" because slot 1 now has an expression and draws.
    EXPECT_EQ(graph.Slot(1).AntPlott, QStringLiteral("50"));
    EXPECT_EQ(graph.State().Xenh, 1);

    // Changing only the exercise's answer text flags the Answer part alone.
    graph.Edit([](GraphContent& content) { content.exercise.ToPunkter = QStringLiteral("2*x"); });
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst().at(0).value<Graph::Parts>(), Graph::Parts(Graph::Answer));
}

// Handing Change its own content, or an Edit that sets a field to the value it already holds, must
// emit nothing.
TEST(Graph, AChangeThatAltersNothingSaysNothing)
{
    Graph graph;
    QSignalSpy changed(&graph, &Graph::Changed);
    graph.Change(graph.Content());
    graph.Edit([](GraphContent& content) { content.functions[0].AntPlott = QStringLiteral("50"); });
    EXPECT_EQ(changed.count(), 0);
}

// The reset puts the view, slots, points' coordinates, labels and exercise back to the start. It
// keeps the point radii, the labels and quick zoom switches, and the font texts.
TEST(Graph, TheResetReturnsToTheStartButKeepsMarkerSizesSwitchesAndFontTexts)
{
    Graph graph;
    graph.Edit([](GraphContent& content) {
        // WithView comes first, since it rewrites the axis and slot texts that the later lines in
        // this edit must not have overwritten.
        content = WithView(content, GraphState{0, 1, 0, 1, 0.1, 0.1});
        content.functions[0].FavX = QStringLiteral("x");
        content.functions[0].AlleX = false;
        content.points[4].YPunkt = QStringLiteral("3");
        content.points[4].Radius = 50;
        content.state.r[4] = 50;
        content.state.xaksetall = 20;
        content.axes.XFontSt = QStringLiteral("20");
        content.pointLabels[4].shown = true;
        content.exercise.Oppgave = true;
        content.exercise.RShown = true;
        content.Etiketter = true;
        content.RZoom = false;
    });
    // ResetContent only computes the new content from the old; Change applies it as one change.
    graph.Change(ResetContent(graph.Content()));
    const GraphContent start = StartContent();
    EXPECT_EQ(graph.State().Xmin, start.state.Xmin);
    EXPECT_EQ(graph.State().Xenh, 1);
    // The number size in the state goes back to 12 even though the font text it came from keeps
    // "20".
    EXPECT_EQ(graph.State().xaksetall, 12);
    EXPECT_EQ(graph.Axes().XFontSt, QStringLiteral("20"));
    EXPECT_EQ(graph.Axes().MiniX, start.axes.MiniX);
    EXPECT_EQ(graph.Slot(0), start.functions[0]);
    EXPECT_EQ(graph.Point(4).YPunkt, QString());
    EXPECT_EQ(graph.Point(4).Radius, 50);
    EXPECT_EQ(graph.State().r[4], 50);
    EXPECT_FALSE(graph.PointLabel(4).shown);
    EXPECT_FALSE(graph.Exercise().Oppgave);
    EXPECT_FALSE(graph.Exercise().RShown);
    EXPECT_TRUE(graph.LabelsOn());
    EXPECT_FALSE(graph.QuickZoom());
}

// WithView writes the view into the axis texts, and into FXfra and FXtil only of slots with AlleX
// set. Slot 1, with AlleX off, keeps its own "0".
TEST(Graph, AZoomsViewGoesIntoTheAxisTextsAndTheSlotsThatFollowTheWholeAxis)
{
    GraphContent content = StartContent();
    content.functions[1].AlleX = false;
    content.functions[1].FXfra = QStringLiteral("0");
    const GraphContent zoomed = WithView(content, GraphState{2, 6, 1, 5, 0.5, 0.5});
    EXPECT_EQ(zoomed.axes.MiniX, QStringLiteral("2"));
    EXPECT_EQ(zoomed.axes.MaksiY, QStringLiteral("5"));
    EXPECT_EQ(zoomed.axes.EnhetX, QStringLiteral("0,5"));
    EXPECT_EQ(zoomed.functions[0].FXfra, QStringLiteral("2"));
    EXPECT_EQ(zoomed.functions[0].FXtil, QStringLiteral("6"));
    EXPECT_EQ(zoomed.functions[1].FXfra, QStringLiteral("0"));
}
