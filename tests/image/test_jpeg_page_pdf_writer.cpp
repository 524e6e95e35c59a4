/*
 * Checks a writer that puts finished JPEG pictures into a PDF, one per page, by feeding it encoded
 * gradients and reading the result back with outside tools. The input comes from helpers that
 * encode a synthetic image and can patch one byte of its frame header, which turns a good picture
 * into one the writer has to refuse. The tests call the writer in the order open, addPage, finish,
 * and take the boolean from each step as the verdict. Accepted pictures, refused pictures and an
 * output path that cannot be opened are tested separately, with a new writer each time.
 */
#include "image/jpeg_page_pdf_writer.h"

#include "support/testing_env.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Encodes in memory and returns an empty array if the encoder fails. A progressive file carries
// the frame marker FF C2 in place of the baseline FF C0, so withFrameByte works only on the
// default, non-progressive form.
QByteArray jpegOf(const QImage& image, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(60);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image) ? bytes : QByteArray();
}

QImage gradient(QImage::Format format)
{
    // The factors keep both channels in range: red reaches 119 * 2 = 238 and green 79 * 3 = 237.
    // The 3:2 shape matters too, because the expected boxes on the pages are computed from it.
    QImage image(120, 80, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 2, y * 3, 128));
    return image;
}

// Byte `offset` of the first start-of-frame header (after its marker and
// length) set to `value`.
QByteArray withFrameByte(QByteArray jpeg, int offset, char value)
{
    // The marker and the length field take two bytes each, hence the 4 added below. After them
    // come the sample precision at offset 0, height and width in two bytes each, and the component
    // count at offset 5. Without a baseline marker the bytes come back unchanged.
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    if (frame >= 0)
        jpeg[frame + 4 + offset] = value;
    return jpeg;
}

} // namespace

class TestJpegPagePdfWriter : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    // Each picture is stored byte for byte, fitted and centred on its page;
    // qpdf finds the file sound and PyMuPDF reads the pages and the creator.
    void storesThePicturesAsTheyAre()
    {
        struct Page {
            QByteArray jpeg;
            QSizeF size;
        };
        const QList<Page> pages = {
            {jpegOf(gradient(QImage::Format_RGB32)), QSizeF(300.5, 200.25)},     // same shape
            {jpegOf(gradient(QImage::Format_Grayscale8)), QSizeF(200, 400)},     // taller page
            {jpegOf(gradient(QImage::Format_RGB32), true), QSizeF(600, 200)},    // wider page
        };
        const QString path = dir.filePath(QStringLiteral("pages.pdf"));
        JpegPagePdfWriter writer(path, QStringLiteral("Kalembrite (测试)"));
        QVERIFY(writer.open());
        for (const Page& page : pages) {
            QVERIFY(!page.jpeg.isEmpty());
            QVERIFY(writer.addPage(page.jpeg, page.size));
        }
        QVERIFY(writer.finish());
        QCOMPARE(writer.pageCount(), 3);

        QVERIFY(TestEnv::run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).ok());
        const TestEnv::ProcessOutput out = TestEnv::runPythonCode(QStringLiteral(R"PY(
import fitz, hashlib, json, sys
doc = fitz.open(sys.argv[1])
pages = []
for page in doc:
    image = page.get_images(full=True)
    data = doc.extract_image(image[0][0])
    box = page.get_image_bbox(image[0])
    pages.append({"size": [page.rect.width, page.rect.height], "count": len(image), "ext": data["ext"],
                  "md5": hashlib.md5(data["image"]).hexdigest(), "colours": data["colorspace"],
                  "box": [round(v, 2) for v in box]})
print(json.dumps({"creator": doc.metadata["creator"], "pages": pages}))
)PY"),
                                                                  {path});
        QVERIFY2(out.ok(), out.standardError.constData());
        const QJsonObject probed = QJsonDocument::fromJson(out.standardOutput).object();
        QCOMPARE(probed.value(QStringLiteral("creator")).toString(), QStringLiteral("Kalembrite (测试)"));
        const QJsonArray probedPages = probed.value(QStringLiteral("pages")).toArray();
        QCOMPARE(probedPages.size(), 3);
        // Left, top, right and bottom of the 3:2 picture. On page 0 the height limits it: 200.25 *
        // 1.5 = 300.375 wide, leaving 0.0625 on either side. On page 1 the width does: 200 / 1.5 =
        // 133.33 high, with 133.33 above it. On page 2 it is 300 wide on 600, so it starts at 150.
        const QList<QList<double>> boxes = {{0.06, 0, 300.44, 200.25}, {0, 133.33, 200, 266.67}, {150, 0, 450, 200}};
        const QList<int> colours = {3, 1, 3};
        for (int i = 0; i < 3; ++i) {
            const QJsonObject page = probedPages.at(i).toObject();
            QCOMPARE(page.value(QStringLiteral("size")).toArray().at(0).toDouble(), pages.at(i).size.width());
            QCOMPARE(page.value(QStringLiteral("size")).toArray().at(1).toDouble(), pages.at(i).size.height());
            QCOMPARE(page.value(QStringLiteral("count")).toInt(), 1);
            QCOMPARE(page.value(QStringLiteral("ext")).toString(), QStringLiteral("jpeg"));
            QCOMPARE(page.value(QStringLiteral("colours")).toInt(), colours.at(i));
            // An equal digest rules out a re-encoding, which could keep the format and channel
            // count but not the bytes.
            QCOMPARE(page.value(QStringLiteral("md5")).toString().toLatin1(),
                     QCryptographicHash::hash(pages.at(i).jpeg, QCryptographicHash::Md5).toHex());
            const QJsonArray box = page.value(QStringLiteral("box")).toArray();
            // Both the probe's numbers and the expected ones are rounded to two decimals, so they
            // can differ slightly without a fault in the placement.
            for (int side = 0; side < 4; ++side)
                QVERIFY2(std::abs(box.at(side).toDouble() - boxes.at(i).at(side)) < 0.02,
                         qPrintable(QStringLiteral("page %1 side %2: %3").arg(i).arg(side).arg(box.at(side).toDouble())));
        }
    }

    void refusesWhatItCannotStore_data()
    {
        const QByteArray jpeg = jpegOf(gradient(QImage::Format_RGB32));
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n0000000000000", 21);
        // Keeps the marker, the length, the precision and one byte of the height, so the picture's
        // dimensions cannot be read.
        QTest::newRow("cut before the frame") << jpeg.left(jpeg.indexOf("\xFF\xC0") + 6);
        QTest::newRow("12 bits per sample") << withFrameByte(jpeg, 0, 12);
        QTest::newRow("four components") << withFrameByte(jpeg, 5, 4);
    }

    void refusesWhatItCannotStore()
    {
        QFETCH(QByteArray, bytes);
        JpegPagePdfWriter writer(dir.filePath(QStringLiteral("refused.pdf")), QStringLiteral("Kalembrite"));
        QVERIFY(writer.open());
        // A refusal leaves the writer open but adds nothing to the page count.
        QVERIFY(!writer.addPage(bytes, QSizeF(100, 100)));
        QCOMPARE(writer.pageCount(), 0);
        QVERIFY(!writer.finish()); // a document without pages is no document
    }

    void failsWhereNoFileCanBeMade()
    {
        JpegPagePdfWriter writer(dir.filePath(QStringLiteral("missing/folder/out.pdf")), QStringLiteral("Kalembrite"));
        QVERIFY(!writer.open());
        // The picture itself is good, so the refusal can only come from the failed open.
        QVERIFY(!writer.addPage(jpegOf(gradient(QImage::Format_RGB32)), QSizeF(100, 100)));
        QVERIFY(!writer.finish());
    }
};

QTEST_MAIN(TestJpegPagePdfWriter)
#include "test_jpeg_page_pdf_writer.moc"
