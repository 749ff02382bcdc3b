// SPDX-License-Identifier: GPL-3.0-or-later
#include "DifferentialCases.h"
#include "EngineCases.h"
#include "expr/CompiledExpression.h"
#include "expr/FaultPlace.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <random>
#include <string>

namespace {

struct Place {
    const char* typed;
    std::size_t position;
    std::size_t length;
    FaultHint hint;
};

const Place Places[] = {
    // A missing operator: before the bracket, x, pi or name that follows a number, x or ")".
    {"2x", 2, 1, FaultHint::Multiply},
    {"3(x+1)", 2, 1, FaultHint::Multiply},
    {"(x+1)(x-1)", 6, 1, FaultHint::Multiply},
    {"(x)2", 4, 1, FaultHint::Multiply},
    {"2pi", 2, 2, FaultHint::Multiply},
    {"2sin(x)", 2, 3, FaultHint::Multiply},
    {"xsin(x)", 2, 3, FaultHint::Multiply},
    {"2*x^2-3x+1", 8, 1, FaultHint::Multiply},
    {"x÷1", 2, 1, FaultHint::SignIsNoDivision},
    // Brackets: a ")" without "(", and the "(" left open.
    {"x)", 2, 1, FaultHint::None},
    {"2*(x+1))", 8, 1, FaultHint::None},
    {"sin(x+1", 4, 1, FaultHint::None},
    {"(2*(x+1)", 1, 1, FaultHint::None},
    // A missing number: where it should stand, or the operator that ends the text without one.
    {"()", 2, 1, FaultHint::None},
    {"2+", 2, 1, FaultHint::None},
    {"2*x+(3+)", 8, 1, FaultHint::None},
    {"2**3", 3, 1, FaultHint::Power},
    {"-x^2+4", 1, 1, FaultHint::NegativeSign},
    {"2*-x", 3, 1, FaultHint::NegativeSign},
    {"2*.", 3, 1, FaultHint::None},
    // What the engine does not know: a letter, a word, a character.
    {"2*y", 3, 1, FaultHint::OnlyVariableX},
    {"cot(x)", 1, 3, FaultHint::KnownFunctions},
    {"ln(x)", 1, 2, FaultHint::KnownFunctions},
    {"2æ", 2, 1, FaultHint::None},
    {"x²", 2, 1, FaultHint::Power},
    {"2π", 2, 1, FaultHint::PiCharacter},
    {"√x", 1, 1, FaultHint::SquareRoot},
    {"2·x", 2, 1, FaultHint::Multiply},
    {"6:2", 2, 1, FaultHint::Divide},
    {"x−1", 2, 1, FaultHint::MinusCharacter},
    {"y=2*x", 1, 1, FaultHint::OnlyVariableX},
    {"2*x=4", 4, 1, FaultHint::WithoutEquals},
    {"sin", 1, 3, FaultHint::FunctionArgument},
    {"sin+1", 1, 3, FaultHint::FunctionArgument},
    // Signs and decimal signs inside a number.
    {"5÷3", 2, 1, FaultHint::SignIsNoDivision},
    {"2÷sin(x)", 2, 1, FaultHint::SignIsNoDivision},
    {"1,2,3", 4, 1, FaultHint::None},
    // Positions count characters, not bytes, and blanks are characters of the box.
    {"÷x+ææ", 4, 1, FaultHint::None},
    {"÷ 2 x", 5, 1, FaultHint::Multiply},
    {"2 * s in", 5, 4, FaultHint::FunctionArgument},
    // The innermost bracket is read first, as the engine reads it: its fault is the one reported.
    {"2*y+(3+)", 8, 1, FaultHint::None},
    {"2x+(3+)", 2, 1, FaultHint::Multiply},  // x is a bracket of its own, and the first
};

}  // namespace

TEST(LocateFault, PointsAtTheFaultTheEngineMeetsFirst)
{
    for (const Place& p : Places) {
        const std::optional<ExpressionFault> fault = LocateFault(p.typed);
        ASSERT_TRUE(fault.has_value()) << p.typed;
        EXPECT_EQ(fault->position, p.position) << p.typed;
        EXPECT_EQ(fault->length, p.length) << p.typed;
        EXPECT_EQ(static_cast<int>(fault->hint), static_cast<int>(p.hint)) << p.typed;
    }
}

TEST(LocateFault, NothingWhereTheFormIsSoundOrTheTextEmpty)
{
    for (const char* sound : {"", "   ", "2*x^2-3*sin(x)", "log(0)", "1/0", "sqr(÷1)", "÷sin(x)", "2^÷x",
                              "E X P(X)", "2 3", "sin x^2", "(((x)))", "2E÷3", "÷(x+1)"})
        EXPECT_FALSE(LocateFault(sound).has_value()) << sound;
}

namespace {

constexpr std::int16_t LastFormError = ErrorNumber::SecondPoint;

// A sign before a function's name joins the function's value, whose own sign then decides how the
// characters before it read: '2÷SIN(X)' is refused where sin x > 0 and reads 2,909… where
// sin x < 0, and '÷÷LOG(X)' the other way round. LocateFault takes the value as positive.
bool SignedCallAfterNumberOrSign(std::string_view expression)
{
    std::string text(expression);
    std::erase(text, ' ');
    for (std::size_t at = text.find("÷"); at != std::string::npos; at = text.find("÷", at + 1)) {
        const bool name = at + 2 < text.size() && std::isalpha(static_cast<unsigned char>(text[at + 2]));
        const char before = at > 0 ? text[at - 1] : ' ';
        const bool afterNumber = std::isdigit(static_cast<unsigned char>(before))
            || std::string_view(".,Ee").find(before) != std::string_view::npos;
        const bool afterSign = at >= 2 && text.compare(at - 2, 2, "÷") == 0;
        if (name && (afterNumber || afterSign))
            return true;
    }
    return false;
}

// A fault of form is found exactly where the engine refuses the form: where it gives one of the
// numbers 1 to 6, and not where it gives a value. Texts whose form the engine judges by values are
// left out, those that are refused for their form at one x or angle mode and have a value at
// another: in '2÷SIN(X)' the sign of sin x decides whether 2 and −sin x are read as one number or
// as a sign inside one. So are x that are no numbers, which no graph has.
void ExpectFoundWhereTheEngineRefusesTheForm(const std::string& expression, std::vector<double> xs)
{
    std::erase_if(xs, [](double x) { return !std::isfinite(x); });
    if (expression.find_first_not_of(' ') == std::string::npos || SignedCallAfterNumberOrSign(expression))
        return;
    bool refused = false;
    bool valued = false;
    for (const std::int16_t radianer : {std::int16_t{0}, std::int16_t{1}}) {
        std::vector<double> values(xs.size());
        std::vector<std::int16_t> errors(xs.size());
        CompiledExpression(expression, radianer).EvaluateAll(xs, values, errors);
        for (const std::int16_t error : errors) {
            refused = refused || (error != ErrorNumber::None && error <= LastFormError);
            valued = valued || error == ErrorNumber::None;
        }
    }
    if (refused && valued)
        return;
    const bool found = LocateFault(expression).has_value();
    if (refused) {
        EXPECT_TRUE(found) << "'" << expression << "' is refused for its form";
    }
    if (valued) {
        EXPECT_FALSE(found) << "'" << expression << "' has a value";
    }
}

}  // namespace

TEST(LocateFault, FindsAFaultExactlyWhereTheEngineRefusesTheForm)
{
    for (const auto& table : EngineCases::AllTables)
        for (const EngineCases::Case& c : table)
            if (std::isfinite(c.x) && *c.expression != '\0' && c.error <= LastFormError) {
                EXPECT_EQ(LocateFault(c.expression).has_value(), c.error != ErrorNumber::None) << c;
            }
    const std::vector<double> xs = {2, -2, 0.5, -0.5, 0, 1e20, -1e-20, 90};
    for (const char* expression : SpliceExpressions)
        ExpectFoundWhereTheEngineRefusesTheForm(expression, xs);
    DifferentialCases cases(20260127);
    for (int n = 0; n < 5000 && !HasFailure(); ++n) {
        const std::string expression = cases.Expression();
        // A whole number and a fraction: the text of the one splices into a number before it,
        // the other's decimal sign makes a second one in '1.5E(X)'.
        std::vector<double> randomXs = {2, 0.5};
        for (int k = 0; k < 4; ++k)
            randomXs.push_back(cases.X());
        ExpectFoundWhereTheEngineRefusesTheForm(expression, randomXs);
    }
}
