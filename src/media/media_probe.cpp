#include "media/media_probe.h"

#include "media/display_rotation.h"
#include "media/frame_rates.h"
#include "media/media_input.h"
#include "platform/files/regular_file_read.h"

#include <QDebug>

namespace AVConvert {

namespace {

QString decoderName(AVCodecID id)
{
    // The name is the decoder's, not the codec's, so AV1 may show as libdav1d; a codec this FFmpeg
    // build cannot decode gives an empty string.
    const AVCodec* decoder = avcodec_find_decoder(id);
    return decoder ? QString::fromUtf8(decoder->name) : QString();
}

// Opens the file and reads its stream information; null when either fails.
// Only a regular file is opened: a FIFO would block the probe for good and a
// device would be read without end.
InputFormatHandle openProbed(const QString& path)
{
    InputFormatHandle input;
    if (!isRegularFile(path) || openMediaInput(path, &input) < 0) {
        qWarning() << "Cannot open file:" << path;
        return {};
    }
    if (findBoundedStreamInfo(input.get()) < 0)
        return {};
    return input;
}

} // namespace

MediaInfo probeMediaInfo(const QString& path)
{
    MediaInfo info;
    const InputFormatHandle input = openProbed(path);
    if (!input)
        return info;
    info.durationMs = containerDurationUs(input.get()) / 1000;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* stream = input->streams[i];
        const AVCodecParameters* parameters = stream->codecpar;
        if (parameters->codec_type == AVMEDIA_TYPE_VIDEO) {
            // The size the picture is shown at: a portrait phone video is tall.
            displayedSize(qMax(0, parameters->width), qMax(0, parameters->height), displayRotationDegrees(stream),
                          &info.width, &info.height);
            info.videoBitrate = qMax<qint64>(0, parameters->bit_rate);
            info.fps = rateValue(stream->avg_frame_rate);
            info.videoCodec = decoderName(parameters->codec_id);
        } else if (parameters->codec_type == AVMEDIA_TYPE_AUDIO) {
            info.audioBitrate = qMax<qint64>(0, parameters->bit_rate);
            info.sampleRate = qMax(0, parameters->sample_rate);
            info.channels = qMax(0, parameters->ch_layout.nb_channels);
            info.audioCodec = decoderName(parameters->codec_id);
        }
    }
    return info;
}

qint64 probeDurationUs(const QString& path)
{
    const InputFormatHandle input = openProbed(path);
    return input ? containerDurationUs(input.get()) : 0;
}

} // namespace AVConvert
