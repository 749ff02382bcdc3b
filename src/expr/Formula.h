// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An expression of the language as a tree, to work with symbolically. The constructors simplify
// as a pupil would write: constants folded, no '*1', '+0' or 'x^1', like terms and like factors
// gathered ('2*x+3*x' is '5*x', 'x*x^2' is 'x^3'), a numeric coefficient first. A negative term
// is a product with a negative coefficient; a sum is never a factor of ÷1.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class FormulaKind { Number, Variable, Sum, Product, Quotient, Power, Call };

struct FormulaNode;
using Formula = std::shared_ptr<const FormulaNode>;

struct FormulaNode {
    FormulaKind kind = FormulaKind::Number;
    double value = 0;      // a Number's value
    std::string function;  // a Call's function as typed: "sin", "exp", "sqr", …
    // Sum: the terms. Product: the factors, the coefficient first where it is not 1.
    // Quotient: numerator, denominator. Power: base, exponent. Call: the argument.
    std::vector<Formula> operands;
    std::size_t hash = 0;  // of the whole tree, so that unequal trees mostly differ at once
};

Formula Number(double value);
Formula Variable();
Formula Call(std::string function, Formula argument);
Formula Add(std::vector<Formula> terms);
Formula Subtract(const Formula& a, const Formula& b);
Formula Multiply(std::vector<Formula> factors);
Formula Negate(const Formula& f);
Formula Divide(const Formula& numerator, const Formula& denominator);
Formula Raise(const Formula& base, const Formula& exponent);

// The value of a Number; nothing for any other formula.
std::optional<double> NumberValue(const Formula& f);
bool IsNumber(const Formula& f, double value);
// The same tree (numbers compared exactly).
bool SameFormula(const Formula& a, const Formula& b);
// A number below zero, or a product or quotient whose coefficient is.
bool IsNegative(const Formula& f);
