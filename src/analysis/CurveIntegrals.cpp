// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/CurveIntegrals.h"

#include "analysis/ExaminedFunction.h"
#include "analysis/KeyPoints.h"
#include "analysis/PointSearch.h"
#include "expr/CurveSampler.h"

#include <algorithm>
#include <cmath>

namespace {

// Samples over [a, b] for finding where the curves meet: as the special points' search uses.
constexpr int MeetingIntervals = 4000;

// Where f − g changes sign strictly inside (a, b). A search too long for its work finds none,
// and the integral's pieces then take the corners as they come.
std::vector<double> Meetings(const CurveSampler& f, const CurveSampler& g, double a, double b)
{
    WorkBudget budget(KeyPointWork, nullptr);
    try {
        const SampledCurve first = SampleCurve(f, a, b, MeetingIntervals, budget, 1);
        const SampledCurve second = SampleCurve(g, first.xs.front(), first.xs.back(), MeetingIntervals, budget, 1);
        const FoundPoints found = FindPoints(ExaminedFunction(f, g), first.xs, ExaminedValues(first.ys, second.ys));
        std::vector<double> inside;
        std::copy_if(found.zeros.begin(), found.zeros.end(), std::back_inserter(inside),
                     [a, b](double x) { return a < x && x < b; });
        return inside;
    } catch (const WorkSpent&) {
        return {};
    }
}

Integrand ValuesOf(const CurveSampler& f)
{
    return [&f](double x) { return f.At(x); };
}

}  // namespace

IntegralResult CurveIntegral(const CurveSampler& f, double a, double b)
{
    return Integrate(ValuesOf(f), a, b);
}

AreaResult AreaBetween(const CurveSampler& f, const CurveSampler& g, double a, double b)
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    AreaResult result;
    result.meetings = Meetings(f, g, lo, hi);
    const Integrand difference = [&f, &g](double x) -> std::optional<double> {
        const auto y = f.At(x);
        const auto z = g.At(x);
        if (!y || !z)
            return std::nullopt;
        return *y - *z;
    };
    std::vector<double> ends{lo};
    ends.insert(ends.end(), result.meetings.begin(), result.meetings.end());
    ends.push_back(hi);
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const IntegralResult piece = Integrate(difference, ends[i], ends[i + 1]);
        if (piece.refusal != IntegralRefusal::None)
            return {piece, result.meetings};
        result.area.value += std::fabs(piece.value);
        result.area.error += piece.error;
    }
    return result;
}
