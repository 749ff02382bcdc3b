// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a curve does between two neighbouring samples when the plain test cannot tell: whether it
// really breaks there (a pole, a jump, a gap in its domain, a trip out of the band) or only turns,
// and how far each branch runs towards a break. Found by halving the interval a bounded number of
// times; the values found decide, and are drawn only where a branch runs on towards a break.

#include "drawing/Curves.h"

#include <cmath>
#include <optional>
#include <vector>

class CurveSampler;

// One sample of a curve: the value at x, or nothing when the evaluation fails.
struct CurveSample {
    double x;
    std::optional<double> y;
};

// How far apart the values of two samples that both have one lie.
inline double Rise(const CurveSample& a, const CurveSample& b)
{
    return std::fabs(*b.y - *a.y);
}

// The size of one of the output's pixels, in graph units.
struct CurvePixel {
    double across = 0;
    double up = 0;
};

// The band around the window within which values are drawn, and the output's pixel.
class CurveBand {
public:
    CurveBand(const CurveWindow& window, CurvePixel pixel);

    const CurvePixel& Pixel() const { return pixel_; }
    // h, the window's height.
    double Height() const { return window_.Ymaks - window_.Ymin; }
    // The sample has a value, and it lies in the band: Ymin - h/2 < y < Ymaks + h/2.
    bool Holds(const CurveSample& sample) const
    {
        return sample.y && window_.Ymin - Height() / 2 < *sample.y && *sample.y < window_.Ymaks + Height() / 2;
    }
    // The plain join of ordinary neighbours: the first has a value, the second lies in the band,
    // and they are less than a quarter of the window's height apart.
    bool JoinsPlainly(const CurveSample& from, const CurveSample& to) const
    {
        return from.y && Holds(to) && Rise(from, to) < Height() / 4;
    }
    // Neighbours the plain test cannot settle: one of them is in the band, and the other fails or
    // lies at least a quarter of the window's height away. Only these cost more evaluations.
    bool NeedsRefining(const CurveSample& from, const CurveSample& to) const
    {
        return (Holds(from) || Holds(to)) && (!from.y || !to.y || Rise(from, to) >= Height() / 4);
    }
    // The sample has a value at or above the band's top (below its bottom).
    bool Over(const CurveSample& sample) const;
    bool Under(const CurveSample& sample) const;
    // The value lies above the window's top (below its bottom).
    bool AboveWindow(double y) const { return y > window_.Ymaks; }
    bool BelowWindow(double y) const { return y < window_.Ymin; }

private:
    CurveWindow window_;
    CurvePixel pixel_;
};

// How the curve runs from the sample `from` to its neighbour `to`.
struct CurveCourse {
    bool joined = false;                // joined to `to`, through the points of runsOn
    std::vector<CurveSample> runsOn;    // joined or not: where the branch through `from` runs on to, in order
    std::vector<CurveSample> comesFrom; // and where the branch through `to` comes from, in order up to `to`
};

// The course between two neighbours that need refining; with `smooth`, a piece that runs through
// is divided as JoinChecked divides one.
CurveCourse RefineSegment(const CurveBand& band, const CurveSampler& sampler, const CurveSample& from,
                          const CurveSample& to, bool smooth);

// The course between two neighbours that join plainly. Where they lie more than a pixel apart
// across, the value halfway between them is looked at: one that fails or runs out of the band
// beyond both shows a pole or a gap between them, which is refined. With `smooth`, a segment
// whose middle strays more than half a pixel from the curve is divided, and so on in each half.
CurveCourse JoinChecked(const CurveBand& band, const CurveSampler& sampler, const CurveSample& from,
                        const CurveSample& to, bool smooth);
