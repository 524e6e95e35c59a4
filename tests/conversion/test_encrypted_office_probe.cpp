// Compound files built by hand, so that the directory walk meets what real
// files have and hostile ones try: a directory that spans sectors, large
// sectors, a chain that loops, a file cut short.
#include "conversion/inputs/encrypted_office_probe.h"

#include "support/test_files.h"
#include "support/testing_env.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes a compound file: FAT in sector 0, the directory from sector 1 on,
// chained through the FAT; `names` are the directory's entries after the root.
const char* const kCompoundBuilder = R"(
import struct, sys
out, shift, loop, cut = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1", int(sys.argv[4])
names = sys.argv[5:]
size = 1 << shift
entries = [("Root Entry", 5)] + [(n, 2) for n in names]
per_sector = size // 128
sectors = (len(entries) + per_sector - 1) // per_sector
fat = [0xFFFFFFFD] + [i + 1 for i in range(2, sectors + 1)] + [0xFFFFFFFE]
if loop:
    fat[sectors] = 1
fat += [0xFFFFFFFF] * (size // 4 - len(fat))
header = b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + bytes(16)
header += struct.pack("<HHHHH", 0x3E, 3 if shift == 9 else 4, 0xFFFE, shift, 6) + bytes(6)
header += struct.pack("<IIIIIIIII", 0, 1, 1, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0)
header += struct.pack("<I", 0) + struct.pack("<I", 0xFFFFFFFF) * 108
header += bytes(size - len(header))
directory = b""
for name, kind in entries:
    encoded = name.encode("utf-16-le") + b"\0\0"
    entry = encoded.ljust(64, b"\0") + struct.pack("<HBB", len(encoded), kind, 1)
    directory += entry.ljust(128, b"\0")
directory = directory.ljust(sectors * size, b"\0")
data = header + b"".join(struct.pack("<I", v) for v in fat) + directory
open(out, "wb").write(data[:len(data) - cut] if cut else data)
)";

} // namespace

// Each row of the first test has the Python script build one compound file; the second test writes
// its few bytes directly.
class TestEncryptedOfficeProbe : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void findsTheEncryptedPackage_data()
    {
        // The shift is the power of two of the sector size: 9 gives 512 bytes with 4 directory
        // entries each, 12 gives 4096 bytes with 32.
        QTest::addColumn<int>("sectorShift");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<int>("cut");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("protectedFile");
        const QStringList encrypted{QStringLiteral("EncryptionInfo"), QStringLiteral("EncryptedPackage")};
        // Nine filler streams push the wanted entry back. With the root it is entry 10 counted
        // from 0, and 10 / 4 = 2, so with 512-byte sectors it lies in the third directory sector.
        QStringList late;
        for (int i = 0; i < 9; ++i)
            late << QStringLiteral("Stream%1").arg(i);
        late << QStringLiteral("EncryptedPackage");
        QTest::newRow("in the first directory sector") << 9 << false << 0 << encrypted << true;
        QTest::newRow("in the third directory sector") << 9 << false << 0 << late << true;
        // All 11 entries fit in one sector here, so this row tests that positions in the file
        // follow the sector size, not that the chain is followed.
        QTest::newRow("4096-byte sectors") << 12 << false << 0 << late << true;
        QTest::newRow("an old Word file") << 9 << false << 0
                                          << QStringList{QStringLiteral("WordDocument"), QStringLiteral("1Table")}
                                          << false;
        // The whole name has to match; a name that merely begins with the wanted one does not
        // count.
        QTest::newRow("a similar name") << 9 << false << 0 << QStringList{QStringLiteral("EncryptedPackage2")}
                                        << false;
        // Root and nine streams fill three sectors, chained 1, 2, 3 and back to 1. The wanted name
        // is absent, so the probe has to end the walk itself and answer false.
        QTest::newRow("a directory chain that loops") << 9 << true << 0 << QStringList(late.mid(0, 9)) << false;
        // The full file has 512 + 512 + 3 * 512 = 2560 bytes, and 1860 remain. The wanted entry
        // would start at 1024 + 10 * 128 = 2304, so it is gone and the chain leads past the end of
        // the file.
        QTest::newRow("cut inside the directory") << 9 << false << 700 << late << false;
    }

    void findsTheEncryptedPackage()
    {
        QFETCH(int, sectorShift);
        QFETCH(bool, loop);
        QFETCH(int, cut);
        QFETCH(QStringList, names);
        QFETCH(bool, protectedFile);
        const QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".docx"));
        // The stream names follow the four fixed arguments, as the script takes everything from
        // the fifth on as a name. A failed script ends the row here, before the probe is asked
        // about a file that may not exist.
        QVERIFY(TestEnv::runPythonCode(QString::fromLatin1(kCompoundBuilder),
                                       QStringList{path, QString::number(sectorShift), loop ? "1" : "0",
                                                   QString::number(cut)}
                                           + names)
                    .ok());
        QCOMPARE(isPasswordProtectedOfficeFile(path), protectedFile);
    }

    void packagesAndOtherFilesAreNotProtected_data()
    {
        QTest::addColumn<QByteArray>("content");
        // At 604 bytes this is longer than a 512-byte compound header, so it is not turned down
        // merely for being short.
        QTest::newRow("a zip package") << QByteArray("PK\x03\x04", 4) + QByteArray(600, 'x');
        // The right signature, but none of the header fields that would lead to a directory.
        QTest::newRow("a signature and nothing else") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
        QTest::newRow("empty") << QByteArray();
    }

    void packagesAndOtherFilesAreNotProtected()
    {
        QFETCH(QByteArray, content);
        const QString path = dir.filePath(QStringLiteral("other.xlsx"));
        QVERIFY(TestFiles::write(path, content));
        QVERIFY(!isPasswordProtectedOfficeFile(path));
    }
};

QTEST_GUILESS_MAIN(TestEncryptedOfficeProbe)
#include "test_encrypted_office_probe.moc"
