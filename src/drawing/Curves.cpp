// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Curves.h"

#include "drawing/CurveRefinement.h"
#include "drawing/SampleRow.h"
#include "expr/CurveSampler.h"
#include "platform/Polyline.h"
#include "platform/Surface.h"

#include <algorithm>
#include <cmath>

namespace {

// Positions reach the surface in single precision.
double Single(double value)
{
    return static_cast<float>(value);
}

// The pen on one curve: joining draws in the curve's colour, moving only places the pen.
class CurvePen {
public:
    CurvePen(Surface& surface, Colour colour) : surface_(surface), line_(surface, colour) {}

    void Join(const CurveSample& point) { line_.JoinTo(Single(point.x), Single(-*point.y)); }

    // A failing sample sets only x.
    void Move(const CurveSample& point)
    {
        line_.End();
        surface_.CurrentX = Single(point.x);
        if (point.y)
            surface_.CurrentY = Single(-*point.y);
    }

    // Draws the course from the pen's sample to `to`.
    void Follow(const CurveCourse& course, const CurveSample& to)
    {
        if (course.joined) {
            Join(to);
            return;
        }
        for (const CurveSample& point : course.runsOn)
            Join(point);
        if (course.comesFrom.empty()) {
            Move(to);
            return;
        }
        Move(course.comesFrom.front());
        for (auto point = course.comesFrom.begin() + 1; point != course.comesFrom.end(); ++point)
            Join(*point);
        Join(to);
    }

    // Draws the join held back; the pen then stands at the last point joined.
    void End() { line_.End(); }

private:
    Surface& surface_;
    Polyline line_;
};

// The search for a curve's start point: the first sample from the range's start on that lies in the band.
struct StartSearch {
    std::size_t next = 0;               // the sample after the last one tried, or after the x beyond it
    std::optional<CurveSample> start;   // the start point, when one is found
    std::optional<CurveSample> before;  // the sample tried before it
};

// Tries the samples at fra, fra + step, ... while x < til (so a range running downwards tries only
// fra); each try places the pen's x.
StartSearch FindStart(Surface& surface, const CurveBand& band, const CurvePlan& plan, SampleRow& row,
                      double passLimit)
{
    StartSearch search;
    std::size_t k = 0;
    for (double pass = 0; pass < passLimit; ++pass) {
        const CurveSample tried = row[k];
        surface.CurrentX = Single(tried.x);
        if (band.Holds(tried)) {
            search.start = tried;
            break;
        }
        search.before = tried;
        ++k;
        if (!(row.X(k) < plan.til))
            break;
    }
    search.next = k + 1;
    return search;
}

// Places the pen at the start point. A curve that comes into the band from a pole, a steep rise or
// the end of its domain is drawn from there; otherwise it starts at its first sample in the band.
void Start(CurvePen& pen, const CurveBand& band, const CurveSampler& sampler, const StartSearch& search)
{
    if (search.before && band.NeedsRefining(*search.before, *search.start)) {
        pen.Move(*search.before);
        pen.Follow(RefineSegment(band, sampler, *search.before, *search.start), *search.start);
    } else {
        pen.Move(*search.start);
    }
}

}  // namespace

void DrawSamples(Surface& surface, const CurveWindow& window, const CurvePlan& plan, const CurveSampler& sampler)
{
    const double b = plan.til;
    if (plan.fra == b)
        return;  // a range of zero width has no curve
    const CurveBand band(window);
    const double step = (b - plan.fra) / plan.antall;
    // Bounds every loop, so that a step lost in the rounding of x cannot run for ever.
    const double passLimit = std::ceil(plan.antall) + 2;
    SampleRow row(sampler, plan.fra, b, step, 2 * passLimit);
    CurvePen pen(surface, plan.colour);

    const StartSearch search = FindStart(surface, band, plan, row, passLimit);
    surface.DrawWidth = plan.drawWidth;
    if (search.start)
        Start(pen, band, sampler, search);

    // Without a start point the pen has no place on this curve, so nothing is joined to it.
    std::optional<CurveSample> previous = search.start;
    double pass = 0;
    for (std::size_t k = search.next; row.InRange(k) && pass < passLimit; ++k, ++pass) {
        const CurveSample current = row[k];
        if (previous && band.JoinsPlainly(*previous, current))
            pen.Join(current);
        else if (previous && band.NeedsRefining(*previous, current))
            pen.Follow(RefineSegment(band, sampler, *previous, current), current);
        else
            pen.Move(current);
        previous = current;
    }

    const CurveSample last{b, sampler.At(b)};
    if (band.Holds(last) && previous && previous->y)
        pen.Join(last);
    pen.End();
}

void DrawCurve(Surface& surface, const CurveWindow& window, const CurvePlan& plan)
{
    DrawSamples(surface, window, plan, *plan.sampler);
}

void TegnFunksjon(Surface& surface, const Plan& plan)
{
    const CurveWindow window{plan.view.Xmin, plan.view.Xmaks, plan.view.Ymin, plan.view.Ymaks};
    for (const std::optional<CurvePlan>& curve : plan.curves)
        if (curve)
            DrawCurve(surface, window, *curve);
    surface.DrawWidth = 1;
}
