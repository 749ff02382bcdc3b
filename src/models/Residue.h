// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sums of measured or sampled values leave rounding residue where the exact answer is zero, such
// as the constant term of a parabola through the origin. A term that small beside the values it
// is part of counts as zero.

#include <cmath>

inline bool IsResidue(double term, double scale)
{
    constexpr double Residue = 1e-10;
    return std::fabs(term) <= Residue * std::fabs(scale);
}
