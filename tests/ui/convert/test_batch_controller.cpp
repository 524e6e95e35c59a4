/*
 * Drives BatchController through whole batches and checks the end counts, row states, failure
 * messages and output files. Some tests convert real files in a temporary folder, to see how
 * outputs are named and what stays untouched. The others put their own runner in place of the
 * conversion before start(), and use semaphores or a polling loop to hold a job at a known point.
 * Jobs run away from the test's thread, so a test waits on the finished signal, whose arguments
 * are the rows done, the rows failed and whether the batch was stopped.
 */
#include <QtTest>

#include <QImage>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <system_error>
#include <QtConcurrent/QtConcurrentRun>

#include "support/pdf_fixtures.h"

#include "conversion/convert_kinds.h"
#include "ui/convert/batch_controller.h"

#include <sys/mount.h>

using RowState = BatchController::RowState;
using Varnethert::ConversionJobRequest;
using Varnethert::ConversionJobResult;

namespace {

ConversionJobResult result(bool success, const QString& message = QString())
{
    ConversionJobResult job;
    job.success = success;
    job.message = message;
    return job;
}

// Ids run from 1 and match the number in the file name, so tasks(3) ends with id 3 and
// "/in/file3.pdf". The tests that use this list set their own job runner, so the paths need not
// exist.
QList<BatchController::Task> tasks(int count)
{
    QList<BatchController::Task> list;
    for (int i = 1; i <= count; ++i)
        list.append({quint64(i), QStringLiteral("/in/file%1.pdf").arg(i)});
    return list;
}

// The "/out" folder is only a placeholder for tests with their own runner; tests that really
// convert set outputDir to a folder they have created.
ConversionJobRequest pdfToText()
{
    ConversionJobRequest request;
    request.type = KalembriteKinds::PdfToTxt;
    request.outputDir = QStringLiteral("/out");
    return request;
}

} // namespace

// Each test builds its own controller, so no row ids, states or reserved names carry over from one
// test to the next.
class TestBatchController : public QObject {
    Q_OBJECT
private slots:
    // Two sources with one base name in one batch: the later one gets the
    // next free name, its row knows it, and neither output is overwritten.
    // A later batch starts its names afresh.
    void sameNamedInputsGetTheirOwnOutputs()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("a")) && QDir().mkpath(dir.filePath("b")));
        const QString first = dir.filePath("a/report.pdf");
        const QString second = dir.filePath("b/report.pdf");
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(1), first));
        // The sources differ in page count, so the text of an output tells which of them it came
        // from.
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(2), second));
        ConversionJobRequest request = pdfToText();
        request.outputDir = dir.filePath("out");
        QVERIFY(QDir().mkpath(request.outputDir));

        // The second round writes into the folder that already holds the first round's files. It
        // must arrive at the same two names, which shows that files left by an earlier batch are
        // replaced and do not push the numbering on to "report (3).txt".
        for (int run = 0; run < 2; ++run) {
            BatchController batch;
            // The spy is connected before start(), so a signal sent early is still recorded.
            QSignalSpy finished(&batch, &BatchController::finished);
            QVERIFY(batch.start({{1, first}, {2, second}}, request));
            QVERIFY(finished.wait(30000));
            QCOMPARE(finished.first(), (QVariantList{2, 0, false}));
            QCOMPARE(batch.rowOutputPath(1), request.outputDir + "/report.txt");
            QCOMPARE(batch.rowOutputPath(2), request.outputDir + "/report (2).txt");
        }
        // Hidden files are listed too, so a staging file left behind would fail the comparison.
        QCOMPARE(QDir(request.outputDir).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"report (2).txt", "report.txt"}));
        const auto text = [&](const QString& name) {
            QFile file(request.outputDir + "/" + name);
            // A file that does not open reads as empty text, which makes the contains() checks
            // below fail.
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        // Looking for "Page 1" alone would not do, as both sources have a first page; only the
        // absence of "Page 2" shows that the one-page source is behind this file.
        QVERIFY(text("report.txt").contains("Page 1") && !text("report.txt").contains("Page 2"));
        QVERIFY(text("report (2).txt").contains("Page 2"));
    }

    // The same for page images: the row of each report.pdf opens its own
    // first page, and the second one's pages never replace the first's.
    void sameNamedPdfsKeepTheirPageImagesApart()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("a")) && QDir().mkpath(dir.filePath("b")));
        const QString first = dir.filePath("a/report.pdf");
        const QString second = dir.filePath("b/report.pdf");
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(3, 200, 200), first));
        // The second PDF has one page, wider than the three of the first, so an image's width
        // tells its source.
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(1, 300, 200), second));
        ConversionJobRequest request = pdfToText();
        request.type = KalembriteKinds::PdfToImage;
        request.outputFormat = QStringLiteral("png");
        request.outputDir = dir.filePath("out");
        QVERIFY(QDir().mkpath(request.outputDir));

        BatchController batch;
        QSignalSpy finished(&batch, &BatchController::finished);
        QVERIFY(batch.start({{1, first}, {2, second}}, request));
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.first(), (QVariantList{2, 0, false}));
        QCOMPARE(batch.rowOutputPath(1), request.outputDir + "/report_page001.png");
        // The number goes on the base name, before the page suffix, so that all pages of one
        // source share the same beginning.
        QCOMPARE(batch.rowOutputPath(2), request.outputDir + "/report (2)_page001.png");
        QCOMPARE(QDir(request.outputDir).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"report (2)_page001.png", "report_page001.png", "report_page002.png",
                              "report_page003.png"}));
        // Page 1 and page 2 of the first PDF have one size. Had the second PDF's page replaced
        // "report_page001.png", that image would be wider than its neighbour.
        QCOMPARE(QImage(batch.rowOutputPath(1)).size(), QImage(request.outputDir + "/report_page002.png").size());
        QVERIFY(QImage(batch.rowOutputPath(2)).width() > QImage(batch.rowOutputPath(1)).width());
    }

    // Images merged into one PDF on a disk that is full: every row fails
    // saying so, and the PDF of an earlier run stays whole.
    void mergedImagesOnAFullDiskSayWhy()
    {
        QTemporaryDir dir;
        const QString disk = dir.filePath("disk");
        QVERIFY(QDir().mkpath(disk));
        if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=256k") != 0)
            QSKIP("no tmpfs can be mounted here (needs root)");
        // Declared after dir, the guard runs before the temporary folder is removed, so the mount
        // is gone by then. MNT_DETACH lets the unmount go through even when a file on it is still
        // open.
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
        QStringList images;
        for (const char* name : {"a.png", "b.png"}) {
            QImage picture(900, 700, QImage::Format_RGB32);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 13) % 256, (x * y) % 256));
            // The images are saved beside the mount point and not on the small disk, so only the
            // merged output meets the lack of space.
            images.append(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(picture.save(images.last()));
        }
        // This is the name the merged PDF itself takes: the first image's base name plus
        // "_merged". The job therefore has an existing file to replace.
        const QString old = disk + "/a_merged.pdf";
        const QByteArray complete = QByteArray("an earlier merged PDF\n").repeated(40);
        QFile oldFile(old);
        QVERIFY(oldFile.open(QIODevice::WriteOnly) && oldFile.write(complete) == complete.size());
        // Closing writes out the 880 buffered bytes (22 times 40) while there is still room for
        // them.
        oldFile.close();
        {
            QFile filler(disk + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray chunk(4096, 'f');
            // QFile buffers writes, so write() alone could succeed on a full disk; flush() brings
            // the error out. At most 64 chunks of 4096 bytes fit in 256 KiB, so the loop soon
            // ends.
            while (filler.write(chunk) == chunk.size() && filler.flush()) {
            }
        }

        ConversionJobRequest request;
        request.type = KalembriteKinds::ImageToPdf;
        request.mergePages = true;
        request.outputDir = disk;
        BatchController batch;
        QSignalSpy finished(&batch, &BatchController::finished);
        QSignalSpy states(&batch, &BatchController::rowStateChanged);
        QVERIFY(batch.start({{1, images.at(0)}, {2, images.at(1)}}, request));
        QVERIFY(finished.wait(30000));
        // Merging makes one output from both images, so a single failure counts for both rows.
        QCOMPARE(finished.first(), (QVariantList{0, 2, false}));
        QStringList failures;
        for (const QList<QVariant>& state : std::as_const(states)) {
            // The signal carries the row id, the new state and a message, in that order; the
            // message is the reason when the state is Failed.
            if (state.at(1).value<RowState>() == RowState::Failed)
                failures.append(state.at(2).toString());
        }
        // The expected text says that there is not enough disk space, and each row must carry it.
        QCOMPARE(failures, (QStringList{"磁盘空间不足", "磁盘空间不足"}));
        QFile kept(old);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), complete);
        // Nothing but the two files made above may remain, so the failed attempt has to clear away
        // whatever it had begun to write.
        QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList{"a_merged.pdf", "filler"}));
    }

    // Another source of the batch is never written over: pic.tiff to PNG
    // beside pic.png, which is in the batch too, writes "pic (2).png", and
    // pic.png itself still fails as its own output.
    void otherSourcesOfTheBatchAreNeverOverwritten()
    {
        QTemporaryDir dir;
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString tiff = dir.filePath("pic.tiff");
        const QString png = dir.filePath("pic.png");
        QVERIFY(picture.save(tiff, "TIFF") && picture.save(png, "PNG"));
        QFile original(png);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // The bytes are kept before the batch, because comparing decoded pictures would miss a
        // file that was written again with the same pixels.
        const QByteArray pngBytes = original.readAll();
        original.close();

        ConversionJobRequest request;
        request.type = KalembriteKinds::ImageToImage;
        request.outputFormat = QStringLiteral("png");
        // Writing into the source folder is what makes the names clash: both rows would like to
        // write "pic.png", which is the source of row 2.
        request.outputDir = dir.path();
        BatchController batch;
        QSignalSpy finished(&batch, &BatchController::finished);
        QVERIFY(batch.start({{1, tiff}, {2, png}}, request));
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.first(), (QVariantList{1, 1, false}));
        // Row 1 comes first and no output exists yet, but the name of a source still waiting in
        // the batch is already taken.
        QCOMPARE(batch.rowOutputPath(1), dir.path() + "/pic (2).png");
        QCOMPARE(batch.rowState(2), RowState::Failed);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), pngBytes);
        QVERIFY(QImage(dir.filePath("pic (2).png")).size() == picture.size());
    }

    // A failed job is a result like any other: its row fails with the job's
    // message and the batch goes on with the next file.
    void failedResultsTravelAsResults()
    {
        BatchController batch;
        // The runner stands in for the conversion and receives the request, a progress callback, a
        // keep-going check and two pointers that these tests leave alone.
        batch.setJobRunner([](const ConversionJobRequest& request, const std::function<void(int)>&,
                              const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            // Only file 2 fails, with a row after it, so the state of row 3 shows that the batch
            // went on.
            return request.inputPath.endsWith(QLatin1String("2.pdf")) ? result(false, QStringLiteral("PDF 已加密"))
                                                                      : result(true);
        });
        QSignalSpy finished(&batch, &BatchController::finished);
        QSignalSpy states(&batch, &BatchController::rowStateChanged);
        QVERIFY(batch.start(tasks(3), pdfToText()));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first(), (QVariantList{2, 1, false}));
        QCOMPARE(batch.rowState(1), RowState::Done);
        QCOMPARE(batch.rowState(2), RowState::Failed);
        QCOMPARE(batch.rowState(3), RowState::Done);
        bool failureReported = false;
        for (const QVariantList& change : std::as_const(states)) {
            // The message is looked for in the signal, since that is what a listener gets;
            // rowState() tells only the state.
            if (change.at(0).toULongLong() == 2 && change.at(1).value<RowState>() == RowState::Failed)
                failureReported = change.at(2).toString() == QStringLiteral("PDF 已加密");
        }
        QVERIFY(failureReported);
        QVERIFY(!batch.isBusy());
    }

    // What an exception says is the system's text; the reason puts the
    // program's own sentence first, for one file and for merged images.
    void exceptionTextsFollowASentence_data()
    {
        // Qt Test calls the test of the same name without "_data" once for each row added here.
        QTest::addColumn<bool>("merged");
        QTest::newRow("one file") << false;
        QTest::newRow("merged images") << true;
    }

    void exceptionTextsFollowASentence()
    {
        QFETCH(bool, merged);
        BatchController batch;
        const auto fail = [] { throw std::system_error(std::make_error_code(std::errc::invalid_argument)); };
        // Both runners are replaced and throw the same error, so one expectation covers the path
        // for single files and the one for merged images.
        batch.setJobRunner([fail](const ConversionJobRequest&, const std::function<void(int)>&,
                                  const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            fail();
            // This return is never reached, but it gives the lambda the result type that the
            // runner's signature asks for.
            return result(true);
        });
        batch.setMergedImagesRunner([fail](const QStringList&, const QString&, const ImageConvert::MergedImagesProgress&,
                                           const std::function<bool()>&) {
            fail();
            return ImageConvert::MergedImagesPdfResult();
        });
        ConversionJobRequest request;
        request.type = KalembriteKinds::ImageToPdf;
        request.mergePages = merged;
        request.outputDir = QStringLiteral("/out");
        QSignalSpy finished(&batch, &BatchController::finished);
        QSignalSpy states(&batch, &BatchController::rowStateChanged);
        QVERIFY(batch.start({{1, QStringLiteral("/in/a.png")}, {2, QStringLiteral("/in/b.png")}}, request));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first(), (QVariantList{0, 2, false}));
        QStringList reasons;
        for (const QVariantList& change : std::as_const(states)) {
            if (change.at(1).value<RowState>() == RowState::Failed)
                reasons << change.at(2).toString();
        }
        // The expected text is built from the same error code and not typed out, so it matches
        // whatever wording the system uses. what() returns bytes in the local encoding, hence
        // fromLocal8Bit.
        const QString expected = QStringLiteral("转换失败：") + QString::fromLocal8Bit(
            std::system_error(std::make_error_code(std::errc::invalid_argument)).what());
        // Two reasons are expected in both cases: separate files fail one by one, while a failed
        // merge is reported on each of its rows.
        QCOMPARE(reasons, (QStringList{expected, expected}));
    }

    // A stop during a file: the file that still succeeds is done with its
    // output and counted, no later file starts, and a second start is
    // refused while the task ends.
    void stopEndsTheBatchAfterTheRunningFile()
    {
        BatchController batch;
        // The two semaphores fix the order: started tells the test that the job is inside the
        // runner, and stopAsked keeps it there until stop() has been called and checked.
        QSemaphore started;
        QSemaphore stopAsked;
        int runs = 0;
        batch.setJobRunner([&](const ConversionJobRequest&, const std::function<void(int)>&,
                               const std::function<bool()>& keepGoing, Varnethert::IConverter**, QMutex*) {
            ++runs;
            started.release();
            stopAsked.acquire();
            // The job succeeds only if keepGoing() has turned false, so a Done row also proves
            // that the stop reached the running job.
            return result(!keepGoing());
        });
        QSignalSpy finished(&batch, &BatchController::finished);
        QVERIFY(batch.start(tasks(2), pdfToText()));
        // This blocks without handling events, so the checks that follow see the batch in the
        // middle of its first file.
        started.acquire();
        QVERIFY(batch.isRunning());
        QVERIFY(batch.stop());
        // After stop() the batch no longer counts as running but stays busy until its task has
        // ended. In between, both a new start and a second stop return false.
        QVERIFY(!batch.isRunning());
        QVERIFY(batch.isBusy());
        QVERIFY(!batch.start(tasks(1), pdfToText()));
        QVERIFY(!batch.stop());
        stopAsked.release();
        QVERIFY(finished.wait(10000));
        // One row done, none failed, and stopped is true. The second row was never begun, so it
        // enters neither count and stays Waiting.
        QCOMPARE(finished.first(), (QVariantList{1, 0, true}));
        QCOMPARE(runs, 1);
        QCOMPARE(batch.rowState(1), RowState::Done);
        QCOMPARE(batch.rowState(2), RowState::Waiting);
    }

    // stopAndWait returns once the task has ended and reports no end.
    void stopAndWaitEndsWithoutFinished()
    {
        BatchController batch;
        QSemaphore started;
        batch.setJobRunner([&](const ConversionJobRequest&, const std::function<void(int)>&,
                               const std::function<bool()>& keepGoing, Varnethert::IConverter**, QMutex*) {
            started.release();
            // The loop ends only when a stop is asked for, so the test gets past stopAndWait()
            // only if that call passes the stop on to the job.
            while (keepGoing())
                QThread::yieldCurrentThread();
            return result(false, QStringLiteral("已取消"));
        });
        QSignalSpy finished(&batch, &BatchController::finished);
        batch.stopAndWait(); // nothing runs: returns at once
        QVERIFY(batch.start(tasks(2), pdfToText()));
        started.acquire();
        batch.stopAndWait();
        QVERIFY(!batch.isBusy());
        // A finished signal still queued for this thread would be delivered here; without this
        // call the zero below could merely mean that it had not arrived yet.
        QCoreApplication::processEvents();
        QCOMPARE(finished.size(), 0);
    }

    // Every thread of the global pool is taken by someone else: the batch
    // still starts, and a job that waits on a task of its own on that pool
    // gets it run on its own thread instead of waiting for a free one.
    void aJobWaitingOnItsOwnTaskEndsWhileTheGlobalPoolIsFull()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        QSemaphore entered;
        QSemaphore gate;
        // One blocking task for each thread the pool may use, all held at the gate until the batch
        // has ended.
        for (int i = 0; i < threads; ++i)
            pool->start([&] {
                entered.release();
                gate.acquire();
            });
        // The batch may start only when every thread is really taken, as a free one would run the
        // inner task and hide the case under test.
        QVERIFY(entered.tryAcquire(threads, 30000));

        BatchController batch;
        batch.setJobRunner([](const ConversionJobRequest&, const std::function<void(int)>&,
                              const std::function<bool()>&, Varnethert::IConverter**, QMutex*) {
            // QtConcurrent::run without a pool argument queues on the global pool, which is full
            // here. result() can take a task that has not started and run it on the calling
            // thread, so 6 * 7 is worked out by the job itself.
            return result(QtConcurrent::run([] { return 6 * 7; }).result() == 42);
        });
        QSignalSpy finished(&batch, &BatchController::finished);
        QVERIFY(batch.start(tasks(2), pdfToText()));
        // The outcome is stored and checked only after the gate is open, because a failing QVERIFY
        // returns at once and would leave the pool's threads blocked.
        const bool ended = finished.wait(30000);
        gate.release(threads);
        // The blocking tasks refer to the semaphores on this stack frame, so they must have ended
        // before the function returns.
        pool->waitForDone();
        QVERIFY(ended);
        QCOMPARE(finished.first(), (QVariantList{2, 0, false}));
    }
};

// This main sets up a QCoreApplication, whose event loop the signal waits need, and requires no
// display.
QTEST_GUILESS_MAIN(TestBatchController)
#include "test_batch_controller.moc"
