// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Values that test rounding to 15 significant digits where it is hardest: exact ties at the 16th
// digit, neighbours of powers of ten, 15-digit carry points (999999999999999.5), and bit patterns
// of every magnitude, subnormals included.

#include "expr/TextOperations.h"
#include "platform/Conversions.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

// The rounding as the engine does it: write the text and read it back; infinity where the text is
// too large to read.
inline double RoundedThroughText(double value)
{
    try {
        return LeadingNumber(TallTekst(value));
    } catch (const ConversionFault&) {
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    }
}

class RoundingCases {
public:
    explicit RoundingCases(std::uint64_t seed) : random_(seed) {}

    double Next()
    {
        const double value = Magnitude();
        return (random_() & 1) != 0 ? -value : value;
    }

private:
    std::mt19937_64 random_;

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // A 16- or 17-digit integer ending in 5, scaled by a power of two: an exact tie, or as near
    // to one as the binary value comes.
    double Tie()
    {
        const auto digits = static_cast<std::int64_t>(random_() % 90000000000000000ULL) + 1000000000000000LL;
        return std::ldexp(static_cast<double>(digits / 10 * 10 + 5), Between(-160, 60));
    }

    // Up to three steps from a power of ten, or from a 15-digit number with a carry in reach.
    double NearDecimalBoundary()
    {
        double value = (random_() & 1) != 0 ? std::pow(10.0, Between(-32, 40))
                                            : 999999999999999.5 * std::pow(10.0, Between(-46, 25));
        for (int steps = Between(-3, 3); steps != 0; steps += steps < 0 ? 1 : -1)
            value = std::nextafter(value, steps < 0 ? 0.0 : std::numeric_limits<double>::infinity());
        return value;
    }

    double AnyBits()
    {
        double value = 0;
        do {
            const std::uint64_t bits = random_() & 0x7FFFFFFFFFFFFFFFULL;
            std::memcpy(&value, &bits, sizeof value);
        } while (!std::isfinite(value));
        return value;
    }

    double Magnitude()
    {
        switch (random_() % 5) {
        case 0:
            return Tie();
        case 1:
            return NearDecimalBoundary();
        case 2:
            return AnyBits();
        case 3:  // the fast ranges and their edges, evenly in the exponent
            return std::pow(10.0, std::uniform_real_distribution<double>(-31, 38)(random_));
        default:  // 15-digit decimals as the engine's own results are
            return std::uniform_real_distribution<double>(1, 10)(random_) * std::pow(10.0, Between(-32, 37));
        }
    }
};
