// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/GroupReduction.h"

#include "expr/ErrorNumbers.h"
#include "expr/FunctionTable.h"
#include "expr/TextOperations.h"
#include "platform/Conversions.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

bool Fail(std::int16_t errorNumber, std::int16_t& feilnr)
{
    feilnr = errorNumber;
    return false;
}

// The number after a 1-based position: the number that starts right behind it.
double NumberAfter(std::string_view text, std::size_t pos)
{
    return LeadingNumber(text.substr(std::min(pos, text.size())));
}

// Each name with its number is replaced by the value; a sign "-" in front of the name
// belongs to the call, so '-COS2' is the negated cosine.
bool ApplyFunctions(std::string& group, double angleFactor, std::int16_t& feilnr)
{
    for (std::size_t i = 1; i <= group.size(); ++i) {
        const EngineFunction* function = FunctionAt(group, i);
        if (function == nullptr)
            continue;
        const std::size_t nameLength = function->name.size();
        const double value = function->value(NumberAfter(group, i + nameLength - 1), angleFactor);
        if (!std::isfinite(value))
            return Fail(function->fault, feilnr);
        const bool signedCall = i > 1 && CharAt(group, i - 1) == '-';
        if (i > 1 && !signedCall && !ErRegnetegn(group, i - 1))
            return Fail(ErrorNumber::MissingOperator, feilnr);
        const std::size_t argumentLength = static_cast<std::size_t>(Tallengde(group, i + nameLength, feilnr));
        if (feilnr != ErrorNumber::None)
            return false;
        if (argumentLength == 0)
            return Fail(ErrorNumber::NotUnderstood, feilnr);
        if (signedCall)
            group = Erstatt(std::move(group), i - 1, 1 + nameLength + argumentLength, TallTekst(-value));
        else
            group = Erstatt(std::move(group), i, nameLength + argumentLength, TallTekst(value));
    }
    return true;
}

// The value of `left op right`, or the error number of its fault.
struct Outcome {
    double value = 0.0;
    std::int16_t fault = ErrorNumber::None;
};

Outcome Power(double left, double right)
{
    const double value = std::pow(left, right);
    return {value, std::isfinite(value) ? ErrorNumber::None : ErrorNumber::PowerFault};
}

Outcome ProductOrQuotient(char op, double left, double right)
{
    if (op == '*') {
        const double value = left * right;
        return {value, std::isfinite(value) ? ErrorNumber::None : ErrorNumber::TooLarge};
    }
    if (right == 0.0)
        return {0.0, ErrorNumber::DivisionByZero};
    const double value = left / right;
    return {value, std::isfinite(value) ? ErrorNumber::None : ErrorNumber::TooLarge};
}

// One left-to-right scan for the operators `isOperator` accepts: each `left op right` is replaced
// by its value's text and the scan resumes at that value, so the operators associate to the left.
template <typename IsOperator, typename Compute>
bool ReduceOperators(std::string& group, IsOperator isOperator, Compute compute, std::int16_t& feilnr)
{
    std::size_t lastOperator = 0;
    for (std::size_t i = 1; i <= group.size(); ++i) {
        const char c = CharAt(group, i);
        if (isOperator(c)) {
            const Outcome outcome = compute(c, NumberAfter(group, lastOperator), NumberAfter(group, i));
            if (outcome.fault != ErrorNumber::None)
                return Fail(outcome.fault, feilnr);
            const auto rightLength = static_cast<std::size_t>(Tallengde(group, i + 1, feilnr));
            group = Erstatt(std::move(group), lastOperator + 1, i - lastOperator + rightLength,
                            TallTekst(outcome.value));
            i = lastOperator;
        }
        if (ErRegnetegn(group, i))
            lastOperator = i;
    }
    return true;
}

bool ReduceSums(std::string& group, std::int16_t& feilnr)
{
    double sum = LeadingNumber(group);
    for (std::size_t i = 1; i <= group.size(); ++i) {
        const char c = CharAt(group, i);
        if (c == 'p')
            sum += NumberAfter(group, i);
        else if (c == 'm')
            sum -= NumberAfter(group, i);
    }
    if (!std::isfinite(sum))
        return Fail(ErrorNumber::TooLarge, feilnr);
    group = TallTekst(sum);
    return true;
}

}  // namespace

bool ReduceGroup(std::string& group, double angleFactor, std::int16_t& feilnr)
{
    return ApplyFunctions(group, angleFactor, feilnr) && CheckNumbersAndOperators(group, feilnr)
        && ReduceOperators(group, [](char c) { return c == '^'; },
                           [](char, double left, double right) { return Power(left, right); }, feilnr)
        && ReduceOperators(group, [](char c) { return c == '*' || c == '/'; }, ProductOrQuotient, feilnr)
        && ReduceSums(group, feilnr);
}

// The group must now be numbers separated by single operators.
bool CheckNumbersAndOperators(std::string_view group, std::int16_t& feilnr)
{
    for (std::size_t i = 1;; ++i) {
        const auto length = static_cast<std::size_t>(Tallengde(group, i, feilnr));
        if (length == 0)
            feilnr = ErrorNumber::MissingNumber;
        i += length;
        if (i > group.size())
            return feilnr == ErrorNumber::None;
        if (!ErRegnetegn(group, i) && !ErTalltegn(group, i))
            feilnr = ErrorNumber::NotUnderstood;  // this replaces a missing number found just before
        if (feilnr != ErrorNumber::None)
            return false;
    }
}

// A reduced group may stand after an operator, a "(" or a function name, and before an
// operator or a ")": '2(X)' and '(X)(X)' lack an operator. Positions are 1-based.
bool NeighboursAllowed(std::string_view text, std::size_t open, std::size_t close)
{
    if (open > 1) {
        const char before = CharAt(text, open - 1);
        if (!ErRegnetegn(text, open - 1) && before != '(' && !(before >= 'A' && before <= 'Z'))
            return false;
    }
    if (close < text.size())
        return ErRegnetegn(text, close + 1) || CharAt(text, close + 1) == ')';
    return true;
}
