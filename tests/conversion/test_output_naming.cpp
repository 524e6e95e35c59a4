/*
 * Checks how a conversion job's output paths are built, and when such a path is in fact the job's
 * own input file. Table-driven tests build a request from an input path and a folder, pass it to
 * outputPathFor and compressedOutputPathFor, and compare the exact strings. The guard
 * outputNamesInput is tried on made-up paths first, then on real files and links in a temporary
 * directory. The tests share no state, so they can run alone or in any order.
 */
#include <QtTest>

#include <QTemporaryDir>

#include <unistd.h>

#include "conversion/output_naming.h"

using namespace Varnethert;

namespace {

// Sets only the two paths; a test about repeated names fills batchReservedPaths on the returned
// request itself.
ConversionJobRequest requestFor(const QString& input, const QString& outputDir)
{
    ConversionJobRequest request;
    request.inputPath = input;
    request.outputDir = outputDir;
    return request;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // write() returns -1 on error and less than the size when cut short, so both count as failure.
    // The local QFile closes on return, which puts the bytes on disk before the caller goes on.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestOutputNaming : public QObject {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("outputDir");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("compressed");
        // Only the part after the last dot is exchanged: report.final.pdf keeps "report.final",
        // and "_compressed" goes between that base and the new extension.
        QTest::newRow("last suffix only") << "E:/in/report.final.pdf" << "E:/out" << "docx"
                                          << "E:/out/report.final.docx"
                                          << "E:/out/report.final_compressed.docx";
        // With no dot in the name the whole of it is the base, and the extension is simply added.
        QTest::newRow("no suffix") << "/in/notes" << "/out" << "txt" << "/out/notes.txt"
                                   << "/out/notes_compressed.txt";
        // The folder is used exactly as given.
        QTest::newRow("folder unchanged") << "/in/a.jpg" << "/out/./x/" << "png"
                                          << "/out/./x//a.png" << "/out/./x//a_compressed.png";
        QTest::newRow("chinese name") << "/in/报告.docx" << "/out" << "pdf" << "/out/报告.pdf"
                                      << "/out/报告_compressed.pdf";
    }

    void names()
    {
        QFETCH(QString, input);
        QFETCH(QString, outputDir);
        QFETCH(QString, extension);
        const ConversionJobRequest request = requestFor(input, outputDir);
        // QTEST compares with the column of that name in the current row, which is why the two
        // expected columns are not fetched above.
        QTEST(outputPathFor(request, extension), "plain");
        QTEST(compressedOutputPathFor(request, extension), "compressed");
    }

    // What earlier jobs of the batch wrote is never handed out again; the
    // comparison ignores letter case and spelling, as the file system would.
    void batchNamesNeverRepeat_data()
    {
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("compressed");
        QTest::newRow("first of its name") << QStringList{"/out/other.docx"} << "/out/report.docx"
                                           << "/out/report_compressed.docx";
        // The two names are counted apart: report.docx is taken, so the plain name moves to (2),
        // while report_compressed.docx is still free and stays without a number.
        QTest::newRow("second") << QStringList{"/out/report.docx"} << "/out/report (2).docx"
                                << "/out/report_compressed.docx";
        // "/out/./REPORT.docx" takes the bare name and "/out//report (2).docx" the second, so the
        // plain name ends at (3). The compressed name has one earlier use and ends at (2).
        QTest::newRow("third, other spelling")
            << QStringList{"/out/./REPORT.docx", "/out//report (2).docx", "/out/report_compressed.docx"}
            << "/out/report (3).docx" << "/out/report_compressed (2).docx";
    }

    void batchNamesNeverRepeat()
    {
        QFETCH(QStringList, written);
        ConversionJobRequest request = requestFor("/b/report.pdf", "/out");
        // Input and folder are the same for each row, so differences in the expected names come
        // from this list alone.
        request.batchReservedPaths = written;
        QTEST(outputPathFor(request, "docx"), "plain");
        QTEST(compressedOutputPathFor(request, "docx"), "compressed");
    }

    void guardOnPathsAlone_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("same");
        QTest::newRow("identical") << "/nowhere/in/a.jpg" << "/nowhere/in/a.jpg" << true;
        // "x/.." cancels out in the text of the path, so the folder x need not exist for the two
        // to match.
        QTest::newRow("dot segments") << "/nowhere/in/a.jpg" << "/nowhere/in/./x/../a.jpg" << true;
        QTest::newRow("double slash") << "/nowhere/in/b.mp3" << "/nowhere/in//b.mp3" << true;
        // Letter case is ignored in the folder part as well as in the file name: both "In" and
        // "A.JPG" differ here.
        QTest::newRow("letter case") << "/nowhere/In/A.JPG" << "/nowhere/in/a.jpg" << true;
        QTest::newRow("other extension") << "/nowhere/in/a.jpg" << "/nowhere/in/a.png" << false;
        QTest::newRow("compressed name") << "/nowhere/in/a.jpg" << "/nowhere/in/a_compressed.jpg"
                                         << false;
        QTest::newRow("other folder") << "/nowhere/in/a.jpg" << "/nowhere/out/a.jpg" << false;
        // An empty output path must count as different from the input, not as a match.
        QTest::newRow("empty output") << "/nowhere/in/a.jpg" << "" << false;
    }

    void guardOnPathsAlone()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QTEST(outputNamesInput(input, output), "same");
    }

    void guardSeesRelativePathsAsAbsolute()
    {
        // Built from the current directory of the process, the base for relative paths, so the
        // result does not depend on where the test is started.
        const QString absolute = QDir::current().absoluteFilePath(QStringLiteral("x/clip.mp4"));
        QVERIFY(outputNamesInput(QStringLiteral("x/clip.mp4"), absolute));
    }

    // An image converted to its own format in its own folder, and an audio
    // file compressed in its own folder, both name the input itself.
    void jobsInTheInputFolderNameTheInput()
    {
        const ConversionJobRequest image = requestFor(QStringLiteral("E:/in/a.jpg"),
                                                      QStringLiteral("E:/in"));
        // The naming does not steer around the input: folder E:/in and extension jpg give
        // E:/in/a.jpg again. It is the guard that tells the caller so.
        QVERIFY(outputNamesInput(image.inputPath, outputPathFor(image, QStringLiteral("jpg"))));
        const ConversionJobRequest audio = requestFor(QStringLiteral("E:/in/b.mp3"),
                                                      QStringLiteral("E:/in"));
        QVERIFY(outputNamesInput(audio.inputPath, outputPathFor(audio, QStringLiteral("mp3"))));
    }

    void guardSeesOtherNamesOfAnExistingFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath(QStringLiteral("in/photo.jpg"));
        // QFile does not create missing folders, so "in" has to exist before the input is written.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("in"))));
        QVERIFY(writeFile(input, "not really a jpeg"));

        // A symbolic link to the input file.
        const QString fileLink = dir.filePath(QStringLiteral("link.jpg"));
        QVERIFY(QFile::link(input, fileLink));
        QVERIFY(outputNamesInput(input, fileLink));
        // The link can be on either side, so both argument orders are checked.
        QVERIFY(outputNamesInput(fileLink, input));

        // An output folder that is a link to the input's folder.
        const QString folderLink = dir.filePath(QStringLiteral("out"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("in")), folderLink));
        const ConversionJobRequest request = requestFor(input, folderLink);
        QVERIFY(outputNamesInput(input, outputPathFor(request, QStringLiteral("jpg"))));
        // Same linked folder, but photo.png is another name and no such file exists, so it must
        // not be taken for the input.
        QVERIFY(!outputNamesInput(input, outputPathFor(request, QStringLiteral("png"))));

        // A hard link is a second name of the same file too.
        const QString hardLink = dir.filePath(QStringLiteral("hard.jpg"));
        // QFile::link makes symbolic links on Unix, so the hard link needs the POSIX call, with
        // both names in the file system's own encoding. A hard link has no target to follow:
        // resolving paths is not enough to see that the two names are one file.
        QVERIFY(::link(QFile::encodeName(input).constData(),
                       QFile::encodeName(hardLink).constData()) == 0);
        QVERIFY(outputNamesInput(input, hardLink));

        // A different existing file is not the input.
        const QString other = dir.filePath(QStringLiteral("other.jpg"));
        // The bytes are the same as the input's on purpose: equal content must not make two files
        // count as one.
        QVERIFY(writeFile(other, "not really a jpeg"));
        QVERIFY(!outputNamesInput(input, other));
    }

    void failureCarriesNoOutputPath()
    {
        const ConversionJobResult result = invalidPathFailure();
        QCOMPARE(result.success, false);
        QVERIFY(result.outputPath.isEmpty());
        QCOMPARE(result.message, QStringLiteral("输入或输出路径无效"));
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestOutputNaming)
#include "test_output_naming.moc"
