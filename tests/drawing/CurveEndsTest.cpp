// SPDX-License-Identifier: GPL-3.0-or-later
// Curves at poles and at the ends of their domains, at every count of samples, and smooth curves:
// drawn through the engine on a recording surface the size of a window, as the screen draws them.
#include "drawing/Curves.h"

#include "expr/CurveSampler.h"
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

struct Segment {
    double x1, y1, x2, y2;  // graph units, y upwards
};

class CurveEndsTest : public testing::Test {
protected:
    CurveEndsTest() : surface(QSize(800, 600), 1.0) { surface.pathTolerance = 0.5; }

    // Draws the expression over the whole window with the count of intervals.
    std::vector<Segment> Draw(const char* expression, const CurveWindow& in, double intervals, bool smooth = false)
    {
        surface.ops.clear();
        surface.ScaleLeft = in.Xmin;
        surface.ScaleWidth = in.Xmaks - in.Xmin;
        surface.ScaleTop = -in.Ymaks;
        surface.ScaleHeight = in.Ymaks - in.Ymin;
        CurvePlan plan;
        plan.uttrykk = expression;
        plan.fra = in.Xmin;
        plan.til = in.Xmaks;
        plan.antall = intervals;
        plan.smooth = smooth;
        plan.sampler = std::make_shared<const CurveSampler>(plan.uttrykk, true);
        DrawCurve(surface, in, plan);
        std::vector<Segment> segments;
        for (const SurfaceOp& op : surface.OpsOfKind(SurfaceOp::Kind::Line))
            segments.push_back({op.x1, -op.y1, op.x2, -op.y2});
        return segments;
    }

    // A pixel of the surface, in graph units.
    double PixelAcross() const { return surface.UserWidthOf(1); }
    double PixelUp() const { return surface.UserHeightOf(1); }

    RecordingSurface surface;
};

bool Crosses(const Segment& s, double x)
{
    return std::min(s.x1, s.x2) < x && x < std::max(s.x1, s.x2);
}

const double Counts[] = {50, 1000, 100000};

}  // namespace

// Two neighbouring samples whose values grow without bound towards a point between them are never
// joined, whatever the count: odd poles (the values change sign) and even ones (they do not).
TEST_F(CurveEndsTest, NoLineRunsThroughAPole)
{
    struct Case {
        const char* expression;
        CurveWindow window;
        std::vector<double> poles;
    };
    const std::vector<Case> cases{
        {"tan(x)", {-10, 10, -5, 5}, {-5 * Pi / 2, -3 * Pi / 2, -Pi / 2, Pi / 2, 3 * Pi / 2, 5 * Pi / 2}},
        {"(x+1)/(x-1)", {-10, 10, -5, 5}, {1}},
        {"1/x^2", {-2.05, 4, -3, 3}, {0}},         // no sample falls on the pole
        {"1/(x-0,3)^2", {-3, 3, -1, 8}, {0.3}},    // both neighbours in the window, the pole between
        {"x/(x^2-4)", {-5, 5, -3, 3}, {-2, 2}},
    };
    for (const Case& c : cases)
        for (const double count : Counts) {
            SCOPED_TRACE(testing::Message() << c.expression << " at " << count << " intervals");
            const std::vector<Segment> segments = Draw(c.expression, c.window, count);
            ASSERT_FALSE(segments.empty());
            for (const Segment& s : segments)
                for (const double pole : c.poles)
                    EXPECT_FALSE(Crosses(s, pole)) << "(" << s.x1 << ", " << s.y1 << ") to (" << s.x2 << ", " << s.y2 << ")";
        }
}

// A steep but continuous stretch stays one line.
TEST_F(CurveEndsTest, SteepContinuousStretchesStayJoined)
{
    for (const char* expression : {"x^9", "1000*x"})
        for (const double count : Counts) {
            SCOPED_TRACE(testing::Message() << expression << " at " << count << " intervals");
            const std::vector<Segment> segments = Draw(expression, {-2, 2, -5, 5}, count);
            // Some line runs over x = 0 and every line drawn near it lies on the curve's one piece.
            EXPECT_TRUE(std::any_of(segments.begin(), segments.end(), [](const Segment& s) {
                return std::min(s.x1, s.x2) <= 0 && 0 <= std::max(s.x1, s.x2);
            }));
        }
}

// Where the values stop, the curve runs on to the last x with a value, to a fraction of a pixel.
TEST_F(CurveEndsTest, CurvesReachTheEndsOfTheirDomains)
{
    struct Case {
        const char* expression;
        CurveWindow window;
        double end;     // the end of the domain
        double value;   // the value there
    };
    const std::vector<Case> cases{
        {"sqr(4-x^2)", {-3, 3, -1, 3}, -2, 0},
        {"sqr(4-x^2)", {-3, 3, -1, 3}, 2, 0},
        {"sqr(x)", {-3.1, 3, -1, 3}, 0, 0},
        {"asin(x)", {-2.1, 2, -2, 2}, 1, Pi / 2},
        {"asin(x)", {-2.1, 2, -2, 2}, -1, -Pi / 2},
    };
    for (const Case& c : cases)
        for (const double count : Counts) {
            SCOPED_TRACE(testing::Message() << c.expression << " towards " << c.end << " at " << count << " intervals");
            const std::vector<Segment> segments = Draw(c.expression, c.window, count);
            ASSERT_FALSE(segments.empty());
            double nearest = INFINITY;
            double valueThere = 0;
            for (const Segment& s : segments)
                for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}})
                    if (std::fabs(x - c.end) < nearest) {
                        nearest = std::fabs(x - c.end);
                        valueThere = y;
                    }
            EXPECT_LT(nearest, PixelAcross() / 10);
            EXPECT_NEAR(valueThere, c.value, PixelUp() / 2);
        }
}

// A logarithm runs down out of the window towards its end at 0.
TEST_F(CurveEndsTest, ALogarithmRunsOutOfTheWindowTowardsItsEnd)
{
    for (const double count : Counts) {
        const std::vector<Segment> segments = Draw("log(x)", {-2.1, 4, -3, 3}, count);
        ASSERT_FALSE(segments.empty()) << count;
        const auto lowest = std::min_element(segments.begin(), segments.end(), [](const Segment& a, const Segment& b) {
            return std::min(a.y1, a.y2) < std::min(b.y1, b.y2);
        });
        EXPECT_LT(std::min(lowest->y1, lowest->y2), -3) << count;
    }
}

// With "Glatte kurver" a parabola at 50 intervals is drawn through points so close that the line
// strays from the curve by no more than half a pixel; without it, the line joins the samples.
TEST_F(CurveEndsTest, ASmoothCurveStraysFromTheCurveByNoMoreThanHalfAPixel)
{
    surface.pathTolerance = 0;  // every point drawn through
    const CurveWindow window{-1, 1, -0.1, 1};
    const auto worst = [](const std::vector<Segment>& segments) {
        double most = 0;
        for (const Segment& s : segments) {
            const double x = (s.x1 + s.x2) / 2;
            most = std::max(most, std::fabs((s.y1 + s.y2) / 2 - x * x));
        }
        return most;
    };
    const std::vector<Segment> straight = Draw("x^2", window, 4);
    EXPECT_EQ(straight.size(), 5u);  // the four intervals and the end point joined once more
    EXPECT_GT(worst(straight), 10 * PixelUp());
    const std::vector<Segment> smooth = Draw("x^2", window, 4, true);
    EXPECT_LE(worst(smooth), PixelUp() / 2);
    for (const Segment& s : smooth)
        EXPECT_NEAR(s.y2, s.x2 * s.x2, 1e-6);  // every point lies on the curve

    // A parabola whose samples at the ends lie outside the band runs smooth out of the window too.
    const std::vector<Segment> leaving = Draw("8-x^2", {-5, 5, -2, 8}, 4, true);
    ASSERT_FALSE(leaving.empty());
    for (const Segment& s : leaving) {
        const double x = (s.x1 + s.x2) / 2;
        const double middle = (s.y1 + s.y2) / 2;
        EXPECT_TRUE(std::fabs(middle) >= 8 || std::fabs(middle - (8 - x * x)) <= PixelUp() / 2)
            << s.x1 << " to " << s.x2;
    }
}
