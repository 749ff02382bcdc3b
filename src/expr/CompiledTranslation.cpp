// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CompiledTranslation.h"

#include "expr/CompiledArithmetic.h"
#include "expr/CompiledSymbolicText.h"
#include "expr/ErrorNumbers.h"
#include "expr/GroupReduction.h"
#include "expr/PowerByMultiplication.h"
#include "expr/RepeatedComputations.h"
#include "expr/Rewriting.h"
#include "expr/TextOperations.h"
#include "platform/Conversions.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace {

// Follows the engine's reduction on the symbolic text and writes down each computation. Groups
// of constants are computed here, so their exact text takes part in the rest as in the engine.
class Translator {
public:
    // The angle factor is kept in the program itself, so constant function calls folded here and
    // the steps evaluated later use the same factor.
    explicit Translator(double angleFactor) { program_.angleFactor = angleFactor; }

    // A ConversionFault while reading a literal number ends the translation with a TooLarge Fail
    // step rather than with no program; NotCompilable is not caught here and reaches
    // TranslateExpression. The program is moved out, so each Translator serves one translation
    // only.
    CompiledProgram Translate(SymbolicText text)
    {
        try {
            ReduceText(std::move(text));
        } catch (const ConversionFault&) {
            Fail(ErrorNumber::TooLarge);  // a number too large or too long to read
        }
        return std::move(program_);
    }

private:
    // reg indexes program_.registers. computed marks a register whose value exists only at run
    // time (x, or the target of an emitted step); otherwise the register already holds a constant
    // folded during translation.
    struct Operand {
        std::uint32_t reg = 0;
        bool computed = false;
    };

    // One term of a sum; subtract is set for a term that followed the rewritten minus 'm'.
    struct Term {
        Operand operand;
        bool subtract = false;
    };

    CompiledProgram program_;
    // The error number as the engine's reduction carries it along the text: a malformed number
    // found while reading one stays until a later check stops the reduction.
    std::int16_t feilnr_ = ErrorNumber::None;

    // Appends the Fail step and returns false, so a caller can write return Fail(...) and the &&
    // chain in ReduceGroup stops there.
    bool Fail(std::int16_t errorNumber)
    {
        Instruction fail;
        fail.step = Step::Fail;
        fail.error = errorNumber;
        program_.instructions.push_back(fail);
        return false;
    }

    // A register's index is its position in program_.registers, so each new register gets the next
    // index.
    Operand NewRegister(double value, bool computed)
    {
        program_.registers.push_back(value);
        return {static_cast<std::uint32_t>(program_.registers.size() - 1), computed};
    }

    double ValueOf(Operand operand) const { return program_.registers[operand.reg]; }

    // Each emitted step gets a fresh computed register as its target, with 0.0 as a placeholder,
    // so no register is written by two steps.
    Operand Emit(Instruction instruction)
    {
        const Operand target = NewRegister(0.0, true);
        instruction.target = target.reg;
        program_.instructions.push_back(instruction);
        return target;
    }

    // The number after a 1-based position, as LeadingNumber reads it there.
    Operand NumberAfter(const SymbolicText& text, std::size_t pos)
    {
        // A computed cell right after pos stands for the whole number, so its register is used.
        // Otherwise the literal text is read from the 0-based index pos, which is just after the
        // 1-based pos; pos 0 reads from the start, and the min keeps a pos past the end from
        // overrunning the text.
        const std::int32_t reg = text.RegisterAt(pos + 1);
        if (reg != LiteralCell)
            return {static_cast<std::uint32_t>(reg), true};
        return NewRegister(LeadingNumber(std::string_view(text.chars).substr(std::min(pos, text.size()))), false);
    }

    // What a result puts into the text: a constant's own digits, or one computed cell.
    SymbolicText TextOf(Operand operand) const
    {
        // A constant goes back as its TallTekst digits, so later steps read the same text the
        // engine would. A computed value becomes a single '1' cell.
        SymbolicText text;
        if (operand.computed)
            text.AppendComputed(operand.reg);
        else
            text.Append(TallTekst(ValueOf(operand)));
        return text;
    }

    // A fault in the outcome becomes a Fail step and no operand, which makes every caller stop the
    // reduction.
    std::optional<Operand> Constant(Outcome outcome)
    {
        if (outcome.fault != ErrorNumber::None) {
            Fail(outcome.fault);
            return std::nullopt;
        }
        return NewRegister(outcome.value, false);
    }

    // With a constant argument the function is evaluated now, and negate flips the result before
    // the fault check. A computed argument emits a Function step, or Magnitude for ABS, carrying
    // negate along.
    std::optional<Operand> CallFunction(const EngineFunction& function, Operand argument, bool negate)
    {
        if (!argument.computed) {
            Outcome outcome = FunctionOutcome(function, ValueOf(argument), program_.angleFactor);
            if (negate)
                outcome.value = -outcome.value;
            return Constant(outcome);
        }
        Instruction call;
        // The magnitude of a computed number is already a number as its text reads.
        call.step = function.name == "ABS" ? Step::Magnitude : Step::Function;
        call.negate = negate;
        call.left = argument.reg;
        call.function = &function;
        return Emit(call);
    }

    std::optional<Operand> ApplyOperator(char op, Operand left, Operand right)
    {
        if (!left.computed && !right.computed)
            return Constant(OperatorOutcome(op, ValueOf(left), ValueOf(right)));
        Instruction apply;
        apply.step = op == '^' ? Step::Power : op == '*' ? Step::Product : Step::Quotient;
        apply.left = left.reg;
        apply.right = right.reg;
        // A constant exponent that PowerByMultiplication covers turns x^3 into IntegerPower with
        // exponent 3.
        if (apply.step == Step::Power && !right.computed && PowerByMultiplication::Covers(ValueOf(right))) {
            apply.step = Step::IntegerPower;
            apply.exponent = static_cast<std::uint8_t>(ValueOf(right));
        }
        return Emit(apply);
    }

    // ReduceSums always passes at least one term, so terms.front() exists. With only constants the
    // sum is folded left to right: 2 then m5 gives -3, and a non-finite result becomes TooLarge.
    std::optional<Operand> Sum(const std::vector<Term>& terms)
    {
        if (std::none_of(terms.begin(), terms.end(), [](const Term& term) { return term.operand.computed; })) {
            double sum = ValueOf(terms.front().operand);
            for (auto term = terms.begin() + 1; term != terms.end(); ++term)
                sum = term->subtract ? sum - ValueOf(term->operand) : sum + ValueOf(term->operand);
            return Constant(FaultUnlessFinite(sum, ErrorNumber::TooLarge));
        }
        Instruction sum;
        // A single computed term emits a Rewrite of its register rather than a one-term Sum.
        if (terms.size() == 1) {
            sum.step = Step::Rewrite;
            sum.left = terms.front().operand.reg;
            return Emit(sum);
        }
        // The terms are appended to program_.terms. left is their offset and right their count:
        // three terms appended at offset 4 give left 4 and right 3.
        sum.step = Step::Sum;
        sum.left = static_cast<std::uint32_t>(program_.terms.size());
        sum.right = static_cast<std::uint32_t>(terms.size());
        for (const Term& term : terms)
            program_.terms.push_back({term.operand.reg, term.subtract});
        return Emit(sum);
    }

    // Innermost group first: the first ')' from searchFrom and the nearest '(' before it enclose a
    // group with no brackets. The group is reduced, checked against its neighbours, and put in
    // place of the text from '(' to ')'. No ')' occurs before open, so the search can resume
    // there.
    void ReduceText(SymbolicText text)
    {
        std::size_t searchFrom = 0;
        for (;;) {
            const std::size_t close = text.chars.find(')', searchFrom);
            if (close == std::string::npos) {
                // With no ')' left, any remaining '(' is unmatched; otherwise the whole text is
                // reduced as the last group.
                if (text.chars.find('(') != std::string::npos) {
                    Fail(ErrorNumber::Brackets);
                    return;
                }
                if (ReduceGroup(text))
                    Finish(text);
                return;
            }
            const std::size_t open = text.chars.rfind('(', close);
            if (open == std::string::npos) {
                Fail(ErrorNumber::Brackets);
                return;
            }
            SymbolicText group = text.Part(open + 1, close - open - 1);
            if (!ReduceGroup(group))
                return;
            if (!NeighboursAllowed(text.chars, open + 1, close + 1)) {
                Fail(ErrorNumber::MissingOperator);
                return;
            }
            // Replace is 1-based, so open + 1 is the '(' itself, and the count also covers both
            // brackets. It throws NotCompilable where a computed cell would meet a number
            // character.
            text.Replace(open + 1, close - open + 1, group);
            searchFrom = open;
        }
    }

    // The fully reduced text is one number. Finish reads it from the start, a constant getting a
    // register of its own, and the Result step names that register.
    void Finish(const SymbolicText& number)
    {
        Instruction result;
        result.step = Step::Result;
        result.left = NumberAfter(number, 0).reg;
        program_.instructions.push_back(result);
    }

    // Functions first, then the number check, powers, products and quotients, and sums last. Each
    // stage that fails has already appended its Fail step.
    bool ReduceGroup(SymbolicText& group)
    {
        return ApplyFunctions(group) && Check(group) && ReduceOperators(group, "^") && ReduceOperators(group, "*/")
            && ReduceSums(group);
    }

    // i is 1-based. After a replacement the loop goes on from i + 1 over the shortened text. The
    // argument is the number just after the name's last character.
    bool ApplyFunctions(SymbolicText& group)
    {
        for (std::size_t i = 1; i <= group.size(); ++i) {
            const EngineFunction* function = FunctionAt(group.chars, i);
            if (function == nullptr)
                continue;
            const std::size_t nameLength = function->name.size();
            const Operand argument = NumberAfter(group, i + nameLength - 1);
            // A '-' directly before the name is folded into the call as negation and replaced
            // along with it.
            const bool signedCall = i > 1 && CharAt(group.chars, i - 1) == '-';
            const std::optional<Operand> value = CallFunction(*function, argument, signedCall);
            if (!value)
                return false;
            // The call is made before this test, so a fault of the call is recorded ahead of a
            // missing operator.
            if (i > 1 && !signedCall && !ErRegnetegn(group.chars, i - 1))
                return Fail(ErrorNumber::MissingOperator);
            const auto argumentLength = static_cast<std::size_t>(Tallengde(group.chars, i + nameLength, feilnr_));
            if (feilnr_ != ErrorNumber::None)
                return Fail(feilnr_);
            // A name with no number after it gives NotUnderstood.
            if (argumentLength == 0)
                return Fail(ErrorNumber::NotUnderstood);
            // After a signed call the scan steps over the first character behind a one-character
            // result, so whether a name standing there is seen depends on the computed text.
            if (signedCall && value->computed && FunctionAt(group.chars, i + nameLength + argumentLength) != nullptr)
                throw NotCompilable{};
            // A signed call is replaced from the '-' at i - 1, covering the sign, the name and the
            // argument.
            if (signedCall)
                group.Replace(i - 1, 1 + nameLength + argumentLength, TextOf(*value));
            else
                group.Replace(i, nameLength + argumentLength, TextOf(*value));
        }
        return true;
    }

    bool Check(const SymbolicText& group)
    {
        // Fail returns false, so this yields false after recording the error number that
        // CheckNumbersAndOperators left in feilnr_.
        return CheckNumbersAndOperators(group.chars, feilnr_) || Fail(feilnr_);
    }

    // lastOperator is the 1-based position of the last operator passed, or 0. The left operand is
    // read after it and the right operand after the current operator. Resetting i to lastOperator
    // rescans the shortened text, so "2^3^2" becomes "8^2" and then 64, left to right.
    bool ReduceOperators(SymbolicText& group, std::string_view ops)
    {
        std::size_t lastOperator = 0;
        for (std::size_t i = 1; i <= group.size(); ++i) {
            const char c = CharAt(group.chars, i);
            if (ops.find(c) != std::string_view::npos) {
                const Operand left = NumberAfter(group, lastOperator);
                const Operand right = NumberAfter(group, i);
                const std::optional<Operand> value = ApplyOperator(c, left, right);
                if (!value)
                    return false;
                const auto rightLength = static_cast<std::size_t>(Tallengde(group.chars, i + 1, feilnr_));
                group.Replace(lastOperator + 1, i - lastOperator + rightLength, TextOf(*value));
                i = lastOperator;
            }
            if (ErRegnetegn(group.chars, i))
                lastOperator = i;
        }
        return true;
    }

    // After the operators, the group is one number, followed by further numbers that each come
    // after a 'p' or 'm' sign. The first term is read from position 0, each later one after its
    // sign, and the group becomes the text of the sum.
    bool ReduceSums(SymbolicText& group)
    {
        std::vector<Term> terms{{NumberAfter(group, 0), false}};
        for (std::size_t i = 1; i <= group.size(); ++i) {
            const char c = CharAt(group.chars, i);
            if (c == 'p' || c == 'm')
                terms.push_back({NumberAfter(group, i), c == 'm'});
        }
        const std::optional<Operand> sum = Sum(terms);
        if (!sum)
            return false;
        group = TextOf(*sum);
        return true;
    }
};

}  // namespace

// The Translator works on the working text in which every x is a computed cell. When NotCompilable
// is thrown, the expression yields no program.
std::optional<CompiledProgram> TranslateExpression(std::string_view uttrykk, std::int16_t radianer)
{
    std::optional<CompiledProgram> program;
    try {
        program = WithoutRepetitions(Translator(AngleFactor(radianer)).Translate(WorkingTextWithX(uttrykk)));
    } catch (const std::exception&) {
        program.reset();  // out of memory: the text engine reports it as its own fault
    } catch (const NotCompilable&) {
        program.reset();
    }
    return program;
}
