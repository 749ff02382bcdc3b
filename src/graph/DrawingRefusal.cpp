// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph/DrawingRefusal.h"

#include "expr/CurveSampler.h"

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

ExpressionRefusal DrawingRefusal(const FunctionSlot& slot, DrawnRange range, const QString& slotName)
{
    // One value at the start settles it for nearly every function, without compiling it.
    ExpressionRefusal refusal = RefuseAt(slot.FavX, range.fra, slot.Radianer, slotName);
    if (refusal.message.isEmpty() || HasValueSomewhere(slot, range))
        return {};
    return refusal;
}
