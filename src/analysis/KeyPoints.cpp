// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/KeyPoints.h"

#include "analysis/ExaminedFunction.h"
#include "analysis/PointSearch.h"
#include "expr/CurveSampler.h"

#include <algorithm>

namespace {

// Samples over each range searched: fine enough to see every school curve's turns, and far fewer
// than a redraw evaluates.
constexpr int GridIntervals = 20000;

struct Examined {
    const AnalysedCurve& curve;
    const CurveSampler* sampler;
    SampledCurve samples;
};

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

void AddCurvePoints(std::vector<KeyPoint>& points, const Examined& e)
{
    const ExaminedFunction f(*e.sampler);
    const FoundPoints found = FindPoints(f, e.samples.xs, ExaminedValues(e.samples.ys));
    const Colour colour = e.curve.plan.colour;
    AddZeros(points, e.curve.name, PointKind::Nullpunkt, found, *e.sampler, colour);
    AddPoints(points, e.curve.name, PointKind::Toppunkt, found.tops, *e.sampler, colour);
    AddPoints(points, e.curve.name, PointKind::Bunnpunkt, found.bottoms, *e.sampler, colour);
}

// Where two curves meet within both ranges; their samples are used again when both ranges are the overlap.
void AddMeetings(std::vector<KeyPoint>& points, const Examined& a, const Examined& b)
{
    const double fra = std::max(a.curve.plan.fra, b.curve.plan.fra);
    const double til = std::min(a.curve.plan.til, b.curve.plan.til);
    if (!HasRange(fra, til))
        return;
    const auto samplesOver = [fra, til](const Examined& e) {
        return e.samples.xs.front() == fra && e.samples.xs.back() == til ? e.samples
                                                                        : SampleCurve(*e.sampler, fra, til, GridIntervals);
    };
    const SampledCurve first = samplesOver(a);
    const SampledCurve second = samplesOver(b);
    const ExaminedFunction difference(*a.sampler, *b.sampler);
    const FoundPoints found = FindPoints(difference, first.xs, ExaminedValues(first.ys, second.ys));
    // The pair's name is data, as the kinds are: never translated.
    AddZeros(points, a.curve.name + QStringLiteral(" og ") + b.curve.name, PointKind::Skjaeringspunkt, found,
             *a.sampler, a.curve.plan.colour);
}

}  // namespace

QString KindText(PointKind kind)
{
    switch (kind) {
    case PointKind::Nullpunkt: return QStringLiteral("nullpunkt");
    case PointKind::Toppunkt: return QStringLiteral("toppunkt");
    case PointKind::Bunnpunkt: return QStringLiteral("bunnpunkt");
    case PointKind::Skjaeringspunkt: return QStringLiteral("skjæringspunkt");
    }
    return {};
}

std::vector<KeyPoint> FindKeyPoints(std::span<const AnalysedCurve> curves)
{
    std::vector<Examined> examined;
    for (const AnalysedCurve& curve : curves) {
        if (!HasRange(curve.plan.fra, curve.plan.til))
            continue;
        const CurveSampler* sampler = curve.plan.sampler.get();
        SampledCurve samples = SampleCurve(*sampler, curve.plan.fra, curve.plan.til, GridIntervals);
        examined.push_back({curve, sampler, std::move(samples)});
    }
    std::vector<KeyPoint> points;
    for (const Examined& e : examined)
        AddCurvePoints(points, e);
    for (std::size_t i = 0; i < examined.size(); ++i)
        for (std::size_t j = i + 1; j < examined.size(); ++j)
            AddMeetings(points, examined[i], examined[j]);
    return points;
}
