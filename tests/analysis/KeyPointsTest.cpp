// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/KeyPoints.h"
#include "analysis/KeyPointsText.h"
#include "analysis/WorkBudget.h"
#include "expr/CurveSampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <numbers>
#include <optional>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
const double Root3 = std::sqrt(3.0);
constexpr double LambertW2 = 0.852605502013725491346472414695;  // W(2): W e^W = 2

struct Slot {
    const char* expression;
    double fra, til;
    bool radianer = true;
};

struct Expected {
    const char* function;
    PointKind kind;
    double x;
    std::optional<double> y;
    std::optional<double> til = std::nullopt;
};

struct PointCase {
    const char* name;
    std::vector<Slot> curves;
    std::vector<Expected> points;
    // A zero that is also a flat bottom can be placed from values only as finely as a flat top.
    bool flat = false;
};

constexpr auto Zero = PointKind::Nullpunkt;
constexpr auto Top = PointKind::Toppunkt;
constexpr auto Bottom = PointKind::Bunnpunkt;
constexpr auto Meet = PointKind::Skjaeringspunkt;
constexpr auto Turn = PointKind::Vendepunkt;
constexpr auto Solution = PointKind::Losning;

// Answers worked out by hand: roots, turning and inflection points of the polynomials from their
// factors and derivatives, the trigonometric ones at multiples of pi (or of 90 degrees).
const std::vector<PointCase> Cases = {
    {"roots and bottom of x^2-4", {{"x^2-4", -3.5, 16.3}},
     {{"f", Zero, -2, 0}, {"f", Zero, 2, 0}, {"f", Bottom, 0, -4}}},
    {"cubic x^3-3x", {{"x^3-3*x", -3, 3}},
     {{"f", Zero, -Root3, 0}, {"f", Zero, 0, 0}, {"f", Zero, Root3, 0}, {"f", Top, -1, 2}, {"f", Bottom, 1, -2},
      {"f", Turn, 0, 0}}},
    {"double root touching the axis", {{"x^2-2*x+1", -3.5, 16.3}}, {{"f", Zero, 1, 0}, {"f", Bottom, 1, 0}}},
    {"flat bottom of x^4", {{"x^4", -2, 3}}, {{"f", Zero, 0, 0}, {"f", Bottom, 0, 0}}, true},
    {"zero at the end of the domain", {{"sqr(x)", -2, 5}}, {{"f", Zero, 0, 0}}},
    {"zero at an irrational end of the domain", {{"sqr(x^2-2)", -3, 3}},
     {{"f", Zero, -std::sqrt(2.0), 0}, {"f", Zero, std::sqrt(2.0), 0}}},
    {"a bell curve is never zero", {{"exp(÷x^2/2)", -3.5, 16.3}},
     {{"f", Top, 0, 1}, {"f", Turn, -1, std::exp(-0.5)}, {"f", Turn, 1, std::exp(-0.5)}}},
    {"half circle", {{"sqr(4-x^2)", -3, 3}}, {{"f", Zero, -2, 0}, {"f", Zero, 2, 0}, {"f", Top, 0, 2}}},
    {"tan in radians: zeros and inflection points, no poles", {{"tan(x)", -5, 5}},
     {{"f", Zero, -Pi, 0}, {"f", Zero, 0, 0}, {"f", Zero, Pi, 0}, {"f", Turn, -Pi, 0}, {"f", Turn, 0, 0},
      {"f", Turn, Pi, 0}}},
    {"tan over the start window: no top or bottom at a pole", {{"tan(x)", -3.5, 16.3}},
     {{"f", Zero, -Pi, 0}, {"f", Zero, 0, 0}, {"f", Zero, Pi, 0}, {"f", Zero, 2 * Pi, 0}, {"f", Zero, 3 * Pi, 0},
      {"f", Zero, 4 * Pi, 0}, {"f", Zero, 5 * Pi, 0}, {"f", Turn, -Pi, 0}, {"f", Turn, 0, 0}, {"f", Turn, Pi, 0},
      {"f", Turn, 2 * Pi, 0}, {"f", Turn, 3 * Pi, 0}, {"f", Turn, 4 * Pi, 0}, {"f", Turn, 5 * Pi, 0}}},
    {"top at a corner", {{"2-abs(x-1)", -3.5, 16.3}}, {{"f", Zero, -1, 0}, {"f", Zero, 3, 0}, {"f", Top, 1, 2}}},
    {"pole of 1/x", {{"1/x", -3.5, 16.3}}, {}},
    {"pole of 1/x hit by a sample", {{"1/x", -5, 5}}, {}},
    {"jump of abs(x)/x", {{"abs(x)/x", -3.5, 16.3}}, {}},
    {"jump across zero", {{"abs(x-1)/(x-1)+0,5", -3.5, 16.3}}, {}},
    {"pole beside a zero", {{"(x+1)/(x-1)", -3.5, 16.3}}, {{"f", Zero, -1, 0}}},
    {"no top at a pole", {{"1/(x-1)^2", -3.5, 16.3}}, {}},
    {"a window far wider than the curve", {{"x^2-4", -1e6, 1e6}},
     {{"f", Zero, -2, 0}, {"f", Zero, 2, 0}, {"f", Bottom, 0, -4}}},
    {"sin in degrees", {{"sin(x)", 0, 360, false}},
     {{"f", Zero, 0, 0}, {"f", Zero, 180, 0}, {"f", Zero, 360, 0}, {"f", Top, 90, 1}, {"f", Bottom, 270, -1},
      {"f", Turn, 180, 0}}},
    {"cos in radians", {{"cos(x)", 0, 7}},
     {{"f", Zero, Pi / 2, 0}, {"f", Zero, 3 * Pi / 2, 0}, {"f", Top, 2 * Pi, 1}, {"f", Bottom, Pi, -1},
      {"f", Turn, Pi / 2, 0}, {"f", Turn, 3 * Pi / 2, 0}}},
    {"zero on an interval", {{"abs(x)-x", -3.5, 16.3}}, {{"f", Zero, 0, 0, 16.3}}},
    {"parabola and line meet twice", {{"x^2", -3.5, 16.3}, {"x+2", -3.5, 16.3}},
     {{"f", Zero, 0, 0}, {"f", Bottom, 0, 0}, {"g", Zero, -2, 0}, {"f og g", Meet, -1, 1}, {"f og g", Meet, 2, 4}}},
    {"tangent line touches", {{"x^2", -3.5, 16.3}, {"2*x-1", -3.5, 16.3}},
     {{"f", Zero, 0, 0}, {"f", Bottom, 0, 0}, {"g", Zero, 0.5, 0}, {"f og g", Meet, 1, 1}}},
    {"equal but for rounding", {{"sin(x)^2+cos(x)^2", -3.5, 16.3}, {"1", -3.5, 16.3}},
     {{"f og g", Meet, -3.5, std::nullopt, 16.3}}},
    {"equal curves", {{"x^2", -2, 2}, {"x*x", -2, 2}},
     {{"f", Zero, 0, 0}, {"f", Bottom, 0, 0}, {"g", Zero, 0, 0}, {"g", Bottom, 0, 0},
      {"f og g", Meet, -2, std::nullopt, 2}}},
    {"meeting within the overlap of the ranges", {{"x", -1, 1}, {"0,5", 0, 5}, {"x-3", 2, 6}},
     {{"f", Zero, 0, 0}, {"h", Zero, 3, 0}, {"f og g", Meet, 0.5, 0.5}, {"g og h", Meet, 3.5, 0.5}}},
    // f'' = 6x - 12.
    {"inflection point of a cubic", {{"x^3-6*x^2+9*x+1", 0, 5}},
     {{"f", Top, 1, 5}, {"f", Bottom, 3, 1}, {"f", Turn, 2, 3}}},
    // f'' = (x - 2) e^-x.
    {"inflection point of x e^-x", {{"x*exp(÷x)", -0.5, 6}},
     {{"f", Zero, 0, 0}, {"f", Top, 1, std::exp(-1.0)}, {"f", Turn, 2, 2 * std::exp(-2.0)}}},
    {"no inflection point on a straight line", {{"2*x+1", -3.5, 16.3}}, {{"f", Zero, -0.5, 0}}},
    // The curvature changes sign at the corner (x = 1) and at the jump. The zero: t^3 + 5t + 10 = 0
    // for t = x - 1, by Newton's method.
    {"no inflection point at a corner", {{"(x-1)^3+5*abs(x-1)+10*x", -2, 3}}, {{"f", Zero, -0.42331834475307195, 0}}},
    {"no inflection point at a jump", {{"abs(x)/x+x^3", -2, 3}}, {}},
    // The top of t log t = 2, t = x + 3: t = 2/W(2), the Lambert W; missed once, when the engine's
    // 15-digit steps of the product were taken for a jump.
    {"top of a product of log and exp", {{"log(x+3)*exp(÷x/2)-0,5", -2, 2}},
     {{"f", Zero, -1.7709252609351, 0}, {"f", Top, 2 / LambertW2 - 3, LambertW2 * std::exp((3 - 2 / LambertW2) / 2) - 0.5},
      // log(t)/4 = 1/t + 1/t^2, by Newton's method.
      {"f", Turn, 0.792199093074058, 0.396992344586503}}},
};

std::vector<AnalysedCurve> CurvesOf(const PointCase& table)
{
    const char* names[] = {"f", "g", "h"};
    std::vector<AnalysedCurve> curves;
    for (std::size_t k = 0; k < table.curves.size(); ++k) {
        AnalysedCurve curve{QString::fromLatin1(names[k]), {}};
        curve.plan.uttrykk = table.curves[k].expression;
        curve.plan.fra = table.curves[k].fra;
        curve.plan.til = table.curves[k].til;
        curve.plan.radianer = table.curves[k].radianer;
        curve.plan.sampler = std::make_shared<const CurveSampler>(curve.plan.uttrykk, curve.plan.radianer);
        curves.push_back(curve);
    }
    return curves;
}

// The promised accuracy: zeros and meetings to 10 decimals, tops and bottoms to 6 in x; y to 10.
double XTolerance(PointKind kind, bool flat)
{
    return flat || kind == Top || kind == Bottom || kind == Turn ? 0.5e-6 : 0.5e-10;
}

}  // namespace

TEST(KeyPoints, FindsEveryPointAndNoFalseOneToThePromisedAccuracy)
{
    for (const PointCase& table : Cases) {
        SCOPED_TRACE(table.name);
        const std::vector<KeyPoint> found = FindKeyPoints(CurvesOf(table)).points;
        if (found.size() != table.points.size()) {
            ADD_FAILURE() << "found:\n" << KeyPointsText(found, 4).toStdString();
            continue;  // the other rows are still checked
        }
        for (std::size_t i = 0; i < found.size(); ++i) {
            const KeyPoint& point = found[i];
            const Expected& expected = table.points[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(point.function.toStdString(), expected.function);
            EXPECT_EQ(point.kind, expected.kind);
            EXPECT_NEAR(point.x, expected.x, XTolerance(expected.kind, table.flat));
            EXPECT_EQ(point.y.has_value(), expected.y.has_value());
            if (expected.y && point.y) {
                EXPECT_NEAR(*point.y, *expected.y, expected.kind == Turn ? 0.5e-6 : 0.5e-10);
            }
            EXPECT_EQ(point.til.has_value(), expected.til.has_value());
            if (expected.til && point.til) {
                EXPECT_NEAR(*point.til, *expected.til, 0.5e-10);
            }
            // At 2 decimals the program writes the rounded exact answer.
            EXPECT_EQ(RoundedText(point.x, 2), RoundedText(expected.x, 2));
            if (expected.y && point.y) {
                EXPECT_EQ(RoundedText(*point.y, 2), RoundedText(*expected.y, 2));
            }
        }
    }
}

TEST(KeyPointsText, OneLinePerPointWithIntervalsInOneLine)
{
    // f(x) = abs(x) - x is 0 for x >= 0; g(x) = x meets it there too, and is 0 at 0.
    const std::vector<AnalysedCurve> curves = CurvesOf({"", {{"abs(x)-x", -1, 2}, {"x*1", -1, 2}, {"x", -1, 2}}, {}});
    const std::vector<KeyPoint> found = FindKeyPoints(curves).points;
    EXPECT_EQ(KeyPointsText(found, 2).toStdString(),
              "f\tnullpunkt\t[0 , 2]\t0\n"
              "g\tnullpunkt\t0\t0\n"
              "h\tnullpunkt\t0\t0\n"
              "f og g\tskjæringspunkt\t0\t0\n"
              "f og h\tskjæringspunkt\t0\t0\n"
              "g og h\tskjæringspunkt\t[-1 , 2]\t\n");
    EXPECT_EQ(CoordinatesText(found[1], 2), QStringLiteral("(0 , 0)"));
    EXPECT_EQ(CoordinatesText(found[0], 2), QStringLiteral("[0 , 2]"));
}

namespace {

std::string SumOf(const std::string& term, std::size_t length)
{
    std::string sum = term;
    while (sum.size() < length)
        sum += "+" + term;
    return sum;
}

}  // namespace

// An expression nested thousands deep is searched on a coarser grid within the work a search may
// do; one tens of thousands of characters long with thousands of turns is given up and named, as is
// its pair with the other. The search ends either way.
TEST(KeyPoints, LongAndDeepExpressionsAreSearchedWithinTheirWorkOrGivenUp)
{
    std::string nested;
    for (int i = 0; i < 5000; ++i)
        nested += "sin(";
    nested += "x" + std::string(5000, ')');
    const std::string turning = SumOf("sin(9*x)", 30000);
    const FoundKeyPoints found = FindKeyPoints(CurvesOf({"", {{nested.c_str(), -2, 8}, {turning.c_str(), -2, 8}}, {}}));
    EXPECT_EQ(found.givenUp, (QStringList{"g", "f og g"}));
    // sin nested 5000 deep is zero where sin(x) is, and turns where it does.
    std::vector<double> zeros, turns, inflections;
    for (const KeyPoint& point : found.points)
        (point.kind == Zero ? zeros : point.kind == Turn ? inflections : turns).push_back(point.x);
    ASSERT_EQ(zeros.size(), 3u) << KeyPointsText(found.points, 4).toStdString();
    for (std::size_t i = 0; i < zeros.size(); ++i)
        EXPECT_NEAR(zeros[i], static_cast<double>(i) * Pi, 1e-10);
    // Tops at pi/2 and 5 pi/2, then bottoms at -pi/2 and 3 pi/2, within -2 to 8.
    const double expectedTurns[] = {Pi / 2, 5 * Pi / 2, -Pi / 2, 3 * Pi / 2};
    ASSERT_EQ(turns.size(), std::size(expectedTurns)) << KeyPointsText(found.points, 4).toStdString();
    for (std::size_t i = 0; i < turns.size(); ++i)
        EXPECT_NEAR(turns[i], expectedTurns[i], 0.5e-6);
    // An odd function about each zero: it bends the other way there.
    ASSERT_EQ(inflections.size(), 3u);
    for (std::size_t i = 0; i < inflections.size(); ++i)
        EXPECT_NEAR(inflections[i], static_cast<double>(i) * Pi, 0.5e-6);
}

// f(x) = k: the solutions are listed after each curve's own points, with y = k.
TEST(KeyPoints, SolutionsOfFEqualsKAreTheZerosOfFMinusK)
{
    const struct {
        const char* name;
        Slot curve;
        double level;
        std::vector<double> xs;
    } cases[] = {
        {"x^2-4 = 5", {"x^2-4", -5, 5}, 5, {-3, 3}},
        // x^3 - 3x - 2 = (x - 2)(x + 1)^2: touched at -1.
        {"x^3-3x = 2", {"x^3-3*x", -3, 3}, 2, {-1, 2}},
        {"sin(x) = 0,5", {"sin(x)", -7, 7}, 0.5, {-11 * Pi / 6, -7 * Pi / 6, Pi / 6, 5 * Pi / 6, 13 * Pi / 6}},
        {"sin(x) = 0,5 in degrees", {"sin(x)", 0, 360, false}, 0.5, {30, 150}},
        {"never 3", {"sin(x)", -7, 7}, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<KeyPoint> found = FindKeyPoints(CurvesOf({"", {c.curve}, {}}), nullptr, c.level).points;
        std::vector<KeyPoint> solutions;
        std::copy_if(found.begin(), found.end(), std::back_inserter(solutions),
                     [](const KeyPoint& p) { return p.kind == Solution; });
        ASSERT_EQ(solutions.size(), c.xs.size()) << KeyPointsText(found, 4).toStdString();
        for (std::size_t i = 0; i < solutions.size(); ++i) {
            EXPECT_NEAR(solutions[i].x, c.xs[i], c.level == 2 ? 0.5e-6 : 0.5e-10);
            EXPECT_NEAR(solutions[i].y.value_or(-99), c.level, 0.5e-10);
        }
        // After the curve's own points.
        EXPECT_TRUE(solutions.empty() || found.back().kind == Solution);
    }
    EXPECT_EQ(KindText(Solution), QStringLiteral("løsning"));
    EXPECT_EQ(KindText(Turn), QStringLiteral("vendepunkt"));
}

TEST(KeyPoints, ACancelledSearchStopsAtOnce)
{
    const std::atomic<bool> cancelled{true};
    EXPECT_THROW(FindKeyPoints(CurvesOf({"", {{"x^2-4", -3, 3}}, {}}), &cancelled), SearchCancelled);
}
