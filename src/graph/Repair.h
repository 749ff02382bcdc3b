// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a graph cannot be drawn with, replaced by what it is drawn with, so that the document always
// holds what the pupil sees: a range that is no range by the start range (or a width of 1), a unit
// that is not positive or gives more than MaxTickLabels ticks by the unit the range chooses (its text
// too), a sample-count text that gives no usable count by the count drawn. The labels of drawn
// points take their captions and places, and the exercise's mark its place beside the points.

#include "graph/GraphContent.h"

GraphContent Repaired(GraphContent content);
