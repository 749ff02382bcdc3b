// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The curves of the function slots f, g and h: equally spaced samples joined into a polyline,
// broken where a value leaves the band around the window, jumps by a window height or more,
// cannot be evaluated, or where the values between two samples show a pole or a jump. A branch
// that runs into such a break is drawn on towards it, out of the window where it goes there.

#include "graph/Plan.h"

#include <vector>

class Surface;

struct CurveWindow {
    double Xmin, Xmaks, Ymin, Ymaks;
};

// Draws one curve from the sampler's values, each piece as a Polyline; the pen's width is left at
// the slot's width.
void DrawSamples(Surface& surface, const CurveWindow& window, const CurvePlan& plan, const CurveSampler& sampler);
// Draws the curves, each as DrawCurve does, in order: their samples are evaluated in pieces side by side
// on the machine's cores, then each curve's course is worked out on a sketch of its own, side by side,
// and the sketches are drawn one after another.
void DrawCurves(Surface& surface, const CurveWindow& window, const std::vector<CurvePlan>& plans);
// Draws one curve from its plan's sampler.
void DrawCurve(Surface& surface, const CurveWindow& window, const CurvePlan& plan);
// Draws the curve of every planned slot, then sets the surface's DrawWidth back to 1.
void TegnFunksjon(Surface& surface, const Plan& plan);
