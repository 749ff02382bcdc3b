// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points of the graph that are drawn, those whose x and y are both numbers, as the data a model
// is fitted to.

#include "models/Fits.h"

#include <QString>

#include <optional>
#include <vector>

class Graph;

// The point of a row's x and y as typed, when both are numbers.
std::optional<DataPoint> DrawnPoint(const QString& x, const QString& y);

std::vector<DataPoint> DrawnPoints(const Graph& graph);
