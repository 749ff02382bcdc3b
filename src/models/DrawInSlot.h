// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A model written into a function slot, to be drawn.

#include <QString>

class Graph;

// Slot k (0 f, 1 g, 2 h) gets the expression and follows the whole axis ("Hele aksen", with the
// axis's range texts); its angle unit, sample count, width and colour stay.
void DrawInSlot(Graph& graph, int k, const QString& expression);
