// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sends a printout to the system's default printer, or, when there is none, writes it as a PDF
// file in a place the user chooses, and tells the user how it went.

#include "widgets/PrinterSurface.h"
#include "print/Printout.h"
#include "print/TegnUtskrift.h"

#include <QPrinterInfo>
#include <QString>

#include <functional>

class QWidget;

// Where the diagram runs off the page of the printer it would go to (or of the PDF file, when
// there is no printer), on A4 in the chosen orientation.
PageOverflow OverflowOnPaper(const PrintSettings& settings);

void SendToPrinter(QWidget* parent, const Printout& printout, PrintColours colorMode);

// Tests replace the printer lookup and the question where to save; an empty function restores
// the real one.
using PrinterLookup = std::function<QPrinterInfo()>;
using PdfFileQuestion = std::function<QString(QWidget* parent)>;
void InjectPrinterLookup(PrinterLookup lookup);
void InjectPdfFileQuestion(PdfFileQuestion question);
