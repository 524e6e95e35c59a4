// Reading goes through Qt's image plug-ins, which already sit on libtiff,
// libwebp and Qt's own GIF and ICO readers; they recognise a file by its
// content. Every frame of a multi-frame file can be reached. TIFF pages of
// wide samples, which Qt's reader refuses, are read with libtiff itself.
#include "platform/imaging/imaging_internal.h"

#include <QImage>
#include <QImageReader>

#include <cstring>

namespace Imaging {

struct Decoder::Source {
    QString path;
};

namespace {

// Positions a fresh reader on frame `index`: formats that cannot jump are
// read through from the start.
bool seekFrame(QImageReader& reader, int index)
{
    if (index == 0 || reader.jumpToImage(index))
        return true;
    for (int i = 0; i < index; ++i) {
        QImage skipped;
        if (!reader.read(&skipped))
            return false;
    }
    return true;
}

} // namespace

Decoder::Decoder() = default;
Decoder::Decoder(Decoder&&) noexcept = default;
Decoder& Decoder::operator=(Decoder&&) noexcept = default;
Decoder::~Decoder() = default;

Decoder Decoder::fromFilename(const QString& path)
{
    Decoder decoder;
    QImageReader reader(path);
    // As the platform's own decoder, no TGA: Qt's TGA reader believes a
    // header that claims millions of pixels in a file of a few bytes and
    // reads them a byte at a time.
    if (reader.canRead() && reader.format() != "tga")
        decoder.source = std::make_unique<Source>(Source{path});
    return decoder;
}

int Decoder::frameCount() const
{
    if (!source)
        return 0;
    QImageReader reader(source->path);
    const int count = reader.imageCount();
    // Single-picture formats do not count their one frame.
    return count > 0 ? count : (reader.canRead() ? 1 : 0);
}

bool Decoder::frameSize(int index, int& width, int& height) const
{
    if (!source || index < 0 || index >= frameCount())
        return false;
    QImageReader reader(source->path);
    if (!seekFrame(reader, index))
        return false;
    const QSize size = reader.size();
    if (!size.isValid())
        return false;
    width = size.width();
    height = size.height();
    return true;
}

bool Decoder::copyFrame(int index, std::vector<uint8_t>& bgra, int& width, int& height) const
{
    if (!source || index < 0 || index >= frameCount())
        return false;
    QImageReader reader(source->path);
    QImage image;
    if (!seekFrame(reader, index) || !reader.read(&image) || image.isNull())
        return readWideSampleTiffPage(source->path, index, bgra, width, height);
    image = image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    const std::size_t rowBytes = std::size_t(image.width()) * 4;
    try {
        bgra.resize(rowBytes * std::size_t(image.height()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(bgra.data() + rowBytes * std::size_t(y), image.constScanLine(y), rowBytes);
    width = image.width();
    height = image.height();
    return true;
}

} // namespace Imaging
