// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts an expression into a function slot as a pupil would type it, over the whole x axis, and
// redraws: the curve is drawn and the formula label shows it.

#include <QString>

class Hovedvindu;

// k: 0 f, 1 g, 2 h. The slot's line width, colour, angle unit and sample count stay.
void DrawInSlot(Hovedvindu& main, int k, const QString& expression);
