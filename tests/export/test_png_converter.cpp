// PDF to images: file names and formats through the job service, the
// quality levels' resolutions, merging with its fall-back to page files, the
// white background of JPEG, and a stopped run's files.

#include "conversion/convert_kinds.h"
#include "export/page_image_files.h"
#include "export/png_converter.h"

#include "support/job_requests.h"
#include "support/pdf_fixtures.h"
#include "support/testing_env.h"
#include "support/word_fixtures.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace Varnethert;

namespace {

// Pages of the given sizes in points, each painted black all over.
QString blackPagesPdf(const QString& key, const QList<QSizeF>& sizes)
{
    // The file name carries the key but not the sizes, so calls with different page sizes need
    // different keys. The strips test puts the page count in its key, which gives 22, 6 and 5
    // pages a file each.
    return TestEnv::cachedFixture(QStringLiteral("png-v1-%1.pdf").arg(key), [&](const QString& path) {
        QJsonArray pages;
        // The content stream sets the fill colour to black and fills one rectangle from the page's
        // origin with the page's own width and height. White in a rendered image therefore comes
        // from the converter and not from the page.
        for (const QSizeF& size : sizes)
            pages.append(QJsonObject{{"width", size.width()},
                                     {"height", size.height()},
                                     {"content", QStringLiteral("0 0 0 rg 0 0 %1 %2 re f").arg(size.width()).arg(size.height())}});
        return PdfFixtures::write(QJsonObject{{"pages", pages}}, path);
    });
}

QString numberedPdf()
{
    // Ten pages of 144 x 144 pt, two inches a side: 144 pixels at 72 dpi and 300 at 150 dpi.
    return TestEnv::cachedFixture(QStringLiteral("png-v1-ten.pdf"), [](const QString& path) {
        return PdfFixtures::write(PdfFixtures::numberedPages(10, 144, 144), path);
    });
}

ConversionJobResult convertJob(const QString& pdf, const QString& outputDir, const QString& format, int quality,
                               bool merge = false)
{
    // This path takes a quality level and an output folder and leaves the resolution and the file
    // names to the job service; convertDirect sets the dpi and the base file name itself.
    ConversionJobRequest request = JobRequests::forFile(KalembriteKinds::PdfToImage, pdf, outputDir);
    request.outputFormat = format;
    request.qualityLevel = quality;
    request.mergePages = merge;
    return JobRequests::run(request);
}

ConvertResult convertDirect(const QString& pdf, const QString& outputPath, bool merge, double dpi = 150)
{
    // The output path works as a pattern and not as the final name: a4.png becomes a4_page001.png
    // and so on, or a4_merged.png when the pages are merged. The empty last argument means no
    // progress callback.
    PngConverter converter;
    ConvertOptions options;
    options.dpi = dpi;
    options.mergePages = merge;
    return converter.convert(pdf, outputPath, options, {});
}

QStringList filesIn(const QString& folder)
{
    // Hidden files are listed too, so a leftover whose name starts with a dot also shows up in the
    // comparisons. Sorting by name lets callers compare the list directly, without sorting it
    // themselves.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// "name FORMAT WxH" per file as PIL reads it.
QStringList pilFormats(const QString& folder)
{
    // Image.open reads little more than the header, so load() is needed to decode the pixels and
    // make a truncated file fail. PIL tells the format from the content, which lets a test see
    // when the extension and the data differ.
    const auto out = TestEnv::runPythonCode(QStringLiteral("import os, sys\nfrom PIL import Image\n"
                                                           "for name in sorted(os.listdir(sys.argv[1])):\n"
                                                           "    image = Image.open(os.path.join(sys.argv[1], name))\n"
                                                           "    image.load()\n"
                                                           "    print(name, image.format, '%dx%d' % image.size)\n"),
                                            {folder});
    // A failed script is only logged here. The test still fails, since the lines of the files not
    // read are missing from the list its caller compares.
    if (!out.ok())
        qWarning("%s", out.standardError.constData());
    // Skipping empty parts makes an empty folder give an empty list and not a list of one empty
    // string.
    return QString::fromUtf8(out.standardOutput).trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestPngConverter : public QObject {
    Q_OBJECT

private slots:
    // When this check fails, Qt Test runs none of the test functions, so a missing fixture shows
    // up as one failure here and not as one in each test that converts it.
    void initTestCase() { QVERIFY(!WordFixtures::pdf(QStringLiteral("mixed")).isEmpty()); }

    void formatsGiveValidFilesUnderTheirExtensions_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("pilFormat");
        QTest::newRow("png") << "png" << "png" << "PNG";
        // An empty format falls back to PNG, both in the extension and in the data.
        QTest::newRow("empty") << "" << "png" << "PNG";
        QTest::newRow("jpg") << "jpg" << "jpg" << "JPEG";
        QTest::newRow("jpeg") << "jpeg" << "jpg" << "JPEG";
        QTest::newRow("bmp") << "bmp" << "bmp" << "BMP";
        QTest::newRow("tif") << "tif" << "tiff" << "TIFF";
        // The format is matched without regard to case, and the file gets the lower-case
        // extension.
        QTest::newRow("TIFF") << "TIFF" << "tiff" << "TIFF";
        QTest::newRow("webp") << "webp" << "webp" << "WEBP";
        // The gif name is kept for the file while its content is PNG, which is why the extension
        // and PIL's format are separate columns.
        QTest::newRow("gif holds PNG") << "gif" << "gif" << "PNG";
    }

    void formatsGiveValidFilesUnderTheirExtensions()
    {
        QFETCH(QString, format);
        QFETCH(QString, extension);
        QFETCH(QString, pilFormat);
        QTemporaryDir out;
        // Quality level 2 renders at 120 dpi: A4 as LibreOffice prints it
        // (595.3 x 841.9 pt) is 992 x 1403, the landscape page the other way.
        const ConversionJobResult result = convertJob(WordFixtures::pdf(QStringLiteral("mixed")), out.path(), format, 2);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(pilFormats(out.path()),
                 QStringList({QStringLiteral("word-v2-mixed_page001.%1 %2 992x1403").arg(extension, pilFormat),
                              QStringLiteral("word-v2-mixed_page002.%1 %2 1403x992").arg(extension, pilFormat)}));
    }

    void qualityLevelsChooseTheResolution_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QSize>("size");
        // Pixels are points times dpi over 72, rounded to the nearest: 595.3 x 300 / 72 = 2480.4
        // gives 2480, and 841.9 x 300 / 72 = 3507.9 gives 3508. Truncation would make the height
        // 3507.
        QTest::newRow("0: 300 dpi") << 0 << QSize(2480, 3508);
        QTest::newRow("1: 200 dpi") << 1 << QSize(1654, 2339);
        // Level 7 lies past the levels used elsewhere in these tests and gives the same 120 dpi as
        // level 2.
        QTest::newRow("7: 120 dpi") << 7 << QSize(992, 1403);
    }

    void qualityLevelsChooseTheResolution()
    {
        QFETCH(int, quality);
        QFETCH(QSize, size);
        QTemporaryDir out;
        const ConversionJobResult result = convertJob(WordFixtures::pdf(QStringLiteral("mixed")), out.path(), "bmp", quality);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(QImage(out.filePath(QStringLiteral("word-v2-mixed_page001.bmp"))).size(), size);
    }

    void a4At150DpiAndTenPagesNumberedFromOne()
    {
        QTemporaryDir out;
        QVERIFY(convertDirect(WordFixtures::pdf(QStringLiteral("mixed")), out.filePath(QStringLiteral("a4.png")), false)
                    .success);
        // 595.3 x 150 / 72 = 1240.2 and 841.9 x 150 / 72 = 1753.96, rounded to 1240 x 1754.
        QCOMPARE(QImage(out.filePath(QStringLiteral("a4_page001.png"))).size(), QSize(1240, 1754));
        QVERIFY(convertDirect(numberedPdf(), out.filePath(QStringLiteral("ten.png")), false).success);
        QStringList expected;
        // Numbers are padded to three digits, so page 10 sorts after page 9 and the name order of
        // filesIn is the page order.
        for (int i = 1; i <= 10; ++i)
            expected << QStringLiteral("ten_page%1.png").arg(i, 3, 10, QLatin1Char('0'));
        // The A4 pages written above are in the same folder, so the list is narrowed to the second
        // conversion's files first.
        QCOMPARE(filesIn(out.path()).filter(QStringLiteral("ten_")), expected);
    }

    void mergedPagesAreStackedAndCentred()
    {
        QTemporaryDir out;
        // 288, 384 and 288 pt wide at 150 dpi: 600, 800 and 600 pixels.
        const QString pdf = blackPagesPdf(QStringLiteral("three-widths"),
                                          {QSizeF(288, 144), QSizeF(384, 144), QSizeF(288, 144)});
        const ConvertResult result = convertDirect(pdf, out.filePath(QStringLiteral("stack.png")), true);
        QVERIFY2(result.success, qPrintable(result.message));
        // A merged run leaves the one merged file and no page files beside it.
        QCOMPARE(filesIn(out.path()), QStringList{QStringLiteral("stack_merged.png")});
        const QImage merged(out.filePath(QStringLiteral("stack_merged.png")));
        // The width is that of the widest page, 384 pt = 800 pixels, and the height is the sum of
        // three pages of 144 pt = 300 pixels.
        QCOMPARE(merged.size(), QSize(800, 900));
        // The 600-pixel pages are centred in 800, so they are black from x = 100 to 699. In the
        // first page's rows 50 is margin and 150 is page; in the third page's rows 750 is margin
        // on the right. Row 450 lies in the middle page, which fills the whole width, so x = 50 is
        // black there.
        QCOMPARE(merged.pixel(50, 150), qRgb(255, 255, 255));
        QCOMPARE(merged.pixel(150, 150), qRgb(0, 0, 0));
        QCOMPARE(merged.pixel(750, 750), qRgb(255, 255, 255));
        QCOMPARE(merged.pixel(50, 450), qRgb(0, 0, 0));
    }

    void mergedImagePastTheFormatsSideBecomesPageFiles_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("merged");
        // A 10 x 2000 pt page renders 3125 pixels high at 150 dpi (shrunk
        // from 4167 to the renderer's largest side).
        QTest::newRow("JPEG, 22 pages: 68,750 rows") << "jpg" << 22 << false;
        // A JPEG side ends at 65,535 pixels, which 22 x 3125 = 68,750 exceeds, while PNG can hold
        // that height. WebP ends at 16,383, so five pages (15,625) still merge and six (18,750) do
        // not.
        QTest::newRow("PNG, 22 pages") << "png" << 22 << true;
        QTest::newRow("WebP, 6 pages: 18,750 rows") << "webp" << 6 << false;
        QTest::newRow("WebP, 5 pages") << "webp" << 5 << true;
    }

    void mergedImagePastTheFormatsSideBecomesPageFiles()
    {
        QFETCH(QString, extension);
        QFETCH(int, pages);
        QFETCH(bool, merged);
        QTemporaryDir out;
        const QString pdf = blackPagesPdf(QStringLiteral("strips-%1").arg(pages), QList<QSizeF>(pages, QSizeF(10, 2000)));
        const ConvertResult result = convertDirect(pdf, out.filePath(QStringLiteral("strips.") + extension), true);
        // Falling back to page files counts as success, so the message and the success flag do not
        // tell the two outcomes apart; the files do.
        QVERIFY2(result.success, qPrintable(result.message));
        const QStringList files = filesIn(out.path());
        if (merged) {
            QCOMPARE(files, QStringList{QStringLiteral("strips_merged.") + extension});
            QCOMPARE(QImage(out.filePath(files.first())).height(), pages * 3125);
        } else {
            QCOMPARE(files.size(), pages);
            // The last name in order is the last page, strips_page022.jpg for 22 pages, so this
            // also shows that the numbering reaches the page count.
            QCOMPARE(files.last(), QStringLiteral("strips_page%1.%2").arg(pages, 3, 10, QLatin1Char('0')).arg(extension));
            QCOMPARE(QImage(out.filePath(files.last())).height(), 3125);
        }
    }

    void jpegIsFlattenedOnWhite_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<QRgb>("flat");
        QTest::newRow("opaque") << qRgba(10, 20, 30, 255) << qRgb(10, 20, 30);
        // With alpha 0 the colour drops out and 65025 / 255 leaves 255 in each channel.
        QTest::newRow("transparent") << qRgba(10, 20, 30, 0) << qRgb(255, 255, 255);
        // (a * (c - 255) + 65025) / 255, truncated.
        QTest::newRow("half") << qRgba(0, 100, 255, 128) << qRgb(127, 177, 255);
    }

    void jpegIsFlattenedOnWhite()
    {
        QFETCH(QRgb, pixel);
        QFETCH(QRgb, flat);
        // ARGB32 stores colours not multiplied by their alpha, so the transparent row really holds
        // 10, 20, 30 and the flattening has to ignore them.
        QImage image(2, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, pixel);
        image.setPixel(1, 0, pixel);
        const QImage result = flattenOnWhite(image);
        QCOMPARE(result.format(), QImage::Format_RGB32);
        // The second pixel is read to show that the work goes past the first one. In the half row,
        // red is (128 x -255 + 65025) / 255 = 127, green is 45185 / 255 = 177.2, cut to 177, and
        // blue stays 255.
        QCOMPARE(result.pixel(1, 0), flat);
    }

    void pngPagesKeepEveryPixel()
    {
        // A row of 67 pixels is 201 bytes at three bytes a pixel, not a multiple of four, so
        // mixing up row length and padded row stride would shear the picture.
        QImage image(67, 41, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * 37 + y) % 256, (y * 91) % 256, (x * y * 13) % 256));
        QByteArray encoded;
        QVERIFY(encodePageImage(image, "png", encoded));
        const QImage read = QImage::fromData(encoded, "PNG");
        QCOMPARE(read.size(), image.size());
        // The PNG reader may pick another pixel format, and QImage's comparison treats different
        // formats as unequal, so the image is brought back to RGB32 first.
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), image);
    }

    void failuresAndStopsLeaveNoFile()
    {
        QTemporaryDir out;
        QVERIFY(!convertJob(WordFixtures::damagedPdf(), out.path(), "png", 2).success);
        QVERIFY(!convertJob(WordFixtures::encryptedPdf(), out.path(), "png", 2).success);
        // The output goes to the PDF's own folder under the PDF's own extension, and the job has
        // to refuse it with the invalid-path message. The ten-page file is shared by other tests,
        // which need it intact.
        const ConversionJobResult sameFile = convertJob(numberedPdf(), QFileInfo(numberedPdf()).absolutePath(), "pdf", 2);
        QVERIFY(!sameFile.success);
        QCOMPARE(sameFile.message, QStringLiteral("输入或输出路径无效"));

        PngConverter converter;
        ConvertOptions options;
        options.dpi = 72;
        const ConvertResult stopped = converter.convert(numberedPdf(), out.filePath(QStringLiteral("ten.png")), options,
                                                        [&](int current, int, int) {
                                                            // The flag is set from inside the progress callback,
                                                            // while convert is still running, so the stop comes
                                                            // in the middle of the run with pages already
                                                            // reported.
                                                            if (current == 3)
                                                                converter.cancelled = true;
                                                        });
        QVERIFY(!stopped.success);
        QCOMPARE(stopped.message, QStringLiteral("转换已取消"));
        // The damaged and the encrypted PDF were given this same folder, so the empty list covers
        // those two failures as well as the stopped run.
        QCOMPARE(filesIn(out.path()), QStringList());
    }

    // Page images of an earlier run stand at the names: a run stopped after
    // some pages leaves every one of them byte for byte, and adds no file.
    void stoppedRunKeepsEarlierPageImages()
    {
        QTemporaryDir out;
        // The run is stopped at page 4, so pages 1 and 2 stand for names the run had already
        // reached and page 5 for one it had not.
        const QStringList old{QStringLiteral("ten_page001.png"), QStringLiteral("ten_page002.png"),
                              QStringLiteral("ten_page005.png")};
        for (const QString& name : old) {
            QFile file(out.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each file holds its own name, so a swap between files would be noticed as well as an
            // overwrite. The QFile closes at the end of each pass, so the text is on disk before
            // the conversion starts.
            file.write("earlier " + name.toUtf8());
        }
        PngConverter converter;
        ConvertOptions options;
        options.dpi = 72;
        const ConvertResult stopped = converter.convert(numberedPdf(), out.filePath(QStringLiteral("ten.png")), options,
                                                        [&](int current, int, int) {
                                                            if (current == 4)
                                                                converter.cancelled = true;
                                                        });
        QVERIFY(!stopped.success);
        // The old names are listed in name order, as filesIn returns them. A new ten_page003.png
        // or a leftover temporary file would make the lists differ.
        QCOMPARE(filesIn(out.path()), old);
        for (const QString& name : old) {
            QFile file(out.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), "earlier " + name.toUtf8());
        }
    }
};

// This main creates a QCoreApplication, which is enough for QImage and needs no display. The moc
// include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPngConverter)
#include "test_png_converter.moc"
