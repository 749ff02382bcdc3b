// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The region an integral measures, shaded on the graph in a light tint of the slot's colour:
// between the curve and the x axis, or between two curves, from a to b. The curves and the axes
// are drawn again over the shading. Drawn from the plan alone, so the same step serves the window,
// printouts and pictures.

#include "analysis/PlanIntegrals.h"

class Surface;
struct Plan;

struct ShadedRegion {
    IntegralTask task;
    double a = 0;
    double b = 0;
};

void DrawIntegralShading(Surface& surface, const Plan& plan, const ShadedRegion& region);
