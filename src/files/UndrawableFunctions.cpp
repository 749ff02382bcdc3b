// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/UndrawableFunctions.h"

#include "drawing/Curves.h"
#include "expr/CurveSampler.h"
#include "graph/ExpressionMessage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Values tried across the range: a curve with none of them has nothing a drawing would show.
constexpr int Probes = 100;

bool HasValueSomewhere(const CurvePlan& plan)
{
    std::vector<double> xs(Probes + 1);
    for (int k = 0; k <= Probes; ++k)
        xs[static_cast<std::size_t>(k)] = std::lerp(plan.fra, plan.til, static_cast<double>(k) / Probes);
    std::vector<std::optional<double>> values(xs.size());
    CurveSampler(plan.uttrykk, plan.radianer).AtAll(xs, values);
    return std::any_of(values.begin(), values.end(), [](const std::optional<double>& v) { return v.has_value(); });
}

}  // namespace

QStringList UndrawableFunctions(const std::array<FunctionSlot, 3>& functions, const GraphState& state)
{
    QStringList messages;
    for (std::size_t k = 0; k < functions.size(); ++k) {
        if (functions[k].FavX.isEmpty())
            continue;
        const CurvePlan plan = CurvePlanOf(functions[k], state);
        if (!(plan.fra <= plan.til))
            continue;
        // One value at the start settles it for nearly every function, without compiling it.
        const QString refusal = RefusalAt(functions[k].FavX, plan.fra, functions[k].Radianer, SlotName(static_cast<int>(k)));
        if (!refusal.isEmpty() && !HasValueSomewhere(plan))
            messages << refusal;
    }
    return messages;
}
