// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CompiledRun.h"

#include "expr/CompiledLanesVector.h"
#include "expr/CompiledSteps.h"
#include "expr/ProcessorVariants.h"

#include <bit>
#include <cfloat>
#include <cmath>

namespace {

// A normal number or zero: a Rewrite leaves it as it is.
[[gnu::always_inline]] inline bool Ordinary(double value)
{
    const double magnitude = std::fabs(value);
    return (magnitude >= DBL_MIN && magnitude <= DBL_MAX) || value == 0.0;
}

// Runs the program; where `ordinaryOnly`, gives nothing as soon as a register holds a value that
// is not Ordinary.
template <std::size_t Stride, bool ordinaryOnly>
[[gnu::always_inline]] inline std::optional<Evaluation> Run(const CompiledProgram& program, double* first)
{
    const CompiledSteps::Registers<Stride> registers{first};
    for (const Instruction& instruction : program.instructions) {
        if (instruction.step == Step::Result)
            return CompiledSteps::ResultOf(registers[instruction.left]);
        if (instruction.step == Step::Fail)
            return Evaluation{0.0, instruction.error};
        const std::int16_t fault = CompiledSteps::Perform(program, instruction, registers);
        if (fault != ErrorNumber::None) [[unlikely]]
            return Evaluation{0.0, fault};
        if (ordinaryOnly && !Ordinary(registers[instruction.target])) [[unlikely]]
            return std::nullopt;
    }
    return Evaluation{};  // never reached: every program ends with a result or a failure
}

// The lanes one after another, where the processor has no vector arithmetic for them.
FMA_CLONES void RunLanesInTurn(const CompiledProgram& program, double* laneRegisters, std::uint32_t lanes,
                               double* values, std::int16_t* errors)
{
    for (; lanes != 0; lanes &= lanes - 1) {
        const int lane = std::countr_zero(lanes);
        const Evaluation evaluation = *Run<Lanes, false>(program, laneRegisters + lane);
        values[lane] = evaluation.value;
        errors[lane] = evaluation.Feilnr;
    }
}

}  // namespace

FMA_CLONES Evaluation RunProgram(const CompiledProgram& program, double* registers) noexcept
{
    return *Run<1, false>(program, registers);
}

FMA_CLONES std::optional<Evaluation> RunOrdinaryProgram(const CompiledProgram& withoutRewrites,
                                                        double* registers) noexcept
{
    if (!Ordinary(registers[0]))
        return std::nullopt;
    return Run<1, true>(withoutRewrites, registers);
}

void RunProgramLanes(const CompiledProgram& program, double* laneRegisters, std::uint32_t lanes, double* values,
                     std::int16_t* errors) noexcept
{
    if (!RunVectorLanes(program, laneRegisters, lanes, values, errors))
        RunLanesInTurn(program, laneRegisters, lanes, values, errors);
}
