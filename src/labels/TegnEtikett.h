// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a formula label from left to right, character by character: the function's name, then
// the expression with italic x, raised exponents, spaced operators and stacked fractions.

#include "labels/LabelData.h"
#include "platform/Surface.h"

// Leaves the label's font and colour on the surface and the current point at (0.2, -10).
void TegnEtikett(Surface& surface, const LabelData& etikett);
