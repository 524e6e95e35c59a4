/*
 * Measures pictures at 4 bytes per pixel against QImageReader's allocation limit, given in
 * megabytes, where 0 means no limit.
 */
#include "image/image_allocation_limit.h"

#include <QImageReader>

#include <limits>

bool fitsImageAllocationLimit(qint64 width, qint64 height)
{
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const qint64 bytes = width * height * 4;
    return width > 0 && height > 0 && (limitBytes <= 0 || bytes <= limitBytes);
}

qint64 imagePixelLimit()
{
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // A limit of 256 gives 268435456 / 4 = 67108864 pixels.
    return limitBytes > 0 ? limitBytes / 4 : std::numeric_limits<int>::max();
}

bool readsAsQtTga(QImageReader& reader)
{
    return reader.format() == "tga";
}
