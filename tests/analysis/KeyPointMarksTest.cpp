// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/KeyPointMarks.h"
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

// The start view: x from -3,5 to 16,3, y from -3,3 to 10,7; the surface's y runs downwards.
const CurveWindow StartWindow{-3.5, 16.3, -3.3, 10.7};

struct StartViewSurface : RecordingSurface {
    StartViewSurface() : RecordingSurface(QSize(792, 560))
    {
        ScaleLeft = StartWindow.Xmin;
        ScaleWidth = StartWindow.Xmaks - StartWindow.Xmin;
        ScaleTop = -StartWindow.Ymaks;
        ScaleHeight = StartWindow.Ymaks - StartWindow.Ymin;
    }
};

SurfaceOp CaptionOf(double x, double y)
{
    StartViewSurface surface;
    const KeyPoint point{QStringLiteral("f"), PointKind::Nullpunkt, x, std::nullopt, y, Colours::Red};
    DrawKeyPointMarks(surface, StartWindow, std::span(&point, 1), 2);
    const auto texts = surface.OpsOfKind(SurfaceOp::Kind::Text);
    EXPECT_EQ(texts.size(), 1u);
    SurfaceOp caption = texts.at(0);
    caption.x2 = caption.x1 + surface.TextWidth(caption.text);
    caption.y2 = caption.y1 + surface.TextHeight(caption.text);
    return caption;
}

// The tick labels of the x-axis stand just below it, so a zero's caption goes above the axis;
// near the window's right and top edges the caption turns inwards instead of leaving it.
TEST(KeyPointMarks, CaptionsKeepOffTheXAxisLabelsAndInsideTheWindow)
{
    struct Case {
        double x, y;
        bool right, above;
    };
    for (const Case c : {Case{2, 0, true, true}, Case{16, 0, false, true}, Case{2, 10.6, true, false},
                         Case{16.2, 10.6, false, false}}) {
        const SurfaceOp caption = CaptionOf(c.x, c.y);
        EXPECT_EQ(caption.x1 > c.x, c.right) << c.x << ' ' << c.y;
        EXPECT_EQ(caption.y2 <= -c.y, c.above) << c.x << ' ' << c.y;
        EXPECT_GE(caption.x1, StartWindow.Xmin);
        EXPECT_LE(caption.x2, StartWindow.Xmaks);
        EXPECT_GE(caption.y1, -StartWindow.Ymaks);
    }
}

}  // namespace
