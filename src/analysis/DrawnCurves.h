// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The curves the window draws, as the search for special points and the value table take them.

#include "analysis/KeyPoints.h"

#include <vector>

class Hovedvindu;

// Each slot f, g, h with an expression, its range cut to the window as the curve is drawn.
std::vector<AnalysedCurve> DrawnCurves(Hovedvindu& main);
