// The imaging stand-in's own rules: the encoding steps in their order, the
// frames each container holds, and the decoder's frames.

#include "platform/files/run_stop_scope.h"
#include "platform/imaging/imaging.h"
#include "support/test_files.h"
#include "support/testing_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <vector>

#include <sys/resource.h>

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

std::vector<uint8_t> noiseBgra(int width, int height)
{
    std::vector<uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
    QRandomGenerator random(7);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (i % 4 == 3) ? 0xFF : uint8_t(random.bounded(256));
    return pixels;
}

// One frame of noise, large enough that no container holds it in a few
// hundred bytes.
bool encodeNoise(Imaging::Encoder& encoder)
{
    Imaging::FrameEncoder frame = encoder.createNewFrame();
    const std::vector<uint8_t> pixels = noiseBgra(64, 64);
    return frame && frame.initialize({}) && frame.setSize(64, 64)
           && frame.writePixels(64, 64 * 4, pixels.size(), pixels.data()) && frame.commit();
}

// While it lives, no file of this process may grow past `bytes`: a write
// beyond fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        active = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    bool isActive() const { return active; }

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
    bool active = false;
};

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

    // The output name is written only by a rename of the finished file: a
    // link there is replaced and its file untouched, and a write that fails
    // half-way, an encoder dropped before its commit or a stopped run leave
    // the old output byte for byte and no temporary file.
    void outputsAreStagedBesideTheTarget_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("TIFF") << int(Imaging::ContainerFormat::Tiff);
        QTest::newRow("WebP") << int(Imaging::ContainerFormat::Webp);
        QTest::newRow("GIF") << int(Imaging::ContainerFormat::Gif);
        QTest::newRow("ICO") << int(Imaging::ContainerFormat::Ico);
    }
    void outputsAreStagedBesideTheTarget()
    {
        QFETCH(int, format);
        const auto container = Imaging::ContainerFormat(format);
        QTemporaryDir scratch;
        const QString target = scratch.filePath(QStringLiteral("out.img"));
        const QString victim = scratch.filePath(QStringLiteral("victim"));
        const QByteArray old("previous output");

        // A link at the output name.
        QVERIFY(TestFiles::write(victim, "victim"));
        QVERIFY(QFile::link(victim, target));
        {
            Imaging::Encoder encoder = Imaging::Encoder::create(container);
            QVERIFY(encoder.initialize(target));
            QCOMPARE(TestFiles::bytes(victim), QByteArray("victim"));
            QVERIFY(encodeNoise(encoder));
            QVERIFY(encoder.commit());
        }
        QVERIFY(!QFileInfo(target).isSymLink());
        QVERIFY(QFileInfo(target).size() > 0);
        QCOMPARE(TestFiles::bytes(victim), QByteArray("victim"));
        QCOMPARE(QFileInfo(target).permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther);
        QVERIFY(TestFiles::hiddenTempFiles(scratch.path()).isEmpty());

        // A write that fails half-way (the disk is full).
        QVERIFY(TestFiles::write(target, old));
        {
            Imaging::Encoder encoder = Imaging::Encoder::create(container);
            QVERIFY(encoder.initialize(target));
            QVERIFY(encodeNoise(encoder));
            const FileSizeLimit limit(200);
            QVERIFY(limit.isActive());
            QVERIFY(!encoder.commit());
        }
        QCOMPARE(TestFiles::bytes(target), old);
        QVERIFY(TestFiles::hiddenTempFiles(scratch.path()).isEmpty());

        // An encoder dropped before its commit.
        {
            Imaging::Encoder encoder = Imaging::Encoder::create(container);
            QVERIFY(encoder.initialize(target));
            QVERIFY(encodeNoise(encoder));
            QCOMPARE(TestFiles::hiddenTempFiles(scratch.path()).size(), 1);
        }
        QCOMPARE(TestFiles::bytes(target), old);
        QVERIFY(TestFiles::hiddenTempFiles(scratch.path()).isEmpty());

        // A stopped run never replaces an existing output.
        {
            const std::atomic<bool> stopFlag{true};
            const RunStopScope scope(stopFlag);
            Imaging::Encoder encoder = Imaging::Encoder::create(container);
            QVERIFY(encoder.initialize(target));
            QVERIFY(encodeNoise(encoder));
            QVERIFY(!encoder.commit());
        }
        QCOMPARE(TestFiles::bytes(target), old);
        QVERIFY(TestFiles::hiddenTempFiles(scratch.path()).isEmpty());
    }

    // A folder that takes no new file fails at the start and changes nothing.
    void aFolderThatTakesNoFileFailsAtTheStart()
    {
        QTemporaryDir scratch;
        const QString missing = scratch.filePath(QStringLiteral("no such folder/out.tif"));
        Imaging::Encoder encoder = Imaging::Encoder::create(Imaging::ContainerFormat::Tiff);
        QVERIFY(!encoder.initialize(missing));
        QVERIFY(!encoder.createNewFrame());
        QVERIFY(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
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
