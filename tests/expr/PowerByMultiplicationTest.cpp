// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/PowerByMultiplication.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

// Bases as the engine meets them: decimals of a few digits, values of few bits (whose powers are
// exact or lie exactly halfway between two doubles), and any bits at all.
class Bases {
public:
    double Next()
    {
        switch (random_() % 3) {
        case 0:
            return static_cast<double>(static_cast<std::int64_t>(random_() % 2000001) - 1000000) / 1000.0;
        case 1:
            return std::ldexp(static_cast<double>(random_() % (1ULL << 27)), -static_cast<int>(random_() % 40));
        default:
            return std::bit_cast<double>((random_() & 0x800FFFFFFFFFFFFFULL)
                                         | ((1023 - 200 + random_() % 400) << 52));
        }
    }

private:
    std::mt19937_64 random_{20261214};
};

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

}  // namespace

// What multiplication claims to know of pow holds against the C library's pow: its value, or the
// two doubles it chooses between. Both kinds of answer must occur, or the test proves little.
TEST(PowerByMultiplication, KnowsWhatPowGives)
{
    using Known = PowerByMultiplication::Known;
    Bases bases;
    int known = 0;
    int oneOf = 0;
    for (int n = 0; n < 300000 && !HasFailure(); ++n) {
        const double base = bases.Next();
        for (int exponent : {2, 3, 4}) {
            const double pow = std::pow(base, exponent);
            const Known answer = PowerByMultiplication::Power(base, exponent);
            if (answer.what == Known::Power) {
                ++known;
                EXPECT_EQ(Bits(answer.power), Bits(pow)) << std::hexfloat << base << " ^ " << exponent;
            } else if (answer.what == Known::OneOf) {
                ++oneOf;
                EXPECT_TRUE(Bits(answer.power) == Bits(pow) || Bits(answer.alternative) == Bits(pow))
                    << std::hexfloat << base << " ^ " << exponent << ": " << answer.power << " or "
                    << answer.alternative << ", pow " << pow;
                const double towards = answer.alternative > answer.power ? INFINITY : -INFINITY;
                EXPECT_EQ(Bits(std::nextafter(answer.power, towards)), Bits(answer.alternative));  // neighbours
            }
        }
    }
    EXPECT_GT(known, 500000);
    EXPECT_GT(oneOf, 50000);
}

// Squares of few bits that lie exactly halfway between two doubles are left to pow, and powers
// beyond the range where the exact errors are kept, too.
TEST(PowerByMultiplication, LeavesTiesAndTheEdgesOfTheRangeToPow)
{
    using Known = PowerByMultiplication::Known;
    const double tie = 0x1p27 - 1;  // its square 2^54 - 2^28 + 1 is odd, halfway between two doubles
    EXPECT_NE(PowerByMultiplication::Power(tie, 2).what, Known::Power);
    EXPECT_EQ(PowerByMultiplication::Power(1e200, 2).what, Known::Nothing);
    EXPECT_EQ(PowerByMultiplication::Power(1e-200, 3).what, Known::Nothing);
    EXPECT_EQ(PowerByMultiplication::Power(0.0, 2).what, Known::Nothing);
    EXPECT_EQ(PowerByMultiplication::Power(2.0, 4).what, Known::Nothing);  // a power of two
    const PowerByMultiplication::Known three = PowerByMultiplication::Power(3.0, 3);
    EXPECT_EQ(three.what, Known::Power);
    EXPECT_EQ(three.power, 27.0);
}
