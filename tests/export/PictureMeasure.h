// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measuring pictures: rendering the vector formats to pixels and finding the diagram's axes in them.

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

// The PDF page rendered with pdftoppm at the resolution.
QImage RenderPdf(const QString& pdfFile, int dotsPerInch);
// The SVG drawing rendered at the resolution, from its width and height in millimetres.
QImage RenderSvg(const QByteArray& svg, int dotsPerInch);

// Where a line stands: on the row (horizontal) or column with the most pixels that match, from
// the first of them to the last, so that lines drawn across it do not break it.
struct PixelRun {
    int start = 0;
    int length = 0;
};
PixelRun LongestLine(const QImage& image, Qt::Orientation along, const std::function<bool(QRgb)>& matches);

bool IsDark(QRgb pixel);
