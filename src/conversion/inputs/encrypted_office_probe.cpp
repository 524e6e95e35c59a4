/*
 * Looks for one stream name in the directory of an OLE compound file. The public function opens
 * the file, has CompoundFile check the header, then follows the directory's sector chain and tests
 * each 128-byte entry. Each step along the chain is looked up in the allocation table, whose own
 * sectors are found through the header. Whatever cannot be read or does not fit the format ends
 * the search with false.
 */
#include "conversion/inputs/encrypted_office_probe.h"

#include "platform/files/regular_file_read.h"

#include <QFile>
#include <QtEndian>

#include <optional>

namespace {

constexpr char kCompoundSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr int kHeaderSize = 512;
// The list starts at 0x4C, so 109 entries of four bytes fill the header exactly: 76 + 436 = 512.
constexpr int kHeaderFatEntries = 109;
constexpr int kDirectoryEntrySize = 128;
constexpr int kStreamEntry = 2;
// Larger values are markers, such as end of chain or free sector, and name no place in the file.
constexpr quint32 kLastRegularSector = 0xFFFFFFFA;
// Far more directory sectors than any document has; a looping chain ends here.
constexpr int kMaxDirectorySectors = 4096;

// Reads sectors of an OLE compound file (the sector chains of its
// allocation table) without loading more than one sector at a time.
class CompoundFile {
public:
    // Keeps a reference only, so the open file must outlive this object. Call readHeader first:
    // the other methods rely on the header bytes and sector size it stores.
    explicit CompoundFile(QFile& file) : file(file) {}

    bool readHeader()
    {
        header = file.read(kHeaderSize);
        if (header.size() < kHeaderSize || !header.startsWith(QByteArray(kCompoundSignature, 8)))
            return false;
        const quint16 shift = word16(header, 0x1E);
        // The size is stored as a power of two: 9 gives 512 bytes, 12 gives 4096. Refusing other
        // values also keeps the shift and the later divisions within range.
        if (shift != 9 && shift != 12)
            return false;
        sectorSize = 1 << shift;
        return true;
    }

    quint32 firstDirectorySector() const { return word32(header, 0x30); }

    QByteArray sector(quint32 index)
    {
        // The header takes the place of one sector, hence the + 1: with 512-byte sectors, sector 0
        // starts at byte 512. The 64-bit product keeps high sector numbers from overflowing.
        if (index > kLastRegularSector || !file.seek((qint64(index) + 1) * sectorSize))
            return {};
        const QByteArray bytes = file.read(sectorSize);
        // A sector cut off by the end of the file counts as unreadable, so callers can index a
        // non-empty result without checking its length.
        return bytes.size() == sectorSize ? bytes : QByteArray();
    }

    // The next sector of a chain; nullopt at its end or when it cannot be read.
    std::optional<quint32> next(quint32 index)
    {
        // The table holds one four-byte entry per sector, giving the sector that follows it. With
        // 512-byte sectors, the entry of sector 200 is number 72 of table sector 1, at byte 288.
        const int perSector = sectorSize / 4;
        const std::optional<quint32> fatSector = fatSectorAt(index / perSector);
        if (!fatSector)
            return std::nullopt;
        const QByteArray bytes = sector(*fatSector);
        if (bytes.isEmpty())
            return std::nullopt;
        const quint32 following = word32(bytes, int(index % perSector) * 4);
        if (following > kLastRegularSector)
            return std::nullopt;
        return following;
    }

private:
    static quint16 word16(const QByteArray& bytes, int at)
    {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    }
    static quint32 word32(const QByteArray& bytes, int at)
    {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    }

    // Where the n-th sector of the allocation table lies: the header lists
    // the first 109, a chain of extra sectors the rest.
    std::optional<quint32> fatSectorAt(quint32 n)
    {
        if (n < kHeaderFatEntries)
            return word32(header, 0x4C + int(n) * 4);
        n -= kHeaderFatEntries;
        // The last entry of an extra sector links to the next one, leaving 127 of 128 for 512-byte
        // sectors. For n = 300, 191 remain after the header's list: one hop, then entry 64.
        const quint32 perExtra = quint32(sectorSize / 4 - 1);
        quint32 extra = word32(header, 0x44);
        for (quint32 hop = 0; hop < n / perExtra; ++hop) {
            const QByteArray bytes = sector(extra);
            if (bytes.isEmpty())
                return std::nullopt;
            extra = word32(bytes, int(perExtra) * 4);
        }
        const QByteArray bytes = sector(extra);
        if (bytes.isEmpty())
            return std::nullopt;
        return word32(bytes, int(n % perExtra) * 4);
    }

    QFile& file;
    QByteArray header;
    int sectorSize = 512;
};

bool isStreamNamed(const char* entry, const QString& name)
{
    const quint16 nameBytes = qFromLittleEndian<quint16>(entry + 0x40);
    // The length counts bytes and includes the closing zero character. The limit of 64 keeps the
    // loop below inside the entry's name field.
    if (uchar(entry[0x42]) != kStreamEntry || nameBytes < 2 || nameBytes > 64)
        return false;
    QString entryName;
    // Stops before the closing zero: the 16 letters of EncryptedPackage are stored with length 34,
    // and the last one is read at byte 30.
    for (int at = 0; at + 2 < nameBytes; at += 2)
        entryName.append(QChar(qFromLittleEndian<quint16>(entry + at)));
    return entryName == name;
}

} // namespace

bool isPasswordProtectedOfficeFile(const QString& path)
{
    QFile file;
    QString why;
    if (!openRegularFile(path, file, why))
        return false;
    CompoundFile compound(file);
    if (!compound.readHeader())
        return false;
    const QString encryptedPackage = QStringLiteral("EncryptedPackage");
    std::optional<quint32> directory = compound.firstDirectorySector();
    for (int read = 0; directory && read < kMaxDirectorySectors; ++read) {
        const QByteArray entries = compound.sector(*directory);
        if (entries.isEmpty())
            return false;
        // Entries are tested in stored order without following the directory's tree, so a match
        // counts at whatever level it lies.
        for (int at = 0; at + kDirectoryEntrySize <= entries.size(); at += kDirectoryEntrySize) {
            if (isStreamNamed(entries.constData() + at, encryptedPackage))
                return true;
        }
        directory = compound.next(*directory);
    }
    return false;
}
