// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The functions of a graph that cannot be drawn at all: the engine gives them no value anywhere on
// their range, as for 'sin(x' or 'x+*2'. A graph file opens with their texts kept as they are, and
// each is named with the engine's error so the pupil can mend it.

#include "graph/GraphContent.h"

#include <QStringList>

// For each such slot, the engine's message at the start of its range: "Feilnr = N", a line break,
// the error's text naming the slot.
QStringList UndrawableFunctions(const GraphContent& content);
