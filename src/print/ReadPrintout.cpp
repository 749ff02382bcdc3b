// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ReadPrintout.h"

#include "graph/Graph.h"
#include "graph/Plan.h"
#include "platform/QtText.h"
#include "platform/Translation.h"

#include <algorithm>
#include <cmath>

namespace {

// A unit so small that an axis would get more ticks than this cannot be printed sensibly.
constexpr double MostTicksPerAxis = 10000.0;

QString AxisFault(double low, double high, double unit, const QString& axis)
{
    if (!(std::isfinite(low) && std::isfinite(high) && low < high))
        return Tavik::tr("Kan ikke skrive ut: %1-aksen må gå fra et mindre til et større tall. "
                              "Rett det opp under Aksene.")
            .arg(axis);
    if (!(unit > 0.0) || (high - low) / unit > MostTicksPerAxis)
        return Tavik::tr("Kan ikke skrive ut: enheten på %1-aksen må være større enn 0 og ikke så liten "
                              "at aksen får over %2 merker. Rett det opp under Aksene.")
            .arg(axis, QLocaleText(MostTicksPerAxis));
    return {};
}

// The printout samples a curve at a whole number of points, at least two. Nothing on the paper hides
// what is drawn beside the box: a range beyond the window's edge (which the plan's cut leaves running
// from the typed end back to the edge, and the screen cannot show either) is not printed.
std::optional<PrintCurve> PrintedCurve(const CurvePlan& curve, const GraphState& view)
{
    if (std::min(curve.fra, curve.til) >= view.Xmaks || std::max(curve.fra, curve.til) <= view.Xmin)
        return std::nullopt;
    return PrintCurve{curve.fra, curve.til, std::max(2, static_cast<int>(std::nearbyint(curve.antall))),
                      curve.sampler, curve.smooth};
}

std::optional<PrintPoint> PrintedPoint(const PointSlot& point)
{
    if (!IsLocaleNumber(point.XPunkt) || !IsLocaleNumber(point.YPunkt))
        return std::nullopt;
    return PrintPoint{ToNumberLocale(point.XPunkt), ToNumberLocale(point.YPunkt), point.FillColor};
}

}  // namespace

QString GraphFault(const GraphState& graph)
{
    const QString xFault = AxisFault(graph.Xmin, graph.Xmaks, graph.Xenh, QStringLiteral("x"));
    return xFault.isEmpty() ? AxisFault(graph.Ymin, graph.Ymaks, graph.Yenh, QStringLiteral("y")) : xFault;
}

std::variant<Printout, QString> ReadDiagram(const PrintSettings& settings, const Graph& graph, const Plan& plan)
{
    Printout p;
    p.settings = settings;
    p.graph = plan.view;
    const QString graphFault = GraphFault(p.graph);
    if (!graphFault.isEmpty())
        return graphFault;
    for (std::size_t k = 0; k < p.curves.size(); ++k)
        if (plan.curves[k])
            p.curves[k] = PrintedCurve(*plan.curves[k], p.graph);
    for (std::size_t i = 0; i < p.points.size(); ++i)
        p.points[i] = PrintedPoint(graph.Point(static_cast<int>(i)));
    return p;
}
