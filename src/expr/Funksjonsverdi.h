// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expression engine: the value of a typed expression such as '2*x^2-3*sin(x)' at one x.
// Plain standard C++; texts are UTF-8 and "÷" is the negative sign.

#include <array>
#include <cstdint>
#include <string>

// One evaluation's outcome: the value, and the error number, which travels with it. The value
// counts only where Feilnr is 0.
struct Evaluation {
    double value = 0.0;
    std::int16_t Feilnr = 0;  // 0: the value is good
};

// The message text of each error number; empty for numbers without a text. The caller appends
// the slot's name, as in 'Savner tall i f(x).'
extern const std::array<std::string, 19> Feiltekster;

// Evaluates the expression at x; radianer non-zero means the trigonometric functions work in
// radians, 0 in degrees. Writes no shared state, so any number of threads may evaluate at once;
// never throws.
Evaluation Funksjonsverdi(const std::string& uttrykk, double x, std::int16_t radianer) noexcept;
