// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer as a drawing surface: the same drawing operations as the window's surface, in
// twips with the origin at the top left of the printer's drawing area, plus the printer's own
// settings (paper, orientation, colour mode), the page size and the end of the document.

#include "platform/PainterSurface.h"

#include <QPrinter>

#include <memory>

class QPrinterInfo;

// The printer's colour mode: the values are the printer's own numbers for them.
enum class PrintColours { Monochrome = 1, InColour = 2 };

class PrinterSurface : public PainterSurface {
public:
    static constexpr int PaperA4 = 9;
    static constexpr int Portrait = 1;
    static constexpr int Landscape = 2;

    // A job for an installed printer, with the printer's own margins.
    static std::unique_ptr<PrinterSurface> ForPrinter(const QPrinterInfo& printer);
    // A job written as a PDF file; its drawing area starts 0.6 cm from the paper's edges, as on
    // a common office printer, and a printer pixel is 1/600 inch.
    static std::unique_ptr<PrinterSurface> ForPdfFile(const QString& fileName);
    ~PrinterSurface() override;

    // Paper, orientation and colour mode take effect only before the first drawing operation.
    void SetPaperSize(int paperSize);
    void SetOrientation(int orientation);
    void SetColorMode(PrintColours colorMode);
    int Orientation() const;
    PrintColours ColorMode() const;

    // The whole sheet in twips.
    double Width() const;
    double Height() const;

    // Finishes the page and hands the job over; false when the printer reported a failure.
    bool EndDoc();

    QSizeF DeviceSize() const override;

protected:
    QPaintDevice* Device() const override;
    double TwipsPerDeviceUnit() const override;

private:
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);

    std::unique_ptr<QPrinter> printer_;
};
