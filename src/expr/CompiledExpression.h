// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An expression read once and evaluated at many x, as the curves need it: the same value, bit for
// bit, and the same error number as Funksjonsverdi, at a fraction of the cost.

#include "expr/CompiledProgram.h"
#include "expr/Funksjonsverdi.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CompiledExpression {
public:
    CompiledExpression(std::string uttrykk, std::int16_t radianer);

    // Funksjonsverdi(uttrykk, x, radianer). Never throws. Like every method here it changes no
    // state, so several threads may evaluate one expression at the same time.
    Evaluation Evaluate(double x) const noexcept;

    // Evaluate at every x, several side by side (the fastest way to sample a curve): values[i]
    // and errors[i] are the value and error number of Evaluate(xs[i]). The three spans have the
    // same length.
    void EvaluateAll(std::span<const double> xs, std::span<double> values, std::span<std::int16_t> errors) const noexcept;

    // False when the text is left to the text engine, where a computed number's characters would
    // decide how the text around it reads (as in '2E(X)').
    bool IsCompiled() const { return program_.has_value(); }

private:
    // values[i] and errors[i] for xs[i] by the text engine.
    void StoreByText(std::size_t i, std::span<const double> xs, std::span<double> values,
                     std::span<std::int16_t> errors) const noexcept;

    std::string uttrykk_;
    std::int16_t radianer_;
    std::optional<CompiledProgram> program_;
    std::optional<CompiledProgram> withoutRewrites_;  // the quicker way for one x, where it holds
    std::vector<double> laneRegisters_;  // each register's value before a run, Lanes copies side by side
};
