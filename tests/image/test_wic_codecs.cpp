/*
 * Checks the TIFF, WebP, GIF and ICO writers by reading their files back with other software, and
 * readImageWic with ready-made fixtures. Pictures come from gradient or from plain fills, so the
 * expected pixels can be worked out by hand. The codec functions return a bool and put the reason
 * for a failure in an optional QString, which is null where only the result counts. The files
 * share one temporary directory under different names. The first slot also needs the tiffinfo and
 * webpinfo programs to run.
 */
#include "image/wic_codecs.h"

#include "support/image_fixtures.h"
#include "support/testing_env.h"

#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opaque picture whose red grows with x and green with y, so a flip or a swap of the axes changes
// the values. Integer division keeps the ramps below 255: at width 37 the last column has red 36 *
// 255 / 37 = 248.
QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 255 / width, y * 255 / height, 128, 255));
    return image;
}

} // namespace

class TestWicCodecs : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    // Each writer's file as the peers see it: tiffinfo and webpinfo accept
    // theirs, PIL reads every one back with its size.
    void writersProduceFilesThePeersRead()
    {
        QImage image = gradient(37, 23);
        // 11811 dots per metre x 0.0254 is 299.9994 dots per inch, which tiffinfo must show as
        // 300.
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        const QString tiff = dir.filePath(QStringLiteral("w.tif"));
        const QString webp = dir.filePath(QStringLiteral("w.webp"));
        const QString gif = dir.filePath(QStringLiteral("w.gif"));
        QString error;
        QVERIFY2(writeTiffWic(image, tiff, &error), qPrintable(error));
        QVERIFY2(writeWebpWic(image, webp, 90, &error), qPrintable(error));
        QVERIFY2(writeGifWic(image, gif, &error), qPrintable(error));

        const TestEnv::ProcessOutput tiffInfo = TestEnv::run(QStringLiteral("tiffinfo"), {tiff});
        QVERIFY2(tiffInfo.ok(), tiffInfo.standardError.constData());
        // Matches tiffinfo's own wording, so the size is checked by a program that shares no code
        // with the writer.
        QVERIFY(tiffInfo.standardOutput.contains("Image Width: 37 Image Length: 23"));
        QVERIFY(tiffInfo.standardOutput.contains("Resolution: 300, 300 pixels/inch"));
        QVERIFY(tiffInfo.standardOutput.contains("LZW"));
        const TestEnv::ProcessOutput webpInfo = TestEnv::run(QStringLiteral("webpinfo"), {webp});
        QVERIFY2(webpInfo.ok(), webpInfo.standardOutput.constData());
        QVERIFY(webpInfo.standardOutput.contains("Width: 37"));

        // One probe call covers the three files and returns its findings keyed by path.
        const QHash<QString, QJsonObject> seen = ImageFixtures::probe({tiff, webp, gif});
        for (const QString& path : {tiff, webp, gif}) {
            QCOMPARE(seen.value(path).value("width").toInt(), 37);
            QCOMPARE(seen.value(path).value("height").toInt(), 23);
        }
        // The source is ARGB32 but opaque, and the TIFF is expected to carry no alpha channel.
        QCOMPARE(seen.value(tiff).value("mode").toString(), QStringLiteral("RGB"));
        // Lossless TIFF keeps every value; lossy WebP and the palette stay close.
        QCOMPARE(ImageFixtures::pixel(seen.value(tiff), "bottomRight"), QList<int>({qRed(image.pixel(32, 20)),
                                                                                    qGreen(image.pixel(32, 20)), 128, 255}));
        // The sample at (32, 20) has red 32 * 255 / 37 = 220 and green 20 * 255 / 23 = 221. A
        // difference of up to 15 passes, so red may lie between 205 and 235.
        for (const QString& path : {webp, gif}) {
            const QList<int> seenPixel = ImageFixtures::pixel(seen.value(path), "bottomRight");
            QVERIFY2(std::abs(seenPixel.value(0) - qRed(image.pixel(32, 20))) < 16, qPrintable(path));
            QVERIFY2(std::abs(seenPixel.value(1) - qGreen(image.pixel(32, 20))) < 16, qPrintable(path));
        }
    }

    // Alpha below 128 becomes the transparent colour, 128 and above stays.
    void gifTransparencyHasAThreshold()
    {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(qRgba(0, 0, 255, 255));
        // The left half gets red at alpha 127 above green at alpha 128, one step on either side of
        // the threshold; the right half stays opaque blue.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 20; ++x)
                image.setPixel(x, y, y < 15 ? qRgba(255, 0, 0, 127) : qRgba(0, 255, 0, 128));
        const QString gif = dir.filePath(QStringLiteral("alpha.gif"));
        QVERIFY(writeGifWic(image, gif, nullptr));
        const QJsonObject seen = ImageFixtures::probe(gif);
        // Only alpha is compared, as the colour behind a transparent GIF pixel carries no meaning.
        QCOMPARE(ImageFixtures::pixel(seen, "topLeft").value(3), 0);
        // Alpha 128 comes back as 255, because a GIF pixel is either transparent or opaque.
        QCOMPARE(ImageFixtures::pixel(seen, "bottomLeft"), QList<int>({0, 255, 0, 255}));
        QCOMPARE(ImageFixtures::pixel(seen, "topRight"), QList<int>({0, 0, 255, 255}));
    }

    // Four frames; a 20 x 10 image is shrunk to 16 x 8 in the smallest and
    // centred, never enlarged in the largest.
    void icoHoldsFourCentredFrames()
    {
        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(qRgba(255, 0, 0, 255));
        const QString ico = dir.filePath(QStringLiteral("icon.ico"));
        QString error;
        QVERIFY2(writeIcoWic(image, ico, &error), qPrintable(error));
        // The sizes are compared as an ordered list, smallest first.
        QCOMPARE(ImageFixtures::probe(ico).value("sizes").toArray(),
                 QJsonArray({QJsonArray{16, 16}, QJsonArray{32, 32}, QJsonArray{48, 48}, QJsonArray{256, 256}}));

        QImageReader reader(ico);
        QCOMPARE(reader.imageCount(), 4);
        const QImage smallest = reader.read();
        QCOMPARE(smallest.size(), QSize(16, 16));
        // The 16 x 8 picture starts at row (16 - 8) / 2 = 4 and ends at row 11, so rows 3 and 12
        // must be clear.
        QCOMPARE(qAlpha(smallest.pixel(8, 3)), 0);   // above the 16 x 8 picture
        QCOMPARE(smallest.pixel(8, 4), qRgba(255, 0, 0, 255));
        QCOMPARE(smallest.pixel(0, 11), qRgba(255, 0, 0, 255));
        QCOMPARE(qAlpha(smallest.pixel(8, 12)), 0);
        // Frames count from 0, so 3 is the 256 x 256 one.
        QVERIFY(reader.jumpToImage(3));
        const QImage largest = reader.read();
        QCOMPARE(largest.size(), QSize(256, 256));
        // The picture keeps its 20 x 10 pixels: columns start at (256 - 20) / 2 = 118 and end at
        // 137, rows start at (256 - 10) / 2 = 123 and end at 132. Row 128 lies inside that range,
        // so this check and the last one test the side margins alone.
        QCOMPARE(qAlpha(largest.pixel(117, 128)), 0);
        QCOMPARE(largest.pixel(118, 123), qRgba(255, 0, 0, 255));
        QCOMPARE(largest.pixel(137, 132), qRgba(255, 0, 0, 255));
        QCOMPARE(qAlpha(largest.pixel(138, 128)), 0);

        // The canvas is also checked directly; the margins around the picture need a format with
        // alpha.
        const QImage canvas = iconCanvas(image, 16);
        QCOMPARE(canvas.format(), QImage::Format_ARGB32);
        QCOMPARE(canvas.size(), QSize(16, 16));
    }

    // A higher WebP quality keeps more, so its file is larger.
    void webpQualityIsClamped()
    {
        const QImage image = gradient(64, 64);
        // Writes one file per quality and returns its size, or -1 if the write failed.
        const auto sizeAt = [&](int quality) {
            const QString path = dir.filePath(QStringLiteral("q%1.webp").arg(quality));
            return writeWebpWic(image, path, quality, nullptr) ? QFileInfo(path).size() : -1;
        };
        // Comes first because two failed writes would both give -1 and compare as equal below.
        QVERIFY(sizeAt(1) > 0);
        // Qualities outside 1 to 100 act like the nearest end: 0 like 1, and 150 like 100. Equal
        // file sizes are the evidence.
        QCOMPARE(sizeAt(0), sizeAt(1));
        QCOMPARE(sizeAt(150), sizeAt(100));
        QVERIFY(sizeAt(1) < sizeAt(100));
    }

    void writersRefuseWhatTheyCannotWrite_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        // The leading slash marks it as absolute, which the slot below uses to leave the path
        // alone. The writers are expected to fail here and not to create the folder.
        const QString missingFolder = QStringLiteral("/nonexistent-folder/out");
        QTest::newRow("null TIFF") << "tif" << QImage() << "x.tif" << "图像为空";
        QTest::newRow("null GIF") << "gif" << QImage() << "x.gif" << "图像为空";
        // One pixel beyond the 16383 that WebP allows on a side; a height of 1 keeps the picture
        // small.
        QTest::newRow("WebP wider than 16383") << "webp" << gradient(16384, 1) << "wide.webp" << "WebP 像素格式设置失败";
        QTest::newRow("TIFF into a missing folder") << "tif" << gradient(2, 2) << missingFolder << "无法打开输出文件";
        QTest::newRow("ICO into a missing folder") << "ico" << gradient(2, 2) << missingFolder << "无法打开输出文件";
    }

    void writersRefuseWhatTheyCannotWrite()
    {
        QFETCH(QString, format);
        QFETCH(QImage, image);
        QFETCH(QString, path);
        QFETCH(QString, message);
        // Plain names go into the temporary directory; absolute ones are used unchanged.
        const QString target = path.startsWith(QLatin1Char('/')) ? path : dir.filePath(path);
        QString error;
        // Starts as true so that only a writer's own refusal can satisfy the check after the
        // branches.
        bool written = true;
        if (format == QLatin1String("tif"))
            written = writeTiffWic(image, target, &error);
        else if (format == QLatin1String("gif"))
            written = writeGifWic(image, target, &error);
        else if (format == QLatin1String("webp"))
            written = writeWebpWic(image, target, 80, &error);
        else
            written = writeIcoWic(image, target, &error);
        QVERIFY(!written);
        QCOMPARE(error, message);
    }

    // The last-resort reader takes the largest frame, the first on a tie.
    void readerTakesTheLargestFrame_data()
    {
        // The kind names the fixture to make and the suffix gives the file its extension; the two
        // differ for most rows.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("multi-page TIFF, large page second") << "tif-multipage" << "tif" << QSize(40, 30);
        QTest::newRow("ICO of two sizes") << "ico-two-sizes" << "ico" << QSize(40, 30);
        QTest::newRow("animated GIF") << "gif-animated" << "gif" << QSize(40, 30);
        QTest::newRow("WebP") << "webp" << "webp" << QSize(40, 30);
    }

    void readerTakesTheLargestFrame()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(QSize, expected);
        const QString path = dir.filePath(kind + QLatin1Char('.') + suffix);
        QVERIFY(ImageFixtures::make(kind, path));
        QImage image;
        QString error;
        QVERIFY2(readImageWic(path, image, &error), qPrintable(error));
        // The result has to be ARGB32 whatever pixel format the file uses, palettes included.
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        QCOMPARE(image.size(), expected);
        // Bounds stand in for exact values so that one check serves formats that may shift colours
        // slightly.
        QVERIFY(qRed(image.pixel(5, 5)) > 210); // the red square of the full picture
        QVERIFY(qGreen(image.pixel(5, 5)) < 40);
    }

    void readerRefusesWhatNoCodecKnows()
    {
        // Text under a picture's name: the refusal has to come from the contents, since the
        // extension promises a PNG.
        const QString path = dir.filePath(QStringLiteral("fake.png"));
        QVERIFY(ImageFixtures::make(QStringLiteral("text"), path));
        QImage image;
        QString error;
        QVERIFY(!readImageWic(path, image, &error));
        QCOMPARE(error, QStringLiteral("没有解码器能读取此文件"));
    }
};

QTEST_MAIN(TestWicCodecs)
#include "test_wic_codecs.moc"
