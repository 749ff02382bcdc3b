// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintJob.h"

#include "platform/BusyCursor.h"
#include "widgets/MessageBox.h"
#include "widgets/PrinterSurface.h"
#include "platform/RegularFile.h"
#include "platform/Translation.h"
#include "platform/WholeFile.h"
#include "print/TegnUtskrift.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <variant>

namespace {

// Far more than one page of a diagram takes as PDF.
constexpr qsizetype MostPdfBytes = 256 * 1024 * 1024;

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

// Draws the page; false when the printer would not take it.
bool PrintPage(PrinterSurface& printer, const Printout& printout, PrintColours colorMode)
{
    printer.SetColorMode(colorMode);
    BusyCursor busy;
    return SkrivSide(printer, printout);
}

// The printout as a PDF file's bytes, drawn in a scratch folder of the system's; empty when it
// could not be drawn whole.
QByteArray PdfOf(const Printout& printout, PrintColours colorMode)
{
    const QTemporaryDir scratch;
    const QString drawn = scratch.filePath(QStringLiteral("utskrift.pdf"));
    {
        const std::unique_ptr<PrinterSurface> printer = PrinterSurface::ForPdfFile(drawn);
        if (!scratch.isValid() || !PrintPage(*printer, printout, colorMode))
            return {};
    }
    const std::variant<QByteArray, QString> read = ReadRegularFile(drawn, MostPdfBytes);
    const QByteArray* pdf = std::get_if<QByteArray>(&read);
    // Qt's PDF writer reports no failed write; a whole file ends with its end mark.
    return pdf && pdf->trimmed().endsWith("%%EOF") ? *pdf : QByteArray();
}

// Without a printer the page goes to a PDF file, written whole or not at all as every file is.
void SaveAsPdf(QWidget* parent, const Printout& printout, PrintColours colorMode)
{
    const QString chosen = AskPdfFile(parent);
    if (chosen.isEmpty())
        return;  // the user cancelled: nothing to print, nothing to say
    const QString fileName = WithPdfSuffix(chosen);
    const QString shown = QDir::toNativeSeparators(fileName);
    const QByteArray pdf = PdfOf(printout, colorMode);
    if (pdf.isEmpty()) {
        ShowMessage(parent, Tavik::tr("Utskriften kunne ikke lages som PDF-fil."));
        return;
    }
    if (const QString reason = WriteWholeFile(fileName, pdf); !reason.isEmpty()) {
        ShowMessage(parent, Tavik::tr("Kan ikke skrive til filen\n%1\n%2").arg(shown, reason));
        return;
    }
    ShowMessage(parent, Tavik::tr("Fant ingen skriver, så utskriften er lagret som PDF-fil:\n%1").arg(shown));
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
    if (!PrintPage(*printer, printout, colorMode))
        ShowMessage(parent, Tavik::tr("Utskriften mislyktes. Sjekk skriveren og prøv igjen."));
}

void InjectPrinterLookup(PrinterLookup lookup)
{
    Lookup() = std::move(lookup);
}

void InjectPdfFileQuestion(PdfFileQuestion question)
{
    Question() = std::move(question);
}
