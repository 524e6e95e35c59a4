// PDF to Word through the job service: the request checks that guard the
// user's files, the failures a user meets (wrong password, damaged file),
// the published converter that a stop reaches, and the progress the page sees.

#include "conversion/base_converter.h"
#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "jobs/conversion_job_service.h"
#include "conversion/convert_kinds.h"
#include "support/testing_env.h"
#include "support/word_fixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Varnethert;

namespace {

// Gives an empty array when the file cannot be read, which never equals a real digest of 32 bytes.
QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Counts packages in the system's temporary folder, which other runs share. Callers therefore
// compare the list before and after a job instead of expecting it to be empty.
QStringList leftoverPackages()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("km_*.tmp.zip")}, QDir::Files);
}

ConversionJobRequest wordRequest(const QString& input, const QString& outputDir)
{
    ConversionJobRequest request;
    request.type = KalembriteKinds::PdfToWord;
    request.inputPath = input;
    request.outputDir = outputDir;
    // The flow writer: its documents hold their text as plain paragraphs
    // and a page break after every page, which is what these tests read.
    request.pdfToWordMode = 0;
    return request;
}

} // namespace

class TestPdfToWordJob : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // When a check in initTestCase() fails, QtTest runs none of the test functions, so a
        // missing fixture is reported here by name and not as a row of odd conversion errors.
        QVERIFY2(!WordFixtures::pdf(QStringLiteral("pages"), 10).isEmpty(), "10-page fixture");
        QVERIFY2(!WordFixtures::encryptedPdf().isEmpty(), "encrypted fixture");
        QVERIFY(!WordFixtures::damagedPdf().isEmpty());
    }

    void failuresNameTheCauseAndTouchNoFile_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("outputPathKept");
        // A wrong password and a missing one give the same message.
        QTest::newRow("wrong password") << WordFixtures::encryptedPdf() << QStringLiteral("not-it")
                                        << QStringLiteral("PDF 已加密，请输入正确密码") << true;
        QTest::newRow("no password") << WordFixtures::encryptedPdf() << QString()
                                     << QStringLiteral("PDF 已加密，请输入正确密码") << true;
        QTest::newRow("damaged file") << WordFixtures::damagedPdf() << QString()
                                      << QStringLiteral("不是有效的 PDF，或文件已损坏") << true;
        // Refused before an output name can be derived, so unlike the other rows the result
        // carries no output path.
        QTest::newRow("empty input path") << QString() << QString()
                                          << QStringLiteral("输入或输出路径无效") << false;
    }

    void failuresNameTheCauseAndTouchNoFile()
    {
        QFETCH(QString, input);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(bool, outputPathKept);
        QTemporaryDir out;
        const QByteArray before = input.isEmpty() ? QByteArray() : fileDigest(input);
        const QStringList packagesBefore = leftoverPackages();
        ConversionJobRequest request = wordRequest(input, out.path());
        request.pdfPassword = password;
        // The job puts its running converter here so that another party can stop it, and the mutex
        // guards the pointer.
        IConverter* slot = nullptr;
        QMutex mutex;
        const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, &slot, &mutex);
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        QCOMPARE(result.outputPath.isEmpty(), !outputPathKept);
        // The pointer must be cleared by the time runJob() returns; a stop sent later would
        // otherwise reach a converter that is gone.
        QVERIFY(slot == nullptr);
        QCOMPARE(QDir(out.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QCOMPARE(leftoverPackages(), packagesBefore);
        // The user's PDF must be the same byte for byte after a failed job.
        if (!input.isEmpty())
            QCOMPARE(fileDigest(input), before);
    }

    void outputNamingTheInputIsRefused()
    {
        // A PDF that happens to be called report.docx would be replaced by
        // its own conversion.
        QTemporaryDir dir;
        // The output name is the input's base name plus .docx in the output folder. With that
        // folder being the input's own, report.docx maps onto itself.
        const QString input = dir.filePath(QStringLiteral("report.docx"));
        QVERIFY(QFile::copy(WordFixtures::pdf(QStringLiteral("pages"), 10), input));
        const QByteArray before = fileDigest(input);
        IConverter* slot = nullptr;
        QMutex mutex;
        bool progressed = false;
        const ConversionJobResult result = conversionJobService().runJob(
            wordRequest(input, dir.path()), [&](int) { progressed = true; }, {}, &slot, &mutex);
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("输入或输出路径无效"));
        QVERIFY(result.outputPath.isEmpty());
        // No progress means the request was turned down before any conversion work was reported.
        QVERIFY(!progressed);
        QCOMPARE(fileDigest(input), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.docx")});
    }

    void encryptedFileOpensWithItsPassword()
    {
        QTemporaryDir out;
        ConversionJobRequest request = wordRequest(WordFixtures::encryptedPdf(), out.path());
        request.pdfPassword = WordFixtures::encryptedPdfPassword();
        request.pdfToWordMode = 0; // body paragraphs, which the probe reads
        const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY2(result.success, qPrintable(result.message));
        const WordFixtures::DocxProbe probe = WordFixtures::probeDocx(result.outputPath);
        QVERIFY2(probe.opened, qPrintable(probe.error));
        // A file that opens is not enough: the text shows that the pages were really decrypted.
        QVERIFY(probe.text().contains(QStringLiteral("Annual Results Overview")));
    }

    void progressStaysInTheMappedRangeAndTheSlotIsPublished_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("preferScript");
        QTest::newRow("layout mode") << 1 << false;
        QTest::newRow("flow mode") << 0 << false;
        // Without the script the preference changes nothing.
        QTest::newRow("script preferred but absent") << 1 << true;
    }

    void progressStaysInTheMappedRangeAndTheSlotIsPublished()
    {
        QFETCH(int, mode);
        QFETCH(bool, preferScript);
        if (preferScript)
            qputenv("KALEMBRITE_PDF2DOCX_PREFER", "1");
        // Runs on every way out, including the early return of a failing check, so the preference
        // cannot leak into the following rows and tests.
        const auto restore = qScopeGuard([] { qunsetenv("KALEMBRITE_PDF2DOCX_PREFER"); });
        QTemporaryDir out;
        ConversionJobRequest request = wordRequest(WordFixtures::pdf(QStringLiteral("pages"), 10), out.path());
        request.pdfToWordMode = mode;
        IConverter* slot = nullptr;
        QMutex mutex;
        QList<int> values;
        bool publishedDuringJob = true;
        const ConversionJobResult result = conversionJobService().runJob(
            request,
            [&](int percent) {
                values << percent;
                // The callback takes the same mutex that guards the slot, so the job must not hold
                // it while it reports progress, or this lock would never be granted.
                QMutexLocker lock(&mutex);
                // Once false it stays false, so a single report without a published converter
                // fails the test.
                publishedDuringJob = publishedDuringJob && slot != nullptr;
            },
            [] { return true; }, &slot, &mutex);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.outputPath,
                 out.path() + QLatin1Char('/') + QFileInfo(request.inputPath).completeBaseName()
                     + QStringLiteral(".docx"));
        QVERIFY(QFileInfo::exists(result.outputPath));
        QVERIFY(slot == nullptr);
        QVERIFY(publishedDuringJob);
        // The starting value and a step for each of the ten pages make eleven.
        QVERIFY(values.size() >= 11);
        // The converter's 0 to 100 % is mapped to 20 to 90 for the page, as 20 + 0.7 * percent: 0
        // gives 20, 20 gives 34 and 100 gives 90.
        QCOMPARE(values.first(), 20);
        QVERIFY(values.last() >= 90);
        // Values may repeat but must not go back.
        for (int i = 0; i < values.size(); ++i) {
            QVERIFY2(values[i] >= 20 && values[i] <= 90, qPrintable(QString::number(values[i])));
            if (i > 0)
                QVERIFY(values[i] >= values[i - 1]);
        }
    }

    void pageRangeConvertsOnlyItsPages()
    {
        QTemporaryDir out;
        ConversionJobRequest request = wordRequest(WordFixtures::pdf(QStringLiteral("pages"), 10), out.path());
        // Pages count from 1 and both ends belong to the range, so 3 to 5 is three pages.
        request.startPage = 3;
        request.endPage = 5;
        const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY2(result.success, qPrintable(result.message));
        const WordFixtures::DocxProbe probe = WordFixtures::probeDocx(result.outputPath);
        QVERIFY2(probe.opened, qPrintable(probe.error));
        // Three pages have two breaks between them.
        QCOMPARE(probe.pageBreaks, 2);
        const QString text = probe.text();
        // The newline after the number keeps "Chapter 1" from being found inside "Chapter 10".
        for (int chapter = 1; chapter <= 10; ++chapter)
            QCOMPARE(text.contains(QStringLiteral("Chapter %1\n").arg(chapter)), chapter >= 3 && chapter <= 5);
        // Three pages are enough to recognise the running header.
        QVERIFY(!text.contains(WordFixtures::runningHeaderText()));
    }

    void stopAfterSecondPageLeavesNoDocument()
    {
        QTemporaryDir out;
        IConverter* slot = nullptr;
        QMutex mutex;
        int stopsSent = 0;
        // The converter reports page 2 of 10 as 20 %, which the job maps to 34.
        auto progress = [&](int percent) {
            // Acts on the first report of 34 or more and ignores later ones, so exactly one stop
            // is sent.
            if (percent < 34 || stopsSent)
                return;
            // Holding the mutex while the flag is set keeps the job from withdrawing the converter
            // between the null check and the write.
            QMutexLocker lock(&mutex);
            if (slot) {
                slot->cancelled = true;
                ++stopsSent;
            }
        };
        ConversionJobRequest request = wordRequest(WordFixtures::pdf(QStringLiteral("pages"), 10), out.path());
        request.pdfToWordMode = 0;
        // The go-on callback is left empty, so the flag on the published converter is the only way
        // this job can be stopped.
        const ConversionJobResult result = conversionJobService().runJob(request, progress, {}, &slot, &mutex);
        // Without this check, a job that failed before page 2 could be mistaken for one that was
        // stopped.
        QCOMPARE(stopsSent, 1);
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("转换已取消"));
        QVERIFY(slot == nullptr);
        // Two chapters of ten would pass for the document.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

// Runs without a display, on a QCoreApplication.
QTEST_GUILESS_MAIN(TestPdfToWordJob)
#include "test_pdf_to_word_job.moc"
