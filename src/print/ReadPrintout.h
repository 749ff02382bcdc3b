// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads what one printout needs from the print dialog, the graph state and the function and point
// dialogs, and refuses what would print nonsense or never finish.

#include "print/Printout.h"

#include <QString>

#include <variant>

class QWidget;
class Hovedvindu;
class SkriverDialog;

// Why nothing can be printed: a message for the user and the box to correct, when there is one.
struct PrintFault {
    QString text;
    QWidget* box = nullptr;
};

std::variant<Printout, PrintFault> ReadPrintout(const SkriverDialog& dialog, Hovedvindu& main);
// The same without the page: the diagram may be larger than the paper.
std::variant<Printout, PrintFault> ReadDiagram(const SkriverDialog& dialog, Hovedvindu& main);

// The sample count of a slot: the screen's rule gives 50 for a count that is no whole number of
// at least 2.
int SampleCount(const QString& text);

// Checks the graph state a printout is drawn from; the text of a fault, or empty.
QString GraphFault(const GraphState& graph);
