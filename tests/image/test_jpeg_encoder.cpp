#include "image/jpeg_encoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTest>

#include <cstdlib>

namespace {

// A page as the compressor sees it: white paper, a line of dark "text" and
// a coloured picture with some grain.
QImage pagePicture()
{
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    for (int x = 20; x < 380; x += 3)
        for (int y = 20; y < 28; ++y)
            page.setPixel(x, y, qRgb(20, 20, 20));
    for (int y = 60; y < 260; ++y)
        for (int x = 40; x < 360; ++x)
            page.setPixel(x, y, qRgb(x / 2, 120 + (x * y) % 17, 255 - y / 2));
    return page;
}

QByteArray encoded(const QImage& image, int quality)
{
    return JpegEncoder(quality).encodeBgrx(image.constBits(), image.width(), image.height(),
                                           int(image.bytesPerLine()));
}

// Components and the first component's sampling factors (0x22 is luma
// sampled 2 x 2 against chroma: 4:2:0) of a baseline frame.
struct Frame {
    int components = 0;
    int lumaSampling = 0;
};

Frame baselineFrame(const QByteArray& jpeg)
{
    const qsizetype at = jpeg.indexOf("\xFF\xC0");
    if (at < 0 || at + 12 > jpeg.size())
        return {};
    return {uint8_t(jpeg.at(at + 9)), uint8_t(jpeg.at(at + 11))};
}

QImage decoded(const QByteArray& jpeg)
{
    return QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
}

int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

class TestJpegEncoder : public QObject {
    Q_OBJECT

private slots:
    // Optimised Huffman tables are lossless: the picture decodes to what
    // Qt's writer gives at the same quality, from fewer bytes, as a baseline
    // 4:2:0 colour frame.
    void matchesQtsPixelsInFewerBytes()
    {
        const QImage page = pagePicture();
        QByteArray qt;
        QBuffer buffer(&qt);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPEG");
        writer.setQuality(65);
        QVERIFY(writer.write(page));

        const QByteArray ours = encoded(page, 65);
        QCOMPARE(baselineFrame(ours).components, 3);
        QCOMPARE(baselineFrame(ours).lumaSampling, 0x22);
        QVERIFY2(ours.size() * 100 < qt.size() * 90, qPrintable(QStringLiteral("%1 vs %2 bytes").arg(ours.size()).arg(qt.size())));
        const QImage ourPixels = decoded(ours);
        QCOMPARE(ourPixels.size(), page.size());
        QVERIFY(largestDifference(ourPixels, decoded(qt)) <= 1);
    }

    void storesGreyPicturesAsOneChannel_data()
    {
        QTest::addColumn<bool>("tinted");
        QTest::addColumn<int>("components");
        QTest::newRow("grey text page") << false << 1;
        QTest::newRow("one coloured pixel") << true << 3;
    }

    void storesGreyPicturesAsOneChannel()
    {
        QFETCH(bool, tinted);
        QFETCH(int, components);
        QImage page = pagePicture().convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
        if (tinted)
            page.setPixel(399, 299, qRgb(200, 190, 200));
        const QByteArray jpeg = encoded(page, 50);
        QCOMPARE(baselineFrame(jpeg).components, components);
        const QImage back = decoded(jpeg);
        QCOMPARE(back.size(), page.size());
        // The paper below the picture, blocks away from any ink, stays white.
        QVERIFY(largestDifference(back.copy(0, 272, 380, 28), page.copy(0, 272, 380, 28)) <= 2);
    }

    // libjpeg would end the process on these; the encoder answers empty.
    void refusesPicturesJpegCannotHold_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("no columns") << 0 << 10;
        QTest::newRow("no rows") << 10 << 0;
        QTest::newRow("wider than JPEG allows") << 65536 << 1;
    }

    void refusesPicturesJpegCannotHold()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const std::vector<uint8_t> pixels(size_t(std::max(width, 1)) * size_t(std::max(height, 1)) * 4, 0x80);
        QVERIFY(JpegEncoder(80).encodeBgrx(pixels.data(), width, height, std::max(width, 1) * 4).isEmpty());
    }
};

QTEST_MAIN(TestJpegEncoder)
#include "test_jpeg_encoder.moc"
