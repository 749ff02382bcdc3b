// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The curves of the function slots f, g and h: equally spaced samples joined into a polyline,
// broken where a value leaves the band around the window, jumps by a window height or more,
// cannot be evaluated, or where the values between two samples show a pole or a jump. A branch
// that runs into such a break is drawn on towards it, out of the window where it goes there.

#include "graph/GraphState.h"
#include "graph/Records.h"
#include "graph/SampleCount.h"
#include "platform/Colour.h"

#include <optional>
#include <string>

class CurveSampler;
class Surface;

struct CurveWindow {
    double Xmin, Xmaks, Ymin, Ymaks;
};

// One slot as the drawing needs it: the range already cut to the window.
struct CurvePlan {
    std::string uttrykk;
    double fra = 0;
    double til = 0;
    double antall = DefaultSampleCount;  // number of intervals
    bool radianer = true;
    int drawWidth = 1;
    Colour colour = Colours::Black;
    bool operator==(const CurvePlan&) const = default;
};

// A function slot with its expression as the curve drawing needs it: its range cut to the
// window (an end that is no number is the window's edge), its usable sample count.
CurvePlan CurvePlanOf(const FunctionSlot& slot, const GraphState& state);

// Draws one curve from the sampler's values, each piece as a Polyline; the pen's width is left at
// the slot's width.
void DrawSamples(Surface& surface, const CurveWindow& window, const CurvePlan& plan, const CurveSampler& sampler);
// Draws one curve of the slot's expression evaluated by the engine.
void DrawCurve(Surface& surface, const CurveWindow& window, const CurvePlan& plan);
