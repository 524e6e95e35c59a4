/*
 * Sends requests that must fail through conversionJobService().runJob and checks what the user is
 * told. The slots cover missing paths, kinds outside the catalogue, files that are empty, damaged
 * or password-protected, and inputs that are not regular files. Most compare the exact message,
 * and several also check that no progress was reported or no output path returned. Inputs are
 * written to temporary directories when a slot needs a real file, so the outcome does not depend
 * on the machine's own documents.
 */
#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "jobs/conversion_job_service.h"
#include "support/test_files.h"
#include "support/testing_env.h"

#include <QDir>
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
        // A kind the catalogue has, so the paths are the only thing wrong with the request.
        request.type = 10;
        request.inputPath = input;
        request.outputDir = outputDir;
        // Set by the progress callback; it must stay false because the request is refused before
        // any work starts.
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
        // 16 is the gap inside the range; 26 and -1 lie just beyond its ends.
        QTest::newRow("unassigned 16") << 16;
        QTest::newRow("past the end") << 26;
        QTest::newRow("negative") << -1;
    }

    void rejectsKindsOutsideTheCatalogue()
    {
        QFETCH(int, type);
        ConversionJobRequest request;
        request.type = type;
        // Both paths are filled in so that the request gets past the check for empty paths and the
        // kind is what it fails on.
        request.inputPath = QStringLiteral("/tmp/in.pdf");
        request.outputDir = QStringLiteral("/tmp");
        const ConversionJobResult result =
            conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("不支持的转换类型"));
        QVERIFY(result.outputPath.isEmpty());
    }

    // Inputs no engine can convert are told apart before an engine runs:
    // the row says what is wrong with the file, nothing is written and no
    // outside program starts.
    void unconvertibleInputsSayWhy_data()
    {
        using KK = KalembriteKinds;
        // Kinds are stored as int, the type of the request's field, which is why the rows cast the
        // enum values.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        const QString protectedText = QStringLiteral("文件受密码保护，无法转换");
        const QString emptyText = QStringLiteral("文件为空（0 字节），无法转换");
        const QByteArray word = TestFiles::bytes(TestEnv::dataDir() + QStringLiteral("/protected/protected.docx"));
        const QByteArray book = TestFiles::bytes(TestEnv::dataDir() + QStringLiteral("/protected/protected.xlsx"));
        const QByteArray deck = TestFiles::bytes(TestEnv::dataDir() + QStringLiteral("/protected/protected.pptx"));
        // The samples must begin with the compound-file signature. This also catches a sample that
        // could not be read: its empty bytes would turn the rows below into tests of empty files.
        QVERIFY(word.startsWith("\xD0\xCF\x11\xE0") && book.startsWith("\xD0\xCF\x11\xE0")
                && deck.startsWith("\xD0\xCF\x11\xE0"));
        // The same bytes go through several kinds, since the answer has to be the same whichever
        // conversion was asked for.
        QTest::newRow("protected Word to PDF") << int(KK::WordToPdf) << "机密.docx" << word << protectedText;
        QTest::newRow("protected Word to HTML") << int(KK::WordToHtml) << "report.docx" << word << protectedText;
        QTest::newRow("protected Word to Excel") << int(KK::WordToExcel) << "report.docx" << word << protectedText;
        QTest::newRow("protected Excel to PDF") << int(KK::ExcelToPdf) << "book.xlsx" << book << protectedText;
        QTest::newRow("protected Excel to Word") << int(KK::ExcelToWord) << "book.xlsx" << book << protectedText;
        QTest::newRow("protected PowerPoint to PDF") << int(KK::PptToPdf) << "deck.pptx" << deck << protectedText;
        QTest::newRow("protected PowerPoint to Word") << int(KK::PptToWord) << "deck.pptx" << deck << protectedText;
        // The protection goes by the contents, not by the name.
        QTest::newRow("protected workbook named .docx") << int(KK::WordToPdf) << "book.docx" << book << protectedText;
        // Bytes that are no package at all would be printed as text.
        QByteArray noise;
        // Fixed noise, the same on every run: it starts 0D FC EB, which is neither a ZIP nor a
        // compound-file signature. The factor is odd, so all 256 byte values occur. The largest
        // product, 2999 * 7919, is about 23.7 million and fits in an int.
        for (int i = 0; i < 3000; ++i)
            noise.append(char((i * 7919 + 13) % 256));
        const QString damagedText = QStringLiteral("文件不完整或已损坏");
        QTest::newRow("damaged Word to PDF") << int(KK::WordToPdf) << "报告.docx" << noise << damagedText;
        QTest::newRow("damaged Excel to PDF") << int(KK::ExcelToPdf) << "book.xlsx" << noise << damagedText;
        // Zeros are not the same as empty: 2048 of them must be reported as damage, not as a file
        // of 0 bytes.
        QTest::newRow("zeroed PowerPoint to PDF") << int(KK::PptToPdf) << "deck.pptx" << QByteArray(2048, '\0')
                                                  << damagedText;
        QTest::newRow("empty Word file") << int(KK::WordToPdf) << "empty.docx" << QByteArray() << emptyText;
        // The check for emptiness is not limited to Office files; a PDF, a picture, a video and a
        // song get the same words.
        QTest::newRow("empty PDF") << int(KK::PdfToWord) << "empty.pdf" << QByteArray() << emptyText;
        QTest::newRow("empty picture") << int(KK::ImageToImage) << "empty.png" << QByteArray() << emptyText;
        QTest::newRow("empty video") << int(KK::VideoToVideo) << "empty.mp4" << QByteArray() << emptyText;
        QTest::newRow("empty song") << int(KK::AudioCompress) << "empty.mp3" << QByteArray() << emptyText;
    }

    void unconvertibleInputsSayWhy()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        // Input and output have separate folders, new for each row, so whatever turns up in the
        // output folder was put there by the job.
        QTemporaryDir in;
        QTemporaryDir out;
        const QString input = in.filePath(name);
        QVERIFY(TestFiles::write(input, content));
        ConversionJobRequest request;
        request.type = kind;
        request.inputPath = input;
        request.outputDir = out.path();
        QList<int> progress;
        const ConversionJobResult result =
            conversionJobService().runJob(request, [&](int percent) { progress << percent; }, {}, nullptr, nullptr);
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        QVERIFY(progress.isEmpty());
        // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
        // would be noticed.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        // The source has to be byte for byte what was written, even after a refusal.
        QCOMPARE(TestFiles::bytes(input), content);
    }

    // An old binary Office file is a compound file too; only the encrypted
    // package of a newer one is taken for a password.
    void compoundFilesWithoutAnEncryptedPackageAreNotProtected()
    {
        QTemporaryDir in;
        const QString input = in.filePath(QStringLiteral("notes.docx"));
        QByteArray header(512, '\0');
        // Eight bytes replace eight, so the header stays 512 bytes long. Apart from the signature
        // the file is zeros and names no encrypted package.
        header.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
        QVERIFY(TestFiles::write(input, header + QByteArray(512, '\0')));
        ConversionJobRequest request;
        request.type = KalembriteKinds::WordToHtml;
        request.inputPath = input;
        QTemporaryDir out;
        request.outputDir = out.path();
        const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY(!result.success);
        // The conversion still has to fail, but the wording is left open; only the password
        // message is ruled out.
        QVERIFY2(result.message != QStringLiteral("文件受密码保护，无法转换"), qPrintable(result.message));
    }

    // A named pipe would block the batch: it is refused in the user's words.
    void refusesInputsThatAreNoRegularFile()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("stream.pdf"));
        // Opening a pipe to read waits for a writer, and none comes here, so a service that opened
        // the file before checking its type would hang this slot.
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        ConversionJobRequest request;
        request.type = 10;
        // The name ends in .pdf, so the extension gives no hint and the type of the file itself
        // has to be looked at.
        request.inputPath = pipe;
        request.outputDir = dir.path();
        const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("无法读取文件：不是普通文件"));
    }
};

// Starts only a QCoreApplication, so these slots run without a display.
QTEST_GUILESS_MAIN(TestConversionJobService)
#include "test_conversion_job_service.moc"
