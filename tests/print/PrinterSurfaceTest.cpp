// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PrinterSurface.h"
#include "platform/RecordingSurface.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double A4ShortTwips = 210.0 / 25.4 * 1440;
constexpr double A4LongTwips = 297.0 / 25.4 * 1440;
constexpr double MarginTwips = 0.6 * 567;

class PrinterSurfaceTest : public testing::Test {
protected:
    // folder is declared before printer, so the temporary folder exists when the printer is made;
    // the destructor's EndDoc runs before either member is destroyed.
    PrinterSurfaceTest() : printer(PrinterSurface::ForPdfFile(folder.filePath(QStringLiteral("side.pdf"))))
    {
        printer->SetPaperSize(PrinterSurface::PaperA4);
    }
    ~PrinterSurfaceTest() override { printer->EndDoc(); }

    QTemporaryDir folder;
    std::unique_ptr<PrinterSurface> printer;
};

TEST_F(PrinterSurfaceTest, PageAndDrawingAreaAreInTwipsForEitherOrientation)
{
    struct Case {
        int orientation;
        double width, height;
    };
    for (const Case c : {Case{PrinterSurface::Portrait, A4ShortTwips, A4LongTwips},
                         Case{PrinterSurface::Landscape, A4LongTwips, A4ShortTwips}}) {
        printer->SetOrientation(c.orientation);
        EXPECT_EQ(printer->Orientation(), c.orientation);
        EXPECT_NEAR(printer->Width(), c.width, 0.5);
        EXPECT_NEAR(printer->Height(), c.height, 0.5);
        // The user unit is the twip, origin at the top left of the drawing area (to a few pixels).
        EXPECT_EQ(printer->ScaleLeft, 0);
        EXPECT_EQ(printer->ScaleTop, 0);
        // In portrait the drawing area is 11905.5 - 2 * 340.2 = 11225.1 twips wide, allowed to be
        // off by 15.
        EXPECT_NEAR(printer->ScaleWidth, c.width - 2 * MarginTwips, 15);
        EXPECT_NEAR(printer->ScaleHeight, c.height - 2 * MarginTwips, 15);
    }
}

TEST_F(PrinterSurfaceTest, FontSizesInPointsComeOutAsOnScreen)
{
    RecordingSurface screen;
    // The screen surface is set to twips too, so both surfaces measure text in the same unit.
    screen.ResetScaleToTwips();
    for (Surface* s : {static_cast<Surface*>(printer.get()), static_cast<Surface*>(&screen)}) {
        s->FontName = QStringLiteral("Arial");
        s->FontSize = 14;
    }
    const QString text = QStringLiteral("Utskrift fra 'Tavik'");
    // A 14 point line is about 14 * 20 twips high, whatever the device's resolution.
    EXPECT_NEAR(printer->TextHeight(text), screen.TextHeight(text), 0.1 * screen.TextHeight(text));
    EXPECT_NEAR(printer->TextWidth(text), screen.TextWidth(text), 0.1 * screen.TextWidth(text));
    // 14 points is 14 * 20 = 280 twips; the line height must lie between 280 and 420.
    EXPECT_GT(printer->TextHeight(text), 14 * 20);
    EXPECT_LT(printer->TextHeight(text), 14 * 20 * 1.5);
}

TEST_F(PrinterSurfaceTest, ColourModeIsKept)
{
    printer->SetColorMode(PrintColours::Monochrome);
    EXPECT_EQ(printer->ColorMode(), PrintColours::Monochrome);
    printer->SetColorMode(PrintColours::InColour);
    EXPECT_EQ(printer->ColorMode(), PrintColours::InColour);
}

}  // namespace
