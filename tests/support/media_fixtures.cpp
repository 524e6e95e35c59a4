/*
 * Builds small media files by running ffmpeg on synthetic sources, and reads media files back
 * through ffprobe or a decoded first picture. Most fixtures are an argument list handed to one
 * function, which runs ffmpeg inside the cache's callback. Those that need an input file of their
 * own use the cache directly. Some fixtures are built from others, which are cached under their
 * own keys, so a failure there shows as an empty path and has to be checked before going on.
 */
#include "support/media_fixtures.h"

#include "support/testing_env.h"

#include <QFile>
#include <QPoint>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace MediaFixtures {

namespace {

// Two seconds at 25 fps make 50 frames.
const QString videoSource = QStringLiteral("testsrc=size=160x120:rate=25:duration=2");
const QString toneSource = QStringLiteral("sine=frequency=440:sample_rate=44100:duration=2");

// These are input options, so they must stand before the output options: ffmpeg applies an option
// to the next file named on the command line.
QStringList lavfi(const QString& source)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source};
}

// The sine source is mono, so -ac 2 makes the stereo track. It follows both inputs and therefore
// applies to the output.
QStringList videoWithTone()
{
    return lavfi(videoSource) + lavfi(toneSource) + QStringList{QStringLiteral("-ac"), QStringLiteral("2")};
}

} // namespace

QString made(const QString& key, const QStringList& arguments)
{
    return TestEnv::cachedFixture(key, [&](const QString& path) {
        // ffmpeg picks the container from the file extension, so the key's extension is appended
        // to the path the cache hands out. Only the part after the last dot counts:
        // media-tone-pcm_s24le-48000-5.1.wav gives wav, although the layout contains a dot too.
        const QString suffix = key.section(QLatin1Char('.'), -1);
        const QString target = path + QLatin1Char('.') + suffix;
        const TestEnv::ProcessOutput out = TestEnv::run(
            QStringLiteral("ffmpeg"),
            QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                        QStringLiteral("-y")}
                + arguments + QStringList{target});
        if (!out.ok()) {
            qWarning("ffmpeg fixture %s failed: %s", qPrintable(key), out.standardError.constData());
            return false;
        }
        // QFile::rename does not overwrite, so a file already at the path has to go first.
        // Renaming only after ffmpeg succeeded keeps a half-written file from appearing under the
        // final name.
        QFile::remove(path);
        return QFile::rename(target, path);
    });
}

// testsrc delivers RGB, from which libx264 would choose a 4:4:4 format that many players cannot
// show; yuv420p forces the common one.
QString h264AacMp4()
{
    return made(QStringLiteral("media-h264-aac.mp4"),
                videoWithTone() + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                                              "-c:a", "aac", "-shortest"});
}

// Opus does not take 44.1 kHz, so ffmpeg resamples the tone to 48 kHz. The realtime deadline and
// cpu-used 8 trade quality for encoding speed.
QString vp9OpusWebm()
{
    return made(QStringLiteral("media-vp9-opus.webm"),
                videoWithTone() + QStringList{"-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8",
                                              "-c:a", "libopus", "-shortest"});
}

QString pcmWav()
{
    return made(QStringLiteral("media-pcm.wav"), lavfi(toneSource) + QStringList{"-ac", "2", "-c:a", "pcm_s16le"});
}

// No codec is named, so the AIFF muxer's default applies, which is big-endian 16-bit PCM.
QString aiff()
{
    return made(QStringLiteral("media-pcm.aiff"), lavfi(toneSource) + QStringList{"-ac", "2"});
}

QString gif()
{
    return made(QStringLiteral("media-testsrc.gif"),
                lavfi(QStringLiteral("testsrc=size=160x120:rate=10:duration=2")));
}

QString silentMp4()
{
    return made(QStringLiteral("media-silent.mp4"),
                lavfi(videoSource) + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
}

// Works in two steps: the upright clip is encoded once per size, then copied without re-encoding
// for each angle, so the stored pictures are the same and only the display matrix differs. For
// 160x120 the red box measures 80 by 60, half of each side.
QString rotatedMp4(int degrees, const QString& size)
{
    const QStringList wh = size.split(QLatin1Char('x'));
    const QString upright = made(
        QStringLiteral("media-quarters-%1.mp4").arg(size),
        lavfi(QStringLiteral("color=c=blue:size=%1:rate=25:duration=1,drawbox=x=0:y=0:w=%2:h=%3:color=red:t=fill")
                  .arg(size)
                  .arg(wh.value(0).toInt() / 2)
                  .arg(wh.value(1).toInt() / 2))
            + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
    // The muxer turns a copied stream's rotate tag into its display matrix.
    return upright.isEmpty() ? QString()
                             : made(QStringLiteral("media-quarters-%1-turned-%2.mp4").arg(size).arg(degrees),
                                    {"-i", upright, "-c", "copy", "-metadata:s:v:0",
                                     QStringLiteral("rotate=%1").arg(degrees)});
}

// Codec, rate and layout are all part of the key, so each combination has its own cache entry.
// aformat makes ffmpeg convert the mono tone to the layout asked for.
QString toneWav(const QString& codec, int sampleRate, const QString& layout)
{
    return made(QStringLiteral("media-tone-%1-%2-%3.wav").arg(codec).arg(sampleRate).arg(layout),
                lavfi(QStringLiteral("sine=frequency=440:sample_rate=%1:duration=1").arg(sampleRate))
                    + QStringList{"-af", QStringLiteral("aformat=channel_layouts=%1").arg(layout), "-c:a", codec});
}

QList<unsigned> quarterColours(const QString& path)
{
    // The picture as shown: ffmpeg applies a display matrix when it decodes.
    const TestEnv::ProcessOutput shown = TestEnv::run(
        QStringLiteral("ffmpeg"), {"-v", "error", "-i", path, "-frames:v", "1", "-f", "image2pipe", "-vcodec",
                                   "ppm", "-"});
    if (!shown.ok())
        return {};
    // A binary PPM: "P6\n<w> <h>\n255\n" then the pixels.
    const QByteArray& ppm = shown.standardOutput;
    // Only the first 64 bytes are split, enough for the short header. Pixel bytes can contain
    // newlines too, so there may be more than four pieces; at least four means that all three
    // header lines are complete.
    const QList<QByteArray> header = ppm.left(64).split('\n');
    if (header.size() < 4 || header.at(0) != "P6")
        return {};
    const QList<QByteArray> dimensions = header.at(1).split(' ');
    const int width = dimensions.value(0).toInt();
    const int height = dimensions.value(1).toInt();
    // The 3 counts the newlines that the split removed. For 160 x 120 the header takes 2 + 7 + 3 +
    // 3 = 15 bytes.
    const qsizetype offset = header.at(0).size() + header.at(1).size() + header.at(2).size() + 3;
    // Guards the pixel reads below: sides of at least 4 keep the quarter points apart, and the
    // data must hold three bytes for every pixel after the header. The cast makes the product
    // 64-bit on 64-bit systems.
    if (width < 4 || height < 4 || ppm.size() < offset + qsizetype(width) * height * 3)
        return {};
    QList<unsigned> colours;
    // Clockwise from the top left; for 160 x 120 these are (40,30), (120,30), (120,90) and
    // (40,90).
    const QPoint centres[] = {{width / 4, height / 4}, {width * 3 / 4, height / 4}, {width * 3 / 4, height * 3 / 4},
                              {width / 4, height * 3 / 4}};
    for (const QPoint& centre : centres) {
        // Read as unsigned bytes, because a signed char of 0x80 or more would spread its sign into
        // the higher colour bits. The point (40,30) in a 160-wide picture starts (30 * 160 + 40) *
        // 3 = 14520 bytes after the header.
        const auto* pixel = reinterpret_cast<const uchar*>(ppm.constData()) + offset +
                            (qsizetype(centre.y()) * width + centre.x()) * 3;
        colours.append(unsigned(pixel[0]) << 16 | unsigned(pixel[1]) << 8 | pixel[2]);
    }
    return colours;
}

QString surround71Wav()
{
    return made(QStringLiteral("media-71.wav"),
                lavfi(QStringLiteral("sine=frequency=440:sample_rate=48000:duration=1"))
                    + QStringList{"-af", "aformat=channel_layouts=7.1", "-c:a", "pcm_s16le"});
}

// Of the 50 source frames 34 remain, with steps of 40 and 80 ms in turn. The vfr mode keeps those
// gaps; a constant rate would fill them with repeated frames. The backslashes keep the commas
// inside the expression from being read as filter separators.
QString variableRateMkv()
{
    // Keep frames 0, 1, 3, 4, 6, ... of a 25 fps source with their times.
    return made(QStringLiteral("media-vfr.mkv"),
                lavfi(videoSource) + QStringList{"-vf", "select='not(eq(mod(n\\,3)\\,2))'", "-fps_mode", "vfr",
                                                 "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
}

QString subtitleOnlyMkv()
{
    return TestEnv::cachedFixture(QStringLiteral("media-subtitles.mkv"), [](const QString& path) {
        const QString srt = path + QStringLiteral(".srt");
        QFile file(srt);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("1\n00:00:00,000 --> 00:00:01,000\nhello\n\n");
        // Closing flushes the text to disk before ffmpeg opens the file.
        file.close();
        const QString target = path + QStringLiteral(".mkv");
        const bool ok = TestEnv::run(QStringLiteral("ffmpeg"),
                                     {"-hide_banner", "-loglevel", "error", "-y", "-i", srt, target})
                            .ok();
        // The helper file is removed whether or not ffmpeg succeeded, so it does not stay behind
        // in the cache.
        QFile::remove(srt);
        QFile::remove(path);
        return ok && QFile::rename(target, path);
    });
}

QString truncatedTs()
{
    return TestEnv::cachedFixture(QStringLiteral("media-truncated.ts"), [](const QString& path) {
        const QString whole = made(QStringLiteral("media-whole.ts"),
                                   videoWithTone() + QStringList{"-c:v", "libx264", "-preset", "ultrafast",
                                                                 "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"});
        QFile in(whole);
        QFile out(path);
        if (whole.isEmpty() || !in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return false;
        // 1128 bytes are six whole transport stream packets of 188 bytes, so the cut falls on a
        // packet boundary. A shorter source makes the comparison fail, and with it the fixture.
        return out.write(in.read(1128)) == 1128;
    });
}

QString resolutionChangeTs()
{
    // Two clips joined by ffmpeg's concat list into one stream whose picture
    // size changes, its timestamps running on.
    return TestEnv::cachedFixture(QStringLiteral("media-resolution-change.ts"), [](const QString& path) {
        QByteArray list = "ffconcat version 1.0\n";
        for (const char* size : {"160x120", "320x240"}) {
            // Both parts use the same codec settings and differ only in size, since the join below
            // copies the streams without re-encoding.
            const QString part = made(QStringLiteral("media-part-%1.ts").arg(QLatin1String(size)),
                                      lavfi(QStringLiteral("testsrc=size=%1:rate=25:duration=2").arg(QLatin1String(size)))
                                          + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"});
            if (part.isEmpty())
                return false;
            list += "file '" + part.toUtf8() + "'\n";
        }
        const QString listPath = path + QStringLiteral(".txt");
        QFile listFile(listPath);
        if (!listFile.open(QIODevice::WriteOnly))
            return false;
        listFile.write(list);
        listFile.close();
        // The list names its parts by full path, which the concat reader accepts only with -safe
        // 0. MPEG-TS carries the H.264 parameter sets inside the stream, so the copy can change
        // picture size midway.
        const QString target = path + QStringLiteral(".ts");
        const bool ok = TestEnv::run(QStringLiteral("ffmpeg"), {"-hide_banner", "-loglevel", "error", "-y", "-f", "concat",
                                                                "-safe", "0", "-i", listPath, "-c", "copy", target})
                            .ok();
        QFile::remove(listPath);
        QFile::remove(path);
        return ok && QFile::rename(target, path);
    });
}

Probe probe(const QString& path)
{
    Probe result;
    const TestEnv::ProcessOutput out = TestEnv::run(
        QStringLiteral("ffprobe"), {"-v", "error", "-count_packets", "-show_format", "-show_streams", "-of", "json", path});
    if (!out.ok())
        return result;
    const QJsonObject root = QJsonDocument::fromJson(out.standardOutput).object();
    const QJsonObject format = root.value(QStringLiteral("format")).toObject();
    result.container = format.value(QStringLiteral("format_name")).toString();
    result.durationS = format.value(QStringLiteral("duration")).toString().toDouble();
    // With several streams of one type the counters add up, while the other fields keep what the
    // last such stream said.
    for (const QJsonValue& value : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QStringLiteral("codec_type")).toString();
        if (type == QLatin1String("video")) {
            ++result.videoStreams;
            result.videoCodec = stream.value(QStringLiteral("codec_name")).toString();
            result.width = stream.value(QStringLiteral("width")).toInt();
            result.height = stream.value(QStringLiteral("height")).toInt();
            result.videoFrames = stream.value(QStringLiteral("nb_read_packets")).toString().toInt();
            for (const QJsonValue& side : stream.value(QStringLiteral("side_data_list")).toArray())
                if (side.toObject().contains(QStringLiteral("rotation")))
                    result.rotation = side.toObject().value(QStringLiteral("rotation")).toInt();
        } else if (type == QLatin1String("audio")) {
            ++result.audioStreams;
            result.audioCodec = stream.value(QStringLiteral("codec_name")).toString();
            result.channels = stream.value(QStringLiteral("channels")).toInt();
            result.sampleRate = stream.value(QStringLiteral("sample_rate")).toString().toInt();
            result.sampleFormat = stream.value(QStringLiteral("sample_fmt")).toString();
            result.audioBits = stream.value(QStringLiteral("bits_per_raw_sample")).toString().toInt();
            // Plain 16-bit PCM reports no raw sample bits, so 16 comes from bits_per_sample.
            // 24-bit PCM is decoded into 32-bit samples and does report 24 raw bits.
            if (!result.audioBits)
                result.audioBits = stream.value(QStringLiteral("bits_per_sample")).toInt();
        }
    }
    // Set once ffprobe succeeds, even when the file has neither an audio nor a video stream.
    result.ok = true;
    return result;
}

} // namespace MediaFixtures
