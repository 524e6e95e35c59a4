// PDF to Word with the outside script beside the built-in converter: which
// engine runs when, how often the script runs, what the user reads when both
// fail, and that a stop keeps the script from starting or ends it.

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "jobs/conversion_job_service.h"
#include "platform/process/process_group.h"
#include "support/fake_programs.h"
#include "support/test_files.h"
#include "support/pdf_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Varnethert;
using FakePrograms::EnvironmentGuard;

namespace {

// A file that cannot be opened counts as 0 lines, so a script that never ran, and so never made
// its runs file, reads as zero runs.
int linesIn(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
}

// What the built-in converter says about the damaged fixture. It is expected alone when the script
// stays out, and as the first half of the message when both engines fail.
const QString kDamaged = QStringLiteral("不是有效的 PDF，或文件已损坏");

// The fake script in `mode`, run by /bin/sh; its runs are counted in, and its
// helper's pid written to, files of `folder`.
void useFakeScript(EnvironmentGuard& env, const QString& mode, const QTemporaryDir& folder)
{
    env.set("KALEMBRITE_PDF2DOCX_PYTHON", QStringLiteral("/bin/sh"));
    env.set("KALEMBRITE_PDF2DOCX_SCRIPT", FakePrograms::fakePdf2docxScript());
    env.set("FAKE_SCRIPT_MODE", mode);
    // Lies in the test's own output folder, which is new for each run, so the count starts at
    // zero.
    env.set("FAKE_RUNS_FILE", folder.filePath(QStringLiteral("runs.txt")));
    env.set("FAKE_PID_FILE", folder.filePath(QStringLiteral("helper.pid")));
}

ConversionJobRequest wordRequest(const QString& input, const QTemporaryDir& out)
{
    ConversionJobRequest request;
    request.type = KalembriteKinds::PdfToWord;
    request.inputPath = input;
    request.outputDir = out.path();
    return request;
}

} // namespace

class TestPdfToWordEngineOrder : public QObject {
    Q_OBJECT

    QTemporaryDir fixtures;
    // Both paths are set once in initTestCase() and only read afterwards.
    QString validPdf;
    QString damagedPdf;

private slots:
    void initTestCase()
    {
        validPdf = fixtures.filePath(QStringLiteral("valid.pdf"));
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(2), validPdf));
        damagedPdf = fixtures.filePath(QStringLiteral("damaged.pdf"));
        QFile damaged(damagedPdf);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Starts with a PDF header but has no objects behind it, which makes the built-in
        // converter fail with kDamaged. The file is closed when the local QFile goes out of scope.
        damaged.write("%PDF-1.4\nthis is no PDF structure at all\n");
    }

    void engineOrder_data()
    {
        QTest::addColumn<bool>("prefer");
        QTest::addColumn<bool>("noFallback");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("scriptMode");
        QTest::addColumn<int>("scriptRuns");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        // Ends at "script failed:" because the test compares only the beginning.
        const QString both = QStringLiteral("内置转换失败：%1\n增强转换（pdf2docx）亦失败：script failed:").arg(kDamaged);
        // The script is set to fail here, and zero runs are expected: a good built-in result must
        // not start it at all.
        QTest::newRow("built-in succeeds") << false << false << false << "fail" << 0 << true << QString();
        QTest::newRow("built-in fails, script succeeds") << false << false << true << "write" << 1 << true << QString();
        QTest::newRow("both fail, built-in first") << false << false << true << "fail" << 1 << false << both;
        // The script would succeed if it were started, so the failure shows that the fallback was
        // really left out.
        QTest::newRow("no fallback") << false << true << true << "write" << 0 << false << kDamaged;
        QTest::newRow("script first and succeeds") << true << false << true << "write" << 1 << true << QString();
        QTest::newRow("script first fails, built-in succeeds") << true << false << false << "fail" << 1 << true << QString();
        // The script that failed first is not run again after the built-in.
        QTest::newRow("script first, both fail") << true << false << true << "fail" << 1 << false << both;
    }

    void engineOrder()
    {
        QFETCH(bool, prefer);
        QFETCH(bool, noFallback);
        QFETCH(bool, damaged);
        QFETCH(QString, scriptMode);
        QFETCH(int, scriptRuns);
        QFETCH(bool, success);
        QFETCH(QString, message);
        QTemporaryDir out;
        EnvironmentGuard env;
        useFakeScript(env, scriptMode, out);
        env.set("KALEMBRITE_PDF2DOCX_PREFER", prefer ? QStringLiteral("1") : QStringLiteral("0"));
        env.set("KALEMBRITE_PDF2DOCX_NO_FALLBACK", noFallback ? QStringLiteral("1") : QString());
        const ConversionJobRequest request = wordRequest(damaged ? damagedPdf : validPdf, out);
        QList<int> progress;
        const ConversionJobResult result =
            conversionJobService().runJob(request, [&](int percent) { progress << percent; }, {}, nullptr, nullptr);
        QCOMPARE(result.success, success);
        QVERIFY2(result.message.startsWith(message), qPrintable(result.message));
        // An empty expected text is a prefix of anything, so the check above proves nothing for
        // the successful rows. This one demands that their message is empty.
        QCOMPARE(result.message.isEmpty(), message.isEmpty());
        // The output path is filled in for the failing rows as well: damaged.pdf gives
        // damaged.docx in the output folder.
        QCOMPARE(result.outputPath, out.filePath(QFileInfo(request.inputPath).completeBaseName() + ".docx"));
        QCOMPARE(linesIn(out.filePath(QStringLiteral("runs.txt"))), scriptRuns);
        QVERIFY2(TestFiles::isSteadyProgress(progress, success), qPrintable(QDebug::toString(progress)));
    }

    // The callback says stop from its first call. The built-in converter still reports its own
    // failure, and that message stays; the script, which would have succeeded, must not run after
    // it.
    void stopKeepsTheScriptFromStarting()
    {
        QTemporaryDir out;
        EnvironmentGuard env;
        useFakeScript(env, QStringLiteral("write"), out);
        // With the preference set the script would come first, and this test is about the step
        // after the built-in converter.
        env.unset("KALEMBRITE_PDF2DOCX_PREFER");
        const ConversionJobResult result =
            conversionJobService().runJob(wordRequest(damagedPdf, out), {}, [] { return false; }, nullptr, nullptr);
        QVERIFY(!result.success);
        QCOMPARE(result.message, kDamaged);
        QCOMPARE(linesIn(out.filePath(QStringLiteral("runs.txt"))), 0);
    }

    void stopDuringThePreferredScriptEndsItAndSkipsTheBuiltIn()
    {
        QTemporaryDir out;
        EnvironmentGuard env;
        useFakeScript(env, QStringLiteral("hang"), out);
        const QString pidFile = out.filePath(QStringLiteral("helper.pid"));
        env.set("KALEMBRITE_PDF2DOCX_PREFER", QStringLiteral("1"));
        QList<int> progress;
        // The PDF is valid, so the built-in converter would succeed if it were tried. A failed
        // result therefore shows that the stop ended the whole job and not just the script.
        const ConversionJobResult result = conversionJobService().runJob(
            wordRequest(validPdf, out), [&](int percent) { progress << percent; },
            [&] { return FakePrograms::waitForPidFile(pidFile) == 0; }, nullptr, nullptr);
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("PDF 增强转换超时或已取消"));
        // The single value comes from the script's turn; a built-in run would have added more.
        QCOMPARE(progress, QList<int>{30});
        QVERIFY(!PlatformProcess::isProcessRunning(FakePrograms::waitForPidFile(pidFile)));
        QCOMPARE(linesIn(out.filePath(QStringLiteral("runs.txt"))), 1);
        // Hidden files are listed so that a half-written output would show. The parentheses keep
        // the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("helper.pid"), QStringLiteral("runs.txt")}));
    }
};

QTEST_GUILESS_MAIN(TestPdfToWordEngineOrder)
#include "test_pdf_to_word_engine_order.moc"
