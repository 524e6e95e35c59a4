/*
 * Reads and writes TGA pictures by way of an in-memory copy of the whole file. readTga() checks
 * the header step by step, builds a PixelLayout from it and picks a path: uncompressed true colour
 * goes through copyTgaPixels(), the rest through decodeRaw() or decodeRunLength(). These turn
 * stored pixels into QRgb values with decodePixel() and pass them to a PixelSink, which works out
 * where each belongs. The small byte readers check no bounds, so the length checks must stay ahead
 * of them. writeTga() builds one fixed kind of file in a buffer and writes it in one go.
 */
#include "image/tga_codec.h"

#include "app/tr_conv_error.h"
#include "image/image_allocation_limit.h"
#include "platform/files/output_placement.h"

#include <QFile>

#include <cstring>
#include <vector>

namespace {

constexpr qint64 kHeaderBytes = 18;
constexpr int kTypeColourMapped = 1;
constexpr int kTypeUncompressed = 2;
constexpr int kTypeGrey = 3;
constexpr int kTypeColourMappedRunLength = 9;
constexpr int kTypeRunLength = 10;
constexpr int kTypeGreyRunLength = 11;
constexpr uint8_t kTopDownBit = 0x20;
constexpr uint8_t kRightToLeftBit = 0x10;
constexpr uint8_t kAttributeBitsMask = 0x0F;
constexpr uint8_t kWrittenDescriptor = 0x28; // top-left origin, 8 alpha bits

void setError(QString* error, const char* text)
{
    if (error)
        *error = trConvError(text);
}

// The cast keeps bytes from 0x80 up positive where char is signed. The caller must have made sure
// that `at` lies inside the data.
int u8(const QByteArray& bytes, qint64 at)
{
    return uint8_t(bytes[at]);
}

// Low byte first: 0x40 followed by 0x01 gives 0x0140, which is 320.
int u16(const QByteArray& bytes, qint64 at)
{
    return u8(bytes, at) | (u8(bytes, at + 1) << 8);
}

// A 5-bit field widened to 8 bits so that 31 becomes 255.
int widen5(int value)
{
    // The top three bits are repeated at the bottom: 31 gives 248 | 7 = 255, 16 gives 128 | 4 =
    // 132, and 0 stays 0.
    return (value << 3) | (value >> 2);
}

// A 15- or 16-bit A1R5G5B5 pixel; the top bit is alpha only when the file
// says it holds an attribute bit.
QRgb rgb16(const uchar* p, bool attributeAlpha)
{
    // Low byte first as well: the bytes 0x00 0x7C form 0x7C00, whose red field is 31 and the
    // others 0, so the pixel is pure red.
    const int value = p[0] | (p[1] << 8);
    const int alpha = attributeAlpha ? ((value & 0x8000) ? 0xFF : 0) : 0xFF;
    return qRgba(widen5((value >> 10) & 0x1F), widen5((value >> 5) & 0x1F), widen5(value & 0x1F), alpha);
}

// A true-colour (or colour-map entry) value of `bytes` bytes, stored B, G, R (, A).
QRgb trueColour(const uchar* p, int bytes, bool attributeAlpha)
{
    switch (bytes) {
    case 2: return rgb16(p, attributeAlpha);
    case 3: return qRgb(p[2], p[1], p[0]);
    // Stands for 4 bytes. knownDepth() and knownMapEntrySize() let only sizes of 2, 3 or 4 bytes
    // come this far; any other would read past its own pixel.
    default: return qRgba(p[2], p[1], p[0], p[3]);
    }
}

// Null when the size is over the limit or Qt cannot get the memory. The pixels start out
// undefined, so a caller may hand out the image only after filling all of it.
QImage allocateArgb(int width, int height)
{
    if (!fitsImageAllocationLimit(width, height))
        return {};
    return QImage(width, height, QImage::Format_ARGB32);
}

// What one stored pixel of a file means.
struct PixelLayout {
    int type = 0;
    int bytesPerPixel = 0;
    bool attributeAlpha = false;
    std::vector<QRgb> palette; // colour-mapped types
    // The stored index that means palette[0]; the file's map may begin above zero.
    int firstEntry = 0;
};

bool isColourMapped(int type)
{
    return type == kTypeColourMapped || type == kTypeColourMappedRunLength;
}

bool isGrey(int type)
{
    return type == kTypeGrey || type == kTypeGreyRunLength;
}

// A plain comparison is enough because readTga() has already turned away types that knownType()
// does not list, which leaves 9, 10 and 11 here.
bool isRunLength(int type)
{
    return type >= kTypeColourMappedRunLength;
}

// Reads bytesPerPixel bytes at `p`, which the caller has checked to be inside the file.
QRgb decodePixel(const PixelLayout& layout, const uchar* p)
{
    if (isGrey(layout.type))
        return qRgba(p[0], p[0], p[0], layout.bytesPerPixel == 2 ? p[1] : 0xFF);
    if (isColourMapped(layout.type)) {
        // With firstEntry 16, a stored 18 picks palette[2], while a stored 3 gives -13. An index
        // outside the palette becomes a fully transparent pixel and does not fail the file.
        const int index = (layout.bytesPerPixel == 2 ? (p[0] | (p[1] << 8)) : p[0]) - layout.firstEntry;
        const bool listed = index >= 0 && index < int(layout.palette.size());
        return listed ? layout.palette[std::size_t(index)] : qRgba(0, 0, 0, 0);
    }
    return trueColour(p, layout.bytesPerPixel, layout.attributeAlpha);
}

// Writes pixels in the order the file stores them into an image whose
// origin corner the descriptor names.
class PixelSink {
public:
    // Keeps a reference, so the image has to outlive the sink.
    PixelSink(QImage& image, bool topDown, bool rightToLeft)
        : image(image), width(image.width()), total(qint64(image.width()) * image.height()), topDown(topDown),
          rightToLeft(rightToLeft)
    {
    }

    // To be asked before each store(): one pixel too many would get a row outside the image.
    bool full() const { return next == total; }

    void store(QRgb value)
    {
        // The running count alone gives the place. In a 4 x 3 image pixel 5 is row 1, column 1;
        // pixel 1 is row 0, column 1, which lands at y = 2 when rows run bottom up, and at x = 2
        // when they run right to left.
        const qint64 row = next / width;
        const int column = int(next % width);
        const int y = int(topDown ? row : image.height() - 1 - row);
        const int x = rightToLeft ? width - 1 - column : column;
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = value;
        ++next;
    }

private:
    QImage& image;
    int width;
    qint64 total;
    bool topDown;
    bool rightToLeft;
    qint64 next = 0;
};

bool decodeRaw(const QByteArray& file, qint64 position, const PixelLayout& layout, PixelSink& sink)
{
    const auto* data = reinterpret_cast<const uchar*>(file.constData());
    while (!sink.full()) {
        // Tested for each pixel before it is read. On false the image is only partly filled, and
        // the callers drop it; bytes left over after the last pixel are ignored.
        if (position + layout.bytesPerPixel > file.size())
            return false;
        sink.store(decodePixel(layout, data + position));
        position += layout.bytesPerPixel;
    }
    return true;
}

// Decodes the packets of a run-length TGA; false when the data ends before
// the image is full. Surplus packets after the last pixel are ignored.
bool decodeRunLength(const QByteArray& file, qint64 position, const PixelLayout& layout, PixelSink& sink)
{
    const qint64 size = file.size();
    const int bytesPerPixel = layout.bytesPerPixel;
    const auto* data = reinterpret_cast<const uchar*>(file.constData());
    while (!sink.full() && position < size) {
        const int header = data[position];
        // The low seven bits hold the count less one, the top bit the kind: 0x83 repeats one pixel
        // 4 times, 0x03 is followed by 4 separate pixels.
        const int count = (header & 0x7F) + 1;
        if (header & 0x80) {
            if (position + 1 + bytesPerPixel > size)
                return false;
            const QRgb value = decodePixel(layout, data + position + 1);
            // A packet may run across the end of a row, since the sink counts through the whole
            // image; one that runs past the last pixel is cut off there.
            for (int i = 0; i < count && !sink.full(); ++i)
                sink.store(value);
            position += 1 + bytesPerPixel;
        } else {
            ++position;
            for (int i = 0; i < count && !sink.full(); ++i) {
                if (position + bytesPerPixel > size)
                    return false;
                sink.store(decodePixel(layout, data + position));
                position += bytesPerPixel;
            }
        }
    }
    // The loop also ends when the data runs out exactly between two packets, so only a full image
    // counts as success.
    return sink.full();
}

bool knownType(int type)
{
    return type == kTypeColourMapped || type == kTypeUncompressed || type == kTypeGrey ||
           type == kTypeColourMappedRunLength || type == kTypeRunLength || type == kTypeGreyRunLength;
}

// The same depth means different things: 16 bits are a two-byte index in a colour-mapped file,
// grey plus alpha in a greyscale one and A1R5G5B5 in true colour.
bool knownDepth(int type, int depth)
{
    if (isGrey(type) || isColourMapped(type))
        return depth == 8 || depth == 16;
    return depth == 15 || depth == 16 || depth == 24 || depth == 32;
}

bool knownMapEntrySize(int bits)
{
    return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

QImage copyTgaPixels(const TgaPixelSource& source, int bytesPerPixel)
{
    // Widened to 64 bits before multiplying. The length is compared before anything is allocated,
    // and an offset beyond the end of the file makes the left side negative and fails too.
    const qint64 rowBytes = qint64(source.width) * bytesPerPixel;
    if (!source.file || source.file->size() - source.pixelOffset < rowBytes * source.height)
        return {};
    QImage image = allocateArgb(source.width, source.height);
    if (image.isNull())
        return {};
    // Whole rows can be copied only when pixels run left to right; mirrored rows go through the
    // sink pixel by pixel. A 32-bit image has no padding, so rowBytes fills exactly one scan line.
    if (bytesPerPixel == 4 && !source.rightToLeft) {
        // In memory a 32-bit ARGB pixel reads B, G, R, A: the file's order.
        const auto* data = reinterpret_cast<const uchar*>(source.file->constData()) + source.pixelOffset;
        for (int r = 0; r < source.height; ++r)
            std::memcpy(image.scanLine(source.topDown ? r : source.height - 1 - r), data + rowBytes * r,
                        size_t(rowBytes));
        return image;
    }
    PixelLayout layout;
    layout.type = kTypeUncompressed;
    layout.bytesPerPixel = bytesPerPixel;
    layout.attributeAlpha = source.attributeAlpha;
    PixelSink sink(image, source.topDown, source.rightToLeft);
    return decodeRaw(*source.file, source.pixelOffset, layout, sink) ? image : QImage();
}

bool readTga(const QString& path, QImage& image, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "无法打开 TGA 文件"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The header fields below are read without further checks, so this test has to come first.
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
    const int type = u8(bytes, 2);
    const int mapLength = u16(bytes, 5);
    const int mapEntryBits = u8(bytes, 7);
    const qint64 mapOffset = kHeaderBytes + u8(bytes, 0);
    // A map is skipped whenever the header announces one, also for types that do not use it. With
    // no identification bytes and 256 entries of 24 bits, the pixels start at 18 + 0 + 768 = 786.
    const qint64 mapBytes = u8(bytes, 1) != 0 ? qint64(mapLength) * ((mapEntryBits + 7) / 8) : 0;
    const qint64 pixelOffset = mapOffset + mapBytes;
    // This also covers the palette loop further down, which reads within mapBytes.
    if (bytes.size() < pixelOffset) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "TGA 头损坏"));
        return false;
    }
    const int depth = u8(bytes, 16);
    const int descriptor = u8(bytes, 17);
    if (!knownType(type)) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "不支持的 TGA 类型"));
        return false;
    }
    if (!knownDepth(type, depth)) {
        setError(error, isRunLength(type) ? QT_TRANSLATE_NOOP("ConvErrors", "不支持的 TGA RLE 格式")
                                          : QT_TRANSLATE_NOOP("ConvErrors", "不支持的 TGA 像素格式"));
        return false;
    }
    PixelLayout layout;
    layout.type = type;
    // Rounded up to whole bytes, so 15 bits take 2.
    layout.bytesPerPixel = (depth + 7) / 8;
    // Some writers leave the top bit at 0 without meaning transparency, so it counts as alpha only
    // when the descriptor declares attribute bits; 15-bit pixels are opaque.
    layout.attributeAlpha = depth == 16 && (descriptor & kAttributeBitsMask) != 0;
    if (isColourMapped(type)) {
        if (u8(bytes, 1) == 0 || mapLength == 0 || !knownMapEntrySize(mapEntryBits)) {
            setError(error, QT_TRANSLATE_NOOP("ConvErrors", "TGA 调色板无效"));
            return false;
        }
        const int entryBytes = (mapEntryBits + 7) / 8;
        // Judged by the size of the map entries, as `depth` is the width of the index here.
        const bool entryAlpha = mapEntryBits == 16 && (descriptor & kAttributeBitsMask) != 0;
        const auto* map = reinterpret_cast<const uchar*>(bytes.constData()) + mapOffset;
        layout.palette.reserve(std::size_t(mapLength));
        for (int i = 0; i < mapLength; ++i)
            layout.palette.push_back(trueColour(map + qint64(i) * entryBytes, entryBytes, entryAlpha));
        layout.firstEntry = u16(bytes, 3);
    }
    // Both sides are 16-bit, so a 30-byte file can ask for 16 GiB: refuse
    // what Qt would refuse before anything is allocated.
    if (!fitsImageAllocationLimit(width, height)) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "内存不足"));
        return false;
    }
    const bool topDown = (descriptor & kTopDownBit) != 0;
    const bool rightToLeft = (descriptor & kRightToLeftBit) != 0;

    if (type == kTypeUncompressed) {
        const QImage decoded = copyTgaPixels(
            TgaPixelSource{&bytes, pixelOffset, width, height, topDown, rightToLeft, layout.attributeAlpha},
            layout.bytesPerPixel);
        if (decoded.isNull()) {
            setError(error, QT_TRANSLATE_NOOP("ConvErrors", "无法解码 TGA 像素"));
            return false;
        }
        // `image` is assigned on success only, so after a failure the caller's picture is
        // unchanged.
        image = decoded;
        return true;
    }
    QImage decoded = allocateArgb(width, height);
    if (decoded.isNull()) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "内存不足"));
        return false;
    }
    PixelSink sink(decoded, topDown, rightToLeft);
    if (isRunLength(type)) {
        if (!decodeRunLength(bytes, pixelOffset, layout, sink)) {
            setError(error, QT_TRANSLATE_NOOP("ConvErrors", "TGA RLE 数据不完整"));
            return false;
        }
    } else if (!decodeRaw(bytes, pixelOffset, layout, sink)) {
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
    // Other formats, premultiplied ones among them, have to become straight 32-bit pixels, as the
    // rows are copied byte for byte below.
    if (source.format() != QImage::Format_ARGB32 && source.format() != QImage::Format_RGB32)
        source = source.convertToFormat(QImage::Format_ARGB32);
    // The header has 16 bits for each side.
    if (source.width() > 0xFFFF || source.height() > 0xFFFF) {
        setError(error, QT_TRANSLATE_NOOP("ConvErrors", "TGA 尺寸无效"));
        return false;
    }
    const qint64 rowBytes = qint64(source.width()) * 4;
    // Zero-filled, so the fields not set below say that there is no identification text, no colour
    // map and an origin of 0, 0.
    QByteArray buffer(kHeaderBytes + rowBytes * source.height(), '\0');
    auto* out = reinterpret_cast<uchar*>(buffer.data());
    out[2] = kTypeUncompressed;
    // Low byte first: a width of 800, 0x0320, is stored as 0x20, 0x03.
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
