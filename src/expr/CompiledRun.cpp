// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CompiledRun.h"

#include "expr/CompiledLanesVector.h"
#include "expr/CompiledSteps.h"
#include "expr/ProcessorVariants.h"

#include <bit>

namespace {

template <std::size_t Stride>
[[gnu::always_inline]] inline Evaluation Run(const CompiledProgram& program, double* first)
{
    const CompiledSteps::Registers<Stride> registers{first};
    for (const Instruction& instruction : program.instructions) {
        if (instruction.step == Step::Result)
            return CompiledSteps::ResultOf(registers[instruction.left]);
        if (instruction.step == Step::Fail)
            return {0.0, instruction.error};
        const std::int16_t fault = CompiledSteps::Perform(program, instruction, registers);
        if (fault != ErrorNumber::None) [[unlikely]]
            return {0.0, fault};
    }
    return {};  // never reached: every program ends with a result or a failure
}

// The lanes one after another, where the processor has no vector arithmetic for them.
FMA_CLONES void RunLanesInTurn(const CompiledProgram& program, double* laneRegisters, std::uint32_t lanes,
                               double* values, std::int16_t* errors)
{
    for (; lanes != 0; lanes &= lanes - 1) {
        const int lane = std::countr_zero(lanes);
        const Evaluation evaluation = Run<Lanes>(program, laneRegisters + lane);
        values[lane] = evaluation.value;
        errors[lane] = evaluation.Feilnr;
    }
}

}  // namespace

FMA_CLONES Evaluation RunProgram(const CompiledProgram& program, double* registers) noexcept
{
    return Run<1>(program, registers);
}

void RunProgramLanes(const CompiledProgram& program, double* laneRegisters, std::uint32_t lanes, double* values,
                     std::int16_t* errors) noexcept
{
    if (!RunVectorLanes(program, laneRegisters, lanes, values, errors))
        RunLanesInTurn(program, laneRegisters, lanes, values, errors);
}
