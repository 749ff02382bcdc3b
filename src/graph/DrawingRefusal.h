// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a function can be drawn at all over its range: the engine gives it a value somewhere on
// it. One that has values only on part of the range (`log(x)` or `sqr(x)` from a negative x) is drawn
// where it has them; one with none anywhere ('sin(x', 'x+*2', `sqr(x-100)` up to 10) is refused.

#include "graph/ExpressionMessage.h"
#include "graph/Plan.h"

// The engine's refusal at the start of the range, for a slot with no value anywhere on it; an empty
// message for a slot that can be drawn.
ExpressionRefusal DrawingRefusal(const FunctionSlot& slot, DrawnRange range, const QString& slotName);
