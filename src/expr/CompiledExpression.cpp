// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CompiledExpression.h"

#include "expr/CompiledRun.h"
#include "expr/CompiledTranslation.h"
#include "expr/FastRound.h"
#include "expr/RepeatedComputations.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One call's `size` registers, starting with a copy of the initial ones (x and the constants; the
// instructions set the rest): on the stack for the programs pupils type, on the heap for longer ones.
class Scratch {
public:
    Scratch(std::span<const double> initial, std::size_t size)
    {
        if (size <= onStack_.size()) {
            registers_ = onStack_.data();
        } else {
            onHeap_.resize(size);
            registers_ = onHeap_.data();
        }
        std::copy(initial.begin(), initial.end(), registers_);
    }

    double* Registers() { return registers_; }

private:
    alignas(32) std::array<double, 2048> onStack_;
    std::vector<double> onHeap_;
    double* registers_ = nullptr;
};

// x as the working text reads it, where the compiled form can go on from it: x's own text decides
// how the rest reads where it is no finite number or too large to read back.
std::optional<double> XAsRead(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    const double asRead = FifteenDigitValue(x);
    if (!std::isfinite(asRead))
        return std::nullopt;
    return asRead;
}

}  // namespace

CompiledExpression::CompiledExpression(std::string uttrykk, std::int16_t radianer)
    : uttrykk_(std::move(uttrykk)), radianer_(radianer), program_(TranslateExpression(uttrykk_, radianer))
{
    if (!program_)
        return;
    withoutRewrites_ = WithoutRewrites(*program_);
    laneRegisters_.reserve(program_->registers.size() * Lanes);
    for (double value : program_->registers)
        laneRegisters_.insert(laneRegisters_.end(), Lanes, value);
}

Evaluation CompiledExpression::Evaluate(double x) const noexcept
{
    if (!program_)
        return Funksjonsverdi(uttrykk_, x, radianer_);
    Scratch scratch(std::span<const double>(program_->registers).first(program_->firstResult), program_->registers.size());
    if (const std::optional<Evaluation> ordinary = RunOrdinaryProgram(*withoutRewrites_, x, scratch.Registers()))
        return *ordinary;
    const std::optional<double> xAsRead = XAsRead(x);
    if (!xAsRead)
        return Funksjonsverdi(uttrykk_, x, radianer_);
    scratch.Registers()[0] = *xAsRead;
    return RunProgram(*program_, scratch.Registers());
}

void CompiledExpression::StoreByText(std::size_t i, std::span<const double> xs, std::span<double> values,
                                     std::span<std::int16_t> errors) const noexcept
{
    const Evaluation evaluation = Funksjonsverdi(uttrykk_, xs[i], radianer_);
    values[i] = evaluation.value;
    errors[i] = evaluation.Feilnr;
}

void CompiledExpression::EvaluateAll(std::span<const double> xs, std::span<double> values,
                                     std::span<std::int16_t> errors) const noexcept
{
    if (!program_) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            StoreByText(i, xs, values, errors);
        return;
    }
    Scratch scratch(std::span<const double>(laneRegisters_).first(program_->firstResult * Lanes), laneRegisters_.size());
    double* registers = scratch.Registers();
    for (std::size_t start = 0; start < xs.size(); start += Lanes) {
        const std::size_t count = std::min(Lanes, xs.size() - start);
        std::uint32_t lanes = 0;
        for (std::size_t lane = 0; lane < count; ++lane) {
            if (const std::optional<double> xAsRead = XAsRead(xs[start + lane])) {
                registers[lane] = *xAsRead;
                lanes |= 1U << lane;
            } else {
                StoreByText(start + lane, xs, values, errors);
            }
        }
        if (lanes != 0)
            RunProgramLanes(*program_, registers, lanes, values.data() + start, errors.data() + start);
    }
}
