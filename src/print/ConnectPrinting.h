// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wires the menu item "Skriv ut" (Ctrl+P) to the print dialog.

class GraphWindow;

// The dialog is created the first time the item is chosen, then only shown and hidden.
void ConnectPrinting(GraphWindow& window);
