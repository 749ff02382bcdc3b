// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture as a PNG file, encoded for speed: a drawing of lines and text on white packs well with
// deflate at its fastest level and the Sub filter alone, several times faster than the general
// settings (which try every filter on every row), at about twice the size.

#include <QByteArray>
#include <QImage>

// The image's pixels as 8-bit RGB, with its resolution; empty when libpng refuses.
QByteArray EncodePng(const QImage& image);
