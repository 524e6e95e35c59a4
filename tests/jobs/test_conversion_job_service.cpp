#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "jobs/conversion_job_service.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Varnethert;

class TestConversionJobService : public QObject {
    Q_OBJECT

private slots:
    void rejectsRequestsWithoutPaths_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("outputDir");
        QTest::newRow("no input") << QString() << QStringLiteral("/tmp");
        QTest::newRow("no output folder") << QStringLiteral("/tmp/a.pdf") << QString();
        QTest::newRow("neither") << QString() << QString();
    }

    void rejectsRequestsWithoutPaths()
    {
        QFETCH(QString, input);
        QFETCH(QString, outputDir);
        ConversionJobRequest request;
        request.type = 10;
        request.inputPath = input;
        request.outputDir = outputDir;
        bool progressed = false;
        const ConversionJobResult result = conversionJobService().runJob(
            request, [&](int) { progressed = true; }, {}, nullptr, nullptr);
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("输入或输出路径无效"));
        QVERIFY(result.outputPath.isEmpty());
        QVERIFY(!progressed);
    }

    void rejectsKindsOutsideTheCatalogue_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("unassigned 16") << 16;
        QTest::newRow("past the end") << 26;
        QTest::newRow("negative") << -1;
    }

    void rejectsKindsOutsideTheCatalogue()
    {
        QFETCH(int, type);
        ConversionJobRequest request;
        request.type = type;
        request.inputPath = QStringLiteral("/tmp/in.pdf");
        request.outputDir = QStringLiteral("/tmp");
        const ConversionJobResult result =
            conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("不支持的转换类型"));
        QVERIFY(result.outputPath.isEmpty());
    }

    // A named pipe would block the batch: it is refused in the user's words.
    void refusesInputsThatAreNoRegularFile()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("stream.pdf"));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        ConversionJobRequest request;
        request.type = 10;
        request.inputPath = pipe;
        request.outputDir = dir.path();
        const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("无法读取文件：不是普通文件"));
    }
};

QTEST_GUILESS_MAIN(TestConversionJobService)
#include "test_conversion_job_service.moc"
