// Media files that declare more than they hold: an 8 KB AVI named .mp4 that
// claims 16,000 x 16,000 pixels, a GIF whose logical screen is that large,
// a GIF of 10,000 frames. Each is written at test time (ffmpeg, then a few
// bytes of its header changed in python); the tests assert the refusal and
// the bound (the process's peak memory, the frames written), never a time.

#include "app/tr_conv_error.h"
#include "media/av_converter.h"
#include "media/media_input.h"
#include "support/media_fixtures.h"
#include "support/testing_env.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

using namespace AVConvert;

namespace {

qint64 peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) / 1024;
}

constexpr qint64 kMemoryBoundMb = 1024;

// A 16 x 16 motion-JPEG AVI whose main and stream headers say 16,000 x 16,000.
QString declaredHugeAvi()
{
    return TestEnv::cachedFixture(QStringLiteral("media-declares-16000-v1.mp4"), [](const QString& path) {
        const QString small = path + QStringLiteral(".avi");
        const TestEnv::ProcessOutput made = TestEnv::run(
            QStringLiteral("ffmpeg"), {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                                       QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                       QStringLiteral("color=c=red:s=16x16:d=0.2"), QStringLiteral("-c:v"),
                                       QStringLiteral("mjpeg"), small});
        if (!made.ok())
            return false;
        const TestEnv::ProcessOutput patched = TestEnv::runPythonCode(
            QStringLiteral("import sys, struct\n"
                           "b = bytearray(open(sys.argv[1], 'rb').read())\n"
                           "i = b.find(b'avih'); struct.pack_into('<II', b, i + 8 + 32, 16000, 16000)\n"
                           "j = b.find(b'strf'); struct.pack_into('<ii', b, j + 8 + 4, 16000, 16000)\n"
                           "open(sys.argv[2], 'wb').write(b)\n"),
            {small, path});
        QFile::remove(small);
        return patched.ok();
    });
}

// A one-pixel GIF whose logical screen says 16,000 x 16,000.
QString declaredHugeGif()
{
    return TestEnv::cachedPythonFixture(QStringLiteral("media-gif-screen-16000-v1.gif"), QStringLiteral(
        "import sys, io, struct\n"
        "from PIL import Image\n"
        "out = io.BytesIO(); Image.new('P', (1, 1), 1).save(out, 'GIF')\n"
        "b = bytearray(out.getvalue()); struct.pack_into('<HH', b, 6, 16000, 16000)\n"
        "open(sys.argv[1], 'wb').write(b)\n"));
}

// 10,000 frames of 40 x 40, 20 ms each: 200 seconds.
QString manyFrameGif()
{
    return TestEnv::cachedPythonFixture(QStringLiteral("media-gif-10000-frames-v1.gif"), QStringLiteral(
        "import sys\n"
        "from PIL import Image\n"
        "frames = [Image.new('P', (40, 40), i % 256) for i in range(10000)]\n"
        "frames[0].save(sys.argv[1], save_all=True, append_images=frames[1:], duration=20, loop=0)\n"));
}

QString oversized()
{
    return oversizedPictureError(16000, 16000);
}

} // namespace

class TestHostileMediaFiles : public QObject {
    Q_OBJECT

private slots:
    void theLimitIsTheImageEnginesOwn()
    {
        QVERIFY(oversizedPictureError(4000, 3000).isEmpty());
        QVERIFY(oversizedPictureError(0, 0).isEmpty());
        QCOMPARE(oversized(), trConvError("画面过大（%1 × %2 像素），超出可转换的上限").arg(16000).arg(16000));
    }

    void declaredSizesBeyondTheLimitAreRefused_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("suffix"); // "gif": video to GIF
        const QString avi = declaredHugeAvi();
        const QString gif = declaredHugeGif();
        QTest::newRow("AVI named .mp4 to WebM") << avi << "webm";
        QTest::newRow("AVI named .mp4 to MP4") << avi << "mp4";
        QTest::newRow("AVI named .mp4 to GIF") << avi << "gif";
        QTest::newRow("GIF screen to MP4") << gif << "mp4";
        QTest::newRow("GIF screen to WebM") << gif << "webm";
        QTest::newRow("GIF screen to GIF") << gif << "gif";
    }

    // Refused with the size in the message before any picture is made;
    // no output is left.
    void declaredSizesBeyondTheLimitAreRefused()
    {
        QFETCH(QString, input);
        QFETCH(QString, suffix);
        QVERIFY(!input.isEmpty());
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.") + suffix);
        const AVConvertResult result = suffix == u"gif"
            ? AVConverter().videoToGif(input, output, 0, 0, {})
            : AVConverter().transcode(input, output, {}, true, true, {});
        QVERIFY(!result.success);
        QVERIFY2(result.message.contains(oversized()), qPrintable(result.message));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(AVConverter::getMediaInfo(input).width, 0);
        QVERIFY(peakMemoryMb() < kMemoryBoundMb);
    }

    void manyFramesStream_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("to MP4") << "mp4";
        QTest::newRow("to GIF") << "gif";
    }

    // Every frame is decoded, encoded and let go in turn.
    void manyFramesStream()
    {
        QFETCH(QString, suffix);
        const QString input = manyFrameGif();
        QVERIFY(!input.isEmpty());
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.") + suffix);
        AVConvertOptions options;
        options.fps = 25;
        const AVConvertResult result = suffix == u"gif"
            ? AVConverter().videoToGif(input, output, 0, 10, {})
            : AVConverter().transcode(input, output, options, true, true, {});
        QVERIFY2(result.success, qPrintable(result.message));
        const MediaFixtures::Probe probe = MediaFixtures::probe(output);
        QVERIFY(probe.ok);
        QVERIFY2(qAbs(probe.durationS - 200) < 2, qPrintable(QString::number(probe.durationS)));
        QVERIFY(probe.videoFrames >= (suffix == u"gif" ? 1900 : 4900));
        QVERIFY(peakMemoryMb() < 512);
    }
};

QTEST_GUILESS_MAIN(TestHostileMediaFiles)
#include "test_hostile_media_files.moc"
