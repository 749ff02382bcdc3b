// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tavik --analyse FILE [--decimals N]`: the special points of the graph file's curves on standard
// output, as the dialog "Spesielle punkter" lists them; no window is shown.

#include <QString>

#include <optional>

// The count of decimals as typed: a whole number from 0 to 10.
std::optional<int> DecimalsOf(const QString& text);

// The exit status of the analysis of the graph file named; a file that cannot be read and a count
// of decimals that is no whole number from 0 to 10 are refused with a message on standard error.
// A function the engine refuses, or one whose search is given up as too much work, is named on
// standard error, the points of the others are written, and the exit status is 1.
int RunAnalyse(const QString& file, const std::optional<QString>& decimals);
