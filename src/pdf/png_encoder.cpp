#include "pdf/png_encoder.h"

#include <QByteArray>
#include <QColorSpace>
#include <QIODevice>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <libdeflate.h>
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

// Row `y` of a picture in PNG channel order: 32-bit pixels are packed, the
// rows of 8-bit grey and RGB888 pictures already are in that order.
void pictureRow(const QImage& image, int y, PngColour colour, uint8_t* out)
{
    if (image.depth() == 32)
        packRow(image.constScanLine(y), image.width(), colour, out);
    else
        std::memcpy(out, image.constScanLine(y), std::size_t(image.width()) * std::size_t(channels(colour)));
}

void appendBigEndian(QByteArray& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char(uint8_t(value >> shift)));
}

void appendChunk(QByteArray& out, const char type[4], const QByteArray& data)
{
    appendBigEndian(out, uint32_t(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    appendBigEndian(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(out.constData() + start),
                                        uInt(out.size() - start))));
}

// A PNG keyword: 1 to 79 printable Latin-1 characters.
QByteArray pngKeyword(const QString& text)
{
    QByteArray keyword;
    for (const QChar c : text.simplified()) {
        const char16_t u = c.unicode();
        if ((u >= 32 && u <= 126) || (u >= 161 && u <= 255))
            keyword.append(char(u));
    }
    return keyword.left(79).trimmed();
}

bool isLatin1(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// The profile under its description, zlib-compressed as iCCP asks.
QByteArray iccChunkData(const QColorSpace& space)
{
    const QByteArray profile = space.iccProfile();
    if (profile.isEmpty())
        return {};
    QByteArray name = pngKeyword(space.description());
    if (name.isEmpty())
        name = QByteArrayLiteral("ICC profile");
    uLongf packedSize = compressBound(uLong(profile.size()));
    QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(profile.constData()), uLong(profile.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(qsizetype(packedSize));
    return name + '\0' + '\0' + packed;
}

// Latin-1 texts as tEXt, others as uncompressed UTF-8 iTXt.
void appendTextChunks(QByteArray& out, const QImage& image)
{
    for (const QString& key : image.textKeys()) {
        const QByteArray keyword = pngKeyword(key);
        if (keyword.isEmpty())
            continue;
        const QString value = image.text(key);
        if (isLatin1(value))
            appendChunk(out, "tEXt", keyword + '\0' + value.toLatin1());
        else
            appendChunk(out, "iTXt", keyword + QByteArray(5, '\0') + value.toUtf8()); // no compression, language or translation
    }
}

int signedMagnitude(uint8_t value)
{
    return value < 128 ? value : 256 - value;
}

// Row filter `type` (0..4) of `row` over `prior` into `out`; returns the sum
// of the filtered bytes read as signed, libpng's measure of how well the
// row will compress. The first pixel, which has no left neighbour, is done
// apart so that the loop over the rest has no branches.
uint64_t filterRow(int type, const uint8_t* row, const uint8_t* prior, std::size_t bytes, std::size_t bpp,
                   uint8_t* out)
{
    const std::size_t head = std::min(bpp, bytes);
    for (std::size_t i = 0; i < head; ++i) {
        const int up = type == 2 || type == 4 ? prior[i] : type == 3 ? prior[i] >> 1 : 0;
        out[i] = uint8_t(row[i] - up);
    }
    switch (type) {
    case 0:
        std::memcpy(out + head, row + head, bytes - head);
        break;
    case 1:
        for (std::size_t i = head; i < bytes; ++i)
            out[i] = uint8_t(row[i] - row[i - bpp]);
        break;
    case 2:
        for (std::size_t i = head; i < bytes; ++i)
            out[i] = uint8_t(row[i] - prior[i]);
        break;
    case 3:
        for (std::size_t i = head; i < bytes; ++i)
            out[i] = uint8_t(row[i] - ((row[i - bpp] + prior[i]) >> 1));
        break;
    default:
        for (std::size_t i = head; i < bytes; ++i) {
            const int left = row[i - bpp];
            const int up = prior[i];
            const int upLeft = prior[i - bpp];
            const int toLeft = std::abs(up - upLeft);     // |estimate - left|
            const int toUp = std::abs(left - upLeft);     // |estimate - up|
            const int toUpLeft = std::abs(left + up - 2 * upLeft);
            const int predicted = toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
            out[i] = uint8_t(row[i] - predicted);
        }
        break;
    }
    uint64_t sum = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        sum += uint64_t(signedMagnitude(out[i]));
    return sum;
}

// Every row behind its filter byte, each with the filter that sums smallest;
// unfiltered when the stream is only stored.
void filteredRows(const QImage& image, PngColour colour, bool adaptive, uint8_t* out)
{
    const std::size_t bpp = std::size_t(channels(colour));
    const std::size_t bytes = std::size_t(image.width()) * bpp;
    std::vector<uint8_t> rows(2 * bytes, 0);
    uint8_t* row = rows.data();
    uint8_t* prior = rows.data() + bytes;
    std::vector<uint8_t> best(bytes);
    std::vector<uint8_t> trial(bytes);
    for (int y = 0; y < image.height(); ++y, out += bytes + 1) {
        pictureRow(image, y, colour, row);
        if (!adaptive) {
            out[0] = 0;
            std::memcpy(out + 1, row, bytes);
        } else {
            int bestType = 0;
            uint64_t bestSum = filterRow(0, row, prior, bytes, bpp, best.data());
            for (int type = 1; type <= 4; ++type) {
                const uint64_t sum = filterRow(type, row, prior, bytes, bpp, trial.data());
                if (sum < bestSum) {
                    bestSum = sum;
                    bestType = type;
                    best.swap(trial);
                }
            }
            out[0] = uint8_t(bestType);
            std::memcpy(out + 1, best.data(), bytes);
        }
        std::swap(row, prior);
    }
}

struct DeflateCompressorFree {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};
using DeflateCompressor = std::unique_ptr<libdeflate_compressor, DeflateCompressorFree>;

std::size_t deflatedSize(libdeflate_compressor* compressor, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out(libdeflate_zlib_compress_bound(compressor, data.size()));
    const std::size_t size = libdeflate_zlib_compress(compressor, data.data(), data.size(), out.data(), out.size());
    return size ? size : out.size();
}

// The smallest-sum choice suits photographs and gradients but not drawn
// pictures (screens, charts, text), whose exact repeats deflate better as
// they are. A few bands of rows spread over the picture are deflated both
// ways to see which kind of picture this is.
bool unfilteredDeflatesSmaller(const QImage& image, PngColour colour, const uint8_t* filtered, int level)
{
    constexpr int kBands = 6;
    constexpr int kBandRows = 24;
    const std::size_t rowBytes = std::size_t(image.width()) * std::size_t(channels(colour)) + 1;
    std::vector<uint8_t> adaptive;
    std::vector<uint8_t> unfiltered;
    const auto takeRow = [&](int y) {
        const uint8_t* row = filtered + std::size_t(y) * rowBytes;
        adaptive.insert(adaptive.end(), row, row + rowBytes);
        const std::size_t at = unfiltered.size();
        unfiltered.resize(at + rowBytes);
        unfiltered[at] = 0;
        pictureRow(image, y, colour, unfiltered.data() + at + 1);
    };
    if (image.height() <= kBands * kBandRows) {
        for (int y = 0; y < image.height(); ++y)
            takeRow(y);
    } else {
        for (int band = 0; band < kBands; ++band) {
            const int top = int(qint64(image.height() - kBandRows) * band / (kBands - 1));
            for (int y = top; y < top + kBandRows; ++y)
                takeRow(y);
        }
    }
    // Above level 6 the sizes only shrink a little more; level 6 is a fair judge.
    const DeflateCompressor judge(libdeflate_alloc_compressor(std::min(level, 6)));
    if (!judge)
        return false;
    return deflatedSize(judge.get(), unfiltered) < deflatedSize(judge.get(), adaptive);
}

// The rows unfiltered in a zlib stream of stored blocks, written straight
// into `out` (which has room for storedStreamSize bytes): at level 0 there
// is nothing to compress, and no copy of the rows is needed.
constexpr std::size_t kStoredBlock = 65535;

std::size_t storedStreamSize(std::size_t bytes)
{
    const std::size_t blocks = std::max<std::size_t>(1, (bytes + kStoredBlock - 1) / kStoredBlock);
    return 2 + blocks * 5 + bytes + 4;
}

void writeStoredStream(const QImage& image, PngColour colour, std::size_t total, uint8_t* out)
{
    const std::size_t bytes = std::size_t(image.width()) * std::size_t(channels(colour));
    std::vector<uint8_t> row(bytes + 1, 0);
    *out++ = 0x78; // deflate, 32 KiB window, fastest
    *out++ = 0x01;
    std::size_t left = total;   // stream bytes not yet written
    std::size_t blockLeft = 0;  // room in the open block
    uLong adler = adler32(0, nullptr, 0);
    for (int y = 0; y < image.height(); ++y) {
        pictureRow(image, y, colour, row.data() + 1);
        adler = adler32(adler, row.data(), uInt(row.size()));
        for (std::size_t done = 0; done < row.size();) {
            if (blockLeft == 0) {
                blockLeft = std::min(left, kStoredBlock);
                left -= blockLeft;
                const uint16_t length = uint16_t(blockLeft);
                *out++ = left == 0 ? 1 : 0; // the last block is final
                *out++ = uint8_t(length);
                *out++ = uint8_t(length >> 8);
                *out++ = uint8_t(~length);
                *out++ = uint8_t(uint16_t(~length) >> 8);
            }
            const std::size_t piece = std::min(blockLeft, row.size() - done);
            std::memcpy(out, row.data() + done, piece);
            out += piece;
            done += piece;
            blockLeft -= piece;
        }
    }
    for (int shift = 24; shift >= 0; shift -= 8)
        *out++ = uint8_t(adler >> shift);
}

// libdeflate's block choices fall behind zlib's on small, very regular
// pictures (a gradient of 300 x 200 came out a tenth larger), where zlib
// costs next to nothing: below this size both deflate it and the smaller
// stream is kept.
constexpr std::size_t kSmallPictureBytes = std::size_t(1) << 20;

// The rows as zlib deflates them at `level`, with the strategy libpng takes
// for filtered rows; empty on failure.
std::vector<uint8_t> zlibStream(const uint8_t* rows, std::size_t bytes, int level, bool filtered)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, 15, 8, filtered ? Z_FILTERED : Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    std::vector<uint8_t> out(deflateBound(&stream, uLong(bytes)));
    stream.next_in = const_cast<Bytef*>(rows);
    stream.avail_in = uInt(bytes);
    stream.next_out = out.data();
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return status == Z_STREAM_END ? out : std::vector<uint8_t>();
}

// Beyond this the filtered copy of the rows would weigh on memory as much as
// the picture itself does; Qt's writer streams such pictures instead.
constexpr std::size_t kMaxFilteredBytes = std::size_t(1) << 30;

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

bool encodePngPicture(const QImage& source, int level, QByteArray& encoded)
{
    QImage image = source;
    PngColour colour = PngColour::Rgba;
    switch (source.format()) {
    case QImage::Format_Grayscale8:
        colour = PngColour::Grey;
        break;
    case QImage::Format_RGB888:
    case QImage::Format_RGB32:
        colour = PngColour::Rgb;
        break;
    case QImage::Format_ARGB32_Premultiplied:
        image = source.convertToFormat(QImage::Format_ARGB32);
        [[fallthrough]];
    case QImage::Format_ARGB32:
        colour = PngColour::Rgba;
        break;
    default:
        return false;
    }
    if (image.isNull())
        return false;
    const std::size_t rowBytes = std::size_t(image.width()) * std::size_t(channels(colour)) + 1;
    const std::size_t filteredBytes = rowBytes * std::size_t(image.height());
    if (filteredBytes > kMaxFilteredBytes)
        return false;
    level = std::clamp(level, 0, 9);
    DeflateCompressor compressor;
    std::unique_ptr<uint8_t[]> filtered;
    bool rowsFiltered = level > 0;
    if (level > 0) {
        compressor.reset(libdeflate_alloc_compressor(level));
        if (!compressor)
            return false;
        filtered = std::make_unique_for_overwrite<uint8_t[]>(filteredBytes);
        filteredRows(image, colour, true, filtered.get());
        if (unfilteredDeflatesSmaller(image, colour, filtered.get(), level)) {
            filteredRows(image, colour, false, filtered.get());
            rowsFiltered = false;
        }
    }

    encoded.clear();
    encoded.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, uint32_t(image.width()));
    appendBigEndian(header, uint32_t(image.height()));
    const char layout[5] = {8, char(colourType(colour)), 0, 0, 0}; // deflate, adaptive filtering, no interlace
    header.append(layout, 5);
    appendChunk(encoded, "IHDR", header);
    if (image.colorSpace().isValid()) {
        const QByteArray icc = iccChunkData(image.colorSpace());
        if (!icc.isEmpty())
            appendChunk(encoded, "iCCP", icc);
    }
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0) {
        QByteArray density;
        appendBigEndian(density, uint32_t(std::max(image.dotsPerMeterX(), 0)));
        appendBigEndian(density, uint32_t(std::max(image.dotsPerMeterY(), 0)));
        density.append(char(1)); // per metre
        appendChunk(encoded, "pHYs", density);
    }
    appendTextChunks(encoded, image);

    // One IDAT chunk, deflated straight into its place in the file.
    const std::size_t bound = compressor ? libdeflate_zlib_compress_bound(compressor.get(), filteredBytes)
                                         : storedStreamSize(filteredBytes);
    const qsizetype lengthAt = encoded.size();
    encoded.resize(lengthAt + 8 + qsizetype(bound));
    std::memcpy(encoded.data() + lengthAt + 4, "IDAT", 4);
    uint8_t* stream = reinterpret_cast<uint8_t*>(encoded.data() + lengthAt + 8);
    std::size_t deflated = bound;
    if (compressor)
        deflated = libdeflate_zlib_compress(compressor.get(), filtered.get(), filteredBytes, stream, bound);
    else
        writeStoredStream(image, colour, filteredBytes, stream);
    if (compressor && deflated && filteredBytes <= kSmallPictureBytes) {
        const std::vector<uint8_t> zlib = zlibStream(filtered.get(), filteredBytes, level, rowsFiltered);
        if (!zlib.empty() && zlib.size() < deflated) {
            std::memcpy(stream, zlib.data(), zlib.size());
            deflated = zlib.size();
        }
    }
    if (deflated == 0 || deflated > 0x7FFFFFFFu) {
        encoded.clear();
        return false;
    }
    encoded.resize(lengthAt + 8 + qsizetype(deflated));
    for (int k = 0; k < 4; ++k)
        encoded[lengthAt + k] = char(uint8_t(deflated >> (24 - 8 * k)));
    appendBigEndian(encoded, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(encoded.constData() + lengthAt + 4),
                                            uInt(deflated + 4))));
    appendChunk(encoded, "IEND", {});
    return true;
}

} // namespace Varnethert
