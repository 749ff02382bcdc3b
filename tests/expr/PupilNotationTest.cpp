// SPDX-License-Identifier: GPL-3.0-or-later
#include "DifferentialCases.h"
#include "EngineCases.h"
#include "expr/CurveSampler.h"
#include "expr/FaultPlace.h"
#include "expr/PupilNotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double E = std::numbers::e;

// What a pupil types, the language text it becomes, and the value the school formula means.
struct Conversion {
    const char* typed;
    const char* language;
    double (*school)(double x);
};

const Conversion Conversions[] = {
    // A product without its sign.
    {"2x", "2*x", [](double x) { return 2 * x; }},
    {"3(x+1)", "3*(x+1)", [](double x) { return 3 * (x + 1); }},
    {"(x+1)(x-1)", "(x+1)*(x-1)", [](double x) { return (x + 1) * (x - 1); }},
    {"2pi*x", "2*pi*x", [](double x) { return 2 * Pi * x; }},
    {"3sin(x)", "3*sin(x)", [](double x) { return 3 * std::sin(x); }},
    {"x(x+1)", "x*(x+1)", [](double x) { return x * (x + 1); }},
    {"2x^2-3x+1", "2*x^2-3*x+1", [](double x) { return 2 * x * x - 3 * x + 1; }},
    {"3(x+1)(x-2)", "3*(x+1)*(x-2)", [](double x) { return 3 * (x + 1) * (x - 2); }},
    {"(x+1)x", "(x+1)*x", [](double x) { return (x + 1) * x; }},
    {"xx", "x*x", [](double x) { return x * x; }},
    {"2 x", "2* x", [](double x) { return 2 * x; }},
    {"sin(x)cos(x)", "sin(x)*cos(x)", [](double x) { return std::sin(x) * std::cos(x); }},
    {"2E3x", "2E3*x", [](double x) { return 2000 * x; }},
    // Raised digits and signs.
    {"x²-4", "x^2-4", [](double x) { return x * x - 4; }},
    {"x³", "x^3", [](double x) { return x * x * x; }},
    {"x⁻¹", "x^(÷1)", [](double x) { return 1 / x; }},
    {"x¹⁰", "x^10", [](double x) { return std::pow(x, 10); }},
    {"2ˣ", "2^x", [](double x) { return std::pow(2, x); }},
    {"x²(x+1)", "x^2*(x+1)", [](double x) { return x * x * (x + 1); }},
    {"x²3", "x^2*3", [](double x) { return 3 * x * x; }},
    {"x⁻²", "x^(÷2)", [](double x) { return 1 / (x * x); }},
    {"sin²(x)", "sin(x)^2", [](double x) { return std::sin(x) * std::sin(x); }},
    {"sin⁻¹(x)", "asin(x)", [](double x) { return std::asin(x); }},
    // Euler's number; the exponent mark of a number stays one.
    {"e", "exp(1)", [](double) { return E; }},
    {"e^x", "exp(x)", [](double x) { return std::exp(x); }},
    {"E^x", "exp(x)", [](double x) { return std::exp(x); }},
    {"eˣ", "exp(x)", [](double x) { return std::exp(x); }},
    {"e^(0,05*x)", "exp(0,05*x)", [](double x) { return std::exp(0.05 * x); }},
    {"100e^(0,05x)", "100*exp(0,05*x)", [](double x) { return 100 * std::exp(0.05 * x); }},
    {"2e^x", "2*exp(x)", [](double x) { return 2 * std::exp(x); }},
    {"xe^x", "x*exp(x)", [](double x) { return x * std::exp(x); }},
    {"e^-x^2", "exp(÷x^2)", [](double x) { return std::exp(-x * x); }},
    {"e⁻ˣ", "exp(÷x)", [](double x) { return std::exp(-x); }},
    {"-e^x", "÷exp(x)", [](double x) { return -std::exp(x); }},
    {"e^sin(x)", "exp(sin(x))", [](double x) { return std::exp(std::sin(x)); }},
    {"ex", "exp(1)*x", [](double x) { return E * x; }},
    {"e(x+1)", "exp(1)*(x+1)", [](double x) { return E * (x + 1); }},
    {"e^2x", "exp(2)*x", [](double x) { return std::exp(2) * x; }},  // the power's operand is the 2, as in 2^2x
    {"e^x^2", "exp(x)^2", [](double x) { return std::exp(2 * x); }},  // powers go from the left
    {"e^e", "exp(exp(1))", [](double) { return std::exp(E); }},
    {"e^÷x", "exp(1)^÷x", [](double x) { return x / E; }},  // a typed ÷ keeps its meaning: (e^−1)·x
    {"2e3", "2e3", [](double) { return 2000.0; }},
    {"1,5E÷4", "1,5E÷4", [](double) { return 1.5e-4; }},
    {"2e-3", "2e÷3", [](double) { return 0.002; }},
    {"2E+3", "2E+3", [](double) { return 5.0; }},  // the language's own reading: 2E plus 3
    {"2e-x", "2*exp(1)-x", [](double x) { return 2 * E - x; }},
    // Names of functions and constants.
    {"ln(x)", "log(x)", [](double x) { return std::log(x); }},
    {"lnx", "logx", [](double x) { return std::log(x); }},
    {"lg(x)", "(log(x))/(log(10))", [](double x) { return std::log10(x); }},
    {"lg(100)", "(log(100))/(log(10))", [](double) { return 2.0; }},
    {"2lg(x)", "2*(log(x))/(log(10))", [](double x) { return 2 * std::log10(x); }},
    {"lg(x)^2", "((log(x))/(log(10)))^2", [](double x) { return std::log10(x) * std::log10(x); }},
    {"1/lg(x)", "1/((log(x))/(log(10)))", [](double x) { return 1 / std::log10(x); }},
    {"-lg(x)", "÷(log(x))/(log(10))", [](double x) { return -std::log10(x); }},
    {"sqrt(x)", "sqr(x)", [](double x) { return std::sqrt(x); }},
    {"√(x+1)", "sqr(x+1)", [](double x) { return std::sqrt(x + 1); }},
    {"√x", "sqr(x)", [](double x) { return std::sqrt(x); }},
    {"√2", "sqr(2)", [](double) { return std::sqrt(2.0); }},
    {"2√x", "2*sqr(x)", [](double x) { return 2 * std::sqrt(x); }},
    {"√√x", "sqr(sqr(x))", [](double x) { return std::sqrt(std::sqrt(x)); }},
    {"π", "pi", [](double) { return Pi; }},
    {"sin(2πx)", "sin(2*pi*x)", [](double x) { return std::sin(2 * Pi * x); }},
    {"arcsin(x)", "asin(x)", [](double x) { return std::asin(x); }},
    {"arctan(x)", "atan(x)", [](double x) { return std::atan(x); }},
    {"sin^2(x)", "sin(x)^2", [](double x) { return std::sin(x) * std::sin(x); }},
    {"cos^-1(x)", "acos(x)", [](double x) { return std::acos(x); }},
    {"ln²(x)", "log(x)^2", [](double x) { return std::log(x) * std::log(x); }},
    {"ln^-1(x)", "log(x)^÷1", [](double x) { return 1 / std::log(x); }},  // the inverse only of sin, cos and tan
    {"|x-1|+2", "abs(x-1)+2", [](double x) { return std::fabs(x - 1) + 2; }},
    {"2|x|", "2*abs(x)", [](double x) { return 2 * std::fabs(x); }},
    {"||x|-1|", "abs(abs(x)-1)", [](double x) { return std::fabs(std::fabs(x) - 1); }},
    // Other signs of operations and brackets.
    {"2·x", "2*x", [](double x) { return 2 * x; }},
    {"2×x", "2*x", [](double x) { return 2 * x; }},
    {"2⋅x", "2*x", [](double x) { return 2 * x; }},
    {"6:2*x", "6/2*x", [](double x) { return 3 * x; }},
    {"[x+1]*2", "(x+1)*2", [](double x) { return (x + 1) * 2; }},
    // Minus signs of every kind: a sign where only a sign can stand, else a subtraction.
    {"−x^2+4", "÷x^2+4", [](double x) { return -x * x + 4; }},
    {"-x^2+4", "÷x^2+4", [](double x) { return -x * x + 4; }},
    {"–x+1", "÷x+1", [](double x) { return -x + 1; }},
    {"x−1", "x-1", [](double x) { return x - 1; }},
    {"x–1", "x-1", [](double x) { return x - 1; }},
    {"2^-x", "2^(÷x)", [](double x) { return std::pow(2, -x); }},
    {"2^−x", "2^(÷x)", [](double x) { return std::pow(2, -x); }},
    {"2^-3", "2^÷3", [](double) { return 0.125; }},
    {"2^-x^2", "2^(÷x^2)", [](double x) { return std::pow(2, -x * x); }},
    {"2^-(x+1)", "2^(÷(x+1))", [](double x) { return std::pow(2, -(x + 1)); }},
    {"2^÷x", "2^÷x", [](double x) { return x / 2; }},  // the language's own sign: (2^−1)·x
    {"x^-1", "x^÷1", [](double x) { return 1 / x; }},
    {"2*-x", "2*÷x", [](double x) { return -2 * x; }},
    {"x/-2", "x/÷2", [](double x) { return -x / 2; }},
    {"2/-x", "2/(÷x)", [](double x) { return -2 / x; }},
    {"-2^2", "÷(2^2)", [](double) { return -4.0; }},
    {"-sin(x)^2", "÷(sin(x)^2)", [](double x) { return -std::sin(x) * std::sin(x); }},
    {"-(x+1)", "÷(x+1)", [](double x) { return -(x + 1); }},
    {"sin(-x)", "sin(÷x)", [](double x) { return -std::sin(x); }},
    {"sin -x", "sin (÷x)", [](double x) { return -std::sin(x); }},
    {"x--1", "x-÷1", [](double x) { return x + 1; }},
    {"x*(-2)^2", "x*(÷2)^2", [](double x) { return 4 * x; }},
    {"exp( -x)", "exp( ÷x)", [](double x) { return std::exp(-x); }},
    // The function's name before the expression, and the blanks of a document.
    {"y=2x+1", "2*x+1", [](double x) { return 2 * x + 1; }},
    {"f(x) = x^2", "x^2", [](double x) { return x * x; }},
    {"2\u00A0+\u2009x", "2 + x", [](double x) { return 2 + x; }},
};

void ExpectSchoolValues(const std::string& language, const Conversion& c)
{
    const CurveSampler sampler(language, true);
    for (const double x : {-1.5, 0.5, 1.5, 2.5}) {
        const double school = c.school(x);
        const std::optional<double> value = sampler.At(x);
        if (!std::isfinite(school)) {
            EXPECT_FALSE(value.has_value()) << c.typed << " at " << x;
            continue;
        }
        ASSERT_TRUE(value.has_value()) << c.typed << " at " << x;
        EXPECT_NEAR(*value, school, 1e-12 * std::max(1.0, std::fabs(school))) << c.typed << " at " << x;
    }
}

}  // namespace

TEST(PupilNotation, SchoolNotationBecomesTheLanguageWithTheSchoolValues)
{
    for (const Conversion& c : Conversions) {
        const std::string language = PupilNotationToLanguage(c.typed);
        EXPECT_EQ(language, c.language) << c.typed;
        ExpectSchoolValues(language, c);
        // The box shows the converted text: taking it again changes nothing.
        EXPECT_EQ(PupilNotationToLanguage(language), language) << c.typed;
    }
}

namespace {

// Whether every E of the text is in exp or the exponent mark of a number: after a digit or a
// decimal sign and before one, "÷" or "+", blanks passed over as the language passes them over.
// Any other E is Euler's number to a pupil and the language's 0, or has a minus as its sign.
bool EOnlyInExpAndExponents(std::string_view expression)
{
    std::string text;
    for (const char c : expression)
        if (c != ' ')
            text += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    for (std::size_t at = text.find("EXP"); at != std::string::npos; at = text.find("EXP", at))
        text.replace(at, 3, "#");
    const auto digitOrPoint = [&text](std::size_t i) {
        return i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.' || text[i] == ',');
    };
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == 'E'
            && !(i > 0 && digitOrPoint(i - 1)
                 && (digitOrPoint(i + 1) || (text.compare(i + 1, 2, "÷") == 0 && digitOrPoint(i + 3))
                     || text.compare(i + 1, 1, "+") == 0)))
            return false;
    return true;
}

// A text of the language stays as it is, unless it has an E that a pupil reads as Euler's number.
void ExpectLanguageKept(const std::string& expression)
{
    const std::string converted = PupilNotationToLanguage(expression);
    if (EOnlyInExpAndExponents(expression))
        EXPECT_EQ(converted, expression);
    else
        EXPECT_NE(converted, expression);
}

// Accepted by the engine at one of the x at least, in radians or in degrees.
bool Accepted(const std::string& expression, std::initializer_list<double> xs)
{
    for (const bool radianer : {true, false}) {
        const CurveSampler sampler(expression, radianer);
        for (const double x : xs)
            if (sampler.At(x))
                return true;
    }
    return false;
}

}  // namespace

TEST(PupilNotation, TheEnginesTextsOfTheLanguageStayAsTheyAre)
{
    int kept = 0;
    // Refused for a value and sound in form: '2log(0)' is refused for log 0 before its missing
    // operator is seen, and is no text of the language.
    for (const auto& table : EngineCases::AllTables)
        for (const EngineCases::Case& c : table)
            if (c.error == ErrorNumber::None || (c.error > ErrorNumber::SecondPoint && !LocateFault(c.expression))) {
                ExpectLanguageKept(c.expression);
                ++kept;
            }
    for (const char* expression : SpliceExpressions)
        if (Accepted(expression, {2, -0.5, 0.5})) {
            ExpectLanguageKept(expression);
            ++kept;
        }
    DifferentialCases cases(20261212);
    for (int n = 0; n < 3000; ++n) {
        const std::string expression = cases.Expression();
        if (Accepted(expression, {cases.X(), cases.X(), 2})) {
            ExpectLanguageKept(expression);
            ++kept;
        }
    }
    EXPECT_GT(kept, 1000);  // the random texts must mostly be accepted, or the test proves little
}

// Pupils type anything; each text comes through, and the text the box then shows is taken as it is.
TEST(PupilNotation, AnyTextComesThroughAndIsThenTakenAsItIs)
{
    const std::vector<std::string> pieces = {
        "2", "0,5", ".", "x", "X", "e", "E", "pi", "π", "(", ")", "[", "]", "|", "+", "-", "−", "–", "*", "·", "×",
        "/", ":", "^", "÷", "²", "³", "⁻", "¹", "ˣ", "√", "sin", "ln", "lg", "sqrt", "exp", "abs", "y", "=", " ",
        "\u00A0", "æ", "\xC3", "\xB7", "E3", "1E", "sin⁻¹", "f(x)="};
    std::mt19937 random(20260127);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 16);
    for (int n = 0; n < 20000 && !HasFailure(); ++n) {
        std::string typed;
        for (int k = length(random); k > 0; --k)
            typed += pieces[pick(random)];
        const std::string language = PupilNotationToLanguage(typed);
        EXPECT_EQ(PupilNotationToLanguage(language), language) << typed;
    }
}
