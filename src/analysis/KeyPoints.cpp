// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/KeyPoints.h"

#include "analysis/ExaminedFunction.h"
#include "analysis/InflectionSearch.h"
#include "analysis/PointSearch.h"
#include "expr/CurveSampler.h"

#include <algorithm>

namespace {

// Samples over each range searched: fine enough to see every school curve's turns, and far fewer
// than a redraw evaluates. An expression so long that this grid alone would take more than
// GridWork steps gets as many samples as that work pays for, though never fewer than the fewest.
constexpr int GridIntervals = 20000;
constexpr int FewestGridIntervals = 1000;
constexpr std::int64_t GridWork = 40'000'000;

int GridIntervalsFor(std::int64_t steps)
{
    return static_cast<int>(std::clamp<std::int64_t>(GridWork / steps, FewestGridIntervals, GridIntervals));
}

// A curve, with the steps of one evaluation of it, and its samples over its own range.
struct Examined {
    const AnalysedCurve& curve;
    std::int64_t steps;
    const CurveSampler* sampler;
    SampledCurve samples;
};

// The curve's values one x at a time, each paid from the budget of the search it serves.
CurveSampler Metered(const Examined& e, WorkBudget& budget)
{
    return CurveSampler([&e, &budget](double x) {
        budget.Spend(e.steps);
        return e.sampler->At(x);
    });
}

bool HasRange(double fra, double til)
{
    return fra < til;
}

void AddZeros(std::vector<KeyPoint>& points, const QString& name, PointKind kind, const FoundPoints& found,
              const CurveSampler& curve, Colour colour)
{
    std::vector<KeyPoint> zeros;
    for (const ZeroInterval& interval : found.zeroIntervals) {
        const std::optional<double> y = kind == PointKind::Nullpunkt ? std::optional(0.0) : std::nullopt;
        zeros.push_back({name, kind, interval.fra, interval.til, y, colour});
    }
    for (double x : found.zeros) {
        const std::optional<double> y = kind == PointKind::Nullpunkt ? std::optional(0.0) : curve.At(x);
        if (y)
            zeros.push_back({name, kind, x, std::nullopt, y, colour});
    }
    std::stable_sort(zeros.begin(), zeros.end(), [](const KeyPoint& a, const KeyPoint& b) { return a.x < b.x; });
    points.insert(points.end(), zeros.begin(), zeros.end());
}

void AddPoints(std::vector<KeyPoint>& points, const QString& name, PointKind kind, const std::vector<double>& xs,
               const CurveSampler& curve, Colour colour)
{
    for (double x : xs)
        if (const auto y = curve.At(x))
            points.push_back({name, kind, x, std::nullopt, y, colour});
}

// Where the curve equals the level: the zeros of the curve minus the level.
void AddSolutions(std::vector<KeyPoint>& points, const Examined& e, const CurveSampler& curve, double level)
{
    const CurveSampler constant([level](double) { return std::optional(level); });
    const std::vector<std::optional<double>> levels(e.samples.xs.size(), level);
    const ExaminedFunction difference(curve, constant);
    const FoundPoints found = FindPoints(difference, e.samples.xs, ExaminedValues(e.samples.ys, levels));
    AddZeros(points, e.curve.name, PointKind::Losning, found, curve, e.curve.plan.colour);
}

std::vector<KeyPoint> CurvePoints(const Examined& e, WorkBudget& budget, std::optional<double> level)
{
    const CurveSampler curve = Metered(e, budget);
    const ExaminedFunction f(curve);
    const std::vector<std::optional<ExaminedValue>> values = ExaminedValues(e.samples.ys);
    const FoundPoints found = FindPoints(f, e.samples.xs, values);
    const Colour colour = e.curve.plan.colour;
    std::vector<KeyPoint> points;
    AddZeros(points, e.curve.name, PointKind::Nullpunkt, found, curve, colour);
    AddPoints(points, e.curve.name, PointKind::Toppunkt, found.tops, curve, colour);
    AddPoints(points, e.curve.name, PointKind::Bunnpunkt, found.bottoms, curve, colour);
    AddPoints(points, e.curve.name, PointKind::Vendepunkt, FindInflections(f, e.samples.xs, values), curve, colour);
    if (level)
        AddSolutions(points, e, curve, *level);
    return points;
}

// Where two curves meet within both ranges; their samples are used again when they lie on the
// pair's own grid.
std::vector<KeyPoint> Meetings(const Examined& a, const Examined& b, const QString& name, WorkBudget& budget)
{
    const double fra = std::max(a.curve.plan.fra, b.curve.plan.fra);
    const double til = std::min(a.curve.plan.til, b.curve.plan.til);
    if (!HasRange(fra, til))
        return {};
    const int intervals = GridIntervalsFor(a.steps + b.steps);
    const auto samplesOver = [fra, til, intervals, &budget](const Examined& e) {
        const bool same = e.samples.xs.size() == static_cast<std::size_t>(intervals) + 1 && e.samples.xs.front() == fra
                          && e.samples.xs.back() == til;
        return same ? e.samples : SampleCurve(*e.sampler, fra, til, intervals, budget, e.steps);
    };
    const SampledCurve first = samplesOver(a);
    const SampledCurve second = samplesOver(b);
    const CurveSampler firstCurve = Metered(a, budget);
    const CurveSampler secondCurve = Metered(b, budget);
    const ExaminedFunction difference(firstCurve, secondCurve);
    const FoundPoints found = FindPoints(difference, first.xs, ExaminedValues(first.ys, second.ys));
    std::vector<KeyPoint> points;
    AddZeros(points, name, PointKind::Skjaeringspunkt, found, firstCurve, a.curve.plan.colour);
    return points;
}

// Runs one part of the search within its own budget: its points, or its name among those given up.
template <typename Part>
void WithinBudget(FoundKeyPoints& found, const QString& name, WorkBudget& whole, Part part)
{
    WorkBudget budget(KeyPointWork, nullptr, &whole);
    try {
        std::vector<KeyPoint> points = part(budget);
        found.points.insert(found.points.end(), points.begin(), points.end());
    } catch (const WorkSpent&) {
        found.givenUp << name;
    }
}

}  // namespace

QString KindText(PointKind kind)
{
    switch (kind) {
    case PointKind::Nullpunkt: return QStringLiteral("nullpunkt");
    case PointKind::Toppunkt: return QStringLiteral("toppunkt");
    case PointKind::Bunnpunkt: return QStringLiteral("bunnpunkt");
    case PointKind::Skjaeringspunkt: return QStringLiteral("skjæringspunkt");
    case PointKind::Vendepunkt: return QStringLiteral("vendepunkt");
    case PointKind::Losning: return QStringLiteral("løsning");
    }
    return {};
}

FoundKeyPoints FindKeyPoints(std::span<const AnalysedCurve> curves, const std::atomic<bool>* cancelled,
                             std::optional<double> level)
{
    FoundKeyPoints found;
    WorkBudget whole(SearchWork, cancelled);
    std::vector<Examined> examined;
    examined.reserve(curves.size());
    for (const AnalysedCurve& curve : curves) {
        if (!HasRange(curve.plan.fra, curve.plan.til))
            continue;
        Examined e{curve, EvaluationSteps(curve.plan.uttrykk.size()),
                   curve.plan.sampler.get(), {}};
        bool sampled = false;
        WithinBudget(found, curve.name, whole, [&e, &sampled, level](WorkBudget& budget) {
            e.samples = SampleCurve(*e.sampler, e.curve.plan.fra, e.curve.plan.til, GridIntervalsFor(e.steps), budget,
                                    e.steps);
            sampled = true;
            return CurvePoints(e, budget, level);
        });
        // A curve given up before its grid was sampled takes no part in the pairs.
        if (sampled)
            examined.push_back(std::move(e));
    }
    for (std::size_t i = 0; i < examined.size(); ++i)
        for (std::size_t j = i + 1; j < examined.size(); ++j) {
            // The pair's name is data, as the kinds are: never translated.
            const QString name = examined[i].curve.name + QStringLiteral(" og ") + examined[j].curve.name;
            WithinBudget(found, name, whole, [&](WorkBudget& budget) {
                return Meetings(examined[i], examined[j], name, budget);
            });
        }
    return found;
}
