/*
 * Writes 128 uncompressed parts of 1 MiB each through one reused buffer, then compares the
 * process's peak memory before and after. The file size is checked first, so a low memory figure
 * counts only if the payload reached the disk.
 */
#include "platform/opc/opc.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <vector>

namespace {

// High-water mark of resident memory, in kilobytes on Linux. It never falls, so a brief spike
// between two calls still shows in their difference.
long peakRssKb()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// A package of many large parts must not be held in memory until close: the
// parts' bytes leave memory as they are written.
class TestOpcWriteMemory : public QObject {
    Q_OBJECT

private slots:
    void manyLargePartsKeepMemoryFlat()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QCOMPARE(opcInitLibrary(), 0);
        const long before = peakRssKb();
        const QString file = dir.filePath(QStringLiteral("big.docx"));
        opcContainer* c = opcContainerOpen(QFile::encodeName(file).constData(), OPC_OPEN_WRITE_ONLY, nullptr, nullptr);
        QVERIFY(c);
        std::vector<uint8_t> bytes(1 << 20);
        constexpr int kParts = 128;
        for (int i = 0; i < kParts; ++i) {
            // With k a multiple of 4096 its low byte is zero, so part 5 stores the value 5 at each
            // step.
            for (size_t k = 0; k < bytes.size(); k += 4096)
                bytes[k] = uint8_t(i + k);
            opcPart part = opcPartCreate(c, QStringLiteral("media/p%1.png").arg(i).toUtf8().constData(), "image/png", 0);
            QVERIFY(part);
            opcContainerOutputStream* out = opcContainerCreateOutputStream(c, part, OPC_COMPRESSIONOPTION_NONE);
            QVERIFY(out);
            QCOMPARE(opcContainerWriteOutputStream(out, bytes.data(), uint32_t(bytes.size())), uint32_t(bytes.size()));
            QCOMPARE(opcContainerCloseOutputStream(out), OPC_ERROR_NONE);
        }
        QCOMPARE(opcContainerClose(c, OPC_CLOSE_NOW), OPC_ERROR_NONE);
        opcFreeLibrary();
        QVERIFY(QFileInfo(file).size() > qint64(kParts) << 20);
        // Division drops the fraction: 39.9 MB passes as 39, while holding every part would add
        // about 128.
        const long grownMb = (peakRssKb() - before) / 1024;
        QVERIFY2(grownMb < 40, qPrintable(QStringLiteral("memory grew by %1 MB for a %2 MB package").arg(grownMb).arg(kParts)));
    }
};

QTEST_GUILESS_MAIN(TestOpcWriteMemory)
#include "test_opc_write_memory.moc"
