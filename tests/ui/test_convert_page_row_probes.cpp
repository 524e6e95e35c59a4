#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

#include "ui/convert_page.h"

// The details of new rows (picture size, duration, page count) are looked up
// off the GUI thread and come back to their own row only.
class TestConvertPageRowProbes : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString writeFile(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1 ? path : QString();
    }
    static void select(ConvertPage& page, int category, int type)
    {
        page.currentCategory = category;
        page.currentType = type;
        page.applyConvertType();
    }
    static QString detail(const ConvertPage& page, int row) { return page.fileTable->item(row, 2)->text(); }
    static QString format(const ConvertPage& page, int row) { return page.fileTable->item(row, 3)->text(); }

    static AVConvert::MediaInfo mediaOf(qint64 durationMs, int width, int height)
    {
        AVConvert::MediaInfo info;
        info.durationMs = durationMs;
        info.width = width;
        info.height = height;
        return info;
    }

    // A media probe that holds its first call for `held` until the test
    // opens the gate; every other call answers at once.
    struct HeldProbe {
        QString held;
        QAtomicInt heldOnce{0};
        QSemaphore entered;
        QSemaphore gate;
        QMutex mutex;
        QSet<QThread*> threads;

        AVConvert::MediaInfo probe(const QString& path)
        {
            {
                QMutexLocker lock(&mutex);
                threads.insert(QThread::currentThread());
            }
            if (path == held && heldOnce.testAndSetOrdered(0, 1)) {
                entered.release();
                gate.acquire();
                return mediaOf(3600000, 1920, 1080);
            }
            return mediaOf(2000, 160, 120);
        }
    };

private slots:
    void initTestCase()
    {
        // The held probe takes one pool thread; the others need another.
        QThreadPool* pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(qMax(4, pool->maxThreadCount()));
    }

    void probesRunOffTheGuiThread()
    {
        HeldProbe probe;
        ConvertPage page;
        page.setMediaProbe([&probe](const QString& path) { return probe.probe(path); });
        select(page, ConvertPage::Video, ConvertPage::VideoToVideo);
        page.addFiles({writeFile("first.mp4"), writeFile("second.mkv")});
        page.waitForRowInfo();
        QCOMPARE(detail(page, 0), QStringLiteral("00:02"));
        QCOMPARE(format(page, 1), QStringLiteral("160×120"));
        QVERIFY(!probe.threads.isEmpty());
        QVERIFY(!probe.threads.contains(QThread::currentThread()));
    }

    // A FIFO would block any open until a writer comes, and a device would be
    // read without end: adding them returns at once, and their probes refuse
    // them, so the rows keep "-" and their suffix.
    void oddFilesNeitherBlockNorShowDetails_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fifo");
        QTest::newRow("picture FIFO") << int(ConvertPage::Image) << int(ConvertPage::ImageToImage) << "pipe.png" << true;
        QTest::newRow("picture on a device") << int(ConvertPage::Image) << int(ConvertPage::ImageCompress) << "zero.png" << false;
        QTest::newRow("images to PDF FIFO") << int(ConvertPage::FileToPdf) << int(ConvertPage::ImageToPdf) << "pipe.jpg" << true;
        QTest::newRow("video FIFO") << int(ConvertPage::Video) << int(ConvertPage::VideoToVideo) << "pipe.mp4" << true;
        QTest::newRow("audio on a device") << int(ConvertPage::Audio) << int(ConvertPage::AudioToAudio) << "zero.wav" << false;
        QTest::newRow("PDF FIFO") << int(ConvertPage::PdfToFile) << int(ConvertPage::PdfToTxt) << "pipe.pdf" << true;
    }
    void oddFilesNeitherBlockNorShowDetails()
    {
        QFETCH(int, category);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, fifo);
        const QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + name);
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        ConvertPage page;
        select(page, category, type);
        page.addFiles({path});
        QCOMPARE(page.fileTable->rowCount(), 1);
        page.waitForRowInfo();
        QCOMPARE(detail(page, 0), QStringLiteral("-"));
        QCOMPARE(format(page, 0), QFileInfo(name).suffix().toUpper());
    }

    // A result that comes back after its row was deleted is dropped, even
    // when a new row lists the same file or another row took its place.
    void resultsOfGoneRowsAreDropped()
    {
        HeldProbe probe;
        const QString held = writeFile("held.mp4");
        const QString other = writeFile("other.mp4");
        probe.held = held;
        ConvertPage page;
        page.setMediaProbe([&probe](const QString& path) { return probe.probe(path); });
        select(page, ConvertPage::Video, ConvertPage::VideoToVideo);

        page.addFiles({held, other});
        QVERIFY(probe.entered.tryAcquire(1, 10000));
        QTRY_COMPARE(detail(page, 1), QStringLiteral("00:02"));
        // The held row goes; the other row moves up into its place, and the
        // same file is listed again in a new row.
        page.fileTable->selectRow(0);
        page.onRemoveSelected();
        page.addFiles({held});
        QCOMPARE(page.fileTable->rowCount(), 2);
        QTRY_COMPARE(detail(page, 1), QStringLiteral("00:02"));

        probe.gate.release();
        page.waitForRowInfo();
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(detail(page, row), QStringLiteral("00:02"));
            QCOMPARE(format(page, row), QStringLiteral("160×120"));
        }
    }

    // A page closed while a probe still runs waits for it and forgets its
    // result.
    void aPageGoneBeforeItsResultForgetsIt()
    {
        HeldProbe probe;
        probe.held = writeFile("late.mp4");
        auto page = std::make_unique<ConvertPage>();
        page->setMediaProbe([&probe](const QString& path) { return probe.probe(path); });
        select(*page, ConvertPage::Video, ConvertPage::VideoToVideo);
        page->addFiles({probe.held});
        QVERIFY(probe.entered.tryAcquire(1, 10000));
        probe.gate.release();
        page.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(TestConvertPageRowProbes)
#include "test_convert_page_row_probes.moc"
