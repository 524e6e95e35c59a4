/*
 * Opens media through a format context that may read only the named file, and answers small
 * questions about streams and times. openMediaInput installs an open callback plus protocol and
 * demuxer whitelists before FFmpeg touches the file. The context's opaque pointer carries a copy
 * of the permitted URL, which the callback compares and InputFormatCloser later frees.
 */
#include "media/media_input.h"

#include "media/media_errors.h"

#include <QCoreApplication>

#include <cstring>
#include <string>

namespace AVConvert {

namespace {

using IoOpen = int (*)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**);

IoOpen defaultIoOpen()
{
    // Replacing io_open on a context loses FFmpeg's own function, so it is read once from a
    // throwaway context and kept for openOnlyTheInput to forward to.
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
    if (!allowed || !url || std::strcmp(url, allowed) != 0 || !original)
        return AVERROR(EACCES);
    return original(context, pb, url, flags, options);
}

// Every demuxer but those that open further files through a context of their
// own (the concat list), where the check above cannot reach.
const char* allowedDemuxers()
{
    // Static because the caller gets a bare pointer into the string; the names are joined with
    // commas, the form format_whitelist takes.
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
    // Read before closing, since avformat_close_input frees the context and nulls the pointer.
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
    // avformat_open_input leaves the options it did not consume in the dictionary, so it is freed
    // on success and failure alike.
    av_dict_free(&options);
    if (error < 0) {
        // FFmpeg has freed the context on failure; the URL copy is ours.
        av_free(allowedUrl);
        return error;
    }
    input->reset(context);
    return 0;
}

bool openMediaWithStreams(const QString& path, InputFormatHandle* input, QString* error)
{
    int result = openMediaInput(path, input);
    if (result < 0) {
        *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法打开输入文件: "), result);
        return false;
    }
    // When this step fails, *input still holds the opened file until the caller's handle is reset
    // or destroyed.
    result = avformat_find_stream_info(input->get(), nullptr);
    if (result < 0) {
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
    // Packet times need not begin at zero, so start_time is taken off: a packet at 12 s in an
    // input starting at 10 s gives 2000000. The caller must have ruled out a pts of
    // AV_NOPTS_VALUE.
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
