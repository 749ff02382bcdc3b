// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A computed number written for a pupil to read or to type: 6 significant digits, the decimal
// comma, and an exponent without its '+' or leading zeros ('1,5E20', '1,5E÷7').

#include <string>
#include <string_view>

inline constexpr int ShortDigits = 6;

// The magnitude (a number >= 0); a negative exponent gets `negativeSign` ("÷" in an expression).
std::string ShortMagnitudeText(double magnitude, std::string_view negativeSign);
