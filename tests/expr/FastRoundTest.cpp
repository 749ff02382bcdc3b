// SPDX-License-Identifier: GPL-3.0-or-later
#include "RoundingCases.h"
#include "expr/FastRound.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

void ExpectSameAsText(double value)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(FifteenDigitValue(value)), std::bit_cast<std::uint64_t>(RoundedThroughText(value)))
        << std::hexfloat << value << " (" << TallTekst(value) << ")";
}

}  // namespace

TEST(FastRound, RoundsAsTheTextDoes)
{
    struct Case {
        double value;
        double rounded;
    };
    const Case cases[] = {
        {123456789012345.5, 123456789012346},  // an exact tie: to the even digit
        {123456789012346.5, 123456789012346},
        {999999999999999.5, 1e15},             // the carry to a 16th digit
        {0.1 + 0.2, 0.3},
        {-1.0 / 3, -0.333333333333333},
        {-0.0, 0.0},                           // the text of minus zero is "0"
        {1.7976931348623157e308, std::numeric_limits<double>::infinity()},  // rounds beyond the largest double
        {-2.0 / 3 * 1e-20, -6.66666666666667e-21},                          // small values, scaled twice
        {123456789012345.67e-40, 1.23456789012346e-26},
        {9.9999999999999999e-30 * (1 - 0x1p-52), 1e-29},                    // the carry to a 16th digit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(FifteenDigitValue(c.value)), std::bit_cast<std::uint64_t>(c.rounded))
            << std::hexfloat << c.value;
        ExpectSameAsText(c.value);
    }
}

TEST(FastRound, RandomValuesRoundAsTheTextDoes)
{
    RoundingCases cases(20261213);
    for (int n = 0; n < 200000 && !HasFailure(); ++n)
        ExpectSameAsText(cases.Next());
}
