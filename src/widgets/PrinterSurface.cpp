// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PrinterSurface.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerMillimetre = TwipsPerInch / 25.4;
// A PDF pixel is 1/600 inch, so TwipsPerDeviceUnit gives 1440 / 600 = 2.4 twips per pixel.
constexpr int PdfResolution = 600;
constexpr double PdfMarginMillimetres = 6.0;

}  // namespace

std::unique_ptr<PrinterSurface> PrinterSurface::ForPrinter(const QPrinterInfo& printer)
{
    // The constructor is private, so make_unique cannot reach it; the static members call new
    // themselves.
    return std::unique_ptr<PrinterSurface>(
        new PrinterSurface(std::make_unique<QPrinter>(printer, QPrinter::HighResolution)));
}

std::unique_ptr<PrinterSurface> PrinterSurface::ForPdfFile(const QString& fileName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    printer->setResolution(PdfResolution);
    printer->setPageMargins(QMarginsF(PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres,
                                      PdfMarginMillimetres),
                            QPageLayout::Millimeter);
    return std::unique_ptr<PrinterSurface>(new PrinterSurface(std::move(printer)));
}

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer))
{
    // Called again after every paper or orientation change, so that the mapping to twips follows
    // the printer's current page.
    ResetScaleToTwips();
}

PrinterSurface::~PrinterSurface()
{
    EndPainting();  // the painter must end before the printer it paints on goes
}

void PrinterSurface::SetPaperSize(int paperSize)
{
    // Only PaperA4 changes the page size; any other value leaves it as it was.
    if (paperSize == PaperA4)
        printer_->setPageSize(QPageSize(QPageSize::A4));
    ResetScaleToTwips();
}

void PrinterSurface::SetOrientation(int orientation)
{
    // Any value other than Landscape gives portrait.
    printer_->setPageOrientation(orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    ResetScaleToTwips();
}

void PrinterSurface::SetColorMode(PrintColours colorMode)
{
    // Anything other than InColour selects grey scale.
    printer_->setColorMode(colorMode == PrintColours::InColour ? QPrinter::Color : QPrinter::GrayScale);
}

int PrinterSurface::Orientation() const
{
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? Landscape : Portrait;
}

PrintColours PrinterSurface::ColorMode() const
{
    return printer_->colorMode() == QPrinter::Color ? PrintColours::InColour : PrintColours::Monochrome;
}

double PrinterSurface::Width() const
{
    // fullRect is the whole sheet, margins included. A4 portrait gives 210 mm × 56.69 ≈ 11905
    // twips wide and 297 mm ≈ 16838 twips high.
    return printer_->pageLayout().fullRect(QPageLayout::Millimeter).width() * TwipsPerMillimetre;
}

double PrinterSurface::Height() const
{
    return printer_->pageLayout().fullRect(QPageLayout::Millimeter).height() * TwipsPerMillimetre;
}

bool PrinterSurface::EndDoc()
{
    EndPainting();
    // Only the Error and Aborted states count as failure; any other state after painting ends
    // reports success.
    return printer_->printerState() != QPrinter::Error && printer_->printerState() != QPrinter::Aborted;
}

QSizeF PrinterSurface::DeviceSize() const
{
    return {static_cast<double>(printer_->width()), static_cast<double>(printer_->height())};
}

QPaintDevice* PrinterSurface::Device() const
{
    return printer_.get();
}

double PrinterSurface::TwipsPerDeviceUnit() const
{
    // Twips per printer pixel follow the printer's resolution, for example 1440 / 600 = 2.4.
    return TwipsPerInch / printer_->resolution();
}
