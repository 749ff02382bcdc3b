// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/RepeatedComputations.h"

#include <bit>
#include <map>
#include <tuple>
#include <vector>

namespace {

// What decides an instruction's result: two instructions with equal keys compute the same.
using Key = std::tuple<Step, bool, std::uint8_t, std::int16_t, const EngineFunction*, std::uint32_t, std::uint32_t,
                       std::vector<SumTerm>>;

// Walks the instructions once, in order: number_ maps each old register to its new one, and
// computed_ maps each computation already kept to the register that holds it.
class Sharing {
public:
    // Register 0 is copied and keeps number 0, so the constants that NumberConstants appends come
    // after it.
    explicit Sharing(const CompiledProgram& program) : program_(program), number_(program.registers.size(), Unused)
    {
        result_.angleFactor = program.angleFactor;
        result_.registers = {program.registers[0]};
        number_[0] = 0;
        NumberConstants();
    }

    // Each Add reads number_ for its operands, which NumberConstants or an earlier instruction has
    // set, so program order matters; result_ is moved out, so one Sharing serves one Build.
    CompiledProgram Build()
    {
        for (const Instruction& instruction : program_.instructions)
            Add(instruction);
        return std::move(result_);
    }

private:
    static constexpr std::uint32_t Unused = 0xFFFFFFFF;

    const CompiledProgram& program_;
    std::vector<std::uint32_t> number_;  // each old register's new number
    std::map<Key, std::uint32_t> computed_;
    CompiledProgram result_;

    // A Sum's left and right are the start and count of its terms, not registers.
    static bool ReadsLeft(Step step) { return step != Step::Fail && step != Step::Sum; }

    static bool ReadsRight(Step step)
    {
        return step == Step::Power || step == Step::IntegerPower || step == Step::Product || step == Step::Quotient;
    }

    static bool SetsTarget(Step step) { return step != Step::Fail && step != Step::Result; }

    // The registers an instruction reads and none sets hold constants; equal bits share one.
    void NumberConstants()
    {
        // Constants are registers that some instruction or sum term reads and no target-setting
        // instruction writes; the loop below skips register 0.
        std::vector<bool> set(program_.registers.size(), false);
        std::vector<bool> read(program_.registers.size(), false);
        for (const Instruction& instruction : program_.instructions) {
            set[instruction.target] = set[instruction.target] || SetsTarget(instruction.step);
            read[instruction.left] = read[instruction.left] || ReadsLeft(instruction.step);
            read[instruction.right] = read[instruction.right] || ReadsRight(instruction.step);
        }
        for (const SumTerm& term : program_.terms)
            read[term.reg] = true;
        std::map<std::uint64_t, std::uint32_t> byBits;
        for (std::uint32_t reg = 1; reg < program_.registers.size(); ++reg) {
            if (set[reg] || !read[reg])
                continue;
            const double value = program_.registers[reg];
            // Keyed by bit pattern, so 0.0 and -0.0 stay apart; old registers 2 and 5 both holding
            // 0.5 map to the one register made for 2.
            const auto [found, added] = byBits.try_emplace(std::bit_cast<std::uint64_t>(value),
                                                           static_cast<std::uint32_t>(result_.registers.size()));
            if (added)
                result_.registers.push_back(value);
            number_[reg] = found->second;
        }
        result_.firstResult = static_cast<std::uint32_t>(result_.registers.size());
    }

    void Add(Instruction instruction)
    {
        std::vector<SumTerm> terms;
        if (instruction.step == Step::Sum) {
            for (std::uint32_t k = 0; k < instruction.right; ++k) {
                const SumTerm& term = program_.terms[instruction.left + k];
                terms.push_back({number_[term.reg], term.subtract});
            }
            // left becomes the index these terms will take in result_.terms, which they join only
            // if the Sum proves new.
            instruction.left = static_cast<std::uint32_t>(result_.terms.size());
        } else {
            // Operands a step does not read become 0, so leftover values cannot split equal
            // computations.
            instruction.left = ReadsLeft(instruction.step) ? number_[instruction.left] : 0;
            instruction.right = ReadsRight(instruction.step) ? number_[instruction.right] : 0;
        }
        if (!SetsTarget(instruction.step)) {
            instruction.target = 0;
            result_.instructions.push_back(instruction);
            return;
        }
        const std::uint32_t oldTarget = instruction.target;
        // A Sum's start index is left out because it differs between Sums; its renumbered terms
        // stand in the key instead.
        const Key key{instruction.step, instruction.negate, instruction.exponent, instruction.error,
                      instruction.function, instruction.step == Step::Sum ? 0 : instruction.left, instruction.right,
                      terms};
        const auto [found, added] = computed_.try_emplace(key, static_cast<std::uint32_t>(result_.registers.size()));
        // Later readers read the kept register: if two Products of new registers 3 and 4 come in
        // turn and the first gets register 7, the second is dropped and its old target maps to 7.
        // A target that is set again takes its newest number.
        number_[oldTarget] = found->second;
        if (!added)
            return;
        instruction.target = found->second;
        result_.registers.push_back(0.0);
        result_.terms.insert(result_.terms.end(), terms.begin(), terms.end());
        result_.instructions.push_back(instruction);
    }
};

}  // namespace

CompiledProgram WithoutRepetitions(const CompiledProgram& program)
{
    return Sharing(program).Build();
}

// source maps each register to the one holding its value. A dropped Rewrite sends its target to
// what its left operand stands for, so Rewrites r2 from r1 and then r3 from r2 leave both reading
// r1. Sum terms are renamed in place in the copy.
CompiledProgram WithoutRewrites(const CompiledProgram& program)
{
    CompiledProgram result = program;
    result.instructions.clear();
    std::vector<std::uint32_t> source(program.registers.size());
    for (std::uint32_t reg = 0; reg < source.size(); ++reg)
        source[reg] = reg;
    for (Instruction instruction : program.instructions) {
        if (instruction.step == Step::Sum) {
            for (std::uint32_t k = instruction.left; k < instruction.left + instruction.right; ++k)
                result.terms[k].reg = source[program.terms[k].reg];
        } else {
            instruction.left = source[instruction.left];
            instruction.right = source[instruction.right];
        }
        if (instruction.step == Step::Rewrite)
            source[instruction.target] = instruction.left;
        else
            result.instructions.push_back(instruction);
    }
    return result;
}
