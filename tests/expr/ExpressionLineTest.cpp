// SPDX-License-Identifier: GPL-3.0-or-later
#include "tavik-uttrykk/ExpressionLine.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Builds the text the line's value is expected in: printf's %.17g, which writes enough digits to
// give back the same double.
std::string PrintfSeventeenDigits(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);  // the C locale: this program sets no other
    return buffer;
}

}  // namespace

// Each line holds the expression, x and the radians flag (1 or 0), split by tabs, and the value
// comes back as its %.17g text.
TEST(ExpressionLine, WritesTheValueAsPrintfSeventeenDigits)
{
    const std::pair<const char*, double> cases[] = {
        {"2*x^2-3*sin(x)\t2\t1", 5.27210771952295},
        {"asin(1)\t0\t1", 1.5707963267949},
        {"atan(1)\t0\t0", 45},
        {"x\t-1.5e-7\t1", -1.5e-7},
        {"2E÷3\t0\t1\r", 0.002},  // a line ending of another system is no part of the radians
    };
    for (const auto& [line, value] : cases)
        EXPECT_EQ(EvaluateLine(line), PrintfSeventeenDigits(value)) << line;
}

// An error comes back as E followed by its number: a NaN x gives 2, and exp of 1000 gives 18, the
// number for too large.
TEST(ExpressionLine, WritesErrorsAsENumber)
{
    EXPECT_EQ(EvaluateLine("sqr(÷1)\t0\t1"), "E11");
    EXPECT_EQ(EvaluateLine("2x\t0\t0"), "E4");
    EXPECT_EQ(EvaluateLine("x\tnan\t1"), "E2");
    EXPECT_EQ(EvaluateLine("exp(x)\t1000\t1"), "E18");
}

// An empty optional on a missing or extra field, an x with a decimal comma, an empty x or one with
// a leading blank, and a flag other than 0 or 1.
TEST(ExpressionLine, RefusesLinesOfAnotherForm)
{
    for (const char* line : {"", "x", "x\t2", "x\t2,5\t1", "x\t2\t2", "x\t2\t1\t1", "x\t\t1", "x\t 2\t1"})
        EXPECT_FALSE(EvaluateLine(line).has_value()) << line;
}
