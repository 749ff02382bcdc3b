// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintJob.h"

#include "platform/BusyCursor.h"
#include "widgets/MessageBox.h"
#include "widgets/PrinterSurface.h"
#include "platform/Translation.h"
#include "print/TegnUtskrift.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>

namespace {

PrinterLookup& Lookup()
{
    static PrinterLookup lookup;
    return lookup;
}

PdfFileQuestion& Question()
{
    static PdfFileQuestion question;
    return question;
}

QPrinterInfo DefaultPrinter()
{
    return Lookup() ? Lookup()() : QPrinterInfo::defaultPrinter();
}

QString AskPdfFile(QWidget* parent)
{
    if (Question())
        return Question()(parent);
    return QFileDialog::getSaveFileName(parent, Tavik::tr("Fant ingen skriver – lagre utskriften som PDF-fil"),
                                        QDir::current().filePath(Tavik::tr("Utskrift fra Tavik.pdf")),
                                        Tavik::tr("PDF-fil (*.pdf)"));
}

QString WithPdfSuffix(const QString& fileName)
{
    return QFileInfo(fileName).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0
               ? fileName
               : fileName + QStringLiteral(".pdf");
}

bool CanWrite(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly);
}

void PrintPage(QWidget* parent, PrinterSurface& printer, const Printout& printout, PrintColours colorMode, const QString& success)
{
    printer.SetColorMode(colorMode);
    bool printed = false;
    {
        BusyCursor busy;
        printed = SkrivSide(printer, printout);
    }
    if (!printed)
        ShowMessage(parent, Tavik::tr("Utskriften mislyktes. Sjekk skriveren og prøv igjen."));
    else if (!success.isEmpty())
        ShowMessage(parent, success);
}

void SaveAsPdf(QWidget* parent, const Printout& printout, PrintColours colorMode)
{
    const QString chosen = AskPdfFile(parent);
    if (chosen.isEmpty())
        return;  // the user cancelled: nothing to print, nothing to say
    const QString fileName = WithPdfSuffix(chosen);
    const QString shown = QDir::toNativeSeparators(fileName);
    if (!CanWrite(fileName)) {
        ShowMessage(parent, Tavik::tr("Kan ikke skrive til filen\n%1\nVelg en annen mappe eller et annet navn.")
                                .arg(shown));
        return;
    }
    const std::unique_ptr<PrinterSurface> printer = PrinterSurface::ForPdfFile(fileName);
    PrintPage(parent, *printer, printout, colorMode,
              Tavik::tr("Fant ingen skriver, så utskriften er lagret som PDF-fil:\n%1").arg(shown));
}

}  // namespace

PageOverflow OverflowOnPaper(const PrintSettings& settings)
{
    const QPrinterInfo printerInfo = DefaultPrinter();
    // A job that is never drawn on writes nothing, so the PDF page needs no file to be measured.
    const std::unique_ptr<PrinterSurface> paper =
        printerInfo.isNull() ? PrinterSurface::ForPdfFile(QString()) : PrinterSurface::ForPrinter(printerInfo);
    paper->SetPaperSize(PrinterSurface::PaperA4);
    paper->SetOrientation(settings.landscape ? PrinterSurface::Landscape : PrinterSurface::Portrait);
    return DiagramOverflow(*paper, QSizeF(paper->ScaleWidth, paper->ScaleHeight), settings);
}

void SendToPrinter(QWidget* parent, const Printout& printout, PrintColours colorMode)
{
    const QPrinterInfo printerInfo = DefaultPrinter();
    if (printerInfo.isNull()) {
        SaveAsPdf(parent, printout, colorMode);
        return;
    }
    const std::unique_ptr<PrinterSurface> printer = PrinterSurface::ForPrinter(printerInfo);
    PrintPage(parent, *printer, printout, colorMode, {});
}

void InjectPrinterLookup(PrinterLookup lookup)
{
    Lookup() = std::move(lookup);
}

void InjectPdfFileQuestion(PdfFileQuestion question)
{
    Question() = std::move(question);
}
