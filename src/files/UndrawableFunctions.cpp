// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/UndrawableFunctions.h"

#include "expr/CurveSampler.h"
#include "graph/ExpressionMessage.h"
#include "graph/Plan.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Values tried across the range: a curve with none of them has nothing a drawing would show.
constexpr int Probes = 100;

bool HasValueSomewhere(const FunctionSlot& slot, DrawnRange range)
{
    std::vector<double> xs(Probes + 1);
    for (int k = 0; k <= Probes; ++k)
        xs[static_cast<std::size_t>(k)] = std::lerp(range.fra, range.til, static_cast<double>(k) / Probes);
    std::vector<std::optional<double>> values(xs.size());
    CurveSampler(slot.FavX.toStdString(), slot.Radianer).AtAll(xs, values);
    return std::any_of(values.begin(), values.end(), [](const std::optional<double>& v) { return v.has_value(); });
}

}  // namespace

QStringList UndrawableFunctions(const GraphContent& content)
{
    QStringList messages;
    for (std::size_t k = 0; k < content.functions.size(); ++k) {
        const FunctionSlot& slot = content.functions[k];
        const DrawnRange range = DrawnRangeOf(slot, content.state);
        if (slot.FavX.isEmpty() || !(range.fra <= range.til))
            continue;
        // One value at the start settles it for nearly every function, without compiling it.
        const QString refusal = RefusalAt(slot.FavX, range.fra, slot.Radianer, SlotName(static_cast<int>(k)));
        if (!refusal.isEmpty() && !HasValueSomewhere(slot, range))
            messages << refusal;
    }
    return messages;
}
