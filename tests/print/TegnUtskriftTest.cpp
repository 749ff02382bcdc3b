// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CurveSampler.h"
#include "platform/RecordingSurface.h"
#include "print/TegnUtskrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using Kind = SurfaceOp::Kind;

// A twip is 1/1440 inch, which gives 1440 / 2,54 ≈ 566,9 twips to the centimetre. The value is
// rounded to 567.
constexpr double Cm = 567.0;
const QSizeF A4Landscape(16838, 11906);  // twips

// A curve of the typed expression, in radians, sampled at the given number of points.
PrintCurve Curve(const char* expression, double from, double to, int samples)
{
    // The sampler is shared, so several printouts may point at one compiled expression.
    return {from, to, samples, std::make_shared<const CurveSampler>(expression, true)};
}

// The printout drawn on an A4 landscape page in twips, logged operation by operation.
class TegnUtskriftTest : public testing::Test {
protected:
    // The fixture graph runs x from -2 to 8 and y from -3 to 7 with unit 1. That is ten units on
    // each axis, so 1 unit is 19,8 cm / 10 across and 14 cm / 10 down.
    TegnUtskriftTest() : page(QSize(1123, 794))
    {
        page.ResetScaleToTwips();
        printout.settings.xAxis = {6, Colours::Black};
        printout.settings.yAxis = {6, Colours::Black};
        printout.settings.horizontal = {2, Colours::Black};
        printout.settings.vertical = {2, Colours::Black};
        printout.settings.curves = {PrintLine{2, Colours::Red}, PrintLine{2, Colours::Green}, PrintLine{4, Colours::Blue}};
        GraphState& g = printout.graph;
        g.Xmin = -2;
        g.Xmaks = 8;
        g.Ymin = -3;
        g.Ymaks = 7;
        g.Xenh = 1;
        g.Yenh = 1;
    }

    void Draw() { TegnUtskrift(page, A4Landscape, printout); }

    // Lines collects the line operations of one colour, in draw order.
    std::vector<SurfaceOp> Lines(Colour colour) const
    {
        std::vector<SurfaceOp> found;
        for (const SurfaceOp& op : page.OpsOfKind(Kind::Line))
            if (op.colour == colour)
                found.push_back(op);
        return found;
    }
    long CountLines(Colour colour, const std::function<bool(const SurfaceOp&)>& matches) const
    {
        const auto lines = Lines(colour);
        return std::count_if(lines.begin(), lines.end(), matches);
    }
    // The x axis is the first operation drawn, and the y axis is the fourth line operation. These
    // helpers depend on that order.
    const SurfaceOp& XAxis() const { return page.ops.at(0); }
    SurfaceOp YAxis() const { return page.OpsOfKind(Kind::Line).at(3); }
    const SurfaceOp* TextOp(const QString& text) const
    {
        const auto it = std::find_if(page.ops.begin(), page.ops.end(),
                                     [&](const SurfaceOp& op) { return op.kind == Kind::Text && op.text == text; });
        return it == page.ops.end() ? nullptr : &*it;
    }
    // X0 is the page x of the y axis, and Y0 the page y of the x axis.
    double X0() const { return YAxis().x1; }
    double Y0() const { return XAxis().y1; }

    // The curve goes into slot 0, which draws red at width 2.
    void DrawCurve(const char* expression, double from, double to, int samples)
    {
        printout.curves[0] = Curve(expression, from, to, samples);
        Draw();
    }

    RecordingSurface page;
    Printout printout;
};

// The 2,5 cm defaults less the 0,6 cm margin put the box at 1,9 cm. With a width of 19,8 cm it
// ends at 21,7 cm, and with a height of 14 cm at 15,9 cm. The upper white band stops 100 twips
// above the box, and the lower one runs from 50 twips below the box to the page bottom.
TEST_F(TegnUtskriftTest, DefaultsWithoutHeadingPlaceTheBoxFrom1Point9CmAcrossAndDown)
{
    Draw();
    EXPECT_DOUBLE_EQ(XAxis().x1, 1.9 * Cm);
    EXPECT_DOUBLE_EQ(XAxis().x2, 21.7 * Cm);
    EXPECT_DOUBLE_EQ(YAxis().y1, 1.9 * Cm);
    EXPECT_DOUBLE_EQ(YAxis().y2, 15.9 * Cm);
    const auto bands = page.OpsOfKind(Kind::Box);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].colour, Colours::White);
    EXPECT_DOUBLE_EQ(bands[0].y2, 1.9 * Cm - 100);
    EXPECT_DOUBLE_EQ(bands[0].x2, A4Landscape.width());
    EXPECT_DOUBLE_EQ(bands[1].y1, 15.9 * Cm + 50);
    EXPECT_DOUBLE_EQ(bands[1].y2, A4Landscape.height());
}

// With a heading the box starts 1,5 heading heights lower, while the heading stands at 1,9 cm. The
// font is set after Draw only so that page.TextHeight measures in the heading's font, Arial 14.
TEST_F(TegnUtskriftTest, HeadingMovesTheBoxDownByOneAndAHalfTextHeightsAndStandsAtTheTopDistance)
{
    const QString heading = QStringLiteral("Utskrift fra 'Tavik'");
    printout.settings.heading = heading;
    printout.settings.xAxis.colour = Colours::AxisLines;
    Draw();
    page.FontName = QStringLiteral("Arial");
    page.FontSize = 14;
    page.FontItalic = false;
    const double headingHeight = page.TextHeight(heading);
    EXPECT_DOUBLE_EQ(YAxis().y1, 1.9 * Cm + 1.5 * headingHeight);
    ASSERT_EQ(page.ops.back().kind, Kind::Box);  // the lower band comes after the heading
    const SurfaceOp& title = page.ops.at(page.ops.size() - 2);
    ASSERT_EQ(title.kind, Kind::Text);
    EXPECT_EQ(title.text, heading);
    EXPECT_NEAR(title.x1, 1.9 * Cm, 1e-9);
    EXPECT_NEAR(title.y1, 1.9 * Cm, 1e-9);
    EXPECT_EQ(title.font.name, QStringLiteral("Arial"));
    EXPECT_EQ(title.font.size, 14);
    EXPECT_FALSE(title.font.italic);
    EXPECT_EQ(title.colour, Colours::AxisLines);
}

// For -2..8, x = 0 lies 2 of 10 units in, at L + W/5. For 2..10, it lies 2 units left of the box
// at W/8 per unit, at L - 2W/8, outside the box. The label "3" is centred 3 units right of the
// axis.
TEST_F(TegnUtskriftTest, YAxisStandsWhereXIsZeroEvenOutsideTheBox)
{
    struct Case {
        double xmin, xmaks, expectedX0;
    };
    const double L = 1.9 * Cm;
    const double W = 19.8 * Cm;
    for (const Case c : {Case{-2, 8, L + W / 5}, Case{2, 10, L - 2 * W / 8}}) {
        page.ops.clear();
        printout.graph.Xmin = c.xmin;
        printout.graph.Xmaks = c.xmaks;
        Draw();
        EXPECT_NEAR(X0(), c.expectedX0, 1e-6) << c.xmin;
        const auto texts = page.OpsOfKind(Kind::Text);
        const auto three = std::find_if(texts.begin(), texts.end(), [&](const SurfaceOp& op) {
            // x labels stand 100 twips below the x axis, which tells them apart from the y label
            // "3".
            return op.text == QStringLiteral("3") && op.y1 == Y0() + 100;  // an x label, not a y label
        });
        ASSERT_NE(three, texts.end());
        page.FontName = QStringLiteral("Arial");
        page.FontSize = 10;
        page.FontItalic = false;
        EXPECT_NEAR(three->x1 + page.TextWidth(QStringLiteral("3")) / 2, c.expectedX0 + 3 * W / (c.xmaks - c.xmin),
                    1e-6);
    }
}

// With hst 0 the horizontals become 60-twip ticks across the y axis, drawn in AxisLines at width
// 6. With vst 0 the verticals become ticks across the x axis, drawn in AxisLines at width 5. Grid
// lines span the full box: 14 cm high and 19,8 cm wide.
TEST_F(TegnUtskriftTest, GridLinesOrTicksFollowTheGridSwitches)
{
    PrintSettings& v = printout.settings;
    v.xAxis = {6, Colours::AxisLines};
    v.yAxis = {5, Colours::Blue};
    v.horizontal = {2, Colours::GridLines};
    v.vertical = {3, Colours::Green};
    // Inside the box lie y = -2, -1, 1 ... 6 and x = -1, 1 ... 7; the edges depend on rounding.
    const auto expectEightToTen = [](long count) {
        EXPECT_GE(count, 8);
        EXPECT_LE(count, 10);
    };

    printout.graph.hst = 0;
    Draw();
    expectEightToTen(CountLines(Colours::AxisLines, [&](const SurfaceOp& op) {
        return op.y1 == op.y2 && op.x1 == X0() - 30 && op.x2 == X0() + 30 && op.width == 6;
    }));
    EXPECT_EQ(CountLines(Colours::GridLines, [](const SurfaceOp&) { return true; }), 0);
    EXPECT_NE(TextOp(QStringLiteral("6")), nullptr);  // labels either way
    EXPECT_NE(TextOp(QStringLiteral("-2")), nullptr);
    expectEightToTen(CountLines(Colours::Green, [&](const SurfaceOp& op) {
        return op.x1 == op.x2 && std::abs(op.y2 - op.y1 - 14 * Cm) < 1e-6 && op.width == 3;
    }));

    page.ops.clear();
    printout.graph.hst = 1;
    printout.graph.vst = 0;
    Draw();
    expectEightToTen(CountLines(Colours::GridLines, [&](const SurfaceOp& op) {
        return op.y1 == op.y2 && std::abs(op.x2 - op.x1 - 19.8 * Cm) < 1e-6 && op.width == 2;
    }));
    expectEightToTen(CountLines(Colours::AxisLines, [&](const SurfaceOp& op) {
        return op.x1 == op.x2 && op.y1 == Y0() + 30 && op.y2 == Y0() - 30 && op.width == 5;
    }));
    EXPECT_EQ(CountLines(Colours::Green, [](const SurfaceOp&) { return true; }), 0);
}

// The y range -0,5..0,5 with unit 0,1 gives labels k × 0,1 with a decimal comma, so k = 3 gives
// "0,3". It is centred 0,3 × 14 cm above the x axis and ends 100 twips left of the y axis.
TEST_F(TegnUtskriftTest, TickLabelsAreTheUnitTimesKWithTheDecimalComma)
{
    printout.graph.Yenh = 0.1;
    printout.graph.Ymin = -0.5;
    printout.graph.Ymaks = 0.5;
    Draw();
    const SurfaceOp* up = TextOp(QStringLiteral("0,3"));
    const SurfaceOp* down = TextOp(QStringLiteral("-0,3"));
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(up->font.name, QStringLiteral("Arial"));
    EXPECT_EQ(up->font.size, 10);
    ASSERT_TRUE(up->fill.has_value());  // opaque ground
    const double SY = 14 * Cm;
    page.FontName = QStringLiteral("Arial");
    page.FontSize = 10;
    EXPECT_NEAR(up->y1 + page.TextHeight(up->text) / 2, Y0() - 0.1 * (SY * 3), 1e-6);
    EXPECT_NEAR(up->x1 + page.TextWidth(up->text) + 100, X0(), 1e-6);
    EXPECT_EQ(TextOp(QStringLiteral("0")), nullptr);  // nothing at k = 0
}

// The curves are drawn as the screen draws them, with the surface's scale the graph's for a while:
// their lines are logged in graph units, y downwards.
TEST_F(TegnUtskriftTest, CurvesBreakWhereTheyFailAndAtTheirPoles)
{
    // Eleven samples over -5..5 fall on the whole numbers, and sqr fails for x < 0. Every segment
    // lies at x ≥ 0, and the first starts at 0.
    DrawCurve("sqr(x)", -5, 5, 11);
    const auto sqrt = Lines(Colours::Red);
    ASSERT_FALSE(sqrt.empty());
    for (const SurfaceOp& op : sqrt) {
        EXPECT_GE(op.x1, 0.0);
        EXPECT_EQ(op.width, 2);
    }
    EXPECT_DOUBLE_EQ(sqrt.front().x1, 0.0);  // the curve starts at x = 0, where its domain begins

    page.ops.clear();
    // The step is 10/9 ≈ 1,11, so the samples next to the pole are -5 + 4 × 1,11 ≈ -0,56 and 0,56.
    DrawCurve("1/x", -5, 5, 10);  // no sample at the pole: the samples -0,56 and 0,56 are neighbours
    const auto hyperbola = Lines(Colours::Red);
    ASSERT_FALSE(hyperbola.empty());
    for (const SurfaceOp& op : hyperbola)
        EXPECT_FALSE(std::min(op.x1, op.x2) < 0 && 0 < std::max(op.x1, op.x2)) << op.x1 << " to " << op.x2;
}

// The printout breaks a curve at its poles whatever the count of samples, as the screen does.
TEST_F(TegnUtskriftTest, NoLineRunsThroughAPoleAtAnyCount)
{
    page.pathTolerance = 0.5;
    // tan has poles at π/2, 3π/2 and 5π/2 (about 1,57, 4,71 and 7,85), all inside -2..8. The check
    // runs from a coarse count up to the largest count allowed.
    for (const int samples : {51, 1001, 100001}) {
        page.ops.clear();
        DrawCurve("tan(x)", -2, 8, samples);
        const auto lines = Lines(Colours::Red);
        ASSERT_FALSE(lines.empty()) << samples;
        for (const SurfaceOp& op : lines)
            for (const double pole : {M_PI / 2, 3 * M_PI / 2, 5 * M_PI / 2})
                EXPECT_FALSE(std::min(op.x1, op.x2) < pole && pole < std::max(op.x1, op.x2))
                    << samples << " samples: " << op.x1 << " to " << op.x2;
    }
}

TEST_F(TegnUtskriftTest, CurveSamplesRunFromStartToEndWithTheTypedRange)
{
    // The step is 20/4 = 5. The first segment starts at -10 and the last ends at 10, though the
    // graph's x range is only -2..8.
    DrawCurve("x", -10, 10, 5);  // wider than the x range: it is not cut
    const auto segments = Lines(Colours::Red);
    ASSERT_FALSE(segments.empty());
    EXPECT_DOUBLE_EQ(segments.front().x1, -10);
    EXPECT_DOUBLE_EQ(segments.back().x2, 10);
    // Consecutive segments share their end points, so the straight line is never broken.
    for (std::size_t k = 1; k < segments.size(); ++k)
        EXPECT_EQ(segments[k].x1, segments[k - 1].x2);  // one unbroken piece
}

TEST_F(TegnUtskriftTest, RangesThatCannotAdvanceStillEnd)
{
    page.pathTolerance = 0.5;
    // A range of zero length must not loop for ever. Any line it leaves has no length.
    DrawCurve("x", 3, 3, 50);  // step 0: nothing, as on the screen
    for (const SurfaceOp& op : Lines(Colours::Red))
        EXPECT_EQ(op.x1, op.x2);
    page.ops.clear();
    // The two ends are adjacent doubles, so adding the step does not move x. The drawing must
    // still end, with at most 3 lines.
    DrawCurve("1", 1e17, std::nextafter(1e17, 1e18), 1000);  // step below the spacing of doubles
    EXPECT_LE(Lines(Colours::Red).size(), 3u);
}

TEST_F(TegnUtskriftTest, PointsAreDiscsOfTheirOwnColourSizedInTwips)
{
    // Point 4 is at (2, -1), with its radius of 40 twips taken from graph.r. y runs downwards, so
    // -1 lies 1,4 cm below the x axis.
    printout.points[4] = PrintPoint{2, -1, Colours::Orange};
    printout.graph.r[4] = 40;
    printout.curves[2] = std::nullopt;  // h(x) not drawn, its width still set
    Draw();
    const auto discs = page.OpsOfKind(Kind::Circle);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_NEAR(discs[0].x1, X0() + 2 * (19.8 * Cm / 10), 1e-6);
    EXPECT_NEAR(discs[0].y1, Y0() + 1 * (14 * Cm / 10), 1e-6);
    EXPECT_EQ(discs[0].r, 40);
    EXPECT_EQ(discs[0].colour, Colours::Orange);
    EXPECT_EQ(discs[0].fill, std::optional<Colour>(Colours::Orange));
    // The disc's outline width is the last one the curve loop set, here h's 4, even with no h
    // curve drawn.
    EXPECT_EQ(discs[0].width, 4);  // the h(x) width left by the curves
}

TEST_F(TegnUtskriftTest, EachCurveIsSampledAtEachPointThroughItsOwnSampler)
{
    // Stand-ins for the engine: f is the line y = 1, h the line y = 2 without values for x < 0.
    std::atomic<int> fAsked = 0;
    std::atomic<int> hAsked = 0;
    // Each sampler counts its calls, so the test can see that both curves were sampled at all 11
    // points.
    printout.curves[0] = PrintCurve{-2, 8, 11, std::make_shared<const CurveSampler>([&fAsked](double) {
                                        ++fAsked;
                                        return std::optional<double>(1.0);
                                    })};
    printout.curves[2] = PrintCurve{-2, 8, 11, std::make_shared<const CurveSampler>([&hAsked](double x) {
                                        ++hAsked;
                                        return x < 0 ? std::nullopt : std::optional<double>(2.0);
                                    })};
    Draw();
    EXPECT_GE(fAsked, 11);
    EXPECT_GE(hAsked, 11);
    const auto f = Lines(Colours::Red);
    const auto h = Lines(Colours::Blue);
    ASSERT_FALSE(f.empty());
    ASSERT_FALSE(h.empty());
    for (const SurfaceOp& op : f)
        EXPECT_DOUBLE_EQ(op.y2, -1);
    for (const SurfaceOp& op : h) {
        EXPECT_DOUBLE_EQ(op.y2, -2);
        EXPECT_GE(op.x1, 0);
    }
}

TEST_F(TegnUtskriftTest, DrawsInTheOrderOfThePrintout)
{
    printout.settings.heading = QStringLiteral("Prøve");
    printout.curves[0] = Curve("x", 0, 1, 2);
    printout.points[0] = PrintPoint{1, 1, Colours::Red};
    Draw();
    std::vector<Kind> kinds;
    // Runs of the same kind are folded into one entry. Boxes are kept one by one, so the two bands
    // stay distinct.
    for (const SurfaceOp& op : page.ops)
        if (kinds.empty() || kinds.back() != op.kind || op.kind == Kind::Box)
            kinds.push_back(op.kind);
    // axes and the x symbol, y axis and its symbol, grid and labels, curve, point, band, heading, band
    const std::vector<Kind> expectedStart{Kind::Line, Kind::Text, Kind::Line, Kind::Text, Kind::Line, Kind::Text};
    ASSERT_GE(kinds.size(), expectedStart.size());
    EXPECT_TRUE(std::equal(expectedStart.begin(), expectedStart.end(), kinds.begin()));
    const std::vector<Kind> expectedEnd{Kind::Line, Kind::Circle, Kind::Box, Kind::Text, Kind::Box};
    EXPECT_TRUE(std::equal(expectedEnd.rbegin(), expectedEnd.rend(), kinds.rbegin()));
    // The fourth operation is the x symbol, italic in Times New Roman.
    EXPECT_EQ(page.ops[3].text, QStringLiteral("x"));
    EXPECT_TRUE(page.ops[3].font.italic);
    EXPECT_EQ(page.ops[3].font.name, QStringLiteral("Times New Roman"));
}

}  // namespace
