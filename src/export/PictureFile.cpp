// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/PictureFile.h"

#include "export/Picture.h"
#include "platform/BusyCursor.h"
#include "platform/QtText.h"
#include "platform/Translation.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

constexpr double CmPerInch = 2.54;

QString PixelFault(const Printout& printout, const PictureChoice& choice)
{
    // Pixels per side are centimetres / 2.54 × dpi. A 20 × 15 cm canvas at 300 dpi is 2362.2 ×
    // 1771.7, rounded up to 2363 × 1772, which is 4,187,236 pixels and passes. At 2400 dpi it is
    // 18898 × 14174, about 268 million pixels, and is refused.
    const QSizeF canvas = PictureLayoutOf(printout).canvasCm / CmPerInch * choice.dotsPerInch;
    if (std::ceil(canvas.width()) * std::ceil(canvas.height()) <= MostPixels)
        return {};
    return Tavik::tr("Bildet blir for stort: %1 × %2 punkter. Velg en mindre størrelse eller oppløsning.")
        .arg(QLocaleText(std::ceil(canvas.width())), QLocaleText(std::ceil(canvas.height())));
}

}  // namespace

std::optional<PaperFormat> FormatOfFile(const QString& fileName)
{
    // Only the last suffix counts, lowercased, so "Graf.PNG" is a PNG and a name without a suffix
    // gives nullopt.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QStringLiteral("png"))
        return PaperFormat::Png;
    if (suffix == QStringLiteral("svg"))
        return PaperFormat::Svg;
    if (suffix == QStringLiteral("pdf"))
        return PaperFormat::Pdf;
    return std::nullopt;
}

QString FormatFault(const QString& fileName)
{
    if (FormatOfFile(fileName))
        return {};
    return Tavik::tr("Ukjent filtype for «%1»: filnavnet må slutte på .png, .svg eller .pdf.")
        .arg(QDir::toNativeSeparators(fileName));
}

bool IsPictureSize(double cm)
{
    // Zero, negative values and NaN fail these comparisons, and the upper bound is inclusive.
    return cm > 0.0 && cm <= LargestDiagramCm;
}

bool IsPictureResolution(double dotsPerInch)
{
    // Only whole numbers from 10 to 2400 inclusive pass, so 300.5 is refused.
    return dotsPerInch == std::floor(dotsPerInch) && dotsPerInch >= FewestDotsPerInch && dotsPerInch <= MostDotsPerInch;
}

QString SizeFault(const PictureChoice& choice)
{
    if (IsPictureSize(choice.widthCm) && IsPictureSize(choice.heightCm))
        return {};
    return Tavik::tr("Bredden og høyden må være tall større enn 0 og høyst %1 (centimeter).")
        .arg(QLocaleText(LargestDiagramCm));
}

QString DotsFault(const PictureChoice& choice)
{
    if (IsPictureResolution(choice.dotsPerInch))
        return {};
    return Tavik::tr("Oppløsningen må være et helt tall fra %1 til %2 (punkter per tomme).")
        .arg(QLocaleText(FewestDotsPerInch), QLocaleText(MostDotsPerInch));
}

std::variant<QByteArray, QString> MakePicture(const PictureSource& source, PaperFormat format,
                                              const PictureChoice& choice)
{
    // The size is checked first, and only one message is given at a time; the resolution is
    // checked for every format.
    const QString fault = SizeFault(choice).isEmpty() ? DotsFault(choice) : SizeFault(choice);
    if (!fault.isEmpty())
        return fault;
    std::variant<Printout, QString> read = ReadPicture(source, choice);
    if (const auto* refusal = std::get_if<QString>(&read))
        return *refusal;
    const Printout& printout = std::get<Printout>(read);
    // The pixel limit applies only to PNG.
    if (format == PaperFormat::Png) {
        const QString tooLarge = PixelFault(printout, choice);
        if (!tooLarge.isEmpty())
            return tooLarge;
    }
    // The busy cursor lasts while the picture is drawn and is released on return.
    BusyCursor busy;
    QByteArray file = DrawPicture(format, printout, choice.dotsPerInch);
    if (file.isEmpty())
        return Tavik::tr("Bildet kunne ikke lages.");
    return file;
}

QString WritePictureFile(const PictureSource& source, const QString& fileName, const PictureChoice& choice)
{
    // The format comes from the name's extension alone, so a name without .png, .svg or .pdf is
    // refused before anything is drawn.
    const std::optional<PaperFormat> format = FormatOfFile(fileName);
    if (!format)
        return FormatFault(fileName);
    std::variant<QByteArray, QString> picture = MakePicture(source, *format, choice);
    if (const auto* refusal = std::get_if<QString>(&picture))
        return *refusal;
    const QByteArray& bytes = std::get<QByteArray>(picture);
    // WriteWholeFile gives a reason on failure, which is shown under the path.
    const QString reason = WriteWholeFile(fileName, bytes);
    if (!reason.isEmpty())
        return Tavik::tr("Kan ikke skrive til filen\n%1\n%2").arg(QDir::toNativeSeparators(fileName), reason);
    return {};
}
