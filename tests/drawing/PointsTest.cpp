// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TavikWindow.h"
#include "dialogs/MarkerBox.h"
#include "dialogs/XYInput.h"
#include "drawing/Points.h"
#include "platform/RecordingSurface.h"
#include "window/GraphDrawing.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// A surface with the start view's scale.
struct StartViewSurface : RecordingSurface {
    StartViewSurface() : RecordingSurface(QSize(396, 280))
    {
        ScaleLeft = -3.5;
        ScaleWidth = 19.8;
        ScaleTop = -10.7;
        ScaleHeight = 14;
    }
};

TEST(DrawPointMarkers, DrawsFilledDotsOnlyWhereXAndYAreNumbers)
{
    StartViewSurface surface;
    PointSlots points;
    points[0] = {"2", "1,5", Colours::Red, 30};
    points[1] = {"2", "", Colours::Black, 23};      // no y: not shown
    points[2] = {"abc", "1", Colours::Black, 23};   // x no number
    points[3] = {"3", "1.5", Colours::Black, 23};   // "." is no decimal point in the locale
    points[4] = {"-1", "-2,5", Colours::Blue, 23};
    points[5] = {"1e2", "4", Colours::Green, 20};   // far off the view, still drawn

    const MarkerSizes sizes{30, 23, 23, 23, 23, 20, 23, 23, 23, 23};
    const auto labels = DrawPointMarkers(surface, points, sizes, -3.5, 16.3);

    const auto circles = surface.OpsOfKind(SurfaceOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_DOUBLE_EQ(circles[0].x1, 2);
    EXPECT_FLOAT_EQ(circles[0].y1, -1.5);
    EXPECT_DOUBLE_EQ(circles[0].r, 30 * 19.8 / 10000);
    EXPECT_EQ(circles[0].colour, Colours::Red);
    EXPECT_EQ(circles[0].fill, Colours::Red);
    EXPECT_EQ(circles[1].fill, Colours::Blue);
    EXPECT_FLOAT_EQ(circles[1].y1, 2.5);

    ASSERT_TRUE(labels[0]);
    EXPECT_EQ(labels[0]->caption, "(2 , 1,5)");
    EXPECT_DOUBLE_EQ(labels[0]->left, 2);
    EXPECT_FLOAT_EQ(labels[0]->top, -1.5);
    EXPECT_EQ(labels[4]->caption, "(-1 , -2,5)");
    EXPECT_EQ(labels[5]->caption, "(1e2 , 4)");
    for (int skipped : {1, 2, 3, 6})
        EXPECT_FALSE(labels[skipped]) << "slot " << skipped;
}

TEST(DrawPointMarkers, RadiusKeepsItsShareOfTheXRange)
{
    PointSlots points;
    points[0] = {"2", "1", Colours::Black, 40};
    StartViewSurface wide;
    StartViewSurface narrow;
    const MarkerSizes sizes{40, 23, 23, 23, 23, 23, 23, 23, 23, 23};
    DrawPointMarkers(wide, points, sizes, -100, 100);
    DrawPointMarkers(narrow, points, sizes, 1, 3);
    EXPECT_DOUBLE_EQ(wide.OpsOfKind(SurfaceOp::Kind::Circle)[0].r, 0.8);
    EXPECT_DOUBLE_EQ(narrow.OpsOfKind(SurfaceOp::Kind::Circle)[0].r, 0.008);
}

TEST(TegnPunkter, CaptionsAndPlacesTheLabelOfEachDrawnPoint)
{
    TavikWindow w;
    XYInput& dialog = w.xyInput();
    dialog.XPunkt[5]->setText("2");
    dialog.YPunkt[5]->setText("1,5");
    dialog.YPunkt[6]->setText("");
    w.Oppdater(Hva::alt);

    EXPECT_EQ(w.P[5]->text(), "(2 , 1,5)");
    EXPECT_EQ(w.P[5]->pos(), w.surface().ToDevice(2, -1.5).toPoint());
    EXPECT_EQ(w.P[6]->text(), "") << "a point without y keeps its label untouched";
}

TEST(TegnPunkter, DrawsNoPointsWhenAskedForTheAxesOnly)
{
    TavikWindow w;
    w.xyInput().YPunkt[0]->setText("1");
    w.Oppdater(Hva::aksene);
    EXPECT_EQ(w.P[0]->text(), "");
    w.Oppdater(Hva::punkter);
    EXPECT_EQ(w.P[0]->text(), "(-3 , 1)");
}

}  // namespace
