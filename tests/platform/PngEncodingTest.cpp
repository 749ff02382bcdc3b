// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PngEncoding.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(PngEncoding, DecodesToTheSamePixelsAndKeepsTheResolution)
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
    const QByteArray file = EncodePng(image);
    ASSERT_TRUE(file.startsWith("\x89PNG"));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(file, "PNG"));
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(decoded.dotsPerMeterX(), 7874);
    EXPECT_EQ(decoded.dotsPerMeterY(), 11811);
}
