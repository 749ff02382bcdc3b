// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tavik --analyse FILE [--decimals N] [--equals K] [--from A --to B]`: the special points of the
// graph file's curves on standard output, as the dialog "Spesielle punkter" lists them (with the
// solutions of f(x) = K), then the integral of every drawn slot and the area between every pair
// of drawn slots from A to B, as the dialog "Integral" copies them; no window is shown.

#include <QString>

#include <optional>

// The count of decimals as typed: a whole number from 0 to 10.
std::optional<int> DecimalsOf(const QString& text);

// The options as typed; numbers with a decimal comma or point.
struct AnalyseOptions {
    std::optional<QString> decimals;
    std::optional<QString> equals;
    std::optional<QString> from;
    std::optional<QString> to;
};

// The exit status of the analysis of the graph file named; a file that cannot be read, a count of
// decimals that is no whole number from 0 to 10 and a K, A or B that is no number are refused with
// a message on standard error. A function the engine refuses, one whose search is given up as too
// much work, and an integral that has no value are named on standard error, the rest is written,
// and the exit status is 1.
int RunAnalyse(const QString& file, const AnalyseOptions& options);
