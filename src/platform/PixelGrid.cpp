// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PixelGrid.h"

#include <algorithm>
#include <cmath>

namespace {

struct PixelSpan {
    double first;  // the first pixel's edge
    double end;    // the edge after the last pixel
};

// The pixels from the one holding lo to the one holding hi on one axis of the device, widened on
// both sides by half of a line width of width pixels; an even width centres on a pixel edge.
PixelSpan SpanOf(double lo, double hi, int width)
{
    const double half = width / 2.0;
    return {std::floor(lo - half + 0.5), std::floor(hi + half - 0.5) + 1.0};
}

}  // namespace

QRectF CrispLineRect(QPointF a, QPointF b, int width, double devicePixelRatio)
{
    const double ratio = devicePixelRatio;
    const PixelSpan columns = SpanOf(std::min(a.x(), b.x()) * ratio, std::max(a.x(), b.x()) * ratio, width);
    const PixelSpan rows = SpanOf(std::min(a.y(), b.y()) * ratio, std::max(a.y(), b.y()) * ratio, width);
    return {QPointF(columns.first / ratio, rows.first / ratio), QPointF(columns.end / ratio, rows.end / ratio)};
}
