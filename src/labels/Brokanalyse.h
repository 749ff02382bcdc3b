// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds the fractions of a label's text: every "/" with the extent of its numerator to the left
// and of its denominator to the right, and cuts out the two texts. Works on the text as typed;
// it neither evaluates nor checks the expression.

#include "labels/LabelData.h"

// Records the position of every "/" and counts them in AntBrok.
void FinnBrokstreker(LabelData& etikett);
// Where each recorded "/" has its numerator start: a parenthesised group, or back to a stop
// character or the start of the text.
void FinnTellere(LabelData& etikett);
// Where each recorded "/" has its denominator end: a parenthesised group, or on to a stop
// character or the end of the text.
void FinnNevnere(LabelData& etikett);
// Fills Teller and Nevner of the fraction records from the positions found.
void KlippUtBrok(LabelData& etikett);
// The four steps above, in their order.
void AnalyserBrok(LabelData& etikett);
