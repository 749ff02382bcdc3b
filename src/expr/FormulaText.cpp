// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/FormulaText.h"

#include "expr/ShortNumber.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <numbers>
#include <string_view>
#include <vector>

namespace {

// The language's π, as it stands in the engine.
constexpr double Pi = 3.14159265358979;
constexpr std::string_view Sign = "\u00F7";

std::string Plain(const Formula& f);

// n·π/d for small n and d: 'pi', '2*pi', 'pi/180'; empty for any other number.
std::string PiMultipleText(double v)
{
    if (v == std::floor(v))
        return {};
    for (const int d : {1, 2, 3, 4, 6, 8, 12, 180, 360}) {
        const double n = std::round(v * d / Pi);
        if (n < 1 || n > 24 || std::fabs(n * Pi / d - v) > 1e-13 * v)
            continue;
        const std::string times = n == 1 ? std::string() : std::to_string(static_cast<int>(n)) + "*";
        return times + "pi" + (d == 1 ? std::string() : "/" + std::to_string(d));
    }
    return {};
}

std::string MagnitudeText(double magnitude)
{
    const std::string pi = PiMultipleText(magnitude);
    return pi.empty() ? ShortMagnitudeText(magnitude, Sign) : pi;
}

bool IsAtomNumber(const Formula& f)
{
    return f->kind == FormulaKind::Number && f->value >= 0 && PiMultipleText(f->value).find_first_of("*/") == std::string::npos;
}

// What stands without brackets as a power's base or exponent: x, a plain number, a function call.
bool IsAtom(const Formula& f)
{
    return f->kind == FormulaKind::Variable || f->kind == FormulaKind::Call || IsAtomNumber(f);
}

std::string Bracketed(const std::string& text)
{
    return "(" + text + ")";
}

// Where a leading '÷' negates the whole of the text: before x, π or a bracket it stands for ÷1*…;
// before a number or a function call it belongs to that alone, which must not be a power's base.
bool SignNegatesAll(std::string_view text)
{
    if (text.empty() || text.front() == 'x' || text.front() == 'p' || text.front() == '(')
        return true;
    std::size_t end = 0;
    if (std::isdigit(static_cast<unsigned char>(text.front()))) {
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == ',' || text[end] == 'E'))
            end += text[end] == 'E' && text.substr(end + 1).starts_with(Sign) ? 1 + Sign.size() : 1;
    } else {
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
            ++end;
        for (int depth = 0; end < text.size(); ++end) {
            depth += text[end] == '(' ? 1 : text[end] == ')' ? -1 : 0;
            if (depth == 0) {
                ++end;
                break;
            }
        }
    }
    return end >= text.size() || text[end] != '^';
}

// Any formula, a negative one with its sign in front.
std::string Whole(const Formula& f)
{
    if (!IsNegative(f))
        return Plain(f);
    const std::string magnitude = Plain(Negate(f));
    return std::string(Sign) + (SignNegatesAll(magnitude) ? magnitude : Bracketed(magnitude));
}

std::string Operand(const Formula& f, bool bare)
{
    return bare ? Whole(f) : Bracketed(Whole(f));
}

// A positive term first where there is one: '1-x^2', not '÷x^2+1'.
std::string SumText(const Formula& f)
{
    std::vector<Formula> terms = f->operands;
    const auto positive = std::find_if(terms.begin(), terms.end(), [](const Formula& t) { return !IsNegative(t); });
    if (positive != terms.end())
        std::rotate(terms.begin(), positive, positive + 1);
    std::string text = Whole(terms.front());
    for (std::size_t i = 1; i < terms.size(); ++i) {
        const Formula& term = terms[i];
        text += IsNegative(term) ? "-" + Plain(Negate(term)) : "+" + Plain(term);
    }
    return text;
}

std::string ProductText(const Formula& f)
{
    std::string text;
    for (const Formula& factor : f->operands) {
        if (!text.empty())
            text += "*";
        text += Operand(factor, factor->kind != FormulaKind::Sum && !(IsNegative(factor) && !text.empty()));
    }
    return text;
}

std::string QuotientText(const Formula& f)
{
    const Formula& numerator = f->operands[0];
    const Formula& denominator = f->operands[1];
    return Operand(numerator, numerator->kind != FormulaKind::Sum) + "/"
           + Operand(denominator, IsAtom(denominator) || denominator->kind == FormulaKind::Power);
}

std::string PowerText(const Formula& f)
{
    const Formula& exponent = f->operands[1];
    const bool negativeNumber = exponent->kind == FormulaKind::Number && exponent->value < 0
                                && IsAtomNumber(Number(-exponent->value));
    return Operand(f->operands[0], IsAtom(f->operands[0])) + "^" + Operand(exponent, IsAtom(exponent) || negativeNumber);
}

// A formula that is not negative.
std::string Plain(const Formula& f)
{
    switch (f->kind) {
    case FormulaKind::Number: return MagnitudeText(std::fabs(f->value));
    case FormulaKind::Variable: return "x";
    case FormulaKind::Sum: return SumText(f);
    case FormulaKind::Product: return ProductText(f);
    case FormulaKind::Quotient: return QuotientText(f);
    case FormulaKind::Power: return PowerText(f);
    case FormulaKind::Call: return f->function + Bracketed(Whole(f->operands.front()));
    }
    return {};
}

}  // namespace

std::string FormulaText(const Formula& f)
{
    return Whole(f);
}
