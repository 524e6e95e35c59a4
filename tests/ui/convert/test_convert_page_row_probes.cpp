#include <QDir>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QLineEdit>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtTest>

#include <atomic>
#include <memory>

#include <sys/stat.h>

#include "conversion/inputs/background_probe.h"
#include "support/pdf_lock_holder.h"
#include "ui/convert/convert_page.h"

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

    // A media probe that holds the first call for each of `held` until the
    // test opens the gate; every other call answers at once.
    struct HeldProbe {
        QSet<QString> held;
        QSemaphore entered;
        QSemaphore gate;
        QMutex mutex;
        QSet<QThread*> threads;
        QStringList calls;

        AVConvert::MediaInfo probe(const QString& path)
        {
            bool hold = false;
            {
                QMutexLocker lock(&mutex);
                threads.insert(QThread::currentThread());
                calls.append(path);
                hold = held.remove(path);
            }
            if (hold) {
                entered.release();
                gate.acquire();
                return mediaOf(3600000, 1920, 1080);
            }
            return mediaOf(2000, 160, 120);
        }
        int callsOf(const QString& path)
        {
            QMutexLocker lock(&mutex);
            return int(calls.count(path));
        }
    };

    // As many held files as there are probe threads, so that every later
    // probe queues behind them.
    QStringList holdEveryProbeThread(HeldProbe& probe, const QString& prefix)
    {
        QStringList paths;
        for (int i = 0; i < BackgroundProbe::threadCount(); ++i) {
            paths.append(writeFile(QStringLiteral("%1%2.mp4").arg(prefix).arg(i)));
            probe.held.insert(paths.last());
        }
        return paths;
    }

private slots:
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
        probe.held = {held};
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
        const QString late = writeFile("late.mp4");
        probe.held = {late};
        auto page = std::make_unique<ConvertPage>();
        page->setMediaProbe([&probe](const QString& path) { return probe.probe(path); });
        select(*page, ConvertPage::Video, ConvertPage::VideoToVideo);
        page->addFiles({late});
        QVERIFY(probe.entered.tryAcquire(1, 10000));
        probe.gate.release();
        page.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Rows removed while their probes still wait in the queue take the
    // probes with them: those files are never opened.
    void queuedProbesOfRemovedRowsNeverRun()
    {
        HeldProbe probe;
        ConvertPage page;
        page.setMediaProbe([&probe](const QString& path) { return probe.probe(path); });
        select(page, ConvertPage::Video, ConvertPage::VideoToVideo);
        page.addFiles(holdEveryProbeThread(probe, QStringLiteral("busy")));
        QVERIFY(probe.entered.tryAcquire(BackgroundProbe::threadCount(), 10000));
        const QString removed = writeFile("removed.mp4");
        const QString cleared = writeFile("cleared.mp4");
        const QString kept = writeFile("kept.mp4");
        page.addFiles({removed, cleared});
        page.fileTable->selectRow(page.fileTable->rowCount() - 2);
        page.onRemoveSelected();
        page.onClearAll();
        page.addFiles({kept});

        probe.gate.release(BackgroundProbe::threadCount());
        page.waitForRowInfo();
        QCOMPARE(probe.callsOf(removed), 0);
        QCOMPARE(probe.callsOf(cleared), 0);
        QCOMPARE(page.fileTable->rowCount(), 1);
        QCOMPARE(detail(page, 0), QStringLiteral("00:02"));
    }

    // Page counts wait for the PDF lock, which a running PDF conversion
    // holds. With more of them than the global pool has threads, a batch
    // still starts at once, and its job's parallel work on the global pool
    // is not starved by them.
    void aBatchRunsWhilePageCountsWaitForThePdfLock()
    {
        ConvertPage page;
        page.setMessageSink([](QMessageBox::Icon, const QString&, const QString&) {});
        std::atomic<int> jobs{0};
        page.setJobRunner([&jobs](const Varnethert::ConversionJobRequest&, const std::function<void(int)>&,
                                  const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            QList<int> values{1, 2, 3};
            QtConcurrent::blockingMap(values, [](int& value) { value *= 2; });
            ++jobs;
            Varnethert::ConversionJobResult result;
            result.success = values == QList<int>{2, 4, 6};
            return result;
        });
        select(page, ConvertPage::PdfToFile, ConvertPage::PdfToTxt);
        page.outputDirEdit->setText(dir.filePath("out"));

        PdfLockHolder conversion;
        QVERIFY(conversion.waitUntilHeld(10000));
        QStringList pdfs;
        const int rows = QThreadPool::globalInstance()->maxThreadCount() + 1;
        for (int i = 0; i < rows; ++i)
            pdfs.append(writeFile(QStringLiteral("waiting%1.pdf").arg(i)));
        page.addFiles(pdfs);

        QSignalSpy finished(&page, &ConvertPage::conversionBatchFinished);
        page.onStartConvert();
        const bool ended = finished.wait(30000);
        conversion.release();
        QVERIFY(ended);
        QCOMPARE(jobs.load(), rows);
        page.waitForRowInfo();
        QCOMPARE(detail(page, rows - 1), QStringLiteral("-"));
    }
};

QTEST_MAIN(TestConvertPageRowProbes)
#include "test_convert_page_row_probes.moc"
