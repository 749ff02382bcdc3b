// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTesting.h"

#include "platform/Colour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(CrispLinesTest, TheStartViewDrawsItsAxesAndGridLinesOnePixelWideInTheirOwnColour)
{
    ShownWindow window;
    const QImage& image = window.image();
    const double ratio = image.devicePixelRatio();
    auto colourAt = [&](QPoint pixel) { return image.pixelColor(pixel).name().toStdString(); };
    const std::string background = ToQColor(Colours::GraphBackground).name().toStdString();

    // Each line is crossed in the middle of a grid cell: the pixel holding the line has the
    // line's colour, its neighbours across the line the background's.
    struct Case {
        const char* line;
        double x, y;  // a point on the line, surface units
        bool vertical;
        Colour colour;
    };
    const Case cases[] = {
        {"y axis", 0, -5.5, true, Colours::AxisLines},
        {"grid line x = 7", 7, -5.5, true, Colours::GridLines},
        {"x axis", 7.5, 0, false, Colours::AxisLines},
        {"grid line y = 5", 7.5, -5, false, Colours::GridLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QPointF device = window.surface().ToDevice(c.x, c.y) * ratio;
        const QPoint holder(static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y())));
        const QPoint across = c.vertical ? QPoint(1, 0) : QPoint(0, 1);
        EXPECT_EQ(colourAt(holder), ToQColor(c.colour).name().toStdString());
        EXPECT_EQ(colourAt(holder - across), background);
        EXPECT_EQ(colourAt(holder + across), background);
    }
}
