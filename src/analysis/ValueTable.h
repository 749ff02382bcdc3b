// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value table: x from Fra to Til in steps of Steg, and the value of each drawn curve there.
// As text with tabs and as an HTML table, so that it pastes as a real table.

#include "analysis/KeyPoints.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

// The most rows one table has.
constexpr int LargestTable = 10000;

struct ValueTable {
    std::vector<QString> headings;            // "x", then "f(x)" ... for each curve
    std::vector<std::vector<QString>> rows;   // a failed value is an empty cell
};

// The x of the rows, or the message why the step cannot be used.
std::variant<std::vector<double>, QString> TableXs(double fra, double til, double steg);

// The same from the boxes Fra, Til and Steg as typed, with a decimal comma or a point.
std::variant<std::vector<double>, QString> TypedTableXs(const QString& fra, const QString& til, const QString& steg);

// The work one table may take, in steps (WorkBudget): ten thousand rows of three school curves
// take a small part of it.
inline constexpr std::int64_t ValueTableWork = 30'000'000;

// The table, or the message why it would take more work than a table may: then nothing is
// evaluated.
std::variant<ValueTable, QString> MakeValueTable(std::span<const AnalysedCurve> curves, std::span<const double> xs);

QString TableText(const ValueTable& table);
QString TableHtml(const ValueTable& table);
