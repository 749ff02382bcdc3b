// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/Curves.h"

#include "drawing/CurveRefinement.h"
#include "drawing/SampleRow.h"
#include "expr/CurveSampler.h"
#include "platform/Polyline.h"
#include "platform/SideBySide.h"
#include "platform/SketchSurface.h"
#include "platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// The samples evaluated in one job when the curves of a drawing are evaluated side by side.
constexpr std::size_t EvaluationPiece = 8192;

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
        for (const CurveSample& point : course.runsOn)
            Join(point);
        if (course.joined) {
            Join(to);
            return;
        }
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
void Start(CurvePen& pen, const CurveBand& band, const CurveSampler& sampler, const StartSearch& search, bool smooth)
{
    if (search.before && band.NeedsRefining(*search.before, *search.start)) {
        pen.Move(*search.before);
        pen.Follow(RefineSegment(band, sampler, *search.before, *search.start, smooth), *search.start);
    } else {
        pen.Move(*search.start);
    }
}

// The steps of a curve's samples.
struct Stepping {
    double step;
    double passLimit;  // bounds every loop, so that a step lost in the rounding of x cannot run for ever
};

Stepping SteppingOf(const CurvePlan& plan)
{
    return {(plan.til - plan.fra) / plan.antall, std::ceil(plan.antall) + 2};
}

SampleRow RowOf(const CurvePlan& plan, const CurveSampler& sampler)
{
    const Stepping stepping = SteppingOf(plan);
    return SampleRow(sampler, plan.fra, plan.til, stepping.step, 2 * stepping.passLimit);
}

void DrawRow(Surface& surface, const CurveWindow& window, const CurvePlan& plan, const CurveSampler& sampler,
             SampleRow& row)
{
    const double b = plan.til;
    const CurveBand band(window, {std::fabs(surface.UserWidthOf(1)), std::fabs(surface.UserHeightOf(1))});
    const double passLimit = SteppingOf(plan).passLimit;
    CurvePen pen(surface, plan.colour);

    const StartSearch search = FindStart(surface, band, plan, row, passLimit);
    surface.DrawWidth = plan.drawWidth;
    if (search.start)
        Start(pen, band, sampler, search, plan.smooth);

    // Without a start point the pen has no place on this curve, so nothing is joined to it.
    std::optional<CurveSample> previous = search.start;
    double pass = 0;
    const auto follow = [&](const CurveSample& from, const CurveSample& to) {
        if (band.JoinsPlainly(from, to))
            pen.Follow(JoinChecked(band, sampler, from, to, plan.smooth), to);
        else if (band.NeedsRefining(from, to))
            pen.Follow(RefineSegment(band, sampler, from, to, plan.smooth), to);
        else
            pen.Move(to);
    };
    for (std::size_t k = search.next; row.InRange(k) && pass < passLimit; ++k, ++pass) {
        const CurveSample current = row[k];
        if (previous)
            follow(*previous, current);
        else
            pen.Move(current);
        previous = current;
    }

    // The end point, where the stepping missed it, is joined as any sample: never across a pole.
    const CurveSample last{b, sampler.At(b)};
    if (band.Holds(last) && previous && previous->y)
        follow(*previous, last);
    pen.End();
}

}  // namespace

void DrawSamples(Surface& surface, const CurveWindow& window, const CurvePlan& plan, const CurveSampler& sampler)
{
    if (plan.fra == plan.til)
        return;  // a range of zero width has no curve
    SampleRow row = RowOf(plan, sampler);
    DrawRow(surface, window, plan, sampler, row);
}

void DrawCurves(Surface& surface, const CurveWindow& window, const std::vector<CurvePlan>& plans)
{
    std::vector<const CurvePlan*> drawn;
    for (const CurvePlan& plan : plans)
        if (plan.fra != plan.til)
            drawn.push_back(&plan);
    // First every curve's samples, in pieces side by side, so that the cores share the work however
    // unequal the curves; then each curve's course on a sketch of its own, side by side.
    std::vector<SampleRow> rows;
    rows.reserve(drawn.size());
    std::vector<std::function<void()>> evaluation;
    for (const CurvePlan* plan : drawn) {
        rows.push_back(RowOf(*plan, *plan->sampler));
        for (std::function<void()>& piece : rows.back().EvaluationAhead(2 * SteppingOf(*plan).passLimit, EvaluationPiece))
            evaluation.push_back(std::move(piece));
    }
    SideBySide(evaluation);
    std::vector<SketchSurface> sketches(drawn.size(), SketchSurface(surface));
    std::vector<std::function<void()>> courses;
    for (std::size_t k = 0; k < drawn.size(); ++k)
        courses.emplace_back([&sketch = sketches[k], &plan = *drawn[k], &row = rows[k], &window] {
            DrawRow(sketch, window, plan, *plan.sampler, row);
        });
    SideBySide(courses);
    for (const SketchSurface& sketch : sketches)
        sketch.DrawOn(surface);
}

void DrawCurve(Surface& surface, const CurveWindow& window, const CurvePlan& plan)
{
    DrawSamples(surface, window, plan, *plan.sampler);
}

void TegnFunksjon(Surface& surface, const Plan& plan)
{
    const CurveWindow window{plan.view.Xmin, plan.view.Xmaks, plan.view.Ymin, plan.view.Ymaks};
    std::vector<CurvePlan> curves;
    for (const std::optional<CurvePlan>& curve : plan.curves)
        if (curve)
            curves.push_back(*curve);
    DrawCurves(surface, window, curves);
    surface.DrawWidth = 1;
}
