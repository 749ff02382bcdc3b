// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture as a PNG file, encoded for speed: a drawing of lines and text on white packs well with
// deflate at its fastest level, run-length matches and no row filter, several times faster than the
// general settings (which try every filter on every row). The rows are packed in bands side by side
// on the machine's cores; the bands join into one deflate stream, as one packing would give.

#include <QByteArray>
#include <QImage>

// The image's pixels as 8-bit RGB, with its resolution; empty when libpng refuses.
QByteArray EncodePng(const QImage& image);

// The same, packed in the given number of bands of rows (at least one).
QByteArray EncodePngInBands(const QImage& image, int bands);
