/*
 * Turns a QImage into PNG bytes row by row, holding one filtered row and one output buffer beside
 * the image. writeOpaquePng writes the signature and header, runs each row through subFilteredRow
 * into a single deflate stream, and sends the compressed bytes through writeChunk as IDAT chunks.
 * The device is written strictly forward, so after a failure it keeps whatever was already
 * written.
 */
#include "export/png_file_writer.h"

#include <QIODevice>

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace Varnethert {

namespace {

constexpr int kDeflateLevel = 3;
constexpr std::size_t kOutputChunk = 1 << 16;

void putBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

// The CRC covers the type and the data but not the length field. An empty chunk such as IEND may
// pass a null data pointer.
bool writeChunk(QIODevice& device, const char type[4], const uint8_t* data, std::size_t length)
{
    std::vector<uint8_t> head;
    putBigEndian(head, uint32_t(length));
    head.insert(head.end(), type, type + 4);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // zlib's crc32 returns its start value for a null buffer, which would drop the type from the
    // checksum.
    if (length)
        crc = crc32(crc, data, uInt(length));
    std::vector<uint8_t> tail;
    putBigEndian(tail, uint32_t(crc));
    return device.write(reinterpret_cast<const char*>(head.data()), qint64(head.size())) == qint64(head.size())
           && (length == 0 || device.write(reinterpret_cast<const char*>(data), qint64(length)) == qint64(length))
           && device.write(reinterpret_cast<const char*>(tail.data()), 4) == 4;
}

// One row as filter type 1 ("Sub"): each byte minus the byte of the same
// channel one pixel to the left.
void subFilteredRow(const QRgb* pixels, int width, std::vector<uint8_t>& row)
{
    row[0] = 1;
    uint8_t left[3] = {0, 0, 0};
    for (int x = 0; x < width; ++x) {
        const uint8_t rgb[3] = {uint8_t(qRed(pixels[x])), uint8_t(qGreen(pixels[x])), uint8_t(qBlue(pixels[x]))};
        for (int c = 0; c < 3; ++c) {
            // The difference wraps modulo 256: 10 after 20 is stored as 246, and a reader adding
            // 20 gets 10 back.
            row[std::size_t(1 + 3 * x + c)] = uint8_t(rgb[c] - left[c]);
            left[c] = rgb[c];
        }
    }
}

} // namespace

bool writeOpaquePng(const QImage& source, QIODevice& device)
{
    // Both formats store a pixel as a QRgb, so their scan lines can be read in place; the alpha
    // byte is ignored.
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return false;
    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    if (device.write(signature, 8) != 8)
        return false;
    std::vector<uint8_t> header;
    putBigEndian(header, uint32_t(image.width()));
    putBigEndian(header, uint32_t(image.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, deflate, adaptive filtering, no interlace
    if (!writeChunk(device, "IHDR", header.data(), header.size()))
        return false;

    z_stream stream{};
    if (deflateInit(&stream, kDeflateLevel) != Z_OK)
        return false;
    std::vector<uint8_t> row(1 + std::size_t(image.width()) * 3);
    std::vector<uint8_t> out(kOutputChunk);
    bool ok = true;
    // The extra pass at y == height adds no row; it finishes the stream.
    for (int y = 0; y <= image.height() && ok; ++y) {
        const bool last = y == image.height();
        if (!last) {
            subFilteredRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width(), row);
            stream.next_in = row.data();
            stream.avail_in = uInt(row.size());
        }
        // A full output buffer may mean more is pending, so deflate is called again. It often
        // keeps a row to itself, and then no chunk is written.
        do {
            stream.next_out = out.data();
            stream.avail_out = uInt(out.size());
            const int status = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            if (status == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            const std::size_t produced = out.size() - stream.avail_out;
            if (produced && !writeChunk(device, "IDAT", out.data(), produced))
                ok = false;
        } while (ok && (stream.avail_out == 0 || (last && stream.avail_in > 0)));
    }
    deflateEnd(&stream);
    return ok && writeChunk(device, "IEND", nullptr, 0);
}

} // namespace Varnethert
