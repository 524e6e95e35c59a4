/*
 * Runs audio and video jobs through conversionJobService() on two-second sources and checks
 * codecs, names, sizes and messages of what comes out. The helpers at the top make the sources,
 * some with their sample data wiped and some with far more or far fewer bits than a compression
 * would use. Sources are named files that tests share, so jobs write to temporary folders of their
 * own, and the test that compresses beside its source works on a copy. The tests fall into three
 * groups: the codec presets, the plain outputs and refusals, and the promise that a compression
 * never grows a file without saying so.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "conversion/conversion_job_request.h"
#include "conversion/conversion_job_result.h"
#include "conversion/convert_kinds.h"
#include "jobs/conversion_job_service.h"
#include "jobs/media_jobs.h"
#include "support/media_fixtures.h"
#include "support/testing_env.h"

using namespace Varnethert;
using K = KalembriteKinds;

namespace {

// A copy of `source` whose sample data (the payload of every "mdat" box) is
// zero: the headers still describe every frame and sample.
QString withZeroedSamples(const QString& source, const QString& key)
{
    // An empty path stands for a source that could not be made. It is passed on as it is, and the
    // data function that calls this checks for it.
    if (source.isEmpty())
        return {};
    // The callers pass a different key for each source, so the wiped copies do not take each
    // other's place.
    return TestEnv::cachedFixture(key, [&](const QString& path) {
        // Walks the top-level boxes, which start with a 4-byte big-endian size, header included,
        // and a 4-byte type. An "mdat" of size 1008 gets 1000 zero bytes after its header; the
        // length stays the same, so the sample offsets in the headers remain valid. Sizes below 8
        // are special forms that cannot be stepped over, so the walk ends there, and the assert
        // fails the script if nothing was wiped.
        return TestEnv::runPythonCode(QStringLiteral(
                   "import struct, sys\n"
                   "data = bytearray(open(sys.argv[1], 'rb').read())\n"
                   "at, zeroed = 0, 0\n"
                   "while at + 8 <= len(data):\n"
                   "    size, kind = struct.unpack('>I4s', data[at:at + 8])\n"
                   "    if size < 8: break\n"
                   "    if kind == b'mdat':\n"
                   "        data[at + 8:at + size] = bytes(size - 8)\n"
                   "        zeroed += 1\n"
                   "    at += size\n"
                   "assert zeroed\n"
                   "open(sys.argv[2], 'wb').write(data)\n"),
                   {source, path})
            .ok();
    });
}

// Sound without picture in an MP4-family file, so that it has an "mdat" box for
// withZeroedSamples() to wipe.
QString aacM4a()
{
    return MediaFixtures::made(QStringLiteral("media-aac.m4a"),
                               {QStringLiteral("-i"), MediaFixtures::pcmWav(), QStringLiteral("-c:a"),
                                QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("96k")});
}

// Sources for compression, each with more bits than a compression at a
// middle quality keeps, or fewer.
QString fineMpeg4Avi()
{
    // Quantiser 2 is close to the best that the mpeg4 encoder offers, so the 50 frames take many
    // bits and a re-encode at middle quality has room to shrink them.
    return MediaFixtures::made(QStringLiteral("media-mpeg4-q2.avi"),
                               {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-c:v", "mpeg4",
                                "-q:v", "2", "-an"});
}

QString coarseH264Mp4()
{
    // CRF 45 lies near the coarse end of the x264 scale, which stops at 51 for 8-bit video. So few
    // bits are left that encoding again at the highest quality can only add to them.
    return MediaFixtures::made(QStringLiteral("media-h264-crf45.mp4"),
                               {"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-c:v", "libx264",
                                "-crf", "45", "-pix_fmt", "yuv420p", "-an"});
}

// The bit rate is part of the file name, so each rate gets a file of its own: 64 gives
// "media-tone-64k.mp3", encoded with "-b:a 64k".
QString lossyMp3(int kbps)
{
    return MediaFixtures::made(QStringLiteral("media-tone-%1k.mp3").arg(kbps),
                               {"-i", MediaFixtures::pcmWav(), "-c:a", "libmp3lame", "-b:a",
                                QStringLiteral("%1k").arg(kbps)});
}

// Runs a compression with empty progress and keep-going callbacks, so it is never asked to stop.
// Fields not set here keep the defaults of the request.
ConversionJobResult compressed(int type, const QString& input, const QString& outputDir, const QString& format,
                               int quality)
{
    ConversionJobRequest request;
    request.type = type;
    request.inputPath = input;
    request.outputDir = outputDir;
    request.outputFormat = format;
    request.qualityPercent = quality;
    return conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries and subfolders are included so that anything a job leaves behind is seen; "." and
// ".." are left out so that an untouched folder gives an empty list.
QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestMediaJobs : public QObject {
    Q_OBJECT
private slots:
    // "kept" is the value that the test puts into both codecs beforehand, so a row that expects it
    // says that the preset must leave this codec alone.
    void presets_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("audioCodec");
        QTest::newRow("mp4") << "mp4" << "libx264" << "aac";
        // The format is matched without regard to case.
        QTest::newRow("MKV in capitals") << "MKV" << "libx264" << "aac";
        QTest::newRow("avi") << "avi" << "mpeg4" << "mp3";
        QTest::newRow("webm") << "webm" << "libvpx-vp8" << "libvorbis";
        QTest::newRow("wmv") << "wmv" << "wmv2" << "wmav2";
        QTest::newRow("flv") << "flv" << "flv" << "mp3";
        QTest::newRow("mp3 keeps the video codec") << "mp3" << "kept" << "libmp3lame";
        QTest::newRow("m4a") << "m4a" << "kept" << "aac";
        QTest::newRow("wav") << "wav" << "kept" << "pcm_s16le";
        QTest::newRow("flac") << "flac" << "kept" << "flac";
        QTest::newRow("ogg") << "ogg" << "kept" << "libvorbis";
        // A format without a preset changes neither codec and does not fall back to a default.
        QTest::newRow("no row: opus") << "opus" << "kept" << "kept";
    }
    void presets()
    {
        QFETCH(QString, format);
        AVConvert::AVConvertOptions options;
        // Both codecs start with a marker that is no real codec name, which makes an untouched
        // field distinguishable from one that was set.
        options.videoCodec = options.audioCodec = QStringLiteral("kept");
        avPresetForFormat(options, format);
        // QTEST compares with the column of that name in the current row, so these two columns
        // need no QFETCH.
        QTEST(options.videoCodec, "videoCodec");
        QTEST(options.audioCodec, "audioCodec");
    }

    // An empty codec column means that the output must have no such stream: no sound in a GIF, no
    // picture in an MP3.
    void everyKindWritesItsOutput_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("audioCodec");
        const QString mp4 = MediaFixtures::h264AacMp4();
        const QString wav = MediaFixtures::pcmWav();
        // With no format a video becomes MP4; the rows further down expect MP3 for sound taken
        // from a video and for compressed audio.
        QTest::newRow("video, no format") << int(K::VideoToVideo) << mp4 << "" << "out/media-h264-aac.mp4"
                                          << "h264" << "aac";
        QTest::newRow("video to WebM") << int(K::VideoToVideo) << mp4 << "webm" << "out/media-h264-aac.webm" << "vp8"
                                       << "vorbis";
        QTest::newRow("video to GIF ignores the format") << int(K::VideoToGif) << mp4 << "mp4"
                                                         << "out/media-h264-aac.gif" << "gif" << "";
        QTest::newRow("video to audio, no format") << int(K::VideoToAudio) << mp4 << "" << "out/media-h264-aac.mp3" << ""
                                                   << "mp3";
        QTest::newRow("GIF to video") << int(K::GifToVideo) << MediaFixtures::gif() << "mov" << "out/media-testsrc.mov"
                                      << "h264" << "";
        // The output goes to a folder other than the source's, so the plain name is free and no
        // "_compressed" is added.
        QTest::newRow("video compression keeps the name") << int(K::VideoCompress) << mp4 << "mp4"
                                                          << "out/media-h264-aac.mp4" << "h264" << "aac";
        QTest::newRow("audio to AAC") << int(K::AudioToAudio) << wav << "aac" << "out/media-pcm.aac" << "" << "aac";
        QTest::newRow("audio to WMA") << int(K::AudioToAudio) << wav << "wma" << "out/media-pcm.wma" << "" << "wmav2";
        QTest::newRow("audio compression") << int(K::AudioCompress) << wav << "" << "out/media-pcm.mp3" << "" << "mp3";
    }
    void everyKindWritesItsOutput()
    {
        QFETCH(int, type);
        QFETCH(QString, input);
        QFETCH(QString, format);
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        // Takes the part before the first slash: "out/media-pcm.aac" gives "out".
        const QString outputDir = dir.filePath(fileName.section(QLatin1Char('/'), 0, 0));
        QVERIFY(QDir().mkpath(outputDir));
        ConversionJobRequest request;
        request.type = type;
        request.inputPath = input;
        request.outputDir = outputDir;
        request.outputFormat = format;
        // The lowest quality, set for all kinds alike; the codecs and the length expected below
        // must not depend on it.
        request.qualityPercent = 1;
        QList<int> percents;
        int asked = 0;
        const ConversionJobResult result = conversionJobService().runJob(
            request, [&](int percent) { percents << percent; }, [&] { return ++asked > 0; }, nullptr, nullptr);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.outputPath, dir.filePath(fileName));
        const MediaFixtures::Probe probe = MediaFixtures::probe(result.outputPath);
        QTEST(probe.videoCodec, "videoCodec");
        QTEST(probe.audioCodec, "audioCodec");
        // The sources last two seconds. A tenth of a second is allowed for encoder padding and for
        // rounding to whole frames.
        QVERIFY(qAbs(probe.durationS - 2.0) <= 0.1);
        // The two-second GIF has fewer than the 24 timed packets between two asks.
        if (type != K::GifToVideo)
            QVERIFY(asked > 0);
        // Media jobs report the encoding within 30 to 90 percent and do not send 100 themselves. A
        // job that reports nothing passes as well.
        for (int percent : percents)
            QVERIFY2(percent >= 30 && percent <= 90, qPrintable(QString::number(percent)));
    }

    // The quality is followed through to the size of the file, because a setting lost on the way
    // would still give a playable MP3.
    void compressionQualityReachesTheEncoder()
    {
        QTemporaryDir dir;
        ConversionJobRequest request;
        request.type = K::AudioCompress;
        request.inputPath = MediaFixtures::pcmWav();
        request.outputDir = dir.path();
        // 1 * 320 / 100 is 3 in whole numbers, so the floor of 32 applies.
        request.qualityPercent = 1; // max(32, 1 * 320 / 100) kbit/s
        const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY2(result.success, qPrintable(result.message));
        const QFileInfo output(result.outputPath);
        // Two seconds at 32 kbit/s, with the MP3 header and padding.
        QVERIFY2(output.size() > 6000 && output.size() < 10000, qPrintable(QString::number(output.size())));
    }

    void stopAndSameFile()
    {
        QTemporaryDir dir;
        ConversionJobRequest request;
        request.type = K::VideoToVideo;
        request.inputPath = MediaFixtures::h264AacMp4();
        request.outputDir = dir.path();
        // The answer is false from the first time the job asks, so it has to give up and remove
        // whatever it had begun to write.
        const ConversionJobResult stopped =
            conversionJobService().runJob(request, {}, [] { return false; }, nullptr, nullptr);
        QVERIFY(!stopped.success);
        QCOMPARE(stopped.message, QStringLiteral("转换已取消"));
        QVERIFY(QDir(dir.path()).isEmpty());

        // With no format the output is an MP4 of the same base name, and in the source's own
        // folder that is the source itself.
        request.outputDir = QFileInfo(request.inputPath).absolutePath();
        const ConversionJobResult same = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY(!same.success);
        QCOMPARE(same.message, QStringLiteral("输入或输出路径无效"));
        // Opening the output for writing would have cut the input to zero bytes, so the refusal
        // must come before that. Other tests read the same file.
        QVERIFY(QFileInfo(request.inputPath).size() > 0);
    }

    // Compression into the source's own folder and format keeps the source
    // and writes the compressed name beside it; other formats keep the plain name.
    void compressionBesideTheSource_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fileName");
        // In this row the plain name would be the source itself, so "_compressed" is added. A
        // conversion in the same position is refused, as stopAndSameFile() shows.
        QTest::newRow("MP4 to MP4") << int(K::VideoCompress) << MediaFixtures::h264AacMp4() << "mp4"
                                    << "media-h264-aac_compressed.mp4";
        QTest::newRow("MP4 to MKV") << int(K::VideoCompress) << MediaFixtures::h264AacMp4() << "mkv"
                                    << "media-h264-aac.mkv";
        QTest::newRow("WAV to MP3") << int(K::AudioCompress) << MediaFixtures::pcmWav() << "mp3" << "media-pcm.mp3";
    }
    void compressionBesideTheSource()
    {
        QFETCH(int, type);
        QFETCH(QString, source);
        QFETCH(QString, format);
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        // The job writes next to its input, so it gets a copy and the folder of the shared
        // fixtures stays as it was.
        const QString input = dir.filePath(QFileInfo(source).fileName());
        QVERIFY(QFile::copy(source, input));
        const qint64 inputSize = QFileInfo(input).size();
        ConversionJobRequest request;
        request.type = type;
        request.inputPath = input;
        request.outputDir = dir.path();
        request.outputFormat = format;
        request.qualityPercent = 50;
        const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY2(result.success, qPrintable(result.message));
        QCOMPARE(result.outputPath, dir.filePath(fileName));
        // The output has to last about as long as the two-second source, so a file cut short does
        // not pass.
        QVERIFY(MediaFixtures::probe(result.outputPath).durationS > 1.9);
        // The source must still be there at its full size after the job has finished.
        QCOMPARE(QFileInfo(input).size(), inputSize);
    }

    // Headers that promise frames and samples whose data is gone: the
    // output would hold a header and nothing else, so the job fails and
    // leaves no file.
    void outputsWithoutPictureOrSoundFail_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("message");
        const QString noPicture = QStringLiteral("输出中没有任何视频帧：输入的视频数据无法解码");
        const QString noSound = QStringLiteral("输出中没有任何音频采样：输入的音频数据无法解码");
        // This source has picture and sound, and both are wiped, because the sample data of the
        // two tracks lies in "mdat".
        const QString video = withZeroedSamples(MediaFixtures::h264AacMp4(), QStringLiteral("media-zeroed-mdat.mp4"));
        const QString silentVideo =
            withZeroedSamples(MediaFixtures::silentMp4(), QStringLiteral("media-zeroed-mdat-silent.mp4"));
        const QString song = withZeroedSamples(aacM4a(), QStringLiteral("media-zeroed-mdat.m4a"));
        // A fixture that could not be made ends the data function here, before a row with an empty
        // input could fail for an unrelated reason.
        QVERIFY(!video.isEmpty() && !silentVideo.isEmpty() && !song.isEmpty());
        // Both tracks are unusable, yet a video output reports the missing picture; the missing
        // sound is reported where the output is audio.
        QTest::newRow("video to MP4") << int(K::VideoToVideo) << video << "mp4" << noPicture;
        QTest::newRow("video to AVI") << int(K::VideoToVideo) << video << "avi" << noPicture;
        QTest::newRow("video to WebM") << int(K::VideoToVideo) << video << "webm" << noPicture;
        QTest::newRow("video compression") << int(K::VideoCompress) << video << "mkv" << noPicture;
        // With no sound track in the source there is nothing but the picture to miss, and the
        // message stays the same.
        QTest::newRow("silent video to MOV") << int(K::VideoToVideo) << silentVideo << "mov" << noPicture;
        QTest::newRow("video to MP3") << int(K::VideoToAudio) << video << "mp3" << noSound;
        QTest::newRow("song to MP3") << int(K::AudioToAudio) << song << "mp3" << noSound;
        QTest::newRow("song to WAV") << int(K::AudioToAudio) << song << "wav" << noSound;
        QTest::newRow("song compression") << int(K::AudioCompress) << song << "m4a" << noSound;
    }
    void outputsWithoutPictureOrSoundFail()
    {
        QFETCH(int, type);
        QFETCH(QString, input);
        QFETCH(QString, format);
        QFETCH(QString, message);
        QTemporaryDir dir;
        ConversionJobRequest request;
        request.type = type;
        request.inputPath = input;
        request.outputDir = dir.path();
        request.outputFormat = format;
        request.qualityPercent = 50;
        const ConversionJobResult result = conversionJobService().runJob(request, {}, {}, nullptr, nullptr);
        QVERIFY(!result.success);
        QCOMPARE(result.message, message);
        // The encoder may have written a header before the lack of frames was noticed, so the
        // folder has to be empty again and not merely free of the final name.
        QCOMPARE(folderEntries(dir.path()), QStringList());
    }

    // A compressed output is smaller than its source; where the encoder
    // cannot make it so, a source of the same format is kept as it is and
    // another format says that it grew.
    void compressionNeverGrowsSilently_data()
    {
        // Three outcomes are possible: "smaller" is a normal result, "copy" the source's own bytes
        // and "note" a larger file with a message.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("outcome"); // smaller, copy or note
        const QString wav = MediaFixtures::pcmWav();
        QTest::newRow("lossless to MP3, low quality") << int(K::AudioCompress) << wav << "mp3" << 1 << "smaller";
        QTest::newRow("lossless to MP3, high quality") << int(K::AudioCompress) << wav << "mp3" << 95 << "smaller";
        QTest::newRow("lossless to AAC, high quality") << int(K::AudioCompress) << wav << "m4a" << 95 << "smaller";
        // Uncompressed samples take the same room at any quality setting, so a WAV written again
        // is no smaller and the source is kept.
        QTest::newRow("lossless to the same format") << int(K::AudioCompress) << wav << "wav" << 50 << "copy";
        // Quality 10 asks for 10 * 320 / 100 = 32 kbit/s, a quarter of the 128 kbit/s in the
        // source.
        QTest::newRow("lossy MP3 to MP3, low quality") << int(K::AudioCompress) << lossyMp3(128) << "mp3" << 10
                                                       << "smaller";
        // Quality 95 asks for 95 * 320 / 100 = 304 kbit/s from a 64 kbit/s source. The result
        // would be several times larger, so the source is kept.
        QTest::newRow("lossy MP3 to MP3, high quality") << int(K::AudioCompress) << lossyMp3(64) << "mp3" << 95
                                                        << "copy";
        // The source cannot stand in for the output here, because its bytes are MP3 and an M4A was
        // asked for. The larger file is delivered with a message.
        QTest::newRow("lossy MP3 to AAC, high quality") << int(K::AudioCompress) << lossyMp3(32) << "m4a" << 95
                                                        << "note";
        QTest::newRow("AVI to AVI, middle quality") << int(K::VideoCompress) << fineMpeg4Avi() << "avi" << 50
                                                    << "smaller";
        QTest::newRow("AVI to WMV, middle quality") << int(K::VideoCompress) << fineMpeg4Avi() << "wmv" << 50
                                                    << "smaller";
        QTest::newRow("AVI to FLV, middle quality") << int(K::VideoCompress) << fineMpeg4Avi() << "flv" << 50
                                                    << "smaller";
        // MPEG-4 at the highest quality needs more bits than the H.264 source, and an MP4 cannot
        // be delivered under an AVI name.
        QTest::newRow("MP4 to AVI, highest quality") << int(K::VideoCompress) << MediaFixtures::h264AacMp4() << "avi"
                                                     << 100 << "note";
        QTest::newRow("MP4 to MP4, middle quality") << int(K::VideoCompress) << MediaFixtures::h264AacMp4() << "mp4"
                                                    << 50 << "smaller";
        // At CRF 45 the source is already tiny, so the highest quality makes it grow; the format
        // is the same, so the source is kept.
        QTest::newRow("coarse MP4 to MP4, highest quality") << int(K::VideoCompress) << coarseH264Mp4() << "mp4"
                                                            << 100 << "copy";
    }
    void compressionNeverGrowsSilently()
    {
        QFETCH(int, type);
        QFETCH(QString, source);
        QFETCH(QString, format);
        QFETCH(int, quality);
        QFETCH(QString, outcome);
        // A source that could not be made would otherwise show up as a failed job with a
        // misleading message.
        QVERIFY(!source.isEmpty());
        QTemporaryDir dir;
        const ConversionJobResult result = compressed(type, source, dir.path(), format, quality);
        QVERIFY2(result.success, qPrintable(result.message));
        // One entry, the output: an encode that was dropped in favour of the source must not be
        // left lying beside it.
        QCOMPARE(folderEntries(dir.path()), QStringList{QFileInfo(result.outputPath).fileName()});
        const qint64 sourceSize = QFileInfo(source).size();
        const qint64 outputSize = QFileInfo(result.outputPath).size();
        const QString sizes = QStringLiteral("%1 -> %2 bytes").arg(sourceSize).arg(outputSize);
        if (outcome == QLatin1String("smaller")) {
            QVERIFY2(outputSize < sourceSize, qPrintable(sizes));
            // A message on a successful job is the sign that the file grew, so an ordinary result
            // has to come without one.
            QCOMPARE(result.message, QString());
            QVERIFY(MediaFixtures::probe(result.outputPath).durationS > 1.9);
        } else if (outcome == QLatin1String("copy")) {
            QCOMPARE(result.message, QString());
            // Compared byte by byte, which makes a separate check of the length unnecessary in
            // this branch.
            QVERIFY2(fileBytes(result.outputPath) == fileBytes(source), qPrintable(sizes));
        } else {
            QVERIFY2(outputSize >= sourceSize, qPrintable(sizes));
            // Just the fixed beginning of the message is compared.
            QVERIFY2(result.message.startsWith(QStringLiteral("压缩后的文件（")), qPrintable(result.message));
            QVERIFY(MediaFixtures::probe(result.outputPath).durationS > 1.9);
        }
    }

    // Every target follows the quality setting: a lower quality never
    // gives a larger file.
    void videoCompressionFollowsTheQuality_data()
    {
        QTest::addColumn<QString>("format");
        // The format serves both as row name and as value. The five targets use different
        // encoders, whose quality controls work on different scales.
        for (const char* format : {"mp4", "avi", "wmv", "flv", "webm"})
            QTest::newRow(format) << QString::fromLatin1(format);
    }
    void videoCompressionFollowsTheQuality()
    {
        QFETCH(QString, format);
        // Two folders, because both jobs produce the same file name and the sizes are compared
        // after both have finished.
        QTemporaryDir low;
        QTemporaryDir high;
        // The source is the high-bitrate AVI, so there is enough detail for quality 10 and quality
        // 90 to give clearly different sizes.
        const ConversionJobResult lowResult = compressed(K::VideoCompress, fineMpeg4Avi(), low.path(), format, 10);
        const ConversionJobResult highResult = compressed(K::VideoCompress, fineMpeg4Avi(), high.path(), format, 90);
        // Both messages are joined, so the output shows the reason whichever of the two jobs
        // failed.
        QVERIFY2(lowResult.success && highResult.success, qPrintable(lowResult.message + highResult.message));
        const qint64 lowSize = QFileInfo(lowResult.outputPath).size();
        const qint64 highSize = QFileInfo(highResult.outputPath).size();
        // The comparison is strict: equal sizes would mean that the quality never reached this
        // encoder.
        QVERIFY2(lowSize < highSize, qPrintable(QStringLiteral("%1 vs %2").arg(lowSize).arg(highSize)));
    }
};

// No window system is needed for media jobs. The moc include after it supplies the code for the
// Q_OBJECT class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestMediaJobs)
#include "test_media_jobs.moc"
