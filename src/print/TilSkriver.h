// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Skriv ut" in the print dialog: the printout read from the dialogs and the graph state, sent to
// the printer.

class Hovedvindu;
class SkriverDialog;

// Prints the diagram from the print dialog's fields, the graph state and the function and point
// dialogs, and hides the print dialog; a box that cannot be used, or a diagram that does not fit
// the paper, is named in a message, nothing is printed and the dialog stays open.
void TilSkriver(SkriverDialog& dialog, Hovedvindu& main);
