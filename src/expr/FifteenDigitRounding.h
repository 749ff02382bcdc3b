// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of FifteenDigitValue, inline for the evaluators' inner loops. The fast path
// computes the rounding exactly without text for magnitudes from about 1.5E-08 to 5.3E+36, the
// small path from about 1.6E-30 below that, and the rest goes through the text.

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace FifteenDigits {

// Every power of ten up to 10^22 is exact in a double.
constexpr std::array<double, 23> PowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The fast path covers the magnitudes whose 15-digit scale 10^s has |s| <= 22.
constexpr double SmallestFast = 0x1p-26;  // about 1.5E-08
constexpr double LargestFast = 0x1p122;   // about 5.3E+36
constexpr double FifteenDigitLimit = 1e15;
// The small path covers the magnitudes whose scale 10^s has 22 < s <= 44: two exact factors.
constexpr double SmallestSmall = 0x1p-99;  // about 1.6E-30
constexpr double IntegerShift = 0x1p52;  // adding and subtracting it rounds to an integer, half to even

constexpr int BinaryExponent(std::uint64_t magnitudeBits)
{
    return static_cast<int>(magnitudeBits >> 52) - 1023;
}

// The scale 10^s that brings a magnitude of this binary exponent to 15 digits before the point,
// or one step too far (then the scaled value reaches 10^15): floor(log10(2^b)) up to one.
constexpr int ScaleEstimate(int binaryExponent)
{
    return 14 - ((binaryExponent * 78913) >> 18);
}

// The text's rounding of a value, out of the line: the fallback of the fast path.
double ThroughText(double value);

// The magnitude scaled by 10^s (correctly rounded) and the error of that rounding, of which only
// the sign and whether it is zero matter: the FMA gives the exact product's error, or the exact
// remainder of the division.
struct Scaled {
    double value;
    double error;
};

[[gnu::always_inline]] inline Scaled Scale(double magnitude, int s)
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

// The exact value scaled.value + error rounded to an integer, half to even. |scaled.value| lies
// below 2^50, so its ulp is at most 1/8 and |error| at most half of that. (nearbyint rounds half
// to even as the processor does by default; it is one instruction where the processor has FMA.)
[[gnu::always_inline]] inline double RoundExactlyToInteger(Scaled scaled)
{
    const double nearest = std::nearbyint(scaled.value);
    const double fraction = scaled.value - nearest;  // exact, within [-0.5, 0.5]
    if (std::fabs(fraction) == 0.5) [[unlikely]] {
        if (fraction > 0 && scaled.error > 0)
            return nearest + 1;
        if (fraction < 0 && scaled.error < 0)
            return nearest - 1;
    }
    return nearest;
}

// How far a computed offset may be from a rounding boundary before the small path leaves the
// decision to the text: far beyond the offsets' own errors, which stay below 2^-50 of a unit.
constexpr double Undecidable = 0x1p-40;

// The small path, for magnitudes from 2^-99 up to 2^-26 (scales 10^23 to 10^44), where no value
// lies exactly halfway between two 15-digit decimals: that would take a multiple of 5^s below
// 2 * 10^15. So the offsets below need not be exact, only far enough from the boundaries; where
// one is not, the text decides.
[[gnu::always_inline]] inline double SmallValue(double value, double magnitude)
{
    int s = ScaleEstimate(BinaryExponent(std::bit_cast<std::uint64_t>(magnitude)));
    // magnitude * 10^s = scaled + offset, scaled = (magnitude * 10^22) * 10^(s - 22) rounded twice,
    // the offset from the two FMA's exact errors.
    const auto scaleBy = [magnitude](int scale) {
        const double step = PowersOfTen[static_cast<std::size_t>(scale - 22)];
        const double first = magnitude * PowersOfTen[22];
        const double firstError = std::fma(magnitude, PowersOfTen[22], -first);
        const double second = first * step;
        return Scaled{second, std::fma(first, step, -second) + firstError * step};
    };
    Scaled scaled = scaleBy(s);
    if (scaled.value >= FifteenDigitLimit)
        scaled = scaleBy(--s);
    const double nearest = std::nearbyint(scaled.value);
    const double offset = (scaled.value - nearest) + scaled.error;  // from nearest, within about ±0.6
    const double beyondHalf = std::fabs(offset) - 0.5;
    if (std::fabs(beyondHalf) <= Undecidable) [[unlikely]]
        return ThroughText(value);
    const double digits = beyondHalf < 0 ? nearest : offset > 0 ? nearest + 1 : nearest - 1;
    // digits / 10^s = quotient + correction, quotient rounded twice, the correction from the two
    // exact remainders; it lies within about ±1 unit of the quotient. The sum rounds to the
    // correctly rounded quotient unless the correction is near a half unit from a whole one, or
    // the quotient is at the edge of its binade, where the units change.
    const double step = PowersOfTen[static_cast<std::size_t>(s - 22)];
    const double first = digits / PowersOfTen[22];
    const double firstRemainder = std::fma(-first, PowersOfTen[22], digits);
    const double quotient = first / step;
    const double secondRemainder = std::fma(-quotient, step, first);
    const double correction = (secondRemainder + firstRemainder / PowersOfTen[22]) / step;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(quotient);
    const std::uint64_t mantissa = bits & 0x000FFFFFFFFFFFFF;
    const double unit = std::bit_cast<double>(bits & 0x7FF0000000000000) * 0x1p-52;
    const double units = std::fabs(correction) / unit;  // exact: a division by a power of two
    const double fromBoundary = std::fabs(units - (units < 1 ? 0.5 : 1.5));
    if (fromBoundary <= Undecidable || units >= 2 || mantissa == 0 || mantissa == 0x000FFFFFFFFFFFFF) [[unlikely]]
        return ThroughText(value);
    return std::copysign(quotient + correction, value);
}

// The whole fast path, the small path and the text, for the magnitudes outside the common range.
[[gnu::always_inline]] inline double UncommonValue(double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude >= SmallestFast && magnitude < LargestFast)) [[unlikely]] {
        if (magnitude >= SmallestSmall && magnitude < SmallestFast)
            return SmallValue(value, magnitude);
        return value == 0.0 ? 0.0 : ThroughText(value);  // minus zero is written "0"
    }
    int s = ScaleEstimate(BinaryExponent(std::bit_cast<std::uint64_t>(magnitude)));
    Scaled scaled = Scale(magnitude, s);
    if (scaled.value >= FifteenDigitLimit)
        scaled = Scale(magnitude, --s);
    const double digits = RoundExactlyToInteger(scaled);
    const double rounded = s >= 0 ? digits / PowersOfTen[static_cast<std::size_t>(s)]
                                  : digits * PowersOfTen[static_cast<std::size_t>(-s)];
    return std::copysign(rounded, value);
}

// UncommonValue out of the line, built for the processor's FMA where it has one.
double UncommonValueOutOfLine(double value);

// The common range of the fast path: magnitudes from 2^-26 up to 2^49 (below 10^15), where the
// scale 10^s lies between 10^0 and 10^22 and multiplies. Its table gives, by binary exponent, the
// scale estimated and the one a step lower, for the values that reach 10^15 with the estimate.
constexpr int CommonFirstExponent = -26;
constexpr int CommonLastExponent = 48;

struct ScalePair {
    double estimate;
    double lower;
};

constexpr std::array<ScalePair, CommonLastExponent - CommonFirstExponent + 1> MakeCommonScales()
{
    std::array<ScalePair, CommonLastExponent - CommonFirstExponent + 1> scales{};
    for (int b = CommonFirstExponent; b <= CommonLastExponent; ++b) {
        const int s = ScaleEstimate(b);
        // Where the estimate is 10^0 the values stay below 10^15 and the lower scale is unused.
        scales[static_cast<std::size_t>(b - CommonFirstExponent)]
            = {PowersOfTen[static_cast<std::size_t>(s)], PowersOfTen[static_cast<std::size_t>(s > 0 ? s - 1 : 0)]};
    }
    return scales;
}

inline constexpr auto CommonScales = MakeCommonScales();

// The table entry of a magnitude's bits, beyond the table where it lies outside the common range.
constexpr std::uint64_t CommonScaleIndex(std::uint64_t magnitudeBits)
{
    return (magnitudeBits >> 52) - static_cast<std::uint64_t>(1023 + CommonFirstExponent);
}

// Value(value) in the common range, where the result is a normal number; uncommon(value) outside.
template <typename Uncommon>
[[gnu::always_inline]] inline double CommonValueOr(double value, Uncommon uncommon)
{
    const double magnitude = std::fabs(value);
    const std::uint64_t index = CommonScaleIndex(std::bit_cast<std::uint64_t>(magnitude));
    if (index >= CommonScales.size()) [[unlikely]]
        return uncommon(value);
    // The value keeps its sign throughout: rounding half to even and the division are symmetric.
    const ScalePair& scale = CommonScales[index];
    double factor = scale.estimate;
    double scaled = value * factor;
    if (std::fabs(scaled) >= FifteenDigitLimit) {
        factor = scale.lower;
        scaled = value * factor;
    }
    const double digits = RoundExactlyToInteger({scaled, std::fma(value, factor, -scaled)});
    return digits / factor;
}

// LeadingNumber(TallTekst(value)) for a finite value, bit for bit; ±infinity where that text is
// too large to read back.
[[gnu::always_inline]] inline double Value(double value)
{
    return CommonValueOr(value, UncommonValueOutOfLine);
}

}  // namespace FifteenDigits
