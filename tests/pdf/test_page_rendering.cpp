// Page rendering, cutting pictures out of the rendering, PNG encoding.

#include "pdf/pdf_document_handle.h"
#include "pdf/pdf_page_handle.h"
#include "pdf/page_rendering.h"
#include "support/pdf_fixtures.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QtTest>

#include <memory>

using namespace Varnethert;

namespace {

// Members are destroyed in reverse order: the page handle, then the document handle, then the
// bytes the document was loaded from. Keep this declaration order, because an FPDF document loaded
// from memory needs its buffer until it is closed. The two raw pointers own nothing and repeat
// what the handles hold.
struct Opened {
    QByteArray bytes;
    Varnethert::PdfDocumentHandle documentOwner;
    Varnethert::PdfPageHandle pageOwner;
    FPDF_DOCUMENT document = nullptr;
    FPDF_PAGE page = nullptr;
};

// The result is never null. A document or page that fails to load shows as a null page, which is
// why the tests check o->page before they use it.
std::unique_ptr<Opened> open(const QJsonObject& description)
{
    auto o = std::make_unique<Opened>();
    o->bytes = PdfFixtures::bytes(description);
    o->documentOwner = Varnethert::PdfDocumentHandle(FPDF_LoadMemDocument(o->bytes.constData(), int(o->bytes.size()), nullptr));
    o->document = o->documentOwner.get();
    if (o->document)
        o->pageOwner = Varnethert::PdfPageHandle(FPDF_LoadPage(o->document, 0));
    o->page = o->pageOwner.get();
    return o;
}

// Width and height are in points. Without content the page is blank, which lets renderSize expect
// a white first pixel.
QJsonObject sizedPage(double width, double height, const QString& content = {})
{
    return QJsonObject{{"pages", QJsonArray{QJsonObject{{"width", width}, {"height", height}, {"content", content}}}}};
}

// Bytes that are not a PNG give a null QImage, whose size then fails the comparison in the caller.
QImage decode(const std::vector<uint8_t>& png)
{
    return QImage::fromData(png.data(), int(png.size()), "PNG");
}

} // namespace

class TestPageRendering : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test and cleanupTestCase once after the last. Each
    // test holds its Opened in a local variable, so its handles are closed before the library is
    // destroyed.
    void initTestCase() { FPDF_InitLibrary(); }
    void cleanupTestCase() { FPDF_DestroyLibrary(); }

    void renderSize_data()
    {
        QTest::addColumn<double>("pageWidth");
        QTest::addColumn<double>("pageHeight");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The size is points x dpi / 72, rounded: 595 x 150 / 72 = 1239.6 gives 1240, and 842
        // gives 1754.2, hence 1754.
        QTest::newRow("A4 at 150 dpi") << 595.0 << 842.0 << 150.0 << 1240 << 1754;
        QTest::newRow("Letter at 72 dpi") << 612.0 << 792.0 << 72.0 << 612 << 792;
        // The exact sizes are 50.5 and 51.5. Rounding halves to even would give 50 for the width.
        QTest::newRow("half a pixel rounds up") << 101.0 << 103.0 << 36.0 << 51 << 52;
        // A0 at 300 dpi shrinks five times by 0.75 until it fits 4096 pixels
        // per side and 16,777,216 pixels.
        QTest::newRow("A0 at 300 dpi") << 2384.0 << 3370.0 << 300.0 << 2357 << 3332;
    }
    void renderSize()
    {
        QFETCH(double, pageWidth);
        QFETCH(double, pageHeight);
        QFETCH(double, dpi);
        QFETCH(int, width);
        QFETCH(int, height);
        auto o = open(sizedPage(pageWidth, pageHeight));
        QVERIFY(o->page);
        // The three old bytes show that the call replaces the contents of the vector: appending
        // would break the size check below.
        std::vector<uint8_t> pixels{1, 2, 3};
        int w = 0, h = 0, stride = 0;
        QVERIFY(renderPageBgra(o->page, dpi, pixels, w, h, stride));
        QCOMPARE(w, width);
        QCOMPARE(h, height);
        // A row may be longer than its pixels, so code that walks the buffer has to step by stride
        // and not by 4 * w.
        QVERIFY(stride >= 4 * w);
        QCOMPARE(pixels.size(), size_t(stride) * size_t(h));
        QCOMPARE(int(pixels[0]) + pixels[1] + pixels[2] + pixels[3], 4 * 255); // opaque white
    }

    void picturesAreCutFromTheRendering()
    {
        // The explicit length is needed because the data contains zero bytes. Latin-1 maps each
        // byte to one character, so the binary samples pass through the JSON string. The picture
        // is red and green above blue and white.
        const QString image = QString::fromLatin1("\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff\xff", 12);
        QJsonObject objects{
            {"im", QJsonObject{{"dict", "<< /Type /XObject /Subtype /Image /Width 2 /Height 2 "
                                        "/ColorSpace /DeviceRGB /BitsPerComponent 8 >>"},
                               {"stream", image}}},
            {"fm1", QJsonObject{{"dict", "<< /Type /XObject /Subtype /Form /BBox [0 0 50 50] "
                                         "/Matrix [1 0 0 1 100 200] /Resources << /XObject << /Fm2 @fm2 >> >> >>"},
                                {"stream", "/Fm2 Do"}}},
            {"fm2", QJsonObject{{"dict", "<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] /Matrix [2 0 0 2 0 0] "
                                         "/Resources << /XObject << /Im @im >> >> >>"},
                                {"stream", "q 10 0 0 10 0 0 cm /Im Do Q"}}},
        };
        // In drawing order: a 100 x 50 picture, one 4 points wide, one that reaches x = 662 on a
        // page 612 wide, and one inside nested forms. The indices into images below follow this
        // order without the second.
        const QString content = "q 100 0 0 50 50 600 cm /Im Do Q "
                                "q 4 0 0 40 300 300 cm /Im Do Q "
                                "q 100 0 0 100 562 10 cm /Im Do Q "
                                "/Fm1 Do";
        QJsonObject page{{"width", 612}, {"height", 792}, {"content", content},
                         {"resources", "<< /XObject << /Im @im /Fm1 @fm1 >> >>"}};
        auto o = open(QJsonObject{{"objects", objects}, {"pages", QJsonArray{page}}});
        QVERIFY(o->page);

        // At 72 dpi a pixel is one point, so boxes and decoded picture sizes can be compared
        // directly.
        const std::vector<ExtractedImage> images = ExtractPageImages(o->page, 72);
        QCOMPARE(images.size(), size_t(3)); // the 4-point-wide one is dropped

        const ExtractedImage& first = images[0];
        // PDF measures y from the bottom and the box from the top: 792 - 600 - 50 = 142.
        QCOMPARE(QList<double>({first.x, first.y, first.width, first.height}), QList<double>({50, 142, 100, 50}));
        // cx and cy count English Metric Units, 12,700 to a point.
        QCOMPARE(first.cx, int64_t(100 * 12700));
        QCOMPARE(first.cy, int64_t(50 * 12700));
        QImage picture = decode(first.png);
        QCOMPARE(picture.size(), QSize(100, 50));
        // Both samples lie near corners, away from the middle, where enlarging a 2 x 2 picture may
        // blend its colours.
        QCOMPARE(picture.pixelColor(5, 5), QColor(255, 0, 0));
        QCOMPARE(picture.pixelColor(95, 45), QColor(255, 255, 255));

        // Hanging over the right edge: the picture is cut to the page, the box is not.
        const ExtractedImage& edge = images[1];
        QCOMPARE(QList<double>({edge.x, edge.y, edge.width, edge.height}), QList<double>({562, 682, 100, 100}));
        // The page ends at 612, so 612 - 562 = 50 columns remain.
        QCOMPARE(decode(edge.png).size(), QSize(50, 100));

        // Inside a form inside a form: both matrices place it.
        const ExtractedImage& nested = images[2];
        // The inner form doubles the 10 x 10 picture and the outer one moves it to (100, 200), so
        // its top is at 792 - 200 - 20 = 572.
        QCOMPARE(QList<double>({nested.x, nested.y, nested.width, nested.height}), QList<double>({100, 572, 20, 20}));
        QCOMPARE(decode(nested.png).size(), QSize(20, 20));

        QVERIFY(ExtractPageImages(nullptr, 72).empty());
    }

    // Releasing the page's decoded pictures after a render changes no pixel,
    // and the next render decodes them again.
    void aReleasedCacheKeepsThePixels()
    {
        const QString image = QString::fromLatin1("\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff\xff", 12);
        QJsonObject objects{{"im", QJsonObject{{"dict", "<< /Type /XObject /Subtype /Image /Width 2 /Height 2 "
                                                        "/ColorSpace /DeviceRGB /BitsPerComponent 8 >>"},
                                               {"stream", image}}}};
        QJsonObject page{{"width", 200}, {"height", 100}, {"content", "q 100 0 0 50 50 25 cm /Im Do Q"},
                         {"resources", "<< /XObject << /Im @im >> >>"}};
        auto o = open(QJsonObject{{"objects", objects}, {"pages", QJsonArray{page}}});
        QVERIFY(o->page);
        std::vector<uint8_t> renders[3];
        // The first render keeps the decoded pictures. The second may draw from them and then
        // releases them, so the third has to start without them.
        for (int i = 0; i < 3; ++i) {
            int w = 0, h = 0, stride = 0;
            QVERIFY(renderPageBgra(o->page, 72, renders[i], w, h, stride,
                                   i == 0 ? RenderCache::Kept : RenderCache::Released));
        }
        QVERIFY(renders[0] == renders[1]);
        QVERIFY(renders[0] == renders[2]);
        // Three blank pages would also be equal, so some byte has to differ from the 0xFF of a
        // white page.
        QVERIFY(std::count(renders[0].begin(), renders[0].end(), 0xFF) < int(renders[0].size())); // drawn
    }

    void encodesBgraAsPng()
    {
        // Each pixel is stored as blue, green, red, alpha. A row has 3 x 4 = 12 bytes of pixels
        // and 2 of padding, hence the stride of 14.
        const uint8_t pixels[] = {
            0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 128, 0, 0, // row 0: red, green, half-transparent blue, padding
            255, 255, 255, 255, 0, 0, 0, 255, 10, 20, 30, 255, 0, 0, // row 1
        };
        const std::vector<uint8_t> png = encodePngBgra(pixels, 3, 2, 14);
        QVERIFY(png.size() > 8);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(png.data()), 4), QByteArray("\x89PNG"));
        // ARGB32 stores colour that is not multiplied by alpha, so the half-transparent blue
        // compares exactly.
        const QImage image = decode(png).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(3, 2));
        QCOMPARE(image.pixelColor(0, 0), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(1, 0), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(2, 0), QColor(0, 0, 255, 128));
        // This pixel is in the second row, so an encoder that ignored the padding would read the
        // wrong bytes. Bytes 10, 20, 30 are blue, green, red.
        QCOMPARE(image.pixelColor(2, 1), QColor(30, 20, 10));

        QVERIFY(decode(png).hasAlphaChannel()); // the half-transparent pixel keeps alpha

        // Opaque pictures lose only the channels they do not use.
        const uint8_t opaque[] = {0, 0, 255, 255, 10, 20, 30, 255, 0, 0, 0, 255, 77, 77, 77, 255};
        const QImage colour = decode(encodePngBgra(opaque, 2, 2, 8));
        QVERIFY(!colour.hasAlphaChannel());
        QCOMPARE(colour.pixelColor(0, 0), QColor(255, 0, 0));
        QCOMPARE(colour.pixelColor(1, 0), QColor(30, 20, 10));
        // Skipping 8 bytes leaves the second row, black and 77. Its three channels are equal in
        // each pixel, so one grey channel is enough.
        const QImage scan = decode(encodePngBgra(opaque + 8, 2, 1, 8));
        QCOMPARE(scan.format(), QImage::Format_Grayscale8);
        QCOMPARE(QList<int>({qGray(scan.pixel(0, 0)), qGray(scan.pixel(1, 0))}), QList<int>({0, 77}));

        // Missing pixels, a zero width and a negative height each give an empty result.
        QVERIFY(encodePngBgra(nullptr, 3, 2, 12).empty());
        QVERIFY(encodePngBgra(pixels, 0, 2, 12).empty());
        QVERIFY(encodePngBgra(pixels, 3, -1, 12).empty());

        // The OCR image: one grey byte a pixel, alpha ignored, stored at the
        // density of its rendering.
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QVERIFY(writeOcrPngGrey(pixels, 3, 2, 14, 200, file));
        const QImage grey = QImage::fromData(file.data(), "PNG");
        QCOMPARE(grey.format(), QImage::Format_Grayscale8);
        // The values follow Qt's qGray, (11 R + 16 G + 5 B) / 32 rounded down: red gives 2805 / 32
        // = 87, and the pixel (30, 20, 10) gives 700 / 32 = 21.
        QCOMPARE(QList<int>({qGray(grey.pixel(0, 0)), qGray(grey.pixel(1, 0)), qGray(grey.pixel(0, 1)),
                             qGray(grey.pixel(1, 1)), qGray(grey.pixel(2, 1))}),
                 QList<int>({87, 127, 255, 0, 21}));
        // PNG stores density per metre: 200 / 0.0254 = 7874.
        QCOMPARE(grey.dotsPerMeterX(), 7874);
        // Three pixels need 12 bytes, so a stride of 11 is refused.
        QVERIFY(!writeOcrPngGrey(pixels, 3, 2, 11, 200, file));
    }
};

QTEST_GUILESS_MAIN(TestPageRendering)
#include "test_page_rendering.moc"
