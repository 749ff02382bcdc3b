// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The integrals of the drawn curves, as the dialog "Integral" and --analyse --from --to ask for
// them: the integral of one slot, or the area between two; and how each is written.

#include "analysis/CurveIntegrals.h"

#include <QString>

#include <optional>
#include <vector>

struct Plan;

// One slot (0 f, 1 g, 2 h) integrated, or the area between it and a second.
struct IntegralTask {
    int first = 0;
    std::optional<int> second;
    bool operator==(const IntegralTask&) const = default;
};

// "f", or "f og g" for an area: the name in the written lines, the same in every language.
QString TaskName(const IntegralTask& task);

// Every drawn slot, then every pair of drawn slots.
std::vector<IntegralTask> DrawnTasks(const Plan& plan);

// The integral (or area) from a to b; nothing where a slot of the task has no expression.
std::optional<IntegralResult> IntegralOf(const Plan& plan, const IntegralTask& task, double a, double b);

// As "Kopier" and --analyse write it: 'f<TAB>integral<TAB>0<TAB>3<TAB>9', 'f og g<TAB>areal<TAB>…',
// the numbers rounded to the decimals.
QString IntegralLine(const IntegralTask& task, double a, double b, double value, int decimals);

// Why there is no value, in the interface language.
QString IntegralRefusalText(const IntegralTask& task, const IntegralResult& result, double a, double b, int decimals);
