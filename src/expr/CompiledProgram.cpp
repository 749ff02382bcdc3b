// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CompiledProgram.h"

#include "expr/CompiledArithmetic.h"
#include "expr/ErrorNumbers.h"
#include "expr/FastRound.h"

#include <bit>
#include <cfloat>
#include <cmath>

namespace {

// The registers of one lane.
struct LaneRegisters {
    double* first;
    double& operator[](std::uint32_t reg) const { return first[reg * Lanes]; }
};

// A computed number whose text is too large to read back faults when the engine reads it.
bool Unreadable(double value)
{
    return std::isinf(value);
}

// A computed number written again as text reads back as itself, but in the subnormal range,
// where the text keeps fewer bits than 15 digits suggest.
double RewrittenNumber(double value)
{
    const double magnitude = std::fabs(value);
    if ((magnitude >= DBL_MIN && magnitude <= DBL_MAX) || value == 0.0)
        return value;
    return FifteenDigitValue(value);
}

double SumOf(const CompiledProgram& program, const Instruction& instruction, LaneRegisters registers)
{
    const SumTerm* term = program.terms.data() + instruction.left;
    double sum = registers[term->reg];
    for (const SumTerm* end = term + instruction.right; ++term != end;)
        sum = term->subtract ? sum - registers[term->reg] : sum + registers[term->reg];
    return sum;
}

// Stores a computation's value as its text would read back, unless it faulted. Gives the fault.
std::int16_t Store(Outcome outcome, double& target)
{
    if (outcome.fault == ErrorNumber::None) [[likely]]
        target = FifteenDigitValue(outcome.value);
    return outcome.fault;
}

// Stores a computed number, or its magnitude, as it stands: only its reading can fault.
std::int16_t StoreAsItStands(double number, double& target)
{
    if (Unreadable(number)) [[unlikely]]
        return ErrorNumber::TooLarge;
    target = RewrittenNumber(number);
    return ErrorNumber::None;
}

// The lanes still running after one computation: a lane that faults, or reaches the result,
// gets its value and error number and stops.
class RunningLanes {
public:
    RunningLanes(double* registers, std::uint32_t lanes, double* values, std::int16_t* errors)
        : registers_(registers), lanes_(lanes), values_(values), errors_(errors)
    {
    }

    bool Any() const { return lanes_ != 0; }

    // Computes `compute(registers)` (a fault number) in every running lane.
    template <typename Compute>
    void Each(Compute compute)
    {
        for (std::uint32_t pending = lanes_; pending != 0; pending &= pending - 1) {
            const int lane = std::countr_zero(pending);
            const std::int16_t fault = compute(LaneRegisters{registers_ + lane});
            if (fault != ErrorNumber::None) [[unlikely]]
                Finish(lane, 0.0, fault);
        }
    }

    void Finish(int lane, double value, std::int16_t error)
    {
        values_[lane] = value;
        errors_[lane] = error;
        lanes_ &= ~(1U << lane);
    }

    void FinishAll(std::uint32_t reg)
    {
        for (std::uint32_t pending = lanes_; pending != 0; pending &= pending - 1) {
            const int lane = std::countr_zero(pending);
            const double value = LaneRegisters{registers_ + lane}[reg];
            if (Unreadable(value))
                Finish(lane, 0.0, ErrorNumber::TooLarge);
            else
                Finish(lane, value, ErrorNumber::None);
        }
    }

private:
    double* registers_;
    std::uint32_t lanes_;
    double* values_;
    std::int16_t* errors_;
};

// Performs one computation in every running lane, each into its target register.
void Perform(const CompiledProgram& program, const Instruction& instruction, RunningLanes& lanes)
{
    const std::uint32_t l = instruction.left;
    const std::uint32_t r = instruction.right;
    const std::uint32_t t = instruction.target;
    switch (instruction.step) {
    case Step::Rewrite:
        return lanes.Each([&](LaneRegisters x) { return StoreAsItStands(x[l], x[t]); });
    case Step::Magnitude:
        return lanes.Each([&](LaneRegisters x) {
            // Negated as the text engine reads a minus before the magnitude's text: ÷0 is 0.
            const double magnitude = std::fabs(x[l]);
            return StoreAsItStands(instruction.negate && magnitude != 0.0 ? -magnitude : magnitude, x[t]);
        });
    case Step::Function:
        return lanes.Each([&](LaneRegisters x) {
            if (Unreadable(x[l]))
                return ErrorNumber::TooLarge;
            const Outcome outcome = FunctionOutcome(*instruction.function, x[l], program.angleFactor);
            return Store({instruction.negate ? -outcome.value : outcome.value, outcome.fault}, x[t]);
        });
    case Step::Product:  // an unreadable factor makes the product no finite number: the same fault
        return lanes.Each([&](LaneRegisters x) { return Store(ProductOutcome(x[l], x[r]), x[t]); });
    case Step::Power:
        return lanes.Each([&](LaneRegisters x) {
            return Unreadable(x[l]) || Unreadable(x[r]) ? ErrorNumber::TooLarge : Store(PowerOutcome(x[l], x[r]), x[t]);
        });
    case Step::Quotient:
        return lanes.Each([&](LaneRegisters x) {
            return Unreadable(x[l]) || Unreadable(x[r]) ? ErrorNumber::TooLarge
                                                        : Store(QuotientOutcome(x[l], x[r]), x[t]);
        });
    case Step::Sum:  // unreadable terms make the sum no finite number: the same fault
        return lanes.Each([&](LaneRegisters x) {
            return Store(FaultUnlessFinite(SumOf(program, instruction, x), ErrorNumber::TooLarge), x[t]);
        });
    case Step::Result:
        return lanes.FinishAll(l);
    case Step::Fail:
        return lanes.Each([&](LaneRegisters) { return instruction.error; });
    }
}

}  // namespace

void RunProgram(const CompiledProgram& program, double* registers, std::uint32_t lanes, double* values,
                std::int16_t* errors)
{
    RunningLanes running(registers, lanes, values, errors);
    // Every program ends with a result or a failure, which stops all lanes.
    for (auto instruction = program.instructions.begin(); running.Any() && instruction != program.instructions.end();
         ++instruction)
        Perform(program, *instruction, running);
}
