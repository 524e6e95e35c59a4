/*
 * Reads and writes true-colour TGA files by way of 32-bit QImages. readTga() loads the whole file,
 * checks the 18-byte header field by field, works out where the pixels start and then hands over
 * to copyTgaPixels() or decodeRunLength(), depending on the stored type. Both bring the rows into
 * Qt's top-down order and widen 24-bit pixels to opaque 32-bit ones. writeTga() builds the
 * complete file in memory and places it in one call. The caller's image is assigned only on
 * success.
 */
#include "image/tga_codec.h"

#include "app/tr_conv_error.h"
#include "image/image_allocation_limit.h"
#include "platform/files/output_placement.h"

#include <QFile>

#include <cstring>

namespace {

constexpr qint64 kHeaderBytes = 18;
constexpr int kTypeUncompressed = 2;
constexpr int kTypeRunLength = 10;
constexpr uint8_t kTopDownBit = 0x20;
constexpr uint8_t kWrittenDescriptor = 0x28; // top-left origin, 8 alpha bits

void setError(QString* error, const char* text)
{
    if (error)
        *error = trConvError(text);
}

// Goes through uint8_t because char may be signed: 0xC8 would otherwise read as -56. The caller
// makes sure the position lies inside the data.
int u8(const QByteArray& bytes, qint64 at)
{
    return uint8_t(bytes[at]);
}

// TGA stores its numbers low byte first: 0x80 0x02 reads as 0x0280 = 640.
int u16(const QByteArray& bytes, qint64 at)
{
    return u8(bytes, at) | (u8(bytes, at + 1) << 8);
}

// Pixels are stored blue, green, red and then, at 32 bits only, alpha. The fourth byte is not
// touched at 24 bits, where it belongs to the next pixel or lies past the end.
QRgb pixelAt(const uchar* p, int bytesPerPixel)
{
    return qRgba(p[2], p[1], p[0], bytesPerPixel == 4 ? p[3] : 0xFF);
}

QImage allocateArgb(int width, int height)
{
    if (!fitsImageAllocationLimit(width, height))
        return {};
    return QImage(width, height, QImage::Format_ARGB32);
}

// Decodes the packets of a run-length TGA into `image`; false when the data
// ends before the image is full.
bool decodeRunLength(const QByteArray& file, qint64 position, int bytesPerPixel, bool topDown, QImage& image)
{
    const qint64 width = image.width();
    const qint64 total = width * image.height();
    const qint64 size = file.size();
    const auto* data = reinterpret_cast<const uchar*>(file.constData());
    qint64 pixel = 0;
    // The position comes from a running pixel number, so packets may cross row ends. In a
    // bottom-up image 4 wide and 4 high, pixel 5 is stored row 1, column 1, and lands in image row
    // 4 - 1 - 1 = 2.
    const auto store = [&](QRgb value) {
        const qint64 row = pixel / width;
        const int y = int(topDown ? row : image.height() - 1 - row);
        reinterpret_cast<QRgb*>(image.scanLine(y))[pixel % width] = value;
        ++pixel;
    };
    while (pixel < total && position < size) {
        const int header = data[position];
        // The low seven bits hold the count less one, and the top bit marks a run. At 24 bits,
        // 0x83 repeats the one pixel that follows 4 times and uses 4 bytes in all; 0x02 is
        // followed by 3 separate pixels and uses 10.
        const int count = (header & 0x7F) + 1;
        if (header & 0x80) {
            // Leaving the loop here still means failure, since the image is not full yet. Pixels a
            // packet holds beyond the end of the image are dropped instead.
            if (position + 1 + bytesPerPixel > size)
                break;
            const QRgb value = pixelAt(data + position + 1, bytesPerPixel);
            for (int i = 0; i < count && pixel < total; ++i)
                store(value);
            position += 1 + bytesPerPixel;
        } else {
            ++position;
            for (int i = 0; i < count && pixel < total; ++i) {
                if (position + bytesPerPixel > size)
                    return false;
                store(pixelAt(data + position, bytesPerPixel));
                position += bytesPerPixel;
            }
        }
    }
    return pixel == total;
}

} // namespace

QImage copyTgaPixels(const TgaPixelSource& source, int bytesPerPixel)
{
    // Computed in 64 bits: 65535 x 65535 pixels of 4 bytes would overflow an int. Surplus bytes
    // after the pixels are accepted, as a TGA may carry a footer there.
    const qint64 rowBytes = qint64(source.width) * bytesPerPixel;
    if (!source.file || source.file->size() - source.pixelOffset < rowBytes * source.height)
        return {};
    QImage image = allocateArgb(source.width, source.height);
    if (image.isNull())
        return {};
    const auto* data = reinterpret_cast<const uchar*>(source.file->constData()) + source.pixelOffset;
    for (int r = 0; r < source.height; ++r) {
        const uchar* from = data + rowBytes * r;
        // Without the top-down flag the first stored row is the bottom one, so row 0 of a 100-row
        // file goes to y = 99.
        const int y = source.topDown ? r : source.height - 1 - r;
        if (bytesPerPixel == 4) {
            // In memory a 32-bit ARGB pixel reads B, G, R, A: the file's order.
            std::memcpy(image.scanLine(y), from, size_t(rowBytes));
            continue;
        }
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < source.width; ++x)
            to[x] = pixelAt(from + qint64(x) * bytesPerPixel, bytesPerPixel);
    }
    return image;
}

bool readTga(const QString& path, QImage& image, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "无法打开 TGA 文件"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Every fixed header field read below lies within these 18 bytes, so the reads need no checks
    // of their own.
    if (bytes.size() < kHeaderBytes) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "TGA 文件过短"));
        return false;
    }
    const int width = u16(bytes, 12);
    const int height = u16(bytes, 14);
    if (width == 0 || height == 0) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "TGA 尺寸无效"));
        return false;
    }
    // The pixels follow the header, the ID text and the colour map, which is skipped even though
    // true colour does not use it. An ID of 10 bytes and a map of 256 entries of 24 bits give 18 +
    // 10 + 256 * 3 = 796. Entry sizes round up to whole bytes, so 15 bits take 2.
    qint64 pixelOffset = kHeaderBytes + u8(bytes, 0);
    if (u8(bytes, 1) != 0)
        pixelOffset += qint64(u16(bytes, 5)) * ((u8(bytes, 7) + 7) / 8);
    if (bytes.size() < pixelOffset) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "TGA 头损坏"));
        return false;
    }
    const bool topDown = (u8(bytes, 17) & kTopDownBit) != 0;
    const int depth = u8(bytes, 16);
    const int bytesPerPixel = depth / 8;
    const int type = u8(bytes, 2);
    if (type != kTypeUncompressed && type != kTypeRunLength) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "不支持的 TGA 类型"));
        return false;
    }
    // From here on bytesPerPixel is 3 or 4, the two values the decoders handle.
    if (depth != 24 && depth != 32) {
        setError(error, type == kTypeUncompressed ? QT_TRANSLATE_NOOP("ConvErrors", "不支持的 TGA 像素格式")
                                                  : QT_TRANSLATE_NOOP("ConvErrors", "不支持的 TGA RLE 格式"));
        return false;
    }
    // Both sides are 16-bit, so a 30-byte file can ask for 16 GiB: refuse
    // what Qt would refuse before anything is allocated.
    if (!fitsImageAllocationLimit(width, height)) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "内存不足"));
        return false;
    }

    QImage decoded;
    if (type == kTypeUncompressed) {
        decoded = copyTgaPixels(TgaPixelSource{&bytes, pixelOffset, width, height, topDown}, bytesPerPixel);
    } else {
        decoded = allocateArgb(width, height);
        if (decoded.isNull()) {
            setError(error, QT_TRANSLATE_NOOP("ConvErrors", "内存不足"));
            return false;
        }
        if (!decodeRunLength(bytes, pixelOffset, bytesPerPixel, topDown, decoded)) {
            setError(error, QT_TRANSLATE_NOOP("ConvErrors", "TGA RLE 数据不完整"));
            return false;
        }
    }
    if (decoded.isNull()) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "无法解码 TGA 像素"));
        return false;
    }
    image = decoded;
    return true;
}

bool writeTga(const QImage& image, const QString& path, QString* error)
{
    if (image.isNull()) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "图像为空"));
        return false;
    }
    QImage source = image;
    if (source.format() != QImage::Format_ARGB32 && source.format() != QImage::Format_RGB32)
        source = source.convertToFormat(QImage::Format_ARGB32);
    // The header has only 16 bits for each side, so a larger size would be cut to its low bits.
    if (source.width() > 0xFFFF || source.height() > 0xFFFF) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "TGA 尺寸无效"));
        return false;
    }
    const qint64 rowBytes = qint64(source.width()) * 4;
    // Zero filling also sets the header fields not written below: no ID text and no colour map, so
    // the pixels start right at byte 18.
    QByteArray buffer(kHeaderBytes + rowBytes * source.height(), '\0');
    auto* out = reinterpret_cast<uchar*>(buffer.data());
    out[2] = kTypeUncompressed;
    // Low byte first: a width of 800 is 0x0320, stored as 0x20 0x03.
    out[12] = uchar(source.width() & 0xFF);
    out[13] = uchar(source.width() >> 8);
    out[14] = uchar(source.height() & 0xFF);
    out[15] = uchar(source.height() >> 8);
    out[16] = 32;
    out[17] = kWrittenDescriptor;
    // Qt keeps 0xFF in the alpha byte of a 32-bit RGB image, so its rows can
    // be copied as they are too.
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(out + kHeaderBytes + rowBytes * y, source.constScanLine(y), size_t(rowBytes));

    if (writeOutputFile(path, buffer) != Placement::Placed) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "写入 TGA 失败"));
        return false;
    }
    return true;
}
