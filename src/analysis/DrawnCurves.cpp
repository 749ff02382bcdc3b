// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/DrawnCurves.h"

#include "dialogs/FInput.h"
#include "window/Hovedvindu.h"

#include <array>

std::vector<AnalysedCurve> DrawnCurves(Hovedvindu& main)
{
    static const std::array<QString, 3> names{QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h")};
    std::vector<AnalysedCurve> curves;
    for (int k = 0; k < 3; ++k) {
        const FunctionSlot slot = main.fInput().Slot(k);
        if (!slot.FavX.isEmpty())
            curves.push_back({names[static_cast<std::size_t>(k)], CurvePlanOf(slot, main)});
    }
    return curves;
}
