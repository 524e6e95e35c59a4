/*
 * Runs image and PDF jobs through conversionJobService() and checks the files, names, messages and
 * progress that come back. A test builds a request with request(), changes the fields it cares
 * about, hands it to run() and inspects the result, often by probing the written picture.
 * initTestCase() has to come first, because it starts PDFium, creates the output folder and writes
 * the picture that several tests read. The tests also share that output folder, so a later job can
 * meet a file that an earlier one wrote.
 */
#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "jobs/conversion_job_service.h"
#include "platform/fpdf/fpdf.h"
#include "support/image_fixtures.h"
#include "support/pdf_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Varnethert;

namespace {

// What one job returned, with the percentages it reported in order of arrival, so a test can
// compare the whole sequence and not just the last value.
struct JobRun {
    ConversionJobResult result;
    QList<int> progress;
};

// keepGoing is the fixed answer to the job's question whether to go on: true lets it finish, false
// stops it as soon as it asks.
JobRun run(const ConversionJobRequest& request, bool keepGoing = true)
{
    // The progress lambda appends to this local by reference, so the reports have to arrive before
    // runJob() returns.
    JobRun run;
    run.result = conversionJobService().runJob(
        request, [&](int percent) { run.progress.append(percent); }, [keepGoing] { return keepGoing; }, nullptr,
        nullptr);
    return run;
}

} // namespace

class TestImageJobs : public QObject {
    Q_OBJECT

private:
    // One folder for the whole test object. QTemporaryDir deletes it with its contents when the
    // object is destroyed, so the tests can leave their outputs behind.
    QTemporaryDir dir;
    // Set in initTestCase() and read by several tests, so none of them may change the file it
    // names.
    QString photo;

    // Quality and scale keep the defaults of ConversionJobRequest; a test that depends on other
    // values sets them on the returned copy. An empty format leaves the choice to the job.
    ConversionJobRequest request(int type, const QString& input, const QString& format = {}) const
    {
        ConversionJobRequest r;
        r.type = type;
        r.inputPath = input;
        r.outputDir = dir.filePath(QStringLiteral("out"));
        r.outputFormat = format;
        return r;
    }

private slots:
    void initTestCase()
    {
        // PDFium has to be initialised before its other functions are used, and the PDF tests
        // further down depend on that.
        FPDF_InitLibrary();
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("out"))));
        // The name has two dots on purpose for the checks below: an output must lose just the last
        // suffix, giving "holiday.photo.jpg" and not "holiday.jpg".
        photo = dir.filePath(QStringLiteral("holiday.photo.png"));
        QVERIFY(ImageFixtures::make(QStringLiteral("png-alpha"), photo, 40, 30));
    }

    // Conversion names its output through the format's extension;
    // compression only lower-cases the format and adds "_compressed".
    void namesAndWritesImageOutputs_data()
    {
        // Type 7 is a conversion and type 8 a compression, as the row names say.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("pilFormat");
        // The format "jpeg" must end up as ".jpg", and "tiff" in the next row as ".tif", so using
        // the format text itself as the suffix would fail here.
        QTest::newRow("convert to jpeg") << 7 << "jpeg" << "holiday.photo.jpg" << "JPEG";
        QTest::newRow("convert to tiff") << 7 << "tiff" << "holiday.photo.tif" << "TIFF";
        // With no format a conversion falls back to PNG, while the compression row without a
        // format expects JPEG.
        QTest::newRow("convert without a format") << 7 << "" << "holiday.photo.png" << "PNG";
        QTest::newRow("convert to tga") << 7 << "tga" << "holiday.photo.tga" << "TGA";
        QTest::newRow("compress without a format") << 8 << "" << "holiday.photo_compressed.jpg" << "JPEG";
        QTest::newRow("compress to webp") << 8 << "webp" << "holiday.photo_compressed.webp" << "WEBP";
    }

    void namesAndWritesImageOutputs()
    {
        QFETCH(int, type);
        QFETCH(QString, format);
        QFETCH(QString, fileName);
        QFETCH(QString, pilFormat);
        const JobRun job = run(request(type, photo, format));
        QVERIFY2(job.result.success, qPrintable(job.result.message));
        QCOMPARE(job.result.outputPath, dir.filePath(QStringLiteral("out/") + fileName));
        // The list is compared whole, so a missing, repeated or additional report fails as well as
        // a wrong value.
        QCOMPARE(job.progress, QList<int>({40, 100}));
        // The format is read back from the written file, so PNG data under a ".jpg" name would not
        // pass.
        const QJsonObject seen = ImageFixtures::probe(job.result.outputPath);
        QCOMPARE(seen.value("format").toString(), pilFormat);
        // Compression's scale 100 keeps the size.
        QCOMPARE(seen.value("width").toInt(), 40);
    }

    // Quality 0 and scale 0 mean 70 and 80 percent.
    void compressionDefaults()
    {
        // The zeros have to be set explicitly, because the request's own default scale leaves the
        // width at 40, as the test above shows.
        ConversionJobRequest r = request(8, photo);
        r.qualityPercent = 0;
        r.scalePercent = 0;
        const JobRun job = run(r);
        QVERIFY2(job.result.success, qPrintable(job.result.message));
        const QJsonObject seen = ImageFixtures::probe(job.result.outputPath);
        // The 40 by 30 source at 80 percent: 40 * 80 / 100 = 32 and 30 * 80 / 100 = 24.
        QCOMPARE(seen.value("width").toInt(), 32);
        QCOMPARE(seen.value("height").toInt(), 24);
    }

    // A lower quality asks for more PNG compression, so its file is smaller.
    void pngCompressionFollowsTheQuality()
    {
        const QString large = dir.filePath(QStringLiteral("large.png"));
        QVERIFY(ImageFixtures::make(QStringLiteral("png"), large, 300, 200));
        // Both calls differ in quality alone and so write to the same output name. The size is
        // therefore taken here, before the next call replaces the file. A failed job gives -1.
        const auto sizeAt = [&](int quality) {
            ConversionJobRequest r = request(8, large, QStringLiteral("png"));
            r.qualityPercent = quality;
            r.scalePercent = 100;
            const JobRun job = run(r);
            return job.result.success ? QFileInfo(job.result.outputPath).size() : -1;
        };
        const qint64 low = sizeAt(10);
        const qint64 high = sizeAt(95);
        // Catches a failed first job, whose -1 would otherwise pass as the smaller size. A failed
        // second job makes high -1, and the comparison below fails by itself.
        QVERIFY(low > 0);
        QVERIFY2(low < high, qPrintable(QStringLiteral("quality 10: %1 bytes, quality 95: %2 bytes").arg(low).arg(high)));
    }

    // A compressed picture is smaller than its source; where it is not, a
    // source of the same format is kept as it is and another format says
    // that it grew. Either way the trash is left alone: no file stood at
    // the output name, and the job's own first output is not the user's.
    void compressionNeverGrowsSilently_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("outcome"); // smaller, copy or note
        QTest::newRow("JPEG to JPEG at a lower quality") << "jpg" << "jpg" << 50 << "smaller";
        // Quality 95 asks for little PNG compression, so the new file does not get below the
        // source and the source's bytes are expected instead.
        QTest::newRow("PNG to PNG with less compression") << "png" << "png" << 95 << "copy";
        QTest::newRow("JPEG to PNG") << "jpg" << "png" << 70 << "note";
    }
    void compressionNeverGrowsSilently()
    {
        QFETCH(QString, kind);
        QFETCH(QString, format);
        QFETCH(int, quality);
        QFETCH(QString, outcome);
        QTemporaryDir folder;
        // The freedesktop trash lies under XDG_DATA_HOME, so pointing it into the temporary folder
        // lets the test see whether anything was trashed and keeps the user's own trash out of it.
        const QString dataHome = folder.filePath(QStringLiteral("data"));
        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        // A failing QVERIFY or QCOMPARE returns from the function at once; the guard puts the
        // variable back on those paths too.
        const auto restoreDataHome = qScopeGuard([&] { qputenv("XDG_DATA_HOME", oldDataHome); });
        const QString source = folder.filePath(QStringLiteral("picture.") + kind);
        QVERIFY(ImageFixtures::make(kind, source, 300, 200));
        ConversionJobRequest r = request(8, source, format);
        r.outputDir = folder.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(r.outputDir));
        r.qualityPercent = quality;
        r.scalePercent = 100;
        const JobRun job = run(r);
        QVERIFY2(job.result.success, qPrintable(job.result.message));
        // Hidden files are listed as well, so a temporary file left beside the output would show
        // up here.
        QCOMPARE(QDir(r.outputDir).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(job.result.outputPath).fileName()});
        // A job that trashes nothing need not create this folder; entryList() of a missing folder
        // is empty too, so both cases pass.
        QCOMPARE(QDir(dataHome + QStringLiteral("/Trash/files")).entryList(QDir::Files | QDir::Hidden), QStringList());
        QFile in(source);
        QFile out(job.result.outputPath);
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::ReadOnly));
        const QByteArray sourceBytes = in.readAll();
        const QByteArray outputBytes = out.readAll();
        const QString sizes = QStringLiteral("%1 -> %2 bytes").arg(sourceBytes.size()).arg(outputBytes.size());
        if (outcome == QLatin1String("smaller")) {
            QVERIFY2(outputBytes.size() < sourceBytes.size(), qPrintable(sizes));
            QCOMPARE(job.result.message, QString());
        } else if (outcome == QLatin1String("copy")) {
            // Equal size would not be enough: the kept source has to match byte for byte.
            QVERIFY2(outputBytes == sourceBytes, qPrintable(sizes));
            QCOMPARE(job.result.message, QString());
        } else {
            QVERIFY2(outputBytes.size() >= sourceBytes.size(), qPrintable(sizes));
            QVERIFY2(job.result.message.startsWith(QStringLiteral("压缩后的文件（")), qPrintable(job.result.message));
            // The larger file must still be a real picture at full width, since scale 100 was
            // asked for.
            QCOMPARE(ImageFixtures::probe(job.result.outputPath).value("width").toInt(), 300);
        }
    }

    void refusesToWriteOverTheInput()
    {
        ConversionJobRequest r = request(7, photo, QStringLiteral("png"));
        // The photo lies directly in this folder, so converting it to PNG would give exactly the
        // input's own path.
        r.outputDir = dir.path();
        const qint64 before = QFileInfo(photo).size();
        const JobRun job = run(r);
        QVERIFY(!job.result.success);
        QCOMPARE(job.result.message, QStringLiteral("输入或输出路径无效"));
        QVERIFY(job.result.outputPath.isEmpty());
        // No report at all means that the job was refused before any work began.
        QVERIFY(job.progress.isEmpty());
        QCOMPARE(QFileInfo(photo).size(), before);
    }

    void imageToPdfWritesOnePage()
    {
        const JobRun job = run(request(17, photo));
        QVERIFY2(job.result.success, qPrintable(job.result.message));
        QCOMPARE(job.result.outputPath, dir.filePath(QStringLiteral("out/holiday.photo.pdf")));
        // One page gives a single step, so 100 is the first and last report.
        QCOMPARE(job.progress, QList<int>({100}));
    }

    // The compression job runs while the batch runs and stops at the next
    // page once it has been stopped, leaving no file.
    void pdfCompressionFollowsTheBatch()
    {
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(4), pdf));
        ConversionJobRequest r = request(15, pdf);
        r.qualityPercent = 0;
        const JobRun done = run(r);
        QVERIFY2(done.result.success, qPrintable(done.result.message));
        QCOMPARE(done.result.outputPath, dir.filePath(QStringLiteral("out/report_compressed.pdf")));
        // Progress goes up by one page in four: 1 * 100 / 4 = 25, then 50, 75 and 100.
        QCOMPARE(done.progress, QList<int>({25, 50, 75, 100}));

        // Without this, the finished file of the first run would still stand in the folder and
        // could be taken for one left by the stopped run.
        QVERIFY(QFile::remove(done.result.outputPath));
        const JobRun stopped = run(r, false);
        QVERIFY(!stopped.result.success);
        QCOMPARE(stopped.result.message, QStringLiteral("用户已取消"));
        QVERIFY(!QFileInfo::exists(stopped.result.outputPath));
    }
};

// Q_OBJECT is used in a .cpp file here, so the generated moc code has to be included after the
// class for the test slots to be found.
QTEST_MAIN(TestImageJobs)
#include "test_image_jobs.moc"
