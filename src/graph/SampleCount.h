// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many intervals a curve is drawn with, read from the text of its sample-count field.

#include <QString>

// The count used when the field holds no usable count, and the largest one drawn: the compiled
// evaluator draws three curves of this many samples in a moment, and more show nothing new.
constexpr int DefaultSampleCount = 50;
constexpr int LargestSampleCount = 100000;

// The count of intervals a sample-count text stands for: a text that is no number or below 2
// gives the default count, one above the largest count gives the largest.
double UsableSampleCount(const QString& text);
