// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/CurveRefinement.h"

#include "expr/CurveSampler.h"

#include <algorithm>
#include <limits>

namespace {

// The most halvings of one interval between samples: a step of a fiftieth of the window becomes
// far less than a pixel, and a continuous curve's rise over it next to nothing.
constexpr int Halvings = 12;
// The end of a curve's domain is sought closer, until no number lies between the two sides if
// need be: near a square root's end the value still changes by pixels over a hundredth of one.
constexpr int EndHalvings = 64;
// Found when the last x with a value lies this close to the first without, in pixels, and its
// value no longer moves by more than this, in pixels.
constexpr double EndAcross = 1.0 / 64;
constexpr double EndUp = 1.0 / 16;
// The most halvings of a segment for a smooth curve: 50 intervals become 12,800.
constexpr int SmoothHalvings = 8;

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

// Whether halving from `inside` towards `outside` may stop: a branch that leaves the band has run
// beyond the window or been halved `Halvings` times; one that meets the end of its domain has found
// it to a small fraction of a pixel.
bool RunOutEnds(const CurveBand& band, const CurveSample& inside, const CurveSample& outside, int halvings,
                double lastMove)
{
    if (outside.y)
        return halvings >= Halvings || PastWindow(band, inside, outside);
    return halvings >= EndHalvings
        || (std::fabs(outside.x - inside.x) < band.Pixel().across * EndAcross && lastMove < band.Pixel().up * EndUp);
}

// The points by which a branch runs on from `inside` (in the band) towards `outside` (failing or
// outside the band) until it leaves the window on that side or its end in the band is found.
std::vector<CurveSample> RunOut(const CurveBand& band, const CurveSampler& sampler, CurveSample inside,
                                CurveSample outside)
{
    std::vector<CurveSample> points;
    double lastMove = std::numeric_limits<double>::infinity();
    for (int i = 0; !RunOutEnds(band, inside, outside, i, lastMove); ++i) {
        const std::optional<CurveSample> middle = Halfway(sampler, inside, outside);
        if (!middle)
            break;
        if (band.Holds(*middle)) {
            lastMove = Rise(inside, *middle);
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

void Smooth(const CurveBand& band, const CurveSampler& sampler, const CurveSample& a, const CurveSample& b,
            int halvings, std::vector<CurveSample>& points);

// The points of a branch's run from `start`, with the points of a smooth curve between them where
// asked for.
std::vector<CurveSample> SmoothedRun(const CurveBand& band, const CurveSampler& sampler, const CurveSample& start,
                                     const std::vector<CurveSample>& run, bool smooth)
{
    if (!smooth)
        return run;
    std::vector<CurveSample> points;
    CurveSample previous = start;
    for (const CurveSample& point : run) {
        if (previous.y && point.y)
            Smooth(band, sampler, previous, point, SmoothHalvings, points);
        points.push_back(point);
        previous = point;
    }
    return points;
}

// The course when the curve breaks between `left` (on the branch through `from`) and `right`.
CurveCourse Broken(const CurveBand& band, const CurveSampler& sampler, const CurveSample& from,
                   const CurveSample& to, const CurveSample& left, const CurveSample& right, bool smooth)
{
    CurveCourse course;
    if (band.Holds(from))
        course.runsOn = SmoothedRun(band, sampler, from, RunTowards(band, sampler, from, left), smooth);
    if (band.Holds(to)) {
        course.comesFrom = SmoothedRun(band, sampler, to, RunTowards(band, sampler, to, right), smooth);
        std::reverse(course.comesFrom.begin(), course.comesFrom.end());
    }
    return course;
}

void SmoothAround(const CurveBand& band, const CurveSampler& sampler, const CurveSample& a, const CurveSample& middle,
                  const CurveSample& b, int halvings, std::vector<CurveSample>& points);

// The points by which a smooth curve runs from `a` to `b`, its segments divided in halves while
// the middle strays more than half a pixel from the segment, up to `halvings` times.
void Smooth(const CurveBand& band, const CurveSampler& sampler, const CurveSample& a, const CurveSample& b,
            int halvings, std::vector<CurveSample>& points)
{
    if (halvings == 0 || std::fabs(b.x - a.x) < band.Pixel().across / 2)
        return;
    if (const std::optional<CurveSample> middle = Halfway(sampler, a, b))
        SmoothAround(band, sampler, a, *middle, b, halvings, points);
}

// The same, with the sample halfway between `a` and `b` known.
void SmoothAround(const CurveBand& band, const CurveSampler& sampler, const CurveSample& a, const CurveSample& middle,
                  const CurveSample& b, int halvings, std::vector<CurveSample>& points)
{
    if (!band.Holds(middle) || std::fabs(*middle.y - (*a.y + *b.y) / 2) <= band.Pixel().up / 2)
        return;
    Smooth(band, sampler, a, middle, halvings - 1, points);
    points.push_back(middle);
    Smooth(band, sampler, middle, b, halvings - 1, points);
}

}  // namespace

CurveBand::CurveBand(const CurveWindow& window, CurvePixel pixel) : window_(window), pixel_(pixel) {}

bool CurveBand::Over(const CurveSample& sample) const
{
    return sample.y && *sample.y >= window_.Ymaks + Height() / 2;
}

bool CurveBand::Under(const CurveSample& sample) const
{
    return sample.y && *sample.y <= window_.Ymin - Height() / 2;
}

CurveCourse RefineSegment(const CurveBand& band, const CurveSampler& sampler, const CurveSample& from,
                          const CurveSample& to, bool smooth)
{
    if (!from.y || !to.y)
        return Broken(band, sampler, from, to, to, from, smooth);  // the domain ends somewhere between them
    if (const std::optional<Break> found = FindBreak(band, sampler, from, to))
        return Broken(band, sampler, from, to, found->left, found->right, smooth);
    // The curve runs through. A rise of a window's height or more stays broken, as between any samples.
    if (band.Holds(to) && Rise(from, to) < band.Height()) {
        CurveCourse course{.joined = true, .runsOn = {}, .comesFrom = {}};
        if (smooth)
            Smooth(band, sampler, from, to, SmoothHalvings, course.runsOn);
        return course;
    }
    if (band.Holds(from) && band.Holds(to))
        return {};
    return Broken(band, sampler, from, to, to, from, smooth);  // it enters or leaves the band
}

CurveCourse JoinChecked(const CurveBand& band, const CurveSampler& sampler, const CurveSample& from,
                        const CurveSample& to, bool smooth)
{
    CurveCourse course{.joined = true, .runsOn = {}, .comesFrom = {}};
    // A segment narrower than this can hide no pole worth the evaluation, nor a bend that shows.
    const double narrow = smooth ? band.Pixel().across / 2 : band.Pixel().across;
    if (std::fabs(to.x - from.x) <= narrow)
        return course;
    const std::optional<CurveSample> middle = Halfway(sampler, from, to);
    if (!middle)
        return course;
    if (Strays(band, *middle, from, to))
        return RefineSegment(band, sampler, from, to, smooth);
    if (smooth)
        SmoothAround(band, sampler, from, *middle, to, SmoothHalvings, course.runsOn);
    return course;
}
