// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of the graph: the axes' ranges and the functions drawn.

#include "graph/GraphContent.h"

#include <QString>

// "x fra -3,5 til 16,3, y fra -3,3 til 10,7. f(x) = x^2." for the view and each slot with an
// expression; "Ingen funksjoner er tegnet." when there is none.
QString GraphDescription(const GraphContent& content);
