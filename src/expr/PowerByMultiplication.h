// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Squares, cubes and fourth powers by multiplication, where that provably gives std::pow's bits.
//
// The C library's pow rounds within 0.54 units in the last place (glibc's since 2.28; the
// correctly rounded ones and the older glibc do better). So where the exact power lies within
// 7/16 of a unit of a double, pow gives that double, which is also the exact power rounded. The
// exact power is known as a sum hi + lo to about 2^-100 of its value; elsewhere pow decides.

#include <bit>
#include <cmath>
#include <cstdint>

namespace PowerByMultiplication {

// The exponents done here.
constexpr bool Covers(double exponent)
{
    return exponent == 2.0 || exponent == 3.0 || exponent == 4.0;
}

// base^n as hi + lo: every product's rounding error is kept by an FMA, which is exact in the
// range checked below; the terms left out are below 2^-104 of the power.
struct Expanded {
    double hi;
    double lo;
};

[[gnu::always_inline]] inline Expanded ExpandedPower(double base, int n)
{
    const double square = base * base;
    const double squareError = std::fma(base, base, -square);
    if (n == 2)
        return {square, squareError};
    if (n == 3) {
        const double cube = square * base;
        return {cube, std::fma(square, base, -cube) + squareError * base};
    }
    const double fourth = square * square;
    return {fourth, std::fma(square, square, -fourth) + (2 * square) * squareError};
}

// What multiplication knows of std::pow(base, n).
struct Known {
    enum { Power, OneOf, Nothing } what;
    double power;        // pow's value, or one of the two it may take
    double alternative;  // the other of the two
};

// pow(base, n) for n = 2, 3 or 4, bit for bit, or the two neighbouring doubles it must be one of
// where the exact power lies near their midpoint. Away from overflow and underflow, and never at a
// power of two, below which the units are half as large.
[[gnu::always_inline]] inline Known Power(double base, int n)
{
    const Expanded exact = ExpandedPower(base, n);
    // A square's hi is the product rounded and lo that rounding's error, at most half a unit, so
    // hi + lo rounds to hi: taking it as it is spares the addition's wait.
    const double rounded = n == 2 ? exact.hi : exact.hi + exact.lo;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(std::fabs(rounded));
    const std::uint64_t exponentBits = bits & 0x7FF0000000000000;
    constexpr std::uint64_t Smallest = std::uint64_t{1023 - 900} << 52;  // 2^-900
    constexpr std::uint64_t Largest = std::uint64_t{1023 + 900} << 52;   // 2^900
    if (exponentBits < Smallest || exponentBits > Largest || bits == exponentBits) [[unlikely]]
        return {Known::Nothing, 0.0, 0.0};
    const double unit = std::bit_cast<double>(exponentBits) * 0x1p-52;
    const double distance = (exact.hi - rounded) + exact.lo;  // the first difference is exact
    if (std::fabs(distance) <= 0.4375 * unit) [[likely]]
        return {Known::Power, rounded, 0.0};
    // Within 0.54 units of the exact power lie only `rounded` and its neighbour on the far side.
    return {Known::OneOf, rounded, rounded + std::copysign(unit, distance)};
}

}  // namespace PowerByMultiplication
