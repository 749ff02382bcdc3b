// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PngEncoding.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage Drawing()
{
    QImage image(301, 157, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 0, 0), 2.5));
        painter.drawLine(QPointF(3, 150), QPointF(297, 4.5));
        painter.setPen(QColor(0, 64, 128));
        painter.drawText(20, 40, QStringLiteral("f(x) = 2x² − 1"));
    }
    image.setDotsPerMeterX(7874);
    image.setDotsPerMeterY(11811);
    return image;
}

}  // namespace

// The rows are packed in bands side by side; however many, the file decodes (its checksums
// included) to the same pixels. One band per row and more bands than rows are the edges.
TEST(PngEncoding, DecodesToTheSamePixelsAndKeepsTheResolutionInAnyNumberOfBands)
{
    const QImage image = Drawing();
    for (const int bands : {1, 2, 3, 156, 157, 1000}) {
        SCOPED_TRACE(bands);
        const QByteArray file = EncodePngInBands(image, bands);
        ASSERT_TRUE(file.startsWith("\x89PNG"));
        QImage decoded;
        ASSERT_TRUE(decoded.loadFromData(file, "PNG"));
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), image);
        EXPECT_EQ(decoded.dotsPerMeterX(), 7874);
        EXPECT_EQ(decoded.dotsPerMeterY(), 11811);
    }
}
