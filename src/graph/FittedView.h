// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Tilpass visningen": the view that shows what is drawn. Every point given shows with a margin
// around it; a curve given as the span of its values shows over its drawn range. The ends are
// widened outwards to whole units, and the units are those the axes choose.

#include "graph/GraphState.h"

#include <optional>
#include <vector>

struct CurvePlan;

struct FitPoint {
    double x = 0;
    double y = 0;
};

// A curve over its drawn range [fra, til] with its values from low to high.
struct CurveSpan {
    double fra = 0;
    double til = 0;
    double low = 0;
    double high = 0;
};

struct ViewContents {
    std::vector<FitPoint> points;
    std::vector<CurveSpan> curves;
};

// The view that shows the contents, its grid, font and marker settings those of `view`. Where the
// contents have no width or no height, that range keeps the width or height of `view` around them.
// Nothing when there is nothing to show, or no view the axes can draw holds it.
std::optional<GraphState> FittedView(const GraphState& view, const ViewContents& contents);

// The span of a curve's values over its drawn range, sampled by its sampler; values that stand
// far out from the rest, as near a pole, are left out. Nothing when the curve has no value there.
std::optional<CurveSpan> CurveSpanOf(const CurvePlan& curve);
