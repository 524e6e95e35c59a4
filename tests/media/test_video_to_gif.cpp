/*
 * Checks converting videos to looping GIFs, and what a failed conversion leaves behind. Each data
 * row names an input; the test method runs AVConverter::videoToGif into a new temporary folder,
 * first judges the returned AVConvertResult, then opens the written file again with MediaFixtures
 * helpers. That second look matters because the result struct says nothing about picture size,
 * frame count, colours or looping. The progress callback doubles as the cancel switch: returning
 * false stops the conversion.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "media/av_converter.h"
#include "support/media_fixtures.h"
#include "support/testing_env.h"

using namespace AVConvert;

namespace {

// A Matroska file cut just inside its first cluster: streams, no pictures.
QString headersOnlyMkv()
{
    return TestEnv::cachedFixture(QStringLiteral("media-headers-only.mkv"), [](const QString& path) {
        QFile whole(MediaFixtures::variableRateMkv());
        QFile out(path);
        if (!whole.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return false;
        // The searched bytes are the Matroska cluster ID, so everything before them is headers and
        // track descriptions.
        const QByteArray bytes = whole.readAll();
        const qsizetype cluster = bytes.indexOf(QByteArray("\x1F\x43\xB6\x75"));
        // A search without a match gives -1, which the first test turns into a failed fixture.
        // Comparing the written count with cluster + 24 also catches a short write and an input
        // that ends before the cut.
        return cluster > 0 && out.write(bytes.left(cluster + 24)) == cluster + 24;
    });
}

} // namespace

class TestVideoToGif : public QObject {
    Q_OBJECT
private slots:
    void sizeAndRate_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("fps");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frames");
        QTest::addColumn<double>("seconds");
        const QString mp4 = MediaFixtures::h264AacMp4();
        // A width or rate of 0 asks for the defaults: 2.0 s at 10 fps gives 20 frames.
        QTest::newRow("automatic width, 10 fps") << mp4 << 0 << 0 << QSize(160, 120) << 20 << 2.0;
        // 81 becomes 80, and the 4:3 shape gives 80 * 3 / 4 = 60. The frames are 12 * 2 = 24.
        QTest::newRow("odd width rounds down, height keeps the shape") << mp4 << 81 << 12 << QSize(80, 60) << 24 << 2.0;
        // 30 fps over 2 s would need 60 frames, but the input has only about 50, and none are
        // repeated to fill the gap.
        QTest::newRow("faster than the input keeps every frame") << mp4 << 480 << 30 << QSize(480, 360) << 50 << 2.0;
        QTest::newRow("WebM input") << MediaFixtures::vp9OpusWebm() << 120 << 15 << QSize(120, 90) << 30 << 2.0;
        QTest::newRow("picture size changes in mid-stream")
            << MediaFixtures::resolutionChangeTs() << 0 << 10 << QSize(160, 120) << 40 << 4.0;
        // 25 fps over 2 s would allow 50 frames. The expected 34 shows that uneven gaps are kept
        // as they are and not filled with copies.
        QTest::newRow("variable frame rate") << MediaFixtures::variableRateMkv() << 0 << 25 << QSize(160, 120) << 34 << 2.0;
    }
    void sizeAndRate()
    {
        QFETCH(QString, input);
        QFETCH(int, width);
        QFETCH(int, fps);
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.gif"));
        int calls = 0;
        // A position outside 0..duration returns false, which cancels the conversion, so a bad
        // progress value shows up below as a failed result.
        const AVConvertResult result = AVConverter().videoToGif(input, output, width, fps, [&](qint64 position, qint64 duration) {
            ++calls;
            // Positions count from the input's start.
            return position >= 0 && position <= duration;
        });
        QVERIFY2(result.success, qPrintable(result.message));
        QFETCH(double, seconds);
        QVERIFY(qAbs(result.durationMs - seconds * 1000) <= 100);
        QVERIFY(calls > 10); // every timed video packet asks
        const MediaFixtures::Probe probe = MediaFixtures::probe(output);
        QCOMPARE(probe.container, QStringLiteral("gif"));
        QCOMPARE(probe.videoCodec, QStringLiteral("gif"));
        QTEST(QSize(probe.width, probe.height), "size");
        QFETCH(int, frames);
        QVERIFY2(qAbs(probe.videoFrames - frames) <= 2, qPrintable(QString::number(probe.videoFrames)));
        QVERIFY2(qAbs(probe.durationS - seconds) <= 0.1, qPrintable(QString::number(probe.durationS)));
        QCOMPARE(probe.audioStreams, 0);
        // Repeats for ever: the NETSCAPE2.0 extension with a loop count of 0.
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const qsizetype netscape = bytes.indexOf("NETSCAPE2.0");
        QVERIFY(netscape > 0);
        // 11 is the length of the name just found. The five bytes are the sub-block size 3, the
        // sub-block ID 1, a two-byte loop count and the terminator. The explicit length 5 is
        // needed because a C string would end at the first zero byte.
        QCOMPARE(bytes.mid(netscape + 11, 5), QByteArray("\x03\x01\x00\x00\x00", 5));
    }

    // A video shown turned becomes a GIF that shows it upright.
    void turnsRotatedVideoUpright_data()
    {
        QTest::addColumn<int>("degrees");
        for (int degrees : {90, 180, 270})
            QTest::newRow(qPrintable(QString::number(degrees))) << degrees;
    }
    void turnsRotatedVideoUpright()
    {
        QFETCH(int, degrees);
        const QString input = MediaFixtures::rotatedMp4(degrees);
        QVERIFY(!input.isEmpty());
        const QList<unsigned> expected = MediaFixtures::quarterColours(input);
        QCOMPARE(expected.size(), 4);
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("upright.gif"));
        const AVConvertResult result = AVConverter().videoToGif(input, output, 0, 0, {});
        QVERIFY2(result.success, qPrintable(result.message));
        const MediaFixtures::Probe probe = MediaFixtures::probe(output);
        // A quarter turn swaps the sides of the 160 x 120 picture; a half turn keeps them.
        QCOMPARE(QSize(probe.width, probe.height), degrees == 180 ? QSize(160, 120) : QSize(120, 160));
        const QList<unsigned> seen = MediaFixtures::quarterColours(output);
        QCOMPARE(seen.size(), 4);
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Colours are read as 0xRRGGBB, and each quarter counts as either red or blue. For
            // 0xFE0000 the red part is 254, so the GIF must show red above 180 and blue not above
            // it. The GIF's bound is looser than the input's 200 because its palette can shift
            // colours a little.
            const bool red = (expected[quarter] >> 16) > 200;
            QVERIFY2(((seen[quarter] >> 16) > 180) == red && ((seen[quarter] & 0xFF) > 180) == !red,
                     qPrintable(QStringLiteral("quarter %1: %2").arg(quarter).arg(seen[quarter], 6, 16)));
        }
    }

    void failuresLeaveNoFile_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << MediaFixtures::h264AacMp4() << true << "转换已取消";
        QTest::newRow("audio only") << MediaFixtures::pcmWav() << false << "找不到视频流";
        QTest::newRow("MPEG-TS cut short") << MediaFixtures::truncatedTs() << false << "";
        QTest::newRow("missing") << QStringLiteral("/nonexistent/clip.mp4") << false << "无法打开输入文件: ";
        QTest::newRow("headers without pictures") << headersOnlyMkv() << false << "视频中没有可写入 GIF 的画面";
    }
    void failuresLeaveNoFile()
    {
        QFETCH(QString, input);
        QFETCH(bool, cancel);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.gif"));
        const AVConvertResult result =
            AVConverter().videoToGif(input, output, 0, 0, [&](qint64, qint64) { return !cancel; });
        QVERIFY(!result.success);
        QVERIFY(!result.message.isEmpty());
        // Only the beginning is compared, so a message may go on with details, as the one for the
        // missing file does after its colon.
        QVERIFY2(result.message.startsWith(message), qPrintable(result.message));
        QCOMPARE(result.durationMs, qint64(0));
        QVERIFY(!QFileInfo::exists(output));
    }
};

QTEST_GUILESS_MAIN(TestVideoToGif)
#include "test_video_to_gif.moc"
