// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A compiled expression: a straight list of computations on registers, in the order in which the
// text engine performs them, each fault check where the engine makes it.

#include "expr/FunctionTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum class Step : std::uint8_t {
    Function,   // target = function(left), negated when the call carried the sign "-"
    Magnitude,  // target = ABS(left) of a computed number, which needs no new rounding
    Power,      // target = left ^ right
    Product,    // target = left * right
    Quotient,   // target = left / right
    Rewrite,    // target = left: a group holding one computed number
    Sum,        // target = the sum of `right` terms from terms[left]
    Fail,       // the evaluation ends with `error`
    Result,     // the evaluation ends with the value of `left`
};

struct Instruction {
    Step step = Step::Fail;
    bool negate = false;
    std::int16_t error = 0;
    std::uint32_t target = 0;
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    const EngineFunction* function = nullptr;
};

struct SumTerm {
    std::uint32_t reg = 0;
    bool subtract = false;
};

// Register 0 holds x as the working text reads it; the constants follow, then the results.
// Every computed register holds the value its number text would read as.
struct CompiledProgram {
    double angleFactor = 1.0;
    std::vector<double> registers{0.0};
    std::vector<Instruction> instructions;
    std::vector<SumTerm> terms;
};

// The evaluations run side by side, so that the processor overlaps their computations.
constexpr std::size_t Lanes = 8;

// Runs the program for the lanes set in the mask, in the caller's scratch: register r of lane l is
// registers[r * Lanes + l], the constants already in place and register 0 holding each lane's x as
// read. Writes each lane's value and error number (0 when it has a value) as Funksjonsverdi gives
// them. Touches nothing but its arguments, so threads may run one program side by side.
void RunProgram(const CompiledProgram& program, double* registers, std::uint32_t lanes, double* values,
                std::int16_t* errors);
