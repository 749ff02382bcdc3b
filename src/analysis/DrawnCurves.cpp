// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/DrawnCurves.h"

std::vector<AnalysedCurve> DrawnCurves(const Plan& plan)
{
    std::vector<AnalysedCurve> curves;
    // Empty slots are skipped, so a position in the result need not be the slot; with only g and h
    // drawn, the result is [g, h].
    for (std::size_t k = 0; k < plan.curves.size(); ++k)
        if (plan.curves[k])
            curves.push_back({QStringLiteral("fgh").mid(static_cast<qsizetype>(k), 1), *plan.curves[k]});
    return curves;
}
