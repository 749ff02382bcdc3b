// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zeros, tops and bottoms of an examined function from its values on a grid: sign changes are
// bracketed and halved, tops and bottoms are the zeros of an estimated slope, and a touching zero
// is a top or bottom whose value is zero. A bracket whose values jump or blow up as it shrinks
// holds a jump or a pole, never a point.

#include "analysis/ExaminedFunction.h"

#include <optional>
#include <span>
#include <vector>

// Where the function is zero on a whole interval.
struct ZeroInterval {
    double fra;
    double til;
};

struct FoundPoints {
    std::vector<ZeroInterval> zeroIntervals;
    std::vector<double> zeros;  // each by x, touching zeros and zeros at the ends of the domain included
    std::vector<double> tops;
    std::vector<double> bottoms;
};

// The points of f between the first and the last x of the grid; values[k] is f at xs[k].
FoundPoints FindPoints(const ExaminedFunction& f, std::span<const double> xs,
                       std::span<const std::optional<ExaminedValue>> values);
