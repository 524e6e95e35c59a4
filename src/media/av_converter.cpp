/*
 * Converts media in-process with the FFmpeg libraries and turns to an external ffmpeg program when
 * a needed encoder is missing or, for some outputs, when the in-process run fails. The public
 * conversion methods wrap their work in intoStagedOutput(), so the inner methods receive a staging
 * path and can call one another without staging twice. One TranscodeContext carries the input,
 * output, codecs and packet counts of a run from opening to trailer. A FailedRun carries the
 * reason for a failure and decides whether the external program is considered.
 */
#include "media/av_converter.h"

#include "app/tr_conv_error.h"
#include "media/codec_io.h"
#include "media/encode_loop.h"
#include "media/encoder_setup.h"
#include "media/external_ffmpeg.h"
#include "media/media_errors.h"
#include "media/media_input.h"
#include "media/media_probe.h"
#include "media/staged_media_output.h"
#include "media/transcode_context.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <functional>

namespace AVConvert {

namespace {

// What the built-in run needs to know after it failed.
struct FailedRun {
    QString message;
    // Set when encoder setup, audio setup or the file header failed, or the finished file was
    // empty. An input that cannot be opened, an output that cannot be created and write errors
    // leave it false.
    bool mayUseExternal = false;
};

// One match in either list is enough. A name finds one particular encoder, an id finds whichever
// encoder is registered for the format, and an empty list contributes nothing.
bool hasEncoder(std::initializer_list<const char*> names, std::initializer_list<AVCodecID> ids)
{
    for (const char* name : names) {
        if (avcodec_find_encoder_by_name(name))
            return true;
    }
    for (AVCodecID id : ids) {
        if (avcodec_find_encoder(id))
            return true;
    }
    return false;
}

// Later steps read a negative stream index as "no such stream", so a missing picture or sound is
// not an error here.
bool openInput(TranscodeContext& context, const QString& path, QString* error)
{
    if (!openMediaWithStreams(path, &context.input, error))
        return false;
    context.inVideoIndex = firstStreamOf(context.input.get(), AVMEDIA_TYPE_VIDEO);
    context.inAudioIndex = firstStreamOf(context.input.get(), AVMEDIA_TYPE_AUDIO);
    context.durationUs = containerDurationUs(context.input.get());
    qDebug() << "[AVConverter] Video stream:" << context.inVideoIndex << "Audio stream:" << context.inAudioIndex;
    return true;
}

// Uses inVideoIndex to index the stream array unchecked, so the caller must have seen that it is
// not negative. The same holds for the audio counterpart and inAudioIndex.
bool openVideoDecoder(TranscodeContext& context, QString* error)
{
    if (!openStreamDecoder(context.input->streams[context.inVideoIndex], &context.videoDecoder, error,
                           QT_TRANSLATE_NOOP("ConvErrors", "找不到视频解码器"),
                           QT_TRANSLATE_NOOP("ConvErrors", "无法打开视频解码器: ")))
        return false;
    const AVCodecContext* decoder = context.videoDecoder.get();
    qDebug() << "[AVConverter] Input video:" << decoder->width << "x" << decoder->height
             << "pix_fmt:" << decoder->pix_fmt;
    return true;
}

bool openAudioDecoder(TranscodeContext& context, QString* error)
{
    return openStreamDecoder(context.input->streams[context.inAudioIndex], &context.audioDecoder, error,
                             QT_TRANSLATE_NOOP("ConvErrors", "找不到音频解码器"),
                             QT_TRANSLATE_NOOP("ConvErrors", "无法打开音频解码器: "));
}

// Deletes an earlier output and opens the new one for writing.
bool openOutputFile(TranscodeContext& context, const QString& outputPath, QString* error)
{
    AVFormatContext* output = context.output.get();
    // Such formats do their own input and output, so there is no pb to open for them.
    if (output->oformat->flags & AVFMT_NOFILE)
        return true;
    if (QFileInfo::exists(outputPath) && !QFile::remove(outputPath)) {
        *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法覆盖已有输出文件，请关闭占用该文件的程序后重试"));
        return false;
    }
    // The "file:" prefix keeps FFmpeg from reading a colon in the name as a protocol: "a:b.mp4"
    // would otherwise ask for a protocol called "a".
    const int result = avio_open(&output->pb, (QStringLiteral("file:") + outputPath).toUtf8().constData(),
                                 AVIO_FLAG_WRITE);
    if (result < 0) {
        *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法打开输出文件: "), result);
        return false;
    }
    return true;
}

bool outputIsUsable(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.size() > 0;
}

// Why the output holds nothing of what was asked for, or null: a video input
// must give at least one picture, an audio-only job at least one sample.
const char* nothingWrittenReason(const TranscodeContext& context, bool withVideo, bool withAudio)
{
    // With video wanted only pictures count: 0 video packets and 500 audio packets still give the
    // video reason. The text is returned untranslated, and the caller passes it to trConvError().
    if (withVideo && context.videoPacketsWritten == 0)
        return QT_TRANSLATE_NOOP("ConvErrors", "输出中没有任何视频帧：输入的视频数据无法解码");
    if (!withVideo && withAudio && context.audioPacketsWritten == 0)
        return QT_TRANSLATE_NOOP("ConvErrors", "输出中没有任何音频采样：输入的音频数据无法解码");
    return nullptr;
}

// The built-in pipeline; on failure *failed says why and whether the
// external program may try. The output never outlives a failure.
bool transcodeBuiltIn(const QString& inputPath, const QString& outputPath, const AVConvertOptions& options,
                      bool videoEnabled, bool audioEnabled, const AVProgressCallback& progress,
                      AVConvertResult* result, FailedRun* failed)
{
    TranscodeContext context;
    QString error;
    // Captures error by reference, so the text must be set before the call. Some failures come
    // after the context has already been released below, so release() has to tolerate being called
    // twice.
    auto fail = [&](bool mayUseExternal) {
        context.release();
        failed->message = error;
        failed->mayUseExternal = mayUseExternal;
        return false;
    };
    if (!openInput(context, inputPath, &error))
        return fail(false);
    AVFormatContext* output = nullptr;
    const int created = avformat_alloc_output_context2(&output, nullptr, nullptr, outputPath.toUtf8().constData());
    // The context takes ownership at once, so that fail() also releases the muxer. The plain
    // pointer stays usable only until context.release().
    context.output.reset(output);
    if (created < 0 || !output) {
        error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法创建输出上下文: "), created < 0 ? created : AVERROR_MUXER_NOT_FOUND);
        return fail(false);
    }
    const bool withVideo = videoEnabled && context.inVideoIndex >= 0;
    if (withVideo) {
        // A picture that cannot be decoded ends the job, while an encoder that cannot be opened
        // leaves the external program as an option.
        if (!openVideoDecoder(context, &error))
            return fail(false);
        if (!openVideoEncoder(context, options, &error))
            return fail(true);
    }
    // An input without sound gives an output without sound; only a job that
    // wants nothing but the sound has nothing to do then.
    const bool withAudio = audioEnabled && context.inAudioIndex >= 0;
    if (audioEnabled && !withAudio && !withVideo) {
        error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "找不到音频流"));
        return fail(false);
    }
    if (withAudio) {
        if (!openAudioDecoder(context, &error) || !openAudioEncoder(context, options, outputPath, &error))
            return fail(true);
    }
    if (!withVideo && !withAudio) {
        error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "未指定有效的音视频转换参数"));
        return fail(false);
    }
    // Opened only after the codecs are ready, so a failure up to this point has not touched the
    // output path.
    if (!openOutputFile(context, outputPath, &error))
        return fail(false);
    // The encoders must have added their streams by now, since the header describes them. The
    // muxer may also change the streams' time bases in this call.
    const int header = avformat_write_header(output, nullptr);
    if (header < 0) {
        error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法写入文件头: "), header);
        // fail() comes first because it releases the context that holds the file open; Windows
        // would refuse to delete an open file.
        fail(true);
        QFile::remove(outputPath);
        return false;
    }
    const bool cancelled = runEncodeLoop(context, withVideo, withAudio, progress);
    // Written after a cancelled run too: once the header has succeeded, the trailer call is what
    // lets the muxer finish and free its own data.
    const QString writeError = outputWriteError(output, av_write_trailer(output));
    // The duration and the reason are taken before release(), because the context no longer holds
    // them afterwards. The reason points to a string literal and so stays valid.
    const qint64 durationUs = context.durationUs;
    const char* nothingWritten = nothingWrittenReason(context, withVideo, withAudio);
    context.release();
    // Returns true although success is false: true means that result is final. With false, a job
    // the user stopped could be started again in the external program. Cancellation is tested
    // before the other outcomes, so a stopped run is not reported as a write error or as empty.
    if (cancelled) {
        QFile::remove(outputPath);
        result->success = false;
        result->message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "转换已取消"));
        return true;
    }
    if (!writeError.isEmpty()) {
        error = writeError;
        return fail(false);
    }
    // A file with headers and no picture or sound is no conversion; the
    // external program reads the same data with the same decoders.
    if (nothingWritten) {
        QFile::remove(outputPath);
        error = trConvError(nothingWritten);
        return fail(false);
    }
    if (!outputIsUsable(outputPath)) {
        QFile::remove(outputPath);
        error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "输出文件无效或为空"));
        return fail(true);
    }
    qDebug() << "[AVConverter] Transcode completed successfully";
    result->success = true;
    // Microseconds to milliseconds, rounded down: 12345678 becomes 12345.
    result->durationMs = durationUs / 1000;
    return true;
}

// Only WebM and audio-only jobs go on to the external program; another video job gets its built-in
// error back even when mayUseExternal is true. Audio needs the program to be present, but WebM
// tries regardless, so that the "not found" text with its installation advice is added to the
// built-in error.
AVConvertResult fallbackToExternal(const std::function<AVConvertResult()>& runExternal, const FailedRun& failed,
                                   bool webm, bool audioOnly)
{
    AVConvertResult builtIn;
    builtIn.message = failed.message;
    const bool tryExternal = failed.mayUseExternal
        && (webm || (audioOnly && !AVConverter::findFfmpegExecutable().isEmpty()));
    if (!tryExternal)
        return builtIn;
    qWarning() << "[AVConverter] Built-in transcode failed:" << failed.message;
    AVConvertResult external = runExternal();
    // If both runs fail, the user sees both reasons, the built-in one first and a blank line
    // between them. After an external success the built-in reason survives only in the log.
    if (!external.success) {
        if (external.message.isEmpty())
            external.message = builtIn.message;
        else if (!builtIn.message.isEmpty())
            external.message = builtIn.message + QStringLiteral("\n\n") + external.message;
    }
    return external;
}

} // namespace

AVConverter::AVConverter(QObject* parent) : QObject(parent) {}

AVConverter::~AVConverter() = default;

MediaInfo AVConverter::getMediaInfo(const QString& path)
{
    return probeMediaInfo(path);
}

// The inner method sees only the staging path and takes the container from its suffix, so the
// staging path must keep the suffix of outputPath. For "clip.webm" the hidden name has to end in
// ".webm" as well.
AVConvertResult AVConverter::transcode(const QString& inputPath, const QString& outputPath,
                                       const AVConvertOptions& options, bool videoEnabled, bool audioEnabled,
                                       const AVProgressCallback& progress) const
{
    return intoStagedOutput(outputPath, [&](const QString& stagingPath) {
        return transcodeInto(inputPath, stagingPath, options, videoEnabled, audioEnabled, progress);
    });
}

// Skips the built-in attempt altogether; the staging is the same as for transcode().
AVConvertResult AVConverter::transcodeExternal(const QString& inputPath, const QString& outputPath,
                                               const AVConvertOptions& options, bool videoEnabled,
                                               bool audioEnabled, const AVProgressCallback& progress) const
{
    return intoStagedOutput(outputPath, [&](const QString& stagingPath) {
        return transcodeExternalInto(inputPath, stagingPath, options, videoEnabled, audioEnabled, progress);
    });
}

AVConvertResult AVConverter::transcodeInto(const QString& inputPath, const QString& outputPath,
                                           const AVConvertOptions& options, bool videoEnabled,
                                           bool audioEnabled, const AVProgressCallback& progress) const
{
    qDebug() << "[AVConverter] Starting transcode:" << inputPath << "->" << outputPath;
    const QString suffix = QFileInfo(outputPath).suffix().toLower();
    const bool webm = suffix == QLatin1String("webm");
    const bool audioOnly = audioEnabled && !videoEnabled;
    // Applies only when no video is wanted. An MP3 job with video enabled goes on to the built-in
    // run.
    if (suffix == QLatin1String("mp3") && audioOnly && !hasEncoder({"libmp3lame"}, {AV_CODEC_ID_MP3})) {
        qDebug() << "[AVConverter] No built-in MP3 encoder; using external ffmpeg";
        return transcodeExternalInto(inputPath, outputPath, options, videoEnabled, audioEnabled, progress);
    }
    if (webm) {
        // FFmpeg's own builds name their VP8 encoder "libvpx".
        qDebug() << "[AVConverter] WebM: libvpx-vp8 registered=" << int(hasEncoder({"libvpx-vp8", "libvpx"}, {}));
        // A VP9 encoder is enough to stay in-process, although the log line above asks about VP8
        // alone.
        if (!hasEncoder({"libvpx-vp8", "libvpx", "libvpx-vp9"}, {AV_CODEC_ID_VP8, AV_CODEC_ID_VP9})) {
            qDebug() << "[AVConverter] No VP8 encoder in loaded avcodec; using external ffmpeg";
            return transcodeExternalInto(inputPath, outputPath, options, videoEnabled, audioEnabled, progress);
        }
    }
    AVConvertResult result;
    FailedRun failed;
    // True covers both a finished and a cancelled run, so neither reaches the fallback.
    if (transcodeBuiltIn(inputPath, outputPath, options, videoEnabled, audioEnabled, progress, &result, &failed))
        return result;
    const auto runExternal = [&] {
        return transcodeExternalInto(inputPath, outputPath, options, videoEnabled, audioEnabled, progress);
    };
    return fallbackToExternal(runExternal, failed, webm, audioOnly);
}

AVConvertResult AVConverter::transcodeExternalInto(const QString& inputPath, const QString& outputPath,
                                                   const AVConvertOptions& options, bool videoEnabled,
                                                   bool audioEnabled, const AVProgressCallback& progress) const
{
    AVConvertResult result;
    const QString program = findFfmpegExecutable();
    if (program.isEmpty()) {
#ifdef Q_OS_WIN
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "未找到 ffmpeg.exe。"))
            + trConvError(QT_TRANSLATE_NOOP("ConvErrors", "请将完整版 ffmpeg 放到程序目录或其 tools 子目录，或加入系统 PATH。"));
#else
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "未找到 ffmpeg 程序。"))
            + trConvError(QT_TRANSLATE_NOOP("ConvErrors",
                                            "请安装 ffmpeg（Debian：apt install ffmpeg），或将它放到程序目录或其 tools 子目录中。"));
#endif
        return result;
    }
    QString inputError;
    const QString inputFormat = externalInputFormat(inputPath, &inputError);
    // An empty format name is the refusal signal; the reason is then in inputError, and no program
    // is started.
    if (inputFormat.isEmpty()) {
        result.message = inputError;
        return result;
    }
    const qint64 durationUs = probeDurationUs(inputPath);
    // Clears what an earlier attempt may have left at the staging path, so that a file found there
    // afterwards comes from this run. A missing file is no problem, as the return value is not
    // used.
    QFile::remove(outputPath);
    const ExternalCommand command =
        externalFfmpegCommand(inputPath, outputPath, options, videoEnabled, audioEnabled, inputFormat);
    // An empty argument list means that no command could be built for these options; the
    // explanation is in command.error.
    if (command.arguments.isEmpty()) {
        result.message = command.error;
        return result;
    }
    qDebug() << "[AVConverter] Using external ffmpeg:" << program << command.arguments;
    return runExternalFfmpeg(program, command.arguments, outputPath, durationUs, progress);
}

// The first usable file wins, with the ".exe" name tried first in each folder. A file that exists
// but is not readable and executable is passed over, and the search goes on down to PATH.
QString AVConverter::findFfmpegExecutable()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const char* relative : {"/ffmpeg.exe", "/ffmpeg", "/tools/ffmpeg.exe", "/tools/ffmpeg",
                                 "/FFmpeg/ffmpeg.exe", "/FFmpeg/ffmpeg"}) {
        const QFileInfo candidate(appDir + QLatin1String(relative));
        if (candidate.isFile() && candidate.isReadable() && candidate.isExecutable())
            return QDir::toNativeSeparators(candidate.absoluteFilePath());
    }
    return QDir::toNativeSeparators(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")));
}

} // namespace AVConvert
