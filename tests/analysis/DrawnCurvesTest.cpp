// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/DrawnCurves.h"
#include "analysis/KeyPointsText.h"
#include "analysis/ValueTable.h"
#include "expr/CurveSampler.h"
#include "graph/Plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <variant>

namespace {

// f empty, g(x) = x^2 - 4 over the whole axis, h(x) = x - 1 typed from 0 to 100 in the start
// window (x from -3,5 to 16,3).
Plan GAndH()
{
    GraphContent content = StartContent();
    content.functions[1].FavX = QStringLiteral("x^2-4");
    FunctionSlot& h = content.functions[2];
    h.FavX = QStringLiteral("x-1");
    h.AlleX = false;
    h.FXfra = QStringLiteral("0");
    h.FXtil = QStringLiteral("100");
    return Resolve(content);
}

}  // namespace

// The analysis takes the curves as the plan draws them: each slot by its own name, over its range
// cut to the window, with the expression the redraw compiled.
TEST(DrawnCurves, AreTheSlotsAsDrawnWithThePlansCompiledExpressions)
{
    const Plan plan = GAndH();
    const std::vector<AnalysedCurve> curves = DrawnCurves(plan);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].name, QStringLiteral("g"));
    EXPECT_EQ(curves[1].name, QStringLiteral("h"));
    EXPECT_EQ(curves[0].plan.sampler, plan.curves[1]->sampler);
    EXPECT_EQ(curves[1].plan.sampler, plan.curves[2]->sampler);
    EXPECT_EQ(curves[0].plan.fra, -3.5);
    EXPECT_EQ(curves[1].plan.fra, 0.0);
    EXPECT_EQ(curves[1].plan.til, 16.3);

    // By hand: x^2 - 4 is 0 at -2 and 2 and lowest at (0, -4); x - 1 is 0 at 1; they meet where
    // x^2 - x - 3 = 0, at x = (1 ± √13)/2, of which only (1 + √13)/2 lies in h's range.
    const double meeting = (1 + std::sqrt(13.0)) / 2;
    EXPECT_EQ(KeyPointsText(FindKeyPoints(curves).points, 2),
              QStringLiteral("g\tnullpunkt\t-2\t0\ng\tnullpunkt\t2\t0\ng\tbunnpunkt\t0\t-4\nh\tnullpunkt\t1\t0\n"
                             "g og h\tskjæringspunkt\t%1\t%2\n")
                  .arg(RoundedText(meeting, 2), RoundedText(meeting - 1, 2)));
}

// The values come from the plan's sampler, never from compiling the text again: a stand-in
// sampler in the plan is what the search and the table see.
TEST(DrawnCurves, TheSearchAndTheTableEvaluateThePlansSampler)
{
    std::vector<AnalysedCurve> curves = DrawnCurves(GAndH());
    curves.resize(1);
    curves[0].plan.sampler = std::make_shared<const CurveSampler>([](double x) -> std::optional<double> { return x - 5; });
    EXPECT_EQ(KeyPointsText(FindKeyPoints(curves).points, 2), QStringLiteral("g\tnullpunkt\t5\t0\n"));
    const std::vector<double> xs{0, 5};
    const std::variant<ValueTable, QString> table = MakeValueTable(curves, xs);
    ASSERT_TRUE(std::holds_alternative<ValueTable>(table));
    EXPECT_EQ(TableText(std::get<ValueTable>(table)), QStringLiteral("x\tg(x)\n0\t-5\n5\t0\n"));
}
