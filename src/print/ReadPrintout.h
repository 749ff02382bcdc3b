// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one printout is drawn from: the print settings and the graph's plan, refused where it would
// print nonsense or never finish.

#include "print/Printout.h"

#include <QString>

#include <variant>

class Graph;
struct Plan;

// The printout of the plan's view, curves and points with the settings, or why it cannot be drawn.
std::variant<Printout, QString> ReadDiagram(const PrintSettings& settings, const Graph& graph, const Plan& plan);

// Checks the view a printout is drawn from; the text of a fault, or empty.
QString GraphFault(const GraphState& graph);
