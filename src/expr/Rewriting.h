// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typed expression rewritten into the working text the reduction works on.

#include <cstdint>
#include <string>
#include <string_view>

// The program's value of pi, as the pupil's 'PI' and the angle factor use it.
constexpr double FifteenDigitPi = 3.14159265358979;

// Upper case, no blanks, "." as the point, "p" and "m" for the typed "+" and "-", "-" for the
// typed "÷", "exP" for EXP, x and pi inserted as parenthesised numbers, and "-(" as "-1*(".
std::string WorkingText(std::string_view uttrykk, double x);

// The factor that turns the trigonometric functions' arguments into radians.
double AngleFactor(std::int16_t radianer);
