/*
 * Picks one entry of an icon or cursor directory by scanning the 16-byte records after the 6-byte
 * header and keeping the best so far. The byte readers are little-endian and check no bounds, so
 * bestIconEntry tests the size before it calls them.
 */
#include "image/icon_directory.h"

#include <cstdint>

namespace {

constexpr qint64 kHeaderBytes = 6;
constexpr qint64 kEntryBytes = 16;
constexpr int kPngEntryBits = 32; // what a PNG-compressed entry is taken to hold when its entry says 0

int u8(const QByteArray& bytes, qint64 at)
{
    return uint8_t(bytes[at]);
}

int u16(const QByteArray& bytes, qint64 at)
{
    return u8(bytes, at) | (u8(bytes, at + 1) << 8);
}

qint64 u32(const QByteArray& bytes, qint64 at)
{
    return qint64(u16(bytes, at)) | (qint64(u16(bytes, at + 2)) << 16);
}

// A width or height byte: 0 stands for 256.
int side(int stored)
{
    return stored == 0 ? 256 : stored;
}

} // namespace

int bestIconEntry(const QByteArray& file)
{
    if (file.size() < kHeaderBytes || u16(file, 0) != 0 || (u16(file, 2) != 1 && u16(file, 2) != 2))
        return -1;
    const int count = u16(file, 4);
    int best = -1;
    qint64 bestArea = -1;
    int bestBits = -1;
    for (int i = 0; i < count; ++i) {
        const qint64 entry = kHeaderBytes + kEntryBytes * i;
        // A directory cut short still yields the best of its whole entries, or -1 when it has
        // none.
        if (entry + kEntryBytes > file.size())
            break;
        const qint64 area = qint64(side(u8(file, entry))) * side(u8(file, entry + 1));
        int bits = u16(file, entry + 6);
        const qint64 offset = u32(file, entry + 12);
        // An entry that states no depth but points at a PNG signature competes as 32 bits, so it
        // beats an 8-bit one of equal area.
        if (bits == 0 && offset + 8 <= file.size() && file.mid(offset, 8) == "\x89PNG\r\n\x1a\n")
            bits = kPngEntryBits;
        if (area > bestArea || (area == bestArea && bits > bestBits)) {
            best = i;
            bestArea = area;
            bestBits = bits;
        }
    }
    return best;
}
