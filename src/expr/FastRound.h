// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value a number takes when it is written with 15 significant digits and read back, as every
// intermediate result of the expression engine is (TallTekst, then LeadingNumber), without the text.

// LeadingNumber(TallTekst(value)) for a finite value, bit for bit; ±infinity where that text is
// too large to read back (a magnitude that rounds up beyond the largest double).
double FifteenDigitValue(double value);
