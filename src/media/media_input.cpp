/*
 * Opens media files so that FFmpeg reads just the named file, and keeps pictures beyond the image
 * limit away from the decoders. openMediaWithStreams chains the two steps: openMediaInput builds a
 * context with a restricted io_open, then findBoundedStreamInfo checks sizes, reads the stream
 * information and checks again. The context's opaque field carries a copy of the URL from opening
 * until InputFormatCloser frees it, so nothing else may use that field. The remaining functions
 * answer questions about an input that is already open.
 */
#include "media/media_input.h"

#include "app/tr_conv_error.h"
#include "image/image_allocation_limit.h"
#include "media/media_errors.h"

#include <QCoreApplication>

#include <cstring>
#include <string>
#include <vector>

namespace AVConvert {

namespace {

using IoOpen = int (*)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**);

// A throwaway context is the way to get at FFmpeg's default io_open, since openMediaInput replaces
// the callback in the real one. The lookup runs once; if the allocation fails the result stays
// null and openOnlyTheInput refuses every URL.
IoOpen defaultIoOpen()
{
    static const IoOpen original = [] {
        AVFormatContext* probe = avformat_alloc_context();
        const IoOpen function = probe ? probe->io_open : nullptr;
        avformat_free_context(probe);
        return function;
    }();
    return original;
}

// The context's opaque field holds the one URL it may open; nested contexts
// that a demuxer creates carry none and may open nothing.
int openOnlyTheInput(AVFormatContext* context, AVIOContext** pb, const char* url, int flags,
                     AVDictionary** options)
{
    const char* allowed = static_cast<const char*>(context->opaque);
    const IoOpen original = defaultIoOpen();
    // The comparison is byte for byte, so the URL given to avformat_open_input must be the same
    // string as the copy in opaque. If that copy could not be allocated, it is null and the open
    // is refused here.
    if (!allowed || !url || std::strcmp(url, allowed) != 0 || !original)
        return AVERROR(EACCES);
    return original(context, pb, url, flags, options);
}

// Every demuxer but those that open further files through a context of their
// own (the concat list), where the check above cannot reach.
const char* allowedDemuxers()
{
    static const std::string list = [] {
        std::string names;
        void* state = nullptr;
        while (const AVInputFormat* format = av_demuxer_iterate(&state)) {
            if (std::strcmp(format->name, "concat") == 0)
                continue;
            if (!names.empty())
                names += ',';
            names += format->name;
        }
        return names;
    }();
    return list.c_str();
}

} // namespace

void InputFormatCloser::operator()(AVFormatContext* context) const
{
    // Read before closing, because avformat_close_input frees the context. FFmpeg does not free
    // opaque, so the copy is released here; context must not be null.
    void* allowedUrl = context->opaque;
    avformat_close_input(&context);
    av_free(allowedUrl);
}

int openMediaInput(const QString& path, InputFormatHandle* input)
{
    input->reset();
    const QByteArray url = path.toUtf8();
    AVFormatContext* context = avformat_alloc_context();
    if (!context)
        return AVERROR(ENOMEM);
    char* allowedUrl = av_strdup(url.constData());
    context->opaque = allowedUrl;
    context->io_open = openOnlyTheInput;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", allowedDemuxers(), 0);
    const int error = avformat_open_input(&context, url.constData(), nullptr, &options);
    av_dict_free(&options);
    if (error < 0) {
        // FFmpeg has freed the context on failure; the URL copy is ours.
        av_free(allowedUrl);
        return error;
    }
    input->reset(context);
    return 0;
}

QString oversizedPictureError(int width, int height)
{
    // An unknown size passes as no error, since a header may leave it out; findBoundedStreamInfo
    // therefore looks again after the streams are read.
    if (width <= 0 || height <= 0 || fitsImageAllocationLimit(width, height))
        return {};
    return trConvError(QT_TRANSLATE_NOOP("ConvErrors", "画面过大（%1 × %2 像素），超出可转换的上限"))
        .arg(width)
        .arg(height);
}

QString oversizedVideoError(const AVFormatContext* input)
{
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVCodecParameters* parameters = input->streams[i]->codecpar;
        if (parameters->codec_type != AVMEDIA_TYPE_VIDEO)
            continue;
        const QString error = oversizedPictureError(parameters->width, parameters->height);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

int findBoundedStreamInfo(AVFormatContext* input)
{
    if (!oversizedVideoError(input).isEmpty())
        return AVERROR(ERANGE);
    const QByteArray maxPixels = QByteArray::number(imagePixelLimit());
    // One dictionary per stream, in stream order, as avformat_find_stream_info expects. It swaps
    // each for the entries it did not use, so all are freed afterwards, also on failure.
    std::vector<AVDictionary*> options(input->nb_streams, nullptr);
    for (AVDictionary*& streamOptions : options)
        av_dict_set(&streamOptions, "max_pixels", maxPixels.constData(), 0);
    const int result = avformat_find_stream_info(input, options.empty() ? nullptr : options.data());
    for (AVDictionary*& streamOptions : options)
        av_dict_free(&streamOptions);
    if (result < 0)
        return result;
    // Reading the streams can fill in sizes that the header lacked, hence the second check. A
    // positive FFmpeg result also becomes 0.
    return oversizedVideoError(input).isEmpty() ? 0 : AVERROR(ERANGE);
}

bool openMediaWithStreams(const QString& path, InputFormatHandle* input, QString* error)
{
    int result = openMediaInput(path, input);
    if (result < 0) {
        *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法打开输入文件: "), result);
        return false;
    }
    // A header that declares a picture beyond the limit is refused before
    // any decoder allocates one (findBoundedStreamInfo checks it first).
    result = findBoundedStreamInfo(input->get());
    // The size message is tried first and is empty unless a stream is too large, so other failures
    // fall through to FFmpeg's text.
    if (result < 0) {
        *error = oversizedVideoError(input->get());
        if (error->isEmpty())
            *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法获取流信息: "), result);
        return false;
    }
    return true;
}

qint64 containerDurationUs(const AVFormatContext* input)
{
    if (!input || input->duration == AV_NOPTS_VALUE || input->duration < 0)
        return 0;
    return input->duration;
}

qint64 packetPositionUs(const AVFormatContext* input, const AVPacket* packet)
{
    // The packet must have a pts. With a time base of 1/90000, pts 90000 becomes 1000000 µs; a
    // start_time of 400000, already in microseconds, leaves 600000.
    const qint64 position = av_rescale_q(packet->pts, input->streams[packet->stream_index]->time_base, AV_TIME_BASE_Q);
    return input->start_time == AV_NOPTS_VALUE ? position : position - input->start_time;
}

int firstStreamOf(const AVFormatContext* input, AVMediaType type)
{
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        if (input->streams[i]->codecpar->codec_type == type)
            return int(i);
    }
    return -1;
}

} // namespace AVConvert
