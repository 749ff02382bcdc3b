// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/CompiledExpression.h"

#include "expr/CompiledTranslation.h"
#include "expr/FastRound.h"
#include "expr/Funksjonsverdi.h"

#include <algorithm>
#include <cmath>

CompiledExpression::CompiledExpression(std::string uttrykk, std::int16_t radianer)
    : uttrykk_(std::move(uttrykk)), radianer_(radianer), program_(TranslateExpression(uttrykk_, radianer))
{
    if (!program_)
        return;
    registers_.reserve(program_->registers.size() * Lanes);
    for (double value : program_->registers)
        registers_.insert(registers_.end(), Lanes, value);
}

double CompiledExpression::Evaluate(double x) const noexcept
{
    double value = 0.0;
    std::int16_t error = 0;
    EvaluateAll({&x, 1}, {&value, 1}, {&error, 1});
    return value;
}

void CompiledExpression::EvaluateAll(std::span<const double> xs, std::span<double> values,
                                     std::span<std::int16_t> errors) const noexcept
{
    for (std::size_t start = 0; start < xs.size(); start += Lanes) {
        const std::size_t count = std::min(Lanes, xs.size() - start);
        std::uint32_t lanes = 0;
        for (std::size_t lane = 0; lane < count; ++lane) {
            // x's own text decides how the rest reads where it is no finite number or too large
            // to read back; those values go through the text engine.
            const double x = xs[start + lane];
            const double xAsRead = program_ && std::isfinite(x) ? FifteenDigitValue(x) : 0.0;
            if (program_ && std::isfinite(x) && std::isfinite(xAsRead)) {
                registers_[lane] = xAsRead;
                lanes |= 1U << lane;
            } else {
                values[start + lane] = Funksjonsverdi(uttrykk_, x, radianer_);
                errors[start + lane] = Feilnr;
            }
        }
        if (lanes != 0)
            RunProgram(*program_, registers_, lanes, values.data() + start, errors.data() + start);
    }
    if (!errors.empty())
        Feilnr = errors.back();
}
