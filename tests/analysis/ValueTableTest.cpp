// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/ValueTable.h"
#include "expr/CurveSampler.h"

#include <gtest/gtest.h>

#include <memory>
#include <variant>

namespace {

// Builds a curve with only a name, an expression and a sampler that reads angles in radians (the
// `true`). Its fra and til are left at their defaults, because a table takes its x values from
// TableXs and not from the curve's range.
AnalysedCurve CurveOf(const QString& name, const std::string& expression)
{
    AnalysedCurve curve{name, {}};
    curve.plan.uttrykk = expression;
    curve.plan.sampler = std::make_shared<const CurveSampler>(expression, true);
    return curve;
}

}  // namespace

TEST(ValueTable, RowsRunFromFraToTilAndTooManyOrAWrongStepAreRefused)
{
    // A case with rows 0 expects a refusal. A case with an empty xs and a nonzero rows checks only
    // the count. For example, 0 to 9999 by 1 gives 10000 rows and is accepted, while 0 to 10000 by
    // 1 would give 10001 and is refused. A step of the wrong sign or of zero is refused, and so is
    // a span of 2e308, which lies beyond the range of a double.
    const struct {
        double fra, til, steg;
        std::vector<double> xs;  // empty: refused
        std::size_t rows;
    } cases[] = {
        {2, 1, -0.5, {2, 1.5, 1}, 3},
        {0, 1, 0.3, {0, 0.3, 0.6, 0.9}, 4},
        {0, 9999, 1, {}, 10000},
        {0, 10000, 1, {}, 0},
        {1, 2, -1, {}, 0},
        {1, 2, 0, {}, 0},
        {-1e308, 1e308, 1e300, {}, 0},
        // Til taken as the last row when rounding lets it pass Til, here beyond the largest double.
        {1e300, 1.7976931348623157e308, 1.7976931263843157e308, {1e300, 1.7976931348623157e308}, 2},
    };
    for (const auto& c : cases) {
        const auto xs = TableXs(c.fra, c.til, c.steg);
        // A refusal is a QString in the variant; there are no rows to check, so the case ends
        // here.
        if (c.rows == 0) {
            EXPECT_TRUE(std::holds_alternative<QString>(xs)) << c.fra << " " << c.til << " " << c.steg;
            continue;
        }
        // The streamed message is only built when the assertion fails, that is when the variant
        // holds the QString, so std::get cannot throw here.
        ASSERT_TRUE(std::holds_alternative<std::vector<double>>(xs)) << std::get<QString>(xs).toStdString();
        const auto& rows = std::get<std::vector<double>>(xs);
        EXPECT_EQ(rows.size(), c.rows);
        // Only the listed xs are compared. For 0 to 1 by 0,3 the list stops at 0,9 because 1,2
        // lies past til, and til itself is not added as a row.
        for (std::size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR(rows[i], c.xs[i], 1e-12);
    }
}

TEST(ValueTable, AFailedValueIsAnEmptyCellAndRoundingTailsAreCut)
{
    const std::vector<AnalysedCurve> curves{CurveOf(QStringLiteral("f"), "1/x"), CurveOf(QStringLiteral("g"), "x*0,1")};
    // From -1 to 1 by 0,5 gives the five rows -1, -0,5, 0, 0,5 and 1. std::get would throw if the
    // step had been refused.
    const auto xs = std::get<std::vector<double>>(TableXs(-1, 1, 0.5));
    const ValueTable table = std::get<ValueTable>(MakeValueTable(curves, xs));
    EXPECT_EQ(TableText(table).toStdString(),
              "x\tf(x)\tg(x)\n-1\t-1\t-0,1\n-0,5\t-2\t-0,05\n0\t\t0\n0,5\t2\t0,05\n1\t1\t0,1\n");
    EXPECT_TRUE(TableHtml(table).startsWith(QStringLiteral("<table border=\"1\"><tr><th>x</th><th>f(x)</th><th>g(x)</th></tr>")));
    EXPECT_TRUE(TableHtml(table).contains(QStringLiteral("<tr><td>0</td><td></td><td>0</td></tr>")));
}

// Ten thousand rows of a function tens of thousands of characters long would hold the window for
// seconds: refused before anything is evaluated; a few rows of it are made.
TEST(ValueTable, ATableOfMoreWorkThanATableMayTakeIsRefused)
{
    AnalysedCurve longSum{QStringLiteral("f"), {}};
    longSum.plan.uttrykk = "x";
    while (longSum.plan.uttrykk.size() < 60000)
        longSum.plan.uttrykk += "+x*0,0001";
    longSum.plan.sampler = std::make_shared<const CurveSampler>(longSum.plan.uttrykk, true);
    const std::vector<AnalysedCurve> curves{longSum};
    // TableXs accepts these 10000 rows; it is MakeValueTable that refuses them, from the work the
    // long expression would need.
    const auto many = std::get<std::vector<double>>(TableXs(0, 9999, 1));
    const auto made = MakeValueTable(curves, many);
    ASSERT_TRUE(std::holds_alternative<QString>(made));
    EXPECT_TRUE(std::get<QString>(made).contains(QStringLiteral("større steg")));
    // 0 to 20 by 1 gives 21 rows, few enough to be made. rows holds no header, so rows[1] is x =
    // 1, and column 1 is f, column 0 being x.
    const auto few = std::get<std::vector<double>>(TableXs(0, 20, 1));
    const auto table = MakeValueTable(curves, few);
    ASSERT_TRUE(std::holds_alternative<ValueTable>(table));
    // x + 6667 * 0,0001 * x at x = 1.
    EXPECT_EQ(std::get<ValueTable>(table).rows[1][1], QStringLiteral("1,6667"));
}
