#include "expr/CompiledProgram.h"

#include "expr/CompiledArithmetic.h"
#include "expr/ErrorNumbers.h"
#include "expr/FastRound.h"
#include "expr/Funksjonsverdi.h"

#include <cfloat>
#include <cmath>

namespace {

double Fail(std::int16_t errorNumber)
{
    Feilnr = errorNumber;
    return 0.0;
}

// A computed number whose text is too large to read back faults when the engine reads it.
bool Unreadable(double value)
{
    return std::isinf(value);
}

// A group holding one computed number is that number rewritten; reading it back changes nothing
// but in the subnormal range, where the text keeps fewer bits than 15 digits suggest.
double RewrittenNumber(double value)
{
    const double magnitude = std::fabs(value);
    if ((magnitude >= DBL_MIN && magnitude <= DBL_MAX) || value == 0.0)
        return value;
    return FifteenDigitValue(value);
}

Outcome SumOf(const CompiledProgram& program, const Instruction& instruction, const std::vector<double>& registers)
{
    const SumTerm* term = program.terms.data() + instruction.left;
    if (instruction.right == 1) {
        const double only = registers[term->reg];
        if (Unreadable(only))
            return {0.0, ErrorNumber::TooLarge};
        return {RewrittenNumber(only), ErrorNumber::None};
    }
    double sum = registers[term->reg];
    for (const SumTerm* end = term + instruction.right; ++term != end;)
        sum = term->subtract ? sum - registers[term->reg] : sum + registers[term->reg];
    return FaultUnlessFinite(sum, ErrorNumber::TooLarge);
}

Outcome Apply(const CompiledProgram& program, const Instruction& instruction, const std::vector<double>& registers)
{
    switch (instruction.step) {
    case Step::Function: {
        const double argument = registers[instruction.left];
        if (Unreadable(argument))
            return {0.0, ErrorNumber::TooLarge};
        Outcome outcome = FunctionOutcome(*instruction.function, argument, program.angleFactor);
        if (instruction.negate)
            outcome.value = -outcome.value;
        return outcome;
    }
    case Step::Operator: {
        const double left = registers[instruction.left];
        const double right = registers[instruction.right];
        if (Unreadable(left) || Unreadable(right))
            return {0.0, ErrorNumber::TooLarge};
        return OperatorOutcome(instruction.op, left, right);
    }
    case Step::Sum:
        return SumOf(program, instruction, registers);
    default:
        return {0.0, instruction.error};
    }
}

}  // namespace

double RunProgram(const CompiledProgram& program, std::vector<double>& registers)
{
    Feilnr = ErrorNumber::None;
    for (const Instruction& instruction : program.instructions) {
        if (instruction.step == Step::Result) {
            const double value = registers[instruction.left];
            return Unreadable(value) ? Fail(ErrorNumber::TooLarge) : value;
        }
        const Outcome outcome = Apply(program, instruction, registers);
        if (outcome.fault != ErrorNumber::None)
            return Fail(outcome.fault);
        registers[instruction.target] = instruction.step == Step::Sum && instruction.right == 1
                                            ? outcome.value
                                            : FifteenDigitValue(outcome.value);
    }
    return 0.0;
}
