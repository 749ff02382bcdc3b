// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A compiled expression: a straight list of computations on registers, in the order in which the
// text engine performs them, each fault check where the engine makes it.
//
// Every computation but Rewrite, Magnitude, Fail and Result stores its value as the text engine
// writes and reads it back: rounded to 15 significant digits (FifteenDigitValue). The fault
// numbers are the engine's: a computation whose value is no finite number ends the evaluation with
// its fault, and so does an operand too large to read back (±infinity in a register), as noted.

#include "expr/FunctionTable.h"

#include <cstddef>
#include <compare>
#include <cstdint>
#include <vector>

enum class Step : std::uint8_t {
    // target = function(left), negated when the call carried the sign "-". An unreadable argument
    // faults with 18, a value that is no finite number with the function's own fault.
    Function,
    // target = |left|, negated (except 0) when the call carried the sign "-": ABS of a computed
    // number, which needs no new rounding. Faults with 18 where left is unreadable.
    Magnitude,
    // target = pow(left, right). Unreadable operands fault with 18, no finite power with 13.
    Power,
    // target = pow(left, right) where right is a constant 2, 3 or 4, held in `exponent` as well:
    // the same computation and faults as Power, done by multiplication where that gives pow's bits.
    IntegerPower,
    // target = left * right; no finite product faults with 18.
    Product,
    // target = left / right. Unreadable operands fault with 18, a zero divisor with 12, no finite
    // quotient with 18.
    Quotient,
    // target = left: a group holding one computed number, which reads back as itself except in
    // the subnormal range. Faults with 18 where left is unreadable.
    Rewrite,
    // target = the sum of `right` terms from terms[left], added and subtracted from left to right;
    // no finite sum faults with 18.
    Sum,
    // The evaluation ends with `error`.
    Fail,
    // The evaluation ends with the value of `left`, or faults with 18 where it is unreadable.
    Result,
};

struct Instruction {
    Step step = Step::Fail;
    bool negate = false;
    std::uint8_t exponent = 0;  // IntegerPower's exponent
    std::int16_t error = 0;
    std::uint32_t target = 0;
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    const EngineFunction* function = nullptr;
};

struct SumTerm {
    std::uint32_t reg = 0;
    bool subtract = false;
    auto operator<=>(const SumTerm&) const = default;
};

// Register 0 holds x as the working text reads it; the constants follow, then the results.
// Every computed register holds the value its number text would read as. Each register is the
// target of one instruction at most, and every instruction reads only registers set before it.
struct CompiledProgram {
    double angleFactor = 1.0;
    std::vector<double> registers{0.0};
    std::uint32_t firstResult = 1;  // registers from here on are set by the instructions
    std::vector<Instruction> instructions;
    std::vector<SumTerm> terms;
};
