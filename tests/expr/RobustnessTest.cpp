// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/ErrorNumbers.h"
#include "expr/Funksjonsverdi.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>

namespace {

// The error numbers a test accepts as a defined outcome. Any other nonzero Feilnr, 7 to 10
// included, makes ExpectKnownOutcome fail.
const std::set<std::int16_t> KnownErrors = {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18};

// The engine's promise for any input: a known error number, or none and a finite value.
Evaluation ExpectKnownOutcome(const std::string& expression, double x, std::int16_t radianer)
{
    // Evaluates once and checks the pair. No error needs a finite value, and an error must be one
    // in KnownErrors. The evaluation is returned so callers can count how many reached a value.
    const Evaluation evaluation = Funksjonsverdi(expression, x, radianer);
    if (evaluation.Feilnr == ErrorNumber::None)
        EXPECT_TRUE(std::isfinite(evaluation.value)) << "'" << expression << "' at " << x;
    else
        EXPECT_TRUE(KnownErrors.contains(evaluation.Feilnr)) << "'" << expression << "' gave " << evaluation.Feilnr;
    return evaluation;
}

// Builds count copies of piece; the reserve keeps the 50000-copy texts below from growing step by
// step.
std::string Repeated(std::string_view piece, std::size_t count)
{
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

}  // namespace

// Joins up to 24 tokens into a text. Tokens such as "atan" or "E3" make the text longer than its
// token count, and unbalanced brackets, stray letters and tabs are as likely as valid forms.
TEST(Robustness, RandomTextsFromTheLanguagesAlphabet)
{
    // Tokens of the typed language, in both cases, with blanks and a few strangers.
    const std::array<std::string, 42> tokens = {
        "0", "1", "2", "3", "5", "9", ".", ",", "E", "e", "+", "-", "÷", "*", "/", "^", "(", ")",
        "(", ")", "x", "X", "pi", "PI", "cos", "SIN", "tan", "atan", "Asin", "acos", "exp", "log",
        "sqr", "abs", " ", "÷", "x", "2", "Y", "æ", "\t", "E3"};
    // The x values include signed zero, the largest finite double, NaN and both infinities, so the
    // substitution of x into the text meets values that have no ordinary decimal form.
    const std::array<double, 12> xs = {0.0, -0.0, 2.0, -0.5, 1e-300, -1e300, 1e300, 1.7976931348623157e308,
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), 89.999999};
    // A fixed seed gives the same 100000 texts on every run, so a failure can be reproduced.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<std::size_t> pickToken(0, tokens.size() - 1);
    std::uniform_int_distribution<std::size_t> pickLength(0, 24);
    std::uniform_int_distribution<std::size_t> pickX(0, xs.size() - 1);
    // The angle flag is drawn from -1 to 2, which takes in 0 and 1 as the other tests use them and
    // also values beyond them.
    std::uniform_int_distribution<int> pickRadianer(-1, 2);
    for (int n = 0; n < 100000; ++n) {
        std::string expression;
        for (std::size_t length = pickLength(random); length > 0; --length)
            expression += tokens[pickToken(random)];
        ExpectKnownOutcome(expression, xs[pickX(random)], static_cast<std::int16_t>(pickRadianer(random)));
        // Stops at the first failing text instead of reporting up to 100000 of them.
        if (HasFailure())
            return;
    }
}

// Well-formed random expressions, so that the arithmetic and its faults are reached as well.
class RandomExpression {
public:
    explicit RandomExpression(unsigned seed) : random_(seed) {}

    std::string Next(int depth)
    {
        static const std::array<const char*, 10> functions = {
            "cos", "sin", "tan", "atan", "asin", "acos", "exp", "log", "sqr", "abs"};
        static const std::array<const char*, 5> operators = {"+", "-", "*", "/", "^"};
        // The numbers are written in typed forms: a comma decimal, an E exponent, ÷ as the
        // exponent's minus, and pi.
        static const std::array<const char*, 7> numbers = {"0", "1", "2,5", "0.5", "1E3", "3E÷2", "pi"};
        // At depth zero only cases 0 to 2 can be picked, all leaves, so the recursion ends.
        // Numbers have two cases, so they come twice as often as x. Case 4 puts the typed minus ÷
        // in front, and the default case joins two subexpressions with an operator.
        switch (depth <= 0 ? Pick(3) : Pick(7)) {
        case 0:
            return "x";
        case 1:
        case 2:
            return numbers[Pick(numbers.size())];
        case 3:
            return std::string(functions[Pick(functions.size())]) + "(" + Next(depth - 1) + ")";
        case 4:
            return "÷" + Next(depth - 1);
        case 5:
            return "(" + Next(depth - 1) + ")";
        default:
            return Next(depth - 1) + operators[Pick(operators.size())] + Next(depth - 1);
        }
    }

    // x lies between -1000 and 1000, mostly outside the domain of asin, acos and log. That is one
    // way the faults are reached.
    double X() { return std::uniform_real_distribution<double>(-1000.0, 1000.0)(random_); }

private:
    // Every caller passes an array size of at least 3, so the upper bound count - 1 is never
    // negative.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }

    std::mt19937 random_;
};

TEST(Robustness, RandomWellFormedExpressions)
{
    RandomExpression generator(3);
    int evaluated = 0;
    for (int n = 0; n < 50000; ++n) {
        const Evaluation evaluation
            = ExpectKnownOutcome(generator.Next(5), generator.X(), static_cast<std::int16_t>(n % 2));
        if (evaluation.Feilnr == ErrorNumber::None)
            ++evaluated;
    }
    EXPECT_GT(evaluated, 10000);  // the texts must mostly reach a value, or the test proves little
}

TEST(Robustness, RandomBytesAreRejectedOrEvaluated)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pickByte(0, 255);
    for (int n = 0; n < 20000; ++n) {
        // Lengths cycle from 0 to 29, so the empty text comes first. Bytes may include NUL, which
        // the std::string keeps as part of its length.
        std::string expression(static_cast<std::size_t>(n % 30), '\0');
        for (char& c : expression)
            c = static_cast<char>(pickByte(random));
        ExpectKnownOutcome(expression, 1.5, 1);
    }
}

// x is 3 and the flag is 1 throughout. The results follow from this. 11000 copies of sqr(x*x) each
// give sqr(9) = 3, for 33000. abs(÷x) is abs(-3) = 3. The 30000 minus signs cancel, since
// (-1)^30000 = 1. The 32001-digit number stays under the 32767-character limit that Tallengde has.
TEST(Robustness, TextsOfAHundredThousandCharactersGiveTheirValues)
{
    struct Case {
        std::string expression;
        double value;
    };
    const Case cases[] = {
        {Repeated("(", 50000) + "x" + Repeated(")", 50000), 3},
        {"1" + Repeated("+1", 50000), 50001},
        {"x" + Repeated("*1", 50000), 3},
        {"x" + Repeated("^1", 50000), 3},
        {"x" + Repeated("/1", 50000), 3},
        {Repeated("abs(", 20000) + "÷x" + Repeated(")", 20000), 3},
        {Repeated("sqr(x*x)+", 11000) + "0", 33000},
        {Repeated("÷(", 30000) + "x" + Repeated(")", 30000), 3},
        {Repeated("0", 32000) + "3", 3},
    };
    for (const Case& c : cases) {
        // Both value and error are checked, so a zero value with an error cannot pass.
        const Evaluation evaluation = Funksjonsverdi(c.expression, 3, 1);
        EXPECT_EQ(evaluation.value, c.value) << c.expression.substr(0, 20);
        EXPECT_EQ(evaluation.Feilnr, ErrorNumber::None) << c.expression.substr(0, 20);
    }
}

TEST(Robustness, TextsOfAHundredThousandCharactersGiveTheirErrors)
{
    struct Case {
        std::string expression;
        std::int16_t error;
    };
    // Examples: 33000 copies of "(x)" put groups side by side with nothing between them, and "x*"
    // repeated ends on an operator, which leaves no operand.
    const Case cases[] = {
        {Repeated("(", 100000), ErrorNumber::Brackets},
        {Repeated(")", 100000), ErrorNumber::Brackets},
        {Repeated("(x)", 33000), ErrorNumber::MissingOperator},
        {Repeated("x*", 50000), ErrorNumber::MissingNumber},
        {Repeated("9", 100000), ErrorNumber::TooLarge},
        {"." + Repeated("0", 99999) + "1", ErrorNumber::TooLarge},  // too long for the digit count
        {Repeated("x^x^", 25000) + "x", ErrorNumber::PowerFault},
    };
    for (const Case& c : cases) {
        // Only the error number is compared; the value that comes with an error is not checked.
        EXPECT_EQ(Funksjonsverdi(c.expression, 3, 1).Feilnr, c.error) << c.expression.substr(0, 20);
    }
}
