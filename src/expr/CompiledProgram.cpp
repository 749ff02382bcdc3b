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

// A computed number written again as text reads back as itself, but in the subnormal range,
// where the text keeps fewer bits than 15 digits suggest.
double RewrittenNumber(double value)
{
    const double magnitude = std::fabs(value);
    if ((magnitude >= DBL_MIN && magnitude <= DBL_MAX) || value == 0.0)
        return value;
    return FifteenDigitValue(value);
}

double SumOf(const CompiledProgram& program, const Instruction& instruction, const std::vector<double>& registers)
{
    const SumTerm* term = program.terms.data() + instruction.left;
    double sum = registers[term->reg];
    for (const SumTerm* end = term + instruction.right; ++term != end;)
        sum = term->subtract ? sum - registers[term->reg] : sum + registers[term->reg];
    return sum;
}

bool Faulted(std::int16_t fault)
{
    Feilnr = fault;
    return false;
}

// Stores a computation's value as its text would read back; false with Feilnr set on a fault.
bool Store(Outcome outcome, double& target)
{
    if (outcome.fault != ErrorNumber::None) [[unlikely]]
        return Faulted(outcome.fault);
    target = FifteenDigitValue(outcome.value);
    return true;
}

// Stores a computed number, or its magnitude, as it stands: only its reading can fault.
bool StoreAsItStands(double number, double& target)
{
    if (Unreadable(number)) [[unlikely]]
        return Faulted(ErrorNumber::TooLarge);
    target = RewrittenNumber(number);
    return true;
}

// Performs one computation into its target register; false with Feilnr set when it faults.
bool Perform(const CompiledProgram& program, const Instruction& instruction, std::vector<double>& registers)
{
    const double left = registers[instruction.left];
    double& target = registers[instruction.target];
    switch (instruction.step) {
    case Step::Rewrite:
        return StoreAsItStands(left, target);
    case Step::Magnitude:
        return StoreAsItStands(instruction.negate ? -std::fabs(left) : std::fabs(left), target);
    case Step::Function: {
        if (Unreadable(left))
            return Faulted(ErrorNumber::TooLarge);
        const Outcome outcome = FunctionOutcome(*instruction.function, left, program.angleFactor);
        return Store({instruction.negate ? -outcome.value : outcome.value, outcome.fault}, target);
    }
    case Step::Product:  // an unreadable factor makes the product no finite number: the same fault
        return Store(ProductOutcome(left, registers[instruction.right]), target);
    case Step::Power:
    case Step::Quotient: {
        const double right = registers[instruction.right];
        if (Unreadable(left) || Unreadable(right))
            return Faulted(ErrorNumber::TooLarge);
        return Store(instruction.step == Step::Power ? PowerOutcome(left, right) : QuotientOutcome(left, right),
                     target);
    }
    case Step::Sum:  // unreadable terms make the sum no finite number: the same fault
        return Store(FaultUnlessFinite(SumOf(program, instruction, registers), ErrorNumber::TooLarge), target);
    default:
        return Faulted(instruction.error);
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
        if (!Perform(program, instruction, registers))
            return 0.0;
    }
    return 0.0;
}
