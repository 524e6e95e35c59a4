// The imaging stand-in's own rules: the encoding steps in their order, the
// frames each container holds, and the decoder's frames.

#include "platform/imaging/imaging.h"
#include "support/testing_env.h"

#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

std::vector<uint8_t> solidBgra(int width, int height, uint8_t blue)
{
    std::vector<uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4, 0xFF);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = blue;
    return pixels;
}

bool addFrame(Imaging::Encoder& encoder, int width, int height)
{
    Imaging::FrameEncoder frame = encoder.createNewFrame();
    const std::vector<uint8_t> pixels = solidBgra(width, height, 0x40);
    return frame && frame.initialize({}) && frame.setSize(width, height)
           && frame.writePixels(height, width * 4, pixels.size(), pixels.data()) && frame.commit();
}

} // namespace

class TestImagingEncoder : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void refusesStepsOutOfOrder()
    {
        Imaging::Encoder encoder = Imaging::Encoder::create(Imaging::ContainerFormat::Tiff);
        QVERIFY(encoder);
        QVERIFY(!encoder.createNewFrame()); // not initialised yet
        QVERIFY(!encoder.commit());
        QVERIFY(encoder.initialize(dir.filePath(QStringLiteral("order.tif"))));
        QVERIFY(!encoder.commit()); // no frame yet

        Imaging::FrameEncoder frame = encoder.createNewFrame();
        QVERIFY(frame);
        QVERIFY(!frame.setSize(4, 4)); // before initialize
        QVERIFY(frame.initialize({}));
        QVERIFY(!frame.setSize(0, 4));
        QVERIFY(frame.setSize(4, 4));
        const std::vector<uint8_t> pixels = solidBgra(4, 4, 0);
        QVERIFY(!frame.commit()); // no pixels yet
        QVERIFY(!frame.writePixels(3, 16, pixels.size(), pixels.data()));  // wrong row count
        QVERIFY(!frame.writePixels(4, 16, pixels.size() - 1, pixels.data())); // short buffer
        QVERIFY(frame.writePixels(4, 16, pixels.size(), pixels.data()));
        QVERIFY(frame.commit());
        QVERIFY(encoder.commit());
        QVERIFY(!encoder.createNewFrame()); // committed
    }

    // TIFF and GIF take several frames, WebP one; tiffinfo sees both pages.
    void containersHoldTheirFrames()
    {
        const QString tiff = dir.filePath(QStringLiteral("two.tif"));
        Imaging::Encoder tiffEncoder = Imaging::Encoder::create(Imaging::ContainerFormat::Tiff);
        QVERIFY(tiffEncoder.initialize(tiff));
        QVERIFY(addFrame(tiffEncoder, 8, 6));
        QVERIFY(addFrame(tiffEncoder, 16, 12));
        QVERIFY(tiffEncoder.commit());
        const TestEnv::ProcessOutput info = TestEnv::run(QStringLiteral("tiffinfo"), {tiff});
        QVERIFY(info.ok());
        QCOMPARE(info.standardOutput.count("TIFF Directory"), 2);

        Imaging::Encoder webp = Imaging::Encoder::create(Imaging::ContainerFormat::Webp);
        QVERIFY(webp.initialize(dir.filePath(QStringLiteral("one.webp"))));
        QVERIFY(addFrame(webp, 8, 6));
        QVERIFY(!webp.createNewFrame());
        QVERIFY(webp.commit());

        const Imaging::Decoder decoder = Imaging::Decoder::fromFilename(tiff);
        QVERIFY(decoder);
        QCOMPARE(decoder.frameCount(), 2);
        int width = 0;
        int height = 0;
        QVERIFY(decoder.frameSize(1, width, height));
        QCOMPARE(QSize(width, height), QSize(16, 12));
        std::vector<uint8_t> pixels;
        QVERIFY(decoder.copyFrame(1, pixels, width, height));
        QCOMPARE(pixels.size(), std::size_t(16 * 12 * 4));
        QCOMPARE(pixels[0], uint8_t(0x40));
        QVERIFY(!decoder.frameSize(2, width, height));
    }

    void icoFramesAreAtMost256Pixels()
    {
        Imaging::Encoder ico = Imaging::Encoder::create(Imaging::ContainerFormat::Ico);
        QVERIFY(ico.initialize(dir.filePath(QStringLiteral("big.ico"))));
        Imaging::FrameEncoder frame = ico.createNewFrame();
        QVERIFY(frame.initialize({}));
        QVERIFY(!frame.setSize(257, 16));
        QVERIFY(frame.setSize(256, 256));
    }
};

QTEST_MAIN(TestImagingEncoder)
#include "test_imaging_encoder.moc"
