// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CompiledExpression.h"

#include "expr/CompiledTranslation.h"
#include "expr/FastRound.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One call's registers: on the stack for the programs pupils type, on the heap for longer ones.
class Scratch {
public:
    explicit Scratch(const std::vector<double>& initial)
    {
        if (initial.size() <= onStack_.size()) {
            std::copy(initial.begin(), initial.end(), onStack_.begin());
            registers_ = onStack_.data();
        } else {
            onHeap_ = initial;
            registers_ = onHeap_.data();
        }
    }

    double* Registers() const { return registers_; }

private:
    std::array<double, 2048> onStack_;
    std::vector<double> onHeap_;
    double* registers_ = nullptr;
};

}  // namespace

CompiledExpression::CompiledExpression(std::string uttrykk, std::int16_t radianer)
    : uttrykk_(std::move(uttrykk)), radianer_(radianer), program_(TranslateExpression(uttrykk_, radianer))
{
    if (!program_)
        return;
    laneRegisters_.reserve(program_->registers.size() * Lanes);
    for (double value : program_->registers)
        laneRegisters_.insert(laneRegisters_.end(), Lanes, value);
}

Evaluation CompiledExpression::Evaluate(double x) const noexcept
{
    Evaluation evaluation;
    EvaluateAll({&x, 1}, {&evaluation.value, 1}, {&evaluation.Feilnr, 1});
    return evaluation;
}

void CompiledExpression::EvaluateAll(std::span<const double> xs, std::span<double> values,
                                     std::span<std::int16_t> errors) const noexcept
{
    const Scratch scratch(laneRegisters_);
    double* registers = scratch.Registers();
    for (std::size_t start = 0; start < xs.size(); start += Lanes) {
        const std::size_t count = std::min(Lanes, xs.size() - start);
        std::uint32_t lanes = 0;
        for (std::size_t lane = 0; lane < count; ++lane) {
            // x's own text decides how the rest reads where it is no finite number or too large
            // to read back; those values go through the text engine.
            const double x = xs[start + lane];
            const double xAsRead = program_ && std::isfinite(x) ? FifteenDigitValue(x) : 0.0;
            if (program_ && std::isfinite(x) && std::isfinite(xAsRead)) {
                registers[lane] = xAsRead;
                lanes |= 1U << lane;
            } else {
                const Evaluation byText = Funksjonsverdi(uttrykk_, x, radianer_);
                values[start + lane] = byText.value;
                errors[start + lane] = byText.Feilnr;
            }
        }
        if (lanes != 0)
            RunProgram(*program_, registers, lanes, values.data() + start, errors.data() + start);
    }
}
