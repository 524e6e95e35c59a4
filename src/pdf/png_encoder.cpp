/*
 * Turns BGRA pixels into a PNG file that is handed to a sink piece by piece. writePng packs,
 * filters and deflates one row at a time through a single zlib stream, so it needs memory for one
 * row and one output chunk rather than the whole file. encodePng and writeOpaquePng run it with a
 * sink of their own, a vector or a device. A sink that returns false ends the work, and what it
 * already received is then an incomplete file.
 */
#include "pdf/png_encoder.h"

#include <QIODevice>
#include <QImage>

#include <algorithm>
#include <cmath>

#include <zlib.h>

namespace Varnethert {

namespace {

// Size of the deflate output buffer, and so the most data one IDAT chunk carries.
constexpr std::size_t kOutputChunk = 1 << 16;

void putBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    // Most significant byte first: 300 goes out as 0, 0, 1, 44.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

// Length and type, the data straight from the caller's buffer, then the CRC
// over type and data: no copy of a large IDAT piece.
bool writeChunk(const PngSink& sink, const char type[4], const uint8_t* data, std::size_t length)
{
    std::vector<uint8_t> head;
    putBigEndian(head, uint32_t(length));
    head.insert(head.end(), type, type + 4);
    // Skips the four length bytes, which the CRC does not cover; the call below continues the same
    // sum over the data.
    uLong crc = crc32(0, head.data() + 4, 4);
    if (length)
        crc = crc32(crc, data, uInt(length));
    std::vector<uint8_t> tail;
    putBigEndian(tail, uint32_t(crc));
    return sink(head.data(), head.size()) && (!length || sink(data, length)) && sink(tail.data(), tail.size());
}

int channels(PngColour colour)
{
    return colour == PngColour::Grey ? 1 : colour == PngColour::Rgb ? 3 : 4;
}

uint8_t colourType(PngColour colour)
{
    return colour == PngColour::Grey ? 0 : colour == PngColour::Rgb ? 2 : 6;
}

// One row in PNG channel order, BGRA in.
void packRow(const uint8_t* bgra, int width, PngColour colour, uint8_t* out)
{
    switch (colour) {
    case PngColour::Grey:
        for (int x = 0; x < width; ++x, bgra += 4)
            out[x] = uint8_t((bgra[2] * 11 + bgra[1] * 16 + bgra[0] * 5) >> 5);
        break;
    case PngColour::Rgb:
        for (int x = 0; x < width; ++x, bgra += 4, out += 3) {
            out[0] = bgra[2];
            out[1] = bgra[1];
            out[2] = bgra[0];
        }
        break;
    case PngColour::Rgba:
        for (int x = 0; x < width; ++x, bgra += 4, out += 4) {
            out[0] = bgra[2];
            out[1] = bgra[1];
            out[2] = bgra[0];
            out[3] = bgra[3];
        }
        break;
    }
}

// Filter type 1 ("Sub"): each byte minus the byte of the same channel one
// pixel to the left, written in place from the right.
void subFilter(uint8_t* row, std::size_t bytes, int bytesPerPixel)
{
    // Going from the right keeps the left neighbour unfiltered until it has been used: grey 10,
    // 12, 15 becomes 10, 2, 3. The first pixel has no neighbour and stays as it is.
    for (std::size_t i = bytes; i-- > std::size_t(bytesPerPixel);)
        row[i] = uint8_t(row[i] - row[i - std::size_t(bytesPerPixel)]);
}

} // namespace

int pngDotsPerMeter(double dpi)
{
    // An inch is 0.0254 m, so 96 dpi gives 3779.5, rounded to 3780. The 0 for other input makes
    // writePng leave out the density.
    return dpi > 0 ? int(std::lround(dpi / 0.0254)) : 0;
}

bool writePng(const uint8_t* pixels, int width, int height, int stride, PngColour colour, int level,
              int dotsPerMeter, const PngSink& sink)
{
    if (!pixels || width <= 0 || height <= 0 || stride < width * 4)
        return false;
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!sink(signature, 8))
        return false;
    std::vector<uint8_t> header;
    putBigEndian(header, uint32_t(width));
    putBigEndian(header, uint32_t(height));
    header.insert(header.end(), {8, colourType(colour), 0, 0, 0}); // deflate, adaptive filtering, no interlace
    if (!writeChunk(sink, "IHDR", header.data(), header.size()))
        return false;
    if (dotsPerMeter > 0) {
        std::vector<uint8_t> density;
        putBigEndian(density, uint32_t(dotsPerMeter));
        putBigEndian(density, uint32_t(dotsPerMeter));
        density.push_back(1); // per metre
        if (!writeChunk(sink, "pHYs", density.data(), density.size()))
            return false;
    }

    // From here on errors set ok instead of returning, so that deflateEnd always frees the stream.
    z_stream stream{};
    if (deflateInit(&stream, level) != Z_OK)
        return false;
    const int bytesPerPixel = channels(colour);
    const std::size_t rowBytes = std::size_t(width) * std::size_t(bytesPerPixel);
    const bool filtered = level != kPngLevelStored;
    std::vector<uint8_t> row(1 + rowBytes);
    // Each PNG row starts with its filter type, 1 for Sub and 0 for none; packRow writes behind
    // it.
    row[0] = filtered ? 1 : 0;
    std::vector<uint8_t> out(kOutputChunk);
    bool ok = true;
    // One pass more than there are rows: the last adds no input and only finishes the stream.
    for (int y = 0; y <= height && ok; ++y) {
        const bool last = y == height;
        if (!last) {
            packRow(pixels + std::size_t(y) * std::size_t(stride), width, colour, row.data() + 1);
            if (filtered)
                subFilter(row.data() + 1, rowBytes, bytesPerPixel);
            stream.next_in = row.data();
            stream.avail_in = uInt(row.size());
        }
        // A full output buffer may hide pending output, so deflate runs again. Once room is left
        // over, the whole row has been consumed and its buffer can take the next one.
        do {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            const int status = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            // Z_BUF_ERROR is let through: it only says that a repeated call had nothing left to
            // do.
            if (status == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            const std::size_t produced = out.size() - stream.avail_out;
            if (produced && !writeChunk(sink, "IDAT", out.data(), produced))
                ok = false;
        } while (ok && (stream.avail_out == 0 || (last && stream.avail_in > 0)));
    }
    deflateEnd(&stream);
    return ok && writeChunk(sink, "IEND", nullptr, 0);
}

PngColour narrowestPngColour(const uint8_t* pixels, int width, int height, int stride)
{
    if (!pixels || width <= 0 || height <= 0 || stride < width * 4)
        return PngColour::Rgba;
    bool grey = true;
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = pixels + std::size_t(y) * std::size_t(stride);
        for (int x = 0; x < width; ++x, p += 4) {
            // One pixel that is not opaque settles the answer, while a coloured one only rules out
            // grey, as a later pixel may still need alpha.
            if (p[3] != 0xFF)
                return PngColour::Rgba;
            grey = grey && p[0] == p[1] && p[1] == p[2];
        }
    }
    return grey ? PngColour::Grey : PngColour::Rgb;
}

std::vector<uint8_t> encodePng(const uint8_t* pixels, int width, int height, int stride, PngColour colour,
                               int level, int dotsPerMeter)
{
    std::vector<uint8_t> png;
    // Rendered pages compress well; a tenth of the raw size is a fair start.
    png.reserve(std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) / 10 + 64);
    const bool ok = writePng(pixels, width, height, stride, colour, level, dotsPerMeter, [&png](const uint8_t* data, std::size_t n) {
        png.insert(png.end(), data, data + n);
        return true;
    });
    // Pieces collected before a failure are dropped, so no truncated file gets out.
    return ok ? png : std::vector<uint8_t>();
}

bool writeOpaquePng(const QImage& source, QIODevice& device)
{
    // These two formats already have the 32-bit layout that packRow reads; others are converted
    // first.
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return false;
    return writePng(image.constBits(), image.width(), image.height(), int(image.bytesPerLine()), PngColour::Rgb,
                    kPngLevelKept, 0, [&device](const uint8_t* data, std::size_t n) {
                        // A short write counts as a failure.
                        return device.write(reinterpret_cast<const char*>(data), qint64(n)) == qint64(n);
                    });
}

} // namespace Varnethert
