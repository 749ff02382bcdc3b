// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureMeasure.h"

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

// pdftoppm writes stem.png, with -singlefile leaving out a page number; a failing run records a
// test failure, and the image read from the missing file is then null.
QImage RenderPdf(const QString& pdfFile, int dotsPerInch)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("side"));
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dotsPerInch),
                                                             QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                             pdfFile, stem}),
              0);
    return QImage(stem + QStringLiteral(".png"));
}

// The image size comes from the root element's millimetres, rounded up so the whole drawing fits:
// 198 mm at 150 dpi is 198 / 25.4 * 150 ≈ 1169.3, so 1170 pixels; without that attribute the image
// is null.
QImage RenderSvg(const QByteArray& svg, int dotsPerInch)
{
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"")).match(QString::fromUtf8(svg));
    if (!size.hasMatch())
        return {};
    const auto pixels = [dotsPerInch](const QString& mm) {
        return static_cast<int>(std::ceil(mm.toDouble() / 25.4 * dotsPerInch));
    };
    QImage image(pixels(size.captured(1)), pixels(size.captured(2)), QImage::Format_RGB32);
    // A white background, so pixels the drawing leaves unpainted read as light, not as dark.
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Counts the matching pixels of each row or column and keeps the line with the most; only a larger
// count replaces it, so the first of equal lines wins. The run spans the first match to the last,
// gaps included: matches at 3 and 10 give start 3, length 8. With no match anywhere the run is
// start 0, length 0.
PixelRun LongestLine(const QImage& image, Qt::Orientation along, const std::function<bool(QRgb)>& matches)
{
    const bool rows = along == Qt::Horizontal;
    const int lines = rows ? image.height() : image.width();
    const int length = rows ? image.width() : image.height();
    int mostHits = 0;
    PixelRun best;
    for (int line = 0; line < lines; ++line) {
        int hits = 0, first = -1, last = -1;
        for (int i = 0; i < length; ++i)
            if (matches(rows ? image.pixel(i, line) : image.pixel(line, i))) {
                ++hits;
                first = first < 0 ? i : first;
                last = i;
            }
        if (hits > mostHits) {
            mostHits = hits;
            best = {first, last - first + 1};
        }
    }
    return best;
}

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 200;  // a line thinner than a pixel is grey where it is drawn smooth
}
