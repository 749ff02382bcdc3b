// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/LabelPlacement.h"

#include <gtest/gtest.h>

TEST(LabelPlacement, StacksTheLabelsOfNonEmptySlotsWithoutGaps)
{
    const GraphState state;  // x -3.5 … 16.3, y -3.3 … 10.7: H = 14
    // The first slot holds an empty string and gets no place, so only slots 1 and 2 come back, and
    // the label of slot 2 takes the second row rather than the third.
    const auto places = LabelPlaces(state, {"", "x^2", "2*x"}, true);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].slot, 1);
    EXPECT_EQ(places[1].slot, 2);
    // Labels stand at 65 % of the width 19.8 right of Xmin: 12.87 - 3.5 = 9.37.
    EXPECT_DOUBLE_EQ(places[0].x, 19.8 * 0.65 - 3.5);
    // The y is negated for the surface: 14 * 0.97 - 3.3 = 10.28 gives -10.28.
    EXPECT_DOUBLE_EQ(places[0].y, -(14 * 0.97 - 3.3));               // 97 % of the height above Ymin
    EXPECT_DOUBLE_EQ(places[1].y, -(14 * 0.97 - 3.3 - 14 * 0.09));   // 88 %
}

TEST(LabelPlacement, DrawsNothingWhileLabelsAreOff)
{
    // Every slot holds text here, so the empty result comes from the off switch alone.
    EXPECT_TRUE(LabelPlaces(GraphState{}, {"x", "x", "x"}, false).empty());
}
