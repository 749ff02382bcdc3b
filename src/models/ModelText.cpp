// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/ModelText.h"

#include "expr/ShortNumber.h"
#include "platform/Conversions.h"

#include <array>
#include <cmath>

// Two notations: one for the expression written into a slot, one for the text the pupil reads,
// with a raised dot, a true minus sign and spaces around plus and minus.
const Notation ExpressionNotation{"*", "\u00F7", "+", "-"};
const Notation ReadingNotation{"\u00B7", "\u2212", " + ", " \u2212 "};

namespace {

std::string MagnitudeText(double magnitude, const Notation& notation)
{
    return ShortMagnitudeText(magnitude, notation.negative);
}

// A magnitude that rounds to 1 at ShortDigits, such as 0.99999999, counts as 1, so its factor
// stands alone.
bool WritesAsOne(double magnitude) { return LocaleText(magnitude, ShortDigits) == "1"; }

// A coefficient's magnitude with its factor: '3*x', 'x^2' for a coefficient of 1, '2,5' alone.
std::string TermBody(double magnitude, const std::string& factor, const Notation& notation)
{
    if (factor.empty())
        return MagnitudeText(magnitude, notation);
    if (WritesAsOne(magnitude))
        return factor;
    return MagnitudeText(magnitude, notation) + notation.times + factor;
}

std::string PowerOfX(std::size_t power)
{
    if (power == 0)
        return {};
    // Power 0 gives no factor, so the constant term is written as its number alone.
    return power == 1 ? "x" : "x^" + std::to_string(power);
}

// The first term carries its own sign; each further one is joined by plus or minus.
std::string Term(double coefficient, const std::string& factor, bool first, const Notation& notation)
{
    const std::string body = TermBody(std::fabs(coefficient), factor, notation);
    if (first)
        return (coefficient < 0 ? notation.negative : std::string()) + body;
    return (coefficient < 0 ? notation.minus : notation.plus) + body;
}

}  // namespace

std::string CoefficientText(double value, const Notation& notation)
{
    return (value < 0 ? notation.negative : std::string()) + MagnitudeText(std::fabs(value), notation);
}

std::string PolynomialText(std::span<const double> coefficients, const Notation& notation)
{
    std::string text;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        // Zero coefficients are skipped; the power comes from the position, so coefficients[0]
        // gets the highest; the first non-zero term is the one found while text is still empty.
        if (coefficients[i] != 0)
            text += Term(coefficients[i], PowerOfX(coefficients.size() - 1 - i), text.empty(), notation);
    }
    // All coefficients zero give the text "0".
    return text.empty() ? "0" : text;
}

std::string ModelText(const Fit& fit, const Notation& notation)
{
    switch (fit.model) {
    case Model::Lineaer:
        return PolynomialText(std::array{fit.a, fit.b}, notation);
    case Model::Andregrad:
        return PolynomialText(std::array{fit.a, fit.b, fit.c}, notation);
    case Model::Eksponentiell:
        // Example: a = 2, b = 3 gives "2*3^x" in ExpressionNotation.
        return Term(fit.a, CoefficientText(fit.b, notation) + "^x", true, notation);
    case Model::Potens:
        // The exponent goes through CoefficientText, so a negative b gets the notation's negative
        // sign after "x^".
        return Term(fit.a, "x^" + CoefficientText(fit.b, notation), true, notation);
    }
    return {};
}
