/*
 * Converts small generated pictures with ImageConverter and checks the written files with Qt, PIL
 * and ImageMagick. initTestCase first fills one shared temporary directory with a fixture for each
 * entry of kInputs; later tests find those files again through input(), while tests with special
 * needs make their own source. The large matrix test runs each input against each output, then
 * probes the results in one batch. Tests about refused input, links and leftover files work in a
 * fresh directory, so that what lies there can be checked exactly. The last test checks the format
 * name mapping without converting a picture.
 */
#include "image/image_converter.h"
#include "image/image_to_pdf_converter.h"

#include "support/image_fixtures.h"
#include "support/test_files.h"
#include "support/testing_env.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One source picture of the matrix. The kind is the name that ImageFixtures::make understands, and
// together with the suffix it forms the file name that input() builds.
struct InputKind {
    const char* kind;
    const char* suffix;
    bool alpha; // left half transparent, bottom-right alpha 100
};

// Each kind must appear once: it is part of both the source and the output name, so a repeated
// kind with the same suffix would overwrite files. The eleven inputs and nine outputs give 99
// conversions.
constexpr InputKind kInputs[] = {
    {"png", "png", false},   {"png-alpha", "png", true}, {"jpg", "jpg", false},
    {"bmp", "bmp", false},   {"gif", "gif", false},       {"tif", "tif", false},
    {"webp", "webp", false}, {"webp-alpha", "webp", true}, {"tga-10-32-bottom", "tga", true},
    {"heic", "heic", false}, {"ico", "ico", false},
};

// One target of the matrix, with what a reader should find in the result. keepsAlpha decides
// whether a transparent source is checked for its alpha or for a white background.
struct OutputKind {
    const char* format;     // as the job passes it
    const char* pilFormat;  // what PIL must recognise
    const char* extension;
    bool keepsAlpha;
};

// Extensions must differ from one another, because an output is named after the input kind and
// this extension alone. Two entries sharing one would write to the same path, and the later probe
// would see just the second file.
constexpr OutputKind kOutputs[] = {
    {"jpg", "JPEG", "jpg", false}, {"png", "PNG", "png", true},   {"bmp", "BMP", "bmp", false},
    {"tif", "TIFF", "tif", true},  {"webp", "WEBP", "webp", true}, {"gif", "GIF", "gif", true},
    {"ico", "ICO", "ico", true},   {"tga", "TGA", "tga", true},    {"ppm", "PPM", "ppm", false},
};

// Takes red, green, blue and alpha. The colour limits are loose because lossy formats shift the
// values: 254, 0, 0 passes as well as 255, 0, 0. Alpha must be exactly 255, and a list of another
// length, such as an empty one, is not red.
bool isRed(const QList<int>& rgba)
{
    return rgba.size() == 4 && rgba[0] > 150 && rgba[1] < 90 && rgba[2] < 90 && rgba[3] == 255;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls a slot's _data function
// before it, so the rows and the test must agree on column names and types.
class TestImageConverter : public QObject {
    Q_OBJECT

private:
    // Shared by the whole run and deleted with the test object. Files stay from one test to the
    // next, so a new test should use names that no other test relies on.
    QTemporaryDir dir;

    QString input(const char* kind, const char* suffix) const
    {
        // Builds the path and creates nothing. The pair must match an entry of kInputs, or the
        // file will not exist: "webp-alpha" with "webp" gives in-webp-alpha.webp.
        return dir.filePath(QStringLiteral("in-%1.%2").arg(QLatin1String(kind), QLatin1String(suffix)));
    }

private slots:
    // A failure here makes Qt Test skip the remaining test functions, which is right, since many
    // of them read these fixtures.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Collected first so that the fixtures are made by a single call instead of one call per
        // picture.
        QList<ImageFixtures::Fixture> fixtures;
        for (const InputKind& in : kInputs)
            fixtures.append({QLatin1String(in.kind), input(in.kind, in.suffix)});
        QVERIFY(ImageFixtures::make(fixtures));
    }

    // Every input format to every output format, each result opened by PIL
    // and by ImageMagick; colour and transparency must survive where the
    // target can hold them.
    void convertsEveryInputToEveryOutput()
    {
        // Filled in the order of the two loops. The checking loops further down walk the same
        // tables in the same order and rely on it to pair each path with its input and output
        // kind.
        QStringList outputs;
        for (const InputKind& in : kInputs) {
            for (const OutputKind& out : kOutputs) {
                const QString target = dir.filePath(
                    QStringLiteral("out-%1.%2").arg(QLatin1String(in.kind), QLatin1String(out.extension)));
                const ImageConvertResult result =
                    ImageConverter().convert(input(in.kind, in.suffix), target, QLatin1String(out.format), {});
                QVERIFY2(result.success, qPrintable(QStringLiteral("%1 -> %2: %3")
                                                        .arg(QLatin1String(in.kind), QLatin1String(out.format),
                                                             result.message)));
                QCOMPARE(result.outputPath, target);
                outputs.append(target);
            }
        }
        // Checked after the whole matrix, so a temporary file left behind by any of these
        // conversions fails the test.
        QVERIFY(TestFiles::hiddenTempFiles(dir.path()).isEmpty());

        // The outputs are probed in one call and looked up by path afterwards.
        const QHash<QString, QJsonObject> probed = ImageFixtures::probe(outputs);
        int index = 0;
        for (const InputKind& in : kInputs) {
            for (const OutputKind& out : kOutputs) {
                // The index must advance before the ICO branch can leave the loop body early.
                // Otherwise each format after the first ICO would be compared with the wrong file.
                const QString path = outputs.at(index++);
                const QJsonObject seen = probed.value(path);
                const QByteArray what = (QLatin1String(in.kind) + QLatin1String(" -> ") + QLatin1String(out.format))
                                            .toUtf8();
                QVERIFY2(!seen.contains(QStringLiteral("error")), what + " " + seen.value("error").toString().toUtf8());
                QVERIFY2(seen.value("format").toString() == QLatin1String(out.pilFormat),
                         what + " " + QJsonDocument(seen).toJson(QJsonDocument::Compact));
                // An icon holds several square pictures, so the 40 x 30 size and the pixel checks
                // below do not apply to it. Even this small source must yield the four sizes up to
                // 256 x 256, in this order.
                if (QLatin1String(out.format) == QLatin1String("ico")) {
                    QCOMPARE(seen.value("sizes").toArray(),
                             QJsonArray({QJsonArray{16, 16}, QJsonArray{32, 32}, QJsonArray{48, 48},
                                         QJsonArray{256, 256}}));
                    continue;
                }
                // 40 x 30 is the size the fixtures have when none is asked for, and without a
                // scale option it must come through unchanged.
                QVERIFY2(seen.value("width").toInt() == 40 && seen.value("height").toInt() == 30, what);
                const QList<int> topLeft = ImageFixtures::pixel(seen, "topLeft");
                // For a source with alpha the top left pixel lies in the transparent half, so its
                // colour is not compared where alpha survives; its alpha must be 0 there.
                if (!in.alpha) {
                    QVERIFY2(isRed(topLeft), what);
                } else if (out.keepsAlpha) {
                    QVERIFY2(topLeft.value(3) == 0, what);
                    // GIF keeps only alpha at or above 128 visible.
                    const int partial = ImageFixtures::pixel(seen, "bottomRight").value(3);
                    // The bottom right pixel has alpha 100 in the source. That is under 128, so
                    // GIF must make it fully transparent, while the other formats with alpha must
                    // return exactly 100.
                    QVERIFY2(QLatin1String(out.format) == QLatin1String("gif") ? partial == 0 : partial == 100, what);
                } else {
                    // Without an alpha channel the transparent half must turn white. A converter
                    // that just dropped the alpha could show whatever colour was stored under it,
                    // often black.
                    QVERIFY2(topLeft.mid(0, 3) == QList<int>({255, 255, 255}), what);
                }
            }
        }

        // A second reader, independent of PIL. One failing file is enough to fail the command; the
        // format names it prints are not compared.
        const TestEnv::ProcessOutput identified =
            TestEnv::run(QStringLiteral("identify"), QStringList{QStringLiteral("-format"), QStringLiteral("%m\\n")} + outputs);
        QVERIFY2(identified.ok(), identified.standardError.constData());
    }

    // The rows sit on both sides of the limits: 10 and 200 take effect, 9 and 201 do not. A value
    // outside the range is not pulled to the nearest limit, and the conversion still succeeds at
    // the original size.
    void scalesWithinItsRange_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("100 keeps") << 40 << 100 << QSize(40, 30);
        QTest::newRow("9 is ignored") << 40 << 9 << QSize(40, 30);
        QTest::newRow("201 is ignored") << 40 << 201 << QSize(40, 30);
        QTest::newRow("0 is ignored") << 40 << 0 << QSize(40, 30);
        QTest::newRow("10 shrinks") << 40 << 10 << QSize(4, 3);
        QTest::newRow("200 enlarges") << 40 << 200 << QSize(80, 60);
        // Half of one pixel leaves no whole pixel of width. The picture is then expected to keep
        // both sides, so the result is 1 x 30 and not 1 x 15.
        QTest::newRow("1 pixel wide halved keeps its size") << 1 << 50 << QSize(1, 30);
    }

    // Each row writes over the same source and target, so a row also depends on the converter
    // replacing the previous output. The height is fixed at 30, and the expected sizes follow from
    // it: 30 at 10 percent is 3.
    void scalesWithinItsRange()
    {
        QFETCH(int, width);
        QFETCH(int, scale);
        QFETCH(QSize, expected);
        QImage image(width, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString source = dir.filePath(QStringLiteral("scale-source.png"));
        QVERIFY(image.save(source));
        ImageConvertOptions options;
        options.scalePercent = scale;
        const QString target = dir.filePath(QStringLiteral("scaled.png"));
        QVERIFY(ImageConverter().convert(source, target, QStringLiteral("png"), options).success);
        // Asks the reader for the size of the written file, so the check does not depend on what
        // the converter reports.
        QCOMPARE(QImageReader(target).size(), expected);
    }

    // 300 dpi is 11811 dots per metre; 0 keeps what the input had.
    void stampsOrKeepsTheResolution()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::gray);
        // 5000 dots per metre is 127 dpi, far enough from 300 that a kept resolution cannot be
        // mistaken for a stamped one. PNG stores whole dots per metre, so the number can be
        // compared exactly.
        image.setDotsPerMeterX(5000);
        image.setDotsPerMeterY(5000);
        const QString source = dir.filePath(QStringLiteral("dpi.png"));
        QVERIFY(image.save(source));
        ImageConvertOptions options;
        options.dpi = 300;
        const QString stamped = dir.filePath(QStringLiteral("dpi-300.png"));
        QVERIFY(ImageConverter().convert(source, stamped, QStringLiteral("png"), options).success);
        QCOMPARE(QImage(stamped).dotsPerMeterX(), 11811);
        QCOMPARE(QImage(stamped).dotsPerMeterY(), 11811);
        // The same options are used again with the resolution set back to 0, and the source is
        // still the 5000 one, not the stamped file.
        options.dpi = 0;
        const QString kept = dir.filePath(QStringLiteral("dpi-kept.png"));
        QVERIFY(ImageConverter().convert(source, kept, QStringLiteral("png"), options).success);
        QCOMPARE(QImage(kept).dotsPerMeterX(), 5000);
    }

    // A higher PNG level compresses more; JPEG quality is clamped to 1..100.
    void writerSettingsRunTheRightWay()
    {
        // The level runs opposite to the quality number of Qt's PNG writer, where 0 means smallest
        // file and 100 means uncompressed. The three values fit (9 - level) * 100 / 9: level 5
        // gives 400 / 9 = 44.4, cut to 44.
        QCOMPARE(pngWriterQuality(9), 0);
        QCOMPARE(pngWriterQuality(0), 100);
        QCOMPARE(pngWriterQuality(5), 44);
        const QString source = input("png", "png");
        // Returns the size of the written file, or -1 when the conversion fails. Quality, level
        // and extension are all part of the name, so calls with different settings do not
        // overwrite each other.
        const auto sizeAt = [&](const char* format, int quality, int level) {
            ImageConvertOptions options;
            options.quality = quality;
            options.pngCompressionLevel = level;
            const QString target = dir.filePath(QStringLiteral("setting-%1-%2.%3").arg(quality).arg(level).arg(
                QLatin1String(format)));
            return ImageConverter().convert(source, target, QLatin1String(format), options).success
                       ? QFileInfo(target).size()
                       : -1;
        };
        // This comes before the comparison because a failed conversion counts as -1, which would
        // pass as the smaller file.
        QVERIFY(sizeAt("png", 95, 9) > 0);
        QVERIFY(sizeAt("png", 95, 9) < sizeAt("png", 95, 0));
        QVERIFY(sizeAt("jpg", 0, 0) > 0);
        // Equal sizes stand for equal settings: 0 must act as 1, and 150 as 100. The check above
        // makes sure that two failures, both -1, cannot pass as equal here.
        QCOMPARE(sizeAt("jpg", 0, 0), sizeAt("jpg", 1, 0));
        QCOMPARE(sizeAt("jpg", 150, 0), sizeAt("jpg", 100, 0));
        QVERIFY(sizeAt("jpg", 1, 0) < sizeAt("jpg", 100, 0));
    }

    // PNG is lossless at every level, whichever writer the picture's pixel
    // format takes: the output reads back (Qt and PIL) as the input decodes.
    void pngKeepsEveryPixel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("level");
        for (const char* kind : {"png-alpha", "jpg", "gif", "webp-alpha"}) {
            // The part before the first hyphen is the file suffix, as in kInputs: "png-alpha"
            // gives "png", and "jpg" stays "jpg". A kind added here must be in kInputs under that
            // suffix.
            const QString suffix = QString::fromLatin1(kind).section(QLatin1Char('-'), 0, 0);
            // Both ends of the scale and two levels between them; with four kinds this makes
            // sixteen rows.
            for (int level : {0, 1, 6, 9})
                QTest::addRow("%s level %d", kind, level) << QString::fromLatin1(kind) << suffix << level;
        }
    }

    // Compares twice: first in memory with Qt, then as two files with PIL, so that a mistake
    // shared by Qt's reader and writer has a chance to show.
    void pngKeepsEveryPixel()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(int, level);
        const QString source = input(qPrintable(kind), qPrintable(suffix));
        const QString target = dir.filePath(QStringLiteral("lossless-%1-%2.png").arg(kind).arg(level));
        ImageConvertOptions options;
        options.pngCompressionLevel = level;
        const ImageConvertResult result = ImageConverter().convert(source, target, QStringLiteral("png"), options);
        QVERIFY2(result.success, qPrintable(result.message));
        QImageReader reader(source);
        // Without this the reader returns the picture as stored, and an EXIF orientation would
        // make the expected picture differ from the converted one.
        reader.setAutoTransform(true);
        const QImage expected = reader.read().convertToFormat(QImage::Format_ARGB32);
        // Both sides are brought to the same pixel format first, because QImage compares pictures
        // of different formats as unequal even when they look the same.
        QCOMPARE(QImage(target).convertToFormat(QImage::Format_ARGB32), expected);
        // The picture as Qt decoded it, saved losslessly, gives PIL something to compare with.
        // Letting PIL decode the original JPEG could give slightly different pixels, since
        // decoders may round differently.
        const QString decodedInput = dir.filePath(QStringLiteral("lossless-%1-%2-qt.png").arg(kind).arg(level));
        QVERIFY(expected.save(decodedInput, "PNG"));
        const TestEnv::ProcessOutput same = TestEnv::runPythonCode(
            QStringLiteral("import sys\nfrom PIL import Image\n"
                           "a, b = (Image.open(p).convert('RGBA') for p in sys.argv[1:3])\n"
                           "print(a.size == b.size and a.tobytes() == b.tobytes())\n"),
            {target, decodedInput});
        QVERIFY2(same.ok(), same.standardError.constData());
        // The script ends normally whether or not the pictures match, so its printed answer has to
        // be checked as well as its exit state.
        QCOMPARE(same.standardOutput.trimmed(), QByteArray("True"));
    }

    // Inputs that need care: all convert, with the orientation applied and
    // the picture of the first frame.
    void readsAwkwardInputs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("CMYK JPEG") << "jpg-cmyk" << "jpg" << QSize(40, 30);
        QTest::newRow("16-bit PNG") << "png-16bit" << "png" << QSize(40, 30);
        QTest::newRow("animated GIF") << "gif-animated" << "gif" << QSize(40, 30);
        // The sides are swapped compared with the other rows, which shows that the quarter turn
        // was applied to the pixels or size and not dropped.
        QTest::newRow("EXIF rotated JPEG") << "jpg-rotated" << "jpg" << QSize(30, 40);
        QTest::newRow("uncompressed top-down TGA") << "tga-2-24-top" << "tga" << QSize(40, 30);
    }

    // Rows with the same suffix reuse the same source name, so the fixture is written anew each
    // time. The result is judged by its size alone.
    void readsAwkwardInputs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(QSize, expected);
        const QString source = dir.filePath(QStringLiteral("awkward.") + suffix);
        QVERIFY(ImageFixtures::make(kind, source));
        const QString target = dir.filePath(QStringLiteral("awkward-out.png"));
        const ImageConvertResult result = ImageConverter().convert(source, target, QStringLiteral("png"), {});
        QVERIFY2(result.success, qPrintable(result.message));
        const QJsonObject seen = ImageFixtures::probe(target);
        QCOMPARE(QSize(seen.value("width").toInt(), seen.value("height").toInt()), expected);
    }

    // Unreadable inputs fail with the loader's message, write nothing and
    // leave an existing output as it was.
    void refusesBadInputs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("messageStart");
        // Only the start of the message is compared, so these strings end where the variable part
        // of a message may follow.
        const QString cannotLoad = QStringLiteral("无法加载图片文件: ");
        QTest::newRow("text named .png") << "text" << "png" << cannotLoad;
        QTest::newRow("empty .png") << "empty" << "png" << cannotLoad;
        QTest::newRow("truncated PNG") << "truncated-png" << "png" << cannotLoad;
        QTest::newRow("60000 x 60000 PNG header") << "png-huge-header" << "png" << cannotLoad;
        // Their decoders would draw grey or black rows and call them read.
        const QString cutShort = QStringLiteral("文件不完整或已损坏");
        QTest::newRow("truncated JPEG") << "truncated-jpg" << "jpg" << cutShort;
        QTest::newRow("truncated progressive JPEG") << "truncated-progressive-jpg" << "jpg" << cutShort;
        QTest::newRow("truncated GIF") << "truncated-gif" << "gif" << cutShort;
        QTest::newRow("truncated BMP") << "truncated-bmp" << "bmp" << cutShort;
        // The same message as for the .jpg row: the cut is found from the content, whatever the
        // name says.
        QTest::newRow("truncated JPEG named .png") << "truncated-jpg" << "png" << cutShort;
        QTest::newRow("HEIC without a primary image") << "heic-no-primary" << "heic"
                                                      << QStringLiteral("无法打开 HEIC/HEIF 文件: ");
        QTest::newRow("text named .heic") << "text" << "heic" << QStringLiteral("无法打开 HEIC/HEIF 文件: ");
    }

    // Each row gets its own directory, which makes the file count at the end exact. The target is
    // filled beforehand so that an output that was emptied, replaced or removed would be noticed.
    void refusesBadInputs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(QString, messageStart);
        QTemporaryDir scratch;
        const QString source = scratch.filePath(QStringLiteral("bad.") + suffix);
        QVERIFY(ImageFixtures::make(kind, source, 200, 150));
        const QString target = scratch.filePath(QStringLiteral("bad-out.webp"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous output");
        old.close();
        const ImageConvertResult result = ImageConverter().convert(source, target, QStringLiteral("webp"), {});
        QVERIFY(!result.success);
        QVERIFY2(result.message.startsWith(messageStart), qPrintable(result.message));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("previous output"));
        // The two files are the bad source and the old output. Hidden files are listed too, so a
        // leftover temporary file would raise the count.
        QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // Two of the suffixes do not match the content, and each name goes through both converters,
    // because either one could hand the file to a reader that goes by content.
    void aTgaThatClaimsMillionsOfPixelsIsRefused_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("toPdf");
        for (const char* suffix : {"tga", "png", "ico"}) {
            QTest::addRow("named .%s, to WebP", suffix) << QString::fromLatin1(suffix) << false;
            QTest::addRow("named .%s, to PDF", suffix) << QString::fromLatin1(suffix) << true;
        }
    }

    // 42 bytes whose header claims 65,493 x 508 pixels: Qt's TGA reader,
    // which finds it by its content under any name, would make a picture of
    // 33 million pixels from nothing a byte at a time. The TGA codec
    // refuses it.
    void aTgaThatClaimsMillionsOfPixelsIsRefused()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, toPdf);
        QTemporaryDir scratch;
        const QString source = scratch.filePath(QStringLiteral("claims.") + suffix);
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromBase64("KiACAAAAJAgAAAAA1f/8ASAIHgAAAAAAVFJVRVZJU0lPTi1YRklMRS4A"));
        file.close();
        QImageReader probe(source);
        // Confirms the premise of the test: Qt takes the file for a TGA under each of the names.
        // If it did not, the refusals below could have another cause.
        QCOMPARE(probe.format(), QByteArray("tga"));
        if (toPdf) {
            const QString target = scratch.filePath(QStringLiteral("out.pdf"));
            const ImageConvert::ImageToPdfResult result =
                ImageConvert::ImageToPdfConverter().convert(source, target, {}, {});
            QVERIFY(!result.success);
            QVERIFY(!QFileInfo::exists(target));
        } else {
            const QString target = scratch.filePath(QStringLiteral("out.webp"));
            const ImageConvertResult result = ImageConverter().convert(source, target, QStringLiteral("webp"), {});
            QVERIFY(!result.success);
            QVERIFY2(result.message.startsWith(QStringLiteral("无法加载图片文件: ")), qPrintable(result.message));
            QVERIFY(!QFileInfo::exists(target));
        }
    }

    // The dedicated writers put their finished file in place by a rename: a
    // link at the output name is replaced and the file it named untouched.
    void aLinkAtTheOutputNameIsReplaced_data()
    {
        QTest::addColumn<QString>("format");
        for (const char* format : {"tif", "webp", "gif", "ico", "tga"})
            QTest::newRow(format) << QString::fromLatin1(format);
    }
    // QFile::link makes the target a link to the victim file. A writer that opened the output name
    // directly would follow the link and overwrite the victim, so its bytes are compared at the
    // end.
    void aLinkAtTheOutputNameIsReplaced()
    {
        QFETCH(QString, format);
        QTemporaryDir scratch;
        const QString victim = scratch.filePath(QStringLiteral("victim"));
        QVERIFY(TestFiles::write(victim, "victim"));
        const QString target = scratch.filePath(QStringLiteral("out.") + format);
        QVERIFY(QFile::link(victim, target));
        const ImageConvertResult result = ImageConverter().convert(input("png", "png"), target, format, {});
        QVERIFY2(result.success, qPrintable(result.message));
        QVERIFY(!QFileInfo(target).isSymLink());
        // The link being gone is not enough; a readable picture must stand in its place.
        QVERIFY(QImageReader(target).size().isValid());
        QCOMPARE(TestFiles::bytes(victim), QByteArray("victim"));
        QVERIFY(TestFiles::hiddenTempFiles(scratch.path()).isEmpty());
    }

    // A failed write keeps the existing output and leaves no partial file;
    // a finished one replaces it.
    void replacesAnOutputOnlyWithAFinishedFile()
    {
        QTemporaryDir scratch;
        // No writer knows "xyz", so the conversion fails at saving and not at loading, which the
        // start of the message confirms.
        const QString target = scratch.filePath(QStringLiteral("kept.xyz"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous output");
        old.close();
        const ImageConvertResult unknown =
            ImageConverter().convert(input("png", "png"), target, QStringLiteral("xyz"), {});
        QVERIFY(!unknown.success);
        QVERIFY2(unknown.message.startsWith(QStringLiteral("保存图片失败: ")), qPrintable(unknown.message));
        // "previous output" is 15 bytes long, so an emptied or partly written file would show
        // here.
        QCOMPARE(QFileInfo(target).size(), qint64(15));
        QVERIFY(TestFiles::hiddenTempFiles(scratch.path()).isEmpty());

        const QString png = scratch.filePath(QStringLiteral("replaced.png"));
        // The copy carries the old text under a .png name. It has no readable size as a picture,
        // so finding 40 x 30 afterwards proves the contents were replaced.
        QVERIFY(QFile::copy(target, png));
        QVERIFY(ImageConverter().convert(input("jpg", "jpg"), png, QStringLiteral("png"), {}).success);
        QCOMPARE(QImageReader(png).size(), QSize(40, 30));
        QVERIFY(TestFiles::hiddenTempFiles(scratch.path()).isEmpty());
    }

    // Names match in any letter case, and the two results go opposite ways: the extension is the
    // short form, as in "jpg" and "tif", while Qt's name is the long one, "jpeg" and "tiff". Other
    // names are just lowercased, with a leading space kept.
    void mapsFormatNames_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("qtFormat");
        QTest::newRow("JPEG") << "JPEG" << "jpg" << QByteArray("jpeg");
        QTest::newRow("jpg") << "jpg" << "jpg" << QByteArray("jpeg");
        QTest::newRow("TIF") << "TIF" << "tif" << QByteArray("tiff");
        QTest::newRow("tiff") << "tiff" << "tif" << QByteArray("tiff");
        QTest::newRow("WebP") << "WebP" << "webp" << QByteArray("webp");
        QTest::newRow("TGA") << "TGA" << "tga" << QByteArray("tga");
        QTest::newRow("PBM") << "PBM" << "pbm" << QByteArray("pbm");
        QTest::newRow("not trimmed") << " PNG" << " png" << QByteArray(" png");
    }

    void mapsFormatNames()
    {
        QFETCH(QString, format);
        QFETCH(QString, extension);
        QFETCH(QByteArray, qtFormat);
        // Both functions get the same raw name, so each must cope with letter case and both
        // spellings by itself, without relying on the other having run first.
        QCOMPARE(extensionForFormat(format), extension);
        QCOMPARE(qtFormatForExtension(format), qtFormat);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the class would lack its meta-object code.
QTEST_MAIN(TestImageConverter)
#include "test_image_converter.moc"
