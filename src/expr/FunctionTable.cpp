// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/FunctionTable.h"

#include "expr/ErrorNumbers.h"
#include "expr/Rewriting.h"

#include <array>
#include <cmath>

namespace {

constexpr double P = FifteenDigitPi;

// Arcsine and arccosine through the arctangent with the 15-digit pi, so that their results
// agree with ATAN's, degrees included.
double ArcSine(double v, double f)
{
    if (std::fabs(v) == 1.0)
        return v * P / 2 / f;
    return std::atan(v / std::sqrt(1 - v * v)) / f;
}

double ArcCosine(double v, double f)
{
    if (std::fabs(v) == 1.0)
        return (1 - v) * P / 2 / f;
    return (std::atan(-v / std::sqrt(1 - v * v)) + P / 2) / f;
}

// In the order the names are tried; at most one matches at any position.
const std::array<EngineFunction, 10> Functions = {{
    {"COS", ErrorNumber::TooLarge, [](double v, double f) { return std::cos(f * v); }},
    {"SIN", ErrorNumber::TooLarge, [](double v, double f) { return std::sin(f * v); }},
    // Never at a finite angle in practice: the cosine of a double is never exactly 0.
    {"TAN", ErrorNumber::TangentFault, [](double v, double f) { return std::tan(f * v); }},
    {"ATAN", ErrorNumber::TooLarge, [](double v, double f) { return std::atan(v) / f; }},
    {"ASIN", ErrorNumber::ArcSineFault, ArcSine},
    {"ACOS", ErrorNumber::ArcCosineFault, ArcCosine},
    {"exP", ErrorNumber::TooLarge, [](double v, double) { return std::exp(v); }},
    {"LOG", ErrorNumber::LogarithmFault, [](double v, double) { return std::log(v); }},
    {"SQR", ErrorNumber::NegativeRadicand, [](double v, double) { return std::sqrt(v); }},
    {"ABS", ErrorNumber::TooLarge, [](double v, double) { return std::fabs(v); }},
}};

}  // namespace

const EngineFunction* FunctionAt(std::string_view text, std::size_t pos)
{
    if (pos < 1 || pos > text.size())
        return nullptr;
    const std::string_view rest = text.substr(pos - 1);
    for (const EngineFunction& function : Functions)
        if (rest.front() == function.name.front() && rest.starts_with(function.name))
            return &function;
    return nullptr;
}
