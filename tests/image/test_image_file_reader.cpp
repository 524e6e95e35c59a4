/*
 * Writes fixture pictures into one temporary directory, runs them through the reader and the two
 * converters, and judges the files that come out. PIL, PyMuPDF, tiffinfo and Qt's own readers do
 * the judging, so a mistake in the reader cannot hide behind the same mistake in the check.
 * Decoding, bit widening, multi-page TIFFs, 16-bit depth, text chunks, colour profiles, GIF
 * palettes and refusal messages are covered in turn. Qt Test fills a table from each slot ending
 * in _data, then runs the slot of the same name once per row. Because the directory outlives the
 * single tests, their file names have to stay distinct.
 */
#include "image/image_converter.h"
#include "image/image_file_reader.h"
#include "image/image_to_pdf_converter.h"

#include "support/image_fixtures.h"
#include "support/testing_env.h"

#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// PyMuPDF's view of a PDF: the size of each page in points and the colour at
// its centre rendered at 72 dpi.
QJsonArray pdfPages(const QString& path)
{
    // The path reaches the script as sys.argv[1], so it needs no quoting inside the Python text.
    // At 72 dpi one rendered pixel is one PDF point, which makes the middle pixel the middle of
    // the page.
    const TestEnv::ProcessOutput out = TestEnv::runPythonCode(QStringLiteral(R"(
import fitz, json, sys
pages = []
for page in fitz.open(sys.argv[1]):
    pix = page.get_pixmap(dpi=72)
    pages.append({"width": round(page.rect.width), "height": round(page.rect.height),
                  "centre": list(pix.pixel(pix.width // 2, pix.height // 2))})
print(json.dumps(pages))
)"),
                                                              {path});
    // A failed script gives an empty array. Callers notice through the page count, or through
    // at(), which returns an undefined value past the end instead of crashing.
    return out.ok() ? QJsonDocument::fromJson(out.standardOutput).array() : QJsonArray();
}

// PIL's text chunks and ICC profile of a file.
QJsonObject pilInfo(const QString& path)
{
    // load() decodes the whole picture before info is read, so chunks stored behind the pixel data
    // are counted too. "icc" is the length of the profile in bytes, and 0 when there is none.
    const TestEnv::ProcessOutput out = TestEnv::runPythonCode(QStringLiteral(R"(
import json, sys
from PIL import Image
image = Image.open(sys.argv[1])
image.load()
print(json.dumps({"text": sorted(k for k in image.info if k.startswith("Comment")),
                  "icc": len(image.info.get("icc_profile") or b"")}))
)"),
                                                              {path});
    return out.ok() ? QJsonDocument::fromJson(out.standardOutput).object() : QJsonObject();
}

// Compares channel by channel with the limit included: with a tolerance of 3, an expected 60
// accepts 57 to 63. Alpha is ignored.
bool near(const QRgb seen, const QRgb expected, int tolerance)
{
    return std::abs(qRed(seen) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(seen) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(seen) - qBlue(expected)) <= tolerance;
}

} // namespace

class TestImageFileReader : public QObject {
    Q_OBJECT

private:
    // Shared by all slots and deleted with the test object. Tests that reuse a fixture kind add a
    // prefix such as "wide-", "deep-" or "refused-", so that they do not overwrite each other's
    // inputs.
    QTemporaryDir dir;

    // Builds a path and creates nothing; the file exists once a fixture, a save or a converter has
    // written it.
    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    // Qt Test runs this before the other slots and skips them if it fails, so later code can rely
    // on the directory.
    void initTestCase() { QVERIFY(dir.isValid()); }

    // Each variant converts to PNG showing what PIL shows (or, where PIL
    // itself misreads the variant, the picture it was made from): lossless
    // variants within 45 dB, 5-bit fields within their quantisation.
    void decodesEveryVariant_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        // A value that is not empty serves twice, as the fixture kind to make and as the suffix of
        // the reference file.
        QTest::addColumn<QString>("reference"); // empty: PIL's decode of the input
        // By the usual definition with a peak of 255, 45 dB is a root mean square error of about
        // 1.4 levels and 30 dB one of about 8.
        QTest::addColumn<double>("minimumPsnr");
        // EXIF numbers orientations from 1 to 8 and 1 is upright, so the loop starts at the first
        // that needs a change. Orientations 5 to 8 also swap width and height, which a reader that
        // ignores the tag gets wrong.
        for (int orientation = 2; orientation <= 8; ++orientation)
            QTest::newRow(qPrintable(QStringLiteral("WebP orientation %1").arg(orientation)))
                << QStringLiteral("webp-orientation-%1").arg(orientation) << "webp" << QString() << 45.0;
        // Both ICO rows are measured against the plain "png" fixture, so picking the wrong entry
        // of the icon shows as a low PSNR.
        QTest::newRow("ICO, small entry first") << "ico-small-first" << "ico" << "png" << 45.0;
        QTest::newRow("ICO, deeper entry second") << "ico-deep-second" << "ico" << "png" << 45.0;
        // The file is its own reference here. The bits its narrow fields lost are missing on both
        // sides, so 45 dB stays reachable.
        QTest::newRow("BMP 5-5-5") << "bmp-555" << "bmp" << QString() << 45.0;
        QTest::newRow("BMP 5-6-5") << "bmp-565" << "bmp" << QString() << 45.0;
        // The number in brackets is the image type in the TGA header. The run-length form of a
        // type is 8 higher: 1 and 9, 3 and 11.
        QTest::newRow("TGA colour-mapped (1)") << "tga-1" << "tga" << QString() << 45.0;
        QTest::newRow("TGA colour-mapped RLE (9)") << "tga-9" << "tga" << QString() << 45.0;
        QTest::newRow("TGA greyscale (3)") << "tga-3" << "tga" << QString() << 45.0;
        QTest::newRow("TGA greyscale RLE (11)") << "tga-11" << "tga" << QString() << 45.0;
        // PIL ignores the right-to-left bit and 5-bit fields lose 3 bits.
        QTest::newRow("TGA right-to-left") << "tga-raw-rtl" << "tga" << "png" << 45.0;
        // Measured against the full-depth picture, unlike the BMP rows. Five bits give 32 levels
        // about 8 apart, hence the lower floor of 30 dB.
        QTest::newRow("TGA 16-bit") << "tga-raw-16" << "tga" << "png" << 30.0;
        QTest::newRow("TIFF 16-bit grey") << "tif-gray16" << "tif" << QString() << 45.0;
        QTest::newRow("TIFF 32-bit float") << "tif-float32" << "tif" << QString() << 45.0;
    }

    void decodesEveryVariant()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(QString, reference);
        QFETCH(double, minimumPsnr);
        const QString input = path(kind + QLatin1Char('.') + suffix);
        QVERIFY(ImageFixtures::make(kind, input));
        // Without a reference the input is compared with its own conversion, which leaves its
        // decoding to the measuring side.
        QString expected = input;
        if (!reference.isEmpty()) {
            // For "ico-small-first" the three files are ico-small-first.ico,
            // ico-small-first-reference.png and ico-small-first-out.png. Kinds do not repeat in
            // the table, so rows never share a file.
            expected = path(kind + QStringLiteral("-reference.") + reference);
            QVERIFY(ImageFixtures::make(reference, expected));
        }
        const QString output = path(kind + QStringLiteral("-out.png"));
        const ImageConvertResult result = ImageConverter().convert(input, output, QStringLiteral("png"), {});
        QVERIFY2(result.success, qPrintable(result.message));
        const double psnr = ImageFixtures::psnr(expected, output);
        QVERIFY2(psnr >= minimumPsnr, qPrintable(QStringLiteral("%1 dB").arg(psnr)));
    }

    // The largest field values become 255: white stays white, and a 16-bit
    // TGA's attribute bit is its alpha.
    void widensFieldsByBitReplication_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("BMP 5-5-5") << "bmp-555" << "bmp";
        QTest::newRow("BMP 5-6-5") << "bmp-565" << "bmp";
        QTest::newRow("BMP 4-4-4-4") << "bmp-4444" << "bmp";
        QTest::newRow("TGA 16-bit") << "tga-raw-16" << "tga";
        QTest::newRow("TGA 16-bit attribute alpha") << "tga-raw-16-alpha" << "tga";
    }

    void widensFieldsByBitReplication()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        // The prefix is needed because decodesEveryVariant writes some of the same kinds, such as
        // bmp-555.bmp, to this directory.
        const QString input = path(QStringLiteral("wide-") + kind + QLatin1Char('.') + suffix);
        QVERIFY(ImageFixtures::make(kind, input));
        QString error;
        // Calls the reader directly, without a converter, so that no encoder stands between the
        // decoded pixels and the exact comparisons below. Page numbers start at 0.
        const QImage image = ImageFileReader(input).read(0, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), QSize(40, 30));
        // Derived from the kind's name: "tga-raw-16-alpha" and "bmp-4444" carry alpha, the other
        // three rows must come out opaque. A new kind with alpha has to match one of these two
        // patterns.
        const bool alpha = kind.contains(QLatin1String("alpha")) || kind.endsWith(QLatin1String("4444"));
        // The gradient's top-right corner is red 255, green 0, blue 128.
        const QRgb topRight = image.pixel(39, 0);
        // Shifting a 5-bit 31 left by 3 gives 248 and would fail. Repeating its top bits in the
        // gap gives 248 + 7 = 255; for 6 bits it is 252 + 3, for 4 bits 240 + 15.
        QCOMPARE(qRed(topRight), 255);
        // Blue is not compared: 128 becomes 16 in five bits and widens to 132, so it does not come
        // back exactly.
        QCOMPARE(qGreen(topRight), 0);
        if (alpha) {
            // Alpha has to reach both ends, 0 at the left edge and 255 at the right. An alpha that
            // was dropped or inverted fails one of the two lines.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(topRight), 255);
        } else {
            const QRgb bottomRight = image.pixel(39, 29);
            QCOMPARE(qRed(bottomRight), 255);
            QCOMPARE(qGreen(bottomRight), 255);
            QCOMPARE(qAlpha(bottomRight), 255);
        }
    }

    // Every page of a many-page TIFF: into a TIFF, into a PDF, and into a
    // one-picture format as page files named like a PDF's page images.
    void keepsEveryTiffPage()
    {
        const QString input = path(QStringLiteral("three.tif"));
        QVERIFY(ImageFixtures::make(QStringLiteral("tif-three-pages"), input));
        QCOMPARE(ImageFileReader(input).pageCount(), 3);

        const QString tiff = path(QStringLiteral("three-out.tif"));
        ImageConvertResult result = ImageConverter().convert(input, tiff, QStringLiteral("tif"), {});
        QVERIFY2(result.success, qPrintable(result.message));
        // Tested for equality, not against a floor as elsewhere, since TIFF to TIFF must not
        // change the pixels.
        QCOMPARE(ImageFixtures::psnr(input, tiff), 99.0);

        const QString pdf = path(QStringLiteral("three.pdf"));
        // At 72 dpi a pixel is one point, so the page sizes can be worked out from the pixel sizes
        // directly.
        const ImageConvert::ImageToPdfResult made =
            ImageConvert::ImageToPdfConverter().convert(input, pdf, ImageConvert::ImageToPdfOptions{72}, {});
        QVERIFY2(made.success, qPrintable(made.message));
        QCOMPARE(made.pageCount, 3);
        const QJsonArray pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages.at(1).toObject().value("width").toInt(), 72); // 20 px at 72 dpi, raised to 72 pt
        const QJsonArray green = pages.at(1).toObject().value("centre").toArray();
        // The middle page is the green one. Finding it at index 1 shows that the pages kept their
        // order and are not copies of the first.
        QVERIFY(green.at(1).toInt() > 180 && green.at(0).toInt() < 40);

        const QString png = path(QStringLiteral("three-out.png"));
        result = ImageConverter().convert(input, png, QStringLiteral("png"), {});
        QVERIFY2(result.success, qPrintable(result.message));
        // With several pages the requested name itself stays unused; the pictures go to numbered
        // files beside it.
        QVERIFY(!QFileInfo::exists(png));
        // Each page has a size of its own, so a repeated or swapped page is caught by its size
        // alone.
        const QSize sizes[] = {{40, 30}, {20, 30}, {40, 15}};
        for (int page = 1; page <= 3; ++page) {
            // The number is padded with zeros to three digits: page 2 is three-out_page002.png.
            const QString file = path(QStringLiteral("three-out_page%1.png").arg(page, 3, 10, QLatin1Char('0')));
            // QImageReader reports an invalid size for a file it cannot open, so a missing page
            // fails here as well.
            QCOMPARE(QImageReader(file).size(), sizes[page - 1]);
        }
    }

    // A thumbnail a TIFF carries beside its page is not a page of its own.
    void aTiffThumbnailIsNoPage()
    {
        const QString input = path(QStringLiteral("thumbnail.tif"));
        QVERIFY(ImageFixtures::make(QStringLiteral("tif-with-thumbnail"), input));
        QCOMPARE(ImageFileReader(input).pageCount(), 1);
        const QString pdf = path(QStringLiteral("thumbnail.pdf"));
        const ImageConvert::ImageToPdfResult made =
            ImageConvert::ImageToPdfConverter().convert(input, pdf, ImageConvert::ImageToPdfOptions{72}, {});
        QVERIFY2(made.success, qPrintable(made.message));
        QCOMPARE(made.pageCount, 1);
        const QString png = path(QStringLiteral("thumbnail-out.png"));
        QVERIFY(ImageConverter().convert(input, png, QStringLiteral("png"), {}).success);
        // A single page is written under the requested name without a page number. The size tells
        // the page from its thumbnail.
        QCOMPARE(QImageReader(png).size(), QSize(40, 30));
    }

    // 16-bit samples stay 16-bit where the target holds them.
    void keepsSixteenBitSamples_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("format");
        // These are PIL's mode names. "I;16" and "I" are its greyscale modes for 16-bit data, but
        // "RGB" means 8 bits per channel even for a 16-bit file, so that row needs tiffinfo to
        // prove the depth.
        QTest::addColumn<QString>("mode");
        QTest::newRow("grey to TIFF") << "tif-gray16" << "tif" << "I;16";
        QTest::newRow("grey to PNG") << "tif-gray16" << "png" << "I";
        QTest::newRow("RGB to TIFF") << "tif-rgb16" << "tif" << "RGB";
        QTest::newRow("16-bit PNG to TIFF") << "png-16bit" << "tif" << "I;16";
    }

    void keepsSixteenBitSamples()
    {
        QFETCH(QString, kind);
        QFETCH(QString, format);
        QFETCH(QString, mode);
        const QString suffix = kind.startsWith(QLatin1String("png")) ? QStringLiteral("png") : QStringLiteral("tif");
        // The target format is part of the name because tif-gray16 appears in two rows:
        // deep-tif-gray16-tif.tif and deep-tif-gray16-png.tif.
        const QString input = path(QStringLiteral("deep-%1-%2.%3").arg(kind, format, suffix));
        QVERIFY(ImageFixtures::make(kind, input));
        const QString output = path(QStringLiteral("deep-%1-out.%2").arg(kind, format));
        const ImageConvertResult result = ImageConverter().convert(input, output, format, {});
        QVERIFY2(result.success, qPrintable(result.message));
        const TestEnv::ProcessOutput info = TestEnv::run(QStringLiteral("tiffinfo"), {output});
        // A TIFF is judged by the sample width in its header. The PNG row is grey, so 16 bits per
        // pixel is one 16-bit sample.
        if (format == QLatin1String("tif"))
            QVERIFY2(info.standardOutput.contains("Bits/Sample: 16"), info.standardOutput.constData());
        else
            QVERIFY(QImageReader(output).read().depth() == 16);
        QCOMPARE(ImageFixtures::probe(output).value("mode").toString(), mode);
        QVERIFY(ImageFixtures::psnr(input, output) >= 45);
    }

    // The file's text chunks do not travel into outputs.
    void dropsTextChunks()
    {
        const QString input = path(QStringLiteral("text.png"));
        QVERIFY(ImageFixtures::make(QStringLiteral("png-text"), input, 1, 1));
        for (const char* format : {"jpg", "png"}) {
            const QString output = path(QStringLiteral("text-out.") + QLatin1String(format));
            const ImageConvertResult result = ImageConverter().convert(input, output, QLatin1String(format), {});
            QVERIFY2(result.success, qPrintable(result.message));
            // One pixel encodes to far less than 4096 bytes in both formats, so a larger file
            // would be holding something besides the picture.
            QVERIFY2(QFileInfo(output).size() < 4096, format);
            QCOMPARE(pilInfo(output).value("text").toArray(), QJsonArray());
        }
    }

    // A picture with a profile keeps it in targets that hold one; the others,
    // and PDF pages, get its colours converted to sRGB.
    void keepsOrConvertsTheColourProfile()
    {
        QImage source(40, 30, QImage::Format_RGB32);
        source.fill(qRgb(60, 170, 90));
        // This attaches the profile and leaves the numbers alone: the pixels stay 60, 170, 90 but
        // now mean an Adobe RGB colour.
        source.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
        const QString input = path(QStringLiteral("adobe.png"));
        QVERIFY(source.save(input));
        const QRgb inSrgb = source.convertedToColorSpace(QColorSpace::SRgb).pixel(0, 0);
        // Some channel has to move by more than 8. Otherwise an output that kept the old numbers
        // could pass the checks with tolerances 3 and 6 below.
        QVERIFY(!near(inSrgb, qRgb(60, 170, 90), 8)); // the profile matters

        for (const char* format : {"png", "jpg", "tif", "webp"}) {
            const QString output = path(QStringLiteral("adobe-out.") + QLatin1String(format));
            QVERIFY(ImageConverter().convert(input, output, QLatin1String(format), {}).success);
            QVERIFY2(pilInfo(output).value("icc").toInt() > 0, format);
        }
        for (const char* format : {"bmp", "gif", "tga", "ppm"}) {
            const QString output = path(QStringLiteral("adobe-out.") + QLatin1String(format));
            QVERIFY(ImageConverter().convert(input, output, QLatin1String(format), {}).success);
            const QList<int> seen = ImageFixtures::pixel(ImageFixtures::probe(output), "topLeft");
            const int tolerance = format == QByteArray("gif") ? 12 : 3; // a palette's nearest colour
            // The size is tested first because indexing a list that is too short is not allowed;
            // && stops before the indexing happens.
            QVERIFY2(seen.size() == 4 && near(qRgb(seen[0], seen[1], seen[2]), inSrgb, tolerance), format);
        }
        const QString pdf = path(QStringLiteral("adobe.pdf"));
        const ImageConvert::ImageToPdfResult made =
            ImageConvert::ImageToPdfConverter().convert(input, pdf, ImageConvert::ImageToPdfOptions{150}, {});
        QVERIFY2(made.success, qPrintable(made.message));
        const QJsonArray centre = pdfPages(pdf).at(0).toObject().value("centre").toArray();
        // If the PDF could not be read, the three values are 0, and black is far enough from the
        // expected green to fail.
        QVERIFY(near(qRgb(centre.at(0).toInt(), centre.at(1).toInt(), centre.at(2).toInt()), inSrgb, 6));
    }

    // A photograph's GIF is as close to it as a good quantiser gets
    // (libimagequant through PIL), within 1 dB.
    void gifOfAPhotographKeepsItsColours()
    {
        const QString photo = path(QStringLiteral("photo.png"));
        const QString reference = path(QStringLiteral("photo-reference.gif"));
        // The reference GIF is made at the same 320 x 240 as the photograph, so both GIFs are
        // measured against the same pixels.
        QVERIFY(ImageFixtures::make({{QStringLiteral("photo"), photo, 320, 240},
                                     {QStringLiteral("photo-gif-libimagequant"), reference, 320, 240}}));
        const QString output = path(QStringLiteral("photo-out.gif"));
        const ImageConvertResult result = ImageConverter().convert(photo, output, QStringLiteral("gif"), {});
        QVERIFY2(result.success, qPrintable(result.message));
        const QHash<QString, double> psnr = ImageFixtures::psnr({{photo, reference}, {photo, output}});
        // Guards the next check. A missing entry reads as 0 dB, and the output would then need no
        // more than -1 dB to pass.
        QVERIFY(psnr.value(reference) > 25);
        // If the reference reaches 34 dB, the output needs at least 33.
        QVERIFY2(psnr.value(output) >= psnr.value(reference) - 1.0,
                 qPrintable(QStringLiteral("%1 dB against %2 dB").arg(psnr.value(output)).arg(psnr.value(reference))));
    }

    // A refused picture says why.
    void saysWhyAPictureIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("reason");
        QTest::newRow("too large") << "png-huge-header" << "png" << "图片过大（60000 × 60000 像素）";
        QTest::newRow("not a picture") << "text" << "png" << "不是可识别的图片格式";
        // The same text content as the row above gets another reason. TGA files have no signature
        // at their start, so the suffix decides that the content is read as a TGA header.
        QTest::newRow("text named .tga") << "text" << "tga" << "TGA 头损坏";
        QTest::newRow("TIFF of 64-bit samples") << "tif-uint64" << "tif"
                                                << "不支持的 TIFF 变体：每像素 1 个样本，每个样本 64 位（无符号整数），压缩方式 无压缩";
    }

    void saysWhyAPictureIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(QString, reason);
        const QString input = path(QStringLiteral("refused-") + kind + QLatin1Char('.') + suffix);
        QVERIFY(ImageFixtures::make(kind, input));
        const ImageConvertResult result =
            ImageConverter().convert(input, path(QStringLiteral("refused-out.png")), QStringLiteral("png"), {});
        QVERIFY(!result.success);
        // Compares the beginning only, so the message may go on with further detail after the
        // reason.
        QVERIFY2(result.message.startsWith(QStringLiteral("无法加载图片文件: ") + reason), qPrintable(result.message));
        // The message has to be worded for the user: neither the name of a system decoder nor Qt's
        // English error text may come through.
        QVERIFY(!result.message.contains(QLatin1String("WIC")));
        QVERIFY(!result.message.contains(QLatin1String("Unable to read")));
    }
};

// The class is declared in a .cpp file, so the code moc generates for it has to be included below,
// after the class.
QTEST_MAIN(TestImageFileReader)
#include "test_image_file_reader.moc"
