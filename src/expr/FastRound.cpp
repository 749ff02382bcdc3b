// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/FastRound.h"

#include "expr/TextOperations.h"
#include "platform/Conversions.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Every power of ten up to 10^22 is exact in a double.
constexpr std::array<double, 23> PowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The fast path covers the magnitudes whose 15-digit scale 10^s has |s| <= 22.
constexpr double SmallestFast = 0x1p-26;  // about 1.5E-08
constexpr double LargestFast = 0x1p122;   // about 5.3E+36
constexpr double FifteenDigits = 1e15;
constexpr double IntegerShift = 0x1p52;  // adding and subtracting it rounds to an integer, half to even

// The reference: write the text and read it back.
double ThroughText(double value)
{
    try {
        return LeadingNumber(TallTekst(value));
    } catch (const ConversionFault&) {
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    }
}

// The magnitude scaled by 10^s (correctly rounded) and the error of that rounding, of which only
// the sign and whether it is zero matter: the FMA gives the exact product's error, or the exact
// remainder of the division.
struct Scaled {
    double value;
    double error;
};

inline Scaled Scale(double magnitude, int s)
{
    if (s >= 0) {
        const double factor = PowersOfTen[static_cast<std::size_t>(s)];
        const double product = magnitude * factor;
        return {product, std::fma(magnitude, factor, -product)};
    }
    const double divisor = PowersOfTen[static_cast<std::size_t>(-s)];
    const double quotient = magnitude / divisor;
    return {quotient, std::fma(-quotient, divisor, magnitude)};
}

// The exact value scaled.value + error rounded to an integer, half to even. scaled.value lies
// below 2^50, so its ulp is at most 1/8 and |error| at most half of that.
inline double RoundExactlyToInteger(Scaled scaled)
{
    const double nearest = (scaled.value + IntegerShift) - IntegerShift;
    const double fraction = scaled.value - nearest;  // exact, within [-0.5, 0.5]
    if (fraction == 0.5 && scaled.error > 0)
        return nearest + 1;
    if (fraction == -0.5 && scaled.error < 0)
        return nearest - 1;
    return nearest;
}

}  // namespace

// Built twice: with the processor's FMA instruction where it has one, else with the library's
// fma. Both are exact, so the results are the same bit for bit. Clang before 16 gives the
// dispatcher a name of its own that calls from other files miss; there it is built once.
#if defined(__clang__) && __clang_major__ < 16
#define FMA_CLONES
#else
#define FMA_CLONES __attribute__((target_clones("fma", "default")))
#endif
FMA_CLONES double FifteenDigitValue(double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= SmallestFast && magnitude < LargestFast)) [[unlikely]]
        return value == 0.0 ? 0.0 : ThroughText(value);  // minus zero is written "0"
    // floor(log10(2^b)) for the binary exponent b gives the scale up to one step.
    const int binaryExponent = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
    int s = 14 - ((binaryExponent * 78913) >> 18);
    Scaled scaled = Scale(magnitude, s);
    if (scaled.value >= FifteenDigits)
        scaled = Scale(magnitude, --s);
    const double digits = RoundExactlyToInteger(scaled);
    const double rounded = s >= 0 ? digits / PowersOfTen[static_cast<std::size_t>(s)]
                                  : digits * PowersOfTen[static_cast<std::size_t>(-s)];
    return std::copysign(rounded, value);
}
