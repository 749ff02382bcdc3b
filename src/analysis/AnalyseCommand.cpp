// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/AnalyseCommand.h"

#include "analysis/DrawnCurves.h"
#include "analysis/KeyPointsText.h"
#include "files/GraphFiles.h"
#include "platform/ExitStatus.h"
#include "platform/QtText.h"
#include "platform/Translation.h"
#include "graph/Graph.h"
#include "graph/Plan.h"

#include <QTextStream>

#include <cmath>

namespace {

constexpr int StartDecimals = 2;

}  // namespace

std::optional<int> DecimalsOf(const QString& text)
{
    if (!IsLocaleNumber(text))
        return std::nullopt;
    const double decimals = ToNumberLocale(text);
    if (decimals != std::floor(decimals) || decimals < 0 || decimals > 10)
        return std::nullopt;
    return static_cast<int>(decimals);
}

int RunAnalyse(const QString& file, const std::optional<QString>& decimalsText)
{
    const std::optional<int> decimals = decimalsText ? DecimalsOf(*decimalsText) : StartDecimals;
    if (!decimals)
        return Refuse(Tavik::tr("Antall desimaler må være et helt tall fra 0 til 10, ikke «%1».").arg(*decimalsText),
                      ExitStatus::UsageFault);
    Graph graph;
    const QString refusal = LoadGraphFile(graph, file);
    if (!refusal.isEmpty())
        return Refuse(refusal, ExitStatus::FileFault);
    const Plan plan = Resolve(graph.Content());
    const bool drawable = EveryFunctionDrawable(graph, file);
    const FoundKeyPoints found = FindKeyPoints(DrawnCurves(plan));
    QTextStream(stdout) << KeyPointsText(found.points, *decimals);
    for (const QString& name : found.givenUp)
        Refuse(GivenUpText(name), ExitStatus::FileFault);
    return drawable && found.givenUp.isEmpty() ? ExitStatus::Done : ExitStatus::FileFault;
}
