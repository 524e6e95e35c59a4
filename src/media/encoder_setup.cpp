/*
 * Chooses, configures and opens the encoders and builds the conversion stages that feed them: the
 * scaler for pictures, the resampler and sample FIFO for sound. Both open functions read the
 * opened decoder and the output container from the TranscodeContext and leave their results there
 * for the encode loop. Each adds a stream to the output, opens the encoder, and then copies its
 * parameters to the stream, so they have to run before the container's header is written.
 * Timestamps rest on the time bases set here: one tick per picture for video, one per sample for
 * audio. On failure they return false with a translated text in *error.
 */
#include "media/encoder_setup.h"

#include "app/tr_conv_error.h"
#include "media/display_rotation.h"
#include "media/frame_rates.h"
#include "media/media_errors.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/opt.h>
}

namespace AVConvert {

namespace {

const AVCodec* encoderNamed(const char* name)
{
    return avcodec_find_encoder_by_name(name);
}

// Runs the lookups from left to right until one finds an encoder; the later ones are then not
// called. Null when none does.
template <typename... Tries>
const AVCodec* firstOf(Tries... tries)
{
    const AVCodec* found = nullptr;
    ((found = found ? found : tries()), ...);
    return found;
}

// The lambda keeps the pointer, not the text, so the name must live until the lookup runs; string
// literals do.
auto byName(const char* name)
{
    return [name] { return encoderNamed(name); };
}

auto byId(AVCodecID id)
{
    return [id] { return avcodec_find_encoder(id); };
}

bool isVpxFamily(const AVCodec* codec)
{
    return codec->id == AV_CODEC_ID_VP8 || codec->id == AV_CODEC_ID_VP9
        || QByteArray(codec->name).contains("libvpx");
}

// Containers such as MP4 store the codec's headers once, in the file header. The encoder then has
// to put them in its extradata, which it does while opening, so the flag must be set before
// avcodec_open2.
bool containerWantsGlobalHeader(const AVFormatContext* output)
{
    return output->oformat->flags & AVFMT_GLOBALHEADER;
}

// Picks the first format on the encoder's own list that is 16-bit or planar float, or the first
// entry when it has none of these. An encoder without a list gets planar float.
AVSampleFormat chooseSampleFormat(const AVCodec* codec)
{
    const AVSampleFormat* list = codec->sample_fmts;
    auto listed = [list](AVSampleFormat format) {
        for (const AVSampleFormat* f = list; f && *f != AV_SAMPLE_FMT_NONE; ++f) {
            if (*f == format)
                return true;
        }
        return false;
    };
    if (codec->id == AV_CODEC_ID_WMAV2 || codec->id == AV_CODEC_ID_WMAPRO) {
        // For these two codecs the order here decides, not the order of the encoder's list: one
        // that lists only FLTP still gets FLTP, as the last choice.
        for (AVSampleFormat format : {AV_SAMPLE_FMT_S16P, AV_SAMPLE_FMT_S16, AV_SAMPLE_FMT_FLTP}) {
            if (!list || listed(format))
                return format;
        }
    }
    if (!list || *list == AV_SAMPLE_FMT_NONE)
        return AV_SAMPLE_FMT_FLTP;
    for (const AVSampleFormat* f = list; *f != AV_SAMPLE_FMT_NONE; ++f) {
        if (*f == AV_SAMPLE_FMT_S16 || *f == AV_SAMPLE_FMT_S16P || *f == AV_SAMPLE_FMT_FLTP)
            return *f;
    }
    return list[0];
}

// The rate asked for when the encoder takes it, else the nearest it takes.
int supportedSampleRate(const AVCodec* codec, int rate)
{
    // The list ends with a 0; a missing or empty one means no restriction is known, so the rate
    // passes unchanged.
    const int* list = codec->supported_samplerates;
    if (!list || !*list)
        return rate;
    int best = list[0];
    for (const int* r = list; *r; ++r) {
        if (*r == rate)
            return rate;
        // Asked for 50000 with 44100 and 48000 on the list, the distances are 5900 and 2000, so
        // 48000 wins. On a tie the entry listed first stays.
        if (std::abs(*r - rate) < std::abs(best - rate))
            best = *r;
    }
    return best;
}

// What the encoders that publish no lists of rates and layouts take.
struct EncoderLimits {
    int maxChannels = 0; // 0: no limit known
    // 0 means no limit here too.
    int maxSampleRate = 0;
};

EncoderLimits limitsOf(const AVCodec* codec)
{
    if (codec->id == AV_CODEC_ID_WMAV1 || codec->id == AV_CODEC_ID_WMAV2)
        return {2, 48000};
    return {};
}

int rateWithinLimits(const AVCodec* codec, int rate)
{
    const EncoderLimits limits = limitsOf(codec);
    // Limits work downwards only: for WMA 96000 becomes 48000, while 44100 stays as it is.
    return limits.maxSampleRate && rate > limits.maxSampleRate ? limits.maxSampleRate : rate;
}

// Lossless encoders keep what the source holds: more than 16 bits per
// sample (24-bit PCM, 32-bit float) are written as 24 bits, as the ffmpeg
// command line does.
bool keepsDeepSamples(const AVCodec* codec, const AVCodecContext* decoder)
{
    if (codec->id != AV_CODEC_ID_FLAC)
        return false;
    // A known depth settles it, whatever the sample type: 24 is deep, 16 is not, even when held in
    // 32-bit samples.
    if (decoder->bits_per_raw_sample > 16)
        return true;
    // With the depth unknown the sample size decides: 32-bit float has 4 bytes and counts as deep,
    // 16-bit has 2 and does not.
    return decoder->bits_per_raw_sample <= 0 && av_get_bytes_per_sample(decoder->sample_fmt) > 2;
}

// An encoder without a list counts as not listing the format, so a caller switches to it only when
// it is named.
bool listsSampleFormat(const AVCodec* codec, AVSampleFormat format)
{
    for (const AVSampleFormat* f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
        if (*f == format)
            return true;
    return false;
}

bool isVorbis(const AVCodec* codec)
{
    return codec->id == AV_CODEC_ID_VORBIS;
}

// The Vorbis quality (0..10) whose nominal stereo rate is nearest below the
// bit rate asked for; used where that bit rate does not fit the source's
// channels and sample rate.
int vorbisQualityFor(qint64 bitRate)
{
    static constexpr int kNominalKbps[] = {64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 500};
    int quality = 0;
    // The index is the quality and the rates ascend, so the last match is the highest that fits:
    // 128000 gives 4, 200000 gives 6 (192 kbit/s), and anything below 80000 gives 0.
    for (int q = 0; q <= 10; ++q)
        if (bitRate >= qint64(kNominalKbps[q]) * 1000)
            quality = q;
    return quality;
}

// The decoder's layout with a channel order (an unspecified order becomes
// the default layout of its channel count; no channels become stereo).
void sourceLayout(const AVCodecContext* decoder, AVChannelLayout* layout)
{
    // A layout without an order equals none of the ordered ones in an encoder's list, so
    // encoderLayout could not find an exact match for it. The caller releases the layout written
    // here.
    const int channels = decoder->ch_layout.nb_channels;
    if (channels < 1) {
        av_channel_layout_default(layout, 2);
    } else if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(layout, channels);
    } else {
        av_channel_layout_copy(layout, &decoder->ch_layout);
    }
}

// The source layout when the encoder takes it, else one it takes with as
// many channels, else stereo, else its first (MP3 has no 7.1: it gets a
// stereo downmix).
void encoderLayout(const AVCodec* codec, const AVChannelLayout& source, AVChannelLayout* layout)
{
    const AVChannelLayout* list = codec->ch_layouts;
    // Without a list the source layout is kept unless limitsOf caps the channels: a 5.1 source for
    // WMA becomes stereo.
    if (!list || !list[0].nb_channels) {
        const int maxChannels = limitsOf(codec).maxChannels;
        if (maxChannels && source.nb_channels > maxChannels)
            av_channel_layout_default(layout, maxChannels);
        else
            av_channel_layout_copy(layout, &source);
        return;
    }
    const AVChannelLayout* sameCount = nullptr;
    const AVChannelLayout* stereo = nullptr;
    const AVChannelLayout stereoLayout = AV_CHANNEL_LAYOUT_STEREO;
    for (const AVChannelLayout* l = list; l->nb_channels; ++l) {
        // The comparison gives 0 for equal layouts. An exact match ends the search at once; the
        // candidates noted below count only after the whole list has been seen.
        if (!av_channel_layout_compare(l, &source)) {
            av_channel_layout_copy(layout, l);
            return;
        }
        if (!sameCount && l->nb_channels == source.nb_channels)
            sameCount = l;
        if (!stereo && !av_channel_layout_compare(l, &stereoLayout))
            stereo = l;
    }
    av_channel_layout_copy(layout, sameCount ? sameCount : stereo ? stereo : &list[0]);
}

// The quantiser an x264 CRF corresponds to: six steps of CRF double it,
// CRF 18 (visually lossless) being quantiser 2, the finest MPEG-4 allows.
void useFixedQuantiser(AVCodecContext* encoder, int crf)
{
    // CRF 23 gives 2 * 2^(5/6) = 3.56, so 4; CRF 30 gives 8. CRF 10 falls below the range and
    // becomes 2, CRF 51 gives about 90 and becomes 31.
    const int quantiser = std::clamp(int(std::lround(2.0 * std::exp2((crf - 18) / 6.0))), 2, 31);
    encoder->flags |= AV_CODEC_FLAG_QSCALE;
    // FFmpeg expects this value in lambda units, hence the factor. The encode loop copies it into
    // each picture.
    encoder->global_quality = FF_QP2LAMBDA * quantiser;
    qDebug() << "[AVConverter] Fixed quantiser:" << quantiser << "for CRF" << crf;
}

} // namespace

// Clears the lowest bit, as 4:2:0 pictures store colour at half the width and height: 1081 becomes
// 1080. A request of 0 or less takes the fallback; a result below 2 is returned as 0, which
// openVideoEncoder refuses.
int evenDimension(int requested, int fallback)
{
    const int size = (requested >= 1 ? requested : fallback) & ~1;
    return size >= 2 ? size : 0;
}

// A requested rate wins. Otherwise rates close to 24, 25 or 30 are rounded to them, so 30000/1001
// becomes 30; others, such as 60000/1001, are kept exactly. An unusable rate becomes 25.
AVRational outputFrameRateFor(AVRational inputRate, int fps)
{
    if (fps >= 1)
        return AVRational{fps, 1};
    const double rate = rateValue(inputRate);
    if (rate > 29.9 && rate < 30.1)
        return AVRational{30, 1};
    if (rate > 23.9 && rate < 24.1)
        return AVRational{24, 1};
    if (rate > 24.9 && rate < 25.1)
        return AVRational{25, 1};
    return isUsableRate(inputRate) ? inputRate : AVRational{25, 1};
}

// The requested name is a wish: when no encoder has it, or a WebM cannot hold its codec, the
// container's own chain decides. Null comes back only with *error set.
const AVCodec* chooseVideoEncoder(const QString& requested, const AVFormatContext* output, QString* error)
{
    const bool webm = qstrcmp(output->oformat->name, "webm") == 0;
    const QString name = requested.trimmed().toLower();
    const AVCodec* codec = nullptr;
    if (name == QLatin1String("libvpx") || name == QLatin1String("libvpx-vp8") || name == QLatin1String("vp8"))
        codec = firstOf(byName("libvpx-vp8"), byName("libvpx"), byId(AV_CODEC_ID_VP8));
    else if (name == QLatin1String("libvpx-vp9") || name == QLatin1String("vp9"))
        codec = firstOf(byName("libvpx-vp9"), byId(AV_CODEC_ID_VP9));
    else if (!name.isEmpty())
        codec = encoderNamed(name.toUtf8().constData());
    // The container must be able to hold what was asked for (VP9 in an MP4
    // is refused by its muxer); otherwise the container's chain decides.
    if (codec && webm && codec->id != AV_CODEC_ID_VP8 && codec->id != AV_CODEC_ID_VP9)
        codec = nullptr;
    if (codec)
        return codec;
    // WebM tries VP8 before VP9 and nothing else, so here a missing encoder is an error rather
    // than a reason to use another codec.
    if (webm) {
        codec = firstOf(byName("libvpx-vp8"), byName("libvpx"), byId(AV_CODEC_ID_VP8), byName("libvpx-vp9"),
                        byId(AV_CODEC_ID_VP9));
        if (!codec)
            *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "WebM 需要 VP8/VP9 编码器（libvpx），当前 FFmpeg 未包含 libvpx。"))
                + QLatin1Char('\n')
                + trConvError(QT_TRANSLATE_NOOP("ConvErrors", "请使用包含 libvpx 的 FFmpeg 版本。"));
        return codec;
    }
    codec = firstOf(byName("libx264"), byName("libx265"), byName("mpeg4"), byId(AV_CODEC_ID_H264),
                    byId(AV_CODEC_ID_MPEG4));
    if (!codec)
        *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "找不到视频编码器"));
    return codec;
}

// Needs the input, the output and an opened video decoder in the context. The output stream is
// added before the encoder is opened and is not removed again when a later step fails.
bool openVideoEncoder(TranscodeContext& context, const AVConvertOptions& options, QString* error)
{
    AVFormatContext* output = context.output.get();
    const AVCodecContext* decoder = context.videoDecoder.get();
    const AVCodec* codec = chooseVideoEncoder(options.videoCodec, output, error);
    if (!codec) {
        if (error->isEmpty())
            *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "找不到视频编码器"));
        qWarning() << "[AVConverter]" << *error;
        return false;
    }
    qDebug() << "[AVConverter] Using video encoder:" << codec->name;
    // The output shows the picture upright: a stream shown turned is turned.
    const int rotation = displayRotationDegrees(context.input->streams[context.inVideoIndex]);
    int shownWidth = 0;
    int shownHeight = 0;
    // A 1920x1080 stream turned by 90 degrees is shown as 1080x1920, and these are the fallbacks
    // when the options name no size.
    displayedSize(decoder->width, decoder->height, rotation, &shownWidth, &shownHeight);
    const int width = evenDimension(options.width, shownWidth);
    const int height = evenDimension(options.height, shownHeight);
    if (width < 2 || height < 2) {
        *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "视频画面尺寸无效"));
        return false;
    }
    AVStream* stream = avformat_new_stream(output, nullptr);
    if (!stream) {
        *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法打开视频编码器: "), AVERROR(ENOMEM));
        return false;
    }
    context.outVideoIndex = stream->index;

    context.videoEncoder.reset(avcodec_alloc_context3(codec));
    AVCodecContext* encoder = context.videoEncoder.get();
    if (!encoder) {
        *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法打开视频编码器: "), AVERROR(ENOMEM));
        return false;
    }
    const bool vpx = isVpxFamily(codec);
    encoder->width = width;
    encoder->height = height;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->sample_aspect_ratio = decoder->sample_aspect_ratio;
    // Turning a picture sideways swaps the sides of its pixels as well: an aspect of 4:3 becomes
    // 3:4. A numerator of 0 means unknown and is not inverted.
    if ((rotation == 90 || rotation == 270) && decoder->sample_aspect_ratio.num > 0)
        encoder->sample_aspect_ratio = av_inv_q(decoder->sample_aspect_ratio);

    const AVRational inputRate = streamFrameRate(context.input->streams[context.inVideoIndex]);
    // These two rates go to the frame pacer, so an unknown input rate is replaced by 25 rather
    // than left at 0.
    context.inputFps = rateValue(inputRate) > 0 ? rateValue(inputRate) : 25.0;
    const AVRational outputRate = outputFrameRateFor(inputRate, options.fps);
    encoder->framerate = outputRate;
    // One tick per picture: at 30 fps the time base is 1/30 and consecutive pictures are 1 apart.
    encoder->time_base = av_inv_q(outputRate);
    context.outputFps = rateValue(outputRate);
    // 30 to 24 differs by 6 and sets it; 29.97 to 30 differs by 0.03 and does not.
    context.dropFrames = std::abs(context.inputFps - context.outputFps) > 0.5;

    encoder->gop_size = vpx ? 120 : 12;
    // Without B-frames packets leave the encoder in display order.
    encoder->max_b_frames = 0;
    // 0 lets FFmpeg choose the number of threads.
    encoder->thread_count = 0;
    const bool x264 = qstrcmp(codec->name, "libx264") == 0;
    // Encoders other than x264 and VPX get a fixed quantiser when constant quality is wanted and
    // no bit rate is given. x264 without a bit rate does get 2000000 in the next branch, but the
    // crf option set further down takes precedence in it.
    if (!x264 && !vpx && options.videoBitrateKbps <= 0 && options.constantQuality)
        useFixedQuantiser(encoder, options.crf >= 1 ? options.crf : 23);
    else if (!vpx || options.videoBitrateKbps > 0)
        encoder->bit_rate = options.videoBitrateKbps >= 1 ? qint64(options.videoBitrateKbps) * 1000 : 2000000;
    if (containerWantsGlobalHeader(output))
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    AVDictionary* encoderOptions = nullptr;
    if (x264) {
        av_dict_set(&encoderOptions, "preset", "medium", 0);
        // A bit rate excludes CRF. A CRF below 1 counts as not given and becomes 23 here, 32 for
        // VPX.
        if (options.videoBitrateKbps <= 0)
            av_dict_set_int(&encoderOptions, "crf", options.crf >= 1 ? options.crf : 23, 0);
    } else if (vpx) {
        av_dict_set(&encoderOptions, "deadline", "good", 0);
        if (options.videoBitrateKbps <= 0)
            av_dict_set_int(&encoderOptions, "crf", options.crf >= 1 ? options.crf : 32, 0);
    }
    const int opened = avcodec_open2(encoder, codec, &encoderOptions);
    // avcodec_open2 leaves the options it did not use in the dictionary, so it is freed after
    // success and failure alike.
    av_dict_free(&encoderOptions);
    if (opened < 0) {
        qDebug() << "[AVConverter] Failed to open video encoder:" << codec->name << ffmpegErrorText(opened);
        if (vpx)
            *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法打开 libvpx 编码器: "), opened);
        else
            *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法打开视频编码器: "), opened);
        return false;
    }
    // Must follow the opening, as that is when the encoder fills in its extradata. The muxer may
    // later change the stream's time base, which is why encodeAndWrite rescales.
    avcodec_parameters_from_context(stream->codecpar, encoder);
    stream->time_base = encoder->time_base;
    stream->avg_frame_rate = outputRate;

    // The target is the upright size, while prepare gets the size as decoded: with a 90 degree
    // turn and no size requested, 1920x1080 goes in and 1080x1920 comes out.
    context.scaler.setTarget(width, height, encoder->pix_fmt);
    context.scaler.setRotation(rotation);
    // A decoder that does not know its pixel format yet gets its scaler with
    // the first picture.
    if (decoder->pix_fmt != AV_PIX_FMT_NONE && !context.scaler.prepare(decoder->width, decoder->height, decoder->pix_fmt)) {
        *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法创建视频缩放上下文"));
        return false;
    }
    qDebug() << "[AVConverter] Video encoder opened:" << codec->name << "fps:" << context.inputFps << "->"
             << context.outputFps;
    return true;
}

// Tries the requested name, then the encoder usual for the file suffix, then AAC. The suffix has
// to be in lower case without a dot, as openAudioEncoder passes it.
const AVCodec* chooseAudioEncoder(const QString& requested, const QString& suffix)
{
    QString name = requested.trimmed().toLower();
    // The name users know is mapped to that of the encoder library.
    if (name == QLatin1String("mp3"))
        name = QStringLiteral("libmp3lame");
    if (!name.isEmpty()) {
        if (const AVCodec* codec = encoderNamed(name.toUtf8().constData())) {
            qDebug() << "[AVConverter] Found requested encoder:" << name;
            return codec;
        }
        qDebug() << "[AVConverter] Requested encoder not found:" << name;
    }
    qDebug() << "[AVConverter] Selecting encoder for format:" << suffix;
    const AVCodec* codec = nullptr;
    if (suffix == QLatin1String("mp3"))
        codec = firstOf(byName("libmp3lame"), byId(AV_CODEC_ID_MP3));
    else if (suffix == QLatin1String("wav"))
        codec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    else if (suffix == QLatin1String("flac"))
        codec = avcodec_find_encoder(AV_CODEC_ID_FLAC);
    else if (suffix == QLatin1String("ogg") || suffix == QLatin1String("webm"))
        codec = firstOf(byName("libvorbis"), byId(AV_CODEC_ID_VORBIS));
    else if (suffix == QLatin1String("mp4") || suffix == QLatin1String("mov") || suffix == QLatin1String("mkv"))
        codec = firstOf(byName("aac"), byName("libfdk_aac"), byId(AV_CODEC_ID_AAC));
    else if (suffix == QLatin1String("aac") || suffix == QLatin1String("m4a"))
        codec = firstOf(byName("aac"), byId(AV_CODEC_ID_AAC));
    else if (suffix == QLatin1String("wma"))
        codec = avcodec_find_encoder(AV_CODEC_ID_WMAV2);
    // Reached for a suffix not listed above and also when the encoder for a listed one is absent.
    if (!codec)
        codec = firstOf(byName("aac"), byId(AV_CODEC_ID_AAC));
    if (codec)
        qDebug() << "[AVConverter] Selected encoder:" << codec->name;
    return codec;
}

namespace {

// What an audio encoder is opened with.
struct AudioSetup {
    const AVCodec* codec = nullptr;
    const AVCodecContext* decoder = nullptr;
    // Borrowed, like the other pointers: openAudioEncoder owns the layout and must not release it
    // before the last attempt to open.
    const AVChannelLayout* source = nullptr;
    int sampleRate = 0;
    qint64 bitRate = 0;
    bool qualityMode = false; // Vorbis: a quality in place of the bit rate
};

// Sets the encoder up for the source and opens it; FFmpeg's result.
int configureAndOpenAudio(AVCodecContext* encoder, const AudioSetup& setup, const AVFormatContext* output)
{
    // Expects a freshly allocated context, since all settings are made here before the opening.
    const AVCodec* codec = setup.codec;
    encoder->sample_rate = setup.sampleRate;
    encoderLayout(codec, *setup.source, &encoder->ch_layout);
    encoder->sample_fmt = chooseSampleFormat(codec);
    // Replaces the 16-bit choice: 24-bit samples travel in 32-bit ones, and bits_per_raw_sample
    // tells the encoder how many bits count.
    if (keepsDeepSamples(codec, setup.decoder) && listsSampleFormat(codec, AV_SAMPLE_FMT_S32)) {
        encoder->sample_fmt = AV_SAMPLE_FMT_S32;
        encoder->bits_per_raw_sample = 24;
    }
    // Makes a timestamp a sample number, which is what encodeFifoSamples writes.
    encoder->time_base = AVRational{1, encoder->sample_rate};
    if (setup.qualityMode) {
        encoder->flags |= AV_CODEC_FLAG_QSCALE;
        // The quality is still derived from the bit rate asked for: 128000 becomes quality 4.
        encoder->global_quality = vorbisQualityFor(setup.bitRate) * FF_QP2LAMBDA;
    } else if (codec->id != AV_CODEC_ID_FLAC && codec->id != AV_CODEC_ID_PCM_S16LE) {
        // FLAC and PCM are left out because their rate follows from the samples themselves.
        encoder->bit_rate = setup.bitRate;
    }
    if (containerWantsGlobalHeader(output))
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    encoder->thread_count = 0;
    qDebug() << "[AVConverter] Audio config - rate:" << encoder->sample_rate
             << "fmt:" << av_get_sample_fmt_name(encoder->sample_fmt) << "bitrate:" << encoder->bit_rate;

    AVDictionary* encoderOptions = nullptr;
    // Without the bit reservoir an MP3 frame does not borrow space from earlier frames, so each
    // can be decoded by itself.
    if (codec->id == AV_CODEC_ID_MP3 && qstrcmp(codec->name, "libmp3lame") == 0)
        av_dict_set(&encoderOptions, "reservoir", "0", 0);
    const int opened = avcodec_open2(encoder, codec, &encoderOptions);
    av_dict_free(&encoderOptions);
    return opened;
}

} // namespace

// Works in a fixed order: the encoder is opened first, because its final format, layout and frame
// size determine the resampler and the FIFO built after it.
bool openAudioEncoder(TranscodeContext& context, const AVConvertOptions& options, const QString& outputPath,
                      QString* error)
{
    const QString suffix = QFileInfo(outputPath).suffix().toLower();
    const AVCodec* codec = chooseAudioEncoder(options.audioCodec, suffix);
    if (!codec) {
        *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "找不到音频编码器"))
            + trConvError(QT_TRANSLATE_NOOP("ConvErrors", "（MP3 需要包含 libmp3lame 的 FFmpeg，或在程序旁放置 ffmpeg 程序）"));
        return false;
    }
    qDebug() << "[AVConverter] Using audio encoder:" << codec->name;
    AVStream* stream = avformat_new_stream(context.output.get(), nullptr);
    context.audioEncoder.reset(avcodec_alloc_context3(codec));
    AVCodecContext* encoder = context.audioEncoder.get();
    if (!stream || !encoder) {
        *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法打开音频编码器: "), AVERROR(ENOMEM));
        return false;
    }
    context.outAudioIndex = stream->index;
    const AVCodecContext* decoder = context.audioDecoder.get();

    const int sourceRate = decoder->sample_rate;
    // The encoder's list is applied before the fixed limits. WMA has such a limit, so a 96000
    // source with no rate requested ends at 48000 and the resampler does the conversion.
    const int sampleRate =
        rateWithinLimits(codec, supportedSampleRate(codec, options.sampleRate > 0 ? options.sampleRate : sourceRate));
    if (sourceRate < 1 || sampleRate < 1) {
        *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法初始化音频重采样"));
        return false;
    }
    AVChannelLayout source = {};
    sourceLayout(decoder, &source);
    AudioSetup setup{codec, decoder, &source, sampleRate,
                     options.audioBitrateKbps > 0 ? qint64(options.audioBitrateKbps) * 1000 : 128000, false};
    int opened = configureAndOpenAudio(encoder, setup, context.output.get());
    if (opened < 0 && isVorbis(codec)) {
        // libvorbis has no managed mode at this bit rate for these channels
        // and this sample rate (7.1, 8 kHz mono, 192 kHz): its quality mode
        // takes every source.
        qDebug() << "[AVConverter] Vorbis bit rate does not fit the source; using quality mode";
        // The second attempt needs a new context, and the reset frees the first one, so the local
        // pointer has to be fetched again.
        context.audioEncoder.reset(avcodec_alloc_context3(codec));
        encoder = context.audioEncoder.get();
        setup.qualityMode = true;
        opened = encoder ? configureAndOpenAudio(encoder, setup, context.output.get()) : AVERROR(ENOMEM);
    }
    if (opened < 0) {
        // A layout can own memory, so it is released on this path as well as after the resampler
        // has been set up.
        av_channel_layout_uninit(&source);
        qDebug() << "[AVConverter] Failed to open encoder:" << codec->name << "error:" << ffmpegErrorText(opened);
        *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法打开音频编码器: "), opened);
        return false;
    }
    // The same 1024 that the encode loop uses for encoders without a fixed frame size.
    const int frameSize = encoder->frame_size > 0 ? encoder->frame_size : 1024;
    qDebug() << "[AVConverter] Encoder frame_size:" << frameSize;
    avcodec_parameters_from_context(stream->codecpar, encoder);
    stream->time_base = encoder->time_base;

    SwrContext* resampler = nullptr;
    int result = swr_alloc_set_opts2(&resampler, &encoder->ch_layout, encoder->sample_fmt, encoder->sample_rate,
                                     &source, decoder->sample_fmt, sourceRate, 0, nullptr);
    // Ownership passes to the context before the result is looked at, so the failure path has
    // nothing to free. The result is tested first below, which keeps swr_init from running on a
    // resampler that was not created.
    context.resampler.reset(resampler);
    av_channel_layout_uninit(&source);
    if (result < 0 || swr_init(resampler) < 0) {
        *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法初始化音频重采样"));
        return false;
    }
    // Uses the encoder's format and channel count because frames are read from it straight into
    // the encoder's buffers. It starts with room for 16 frames, 16384 samples per channel at 1024,
    // and grows when a write needs more.
    context.audioFifo.reset(av_audio_fifo_alloc(encoder->sample_fmt, encoder->ch_layout.nb_channels, frameSize * 16));
    if (!context.audioFifo) {
        *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法创建音频 FIFO"));
        return false;
    }
    return true;
}

} // namespace AVConvert
