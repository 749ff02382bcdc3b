// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's error numbers, as Feilnr carries them and Feiltekster indexes them.

#include <cstdint>

namespace ErrorNumber {
constexpr std::int16_t None = 0;
constexpr std::int16_t Brackets = 1;          // a ")" without "(" or a "(" without ")"
constexpr std::int16_t NotUnderstood = 2;     // a character that belongs nowhere
constexpr std::int16_t MissingNumber = 3;
constexpr std::int16_t MissingOperator = 4;
constexpr std::int16_t SignInsideNumber = 5;
constexpr std::int16_t SecondPoint = 6;
constexpr std::int16_t NegativeRadicand = 11;
constexpr std::int16_t DivisionByZero = 12;
constexpr std::int16_t PowerFault = 13;
constexpr std::int16_t LogarithmFault = 14;
constexpr std::int16_t TangentFault = 15;
constexpr std::int16_t ArcSineFault = 16;
constexpr std::int16_t ArcCosineFault = 17;
// Any other result or number beyond the range of a double: EXP of a large argument, products,
// sums and quotients that overflow, numbers too large or too long to read.
constexpr std::int16_t TooLarge = 18;
}  // namespace ErrorNumber
