// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Curves.h"

#include "expr/CurveSampler.h"
#include "graph/Graph.h"
#include "graph/SampleCount.h"
#include "platform/QtText.h"
#include "platform/RecordingSurface.h"

#include <QLineF>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <tuple>
#include <vector>

namespace {

struct Segment {
    double x1, y1, x2, y2;
};

// A point of the drawn curve in the mathematical sense (y upwards).
struct CurvePoint {
    double x, y;
};

// The start view.
constexpr CurveWindow StartWindow{-3.5, 16.3, -3.3, 10.7};

// The window x 0..10, y 0..10 (height 10, band -5 < y < 15) on a recording surface.
class CurvesTest : public testing::Test {
protected:
    CurvesTest() : surface(QSize(400, 300), 1.0)
    {
        surface.ScaleLeft = window.Xmin;
        surface.ScaleWidth = window.Xmaks - window.Xmin;
        surface.ScaleTop = -window.Ymaks;
        surface.ScaleHeight = window.Ymaks - window.Ymin;
    }

    CurvePlan Plan(double fra, double til, double antall)
    {
        CurvePlan plan;
        plan.fra = fra;
        plan.til = til;
        plan.antall = antall;
        plan.drawWidth = 2;
        plan.colour = Colours::Green;
        return plan;
    }

    // The plan with the typed expression compiled, as a redraw compiles it.
    static CurvePlan WithExpression(CurvePlan plan, const char* uttrykk)
    {
        plan.uttrykk = uttrykk;
        plan.sampler = std::make_shared<const CurveSampler>(plan.uttrykk, plan.radianer);
        return plan;
    }

    // Draws the expression afresh in the given window.
    void DrawExpression(const char* uttrykk, const CurveWindow& in, double fra, double til, double antall)
    {
        surface.ops.clear();
        window = in;
        DrawCurve(surface, window, WithExpression(Plan(fra, til, antall), uttrykk));
    }

    std::vector<Segment> Segments() const
    {
        std::vector<Segment> found;
        for (const SurfaceOp& op : surface.OpsOfKind(SurfaceOp::Kind::Line))
            found.push_back({op.x1, op.y1, op.x2, op.y2});
        return found;
    }

    bool HasSegment(double x1, double y1, double x2, double y2) const
    {
        for (const Segment& s : Segments())
            if (s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2)
                return true;
        return false;
    }

    // True when some drawn segment touches or spans x.
    bool DrawnAcross(double x) const
    {
        for (const Segment& s : Segments())
            if (std::min(s.x1, s.x2) <= x && x <= std::max(s.x1, s.x2))
                return true;
        return false;
    }

    // The drawn curve as its unbroken pieces, each the points its segments join in order.
    std::vector<std::vector<CurvePoint>> Pieces() const
    {
        std::vector<std::vector<CurvePoint>> pieces;
        for (const Segment& s : Segments()) {
            if (pieces.empty() || pieces.back().back().x != s.x1 || pieces.back().back().y != -s.y1)
                pieces.push_back({{s.x1, -s.y1}});
            pieces.back().push_back({s.x2, -s.y2});
        }
        return pieces;
    }

    // True when some drawn segment runs from (x1, y1) to (x2, y2), in mathematical coordinates,
    // up to the single precision the surface gets.
    bool JoinsNear(double x1, double y1, double x2, double y2) const
    {
        const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-5 * std::max(1.0, std::fabs(b)); };
        for (const Segment& s : Segments())
            if (near(s.x1, x1) && near(-s.y1, y1) && near(s.x2, x2) && near(-s.y2, y2))
                return true;
        return false;
    }

    bool InBand(double y) const
    {
        const double h = window.Ymaks - window.Ymin;
        return window.Ymin - h / 2 < y && y < window.Ymaks + h / 2;
    }

    // Values given at whole x and straight lines between them; x next to a whole x without a
    // value fails.
    static CurveSampler Table(std::map<int, double> values)
    {
        return CurveSampler([values](double x) -> std::optional<double> {
            const double left = std::floor(x);
            const auto low = values.find(static_cast<int>(left));
            if (low == values.end())
                return std::nullopt;
            if (x == left)
                return low->second;
            const auto high = values.find(static_cast<int>(left) + 1);
            if (high == values.end())
                return std::nullopt;
            return low->second + (x - left) * (high->second - low->second);
        });
    }

    CurveWindow window{0, 10, 0, 10};
    RecordingSurface surface;
};

}  // namespace

TEST_F(CurvesTest, JoinsTheSamplesInTheSlotsColourAndWidthAndEndsAtTheEndPoint)
{
    DrawSamples(surface, window, Plan(0, 10, 5), CurveSampler([](double x) { return std::optional<double>(x / 2); }));
    const auto segments = Segments();
    ASSERT_EQ(segments.size(), 6u);  // five intervals, then the end point joined once more
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(segments[i].x1, 2.0 * i);
        EXPECT_DOUBLE_EQ(segments[i].y1, -1.0 * i);
        EXPECT_DOUBLE_EQ(segments[i].x2, 2.0 * i + 2);
        EXPECT_DOUBLE_EQ(segments[i].y2, -1.0 * i - 1);
    }
    EXPECT_TRUE(HasSegment(10, -5, 10, -5));
    for (const SurfaceOp& op : surface.OpsOfKind(SurfaceOp::Kind::Line)) {
        EXPECT_EQ(op.colour, Colours::Green);
        EXPECT_EQ(op.width, 2);
    }
}

TEST_F(CurvesTest, AFailingSampleBreaksTheCurveUntilTheSampleAfterIt)
{
    DrawSamples(surface, window, Plan(0, 10, 10),
                Table({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}));
    EXPECT_TRUE(HasSegment(2, -1, 3, -1));
    EXPECT_FALSE(DrawnAcross(4));
    EXPECT_FALSE(HasSegment(4, -1, 5, -1));
    EXPECT_TRUE(HasSegment(5, -1, 6, -1));  // the sample after the gap is moved to, then joined
}

TEST_F(CurvesTest, TheBandAndTheJumpDecideWhatIsJoined)
{
    // Band -5 < y < 15, window height 10.
    DrawSamples(surface, window, Plan(0, 10, 10),
                Table({{0, 5}, {1, 5}, {2, 16}, {3, 12}, {4, 4}, {5, 4}, {6, -5}, {7, -4}, {8, 6}, {9, 5}, {10, 5}}));
    EXPECT_TRUE(HasSegment(0, -5, 1, -5));
    EXPECT_FALSE(HasSegment(1, -5, 2, -16));   // leaving the band: not joined to the sample outside,
    EXPECT_TRUE(HasSegment(1, -5, 1.5, -10.5)); // but run on to where the curve has left the window
    EXPECT_TRUE(HasSegment(2, -16, 3, -12));   // entering it: joined from the first sample outside
    EXPECT_TRUE(HasSegment(3, -12, 4, -4));    // a jump of 8, less than the height
    EXPECT_FALSE(HasSegment(5, -4, 6, 5));     // -5 lies on the band's edge, which is outside
    EXPECT_TRUE(HasSegment(5, -4, 5.5, 0.5));
    EXPECT_TRUE(HasSegment(6, 5, 7, 4));
    EXPECT_FALSE(DrawnAcross(7.5));            // a jump of exactly the height is not joined, though
                                               // the values between run straight from one to the other
    EXPECT_TRUE(HasSegment(8, -6, 9, -5));
}

TEST_F(CurvesTest, ARangeFromRightToLeftSamplesDownwardsAndTriesOnlyItsStartForAStartPoint)
{
    DrawSamples(surface, window, Plan(10, 0, 5), CurveSampler([](double x) { return std::optional<double>(x / 2); }));
    EXPECT_TRUE(HasSegment(10, -5, 8, -4));
    EXPECT_TRUE(HasSegment(2, -1, 0, 0));

    surface.ops.clear();
    DrawSamples(surface, window, Plan(10, 0, 5), CurveSampler([](double x) -> std::optional<double> {
        if (x > 9)
            return std::nullopt;
        return x / 2;
    }));
    EXPECT_FALSE(DrawnAcross(7));  // the sample at 8 is skipped, the one at 6 only moved to
    EXPECT_TRUE(HasSegment(6, -3, 4, -2));
}

TEST_F(CurvesTest, RangesWithoutAUsableStepEndAndDrawNothingWrong)
{
    const CurveSampler line([](double) { return std::optional<double>(1.0); });
    DrawSamples(surface, window, Plan(3, 3, 50), line);
    EXPECT_TRUE(Segments().empty());  // zero width: no curve

    // A step far below the rounding of x would never move x along.
    DrawSamples(surface, CurveWindow{1e17, 1e17 + 64, 0, 10}, Plan(1e17, 1e17 + 64, 10000), line);
    EXPECT_LE(Segments().size(), 10003u);
}

TEST_F(CurvesTest, WithoutAStartPointNothingIsJoinedToTheEndPoint)
{
    DrawSamples(surface, window, Plan(0, 10, 10), CurveSampler([](double x) -> std::optional<double> {
        return x < 10 ? 100.0 : 5.0;
    }));
    EXPECT_TRUE(Segments().empty());
}

TEST_F(CurvesTest, TheEnginesFailuresAndPolesBreakTheCurve)
{
    window = CurveWindow{-5, 5, -5, 5};
    for (const char* uttrykk : {"sqr(x)", "x^0.5"}) {
        surface.ops.clear();
        DrawCurve(surface, window, WithExpression(Plan(-5, 5, 10), uttrykk));
        ASSERT_FALSE(Segments().empty()) << uttrykk;
        EXPECT_FALSE(DrawnAcross(-0.5)) << uttrykk;  // nothing for x < 0
        EXPECT_EQ(Segments().front().x1, 0.0) << uttrykk;
    }

    surface.ops.clear();
    DrawCurve(surface, window, WithExpression(Plan(-5, 5, 10), "1/x"));  // a sample falls on 0
    EXPECT_FALSE(DrawnAcross(0));
    EXPECT_TRUE(HasSegment(1, -1, 2, -0.5));
}

TEST_F(CurvesTest, TangentBranchesAreNotJoinedAcrossThePoles)
{
    window = CurveWindow{-3.5, 16.3, -3.3, 10.7};
    for (double intervals : {50.0, 200.0}) {
        surface.ops.clear();
        DrawCurve(surface, window, WithExpression(Plan(-3.5, 16.3, intervals), "tan(x)"));
        ASSERT_GT(Segments().size(), intervals / 4) << intervals;
        for (int k = -1; k <= 4; ++k)
            EXPECT_FALSE(DrawnAcross(M_PI / 2 + k * M_PI)) << intervals << " intervals, pole " << k;
    }
}

TEST_F(CurvesTest, SteepContinuousCurvesStayJoined)
{
    window = CurveWindow{-2, 2, -20, 20};
    // Every step jumps 10, a quarter of the height.
    DrawCurve(surface, window, WithExpression(Plan(-2, 2, 8), "20*x"));
    EXPECT_TRUE(DrawnAcross(0));
}

namespace {

// A curve drawn through the engine: its expression and closed form, the window, the range and
// count of intervals, where the curve really breaks (its poles and jumps, in order) and where its
// drawing starts.
struct BreakCase {
    const char* uttrykk;
    double (*f)(double);
    CurveWindow window;
    double fra, til, antall;
    std::vector<double> breaks;
    double start;
};

// The poles of tan x in the start view.
std::vector<double> TangentPoles()
{
    std::vector<double> poles;
    for (int k = -1; k <= 4; ++k)
        poles.push_back(std::numbers::pi / 2 + k * std::numbers::pi);
    return poles;
}

}  // namespace

TEST_F(CurvesTest, CurvesAreJoinedBetweenTheirSamplesAndBrokenExactlyWhereTheyBreak)
{
    const auto tangent = [](double x) { return std::tan(x); };
    const CurveWindow jumpWindow{-3.5, 16.3, -2, 2};  // a jump of 2 is half the height
    const std::vector<BreakCase> cases{
        {"6*sin(7*x)", [](double x) { return 6 * std::sin(7 * x); }, StartWindow, -3.5, 16.3, 50, {}, -3.5},
        {"x^2", [](double x) { return x * x; }, StartWindow, -3.5, 16.3, 4, {}, -3.5},
        {"x^3-3*x", [](double x) { return x * x * x - 3 * x; }, StartWindow, -2.2, 3.8, 3, {}, -2.2},
        {"exp(x)", [](double x) { return std::exp(x); }, StartWindow, -3.5, 16.3, 10, {}, -3.5},
        {"tan(x)", tangent, StartWindow, -3.5, 16.3, 50, TangentPoles(), -3.5},
        {"tan(x)", tangent, StartWindow, -3.5, 16.3, 200, TangentPoles(), -3.5},
        {"1/x", [](double x) { return 1 / x; }, StartWindow, -3.5, 16.3, 50, {0}, -3.5},
        {"(x+1)/(x-1)", [](double x) { return (x + 1) / (x - 1); }, StartWindow, -3.5, 16.3, 50, {1}, -3.5},
        {"abs(x)/x", [](double x) { return std::fabs(x) / x; }, jumpWindow, -3.5, 16.3, 50, {0}, -3.5},
        {"sqr(x)", [](double x) { return std::sqrt(x); }, StartWindow, -3.5, 16.3, 50, {}, 0},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.uttrykk << " at " << c.antall << " intervals");
        DrawExpression(c.uttrykk, c.window, c.fra, c.til, c.antall);

        const auto pieces = Pieces();
        if (pieces.empty()) {
            ADD_FAILURE() << "nothing drawn";
            continue;
        }
        EXPECT_EQ(pieces.size(), c.breaks.size() + 1);
        EXPECT_NEAR(pieces.front().front().x, c.start, 1e-3);
        for (std::size_t k = 0; k < c.breaks.size() && k + 1 < pieces.size(); ++k) {
            EXPECT_LT(pieces[k].back().x, c.breaks[k]) << "break " << k;
            EXPECT_GT(pieces[k + 1].front().x, c.breaks[k]) << "break " << k;
        }

        // Neighbouring samples in the band with no break between them: the straight segment.
        const double step = (c.til - c.fra) / c.antall;
        bool allInBand = true;
        for (int i = 0; i < c.antall; ++i) {
            const double x0 = c.fra + i * step;
            const double x1 = c.fra + (i + 1) * step;
            const bool across = std::any_of(c.breaks.begin(), c.breaks.end(),
                                            [&](double at) { return x0 < at && at < x1; });
            allInBand = allInBand && InBand(c.f(x0)) && InBand(c.f(x1));
            if (InBand(c.f(x0)) && InBand(c.f(x1)) && !across) {
                EXPECT_TRUE(JoinsNear(x0, c.f(x0), x1, c.f(x1))) << "from x = " << x0 << " to " << x1;
            }
        }
        if (allInBand && c.breaks.empty()) {
            EXPECT_LE(Segments().size(), c.antall + 1);  // no point besides the samples and the end point
        }
    }
}

namespace {

// Where a branch next to a pole heads: up beyond the window's top or down beyond its bottom.
enum class Heads { Up, Down };

struct Pole {
    double x;
    Heads left, right;
};

struct PoleCase {
    const char* uttrykk;
    CurveWindow window;
    double fra, til, antall;
    std::vector<Pole> poles;
};

}  // namespace

TEST_F(CurvesTest, BranchesRunIntoTheirPolesBeyondTheWindow)
{
    std::vector<Pole> tangentPoles;
    for (double x : TangentPoles())
        tangentPoles.push_back({x, Heads::Up, Heads::Down});
    const std::vector<PoleCase> cases{
        {"(x+1)/(x-2)", StartWindow, -3.5, 16.3, 50, {{2, Heads::Down, Heads::Up}}},
        {"tan(x)", StartWindow, -3.5, 16.3, 50, tangentPoles},
        {"1/x", StartWindow, -3.5, 16.3, 50, {{0, Heads::Down, Heads::Up}}},
        {"1/x", CurveWindow{-5, 5, -5, 5}, -5, 5, 10, {{0, Heads::Down, Heads::Up}}},  // a sample on the pole
    };
    for (const PoleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.uttrykk << " at " << c.antall << " intervals");
        DrawExpression(c.uttrykk, c.window, c.fra, c.til, c.antall);

        const auto pieces = Pieces();
        const auto beyond = [&](const CurvePoint& p, Heads heads) {
            return heads == Heads::Up ? p.y > window.Ymaks : p.y < window.Ymin;
        };
        for (const Pole& pole : c.poles) {
            const auto after = std::find_if(pieces.begin(), pieces.end(),
                                            [&](const auto& piece) { return piece.front().x > pole.x; });
            ASSERT_NE(after, pieces.begin()) << "pole at " << pole.x;
            ASSERT_NE(after, pieces.end()) << "pole at " << pole.x;
            const std::vector<CurvePoint>& before = *(after - 1);
            EXPECT_LT(before.back().x, pole.x);
            EXPECT_TRUE(beyond(before.back(), pole.left)) << "pole " << pole.x << ": ends at " << before.back().y;
            EXPECT_TRUE(beyond(after->front(), pole.right)) << "pole " << pole.x << ": starts at " << after->front().y;
        }
    }
}

TEST_F(CurvesTest, ACurveLeavingTheBandBetweenTwoSamplesRunsOnBeyondTheWindow)
{
    // Band -10 < y < 10; the samples -27, -3.375, 0, 3.375, 27: the curve enters and leaves between them.
    DrawExpression("x^3", CurveWindow{-3, 3, -5, 5}, -3, 3, 4);
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_LT(pieces.front().front().y, window.Ymin);
    EXPECT_GT(pieces.front().back().y, window.Ymaks);
    EXPECT_TRUE(JoinsNear(-1.5, -3.375, 0, 0));
    EXPECT_TRUE(JoinsNear(0, 0, 1.5, 3.375));
    for (const CurvePoint& p : pieces.front())
        EXPECT_NEAR(p.y, p.x * p.x * p.x, 1e-4) << p.x;  // every point drawn lies on the curve
}

namespace {

// x from 0.0000125 in steps of 0.0001: 250 samples to each pixel column, which is 0.025 wide, and
// none of them near a column's edge.
constexpr double DenseFrom = 0.0000125;
constexpr double DenseTo = 5.0000125;
constexpr double DenseIntervals = 50000;

}  // namespace

TEST_F(CurvesTest, ARunOfManySamplesInsideOnePixelReachesTheSurfaceAsAtMostFourPointsAColumn)
{
    // A wave of a thirtieth of a pixel: about 250 samples to a pixel, all joined in one run.
    surface.pathTolerance = 0.5;  // the screen's
    DrawSamples(surface, window, Plan(DenseFrom, DenseTo, DenseIntervals),
                CurveSampler([](double x) { return std::optional<double>(5 + 0.001 * std::sin(1000 * x)); }));
    std::map<double, std::set<std::pair<double, double>>> columns;
    for (const Segment& s : Segments()) {
        columns[std::floor(surface.ToDevice(s.x1, s.y1).x())].insert({s.x1, s.y1});
        columns[std::floor(surface.ToDevice(s.x2, s.y2).x())].insert({s.x2, s.y2});
    }
    ASSERT_EQ(Pieces().size(), 1u);
    EXPECT_NEAR(Pieces().front().front().x, DenseFrom, 1e-6);
    EXPECT_NEAR(Pieces().front().back().x, DenseTo, 1e-6);
    for (const auto& [column, points] : columns)
        EXPECT_LE(points.size(), 4u) << "column " << column;
}

TEST_F(CurvesTest, EverySampleOfADenseRunLiesWithinHalfAPixelOfTheLineItIsDrawnIn)
{
    // Waves six pixels high and two and a half wide, each of some 600 samples: the lowest and
    // highest points must show.
    surface.pathTolerance = 0.5;  // the screen's
    std::vector<QPointF> samples;
    DrawSamples(surface, window, Plan(DenseFrom, DenseTo, DenseIntervals), CurveSampler([&](double x) {
                    const double y = 5 + 0.1 * std::sin(100 * x);
                    samples.push_back(surface.ToDevice(static_cast<float>(x), static_cast<float>(-y)));
                    return std::optional<double>(y);
                }));
    const std::vector<Segment> lines = Segments();
    ASSERT_FALSE(lines.empty());
    ASSERT_LT(lines.size(), samples.size() / 10);
    // The lines run on from one to the next, left to right; each sample lies within half a pixel
    // of the line drawn over its x.
    for (std::size_t k = 1; k < lines.size(); ++k)
        ASSERT_EQ(lines[k].x1, lines[k - 1].x2);
    const auto distance = [](QPointF p, QPointF a, QPointF b) {
        const QPointF ab = b - a;
        const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
        return QLineF(p, a + t * ab).length();
    };
    std::size_t line = 0;
    for (const QPointF& sample : samples) {
        while (line + 1 < lines.size() && surface.ToDevice(lines[line].x2, lines[line].y2).x() < sample.x())
            ++line;
        const QPointF a = surface.ToDevice(lines[line].x1, lines[line].y1);
        const QPointF b = surface.ToDevice(lines[line].x2, lines[line].y2);
        EXPECT_LE(distance(sample, a, b), 0.5 + 1e-9) << sample.x() << ", " << sample.y();
    }
}

TEST_F(CurvesTest, ABreakInsideAPixelColumnIsNeverJoinedOver)
{
    // The column from x = 2.5 to 2.525 holds the break at 2.5105: a gap in the domain, or a jump.
    const CurveSampler gap([](double x) -> std::optional<double> {
        if (2.5103 < x && x < 2.5107)
            return std::nullopt;
        return 5.0;
    });
    const CurveSampler jump([](double x) { return std::optional<double>(x < 2.5105 ? 2.0 : 8.0); });
    for (const CurveSampler* sampler : {&gap, &jump}) {
        surface.ops.clear();
        DrawSamples(surface, window, Plan(DenseFrom, DenseTo, DenseIntervals), *sampler);
        // The branches run on to the break from both sides, up to the single precision of the
        // surface's points, and no line crosses it.
        bool reachedFromLeft = false;
        bool reachedFromRight = false;
        for (const Segment& s : Segments()) {
            EXPECT_FALSE(std::min(s.x1, s.x2) < 2.5105 - 1e-6 && 2.5105 + 1e-6 < std::max(s.x1, s.x2))
                << s.x1 << " to " << s.x2;
            for (const double x : {s.x1, s.x2}) {
                reachedFromLeft = reachedFromLeft || (2.5102 < x && x < 2.5105 + 1e-6);
                reachedFromRight = reachedFromRight || (2.5105 - 1e-6 < x && x < 2.5108);
            }
        }
        EXPECT_TRUE(reachedFromLeft);
        EXPECT_TRUE(reachedFromRight);
    }
}

// A count typed into a slot with an expression is drawn as the count it stands for, and a text that
// gives no usable count is replaced in the document by the count drawn; a slot without an expression
// is left as typed.
TEST(SampleCountTest, UnusableCountsAreReplacedInTheDocumentByTheCountDrawn)
{
    struct Case {
        const char* favX;
        const char* typed;
        double count;
        const char* kept;
    };
    for (const Case& c : {Case{"x", "1", 50, "50"}, Case{"x", "0", 50, "50"}, Case{"x", "abc", 50, "50"},
                          Case{"x", "", 50, "50"}, Case{"x", "-400", 50, "50"}, Case{"x", "2", 2, "2"},
                          Case{"x", "100,5", 100.5, "100,5"}, Case{"x", "400000", LargestSampleCount, "100000"},
                          Case{"x", "1E300", LargestSampleCount, "100000"}, Case{"", "abc", 50, "abc"}}) {
        SCOPED_TRACE(testing::Message() << '"' << c.favX << "\" with \"" << c.typed << '"');
        EXPECT_EQ(UsableSampleCount(QString::fromUtf8(c.typed)), c.count);
        Graph graph;
        graph.Edit([&c](GraphContent& content) {
            content.functions[1].FavX = QString::fromUtf8(c.favX);
            content.functions[1].AntPlott = QString::fromUtf8(c.typed);
        });
        EXPECT_EQ(graph.Slot(1).AntPlott, QString::fromUtf8(c.kept));
        const Plan plan = Resolve(graph.Content());
        if (plan.curves[1]) {
            EXPECT_EQ(plan.curves[1]->antall, c.count);
        }
    }
}

TEST(CurvePlanTest, ASlotBecomesAPlanWithItsRangeCutToTheWindow)
{
    GraphState state;  // x from -3,5 to 16,3
    FunctionSlot slot{"x^2", "abc", "1E999", "abc", false, false, 3, Colours::Green};
    CurvePlan plan = CurvePlanOf(slot, state);
    EXPECT_EQ(plan.uttrykk, "x^2");
    EXPECT_EQ(plan.fra, state.Xmin) << "an end that is no number is the window's edge";
    EXPECT_EQ(plan.til, state.Xmaks);
    EXPECT_EQ(plan.antall, DefaultSampleCount);
    EXPECT_FALSE(plan.radianer);
    EXPECT_EQ(plan.drawWidth, 3);
    EXPECT_EQ(plan.colour, Colours::Green);

    slot.FXfra = "-100";
    slot.FXtil = "2,5";
    slot.AntPlott = "200";
    plan = CurvePlanOf(slot, state);
    EXPECT_EQ(plan.fra, state.Xmin);
    EXPECT_EQ(plan.til, 2.5);
    EXPECT_EQ(plan.antall, 200);

    slot.AlleX = true;  // "Hele aksen": the view's x range, whatever the range texts say
    plan = CurvePlanOf(slot, state);
    EXPECT_EQ(plan.fra, state.Xmin);
    EXPECT_EQ(plan.til, state.Xmaks);
}

// The curves of a drawing are sampled in pieces and worked out on sketches side by side; what reaches
// the surface must be what drawing them one after another gives, operation for operation. Counts
// above one piece of samples, poles, domain ends, a range running leftwards and an empty range.
TEST_F(CurvesTest, CurvesDrawnTogetherDrawWhatDrawingThemInTurnDraws)
{
    struct Curve {
        const char* uttrykk;
        double fra, til, antall;
        Colour colour;
        int width;
    };
    const std::vector<std::vector<Curve>> sets{
        {{"tan(x)", 0, 10, 20000, Colours::Red, 2}, {"sqr(x-4)", 0, 10, 50, Colours::Blue, 1},
         {"1/(x-3)", 0, 10, 30001, Colours::Green, 3}},
        {{"ln(x)", 10, 0, 9000, Colours::Red, 1}, {"x", 5, 5, 100, Colours::Blue, 2},
         {"exp(÷x^2/2)*8", -20, 30, 100000, Colours::Black, 2}},
        {{"x^2-20", 0, 10, 8193, Colours::Red, 1}},
    };
    for (std::size_t set = 0; set < sets.size(); ++set) {
        SCOPED_TRACE(set);
        std::vector<CurvePlan> plans;
        for (const Curve& curve : sets[set]) {
            CurvePlan plan = WithExpression(Plan(curve.fra, curve.til, curve.antall), curve.uttrykk);
            plan.colour = curve.colour;
            plan.drawWidth = curve.width;
            plans.push_back(plan);
        }
        const auto drawn = [this](const std::function<void(Surface&)>& draw) {
            RecordingSurface recording(QSize(400, 300), 1.0);
            recording.ScaleLeft = surface.ScaleLeft;
            recording.ScaleWidth = surface.ScaleWidth;
            recording.ScaleTop = surface.ScaleTop;
            recording.ScaleHeight = surface.ScaleHeight;
            recording.pathTolerance = 0.5;
            draw(recording);
            std::vector<std::tuple<double, double, double, double, Colour, int>> ops;
            for (const SurfaceOp& op : recording.ops)
                ops.emplace_back(op.x1, op.y1, op.x2, op.y2, op.colour, op.width);
            return std::pair(ops, recording.paths);
        };
        const auto together = drawn([&](Surface& s) { DrawCurves(s, window, plans); });
        const auto inTurn = drawn([&](Surface& s) {
            for (const CurvePlan& plan : plans)
                DrawCurve(s, window, plan);
        });
        EXPECT_FALSE(together.first.empty());
        EXPECT_EQ(together.first, inTurn.first);
        EXPECT_EQ(together.second, inTurn.second);
    }
}

TEST(CurvePlanTest, TegnFunksjonDrawsEveryPlannedSlotInItsWidthAndLeavesTheWidthAtOne)
{
    Graph graph;
    graph.Edit([](GraphContent& content) {
        content.functions[0].FavX = QStringLiteral("1");
        content.functions[2].FavX = QStringLiteral("2");
        content.functions[2].DrawWidth = 3;
    });
    RecordingSurface surface(QSize(396, 280), 1.0);
    surface.ScaleLeft = -3.5;
    surface.ScaleWidth = 19.8;
    surface.ScaleTop = -10.7;
    surface.ScaleHeight = 14;
    TegnFunksjon(surface, Resolve(graph.Content()));
    std::map<Colour, std::set<int>> widths;
    for (const SurfaceOp& op : surface.OpsOfKind(SurfaceOp::Kind::Line))
        widths[op.colour].insert(op.width);
    EXPECT_EQ(widths, (std::map<Colour, std::set<int>>{{Colours::Red, {1}}, {Colours::Blue, {3}}}));
    EXPECT_EQ(surface.DrawWidth, 1);
}
