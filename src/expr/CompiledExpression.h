// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An expression read once and evaluated at many x, as the curves need it: the same value, bit for
// bit, and the same Feilnr as Funksjonsverdi, at a fraction of the cost.

#include "expr/CompiledProgram.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CompiledExpression {
public:
    CompiledExpression(std::string uttrykk, std::int16_t radianer);

    // Funksjonsverdi(uttrykk, x, radianer): the value, with Feilnr set. Like the engine it shares
    // Feilnr and is not re-entrant. Never throws.
    double Evaluate(double x) const noexcept;

    // Evaluate at every x, several side by side (the fastest way to sample a curve): values[i]
    // and errors[i] are what Evaluate(xs[i]) returns and leaves in Feilnr. Afterwards Feilnr holds
    // the last x's error. The three spans have the same length.
    void EvaluateAll(std::span<const double> xs, std::span<double> values, std::span<std::int16_t> errors) const noexcept;

    // False when the text is left to the text engine, where a computed number's characters would
    // decide how the text around it reads (as in '2E(X)').
    bool IsCompiled() const { return program_.has_value(); }

private:
    std::string uttrykk_;
    std::int16_t radianer_;
    std::optional<CompiledProgram> program_;
    mutable std::vector<double> registers_;  // Lanes copies of each register, side by side
};
