// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The derivative of a typed expression, written as an expression of the language: the rules of
// differentiation for sums, products, quotients, powers and every function of the language, with
// the chain rule; the text simplified for a pupil to read ('3*x^2-12*x+9'). The derivative of
// abs(u) is u/abs(u) times u′, with no value where u is 0. In degrees the trigonometric
// functions' derivatives carry the factor π/180.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class DerivativeRefusal {
    None,
    Faulty,       // the engine refuses the expression at every x: `fault` says why
    Unsupported,  // no rule covers it, such as a power of a negative number with x in the exponent
    TooLong,      // the expression has more computations than a derivative is worked out for
};

// The most computations of an expression whose derivative is worked out: far beyond what a pupil
// types, and few enough that the derivative and its simplification stay quick.
inline constexpr std::size_t MostComputations = 1000;

struct DerivativeResult {
    std::string expression;  // empty when refused
    DerivativeRefusal refusal = DerivativeRefusal::None;
    std::int16_t fault = 0;
};

DerivativeResult Derivative(std::string_view uttrykk, bool radianer);
