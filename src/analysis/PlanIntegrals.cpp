// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/PlanIntegrals.h"

#include "analysis/KeyPointsText.h"
#include "graph/Plan.h"
#include "platform/Translation.h"

namespace {

QString Letter(int k)
{
    // Slot 0, 1 and 2 give "f", "g" and "h".
    return QStringLiteral("fgh").mid(k, 1);
}

// "f(x)", or "f(x) og g(x)".
QString Functions(const IntegralTask& task)
{
    const QString first = Letter(task.first) + QStringLiteral("(x)");
    // Unlike TaskName, the join here is translated, because this text is read by the user.
    return task.second ? Tavik::tr("%1 og %2").arg(first, Letter(*task.second) + QStringLiteral("(x)")) : first;
}

}  // namespace

QString TaskName(const IntegralTask& task)
{
    // The join " og " is never translated, so it matches the stable pair names used for the
    // special points.
    return task.second ? Letter(task.first) + QStringLiteral(" og ") + Letter(*task.second) : Letter(task.first);
}

std::vector<IntegralTask> DrawnTasks(const Plan& plan)
{
    std::vector<IntegralTask> tasks;
    // Single slots come first in slot order, then the pairs (0,1), (0,2) and (1,2). For example,
    // with f and h drawn, the tasks are f, h, then f og h.
    for (int k = 0; k < 3; ++k)
        if (plan.curves[static_cast<std::size_t>(k)])
            tasks.push_back({k, std::nullopt});
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (plan.curves[static_cast<std::size_t>(i)] && plan.curves[static_cast<std::size_t>(j)])
                tasks.push_back({i, j});
    return tasks;
}

std::optional<IntegralResult> IntegralOf(const Plan& plan, const IntegralTask& task, double a, double b)
{
    const auto& first = plan.curves[static_cast<std::size_t>(task.first)];
    // A task whose slot draws no curve gets no result.
    if (!first)
        return std::nullopt;
    if (!task.second)
        return CurveIntegral(*first->sampler, a, b);
    const auto& second = plan.curves[static_cast<std::size_t>(*task.second)];
    if (!second)
        return std::nullopt;
    // A pair's result is only the area part of what AreaBetween returns.
    return AreaBetween(*first->sampler, *second->sampler, a, b).area;
}

QString IntegralLine(const IntegralTask& task, double a, double b, double value, int decimals)
{
    // The kinds' words are data, like the special points' kinds: never translated.
    const QString kind = task.second ? QStringLiteral("areal") : QStringLiteral("integral");
    // Five tab-separated fields: name, kind, a, b and value, each number rounded to the same
    // decimals.
    return TaskName(task) + u'\t' + kind + u'\t' + RoundedText(a, decimals) + u'\t' + RoundedText(b, decimals) + u'\t'
           + RoundedText(value, decimals);
}

QString IntegralRefusalText(const IntegralTask& task, const IntegralResult& result, double a, double b, int decimals)
{
    const QString at = RoundedText(result.at, decimals);
    const QString from = RoundedText(a, decimals);
    const QString to = RoundedText(b, decimals);
    switch (result.refusal) {
    case IntegralRefusal::NoValue:
        return Tavik::tr("%1 har ingen verdi i x = %2, så integralet fra %3 til %4 kan ikke regnes ut.")
            .arg(Functions(task), at, from, to);
    case IntegralRefusal::Pole:
        return Tavik::tr("%1 har en pol ved x = %2, så integralet fra %3 til %4 finnes ikke.")
            .arg(Functions(task), at, from, to);
    // With no refusal there is no reason to give, so the text is empty.
    case IntegralRefusal::None: break;
    }
    return {};
}
