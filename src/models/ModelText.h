// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A model written out with 6 significant digits and the decimal comma: as an expression in the
// program's own language for a function slot ('÷0,25*x^2+3*x', '2,5*1,075^x', '3*x^÷0,5'), or
// for the pupil to read in a dialog ('−0,25·x^2 + 3·x').

#include "models/Fits.h"

#include <span>
#include <string>

// The signs a written model uses.
struct Notation {
    std::string times;     // between a coefficient and its factor
    std::string negative;  // the sign of a negative number
    std::string plus;      // between terms
    std::string minus;
};

// The language: '*', '÷' for a negative number at the start or after '^', '+' and '-'.
extern const Notation ExpressionNotation;
// For reading: '·', '−' and blanks around the signs between terms.
extern const Notation ReadingNotation;

// A number to 6 significant digits: '1,23457', '÷0,5', '1,5E÷7'.
std::string CoefficientText(double value, const Notation& notation);

// c0·x^n + c1·x^(n−1) + … + cn, highest power first; terms with a zero coefficient are left
// out, a coefficient of 1 is not written ('x^2', '÷x'), and no terms at all give '0'.
std::string PolynomialText(std::span<const double> coefficients, const Notation& notation);

std::string ModelText(const Fit& fit, const Notation& notation);
