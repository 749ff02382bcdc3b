/*
 * Tests curve sampling and drawing. DrawSamples and DrawCurve walk a range in a set number of
 * intervals and join usable samples with lines on a recording surface. The line breaks at failing
 * samples, at samples outside a band around the window, and at jumps as large as the window
 * height. The fixture sets the surface scale from a 0..10 window, so each sample (x, y) is
 * recorded as the line point (x, -y), and its helpers read the recorded line operations back.
 * Table builds sample functions that have values only at whole x. The last two tests check how
 * AntallIntervaller rewrites an unusable count and how ReadCurvePlan turns a dialog slot into a
 * CurvePlan.
 */
#include "app/Curves.h"

#include "app/Hovedvindu.h"
#include "dialogs/FInput.h"
#include "dialogs/LegendBox.h"
#include "platform/RecordingSurface.h"

#include <QCheckBox>

#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

struct Segment {
    double x1, y1, x2, y2;
};

// The window x 0..10, y 0..10 (height 10, band -5 < y < 15) on a recording surface.
class CurvesTest : public testing::Test {
protected:
    CurvesTest() : surface(QSize(400, 300), 1.0)
    {
        // ScaleTop is the negated Ymaks, so a sample's value is recorded negated: a value of 5
        // appears at -5, as every expected segment below assumes.
        surface.ScaleLeft = window.Xmin;
        surface.ScaleWidth = window.Xmaks - window.Xmin;
        surface.ScaleTop = -window.Ymaks;
        surface.ScaleHeight = window.Ymaks - window.Ymin;
    }

    // The step is (til - fra) / antall, as the tests use it: 0..10 in 5 intervals samples at 0, 2,
    // ..., 10.
    CurvePlan Plan(double fra, double til, double antall)
    {
        CurvePlan plan;
        plan.fra = fra;
        plan.til = til;
        plan.antall = antall;
        // Width 2 and green are what the first test checks on every recorded line.
        plan.drawWidth = 2;
        plan.colour = Colours::Green;
        return plan;
    }

    std::vector<Segment> Segments() const
    {
        std::vector<Segment> found;
        // Only line operations are kept, in the order they were recorded, so tests can index them.
        for (const SurfaceOp& op : surface.OpsOfKind(SurfaceOp::Kind::Line))
            found.push_back({op.x1, op.y1, op.x2, op.y2});
        return found;
    }

    // Compares exactly and with direction: the expected points are whole numbers or halves, which
    // doubles hold exactly, and (a,b) to (c,d) does not match (c,d) to (a,b).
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
        // A zero-length segment also counts when it sits at x, such as the one drawn at the end
        // point.
        for (const Segment& s : Segments())
            if (std::min(s.x1, s.x2) <= x && x <= std::max(s.x1, s.x2))
                return true;
        return false;
    }

    // Values given at whole x; every other x fails.
    static SampleFunction Table(std::map<int, double> values)
    {
        return [values](double x) -> std::optional<double> {
            // Rounds to the nearest whole x, then rejects anything more than 1e-9 away from it, so
            // x = 3.5 always fails and x = 4 fails when 4 has no entry.
            const auto found = values.find(static_cast<int>(std::lround(x)));
            if (found == values.end() || std::fabs(x - found->first) > 1e-9)
                return std::nullopt;
            return found->second;
        };
    }

    // Only the constructor copies these bounds into the surface scale, so assigning another window
    // later leaves that scale as it was.
    CurveWindow window{0, 10, 0, 10};
    RecordingSurface surface;
};

}  // namespace

TEST_F(CurvesTest, JoinsTheSamplesInTheSlotsColourAndWidthAndEndsAtTheEndPoint)
{
    DrawSamples(surface, window, Plan(0, 10, 5), [](double x) { return std::optional<double>(x / 2); });
    const auto segments = Segments();
    ASSERT_EQ(segments.size(), 6u);  // five intervals, then the end point joined once more
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(segments[i].x1, 2.0 * i);
        EXPECT_DOUBLE_EQ(segments[i].y1, -1.0 * i);
        EXPECT_DOUBLE_EQ(segments[i].x2, 2.0 * i + 2);
        EXPECT_DOUBLE_EQ(segments[i].y2, -1.0 * i - 1);
    }
    // The sixth segment joins the end point (10, value 5) to itself.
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
    // With no value at 4, neither 3 to 4 nor 4 to 5 is joined.
    EXPECT_FALSE(DrawnAcross(4));
    EXPECT_FALSE(HasSegment(4, -1, 5, -1));
    EXPECT_TRUE(HasSegment(5, -1, 6, -1));  // the sample after the gap is moved to, then joined
}

TEST_F(CurvesTest, TheBandAndTheJumpDecideWhatIsJoined)
{
    // Band -5 < y < 15, window height 10.
    DrawSamples(surface, window, Plan(0, 10, 10),
                Table({{0, 5}, {1, 5}, {2, 16}, {3, 12}, {4, 4}, {5, 4}, {6, -5}, {7, -4}, {8, 6}, {9, 5}, {10, 5}}));
    // Both samples equal 5, inside the band, with no jump between them.
    EXPECT_TRUE(HasSegment(0, -5, 1, -5));
    EXPECT_FALSE(HasSegment(1, -5, 2, -16));  // leaving the band: stops at the last sample inside
    EXPECT_TRUE(HasSegment(2, -16, 3, -12));  // entering it: joined from the first sample outside
    EXPECT_TRUE(HasSegment(3, -12, 4, -4));   // a jump of 8, less than the height
    EXPECT_FALSE(HasSegment(5, -4, 6, 5));    // -5 lies on the band's edge, which is outside
    EXPECT_TRUE(HasSegment(6, 5, 7, 4));
    EXPECT_FALSE(DrawnAcross(7.5));           // a jump of exactly the height is not joined
    // After the unjoined jump from 7 to 8, the line starts again at 8, and 8 to 9 is joined.
    EXPECT_TRUE(HasSegment(8, -6, 9, -5));
}

TEST_F(CurvesTest, ARangeFromRightToLeftSamplesDownwardsAndTriesOnlyItsStartForAStartPoint)
{
    DrawSamples(surface, window, Plan(10, 0, 5), [](double x) { return std::optional<double>(x / 2); });
    // Samples run 10, 8, ..., 0, so each segment goes from the larger x to the smaller.
    EXPECT_TRUE(HasSegment(10, -5, 8, -4));
    EXPECT_TRUE(HasSegment(2, -1, 0, 0));

    // Clears the recorded operations so that the second draw is checked on its own.
    surface.ops.clear();
    DrawSamples(surface, window, Plan(10, 0, 5), [](double x) -> std::optional<double> {
        if (x > 9)
            return std::nullopt;
        return x / 2;
    });
    EXPECT_FALSE(DrawnAcross(7));  // the sample at 8 is skipped, the one at 6 only moved to
    // From 6 the line is joined onward.
    EXPECT_TRUE(HasSegment(6, -3, 4, -2));
}

TEST_F(CurvesTest, RangesWithoutAUsableStepEndAndDrawNothingWrong)
{
    const auto line = [](double) { return std::optional<double>(1.0); };
    // fra equal to til gives a range of zero width.
    DrawSamples(surface, window, Plan(3, 3, 50), line);
    EXPECT_TRUE(Segments().empty());  // zero width: no curve

    // A step far below the rounding of x would never move x along.
    DrawSamples(surface, CurveWindow{1e17, 1e17 + 64, 0, 10}, Plan(1e17, 1e17 + 64, 10000), line);
    // Near 1e17, neighbouring doubles lie 16 apart, so adding a step of 64 / 10000 leaves x
    // unchanged; the test only requires the call to return with at most three more segments than
    // intervals.
    EXPECT_LE(Segments().size(), 10003u);
}

TEST_F(CurvesTest, WithoutAStartPointNothingIsJoinedToTheEndPoint)
{
    DrawSamples(surface, window, Plan(0, 10, 10), [](double x) -> std::optional<double> {
        return x < 10 ? 100.0 : 5.0;
    });
    // Every sample before 10 is 100, far outside the band, so the end point at 10 has nothing to
    // be joined to.
    EXPECT_TRUE(Segments().empty());
}

TEST_F(CurvesTest, TheEnginesFailuresAndPolesBreakTheCurve)
{
    window = CurveWindow{-5, 5, -5, 5};
    CurvePlan plan = Plan(-5, 5, 10);
    // Two spellings of the square root, both failing for negative x.
    for (const char* uttrykk : {"sqr(x)", "x^0.5"}) {
        surface.ops.clear();
        plan.uttrykk = uttrykk;
        DrawCurve(surface, window, plan);
        ASSERT_FALSE(Segments().empty()) << uttrykk;
        EXPECT_FALSE(DrawnAcross(-0.5)) << uttrykk;  // nothing for x < 0
        // With steps of one from -5, 0 is the first sample that has a value.
        EXPECT_EQ(Segments().front().x1, 0.0) << uttrykk;
    }

    surface.ops.clear();
    plan.uttrykk = "1/x";  // a sample falls on 0
    DrawCurve(surface, window, plan);
    EXPECT_FALSE(DrawnAcross(0));
    // The values 1/1 and 1/2 are recorded negated, as -1 and -0.5.
    EXPECT_TRUE(HasSegment(1, -1, 2, -0.5));
}

TEST_F(CurvesTest, TangentBranchesAreNotJoinedAcrossThePoles)
{
    window = CurveWindow{-3.5, 16.3, -3.3, 10.7};
    for (double intervals : {50.0, 200.0}) {
        surface.ops.clear();
        CurvePlan plan = Plan(-3.5, 16.3, intervals);
        plan.uttrykk = "tan(x)";
        DrawCurve(surface, window, plan);
        // More than a quarter as many segments as intervals shows that the branches between the
        // poles are still drawn.
        ASSERT_GT(Segments().size(), intervals / 4) << intervals;
        // k from -1 to 4 gives the six poles inside -3.5..16.3, from about -1.57 to about 14.14.
        for (int k = -1; k <= 4; ++k)
            EXPECT_FALSE(DrawnAcross(M_PI / 2 + k * M_PI)) << intervals << " intervals, pole " << k;
    }
}

TEST_F(CurvesTest, SteepContinuousCurvesStayJoined)
{
    window = CurveWindow{-2, 2, -20, 20};
    CurvePlan plan = Plan(-2, 2, 8);
    plan.uttrykk = "20*x";  // every step jumps 10, a quarter of the height
    DrawCurve(surface, window, plan);
    // Samples at -0.5, 0 and 0.5 differ by 10 in value, less than the height of 40, so lines
    // through 0 remain.
    EXPECT_TRUE(DrawnAcross(0));
}

TEST(SampleCountTest, UnusableCountsAreReplacedInTheField)
{
    struct Case {
        const char* typed;
        double count;
        const char* shown;
    };
    // Counts below 2 and unreadable or empty text become 50, and the field is rewritten to 50. A
    // decimal comma is read and a fractional count is kept. Counts above the cap become
    // StoersteAntPlott, shown as 100000.
    for (const Case& c : {Case{"1", 50, "50"}, Case{"0", 50, "50"}, Case{"abc", 50, "50"}, Case{"", 50, "50"},
                          Case{"-400", 50, "50"}, Case{"2", 2, "2"}, Case{"100,5", 100.5, "100,5"},
                          Case{"400000", StoersteAntPlott, "100000"}, Case{"1E300", StoersteAntPlott, "100000"}}) {
        QLineEdit field(QString::fromUtf8(c.typed));
        // Both the returned count and the text left in the field are checked.
        EXPECT_EQ(AntallIntervaller(field), c.count) << c.typed;
        EXPECT_EQ(field.text(), QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST(CurvePlanTest, TheDialogsSlotsAreReadIntoPlainData)
{
    Hovedvindu main;
    FInput& dialog = main.fInput();
    dialog.AntPlott[0]->setText(QStringLiteral("abc"));  // an empty slot is left alone
    EXPECT_FALSE(ReadCurvePlan(main, 0).has_value());
    // The skipped slot's count field is not rewritten.
    EXPECT_EQ(dialog.AntPlott[0]->text(), QStringLiteral("abc"));

    dialog.FavX[1]->setText(QStringLiteral("x^2"));
    // With AlleX off, FXfra and FXtil give the range instead of the whole axis.
    dialog.AlleX[1]->setChecked(false);
    dialog.FXfra[1]->setText(QStringLiteral("abc"));  // ends that are no numbers: the axis ends
    dialog.FXtil[1]->setText(QStringLiteral("1E999"));
    dialog.Radianer[1]->setChecked(false);
    dialog.Strek[1]->SetDrawWidth(3);
    const std::optional<CurvePlan> plan = ReadCurvePlan(main, 1);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->uttrykk, "x^2");
    // Both unreadable ends fall back to the window's Xmin and Xmaks.
    EXPECT_EQ(plan->fra, main.Xmin);
    EXPECT_EQ(plan->til, main.Xmaks);
    EXPECT_FALSE(plan->radianer);
    EXPECT_EQ(plan->drawWidth, 3);
    EXPECT_EQ(plan->colour, Colours::Green);

    dialog.FXfra[1]->setText(QStringLiteral("-100"));  // cut to the window
    dialog.FXtil[1]->setText(QStringLiteral("2,5"));
    // -100 lies left of the window and is cut to Xmin; 2,5 is read with a decimal comma as 2.5,
    // which lies inside the window.
    EXPECT_EQ(ReadCurvePlan(main, 1)->fra, main.Xmin);
    EXPECT_EQ(ReadCurvePlan(main, 1)->til, 2.5);

    TegnFunksjon(main);
    // Slot 1 asks for width 3, yet the surface's DrawWidth is expected to be back at 1 after
    // TegnFunksjon.
    EXPECT_EQ(main.surface().DrawWidth, 1);
}
