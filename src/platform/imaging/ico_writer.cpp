// ICO of our own: one directory entry per frame; frames below 256 pixels as
// 32-bit bitmaps with their mask, the 256-pixel frame as PNG (the layout
// Windows itself writes).
#include "platform/imaging/imaging_internal.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace Imaging {

namespace {

constexpr int kMaxSide = 256;
constexpr int kDirectoryHeaderBytes = 6;
constexpr int kDirectoryEntryBytes = 16;
constexpr int kBitmapHeaderBytes = 40;

void putU8(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
}

void putU16(QByteArray& out, uint32_t value)
{
    putU8(out, int(value));
    putU8(out, int(value >> 8));
}

void putU32(QByteArray& out, uint32_t value)
{
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

QByteArray pngFrame(const RasterFrame& frame)
{
    const QImage image(frame.bgra.data(), frame.width, frame.height, frame.width * 4, QImage::Format_ARGB32);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? png : QByteArray();
}

// The colour rows and the transparency mask, both bottom-up; a mask bit is
// set where a pixel is fully transparent.
QByteArray bitmapFrame(const RasterFrame& frame)
{
    const int maskStride = ((frame.width + 31) / 32) * 4;
    const uint32_t colorBytes = uint32_t(frame.width) * uint32_t(frame.height) * 4;
    const uint32_t maskBytes = uint32_t(maskStride) * uint32_t(frame.height);
    QByteArray out;
    out.reserve(int(kBitmapHeaderBytes + colorBytes + maskBytes));
    putU32(out, kBitmapHeaderBytes);
    putU32(out, uint32_t(frame.width));
    putU32(out, uint32_t(frame.height) * 2); // colour rows and mask rows
    putU16(out, 1);                          // planes
    putU16(out, 32);                         // bits per pixel
    putU32(out, 0);                          // uncompressed
    putU32(out, colorBytes + maskBytes);
    for (int i = 0; i < 4; ++i)
        putU32(out, 0); // resolution and palette fields
    for (int y = frame.height - 1; y >= 0; --y)
        out.append(reinterpret_cast<const char*>(frame.row(y)), frame.width * 4);
    for (int y = frame.height - 1; y >= 0; --y) {
        QByteArray maskRow(maskStride, '\0');
        const uint8_t* pixel = frame.row(y);
        for (int x = 0; x < frame.width; ++x)
            if (pixel[x * 4 + 3] == 0)
                maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
        out.append(maskRow);
    }
    return out;
}

} // namespace

bool icoAcceptsSize(int width, int height)
{
    return width <= kMaxSide && height <= kMaxSide;
}

bool writeIco(const OutputFile& file, const std::vector<RasterFrame>& frames)
{
    if (frames.size() > 0xFFFF)
        return false;
    std::vector<QByteArray> images;
    images.reserve(frames.size());
    for (const RasterFrame& frame : frames) {
        images.push_back(frame.width >= kMaxSide || frame.height >= kMaxSide ? pngFrame(frame) : bitmapFrame(frame));
        if (images.back().isEmpty())
            return false;
    }

    QByteArray out;
    putU16(out, 0); // reserved
    putU16(out, 1); // icon
    putU16(out, uint32_t(frames.size()));
    uint32_t offset = uint32_t(kDirectoryHeaderBytes + kDirectoryEntryBytes * int(frames.size()));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        putU8(out, frames[i].width % kMaxSide); // 0 stands for 256
        putU8(out, frames[i].height % kMaxSide);
        putU8(out, 0); // no palette
        putU8(out, 0);
        putU16(out, 1);  // planes
        putU16(out, 32); // bits per pixel
        putU32(out, uint32_t(images[i].size()));
        putU32(out, offset);
        offset += uint32_t(images[i].size());
    }
    for (const QByteArray& image : images)
        out.append(image);
    return file.writeAll(out.constData(), std::size_t(out.size()));
}

} // namespace Imaging
