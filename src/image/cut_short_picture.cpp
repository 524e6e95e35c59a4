#include "image/cut_short_picture.h"

#include "platform/files/regular_file_read.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace {

// The largest file read whole to look at its structure; a larger JPEG or GIF
// is not judged.
constexpr qint64 kMaxJudgedBytes = qint64(512) << 20;

quint16 bigEndian16(const QByteArray& data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}

bool isRestartMarker(uchar marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

bool isStandaloneMarker(uchar marker)
{
    return marker == 0x01 || isRestartMarker(marker);
}

// Walks the segments of a JPEG; after each scan the entropy-coded data runs
// to the next marker. Complete when the end-of-image marker is reached.
bool jpegIsCutShort(const QByteArray& data)
{
    qsizetype at = 2;
    while (at + 1 < data.size()) {
        if (uchar(data[at]) != 0xFF)
            return false; // not a structure this walk understands: no judgement
        const uchar marker = uchar(data[at + 1]);
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (marker == 0xD9)
            return false;
        if (isStandaloneMarker(marker)) {
            at += 2;
            continue;
        }
        if (at + 4 > data.size())
            return true;
        const qsizetype length = bigEndian16(data, at + 2);
        if (length < 2)
            return false;
        at += 2 + length;
        if (at > data.size())
            return true;
        if (marker != 0xDA)
            continue;
        // Entropy-coded data: a 0xFF is followed by a stuffed zero or a
        // restart marker until the next real marker.
        for (;; ++at) {
            if (at + 1 >= data.size())
                return true;
            if (uchar(data[at]) != 0xFF)
                continue;
            const uchar next = uchar(data[at + 1]);
            if (next != 0x00 && next != 0xFF && !isRestartMarker(next))
                break;
            if (next != 0xFF)
                ++at;
        }
    }
    return true;
}

// Skips a chain of GIF data sub-blocks; -1 when the file ends inside it.
qsizetype afterSubBlocks(const QByteArray& data, qsizetype at)
{
    while (at < data.size()) {
        const int size = uchar(data[at]);
        ++at;
        if (size == 0)
            return at;
        at += size;
    }
    return -1;
}

qsizetype colorTableBytes(uchar flags)
{
    return (flags & 0x80) ? 3 * (qsizetype(1) << ((flags & 0x07) + 1)) : 0;
}

// A GIF is cut short when it ends inside an image or an extension; one that
// ends after a whole image without its trailer holds all it shows.
bool gifIsCutShort(const QByteArray& data)
{
    if (data.size() < 13)
        return true;
    qsizetype at = 13 + colorTableBytes(uchar(data[10]));
    bool sawImage = false;
    while (at < data.size()) {
        const uchar introducer = uchar(data[at]);
        if (introducer == 0x3B)
            return false;
        if (introducer == 0x21) {
            at = afterSubBlocks(data, at + 2);
        } else if (introducer == 0x2C) {
            if (at + 10 > data.size())
                return true;
            at += 10 + colorTableBytes(uchar(data[at + 9]));
            at = at < data.size() ? afterSubBlocks(data, at + 1) : -1; // after the LZW code size
            sawImage = at >= 0;
        } else {
            return false; // not a structure this walk understands: no judgement
        }
        if (at < 0)
            return true;
    }
    return !sawImage;
}

// An uncompressed or bit-field BMP needs every row its header promises; a
// run-length one the data size it states.
bool bmpIsCutShort(QFile& file)
{
    const QByteArray header = file.read(54);
    if (header.size() < 26)
        return true;
    const quint32 dataOffset = qFromLittleEndian<quint32>(header.constData() + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(header.constData() + 14);
    qint64 width = 0;
    qint64 height = 0;
    int bitsPerPixel = 0;
    quint32 compression = 0;
    quint32 dataSize = 0;
    if (infoSize == 12) {
        width = qFromLittleEndian<quint16>(header.constData() + 18);
        height = qFromLittleEndian<quint16>(header.constData() + 20);
        bitsPerPixel = qFromLittleEndian<quint16>(header.constData() + 24);
    } else if (infoSize >= 40 && header.size() >= 54) {
        width = qFromLittleEndian<qint32>(header.constData() + 18);
        height = qAbs(qint64(qFromLittleEndian<qint32>(header.constData() + 22)));
        bitsPerPixel = qFromLittleEndian<quint16>(header.constData() + 28);
        compression = qFromLittleEndian<quint32>(header.constData() + 30);
        dataSize = qFromLittleEndian<quint32>(header.constData() + 34);
    } else {
        return false;
    }
    constexpr quint32 kUncompressed = 0;
    constexpr quint32 kBitFields = 3;
    constexpr quint32 kAlphaBitFields = 6;
    qint64 needed = 0;
    if (compression == kUncompressed || compression == kBitFields || compression == kAlphaBitFields)
        needed = (width * bitsPerPixel + 31) / 32 * 4 * height;
    else
        needed = dataSize;
    return width > 0 && qint64(dataOffset) + needed > file.size();
}

} // namespace

bool isCutShortPicture(const QString& path)
{
    QFile file;
    QString why;
    if (!openRegularFile(path, file, why))
        return false;
    const QByteArray signature = file.peek(6);
    if (signature.startsWith("BM"))
        return bmpIsCutShort(file);
    const bool jpeg = signature.startsWith("\xFF\xD8");
    const bool gif = signature.startsWith("GIF87a") || signature.startsWith("GIF89a");
    if ((!jpeg && !gif) || file.size() > kMaxJudgedBytes)
        return false;
    const QByteArray data = file.readAll();
    return jpeg ? jpegIsCutShort(data) : gifIsCutShort(data);
}
