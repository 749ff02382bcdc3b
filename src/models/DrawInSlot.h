// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A model written into a function slot, to be drawn.

#include <QString>

#include <optional>

class Graph;

// Slot k (0 f, 1 g, 2 h) gets the expression and follows the whole axis ("Hele aksen", with the
// axis's range texts); its sample count, width and colour stay, and so does its angle unit unless
// the expression needs its own ("Rad" on or off, for a derivative of a function in degrees).
void DrawInSlot(Graph& graph, int k, const QString& expression, std::optional<bool> radianer = std::nullopt);
