// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cases for comparing the compiled evaluator with the text engine: the texts where computed
// numbers are spliced into others, random typed expressions from the whole language, malformed
// ones included, and values of x where texts and rounding are at their most delicate.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

// The texts where a computed number meets the text around it: x's own signs and exponents, signs
// before groups and names, a negative result after a name, exponents built from groups.
inline const char* const SpliceExpressions[] = {
    "2E(X)", "2E÷(X)", "X", "÷X", "÷X^2", "÷(X+1)", "SIN(X)", "SIN(÷X)", "÷SIN(X)", "2÷SIN(X)", "2*÷SIN(X)",
    "÷SIN(X)COS(X)", "÷SIN(X)*COS(X)", "÷SIN2COS(X)", "SIN X^2", "SIN(X)^2", "2^÷X", "2^(÷X)", "ABS(X)E3",
    "(X)E3", "X E 2", "1E(X)", "XE", "PIX", "EXP(X)", "E X P(X)", "E(X)", "Y(X)", "Q÷SIN(X)", "2+÷COS X",
    "ATAN(X)", "ASIN(X)", "ACOS(X)", "ACOS(÷X)", "TAN(X)", "LOG(X)", "SQR(X)", "1/X", "0^X", "X^X", "X^0.5",
    "(X)(X)", "2(X)", "X2", "2X", "÷(X)^2", "÷÷X", "X÷1", "EXP(X)*1E300", "(X*1E300)*1E10", "1E308*10+X",
    "÷ABS(X)",
    // 1.79769313486231E+308 * 1.000000000000003 is a double whose 15-digit text is too large to read.
    "1/(X*1E308*1.000000000000003)", "(X*1E308*1.000000000000003)^0", "SIN(X*1E308*1.000000000000003)",
    "(X*1E308*1.000000000000003)/0", "((X*1E308*1.000000000000003))", "(X*1E308*1.000000000000003)-X",
    // Its group faults before the division does.
    "((X*1E308*1.000000000000003))+X/0",
    "X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X",
};

class DifferentialCases {
public:
    explicit DifferentialCases(std::uint64_t seed) : random_(seed) {}

    std::string Expression()
    {
        std::string text = Sum(static_cast<int>(Pick(4)));
        for (std::size_t mutations = Chance(3) ? 1 + Pick(3) : 0; mutations > 0; --mutations)
            text = Mutated(std::move(text));
        return text;
    }

    double X()
    {
        static const std::array<double, 35> special = {
            0.0, -0.0, 1.0, -1.0, 2.0, -2.0, 0.5, -0.5, 2.5, -2.5, 90.0, 45.0, 180.0, -270.0, 1.5707963267949,
            3.14159265358979, 1e-20, -1e-20, 1e20, -1e20, 1e-300, 5e-324, -1e300, 1e300, 1.7976931348623157e308,
            1.797693134862315e308, 123456789012345.5, 0.30000000000000004, 9.999999999999995e14, 1e15 + 1,
            std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e-7, 709.8, 1.79769313486231};
        switch (Pick(6)) {
        case 0:
            return special[Pick(special.size())];
        case 1:
            return std::uniform_real_distribution<double>(-10, 10)(random_);
        case 2:
            return static_cast<double>(static_cast<int>(Pick(41)) - 20) / 2;  // integers and halves
        case 3:
            return Signed(std::pow(10.0, std::uniform_real_distribution<double>(-30, 30)(random_)));
        case 4:
            return Signed(std::nextafter(std::pow(10.0, static_cast<double>(Pick(40)) - 15), Chance(2) ? 0.0 : 1e300));
        default:
            return std::uniform_real_distribution<double>(-1.5, 1.5)(random_);  // around the arc functions' poles
        }
    }

    std::int16_t Radianer() { return static_cast<std::int16_t>(Chance(4) ? 0 : 1); }

private:
    std::mt19937_64 random_;

    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
    bool Chance(std::size_t oneIn) { return Pick(oneIn) == 0; }
    double Signed(double value) { return Chance(2) ? -value : value; }

    template <std::size_t N>
    std::string_view OneOf(const std::array<std::string_view, N>& choices)
    {
        return choices[Pick(N)];
    }

    std::string Sum(int depth)
    {
        static const std::array<std::string_view, 9> operators = {"+", "-", "*", "/", "^", "*", "+", " - ", "^"};
        std::string text = Term(depth);
        for (std::size_t more = Pick(3); more > 0; --more) {
            text += OneOf(operators);
            text += Term(depth);
        }
        return text;
    }

    std::string Term(int depth)
    {
        static const std::array<std::string_view, 10> functions = {
            "cos", "SIN", "tan", "Atan", "asin", "ACOS", "exp", "log", "sqr", "abs"};
        switch (depth <= 0 ? Pick(4) : Pick(10)) {
        case 0:
            return Number();
        case 1:
        case 2:
            return std::string(OneOf(std::array<std::string_view, 6>{"x", "X", " x ", "x", "pi", "PI"}));
        case 3:
            return "÷" + Term(depth - 1);
        case 4:
        case 5:
            return "(" + Sum(depth - 1) + ")";
        case 6:
        case 7:
            return std::string(OneOf(functions)) + (Chance(4) ? " " + Term(depth - 1) : "(" + Sum(depth - 1) + ")");
        case 8:
            return Term(depth - 1) + Term(depth - 1);  // implicit multiplication: an error, or a spliced number
        default:
            return Term(depth - 1) + "^" + Term(depth - 1);
        }
    }

    std::string Number()
    {
        static const std::array<std::string_view, 25> numbers = {
            "2", "0", "1", "3,5", "0.5", ".5", "2E3", "2E÷3", "1E20", "1E400", "1.2.3", "1,2,3", "E", "1E",
            "12345678901234567", "0.1", "2 3", "5÷3", "90", "180", "1.5E", "÷1", "1E+5", "4.9E÷324", "1E308*1.000000000000003"};
        return std::string(OneOf(numbers));
    }

    std::string Mutated(std::string text)
    {
        static const std::array<std::string_view, 22> pieces = {
            "(", ")", "+", "-", "*", "/", "^", "÷", ".", ",", "E", " ", "x", "Y", "sin", "2", "e", "P", "I", "((", "))", "\t"};
        const std::size_t at = Pick(text.size() + 1);
        switch (Pick(3)) {
        case 0:
            return text.insert(at, OneOf(pieces));
        case 1:
            return at < text.size() ? text.erase(at, 1) : text;
        default:
            return text.insert(at, text.substr(at, 1 + Pick(3)));  // doubled characters
        }
    }
};
