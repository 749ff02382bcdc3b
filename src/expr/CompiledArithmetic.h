// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's computations with their fault numbers, shared by the compiled evaluator and the
// translation, which computes groups of constants once at compile time.

#include "expr/ErrorNumbers.h"
#include "expr/FunctionTable.h"

#include <cmath>
#include <cstdint>

struct Outcome {
    double value = 0.0;
    std::int16_t fault = ErrorNumber::None;
};

inline Outcome FaultUnlessFinite(double value, std::int16_t fault)
{
    return {value, std::isfinite(value) ? ErrorNumber::None : fault};
}

inline Outcome FunctionOutcome(const EngineFunction& function, double argument, double angleFactor)
{
    return FaultUnlessFinite(function.value(argument, angleFactor), function.fault);
}

inline Outcome PowerOutcome(double left, double right)
{
    return FaultUnlessFinite(std::pow(left, right), ErrorNumber::PowerFault);
}

inline Outcome ProductOutcome(double left, double right)
{
    return FaultUnlessFinite(left * right, ErrorNumber::TooLarge);
}

inline Outcome QuotientOutcome(double left, double right)
{
    if (right == 0.0)
        return {0.0, ErrorNumber::DivisionByZero};
    return FaultUnlessFinite(left / right, ErrorNumber::TooLarge);
}

// A binary operator of the working text ("^", "*" or "/") applied.
inline Outcome OperatorOutcome(char op, double left, double right)
{
    if (op == '^')
        return PowerOutcome(left, right);
    return op == '*' ? ProductOutcome(left, right) : QuotientOutcome(left, right);
}
