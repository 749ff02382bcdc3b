// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One instruction of a compiled program for one evaluation: the arithmetic and the faults exactly
// as the text engine has them. Both evaluators use it, the one-x evaluator for everything and the
// side-by-side one for the lanes its vector arithmetic leaves over.

#include "expr/CompiledArithmetic.h"
#include "expr/CompiledProgram.h"
#include "expr/ErrorNumbers.h"
#include "expr/FifteenDigitRounding.h"
#include "expr/Funksjonsverdi.h"
#include "expr/PowerByMultiplication.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

namespace CompiledSteps {

// The registers of one evaluation: register r at first[r * Stride].
template <std::size_t Stride>
struct Registers {
    double* first;
    double& operator[](std::uint32_t reg) const { return first[reg * Stride]; }
};

// A computed number whose text is too large to read back faults when the engine reads it.
inline bool Unreadable(double value)
{
    return std::isinf(value);
}

// A computed number written again as text reads back as itself, but in the subnormal range,
// where the text keeps fewer bits than 15 digits suggest.
[[gnu::always_inline]] inline double RewrittenNumber(double value)
{
    const double magnitude = std::fabs(value);
    if ((magnitude >= DBL_MIN && magnitude <= DBL_MAX) || value == 0.0) [[likely]]
        return value;
    return FifteenDigits::Value(value);
}

// Stores a computation's value as its text would read back, unless it faulted. Gives the fault.
[[gnu::always_inline]] inline std::int16_t Store(Outcome outcome, double& target)
{
    if (outcome.fault == ErrorNumber::None) [[likely]]
        target = FifteenDigits::Value(outcome.value);
    return outcome.fault;
}

// Stores a computed number, or its magnitude, as it stands: only its reading can fault.
[[gnu::always_inline]] inline std::int16_t StoreAsItStands(double number, double& target)
{
    if (Unreadable(number)) [[unlikely]]
        return ErrorNumber::TooLarge;
    target = RewrittenNumber(number);
    return ErrorNumber::None;
}

// ABS of a computed number, negated as the text engine reads a minus before the magnitude's
// text: ÷0 is 0.
[[gnu::always_inline]] inline double SignedMagnitude(double number, bool negate)
{
    const double magnitude = std::fabs(number);
    return negate && magnitude != 0.0 ? -magnitude : magnitude;
}

// Stores pow(base, exponent) for a constant exponent 2, 3 or 4 as its text would read back: by
// multiplication where that gives pow's bits, or where pow's two possible values read back
// alike. Gives the fault.
[[gnu::always_inline]] inline std::int16_t StoreIntegerPower(double base, int exponent, double& target)
{
    const PowerByMultiplication::Known known = PowerByMultiplication::Power(base, exponent);
    if (known.what == PowerByMultiplication::Known::Power) [[likely]] {
        target = FifteenDigits::Value(known.power);
        return ErrorNumber::None;
    }
    if (known.what == PowerByMultiplication::Known::OneOf) {
        const double asRead = FifteenDigits::Value(known.power);
        if (asRead == FifteenDigits::Value(known.alternative)) {
            target = asRead;
            return ErrorNumber::None;
        }
    }
    return Store(PowerOutcome(base, exponent), target);
}

template <std::size_t Stride>
[[gnu::always_inline]] inline double SumOf(const CompiledProgram& program, const Instruction& instruction,
                                           Registers<Stride> x)
{
    const SumTerm* term = program.terms.data() + instruction.left;
    double sum = x[term->reg];
    for (const SumTerm* end = term + instruction.right; ++term != end;)
        sum = term->subtract ? sum - x[term->reg] : sum + x[term->reg];
    return sum;
}

// Performs a computing instruction (not Fail or Result) into its target register. Gives the fault.
template <std::size_t Stride>
[[gnu::always_inline]] inline std::int16_t Perform(const CompiledProgram& program, const Instruction& instruction,
                                                   Registers<Stride> x)
{
    const std::uint32_t l = instruction.left;
    const std::uint32_t r = instruction.right;
    double& target = x[instruction.target];
    switch (instruction.step) {
    case Step::Rewrite:
        return StoreAsItStands(x[l], target);
    case Step::Magnitude:
        return StoreAsItStands(SignedMagnitude(x[l], instruction.negate), target);
    case Step::Function: {
        if (Unreadable(x[l]))
            return ErrorNumber::TooLarge;
        const Outcome outcome = FunctionOutcome(*instruction.function, x[l], program.angleFactor);
        return Store({instruction.negate ? -outcome.value : outcome.value, outcome.fault}, target);
    }
    case Step::Product:  // an unreadable factor makes the product no finite number: the same fault
        return Store(ProductOutcome(x[l], x[r]), target);
    case Step::Power:
        if (Unreadable(x[l]) || Unreadable(x[r]))
            return ErrorNumber::TooLarge;
        return Store(PowerOutcome(x[l], x[r]), target);
    case Step::IntegerPower:
        if (Unreadable(x[l]))
            return ErrorNumber::TooLarge;
        return StoreIntegerPower(x[l], instruction.exponent, target);
    case Step::Quotient:
        if (Unreadable(x[l]) || Unreadable(x[r]))
            return ErrorNumber::TooLarge;
        return Store(QuotientOutcome(x[l], x[r]), target);
    case Step::Sum:  // unreadable terms make the sum no finite number: the same fault
        return Store(FaultUnlessFinite(SumOf(program, instruction, x), ErrorNumber::TooLarge), target);
    case Step::Fail:
    case Step::Result:
        break;
    }
    return ErrorNumber::None;
}

// The evaluation's end with the value of a register.
inline Evaluation ResultOf(double value)
{
    if (Unreadable(value))
        return {0.0, ErrorNumber::TooLarge};
    return {value, ErrorNumber::None};
}

}  // namespace CompiledSteps
