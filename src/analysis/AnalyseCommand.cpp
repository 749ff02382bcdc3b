// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/AnalyseCommand.h"

#include "analysis/DrawnCurves.h"
#include "analysis/KeyPointsText.h"
#include "analysis/PlanIntegrals.h"
#include "files/GraphFiles.h"
#include "platform/ExitStatus.h"
#include "platform/QtText.h"
#include "platform/Translation.h"
#include "graph/Graph.h"
#include "graph/Plan.h"
#include "graph/TypedNumber.h"

#include <QTextStream>

#include <cmath>
#include <utility>

namespace {

// Used when no --decimals option is given.
constexpr int StartDecimals = 2;

}  // namespace

// Only whole locale numbers from 0 to 10 pass: "3" gives 3, while "2,5" and "11" give no value.
std::optional<int> DecimalsOf(const QString& text)
{
    if (!IsLocaleNumber(text))
        return std::nullopt;
    const double decimals = ToNumberLocale(text);
    if (decimals != std::floor(decimals) || decimals < 0 || decimals > 10)
        return std::nullopt;
    return static_cast<int>(decimals);
}

namespace {

// The lines of the integrals from a to b; each one without a value is named on standard error.
bool WriteIntegrals(const Plan& plan, double a, double b, int decimals)
{
    // A refused integral is reported and marks the result false, but the loop goes on, so every
    // other integral is still written.
    bool all = true;
    for (const IntegralTask& task : DrawnTasks(plan)) {
        const IntegralResult result = *IntegralOf(plan, task, a, b);
        if (result.refusal != IntegralRefusal::None) {
            Refuse(IntegralRefusalText(task, result, a, b, decimals), ExitStatus::FileFault);
            all = false;
            continue;
        }
        QTextStream(stdout) << IntegralLine(task, a, b, result.value, decimals) << '\n';
    }
    return all;
}

// Why the text typed for an option is no number.
QString NotANumberText(const char* option, const QString& text)
{
    return Tavik::tr("--%1 må være et tall, som 2,5 eller 2.5, ikke «%2».").arg(QLatin1String(option), text);
}

}  // namespace

int RunAnalyse(const QString& file, const AnalyseOptions& options)
{
    // Without the option, the start value is used, so decimals can only be empty when a typed text
    // was rejected; the refusal can then always quote that text.
    const std::optional<int> decimals = options.decimals ? DecimalsOf(*options.decimals) : StartDecimals;
    if (!decimals)
        return Refuse(Tavik::tr("Antall desimaler må være et helt tall fra 0 til 10, ikke «%1».").arg(*options.decimals),
                      ExitStatus::UsageFault);
    // These slots follow the order of typed, equals, from and to, and the unpacking below relies
    // on it; an option that is not given leaves its slot empty.
    std::optional<double> numbers[3];
    const std::pair<const std::optional<QString>*, const char*> typed[] = {
        {&options.equals, "equals"}, {&options.from, "from"}, {&options.to, "to"}};
    for (std::size_t i = 0; i < std::size(typed); ++i) {
        const std::optional<QString>& text = *typed[i].first;
        if (!text)
            continue;
        numbers[i] = TypedNumber(*text);
        if (!numbers[i])
            return Refuse(NotANumberText(typed[i].second, *text), ExitStatus::UsageFault);
    }
    const auto& [level, from, to] = numbers;
    Graph graph;
    const QString refusal = LoadGraphFile(graph, file);
    if (!refusal.isEmpty())
        return Refuse(refusal, ExitStatus::FileFault);
    const Plan plan = Resolve(graph.Content());
    const bool drawable = EveryFunctionDrawable(graph, file);
    // The --equals value, if any, is passed as the level for the key point search.
    const FoundKeyPoints found = FindKeyPoints(DrawnCurves(plan), nullptr, level);
    QTextStream(stdout) << KeyPointsText(found.points, *decimals);
    for (const QString& name : found.givenUp)
        Refuse(GivenUpText(name), ExitStatus::FileFault);
    // Integrals are written only when both --from and --to are given. Otherwise this counts as
    // done, and the short circuit keeps the dereferences from running.
    const bool integrated = !from || !to || WriteIntegrals(plan, *from, *to, *decimals);
    // Key points are written even when the status ends up as a file fault.
    return drawable && found.givenUp.isEmpty() && integrated ? ExitStatus::Done : ExitStatus::FileFault;
}
