// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Adds "Kopier grafen" (Ctrl+C) and "Eksporter grafen…" to the file menu, after its items.

class GraphWindow;

// Ctrl+C copies the graph only while no text box of the window has the focus: a focused text box
// takes the key for its own copy first.
void ConnectExport(GraphWindow& window);
