// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wires "Regresjon…" at the end of the Data menu and "Tangent…" at the end of the Hjelpemidler
// menu to their dialogs, each made on first use and then only shown and hidden.

class GraphWindow;

void ConnectModels(GraphWindow& window);
