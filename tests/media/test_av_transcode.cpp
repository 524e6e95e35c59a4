/*
 * Runs sample media through AVConverter::transcode and probes the written file, so a run that
 * claims success with a wrong codec, length or picture size still fails. Most tests are tables: a
 * data method lists inputs, target suffixes and codec names, and the test of the same name
 * converts one row into a fresh temporary folder. The suffix of the output path goes with the
 * expected container, while the options carry the encoder names. A progress callback gets position
 * and duration and ends the run by returning false. The remaining tests cover stopped runs, bad
 * inputs and an output path that is blocked, where a failed result and its message are checked.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "media/av_converter.h"
#include "support/media_fixtures.h"

using namespace AVConvert;

// Lets the options travel as a column of the data tables through addColumn and QFETCH. The macro
// has to stand outside any namespace, which is why the type is written with its full name.
Q_DECLARE_METATYPE(AVConvert::AVConvertOptions)

namespace {

// The codec names a job of the page asks for, as the job service sets them.
AVConvertOptions optionsAsking(const QString& videoCodec, const QString& audioCodec)
{
    // Fields not set here keep their defaults, so a test that wants a size or frame rate sets it
    // on the returned value. Audio jobs pass an empty video codec.
    AVConvertOptions options;
    options.videoCodec = videoCodec;
    options.audioCodec = audioCodec;
    return options;
}

// Returns an empty path when the file cannot be opened. Empty bytes still create the file, with
// length zero, which the "empty" row of the bad inputs relies on. The file is closed when the
// local QFile goes out of scope.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

} // namespace

class TestAvTranscode : public QObject {
    Q_OBJECT
private slots:
    void convertsToEveryContainer_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<AVConvertOptions>("options");
        QTest::addColumn<bool>("video");
        // Containers are named as FFmpeg's readers name them, one name for a whole family: MP4,
        // MOV and M4A outputs share one string, and MKV and WebM share another.
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("videoCodec");
        // A positive number is checked with a tolerance, 0 stands for an output without a picture,
        // and -1 leaves the count open but still has the picture size checked.
        QTest::addColumn<int>("frames");
        // The codec as read back, which can differ from the encoder asked for: libmp3lame writes
        // mp3 and libvorbis writes vorbis. An empty name with 0 channels and rate 0 means no audio
        // stream.
        QTest::addColumn<QString>("audioCodec");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("sampleRate");

        const QString mp4 = MediaFixtures::h264AacMp4();
        const QString wav = MediaFixtures::pcmWav();
        QTest::newRow("MP4 to MP4") << mp4 << "mp4" << optionsAsking("libx264", "aac") << true << "mov,mp4,m4a,3gp,3g2,mj2"
                                    << "h264" << 50 << "aac" << 2 << 44100;
        QTest::newRow("MP4 to WebM, VP8 by its page name")
            << mp4 << "webm" << optionsAsking("libvpx-vp8", "libvorbis") << true << "matroska,webm" << "vp8" << 50
            << "vorbis" << 2 << 44100;
        QTest::newRow("MP4 to AVI") << mp4 << "avi" << optionsAsking("mpeg4", "mp3") << true << "avi" << "mpeg4" << 50
                                    << "mp3" << 2 << 44100;
        // The sound keeps its source rate of 48000 Hz, while the rows made from the MP4 expect
        // 44100.
        QTest::newRow("WebM VP9 + Opus to MKV") << MediaFixtures::vp9OpusWebm() << "mkv" << optionsAsking("libx264", "aac")
                                                << true << "matroska,webm" << "h264" << 50 << "aac" << 2 << 48000;
        QTest::newRow("MP4 to FLV") << mp4 << "flv" << optionsAsking("flv", "mp3") << true << "flv" << "flv1" << 50
                                    << "mp3" << 2 << 44100;
        QTest::newRow("MP4 to WMV") << mp4 << "wmv" << optionsAsking("wmv2", "wmav2") << true << "asf" << "wmv2" << 50
                                    << "wmav2" << 2 << 44100;
        // An audio encoder is asked for although the source has no sound. That must neither fail
        // the job nor add an audio stream.
        QTest::newRow("video without audio stays silent")
            << MediaFixtures::silentMp4() << "mov" << optionsAsking("libx264", "aac") << true << "mov,mp4,m4a,3gp,3g2,mj2"
            << "h264" << 50 << "" << 0 << 0;
        QTest::newRow("GIF to MP4") << MediaFixtures::gif() << "mp4" << optionsAsking("libx264", "aac") << true
                                    << "mov,mp4,m4a,3gp,3g2,mj2" << "h264" << 20 << "" << 0 << 0;
        // The number of pictures is left open for this source; duration, codec and size are still
        // compared.
        QTest::newRow("variable frame rate to MP4")
            << MediaFixtures::variableRateMkv() << "mp4" << optionsAsking("libx264", "aac") << true
            << "mov,mp4,m4a,3gp,3g2,mj2" << "h264" << -1 << "" << 0 << 0;
        QTest::newRow("picture size changes in mid-stream")
            << MediaFixtures::resolutionChangeTs() << "mp4" << optionsAsking("libx264", "aac") << true
            << "mov,mp4,m4a,3gp,3g2,mj2" << "h264" << 100 << "" << 0 << 0;
        // The source has a picture, but the job is an audio one, so only the sound may reach the
        // output.
        QTest::newRow("video to MP3") << mp4 << "mp3" << optionsAsking("", "libmp3lame") << false << "mp3" << "" << 0
                                      << "mp3" << 2 << 44100;
        QTest::newRow("WAV to MP3") << wav << "mp3" << optionsAsking("", "libmp3lame") << false << "mp3" << "" << 0
                                    << "mp3" << 2 << 44100;
        QTest::newRow("AIFF to M4A") << MediaFixtures::aiff() << "m4a" << optionsAsking("", "aac") << false
                                     << "mov,mp4,m4a,3gp,3g2,mj2" << "" << 0 << "aac" << 2 << 44100;
        QTest::newRow("WAV to FLAC") << wav << "flac" << optionsAsking("", "flac") << false << "flac" << "" << 0
                                     << "flac" << 2 << 44100;
        QTest::newRow("WAV to OGG") << wav << "ogg" << optionsAsking("", "libvorbis") << false << "ogg" << "" << 0
                                    << "vorbis" << 2 << 44100;
        QTest::newRow("MP4 to WAV") << mp4 << "wav" << optionsAsking("", "pcm_s16le") << false << "wav" << "" << 0
                                    << "pcm_s16le" << 2 << 44100;
        // MP3 holds at most two channels, so eight have to be mixed down; the rate of 48000 Hz
        // stays.
        QTest::newRow("7.1 to MP3 is mixed down to stereo")
            << MediaFixtures::surround71Wav() << "mp3" << optionsAsking("", "libmp3lame") << false << "mp3" << "" << 0
            << "mp3" << 2 << 48000;
    }
    void convertsToEveryContainer()
    {
        QFETCH(QString, input);
        QFETCH(QString, suffix);
        QFETCH(AVConvertOptions, options);
        QFETCH(bool, video);
        // Fixtures give an empty path when they could not be made, and this check stops the row
        // before it blames the converter.
        QVERIFY(!input.isEmpty());
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("out.") + suffix);
        // Measured on the source, so the tables need no duration column. The result must report
        // exactly this value, while the written file may differ by 0.1 s.
        const qint64 inputMs = AVConverter::getMediaInfo(input).durationMs;
        QList<qint64> positions;
        AVConverter converter;
        // The callback goes on only while a duration above zero is passed in. A run that lost the
        // duration would cancel itself and fail the success check.
        const AVConvertResult result =
            converter.transcode(input, output, options, video, true, [&](qint64 position, qint64 duration) {
                positions << position;
                return duration > 0;
            });
        QVERIFY2(result.success, qPrintable(result.message));
        QVERIFY(result.message.isEmpty());
        QCOMPARE(result.durationMs, inputMs);

        const MediaFixtures::Probe probe = MediaFixtures::probe(output);
        QVERIFY(probe.ok);
        // QTEST compares with the value of the named column in the current row, so no QFETCH is
        // needed for it.
        QTEST(probe.container, "container");
        QVERIFY2(qAbs(probe.durationS - inputMs / 1000.0) <= 0.1, qPrintable(QString::number(probe.durationS)));
        QTEST(probe.videoCodec, "videoCodec");
        QFETCH(int, frames);
        if (frames > 0)
            QVERIFY2(qAbs(probe.videoFrames - frames) <= 2, qPrintable(QString::number(probe.videoFrames)));
        // The first picture sets the size; later ones are scaled to it.
        if (video && frames != 0)
            QCOMPARE(QSize(probe.width, probe.height), QSize(160, 120));
        QTEST(probe.audioCodec, "audioCodec");
        QTEST(probe.channels, "channels");
        QTEST(probe.sampleRate, "sampleRate");
        // Every 24th timed packet asks; the GIF has only 20.
        if (!input.endsWith(QLatin1String(".gif")))
            QVERIFY(!positions.isEmpty());
    }

    // A video shown turned comes out upright in every target, with the
    // turned picture's size and no rotation left for a player to apply twice.
    void turnsRotatedVideoUpright_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<AVConvertOptions>("options");
        // The size before turning. The test derives the expected upright size from it.
        QTest::addColumn<QSize>("size"); // as stored
        const QSize small(160, 120);
        // Each quarter turn is tried with both containers; the other encoders below get one angle
        // each.
        for (int degrees : {90, 180, 270}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 to MP4").arg(degrees)))
                << degrees << "mp4" << optionsAsking("libx264", "aac") << small;
            QTest::newRow(qPrintable(QStringLiteral("%1 to MKV").arg(degrees)))
                << degrees << "mkv" << optionsAsking("libx264", "aac") << small;
        }
        QTest::newRow("90 to AVI") << 90 << "avi" << optionsAsking("mpeg4", "mp3") << small;
        QTest::newRow("270 to WebM") << 270 << "webm" << optionsAsking("libvpx-vp8", "libvorbis") << small;
        QTest::newRow("90 to WMV") << 90 << "wmv" << optionsAsking("wmv2", "wmav2") << small;
        // Large pictures are turned in bands.
        QTest::newRow("1080p, 90 to MP4") << 90 << "mp4" << optionsAsking("libx264", "aac") << QSize(1920, 1080);
        QTest::newRow("1080p, 270 to MP4") << 270 << "mp4" << optionsAsking("libx264", "aac") << QSize(1920, 1080);
    }
    void turnsRotatedVideoUpright()
    {
        QFETCH(int, degrees);
        QFETCH(QString, suffix);
        QFETCH(AVConvertOptions, options);
        QFETCH(QSize, size);
        const QString input =
            MediaFixtures::rotatedMp4(degrees, QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
        QVERIFY(!input.isEmpty());
        // The reference colours are read from the turned input itself, by the same helper that
        // later reads the output, so no table of colours per angle is needed.
        const QList<unsigned> expected = MediaFixtures::quarterColours(input);
        QCOMPARE(expected.size(), 4);
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("upright.") + suffix);
        const AVConvertResult result = AVConverter().transcode(input, output, options, true, true, {});
        QVERIFY2(result.success, qPrintable(result.message));
        const MediaFixtures::Probe probe = MediaFixtures::probe(output);
        // A rotation left in the file would make a player turn the upright picture once more.
        QCOMPARE(probe.rotation, 0);
        // A half turn keeps the size, and a quarter turn swaps the sides: 160x120 becomes 120x160
        // for 90 and 270 degrees.
        QCOMPARE(QSize(probe.width, probe.height), degrees == 180 ? size : size.transposed());
        const QList<unsigned> seen = MediaFixtures::quarterColours(output);
        QCOMPARE(seen.size(), 4);
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Colours are 0xRRGGBB, so the shift leaves the red byte: 0xFE0000 gives 254 and
            // counts as red, 0x0000FE gives 0 and does not.
            const bool red = (expected[quarter] >> 16) > 200;
            // A quarter is either red or blue. Where red is expected the red byte must exceed 200
            // and the blue one must not, and the other way round for blue. The wide threshold
            // leaves room for the small colour shifts of lossy encoding.
            QVERIFY2(((seen[quarter] >> 16) > 200) == red && ((seen[quarter] & 0xFF) > 200) == !red,
                     qPrintable(QStringLiteral("quarter %1: %2").arg(quarter).arg(seen[quarter], 6, 16)));
        }
    }

    // Every source converts to FLAC, OGG and WMA with its duration; FLAC keeps
    // more than 16 bits as 24, OGG and WMA take a layout and rate they hold.
    void audioTargetsTakeEverySource_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<int>("bits"); // 0: not checked
        using MediaFixtures::toneWav;
        // Samples of 24 bits, and the float samples in the next row, are both expected as 24 bits
        // in FLAC.
        QTest::newRow("24-bit WAV to FLAC") << toneWav("pcm_s24le", 48000, "stereo") << "flac" << "flac" << 2 << 48000
                                           << 24;
        QTest::newRow("float WAV to FLAC") << toneWav("pcm_f32le", 48000, "stereo") << "flac" << "flac" << 2 << 48000
                                          << 24;
        // A 16-bit source stays at 16 bits and is not blown up to 24.
        QTest::newRow("16-bit WAV to FLAC") << toneWav("pcm_s16le", 44100, "stereo") << "flac" << "flac" << 2
                                           << 44100 << 16;
        // Vorbis carries all eight channels, so nothing is mixed down, unlike the 5.1 and 7.1 rows
        // for WMA, which end up as stereo.
        QTest::newRow("7.1 to OGG") << toneWav("pcm_s16le", 48000, "7.1") << "ogg" << "libvorbis" << 8 << 48000 << 0;
        QTest::newRow("8 kHz mono to OGG") << toneWav("pcm_s16le", 8000, "mono") << "ogg" << "libvorbis" << 1 << 8000
                                          << 0;
        QTest::newRow("22.05 kHz mono to OGG") << toneWav("pcm_s16le", 22050, "mono") << "ogg" << "libvorbis" << 1
                                              << 22050 << 0;
        // The high rate is kept in OGG, while the same source is brought down to 48000 Hz for WMA.
        QTest::newRow("192 kHz to OGG") << toneWav("pcm_s24le", 192000, "stereo") << "ogg" << "libvorbis" << 2
                                       << 192000 << 0;
        QTest::newRow("5.1 to WMA") << toneWav("pcm_s16le", 48000, "5.1") << "wma" << "wmav2" << 2 << 48000 << 0;
        QTest::newRow("7.1 to WMA") << toneWav("pcm_s16le", 48000, "7.1") << "wma" << "wmav2" << 2 << 48000 << 0;
        QTest::newRow("192 kHz to WMA") << toneWav("pcm_s24le", 192000, "stereo") << "wma" << "wmav2" << 2 << 48000
                                       << 0;
        // Low rates and mono pass through unchanged; only what WMA cannot hold is altered.
        QTest::newRow("8 kHz mono to WMA") << toneWav("pcm_s16le", 8000, "mono") << "wma" << "wmav2" << 1 << 8000
                                          << 0;
    }
    void audioTargetsTakeEverySource()
    {
        QFETCH(QString, input);
        QFETCH(QString, suffix);
        QFETCH(QString, codec);
        QVERIFY(!input.isEmpty());
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("tone.") + suffix);
        const AVConvertResult result =
            AVConverter().transcode(input, output, optionsAsking("", codec), false, true, {});
        QVERIFY2(result.success, qPrintable(result.message));
        const MediaFixtures::Probe probe = MediaFixtures::probe(output);
        // The tones last one second, so the expected duration is a constant here.
        QVERIFY2(qAbs(probe.durationS - 1.0) <= 0.05, qPrintable(QString::number(probe.durationS)));
        // Only libvorbis has an encoder name that differs from the codec read back; flac and wmav2
        // are the same in both places.
        QCOMPARE(probe.audioCodec, codec == u"libvorbis" ? QStringLiteral("vorbis") : codec);
        QTEST(probe.channels, "channels");
        QTEST(probe.sampleRate, "sampleRate");
        QFETCH(int, bits);
        if (bits)
            QCOMPARE(probe.audioBits, bits);
    }

    void sizeAndFrameRateOptions()
    {
        AVConvertOptions options = optionsAsking("libx264", "aac");
        // Odd on purpose: H.264 with halved colour planes needs even sides, so 81x61 has to come
        // out as 80x60.
        options.width = 81;
        options.height = 61;
        options.fps = 10;
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("small.mp4"));
        const AVConvertResult result =
            AVConverter().transcode(MediaFixtures::h264AacMp4(), output, options, true, true, {});
        QVERIFY2(result.success, qPrintable(result.message));
        const MediaFixtures::Probe probe = MediaFixtures::probe(output);
        QCOMPARE(QSize(probe.width, probe.height), QSize(80, 60));
        // Two seconds at 10 pictures a second make 20. Together with the unchanged duration below,
        // this shows that pictures were dropped and the film was not slowed down.
        QVERIFY2(qAbs(probe.videoFrames - 20) <= 2, qPrintable(QString::number(probe.videoFrames)));
        QVERIFY2(qAbs(probe.durationS - 2.0) <= 0.1, qPrintable(QString::number(probe.durationS)));
    }

    void cancelledRunLeavesNothing()
    {
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("cancelled.mp4"));
        int calls = 0;
        const AVConvertResult result = AVConverter().transcode(
            MediaFixtures::h264AacMp4(), output, optionsAsking("libx264", "aac"), true, true,
            [&](qint64, qint64) { return ++calls < 2; });
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("转换已取消"));
        QCOMPARE(result.durationMs, qint64(0));
        // Exactly two calls: the converter must not ask again after it was told to stop.
        QCOMPARE(calls, 2);
        QVERIFY(!QFileInfo::exists(output));
    }

    // Damaged and unsuitable inputs fail with a message and leave no output.
    void badInputsFailCleanly_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("messageStart");
        // The files must outlive this method, because the rows run after it returns. A local
        // QTemporaryDir would delete its folder at the end of this function.
        const QTemporaryDir* dir = &badInputs_;
        QTest::newRow("empty") << writeFile(*dir, "empty.mp4", {}) << true << "无法打开输入文件: ";
        // 19 bytes repeated 100 times, so the file is not empty but holds nothing a media reader
        // could recognise.
        QTest::newRow("fake") << writeFile(*dir, "fake.mp4", QByteArray("not a video at all\n").repeated(100)) << true
                              << "无法打开输入文件: ";
        QTest::newRow("missing") << dir->filePath("missing.mp4") << true << "无法打开输入文件: ";
        // An empty start accepts any wording; the test still demands that there is some message.
        QTest::newRow("MPEG-TS cut short") << MediaFixtures::truncatedTs() << true << "";
        QTest::newRow("only subtitles, video job") << MediaFixtures::subtitleOnlyMkv() << true << "";
        // The same file as in the row above, but an audio job has a fixed message for a missing
        // audio stream.
        QTest::newRow("only subtitles, audio job") << MediaFixtures::subtitleOnlyMkv() << false << "找不到音频流";
        QTest::newRow("no audio, audio job") << MediaFixtures::silentMp4() << false << "找不到音频流";
    }
    void badInputsFailCleanly()
    {
        QFETCH(QString, input);
        QFETCH(bool, video);
        QFETCH(QString, messageStart);
        QTemporaryDir dir;
        const QString output = dir.filePath(video ? QStringLiteral("out.mp4") : QStringLiteral("out.mp3"));
        const AVConvertResult result =
            AVConverter().transcode(input, output, optionsAsking(video ? "libx264" : "", "libmp3lame"), video, true, {});
        QVERIFY(!result.success);
        QVERIFY(!result.message.isEmpty());
        QVERIFY2(result.message.startsWith(messageStart), qPrintable(result.message));
        QVERIFY(!QFileInfo::exists(output));
        // Stricter than the check before it: a temporary file under another name would also fail
        // here.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void outputThatCannotBeReplacedIsReported()
    {
        QTemporaryDir dir;
        const QString output = dir.filePath(QStringLiteral("held.mp4"));
        // Makes the output path a folder with something in it, which a finished file cannot
        // replace.
        QVERIFY(QDir().mkpath(output + QStringLiteral("/inside")));
        const AVConvertResult result = AVConverter().transcode(MediaFixtures::h264AacMp4(), output,
                                                               optionsAsking("libx264", "aac"), true, true, {});
        QVERIFY(!result.success);
        QCOMPARE(result.message, QStringLiteral("无法覆盖已有输出文件，请关闭占用该文件的程序后重试"));
    }

private:
    // Holds the made-up inputs for as long as the test object lives.
    QTemporaryDir badInputs_;
};

// Needs no display, since only a QCoreApplication is created.
QTEST_GUILESS_MAIN(TestAvTranscode)
#include "test_av_transcode.moc"
