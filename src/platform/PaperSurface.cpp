// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PaperSurface.h"

#include "platform/PngEncoding.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

constexpr double CmPerInch = 2.54;
constexpr double TwipsPerInch = 1440.0;
// A printer pixel of the printout, the unit of DrawWidth on paper.
constexpr double DrawWidthsPerInch = 600.0;
// The grid the vector formats place their coordinates on.
constexpr int VectorUnitsPerInch = 1200;

// Rounds each side up to a whole unit, so the device covers the whole canvas: 10 cm at 300 dpi is
// 1181.1 pixels and becomes 1182.
QSize WholeUnits(QSizeF units)
{
    return {static_cast<int>(std::ceil(units.width())), static_cast<int>(std::ceil(units.height()))};
}

// Raster paper whose device unit is one pixel at dotsPerInch.
class PngPaper : public PaperSurface {
public:
    PngPaper(QSizeF canvasCm, int dotsPerInch) : PaperSurface(canvasCm, dotsPerInch)
    {
        // The image is filled white, so any part the drawing leaves untouched stays white.
        image_ = QImage(WholeUnits(DeviceSize()), QImage::Format_RGB32);
        // The resolution is stored on the image so that EncodePng writes it into the file: 300 dpi
        // gives 300 / 2.54 * 100 = 11811.02, so 11811 dots per metre.
        const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / CmPerInch * 100.0));
        image_.setDotsPerMeterX(dotsPerMetre);
        image_.setDotsPerMeterY(dotsPerMetre);
        image_.fill(Qt::white);
    }
    // Painting ends here while image_ still exists, because a derived class's members are
    // destroyed before the base class's destructor runs.
    ~PngPaper() override { EndPainting(); }

    // Pixels show no finer than half of one, as on the screen.
    double PathTolerance() const override { return std::max(PaperSurface::PathTolerance(), 0.5); }

    QByteArray Finish() override
    {
        // The painter must end before encoding, or the image may not hold all the drawing;
        // EncodePng's empty result passes through as the failure.
        EndPainting();
        return EncodePng(image_);
    }

protected:
    QPaintDevice* Device() const override { return &image_; }

private:
    mutable QImage image_;
};

// The width and height attributes in millimetres, exactly the canvas's.
QByteArray WithSizeInMillimetres(QByteArray svg, QSizeF canvasCm)
{
    // Only the first svg tag is changed; without one the result is empty, which Finish passes on
    // as a picture that could not be made.
    const qsizetype start = svg.indexOf("<svg");
    const qsizetype end = svg.indexOf('>', start);
    if (start < 0 || end < 0)
        return {};
    QByteArray head = svg.mid(start, end - start);
    const auto replace = [&head](const char* name, double mm) {
        const QByteArray key = QByteArray(" ") + name + "=\"";
        const qsizetype at = head.indexOf(key);
        if (at < 0)
            return;
        const qsizetype valueEnd = head.indexOf('"', at + key.size());
        // An attribute that is missing is left out; one that is present gets millimetres, so a
        // canvas 15 cm wide gives width="150.000mm".
        head.replace(at + key.size(), valueEnd - at - key.size(), QByteArray::number(mm, 'f', 3) + "mm");
    };
    replace("width", canvasCm.width() * 10.0);
    replace("height", canvasCm.height() * 10.0);
    return svg.replace(start, end - start, head);
}

class SvgPaper : public PaperSurface {
public:
    // One device unit is 1/1200 inch: 10 cm is 4724.41 units, so the size is rounded up to 4725
    // while the view box keeps 4724.41, mapping coordinates one to one.
    explicit SvgPaper(QSizeF canvasCm) : PaperSurface(canvasCm, VectorUnitsPerInch), canvasCm_(canvasCm)
    {
        buffer_.open(QIODevice::WriteOnly);
        generator_.setOutputDevice(&buffer_);
        generator_.setResolution(VectorUnitsPerInch);
        generator_.setSize(WholeUnits(DeviceSize()));
        generator_.setViewBox(QRectF(QPointF(0, 0), DeviceSize()));
    }
    ~SvgPaper() override { EndPainting(); }

    QByteArray Finish() override
    {
        EndPainting();
        return WithSizeInMillimetres(buffer_.data(), canvasCm_);
    }

protected:
    QPaintDevice* Device() const override { return &generator_; }

private:
    QSizeF canvasCm_;
    QBuffer buffer_;
    mutable QSvgGenerator generator_;
};

class PdfPaper : public PaperSurface {
public:
    // buffer_ is declared before writer_, so it is already constructed when the writer takes its
    // address.
    explicit PdfPaper(QSizeF canvasCm) : PaperSurface(canvasCm, VectorUnitsPerInch), writer_(&buffer_)
    {
        buffer_.open(QIODevice::WriteOnly);
        writer_.setResolution(VectorUnitsPerInch);
        // An exact page: the nearest standard paper size must not be taken instead.
        const QPageSize page(canvasCm * 10.0, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        writer_.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    }
    ~PdfPaper() override { EndPainting(); }

    QByteArray Finish() override
    {
        EndPainting();
        return buffer_.data();
    }

protected:
    QPaintDevice* Device() const override { return &writer_; }

private:
    QBuffer buffer_;
    mutable QPdfWriter writer_;
};

}  // namespace

// dotsPerInch matters only for PNG; a format outside the enum gives nullptr.
std::unique_ptr<PaperSurface> PaperSurface::Make(PaperFormat format, QSizeF canvasCm, int dotsPerInch)
{
    switch (format) {
    case PaperFormat::Png:
        return std::make_unique<PngPaper>(canvasCm, dotsPerInch);
    case PaperFormat::Svg:
        return std::make_unique<SvgPaper>(canvasCm);
    case PaperFormat::Pdf:
        return std::make_unique<PdfPaper>(canvasCm);
    }
    return nullptr;
}

// For example, 21 cm at 1200 units per inch is 21 / 2.54 * 1200 = 9921.26 device units.
PaperSurface::PaperSurface(QSizeF canvasCm, double unitsPerInch)
    : units_(canvasCm / CmPerInch * unitsPerInch), unitsPerInch_(unitsPerInch)
{
    BackColor = Colours::White;
    ResetScaleToTwips();
}

PaperSurface::~PaperSurface() = default;

QSizeF PaperSurface::DeviceSize() const
{
    return units_;
}

// At 1200 units per inch this is 1200 / 25.4 / 50 = 0.945 units; a PNG at 300 dpi gets 0.236,
// which PngPaper raises to 0.5.
double PaperSurface::PathTolerance() const
{
    constexpr double MmPerInch = 25.4;
    constexpr double FinestMm = 1.0 / 50.0;
    return unitsPerInch_ / MmPerInch * FinestMm;
}

double PaperSurface::TwipsPerDeviceUnit() const
{
    // 1440 / 1200 = 1.2 twips per vector unit; a PNG at 300 dpi gets 4.8.
    return TwipsPerInch / unitsPerInch_;
}

double PaperSurface::PixelsPerDrawWidth() const
{
    // The vector grid gives 2 units per DrawWidth; at 300 dpi it is 0.5, so a DrawWidth of 1 is
    // half a pixel.
    return unitsPerInch_ / DrawWidthsPerInch;
}
