/*
 * Decodes 16-bit BMP files into a QImage by widening the colour fields of a pixel to 8 bits.
 * isRgb16Bitmap checks the signature, header size and bit depth, and decodeRgb16Bitmap repeats
 * that check before reading further. The field masks come from the file or default to 5-5-5. A
 * file that fails a check gives a null image.
 */
#include "image/bmp16_decoder.h"

#include "image/image_allocation_limit.h"

#include <bit>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr qint64 kFileHeaderBytes = 14;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kAlphaMaskHeaderBytes = 56; // BITMAPV3INFOHEADER and larger carry an alpha mask

// Reads without a bounds check, so callers establish the file's size first. The casts to uint8_t
// keep bytes above 0x7F from being sign-extended.
uint32_t le16(const QByteArray& bytes, qint64 at)
{
    return uint8_t(bytes[at]) | (uint32_t(uint8_t(bytes[at + 1])) << 8);
}

uint32_t le32(const QByteArray& bytes, qint64 at)
{
    return le16(bytes, at) | (le16(bytes, at + 2) << 16);
}

// One colour field of a pixel: where it sits and how wide it is.
struct Field {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Field(uint32_t fieldMask) : mask(fieldMask)
    {
        if (mask) {
            shift = std::countr_zero(mask);
            bits = std::popcount(mask);
        }
    }

    // Contiguous masks only: a mask with holes is not a field.
    bool valid() const { return mask == 0 || ((mask >> shift) & ((mask >> shift) + 1)) == 0; }

    // Wider fields drop their low bits. For a narrow one, 10110 is doubled to 1011010110 and cut
    // to 10110101, so 22 of 31 becomes 181 of 255; full intensity gives exactly 255.
    int value(uint32_t pixel) const
    {
        const uint32_t raw = (pixel & mask) >> shift;
        if (bits >= 8)
            return int(raw >> (bits - 8));
        // Repeat the field's bits until 8 are filled: 5 bits abcde give abcdeabc.
        uint32_t widened = 0;
        int filled = 0;
        while (filled < 8) {
            widened = (widened << bits) | raw;
            filled += bits;
        }
        return int(widened >> (filled - 8));
    }
};

} // namespace

bool isRgb16Bitmap(const QByteArray& file)
{
    // The 54 bytes required here cover every header field that is read at a fixed offset, the
    // resolution included.
    return file.size() >= kFileHeaderBytes + kInfoHeaderBytes && file.startsWith("BM") &&
           le32(file, 14) >= kInfoHeaderBytes && le16(file, 28) == 16;
}

QImage decodeRgb16Bitmap(const QByteArray& file)
{
    if (!isRgb16Bitmap(file))
        return {};
    const uint32_t headerBytes = le32(file, 14);
    const qint64 width = qint32(le32(file, 18));
    const qint64 signedHeight = qint32(le32(file, 22));
    const uint32_t compression = le32(file, 30);
    // A negative height marks rows stored from the top down. The 64-bit type lets even the
    // smallest 32-bit value be negated.
    const qint64 height = std::abs(signedHeight);
    if (width <= 0 || height <= 0 || !fitsImageAllocationLimit(width, height))
        return {};

    // Without masks in the file a pixel has 5 bits each of red, green and blue, and no alpha.
    uint32_t masks[4] = {0x7C00, 0x03E0, 0x001F, 0};
    if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
        // The masks start at byte 54 in both layouts: right behind a 40-byte header, or as part of
        // a larger one.
        const qint64 at = kFileHeaderBytes + kInfoHeaderBytes;
        const int count = (compression == kBiAlphaBitfields || headerBytes >= kAlphaMaskHeaderBytes) ? 4 : 3;
        if (file.size() < at + 4 * count)
            return {};
        for (int i = 0; i < count; ++i)
            masks[i] = le32(file, at + 4 * i);
    } else if (compression != kBiRgb) {
        return {};
    }
    // A pixel has 16 bits, so alpha bits above them could never be set and are cut off.
    const Field red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3] & 0xFFFF);
    if (!red.valid() || !green.valid() || !blue.valid() || !alpha.valid())
        return {};

    const qint64 pixelOffset = le32(file, 10);
    // Rows are padded to a multiple of 4 bytes: 3 pixels take 6 bytes and are stored in 8.
    const qint64 rowBytes = (width * 16 + 31) / 32 * 4;
    if (pixelOffset < kFileHeaderBytes + headerBytes || file.size() - pixelOffset < rowBytes * height)
        return {};

    QImage image(int(width), int(height), alpha.bits ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const bool topDown = signedHeight < 0;
    const auto* data = reinterpret_cast<const uchar*>(file.constData()) + pixelOffset;
    for (qint64 r = 0; r < height; ++r) {
        const uchar* from = data + r * rowBytes;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(int(topDown ? r : height - 1 - r)));
        for (qint64 x = 0; x < width; ++x) {
            const uint32_t pixel = from[2 * x] | (uint32_t(from[2 * x + 1]) << 8);
            to[x] = qRgba(red.value(pixel), green.value(pixel), blue.value(pixel),
                          alpha.bits ? alpha.value(pixel) : 0xFF);
        }
    }
    const int dotsX = int(qint32(le32(file, 38)));
    const int dotsY = int(qint32(le32(file, 42)));
    // The resolution is taken over only when both directions are positive; otherwise the image
    // keeps Qt's default.
    if (dotsX > 0 && dotsY > 0) {
        image.setDotsPerMeterX(dotsX);
        image.setDotsPerMeterY(dotsY);
    }
    return image;
}
