/*
 * Runs a conversion through a separate ffmpeg program rather than the linked libraries. The input
 * is first probed with those libraries to learn its demuxer, that name goes into the argument
 * list, and runExternalFfmpeg starts the program and polls its output until it ends. Every chunk
 * it prints feeds both the stall timer and an OutputTail, whose last lines become the error
 * message when ffmpeg fails. Success needs a normal exit with code 0 and a non-empty output file.
 */
#include "media/external_ffmpeg.h"

#include "app/tr_conv_error.h"
#include "image/image_allocation_limit.h"
#include "media/media_errors.h"
#include "media/media_input.h"
#include "platform/files/output_placement_record.h"
#include "platform/files/regular_file_read.h"
#include "platform/process/process_group.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cerrno>

namespace AVConvert {

namespace {

// "file:" keeps a name that begins with "-" or holds a colon from being read
// as an option or another protocol.
QString fileUrl(const QString& path)
{
    return QStringLiteral("file:") + QDir::toNativeSeparators(path);
}

// An exit code of 0 alone does not prove a result, so a missing or zero-byte file counts as a
// failure too.
bool outputIsUsable(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.size() > 0;
}

// Both conditions are needed: an error message may mention "time=" somewhere, but only ffmpeg's
// statistics also begin with "frame=" (video) or "size=" (audio only). Expects a trimmed line,
// since leading spaces would defeat startsWith.
bool isProgressLine(const QString& line)
{
    return line.contains(QLatin1String("time=")) && (line.startsWith(QLatin1String("frame="))
                                                      || line.startsWith(QLatin1String("size=")));
}

} // namespace

// The suffix must already be lower case, because the table's keys are and the lookup is exact. A
// requested name other than "mp3" is passed on unchecked, so ffmpeg itself rejects an unknown one.
QString externalAudioCodecFor(const QString& suffix, const AVConvertOptions& options)
{
    QString name = options.audioCodec.trimmed().toLower();
    if (name == QLatin1String("mp3"))
        name = QStringLiteral("libmp3lame");
    if (!name.isEmpty())
        return name;
    static const QHash<QString, QString> bySuffix = {
        {QStringLiteral("mp3"), QStringLiteral("libmp3lame")}, {QStringLiteral("wav"), QStringLiteral("pcm_s16le")},
        {QStringLiteral("flac"), QStringLiteral("flac")},      {QStringLiteral("ogg"), QStringLiteral("libvorbis")},
        {QStringLiteral("aac"), QStringLiteral("aac")},        {QStringLiteral("m4a"), QStringLiteral("aac")},
        {QStringLiteral("wma"), QStringLiteral("wmav2")},
    };
    // A suffix outside the table, or none at all, falls back to AAC.
    return bySuffix.value(suffix, QStringLiteral("aac"));
}

// The probe's handle closes on return and only the demuxer name survives. Passed on as
// inputFormat, it makes ffmpeg use "-f" instead of probing again, so both read the file the same
// way.
QString externalInputFormat(const QString& inputPath, QString* error)
{
    InputFormatHandle input;
    // Anything but a regular file, such as a directory or a pipe, is turned down before an open is
    // tried, and reported through the same path as a failed open.
    const int opened = isRegularFile(inputPath) ? openMediaInput(inputPath, &input) : AVERROR(EINVAL);
    if (opened < 0) {
        *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法打开输入文件: "), opened);
        return {};
    }
    *error = oversizedVideoError(input.get());
    if (!error->isEmpty())
        return {};
    // "mov,mp4,m4a,3gp,3g2,mj2": the first name is the demuxer's.
    const QString format = QString::fromUtf8(input->iformat->name).section(QLatin1Char(','), 0, 0);
    // These demuxers take their media from other files that the input names or matches, so the
    // input alone would not decide what gets read.
    static const QStringList lists{QStringLiteral("hls"),    QStringLiteral("concat"), QStringLiteral("dash"),
                                   QStringLiteral("image2"), QStringLiteral("mpd"),    QStringLiteral("ffmetadata")};
    if (format.isEmpty() || lists.contains(format)) {
        *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "不支持播放列表或文件列表作为输入"));
        return {};
    }
    return format;
}

// Option order matters to ffmpeg: what stands before "-i" applies to the input, what follows it to
// the output. The whitelist, "-f" and "-max_pixels" must therefore be added before the input, and
// the codec options between the input and the output name.
ExternalCommand externalFfmpegCommand(const QString& inputPath, const QString& outputPath,
                                      const AVConvertOptions& options, bool videoEnabled, bool audioEnabled,
                                      const QString& inputFormat)
{
    ExternalCommand command;
    // Only the input file itself may be read, as in the built-in pipeline.
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-y"), QStringLiteral("-nostdin"),
                          QStringLiteral("-protocol_whitelist"), QStringLiteral("file")};
    if (!inputFormat.isEmpty())
        arguments << QStringLiteral("-f") << inputFormat << QStringLiteral("-max_pixels")
                  << QString::number(imagePixelLimit());
    arguments << QStringLiteral("-i") << fileUrl(inputPath);
    const QString suffix = QFileInfo(outputPath).suffix().toLower();
    if (suffix == QLatin1String("webm")) {
        if (videoEnabled) {
            // FFmpeg names its VP8 encoder "libvpx".
            arguments << QStringLiteral("-c:v") << QStringLiteral("libvpx");
            // A bitrate below 1 means none was asked for, and quality decides: crf when it is at
            // least 1, else 32. Otherwise kbit/s become bit/s, so 2500 gives 2500000; widening to
            // qint64 first keeps large values from overflowing an int.
            if (options.videoBitrateKbps < 1)
                arguments << QStringLiteral("-crf") << QString::number(options.crf >= 1 ? options.crf : 32)
                          << QStringLiteral("-b:v") << QStringLiteral("0");
            else
                arguments << QStringLiteral("-b:v") << QString::number(qint64(options.videoBitrateKbps) * 1000);
        }
        // WebM audio is Vorbis here whatever options.audioCodec says; the requested codec counts
        // only in the audio-only branch below.
        if (audioEnabled)
            arguments << QStringLiteral("-c:a") << QStringLiteral("libvorbis") << QStringLiteral("-q:a")
                      << QStringLiteral("4");
        else
            arguments << QStringLiteral("-an");
    } else if (audioEnabled && !videoEnabled) {
        const QString codec = externalAudioCodecFor(suffix, options);
        arguments << QStringLiteral("-vn") << QStringLiteral("-c:a") << codec;
        // FLAC and PCM are lossless, so a target bitrate has no meaning for them. Other codecs get
        // the requested rate, or 128 kbit/s when it is below 1, written as 128000.
        if (codec != QLatin1String("flac") && codec != QLatin1String("pcm_s16le"))
            arguments << QStringLiteral("-b:a")
                      << QString::number(qint64(options.audioBitrateKbps >= 1 ? options.audioBitrateKbps : 128) * 1000);
    } else if (videoEnabled) {
        // On both error paths the argument list stays empty, so callers must look at command.error
        // before running anything.
        command.error = trConvError(
            QT_TRANSLATE_NOOP("ConvErrors", "外部 ffmpeg 回退：带视频的任务请使用 WebM，或确保内置 FFmpeg 编码器可用。"));
        return command;
    } else {
        command.error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "未指定有效的音视频转换参数"));
        return command;
    }
    arguments << fileUrl(outputPath);
    command.arguments = arguments;
    return command;
}

// "time=00:01:02.50" gives 62.5 s, then 6250 hundredths, then 62500000 us. "time=N/A", which
// ffmpeg prints before it knows a position, does not match and yields -1.
qint64 progressPositionUs(const QString& chunk)
{
    static const QRegularExpression timeField(QStringLiteral("time=(\\d{2}):(\\d{2}):(\\d{2}\\.\\d{2})"));
    const QRegularExpressionMatch match = timeField.match(chunk);
    if (!match.hasMatch())
        return -1;
    const double seconds = match.captured(1).toInt() * 3600.0 + match.captured(2).toInt() * 60.0
        + match.captured(3).toDouble();
    // Whole hundredths first, so that 3.50 s is exactly 3,500,000 us.
    return qint64(qRound64(seconds * 100.0)) * 10000;
}

// Chunks end anywhere, so the part after the last line break waits in pending_ for the next call.
// Carriage returns also end a line because ffmpeg rewrites its statistics with them; otherwise an
// error could stick to the end of a progress line and be filtered out with it.
void OutputTail::add(const QString& text)
{
    pending_ += text;
    qsizetype start = 0;
    for (qsizetype i = 0; i < pending_.size(); ++i) {
        if (pending_[i] == QLatin1Char('\n') || pending_[i] == QLatin1Char('\r')) {
            addLine(pending_.mid(start, i - start));
            start = i + 1;
        }
    }
    pending_ = pending_.mid(start);
}

void OutputTail::addLine(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || isProgressLine(trimmed))
        return;
    lines_.append(trimmed);
    while (lines_.size() > keep_)
        lines_.removeFirst();
}

// Includes an unfinished last line, since a program may exit without a final line break. It works
// on a copy, so add() can go on afterwards; that extra line can push the oldest kept one out.
QString OutputTail::text() const
{
    QStringList all = lines_;
    const QString rest = pending_.trimmed();
    if (!rest.isEmpty() && !isProgressLine(rest))
        all.append(rest);
    while (all.size() > keep_)
        all.removeFirst();
    return all.join(QLatin1Char('\n'));
}

AVConvertResult runExternalFfmpeg(const QString& program, const QStringList& arguments, const QString& outputPath,
                                  qint64 durationUs, const AVProgressCallback& progress, int stallLimitMs)
{
    AVConvertResult result;
    QProcess process;
    // ffmpeg prints statistics and errors on its error channel; merging the channels lets one
    // readAll() see everything.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Must come before start(), as it sets up how the child is launched; ledBy() below then takes
    // hold of the running process.
    PlatformProcess::ProcessGroup::leadNewGroupOnStart(process);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(15000)) {
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法启动 ffmpeg: ")) + process.errorString();
        return result;
    }
    // Ends whatever the program started when this call returns.
    PlatformProcess::ProcessGroup group = PlatformProcess::ProcessGroup::ledBy(process);
    // Kills the whole group first and then waits for the direct child, so that QProcess notices
    // its end.
    auto endGroup = [&] {
        group.killAll(3000);
        process.waitForFinished(3000);
    };
    OutputTail tail;
    QElapsedTimer sinceOutput;
    sinceOutput.start();
    bool cancelled = false;
    bool stalled = false;
    while (process.state() != QProcess::NotRunning) {
        // A false return means either half a second without output or the end of the process. Only
        // the end leaves the loop; a mere timeout goes on to the stall check.
        if (!process.waitForReadyRead(500) && process.state() == QProcess::NotRunning)
            break;
        const QString chunk = QString::fromUtf8(process.readAll());
        if (chunk.isEmpty()) {
            // Any output restarts the timer, progress lines included, so a slow job that keeps
            // printing is never stopped. The check runs about twice a second while ffmpeg is
            // silent.
            if (sinceOutput.elapsed() >= stallLimitMs) {
                stalled = true;
                endGroup();
                break;
            }
            continue;
        }
        sinceOutput.restart();
        tail.add(chunk);
        // Without a callback or a known duration no position is reported. Cancelling works through
        // the callback returning false, so it takes effect at a chunk that carries a position.
        const qint64 position = progress && durationUs > 0 ? progressPositionUs(chunk) : -1;
        if (position >= 0 && !progress(position, durationUs)) {
            cancelled = true;
            endGroup();
            break;
        }
    }
    process.waitForFinished(-1);
    // The last error lines often arrive just before the exit, after the loop's final read, so they
    // must be collected before tail.text() is used.
    tail.add(QString::fromUtf8(process.readAll()));

    // Cancel and stall are tested before the exit status, because a killed process also looks like
    // a crash and would otherwise be reported as an ffmpeg failure.
    if (cancelled) {
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "转换已取消"));
    } else if (stalled) {
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "ffmpeg 长时间没有进展，已终止"));
        if (!tail.text().isEmpty())
            result.message += QLatin1Char('\n') + tail.text();
    } else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString lines = tail.text();
        // The write failed in the other process, so errno here says nothing about it; ffmpeg's
        // text is the only sign of a full disk.
        if (lines.contains(QLatin1String("No space left on device")))
            OutputPlacementRecord::noteWriteError(ENOSPC);
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "ffmpeg 转换失败: "))
            + (lines.isEmpty() ? QStringLiteral("exit code %1").arg(process.exitCode()) : lines);
    } else if (!outputIsUsable(outputPath)) {
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "ffmpeg 未生成有效输出文件"));
    } else {
        result.success = true;
        // This is the caller's input duration cut to whole milliseconds, not a measurement of the
        // output; an unknown duration gives 0.
        result.durationMs = durationUs > 0 ? durationUs / 1000 : 0;
        qDebug() << "[AVConverter] External ffmpeg transcode OK";
        return result;
    }
    // Each failure after a successful start ends here, so a partial file is not left behind as if
    // it were a result.
    QFile::remove(outputPath);
    return result;
}

} // namespace AVConvert
