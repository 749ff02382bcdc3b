// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PngEncoding.h"

#include "platform/SideBySide.h"

#include <QThread>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <functional>
#include <optional>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Rows from first up to end as PNG keeps them: each a filter byte (none) and red, green and blue of
// every pixel.
Bytes PngRows(const QImage& image, int first, int end)
{
    const auto width = static_cast<std::size_t>(image.width());
    Bytes rows;
    rows.reserve(static_cast<std::size_t>(end - first) * (1 + 3 * width));
    for (int y = first; y < end; ++y) {
        rows.push_back(0);
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (std::size_t x = 0; x < width; ++x) {
            rows.push_back(static_cast<unsigned char>(qRed(pixels[x])));
            rows.push_back(static_cast<unsigned char>(qGreen(pixels[x])));
            rows.push_back(static_cast<unsigned char>(qBlue(pixels[x])));
        }
    }
    return rows;
}

// One band of rows packed on its own as raw deflate. A band before the last ends at a byte boundary
// (a sync flush) and the next band refers to nothing before it, so the bands simply follow one another.
struct Band {
    Bytes packed;
    uLong checksum = adler32(0, nullptr, 0);
    uLong length = 0;
    bool packedWhole = false;
};

void Pack(Band& band, const Bytes& rows, bool last)
{
    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_RLE) != Z_OK)
        return;
    band.packed.resize(deflateBound(&stream, static_cast<uLong>(rows.size())) + 16);
    stream.next_in = const_cast<Bytef*>(rows.data());
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = band.packed.data();
    stream.avail_out = static_cast<uInt>(band.packed.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.packedWhole = last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
    band.packed.resize(stream.total_out);
    band.checksum = adler32(band.checksum, rows.data(), static_cast<uInt>(rows.size()));
    band.length = static_cast<uLong>(rows.size());
    deflateEnd(&stream);
}

// The image data of the PNG: a zlib stream of the bands joined, with the checksum of all the rows.
std::optional<Bytes> PackedRows(const QImage& image, int bands)
{
    bands = std::clamp(bands, 1, std::max(image.height(), 1));
    std::vector<Band> packed(static_cast<std::size_t>(bands));
    std::vector<std::function<void()>> jobs;
    for (int k = 0; k < bands; ++k)
        jobs.emplace_back([&image, &band = packed[static_cast<std::size_t>(k)], k, bands] {
            const int first = static_cast<int>(static_cast<qint64>(image.height()) * k / bands);
            const int end = static_cast<int>(static_cast<qint64>(image.height()) * (k + 1) / bands);
            Pack(band, PngRows(image, first, end), k == bands - 1);
        });
    SideBySide(jobs);

    Bytes stream{0x78, 0x01};  // deflate with a 32 KiB window, packed at its fastest
    uLong checksum = adler32(0, nullptr, 0);
    for (const Band& band : packed) {
        if (!band.packedWhole)
            return std::nullopt;
        stream.insert(stream.end(), band.packed.begin(), band.packed.end());
        checksum = adler32_combine(checksum, band.checksum, static_cast<z_off_t>(band.length));
    }
    for (int shift = 24; shift >= 0; shift -= 8)
        stream.push_back(static_cast<unsigned char>(checksum >> shift));
    return stream;
}

void AppendToBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* bytes = static_cast<QByteArray*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void NothingToFlush(png_structp) {}

// libpng reports a failure by a long jump; nothing with a destructor may live in the frame that
// sets the jump, so the encoding's own objects are the caller's. libpng writes the header and the
// chunks; the image data is already packed.
bool Encode(png_structp png, png_infop info, const QImage& image, const Bytes& data, QByteArray& file)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &file, AppendToBytes, NothingToFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                 static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_write_info(png, info);
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), data.data(), data.size());
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    return true;
}

}  // namespace

QByteArray EncodePng(const QImage& image)
{
    return EncodePngInBands(image, QThread::idealThreadCount());
}

QByteArray EncodePngInBands(const QImage& image, int bands)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const std::optional<Bytes> data = PackedRows(rgb, bands);
    if (!data || data->size() > PNG_UINT_31_MAX)
        return {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    QByteArray file;
    const bool written = info && Encode(png, info, rgb, *data, file);
    png_destroy_write_struct(&png, &info);
    return written ? file : QByteArray();
}
