// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CompiledRun.h"

#include "expr/CompiledLanesVector.h"
#include "expr/CompiledSteps.h"
#include "expr/ProcessorVariants.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// Stores as AsRead does, noting a number that comes out subnormal or unreadable, which only the
// uncommon range gives: there the program without its Rewrite instructions gives no answer.
struct AsReadNotingUnusual {
    bool unusual = false;

    [[gnu::always_inline]] double operator()(double value)
    {
        return FifteenDigits::CommonValueOr(value, [this](double uncommon) {
            const double asRead = FifteenDigits::UncommonValueOutOfLine(uncommon);
            unusual |= !CompiledSteps::Ordinary(asRead);
            return asRead;
        });
    }
};

// One evaluation's registers, the one set last held apart as well: the next instruction mostly
// reads it, and reading it back from memory would wait for the store. At first that is x.
struct RegistersKeepingLast {
    double* first;
    std::uint32_t lastSet = 0;
    double last = first[0];

    double operator[](std::uint32_t reg) const
    {
        return reg == lastSet ? last : first[reg];
    }

    void Set(std::uint32_t reg, double value)
    {
        first[reg] = value;
        lastSet = reg;
        last = value;
    }
};

// Runs the program to its Fail or Result.
template <typename Registers, typename Round>
[[gnu::always_inline]] inline Evaluation Run(const CompiledProgram& program, Registers registers, Round& round)
{
    for (const Instruction* instruction = program.instructions.data();; ++instruction) {
        const Outcome outcome = CompiledSteps::Perform(program, *instruction, registers, round);
        if (outcome.fault != ErrorNumber::None) [[unlikely]] {
            if (outcome.fault == CompiledSteps::Ended)
                return CompiledSteps::EndAt(*instruction, registers);
            return {0.0, outcome.fault};
        }
        registers.Set(instruction->target, outcome.value);
    }
}

// The lanes one after another, where the processor has no vector arithmetic for them.
FMA_CLONES void RunLanesInTurn(const CompiledProgram& program, double* laneRegisters, std::uint32_t lanes,
                               double* values, std::int16_t* errors)
{
    for (; lanes != 0; lanes &= lanes - 1) {
        const int lane = std::countr_zero(lanes);
        CompiledSteps::AsRead round;
        const Evaluation evaluation = Run(program, CompiledSteps::Registers<Lanes>{laneRegisters + lane}, round);
        values[lane] = evaluation.value;
        errors[lane] = evaluation.Feilnr;
    }
}

}  // namespace

FMA_CLONES Evaluation RunProgram(const CompiledProgram& program, double* registers) noexcept
{
    CompiledSteps::AsRead round;
    return Run(program, CompiledSteps::Registers<1>{registers}, round);
}

FMA_CLONES std::optional<Evaluation> RunOrdinaryProgram(const CompiledProgram& withoutRewrites, double x,
                                                        double* registers) noexcept
{
    if (!std::isfinite(x))
        return std::nullopt;
    registers[0] = FifteenDigits::Value(x);
    if (!CompiledSteps::Ordinary(registers[0]))
        return std::nullopt;
    AsReadNotingUnusual round;
    const Evaluation evaluation = Run(withoutRewrites, RegistersKeepingLast{registers}, round);
    if (round.unusual)
        return std::nullopt;
    return evaluation;
}

void RunProgramLanes(const CompiledProgram& program, double* laneRegisters, std::uint32_t lanes, double* values,
                     std::int16_t* errors) noexcept
{
    if (!RunVectorLanes(program, laneRegisters, lanes, values, errors))
        RunLanesInTurn(program, laneRegisters, lanes, values, errors);
}
