// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RecordingSurface.h"
#include "platform/SketchSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

// A 200 x 100 pixel surface showing x 0..20 and y 0..10 (surface y downwards).
class SurfaceTest : public testing::Test {
protected:
    // The fixture maps 20 user units across 200 pixels and 10 across 100, so one user unit is 10
    // device pixels in each direction and the pixel checks below can be worked out by hand.
    SurfaceTest() : surface(QSize(200, 100), 1.0)
    {
        surface.ScaleLeft = 0;
        surface.ScaleTop = 0;
        surface.ScaleWidth = 20;
        surface.ScaleHeight = 10;
        surface.BackColor = Colours::White;
        // Cls comes after BackColor so the whole image starts white, which every PixelAt check
        // treats as "nothing drawn here".
        surface.Cls();
    }
    // Reads the image in device pixels, not user units, so a user point (x, y) is checked at (10x,
    // 10y).
    QColor PixelAt(int x, int y) { return surface.Image().pixelColor(x, y); }
    RecordingSurface surface;
};

}  // namespace

TEST_F(SurfaceTest, MapsUserUnitsToDevicePixels)
{
    // x 10 of 0..20 over 200 pixels gives 100 and y 5 of 0..10 over 100 pixels gives 50; ToUser
    // goes back (50/10 = 5, 20/10 = 2), and UserWidthOf turns 20 pixels into 20 * 20/200 = 2
    // units.
    EXPECT_EQ(surface.ToDevice(10, 5), QPointF(100, 50));
    EXPECT_EQ(surface.ToUser(QPointF(50, 20)), QPointF(5, 2));
    EXPECT_DOUBLE_EQ(surface.UserWidthOf(20), 2.0);
}

// A view as wide as doubles go: the point's distance from the left times the pixels is beyond
// the range of a double, its place on the device is not.
TEST_F(SurfaceTest, MapsPointsOfTheWidestViewsToDevicePixels)
{
    // The view is 8e307 - (-8e307) = 1.6e308 wide and its top is 8e307 with a negative height, so
    // y grows upwards; 1.6e308 times 200 pixels is past the largest double, while the answers are
    // plain: x 0 is the middle (100), and 8e307 is the right edge (200), with -8e307 the bottom
    // (100).
    surface.ScaleLeft = -8e307;
    surface.ScaleWidth = 1.6e308;
    surface.ScaleTop = 8e307;
    surface.ScaleHeight = -1.6e308;
    EXPECT_EQ(surface.ToDevice(0, 0), QPointF(100, 50));
    EXPECT_EQ(surface.ToDevice(8e307, -8e307), QPointF(200, 100));
}

TEST_F(SurfaceTest, LineMovesTheCurrentPointAndPaintsInItsColour)
{
    surface.DrawWidth = 3;
    // Line takes its width from DrawWidth as it is at the call and leaves the current point at its
    // end, (20, 5).
    surface.Line(0, 5, 20, 5, Colours::Red);
    EXPECT_EQ(surface.CurrentX, 20);
    EXPECT_EQ(surface.CurrentY, 5);
    // LineTo starts from the current point left by Line, so the second recorded line starts at
    // (20, 5) and still has width 3.
    surface.LineTo(20, 0);
    const auto lines = surface.OpsOfKind(SurfaceOp::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].x1, 20);
    EXPECT_EQ(lines[1].y1, 5);
    EXPECT_EQ(lines[1].width, 3);
    // y 5 is pixel row 50, so (100, 50) is on the red line; (100, 20) is user (10, 2), which lies
    // on neither line.
    EXPECT_EQ(PixelAt(100, 50), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt(100, 20), QColor(255, 255, 255));
}

TEST_F(SurfaceTest, CircleIsRoundOnTheDeviceWhateverTheVerticalScale)
{
    // With ScaleHeight 40 one y unit is 2.5 pixels, so the centre (10, 20) maps to pixel (100,
    // 50); the radius is counted in x units, 2 * 10 = 20 pixels both ways, so points 15 pixels off
    // are in the blue disc and 25 pixels off are outside.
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
    // Width and height are measured in user units before printing; Print then moves CurrentX by
    // exactly that width and keeps CurrentY.
    const double width = surface.TextWidth("abc");
    const double height = surface.TextHeight("abc");
    EXPECT_GT(width, 0.0);
    surface.Print("abc");
    EXPECT_DOUBLE_EQ(surface.CurrentX, 1 + width);
    EXPECT_EQ(surface.CurrentY, 2);
    surface.PrintLine("d");
    // PrintLine sets CurrentX to 0, the left of this view, and moves CurrentY down by one text
    // height.
    EXPECT_EQ(surface.CurrentX, 0);
    EXPECT_DOUBLE_EQ(surface.CurrentY, 2 + height);
    const auto texts = surface.OpsOfKind(SurfaceOp::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "abc");
    EXPECT_EQ(texts[0].x1, 1);
    // Text printed with the fixture's settings is recorded without a fill box.
    EXPECT_FALSE(texts[0].fill.has_value());
}

TEST_F(SurfaceTest, OpaqueTextBlanksItsBox)
{
    // The whole view is painted red first, so any white pixel afterwards can only come from the
    // text's box.
    surface.FilledBox(0, 0, 20, 10, Colours::Red);
    surface.FontTransparent = false;
    surface.BackColor = Colours::White;
    surface.CurrentX = 5;
    surface.CurrentY = 5;
    // Three spaces draw no glyphs; from (5, 5), which is pixel (50, 50), the box alone turns (52,
    // 52) to the back colour, while (20, 20) lies outside the box and stays red.
    surface.Print("   ");
    EXPECT_EQ(PixelAt(52, 52), QColor(255, 255, 255));
    EXPECT_EQ(PixelAt(20, 20), QColor(255, 0, 0));
}

TEST_F(SurfaceTest, FarAwayAndNonFinitePointsDrawNothingAndDoNotFail)
{
    // None of these calls may throw; the pixel (150, 90) is user (15, 9), which is on none of
    // their paths, so it must stay white.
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
    // The path runs through pixel (0, 50) to the corner (100, 50), then up to (100, 0); (50, 50)
    // and (100, 25) lie on its legs, while (150, 50) past the corner and (60, 30) inside it must
    // stay white.
    EXPECT_EQ(PixelAt(50, 50), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt(100, 25), QColor(255, 0, 0));
    EXPECT_EQ(PixelAt(150, 50), QColor(255, 255, 255));
    EXPECT_EQ(PixelAt(60, 30), QColor(255, 255, 255));
    // The recording keeps one op per LineTo call, 400 + 400, however few lines reach the image.
    EXPECT_EQ(surface.OpsOfKind(SurfaceOp::Kind::Line).size(), 800u);
}

namespace {

// A run of neighbouring pixels of one colour other than the background, along a row or column.
struct PixelRun {
    // Index along the scan: the x of the pixel for a row scan, the y for a column scan.
    int first;
    int length;
    QColor colour;
    bool operator==(const PixelRun&) const = default;
};

// Lets gtest show a failing PixelRun as its fields instead of raw bytes.
void PrintTo(const PixelRun& run, std::ostream* out)
{
    *out << "{" << run.first << ", " << run.length << ", " << run.colour.name().toStdString() << "}";
}

// Walks from start by step while inside the image, skips background pixels and grows the last run
// only when the colour matches and the pixel is right after it; for bg, A, A, bg, A the result is
// {1, 2, A}, {4, 1, A}.
std::vector<PixelRun> RunsAlong(const QImage& image, QPoint start, QPoint step, QColor background)
{
    std::vector<PixelRun> runs;
    for (QPoint p = start; image.rect().contains(p); p += step) {
        const QColor colour = image.pixelColor(p);
        // A step with any x part is taken as a row scan, so step should move along one axis only.
        const int at = step.x() != 0 ? p.x() : p.y();
        if (colour == background)
            continue;
        if (!runs.empty() && runs.back().colour == colour && runs.back().first + runs.back().length == at)
            ++runs.back().length;
        else
            runs.push_back({at, 1, colour});
    }
    return runs;
}

}  // namespace

TEST(CrispLineTest, LinesAlongTheAxesCoverWholeDevicePixelsInTheirExactColour)
{
    // The start view (x -3.5 .. 16.3, y -3.3 .. 10.7) on a window-sized image: the axes and the grid
    // lines fall between device pixels, and each must still be width pixels of its own colour,
    // centred on the pixel that holds it.
    struct Case {
        double ratio;
        int width;
    };
    for (const Case c : {Case{1.0, 1}, Case{2.0, 1}, Case{1.5, 1}, Case{1.25, 3}, Case{1.0, 3}, Case{2.0, 3}}) {
        SCOPED_TRACE(testing::Message() << "device pixel ratio " << c.ratio << ", width " << c.width);
        // The image holds device coordinates times the ratio, which is why expected positions and
        // the scan start are multiplied by c.ratio.
        ImageSurface surface(QSize(640, 480), c.ratio);
        surface.ScaleLeft = -3.5;
        surface.ScaleWidth = 19.8;
        surface.ScaleTop = -10.7;
        surface.ScaleHeight = 14.0;
        surface.BackColor = Colours::GraphBackground;
        surface.Cls();
        surface.DrawWidth = c.width;
        std::vector<PixelRun> wantColumns, wantRows;
        auto expect = [&](std::vector<PixelRun>& runs, double device, Colour colour) {
            // The expected run starts (width - 1) / 2 pixels before the holding pixel; at ratio 1
            // the line x = 0 is 3.5 * 640 / 19.8 = 113.13, so width 1 gives {113, 1} and width 3
            // gives {112, 3}.
            const int holder = static_cast<int>(std::floor(device * c.ratio));
            runs.push_back({holder - (c.width - 1) / 2, c.width, ToQColor(colour)});
        };
        for (int t = -3; t <= 16; ++t) {
            const Colour colour = t == 0 ? Colours::AxisLines : Colours::GridLines;
            surface.Line(t, -10.7, t, 3.3, colour);
            expect(wantColumns, surface.ToDevice(t, 0).x(), colour);
        }
        for (int s = -10; s <= 3; ++s) {
            const Colour colour = s == 0 ? Colours::AxisLines : Colours::GridLines;
            surface.Line(-3.5, s, 16.3, s, colour);
            expect(wantRows, surface.ToDevice(0, s).y(), colour);
        }
        const QImage& image = surface.Image();
        const QColor background = ToQColor(Colours::GraphBackground);
        // (7.5, -5.5) lies midway between grid lines, so the scan row crosses every vertical line
        // and the scan column crosses every horizontal one, without running along any line.
        const QPointF cellMiddle = surface.ToDevice(7.5, -5.5) * c.ratio;
        // Exact equality also rules out edge pixels of a blended colour, because each one would
        // show up as an extra run.
        EXPECT_EQ(RunsAlong(image, QPoint(0, static_cast<int>(cellMiddle.y())), QPoint(1, 0), background), wantColumns);
        EXPECT_EQ(RunsAlong(image, QPoint(static_cast<int>(cellMiddle.x()), 0), QPoint(0, 1), background), wantRows);
    }
}

TEST_F(SurfaceTest, SlopingLinesStayAntialiased)
{
    // Column 50 is x 5, where the line is at y 1.75, pixel row 17.5; at least one pixel of that
    // column must be neither white nor red, so sloping lines are still blended at their edges.
    surface.Line(0, 0, 20, 7, Colours::Red);
    const QColor white(255, 255, 255), red(255, 0, 0);
    int blended = 0;
    for (int y = 0; y < 100; ++y)
        blended += PixelAt(50, y) != white && PixelAt(50, y) != red ? 1 : 0;
    EXPECT_GE(blended, 1);
}

// A sketch keeps its lines and paths for the surface it was made for, and refuses what it cannot keep.
TEST(SketchSurface, DrawsItsLinesAndPathsOnTheTargetInOrderAndRefusesTheRest)
{
    RecordingSurface target(QSize(200, 100), 1.0);
    target.ScaleWidth = 20;
    target.ScaleHeight = 10;
    // The sketch takes device size and scale from the target, as the next two checks show.
    SketchSurface sketch(target);
    EXPECT_EQ(sketch.DeviceSize(), target.DeviceSize());
    EXPECT_EQ(sketch.UserWidthOf(1), target.UserWidthOf(1));
    sketch.DrawWidth = 3;
    sketch.Line(1, 1, 2, 2, Colours::Red);
    sketch.DrawWidth = 1;
    const std::vector<QPointF> path{{2, 2}, {3, 1}, {4, 4}};
    sketch.Path(path, Colours::Blue);
    // Nothing reaches the target until DrawOn.
    EXPECT_TRUE(target.ops.empty());

    sketch.DrawOn(target);
    // Three ops: the line and two segments of the three-point path, with the path still counted as
    // a single path call on the target.
    ASSERT_EQ(target.ops.size(), 3u);
    EXPECT_EQ(target.paths, 1);
    EXPECT_EQ(target.ops[0].width, 3);
    EXPECT_EQ(target.ops[0].colour, Colours::Red);
    EXPECT_EQ(target.ops[2].x2, 4);
    EXPECT_EQ(target.ops[2].colour, Colours::Blue);
    // After replay, the target's current point and DrawWidth are those of the last item drawn: the
    // path's end, x 4, and width 1.
    EXPECT_EQ(target.CurrentX, 4);
    EXPECT_EQ(target.DrawWidth, 1);

    // A sketch keeps no text and no clearing; both throw logic_error rather than being dropped
    // silently.
    EXPECT_THROW(sketch.Print(QStringLiteral("x")), std::logic_error);
    EXPECT_THROW(sketch.Cls(), std::logic_error);
}
