// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The curves a plan draws, as the search for special points and the value table take them.

#include "analysis/KeyPoints.h"

#include <vector>

// Each slot f, g, h with an expression, its range cut to the window as the curve is drawn.
std::vector<AnalysedCurve> DrawnCurves(const Plan& plan);
