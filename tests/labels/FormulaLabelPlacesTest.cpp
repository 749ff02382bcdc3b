// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/Plan.h"

#include <gtest/gtest.h>

// Where a redraw writes the formula labels: one under the other at the right of the graph, an empty
// slot leaving no gap.
TEST(FormulaLabelPlaces, StacksTheLabelsOfNonEmptySlotsWithoutGaps)
{
    GraphContent content;  // x -3.5 … 16.3, y -3.3 … 10.7: H = 14
    content.Etiketter = true;
    content.functions[1] = {"x^2", "", "", "50", true, true, 1, Colours::Green};
    content.functions[2] = {"2*x", "", "", "50", true, true, 1, Colours::Blue};
    const std::vector<FormulaLabel> labels = Resolve(content).labels;
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].slot, 1);
    EXPECT_EQ(labels[1].slot, 2);
    EXPECT_EQ(labels[0].text, "x^2");
    EXPECT_EQ(labels[1].colour, Colours::Blue);
    EXPECT_DOUBLE_EQ(labels[0].x, 19.8 * 0.65 - 3.5);
    EXPECT_DOUBLE_EQ(labels[0].y, -(14 * 0.97 - 3.3));               // 97 % of the height above Ymin
    EXPECT_DOUBLE_EQ(labels[1].y, -(14 * 0.97 - 3.3 - 14 * 0.09));   // 88 %
}

TEST(FormulaLabelPlaces, NoneWhileLabelsAreOff)
{
    GraphContent content;
    for (FunctionSlot& slot : content.functions)
        slot.FavX = QStringLiteral("x");
    EXPECT_TRUE(Resolve(content).labels.empty());
}
