/*
 * Checks the record that AVConverter::getMediaInfo returns for sound, turned, damaged and
 * misleading files. Nearly every test is a table whose rows name or contain an input, while the
 * test body probes it and compares fields. Sound inputs come from MediaFixtures and last about two
 * seconds; the others are written into a temporary directory first. Failure has no separate signal
 * here: it shows as a duration of 0, so that is the field the negative tests rely on.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "media/av_converter.h"
#include "support/media_fixtures.h"

using AVConvert::AVConverter;
using AVConvert::MediaInfo;

class TestMediaProbe : public QObject {
    Q_OBJECT
private slots:
    void readsEveryKindOfFixture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("audioCodec");
        QTest::newRow("H.264 + AAC") << MediaFixtures::h264AacMp4() << 160 << 120 << 25.0 << 44100 << 2 << "h264" << "aac";
        QTest::newRow("VP9 + Opus") << MediaFixtures::vp9OpusWebm() << 160 << 120 << 25.0 << 48000 << 2 << "vp9"
                                    << "opus";
        // Without a video stream, the size and frame rate are expected to be 0 and the video codec
        // empty. The rows without sound expect the same of the audio fields.
        QTest::newRow("WAV") << MediaFixtures::pcmWav() << 0 << 0 << 0.0 << 44100 << 2 << "" << "pcm_s16le";
        QTest::newRow("AIFF") << MediaFixtures::aiff() << 0 << 0 << 0.0 << 44100 << 2 << "" << "pcm_s16be";
        QTest::newRow("GIF") << MediaFixtures::gif() << 160 << 120 << 10.0 << 0 << 0 << "gif" << "";
        QTest::newRow("no audio") << MediaFixtures::silentMp4() << 160 << 120 << 25.0 << 0 << 0 << "h264" << "";
    }
    void readsEveryKindOfFixture()
    {
        QFETCH(QString, path);
        QVERIFY(!path.isEmpty());
        const MediaInfo info = AVConverter::getMediaInfo(path);
        // Containers round the length differently, so anything from 1900 to 2100 ms is accepted.
        QVERIFY2(qAbs(info.durationMs - 2000) <= 100, qPrintable(QString::number(info.durationMs)));
        QTEST(info.width, "width");
        QTEST(info.height, "height");
        QFETCH(double, fps);
        QVERIFY(qAbs(info.fps - fps) < 0.01);
        QVERIFY(!qIsNaN(info.fps));
        QTEST(info.sampleRate, "sampleRate");
        QTEST(info.channels, "channels");
        QTEST(info.videoCodec, "videoCodec");
        QTEST(info.audioCodec, "audioCodec");
        // WebM declares no bit rates; the others do.
        if (!info.audioCodec.isEmpty() && !path.endsWith(QLatin1String(".webm")))
            QVERIFY(info.audioBitrate > 0);
    }

    // A video shown turned has the size it is shown at.
    void turnedVideoHasItsShownSize_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QSize>("size");
        // The stored picture is 160 x 120. A quarter turn swaps the sides, while 180 degrees
        // leaves them as they are.
        QTest::newRow("90") << 90 << QSize(120, 160);
        QTest::newRow("180") << 180 << QSize(160, 120);
        QTest::newRow("270") << 270 << QSize(120, 160);
    }
    void turnedVideoHasItsShownSize()
    {
        QFETCH(int, degrees);
        const MediaInfo info = AVConverter::getMediaInfo(MediaFixtures::rotatedMp4(degrees));
        QTEST(QSize(info.width, info.height), "size");
    }

    // Damaged, empty and fake files give a record of zeros (the table then
    // shows "-"), never a crash or a NaN.
    void damagedFilesGiveAnEmptyRecord_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("empty") << QByteArray() << "mp4";
        QTest::newRow("text named .mp4") << QByteArray("this is not a video\n").repeated(50) << "mp4";
        QTest::newRow("zeros named .mkv") << QByteArray(4096, '\0') << "mkv";
        // Read while the table is built, so the row carries the bytes themselves. 1128 bytes are
        // exactly six transport stream packets of 188 bytes, enough to be recognised as MPEG-TS.
        QFile ts(MediaFixtures::truncatedTs());
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QTest::newRow("MPEG-TS cut after 1128 bytes") << ts.readAll() << "ts";
    }
    void damagedFilesGiveAnEmptyRecord()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.") + suffix);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out the buffered bytes; before that, the probe could find a shorter file
        // than the row describes.
        file.close();
        const MediaInfo info = AVConverter::getMediaInfo(path);
        QCOMPARE(info.durationMs, qint64(0));
        // A frame rate is a quotient, and 0 divided by 0 would give NaN.
        QVERIFY(!qIsNaN(info.fps));
        // Only the duration must be exactly 0. A cut stream may still reveal its codec or size, so
        // these fields are merely held to values that are not negative.
        QVERIFY(info.width >= 0 && info.height >= 0);
        QVERIFY(info.audioCodec.isEmpty() || info.sampleRate >= 0);
        // A path that does not exist is answered in the same way as a damaged file.
        QCOMPARE(AVConverter::getMediaInfo(dir.filePath(QStringLiteral("missing.mp4"))).durationMs, qint64(0));
    }

    // A playlist or concat list renamed to .mp4 must not read the files it names.
    void listsThatNameOtherFilesReadNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        // %1 stands for the name of the video and is filled in by the test body.
        QTest::newRow("HLS playlist") << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\n%1\n#EXT-X-ENDLIST\n");
        QTest::newRow("concat list") << QByteArray("ffconcat version 1.0\nfile '%1'\n");
    }
    void listsThatNameOtherFilesReadNothing()
    {
        QFETCH(QByteArray, text);
        const QString target = MediaFixtures::h264AacMp4();
        QVERIFY(!target.isEmpty());
        QTemporaryDir dir;
        // A real video lies beside the list under the relative name the list uses. If the list
        // were followed, the probe would report about 2000 ms and a width of 160, so the zeros
        // below show that it was not.
        QVERIFY(QFile::copy(target, dir.filePath(QStringLiteral("segment.mp4"))));
        const QString path = dir.filePath(QStringLiteral("crafted.mp4"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The detour through QString is needed for arg(), which QByteArray does not have.
        file.write(QString::fromUtf8(text).arg(QStringLiteral("segment.mp4")).toUtf8());
        file.close();
        const MediaInfo info = AVConverter::getMediaInfo(path);
        QCOMPARE(info.durationMs, qint64(0));
        QCOMPARE(info.width, 0);
        QVERIFY(info.videoCodec.isEmpty());
    }
};

// Probing needs no window system, so the generated main creates a QCoreApplication only.
QTEST_GUILESS_MAIN(TestMediaProbe)
#include "test_media_probe.moc"
