/*
 * Finds the orientation in EXIF data and turns a picture to match. webpExifOrientation walks the
 * RIFF chunks to the EXIF one and hands its payload to exifOrientation, which scans the first TIFF
 * directory. The number either returns is what orientedImage takes. Malformed input gives 1, for
 * which orientedImage returns the image unchanged.
 */
#include "image/exif_orientation.h"

#include <QTransform>

namespace {

constexpr int kOrientationTag = 0x0112;
constexpr int kShortType = 3;

struct ByteOrder {
    bool bigEndian = false;

    uint32_t u16(const QByteArray& bytes, qint64 at) const
    {
        const uint32_t a = uint8_t(bytes[at]);
        const uint32_t b = uint8_t(bytes[at + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    }

    uint32_t u32(const QByteArray& bytes, qint64 at) const
    {
        const uint32_t high = u16(bytes, bigEndian ? at : at + 2);
        const uint32_t low = u16(bytes, bigEndian ? at + 2 : at);
        return high << 16 | low;
    }
};

uint32_t littleEndian32(const QByteArray& bytes, qint64 at)
{
    return ByteOrder{false}.u32(bytes, at);
}

QImage rotated(const QImage& image, int degrees)
{
    return image.transformed(QTransform().rotate(degrees));
}

} // namespace

int exifOrientation(const QByteArray& block)
{
    // The prefix is dropped because offsets inside the block count from the byte-order mark; the
    // literal keeps both zero bytes, so six bytes are compared.
    const QByteArray exif = block.startsWith(QByteArrayLiteral("Exif\0\0")) ? block.mid(6) : block;
    if (exif.size() < 8)
        return 1;
    ByteOrder order;
    if (exif.startsWith("MM"))
        order.bigEndian = true;
    else if (!exif.startsWith("II"))
        return 1;
    if (order.u16(exif, 2) != 42)
        return 1;
    const qint64 directory = order.u32(exif, 4);
    if (directory < 8 || directory + 2 > exif.size())
        return 1;
    const qint64 entries = order.u16(exif, directory);
    for (qint64 i = 0; i < entries; ++i) {
        const qint64 entry = directory + 2 + 12 * i;
        if (entry + 12 > exif.size())
            return 1;
        if (order.u16(exif, entry) == kOrientationTag && order.u16(exif, entry + 2) == kShortType) {
            // A two-byte value sits at the start of the four-byte value field in either byte
            // order, so its offset does not depend on the order.
            const int value = int(order.u16(exif, entry + 8));
            return value >= 1 && value <= 8 ? value : 1;
        }
    }
    return 1;
}

int webpExifOrientation(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WEBP")
        return 1;
    qint64 at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray fourCc = file.mid(at, 4);
        const qint64 size = littleEndian32(file, at + 4);
        if (size > file.size() - at - 8)
            return 1;
        if (fourCc == "EXIF")
            return exifOrientation(file.mid(at + 8, size));
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return 1;
}

QImage orientedImage(const QImage& image, int orientation)
{
    switch (orientation) {
    case 2: return image.mirrored(true, false);
    case 3: return rotated(image, 180);
    case 4: return image.mirrored(false, true);
    // The clockwise quarter turn takes (x, y) to (height - 1 - y, x); mirroring that left to right
    // gives (y, x), the axes swapped.
    case 5: return rotated(image, 90).mirrored(true, false);
    case 6: return rotated(image, 90);
    case 7: return rotated(image, 90).mirrored(false, true);
    case 8: return rotated(image, 270);
    default: return image;
    }
}
