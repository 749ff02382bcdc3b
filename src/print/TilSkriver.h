// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Skriv ut" in the print dialog: the graph on one page to the printer, or why not.

class GraphWindow;
class SkriverDialog;

// Reads the dialog's settings and the graph's plan; a fault is shown over the dialog, which stays
// open with the box to correct in focus. Otherwise the dialog closes and the page goes out.
void TilSkriver(SkriverDialog& dialog, GraphWindow& window);
