// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expression engine: the value of a typed expression such as '2*x^2-3*sin(x)' at one x.
// Plain standard C++; texts are UTF-8 and "÷" is the negative sign.

#include <array>
#include <cstdint>
#include <string>

// The error of the last evaluation: 0 when it succeeded. Shared by all callers on one thread, who
// read it right after each call and use the returned value only when it is 0; each thread has its
// own, so curves can be evaluated on a worker thread while the window draws.
extern thread_local std::int16_t Feilnr;

// The message text of each error number; empty for numbers without a text. The caller appends
// the slot's name, as in 'Savner tall i f(x).'
extern const std::array<std::string, 19> Feiltekster;

// Evaluates the expression at x; radianer non-zero means the trigonometric functions work in
// radians, 0 in degrees. Sets Feilnr; never throws.
double Funksjonsverdi(const std::string& uttrykk, double x, std::int16_t radianer) noexcept;
