// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AkseInput.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "graph/Graph.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The three dialogs on one graph, without a window; the graph's changes are counted. A record stored
// in the document is shown exactly as it is kept, texts that are no numbers included, and the fields
// are read back as they stand; neither showing nor typing changes the document.
class RecordsTest : public testing::Test {
protected:
    RecordsTest()
    {
        QObject::connect(&graph, &Graph::Changed, [this] { ++changes; });
    }

    Graph graph;
    AkseInput axes{graph, nullptr};
    FInput functions{graph, nullptr};
    XYInput points{graph, nullptr};
    int changes = 0;
};

TEST_F(RecordsTest, AFunctionSlotIsShownAsTheDocumentKeepsItAndReadAsItsFieldsHoldIt)
{
    const FunctionSlot stored{"2*x^2-1", "-1,5", "abc", "200", false, false, 2, Colours::Orange};
    graph.Edit([&stored](GraphContent& content) { content.functions[1] = stored; });
    functions.show();
    EXPECT_EQ(functions.Slot(1), stored);

    functions.FavX[1]->setText(QStringLiteral("x"));
    functions.Strek[1]->SetDrawWidth(3);
    FunctionSlot typed = stored;
    typed.FavX = QStringLiteral("x");
    typed.DrawWidth = 3;
    EXPECT_EQ(functions.Slot(1), typed);
    EXPECT_EQ(graph.Slot(1), stored);
    EXPECT_EQ(changes, 1);
}

TEST_F(RecordsTest, APointIsShownAsTheDocumentKeepsItAndReadAsItsFieldsHoldIt)
{
    const PointSlot stored{"2", "1,5", Colours::Blue, 40};
    graph.Edit([&stored](GraphContent& content) { content.points[4] = stored; });
    points.show();
    EXPECT_EQ(points.Point(4), stored);

    points.YPunkt[4]->setText(QStringLiteral("abc"));
    points.Pkt[4]->SetRadius(50);
    EXPECT_EQ(points.Point(4), (PointSlot{"2", "abc", Colours::Blue, 50}));
    EXPECT_EQ(graph.Point(4), stored);
    EXPECT_EQ(changes, 1);
}

TEST_F(RecordsTest, TheAxisTextsAreShownAsTheDocumentKeepsThemAndReadAsTheyStand)
{
    const AxisFields stored{"-2", "abc", "0", "5", "0,5", "", "10", "14", false, true};
    graph.Edit([&stored](GraphContent& content) { content.axes = stored; });
    axes.show();
    EXPECT_EQ(axes.Axes(), stored);
    EXPECT_EQ(axes.MaksiX->text(), QStringLiteral("abc"));
    EXPECT_FALSE(axes.Hlinjer->isChecked());

    axes.EnhetY->setText(QStringLiteral("2"));
    axes.Vlinjer->setChecked(false);
    AxisFields typed = stored;
    typed.EnhetY = QStringLiteral("2");
    typed.Vlinjer = false;
    EXPECT_EQ(axes.Axes(), typed);
    EXPECT_EQ(graph.Axes(), stored);
    EXPECT_EQ(graph.State().Xmaks, GraphState().Xmaks) << "axis texts alone leave the view alone";
    EXPECT_EQ(changes, 1);
}

}  // namespace
