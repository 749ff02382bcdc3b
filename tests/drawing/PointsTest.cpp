// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Points.h"

#include "graph/Graph.h"
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

// A surface with the start view's scale.
struct StartViewSurface : RecordingSurface {
    // The 396 by 280 pixel surface gets the user scale of the default view: x from -3.5 over 19.8,
    // and y from the negated Ymaks 10.7 over 14.
    StartViewSurface() : RecordingSurface(QSize(396, 280))
    {
        ScaleLeft = -3.5;
        ScaleWidth = 19.8;
        // ScaleTop is -10.7 because surface y runs opposite to graph y, so the point (2, 1,5) is
        // drawn at surface y -1.5.
        ScaleTop = -10.7;
        ScaleHeight = 14;
    }
};

TEST(DrawPointMarkers, DrawsFilledDotsOnlyWhereXAndYAreNumbersAndLabelsThem)
{
    Graph graph;
    graph.Edit([](GraphContent& content) {
        // "1,5" uses the comma, which is the decimal sign the coordinates are read with.
        content.points[0] = {"2", "1,5", Colours::Red, 30};
        content.points[1] = {"2", "", Colours::Black, 23};     // no y: not shown
        content.points[2] = {"abc", "1", Colours::Black, 23};  // x no number
        content.points[3] = {"3", "1.5", Colours::Black, 23};  // "." is no decimal point in the locale
        content.points[4] = {"-1", "-2,5", Colours::Blue, 23};
        content.points[5] = {"1e2", "4", Colours::Green, 20};  // far off the view, still drawn
        // Each slot's radius comes from this list, so slot 0 draws with 30 and slot 5 with 20.
        content.state.r = {30, 23, 23, 23, 23, 20, 23, 23, 23, 23};
    });
    StartViewSurface surface;
    const Plan plan = Resolve(graph.Content());
    // The x range passed here, 16.3 - (-3.5) = 19.8, is what the radii scale with.
    DrawPointMarkers(surface, plan.points, -3.5, 16.3);

    const auto circles = surface.OpsOfKind(SurfaceOp::Kind::Circle);
    // Only slots 0, 4 and 5 have readable x and y, so there are three circles, in slot order.
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_DOUBLE_EQ(circles[0].x1, 2);
    EXPECT_FLOAT_EQ(circles[0].y1, -1.5);
    // The radius is r times the x range over 10000: 30 * 19.8 / 10000 = 0.0594.
    EXPECT_DOUBLE_EQ(circles[0].r, 30 * 19.8 / 10000);
    EXPECT_EQ(circles[0].colour, Colours::Red);
    // The outline and the fill both take the point's colour, which makes the dot filled.
    EXPECT_EQ(circles[0].fill, Colours::Red);
    EXPECT_EQ(circles[1].fill, Colours::Blue);
    EXPECT_FLOAT_EQ(circles[1].y1, 2.5);
    EXPECT_DOUBLE_EQ(circles[2].x1, 100);
    EXPECT_DOUBLE_EQ(circles[2].r, 20 * 19.8 / 10000);

    // The labels of the drawn points carry their coordinates as typed and stand on them.
    EXPECT_EQ(graph.PointLabel(0).caption, "(2 , 1,5)");
    // A label's place is the point itself in surface coordinates, so its top is the negated y.
    EXPECT_DOUBLE_EQ(graph.PointLabel(0).place.left, 2);
    EXPECT_FLOAT_EQ(graph.PointLabel(0).place.top, -1.5);
    EXPECT_EQ(graph.PointLabel(4).caption, "(-1 , -2,5)");
    EXPECT_EQ(graph.PointLabel(5).caption, "(1e2 , 4)");
    // Slots 1 to 3 were skipped for their coordinates and slot 6 was never set, so none of them
    // gets a caption.
    for (int skipped : {1, 2, 3, 6})
        EXPECT_EQ(graph.PointLabel(skipped).caption, "") << "slot " << skipped;
}

TEST(DrawPointMarkers, RadiusKeepsItsShareOfTheXRange)
{
    std::array<std::optional<PointMarker>, 10> markers;
    // Only slot 0 holds a marker; the empty optionals in the other slots draw nothing.
    markers[0] = PointMarker{2, -1, Colours::Black, 40};
    StartViewSurface wide;
    StartViewSurface narrow;
    DrawPointMarkers(wide, markers, -100, 100);
    DrawPointMarkers(narrow, markers, 1, 3);
    // Both surfaces have the same scale, so only the x range passed in changes the radius: 40 *
    // 200 / 10000 = 0.8, and 40 * 2 / 10000 = 0.008.
    EXPECT_DOUBLE_EQ(wide.OpsOfKind(SurfaceOp::Kind::Circle)[0].r, 0.8);
    EXPECT_DOUBLE_EQ(narrow.OpsOfKind(SurfaceOp::Kind::Circle)[0].r, 0.008);
}

}  // namespace
