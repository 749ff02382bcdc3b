// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws one fraction of a label: numerator over bar over denominator, both centred on the
// wider part and typeset with rules of their own.

#include "labels/Typesetting.h"

#include <string>

// The text whose width stands for a fraction part: outer parentheses, "/", "*" and "^" left
// out, "+" and "-" measured as "m".
QString Maaletekst(const std::u32string& del);

// Draws fraction i (1-based) when the walk stands at its start; leaves the walk's position just
// after the denominator and the current point 60 h to the right of the fraction.
void TegnBrok(Typesetting& setting, int i);
