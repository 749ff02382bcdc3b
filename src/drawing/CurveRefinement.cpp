// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/CurveRefinement.h"

#include "expr/CurveSampler.h"

#include <algorithm>

namespace {

// The most halvings of one interval between samples: a step of a fiftieth of the window becomes
// far less than a pixel, and a continuous curve's rise over it next to nothing.
constexpr int Halvings = 12;

// The sample halfway between two others; nothing when no number lies between them.
std::optional<CurveSample> Halfway(const CurveSampler& sampler, const CurveSample& a, const CurveSample& b)
{
    const double x = a.x + (b.x - a.x) / 2;
    if (x == a.x || x == b.x)
        return std::nullopt;
    return CurveSample{x, sampler.At(x)};
}

// A value found between two neighbours that shows they are not one straight piece of the curve in
// the band: it fails, or lies outside the band beyond both values around it.
bool Strays(const CurveBand& band, const CurveSample& middle, const CurveSample& a, const CurveSample& b)
{
    if (!middle.y)
        return true;
    return !band.Holds(middle) && (*middle.y < std::min(*a.y, *b.y) || *middle.y > std::max(*a.y, *b.y));
}

// Where the curve breaks between two neighbours with values: `left` still on the branch through
// the first, `right` on the branch through the second. Nothing when the curve runs through.
struct Break {
    CurveSample left, right;
};

// Follows the larger rise, halving the interval: a continuous curve's rise shrinks with the
// interval, a jump's stays and a pole's grows.
std::optional<Break> FindBreak(const CurveBand& band, const CurveSampler& sampler, const CurveSample& from,
                               const CurveSample& to)
{
    CurveSample left = from;
    CurveSample right = to;
    for (int i = 0; i < Halvings; ++i) {
        const std::optional<CurveSample> middle = Halfway(sampler, left, right);
        if (!middle)
            break;
        if (Strays(band, *middle, left, right))
            return Break{*middle, *middle};
        if (Rise(left, *middle) >= Rise(*middle, right))
            right = *middle;
        else
            left = *middle;
    }
    if (Rise(left, right) >= Rise(from, to) / 2)
        return Break{left, right};
    return std::nullopt;
}

// Whether a branch has run beyond the window on the side of the band it is leaving by.
bool PastWindow(const CurveBand& band, const CurveSample& inside, const CurveSample& outside)
{
    return (band.Over(outside) && band.AboveWindow(*inside.y)) || (band.Under(outside) && band.BelowWindow(*inside.y));
}

// The points by which a branch runs on from `inside` (in the band) towards `outside` (failing or
// outside the band) until it leaves the window on that side or its end in the band is found.
std::vector<CurveSample> RunOut(const CurveBand& band, const CurveSampler& sampler, CurveSample inside,
                                CurveSample outside)
{
    std::vector<CurveSample> points;
    for (int i = 0; i < Halvings && !PastWindow(band, inside, outside); ++i) {
        const std::optional<CurveSample> middle = Halfway(sampler, inside, outside);
        if (!middle)
            break;
        if (band.Holds(*middle)) {
            inside = *middle;
            points.push_back(inside);
        } else {
            outside = *middle;
        }
    }
    return points;
}

// The points by which the branch through `start` runs towards `end`, its last point before a break.
std::vector<CurveSample> RunTowards(const CurveBand& band, const CurveSampler& sampler, const CurveSample& start,
                                    const CurveSample& end)
{
    if (end.x == start.x)
        return {};
    if (band.Holds(end))
        return {end};  // the branch reaches the break inside the band
    return RunOut(band, sampler, start, end);
}

// The course when the curve breaks between `left` (on the branch through `from`) and `right`.
CurveCourse Broken(const CurveBand& band, const CurveSampler& sampler, const CurveSample& from,
                   const CurveSample& to, const CurveSample& left, const CurveSample& right)
{
    CurveCourse course;
    if (band.Holds(from))
        course.runsOn = RunTowards(band, sampler, from, left);
    if (band.Holds(to)) {
        course.comesFrom = RunTowards(band, sampler, to, right);
        std::reverse(course.comesFrom.begin(), course.comesFrom.end());
    }
    return course;
}

}  // namespace

CurveBand::CurveBand(const CurveWindow& window) : window_(window) {}

bool CurveBand::Over(const CurveSample& sample) const
{
    return sample.y && *sample.y >= window_.Ymaks + Height() / 2;
}

bool CurveBand::Under(const CurveSample& sample) const
{
    return sample.y && *sample.y <= window_.Ymin - Height() / 2;
}

CurveCourse RefineSegment(const CurveBand& band, const CurveSampler& sampler, const CurveSample& from,
                          const CurveSample& to)
{
    if (!from.y || !to.y)
        return Broken(band, sampler, from, to, to, from);  // the domain ends somewhere between them
    if (const std::optional<Break> found = FindBreak(band, sampler, from, to))
        return Broken(band, sampler, from, to, found->left, found->right);
    // The curve runs through. A rise of a window's height or more stays broken, as between any samples.
    if (band.Holds(to) && Rise(from, to) < band.Height())
        return CurveCourse{.joined = true, .runsOn = {}, .comesFrom = {}};
    if (band.Holds(from) && band.Holds(to))
        return {};
    return Broken(band, sampler, from, to, to, from);  // it enters or leaves the band
}
