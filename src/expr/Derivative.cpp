// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/Derivative.h"

#include "expr/CompiledTranslation.h"
#include "expr/Formula.h"
#include "expr/FormulaText.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// Thrown where no formula or rule of differentiation applies; Derivative turns it into
// Unsupported.
struct NoRule {};

// The program's computations as formulas: x, constants and results, each register once.
class ProgramFormulas {
public:
    // There is one slot per register, and a slot stays empty until a step computing that register
    // is reached.
    explicit ProgramFormulas(const CompiledProgram& program) : program_(program), formulas_(program.registers.size())
    {
    }

    // The formula of the result; the engine's fault where the program always fails.
    std::optional<Formula> Result(std::int16_t& fault)
    {
        // Steps are walked in order, so each formula refers only to registers of earlier steps.
        // The first Fail stops with its error number. If there is neither a Fail nor a Result, the
        // result is nothing and fault is left untouched.
        for (const Instruction& instruction : program_.instructions) {
            switch (instruction.step) {
            case Step::Fail: fault = instruction.error; return std::nullopt;
            case Step::Result: return Of(instruction.left);
            default: formulas_[instruction.target] = Computed(instruction);
            }
        }
        return std::nullopt;
    }

private:
    Formula Of(std::uint32_t reg) const
    {
        // Register 0 is x. After that comes a formula already built, and otherwise the constant
        // stored in the register.
        if (reg == 0)
            return Variable();
        if (formulas_[reg])
            return formulas_[reg];
        return Number(program_.registers[reg]);
    }

    static std::string NameOf(const EngineFunction& function)
    {
        std::string name(function.name);
        // Lowercases the name, such as "ABS" to "abs", to match the names OfCall tests.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        return name;
    }

    Formula Computed(const Instruction& instruction) const
    {
        // negate applies to the call's result, as for the '-' that ApplyFunctions folded into the
        // call.
        const auto signed_ = [&instruction](Formula f) { return instruction.negate ? Negate(f) : f; };
        switch (instruction.step) {
        case Step::Function: return signed_(Call(NameOf(*instruction.function), Of(instruction.left)));
        case Step::Magnitude: return signed_(Call("abs", Of(instruction.left)));
        case Step::Power:
        case Step::IntegerPower: return Raise(Of(instruction.left), Of(instruction.right));
        case Step::Product: return Multiply({Of(instruction.left), Of(instruction.right)});
        case Step::Quotient: return Divide(Of(instruction.left), Of(instruction.right));
        case Step::Rewrite: return Of(instruction.left);
        // The terms are the slice of program_.terms from offset left with count right, as Sum
        // wrote them; a subtracted term is negated.
        case Step::Sum: {
            std::vector<Formula> terms;
            for (std::uint32_t i = 0; i < instruction.right; ++i) {
                const SumTerm& term = program_.terms[instruction.left + i];
                terms.push_back(term.subtract ? Negate(Of(term.reg)) : Of(term.reg));
            }
            return Add(std::move(terms));
        }
        // Steps with no formula, such as Fail and Result, end in NoRule.
        default: throw NoRule{};
        }
    }

    const CompiledProgram& program_;
    std::vector<Formula> formulas_;  // each computed register's formula, once computed
};

class Differentiation {
public:
    // angle_ multiplies the derivatives of the trigonometric functions and perAngle_ divides those
    // of their inverses, following the angle factor the program carries.
    explicit Differentiation(double angleFactor) : angle_(Number(angleFactor)), perAngle_(Number(1 / angleFactor)) {}

    // A computation the program uses more than once is differentiated once.
    Formula Of(const Formula& f)
    {
        // Memoised on node address, so a subformula shared by several registers is differentiated
        // only once.
        const auto known = done_.find(f.get());
        if (known != done_.end())
            return known->second;
        const Formula derivative = Derive(f);
        done_.emplace(f.get(), derivative);
        return derivative;
    }

private:
    Formula Derive(const Formula& f)
    {
        switch (f->kind) {
        case FormulaKind::Number: return Number(0);
        case FormulaKind::Variable: return Number(1);
        case FormulaKind::Sum: {
            std::vector<Formula> terms;
            for (const Formula& term : f->operands)
                terms.push_back(Of(term));
            return Add(std::move(terms));
        }
        case FormulaKind::Product: return OfProduct(f->operands);
        case FormulaKind::Quotient: return OfQuotient(f->operands[0], f->operands[1]);
        case FormulaKind::Power: return OfPower(f->operands[0], f->operands[1]);
        // Chain rule: the derivative of the function at u times u′.
        case FormulaKind::Call: return Multiply({OfCall(f->function, f->operands[0]), Of(f->operands[0])});
        }
        throw NoRule{};
    }

    // (uvw)′ = u′vw + uv′w + uvw′.
    Formula OfProduct(const std::vector<Formula>& factors)
    {
        // One term per factor, in which that factor is replaced by its derivative: for x·y this
        // gives 1·y + x·y′.
        std::vector<Formula> terms;
        for (std::size_t i = 0; i < factors.size(); ++i) {
            std::vector<Formula> term(factors);
            term[i] = Of(factors[i]);
            terms.push_back(Multiply(std::move(term)));
        }
        return Add(std::move(terms));
    }

    Formula OfQuotient(const Formula& u, const Formula& v)
    {
        const Formula du = Of(u);
        const Formula dv = Of(v);
        // With a denominator whose derivative is exactly 0 the short form u′/v is used; otherwise
        // (u′v − uv′)/v².
        if (IsNumber(dv, 0))
            return Divide(du, v);
        return Divide(Subtract(Multiply({du, v}), Multiply({u, dv})), Raise(v, Number(2)));
    }

    Formula OfPower(const Formula& u, const Formula& v)
    {
        const Formula du = Of(u);
        // For a constant exponent c the rule is c·u^(c−1)·u′: x^3 gives 3·x^2·1. With a constant
        // base a > 0 the rule is a^v·log(a)·v′.
        if (const auto c = NumberValue(v))
            return Multiply({v, Raise(u, Number(*c - 1)), du});
        const Formula dv = Of(v);
        if (const auto a = NumberValue(u)) {
            if (*a <= 0)
                throw NoRule{};  // a power of a negative number has a value at whole x only
            return Multiply({Raise(u, v), Call("log", u), dv});
        }
        // u^v = exp(v·log(u)).
        return Multiply({Raise(u, v), Add({Multiply({dv, Call("log", u)}), Divide(Multiply({v, du}), u)})});
    }

    // The derivative of the function at its argument u.
    Formula OfCall(const std::string& function, const Formula& u)
    {
        const Formula one = Number(1);
        // Built ahead of the tests for asin and acos, which both use it.
        const Formula rootOfOneLess = Call("sqr", Subtract(one, Raise(u, Number(2))));
        if (function == "sin")
            return Multiply({angle_, Call("cos", u)});
        if (function == "cos")
            return Negate(Multiply({angle_, Call("sin", u)}));
        if (function == "tan")
            return Divide(angle_, Raise(Call("cos", u), Number(2)));
        if (function == "atan")
            return Divide(perAngle_, Add({one, Raise(u, Number(2))}));
        if (function == "asin")
            return Divide(perAngle_, rootOfOneLess);
        if (function == "acos")
            return Negate(Divide(perAngle_, rootOfOneLess));
        if (function == "exp")
            return Call("exp", u);
        if (function == "log")
            return Divide(one, u);
        // The rule 1/(2·sqr(u)) is that of a square root.
        if (function == "sqr")
            return Divide(one, Multiply({Number(2), Call("sqr", u)}));
        if (function == "abs")
            return Divide(u, Call("abs", u));
        throw NoRule{};
    }

    Formula angle_;
    Formula perAngle_;
    std::unordered_map<const FormulaNode*, Formula> done_;
};

}  // namespace

DerivativeResult Derivative(std::string_view uttrykk, bool radianer)
{
    const std::int16_t flag = radianer ? 1 : 0;
    const std::optional<CompiledProgram> program = TranslateExpression(uttrykk, flag);
    if (!program)
        return {{}, DerivativeRefusal::Unsupported, 0};
    // Counts the program's steps against MostComputations before any formula is built.
    if (program->instructions.size() > MostComputations)
        return {{}, DerivativeRefusal::TooLong, 0};
    // Stays 0 unless a Fail step sets it.
    std::int16_t fault = 0;
    try {
        const std::optional<Formula> f = ProgramFormulas(*program).Result(fault);
        if (!f)
            return {{}, DerivativeRefusal::Faulty, fault};
        return {FormulaText(Differentiation(program->angleFactor).Of(*f)), DerivativeRefusal::None, 0};
    } catch (const NoRule&) {
        return {{}, DerivativeRefusal::Unsupported, 0};
    }
}
