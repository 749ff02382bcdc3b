#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

// A 200 x 100 pixel surface showing x 0..20 and y 0..10 (surface y downwards).
class SurfaceTest : public testing::Test {
protected:
    SurfaceTest() : surface(QSize(200, 100), 1.0)
    {
        surface.ScaleLeft = 0;
        surface.ScaleTop = 0;
        surface.ScaleWidth = 20;
        surface.ScaleHeight = 10;
        surface.BackColor = Colours::White;
        surface.Cls();
    }
    QColor PixelAt(int x, int y) { return surface.Image().pixelColor(x, y); }
    RecordingSurface surface;
};

}  // namespace

TEST_F(SurfaceTest, MapsUserUnitsToDevicePixels)
{
    EXPECT_EQ(surface.ToDevice(10, 5), QPointF(100, 50));
    EXPECT_EQ(surface.ToUser(QPointF(50, 20)), QPointF(5, 2));
    EXPECT_DOUBLE_EQ(surface.UserWidthOf(20), 2.0);
}

TEST_F(SurfaceTest, LineMovesTheCurrentPointAndPaintsInItsColour)
{
    surface.DrawWidth = 3;
    surface.Line(0, 5, 20, 5, Colours::Red);
    EXPECT_EQ(surface.CurrentX, 20);
    EXPECT_EQ(surface.CurrentY, 5);
    surface.LineTo(20, 0);
    const auto lines = surface.OpsOfKind(SurfaceOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].x1, 20);
    EXPECT_EQ(lines[1].y1, 5);
    EXPECT_EQ(lines[1].width, 3);
    EXPECT_EQ(PixelAt(100, 50), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt(100, 20), QColor(255, 255, 255));
}

TEST_F(SurfaceTest, CircleIsRoundOnTheDeviceWhateverTheVerticalScale)
{
    surface.ScaleHeight = 40;  // y squeezed four times against x
    surface.FillStyle = 0;
    surface.FillColor = Colours::Blue;
    surface.Circle(10, 20, 2, Colours::Blue);  // radius 2 x units = 20 pixels
    EXPECT_EQ(PixelAt(100, 50 + 15), QColor(0, 0, 255));
    EXPECT_EQ(PixelAt(100 + 15, 50), QColor(0, 0, 255));
    EXPECT_EQ(PixelAt(100, 50 + 25), QColor(255, 255, 255));
}

TEST_F(SurfaceTest, PrintContinuesAfterTheTextAndPrintLineStartsANewLine)
{
    surface.FontName = "Arial";
    surface.FontSize = 12;
    surface.CurrentX = 1;
    surface.CurrentY = 2;
    const double width = surface.TextWidth("abc");
    const double height = surface.TextHeight("abc");
    EXPECT_GT(width, 0.0);
    surface.Print("abc");
    EXPECT_DOUBLE_EQ(surface.CurrentX, 1 + width);
    EXPECT_EQ(surface.CurrentY, 2);
    surface.PrintLine("d");
    EXPECT_EQ(surface.CurrentX, 0);
    EXPECT_DOUBLE_EQ(surface.CurrentY, 2 + height);
    const auto texts = surface.OpsOfKind(SurfaceOp::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "abc");
    EXPECT_EQ(texts[0].x1, 1);
    EXPECT_FALSE(texts[0].fill.has_value());
}

TEST_F(SurfaceTest, OpaqueTextBlanksItsBox)
{
    surface.FilledBox(0, 0, 20, 10, Colours::Red);
    surface.FontTransparent = false;
    surface.BackColor = Colours::White;
    surface.CurrentX = 5;
    surface.CurrentY = 5;
    surface.Print("   ");
    EXPECT_EQ(PixelAt(52, 52), QColor(255, 255, 255));
    EXPECT_EQ(PixelAt(20, 20), QColor(255, 0, 0));
}

TEST_F(SurfaceTest, FarAwayAndNonFinitePointsDrawNothingAndDoNotFail)
{
    surface.Line(0, 0, 1e300, 1e300);
    surface.Line(0, 0, std::numeric_limits<double>::infinity(), 0);
    surface.Circle(1e200, 0, 1);
    EXPECT_EQ(PixelAt(150, 90), QColor(255, 255, 255));
}

TEST_F(SurfaceTest, ManyTinyConnectedSegmentsKeepTheShapeOfTheirPath)
{
    // 400 segments of a twentieth of a pixel each along y = 5, then 400 up to y = 0 at x = 10:
    // they are drawn as few lines, but the corner stays where it is.
    surface.DrawWidth = 3;
    surface.CurrentX = 0;
    surface.CurrentY = 5;
    for (int i = 1; i <= 400; ++i)
        surface.LineTo(i * 10.0 / 400, 5, Colours::Red);
    for (int i = 1; i <= 400; ++i)
        surface.LineTo(10, 5 - i * 5.0 / 400, Colours::Red);
    EXPECT_EQ(PixelAt(50, 50), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt(100, 25), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt(150, 50), QColor(255, 255, 255));
    EXPECT_EQ(PixelAt(60, 30), QColor(255, 255, 255));
    EXPECT_EQ(surface.OpsOfKind(SurfaceOp::Kind::Line).size(), 800u);
}
