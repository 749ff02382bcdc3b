// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text engine's cases: typed expressions, each with an x, the angle mode and the value or the
// error number it gives. The engine's tests check them; the tests of what reads the language
// (the pupil's notation, the place of a fault) take its expressions.

#include "expr/ErrorNumbers.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <span>

namespace EngineCases {

constexpr std::int16_t Rad = 1;
constexpr std::int16_t Deg = 0;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Case {
    const char* expression;
    double x;
    std::int16_t radianer;
    double value;        // expected when error is None: every result is rounded to 15 digits
    std::int16_t error;
};

inline std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << "'" << c.expression << "' at x = " << c.x << (c.radianer != 0 ? " rad" : " deg");
}

inline Case Value(const char* expression, double x, std::int16_t radianer, double value)
{
    return {expression, x, radianer, value, ErrorNumber::None};
}

inline Case Error(const char* expression, double x, std::int16_t radianer, std::int16_t error)
{
    return {expression, x, radianer, 0.0, error};
}

inline const Case ReadingCases[] = {
    Value("2 3", 0, Rad, 23),
    Value("2,5", 0, Rad, 2.5),
    Value("2.5", 0, Rad, 2.5),
    Value("2E3", 0, Rad, 2000),
    Value("2E÷3", 0, Rad, 0.002),
    Value("E", 0, Rad, 0),                       // no constant e: a number that reads as 0
    Value("pi", 0, Rad, 3.14159265358979),
    Value("pi/2", 0, Rad, 1.5707963267949),
    Value("x", 0.5, Rad, 0.5),
    Value("x", -0.5, Rad, -0.5),
    Value("x", 1e-20, Rad, 1e-20),
    Value("x", 1.0 / 3.0, Rad, 0.333333333333333),  // x enters with 15 digits
    Value("x^2-1", 2, Rad, 3),
    Value("E X P(X)", 1, Rad, 2.71828182845905),
    Value("Exp(x)", 1, Rad, 2.71828182845905),
    Value("exp(x)", 1, Rad, 2.71828182845905)};

inline const Case SignsAndOrderCases[] = {
    Value("2*x^2-3*sin(x)", 2, Rad, 5.27210771952295),  // 3*sin 2 rounded, then the difference
    Value("x^2", -2, Rad, 4),
    Value("÷x^2", -2, Rad, -4),
    Value("÷x^2", 2, Rad, -4),
    Value("÷2^2", 2, Rad, 4),
    Value("2^÷X", 2, Rad, 1),                    // (2^-1)*2
    Value("2^(÷X)", 2, Rad, 0.25),
    Value("÷X", -2, Rad, 2),
    Value("÷(X+1)", 2, Rad, -3),
    Value("sin x^2", 2, Rad, 0.826821810431807),
    Value("sin(x)^2", 2, Rad, 0.826821810431807),
    Value("sin(x^2)", 2, Rad, -0.756802495307928),
    Value("÷cos(x)", 2, Rad, 0.416146836547142),
    Value("2*÷sin(x)", 2, Rad, -1.81859485365136),
    Value("2^3^2", 0, Rad, 64),
    Value("8/2*2", 0, Rad, 8),
    Value("1-2-3", 0, Rad, -4),
    Value("2*(x+1)/(x-1)", 3, Rad, 4),
    Value("sin(cos(x))", 0, Rad, 0.841470984807897)};

inline const Case FunctionsCases[] = {
    Value("asin(1)", 0, Rad, 1.5707963267949),
    Value("asin(÷1)", 0, Rad, -1.5707963267949),
    Value("acos(÷1)", 0, Rad, 3.14159265358979),
    Value("acos(1)", 0, Rad, 0),
    Value("atan(1)", 0, Deg, 45),
    Value("asin(0.5)", 0, Deg, 30),
    Value("asin(1)", 0, Deg, 90),
    Value("acos(0)", 0, Deg, 90),
    Value("sin(90)", 0, Deg, 1),
    Value("cos(90)", 0, Deg, 1.61554457443259e-15),
    Value("tan(45)", 0, Deg, 0.999999999999998),
    Value("tan(90)", 0, Deg, 618986325617924),  // the 15-digit pi keeps it finite: no error 15
    Value("log(exp(2))", 0, Rad, 2),
    Value("sqr(16)", 0, Rad, 4),
    Value("abs(÷x)", 2.5, Rad, 2.5)};

inline const Case SyntaxErrorsCases[] = {
    Error("2x", 2, Rad, ErrorNumber::MissingOperator),
    Error("(x)(x)", 2, Rad, ErrorNumber::MissingOperator),
    Error("(x)2", 2, Rad, ErrorNumber::MissingOperator),
    Error("2sin(x)", 2, Rad, ErrorNumber::MissingOperator),
    Error("2*(x", 2, Rad, ErrorNumber::Brackets),
    Error("x)", 2, Rad, ErrorNumber::Brackets),
    Error("(", 2, Rad, ErrorNumber::Brackets),
    Error("()", 2, Rad, ErrorNumber::MissingNumber),
    Error("", 2, Rad, ErrorNumber::MissingNumber),
    Error("2+", 2, Rad, ErrorNumber::MissingNumber),
    Error("-x", 2, Rad, ErrorNumber::MissingNumber),
    Error("+x", 2, Rad, ErrorNumber::MissingNumber),
    Error("2**3", 2, Rad, ErrorNumber::MissingNumber),
    Error("2*.", 2, Rad, ErrorNumber::MissingNumber),    // a lone point at the very end
    Error("Y", 2, Rad, ErrorNumber::NotUnderstood),      // the missing number's 3 becomes 2
    Error("2*Y", 2, Rad, ErrorNumber::NotUnderstood),
    Error("sin", 2, Rad, ErrorNumber::NotUnderstood),
    Error("sin+1", 2, Rad, ErrorNumber::NotUnderstood),
    Error("ſin(x)", 2, Rad, ErrorNumber::NotUnderstood),  // a long s is no S
    Error("2æ", 2, Rad, ErrorNumber::NotUnderstood),
    Error("5÷3", 2, Rad, ErrorNumber::SignInsideNumber),
    Error("2÷sin(x)", 2, Rad, ErrorNumber::SignInsideNumber),
    Error("1,2,3", 2, Rad, ErrorNumber::SecondPoint)};

inline const Case ArithmeticErrorsCases[] = {
    Error("sqr(÷1)", 2, Rad, ErrorNumber::NegativeRadicand),
    Error("1/0", 2, Rad, ErrorNumber::DivisionByZero),
    Error("0/0", 2, Rad, ErrorNumber::DivisionByZero),
    Error("2(1/0)", 2, Rad, ErrorNumber::DivisionByZero),  // the group is reduced before its neighbours are checked
    Error("0^÷1", 2, Rad, ErrorNumber::PowerFault),
    Error("(÷8)^(1/3)", 2, Rad, ErrorNumber::PowerFault),
    Error("x^2", 1e300, Rad, ErrorNumber::PowerFault),
    Error("log(0)", 2, Rad, ErrorNumber::LogarithmFault),
    Error("2log(0)", 2, Rad, ErrorNumber::LogarithmFault),  // the value comes before the operator check
    Error("log(÷1)", 2, Rad, ErrorNumber::LogarithmFault),
    Error("asin(2)", 2, Rad, ErrorNumber::ArcSineFault),
    Error("acos(2)", 2, Rad, ErrorNumber::ArcCosineFault),
    Error("acos(÷1.5)", 2, Deg, ErrorNumber::ArcCosineFault),
    Error("exp(710)", 2, Rad, ErrorNumber::TooLarge),
    Error("x*x", 1e300, Rad, ErrorNumber::TooLarge),
    Error("x+x", 1.7e308, Rad, ErrorNumber::TooLarge),
    Error("x/1E÷300", 1e300, Rad, ErrorNumber::TooLarge),
    Error("1E400", 2, Rad, ErrorNumber::TooLarge),
    Error("x", 1.7976931348623157e308, Rad, ErrorNumber::TooLarge)};  // 15 digits round it past the range

// x reaches the text as NaN or Inf, which is no number of the language.
inline const Case NonFiniteXCases[] = {
    Error("x", NaN, Rad, ErrorNumber::NotUnderstood),
    Error("x", Inf, Rad, ErrorNumber::NotUnderstood),
    Error("x", -Inf, Rad, ErrorNumber::NotUnderstood),
    Value("2", NaN, Rad, 2)};

// Every table above.
inline const std::span<const Case> AllTables[] = {ReadingCases, SignsAndOrderCases, FunctionsCases,
                                                  SyntaxErrorsCases, ArithmeticErrorsCases, NonFiniteXCases};

}  // namespace EngineCases
