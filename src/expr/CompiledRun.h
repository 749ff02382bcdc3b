// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a compiled program: for one x, or for several x side by side. Both touch nothing but their
// arguments, so threads may run one program at the same time, each in its own registers.

#include "expr/CompiledProgram.h"
#include "expr/Funksjonsverdi.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// One evaluation in `registers`: a copy of program.registers with register 0 holding x as read.
// Gives the value and error number as Funksjonsverdi gives them.
Evaluation RunProgram(const CompiledProgram& program, double* registers) noexcept;

// RunProgram for a program without its Rewrite instructions (WithoutRewrites), with x read into
// register 0 first, as long as no register holds a subnormal or infinite value; nothing where one
// does or x is no finite number, and the whole program or the text must decide instead.
std::optional<Evaluation> RunOrdinaryProgram(const CompiledProgram& withoutRewrites, double x,
                                             double* registers) noexcept;

// The evaluations that run side by side.
constexpr std::size_t Lanes = 8;

// The evaluations of the lanes set in the mask, side by side. Register r of lane l is
// laneRegisters[r * Lanes + l]: Lanes copies of program.registers, register 0 holding each lane's
// x as read. Writes each running lane's value and error number as Funksjonsverdi gives them; the
// other lanes' registers are left meaningless.
void RunProgramLanes(const CompiledProgram& program, double* laneRegisters, std::uint32_t lanes, double* values,
                     std::int16_t* errors) noexcept;
