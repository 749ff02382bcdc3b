// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PngEncoding.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <vector>

namespace {

void AppendToBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* bytes = static_cast<QByteArray*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void NothingToFlush(png_structp) {}

void WriteRows(png_structp png, const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
}

// libpng reports a failure by a long jump; nothing with a destructor may live in the frame that
// sets the jump, so the encoding's own objects are the caller's.
bool Encode(png_structp png, png_infop info, const QImage& image, QByteArray& file)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &file, AppendToBytes, NothingToFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                 static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // The pixels as Qt keeps them, 32 bits of 0xffRRGGBB: in memory blue, green, red and an unused byte.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        png_set_bgr(png);
    png_set_filler(png, 0, Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    WriteRows(png, image);
    png_write_end(png, info);
    return true;
}

}  // namespace

QByteArray EncodePng(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    QByteArray file;
    const bool written = info && Encode(png, info, rgb, file);
    png_destroy_write_struct(&png, &info);
    return written ? file : QByteArray();
}
