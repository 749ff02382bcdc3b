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
    void Set(std::uint32_t reg, double value) const { first[reg * Stride] = value; }
};

// A computed number whose text is too large to read back faults when the engine reads it.
inline bool Unreadable(double value)
{
    return std::isinf(value);
}

// A normal number or zero: written as text, it reads back as itself.
[[gnu::always_inline]] inline bool Ordinary(double value)
{
    const double magnitude = std::fabs(value);
    return (magnitude >= DBL_MIN && magnitude <= DBL_MAX) || value == 0.0;
}

// How the steps store a computed number: as its text reads back.
struct AsRead {
    [[gnu::always_inline]] double operator()(double value) const { return FifteenDigits::Value(value); }
};

// A computed number written again as text reads back as itself, but in the subnormal range,
// where the text keeps fewer bits than 15 digits suggest.
template <typename Round>
[[gnu::always_inline]] inline double RewrittenNumber(double value, Round& round)
{
    if (Ordinary(value)) [[likely]]
        return value;
    return round(value);
}

// A computation's value as its text would read back, unless it faulted.
template <typename Round>
[[gnu::always_inline]] inline Outcome AsItReads(Outcome outcome, Round& round)
{
    if (outcome.fault == ErrorNumber::None) [[likely]]
        outcome.value = round(outcome.value);
    return outcome;
}

// A computed number, or its magnitude, as it stands: only its reading can fault.
template <typename Round>
[[gnu::always_inline]] inline Outcome AsItStands(double number, Round& round)
{
    if (Unreadable(number)) [[unlikely]]
        return {0.0, ErrorNumber::TooLarge};
    return {RewrittenNumber(number, round), ErrorNumber::None};
}

// ABS of a computed number, negated as the text engine reads a minus before the magnitude's
// text: ÷0 is 0.
[[gnu::always_inline]] inline double SignedMagnitude(double number, bool negate)
{
    const double magnitude = std::fabs(number);
    return negate && magnitude != 0.0 ? -magnitude : magnitude;
}

// pow(base, exponent) for a constant exponent 2, 3 or 4 as its text would read back: by
// multiplication where that gives pow's bits, or where pow's two possible values read back alike.
template <typename Round>
[[gnu::always_inline]] inline Outcome IntegerPowerAsItReads(double base, int exponent, Round& round)
{
    const PowerByMultiplication::Known known = PowerByMultiplication::Power(base, exponent);
    if (known.what == PowerByMultiplication::Known::Power) [[likely]]
        return {round(known.power), ErrorNumber::None};
    if (known.what == PowerByMultiplication::Known::OneOf) {
        const double asRead = round(known.power);
        if (asRead == round(known.alternative))
            return {asRead, ErrorNumber::None};
    }
    return AsItReads(PowerOutcome(base, exponent), round);
}

template <typename Registers>
[[gnu::always_inline]] inline double SumOf(const CompiledProgram& program, const Instruction& instruction,
                                           const Registers& x)
{
    const SumTerm* term = program.terms.data() + instruction.left;
    double sum = x[term->reg];
    for (const SumTerm* end = term + instruction.right; ++term != end;)
        sum = term->subtract ? sum - x[term->reg] : sum + x[term->reg];
    return sum;
}

// What Perform gives for Fail and Result, the instructions that end the evaluation.
constexpr std::int16_t Ended = -1;

// Performs an instruction: a computation's value for its target register, rounded as `round`
// stores numbers, or its fault; Ended for Fail and Result.
template <typename Registers, typename Round = AsRead>
[[gnu::always_inline]] inline Outcome Perform(const CompiledProgram& program, const Instruction& instruction,
                                              const Registers& x, Round&& round = Round{})
{
    const std::uint32_t l = instruction.left;
    const std::uint32_t r = instruction.right;
    switch (instruction.step) {
    case Step::Rewrite:
        return AsItStands(x[l], round);
    case Step::Magnitude:
        return AsItStands(SignedMagnitude(x[l], instruction.negate), round);
    case Step::Function: {
        if (Unreadable(x[l]))
            return {0.0, ErrorNumber::TooLarge};
        const Outcome outcome = FunctionOutcome(*instruction.function, x[l], program.angleFactor);
        return AsItReads({instruction.negate ? -outcome.value : outcome.value, outcome.fault}, round);
    }
    case Step::Product:  // an unreadable factor makes the product no finite number: the same fault
        return AsItReads(ProductOutcome(x[l], x[r]), round);
    case Step::Power:
        if (Unreadable(x[l]) || Unreadable(x[r]))
            return {0.0, ErrorNumber::TooLarge};
        return AsItReads(PowerOutcome(x[l], x[r]), round);
    case Step::IntegerPower:
        if (Unreadable(x[l]))
            return {0.0, ErrorNumber::TooLarge};
        return IntegerPowerAsItReads(x[l], instruction.exponent, round);
    case Step::Quotient:
        if (Unreadable(x[l]) || Unreadable(x[r]))
            return {0.0, ErrorNumber::TooLarge};
        return AsItReads(QuotientOutcome(x[l], x[r]), round);
    case Step::Sum:  // unreadable terms make the sum no finite number: the same fault
        return AsItReads(FaultUnlessFinite(SumOf(program, instruction, x), ErrorNumber::TooLarge), round);
    case Step::Fail:
    case Step::Result:
        break;
    }
    return {0.0, Ended};
}

// The evaluation's end with the value of a register.
inline Evaluation ResultOf(double value)
{
    if (Unreadable(value))
        return {0.0, ErrorNumber::TooLarge};
    return {value, ErrorNumber::None};
}

// The evaluation's end at a Fail or Result instruction.
template <typename Registers>
inline Evaluation EndAt(const Instruction& instruction, const Registers& x)
{
    if (instruction.step == Step::Fail)
        return {0.0, instruction.error};
    return ResultOf(x[instruction.left]);
}

}  // namespace CompiledSteps
