// AVConverter::videoToGif: its own pipeline from the first video stream to an
// endlessly looping GIF with fewer frames per second.
#include "media/av_converter.h"

#include "app/tr_conv_error.h"
#include "media/codec_io.h"
#include "media/display_rotation.h"
#include "media/frame_pacer.h"
#include "media/frame_rates.h"
#include "media/frame_scaler.h"
#include "media/media_errors.h"
#include "media/media_input.h"
#include "media/staged_media_output.h"

#include <QDebug>
#include <QFile>

namespace AVConvert {

namespace {

constexpr int maxAutomaticGifWidth = 800;

// Released in the order: scaler, codec contexts, output (its file first), input.
struct GifContext {
    InputFormatHandle input;
    OutputFormatHandle output;
    CodecContextHandle decoder;
    CodecContextHandle encoder;
    FrameScaler scaler;
    int videoIndex = -1;
    qint64 durationUs = 0;

    // Running release twice is harmless, as the handles are already empty the second time. Failure
    // paths call it early to close the output before deleting its file.
    ~GifContext() { release(); }
    void release()
    {
        scaler.reset();
        decoder.reset();
        encoder.reset();
        output.reset();
        input.reset();
    }
};

// Either both sides are even and at least 2, or both are 0, so testing one side is enough.
struct GifSize {
    int width = 0;
    int height = 0;
};

// The width asked for (automatic: the input's, at most 800) and the height
// that keeps the picture's shape, both even; zero for a picture without size.
GifSize gifSizeFor(int requestedWidth, int sourceWidth, int sourceHeight)
{
    if (sourceWidth < 1 || sourceHeight < 1)
        return {};
    const int width = requestedWidth >= 1 ? requestedWidth : qMin(sourceWidth, maxAutomaticGifWidth);
    // Clearing the lowest bit rounds down to even, and the 64-bit product cannot overflow. A 1920
    // × 1080 source gives 800 × 450 automatically; asking for 333 gives a height of 187 and so 332
    // × 186. A 4000 × 4 strip would get height 0 and is refused below.
    const GifSize size{width & ~1, int(qint64(sourceHeight) * width / sourceWidth) & ~1};
    return size.width >= 2 && size.height >= 2 ? size : GifSize{};
}

// Fills the input, videoIndex, duration and decoder, in that order; openGifOutput and
// GifFrameWriter rely on them. No output file is touched yet.
bool openGifInput(GifContext& gif, const QString& inputPath, QString* error)
{
    if (!openMediaWithStreams(inputPath, &gif.input, error))
        return false;
    gif.videoIndex = firstStreamOf(gif.input.get(), AVMEDIA_TYPE_VIDEO);
    if (gif.videoIndex < 0) {
        *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "找不到视频流"));
        return false;
    }
    gif.durationUs = containerDurationUs(gif.input.get());
    return openStreamDecoder(gif.input->streams[gif.videoIndex], &gif.decoder, error,
                             QT_TRANSLATE_NOOP("ConvErrors", "找不到视频解码器"),
                             QT_TRANSLATE_NOOP("ConvErrors", "无法打开视频解码器: "));
}

bool openGifOutput(GifContext& gif, const QString& outputPath, GifSize size, int rate, int rotation, QString* error)
{
    AVFormatContext* output = nullptr;
    int result = avformat_alloc_output_context2(&output, nullptr, "gif", outputPath.toUtf8().constData());
    // The handle takes ownership before the result is checked, so each later return frees the
    // context. The raw pointer stays valid as long as gif.output holds it.
    gif.output.reset(output);
    if (result < 0 || !output) {
        *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法创建GIF输出上下文: "),
                                       result < 0 ? result : AVERROR_MUXER_NOT_FOUND);
        return false;
    }
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_GIF);
    AVStream* stream = codec ? avformat_new_stream(output, nullptr) : nullptr;
    if (codec)
        gif.encoder.reset(avcodec_alloc_context3(codec));
    if (!codec || !stream || !gif.encoder) {
        *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "找不到GIF编码器"));
        return false;
    }
    AVCodecContext* encoder = gif.encoder.get();
    encoder->width = size.width;
    encoder->height = size.height;
    encoder->pix_fmt = AV_PIX_FMT_RGB8;
    // One tick is one frame slot: at a rate of 10, pts 25 stands for 2.5 s. GifFrameWriter's pacer
    // uses the same base, so its slot numbers can go to the encoder unchanged.
    encoder->time_base = AVRational{1, rate};
    encoder->framerate = AVRational{rate, 1};
    result = avcodec_open2(encoder, codec, nullptr);
    if (result < 0) {
        *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法打开GIF编码器: "), result);
        return false;
    }
    // Copied after avcodec_open2, which may still fill in encoder fields. The stream's time base
    // is a request that avformat_write_header may replace.
    avcodec_parameters_from_context(stream->codecpar, encoder);
    stream->time_base = encoder->time_base;

    // The target must match the encoder's size and pixel format, because the scaled picture is
    // handed to it directly.
    gif.scaler.setTarget(size.width, size.height, AV_PIX_FMT_RGB8);
    gif.scaler.setRotation(rotation);
    const AVCodecContext* decoder = gif.decoder.get();
    // Preparing now reports an impossible conversion before the output file is created. When the
    // decoder does not know its pixel format yet, this waits for the first frames.
    if (decoder->pix_fmt != AV_PIX_FMT_NONE && !gif.scaler.prepare(decoder->width, decoder->height, decoder->pix_fmt)) {
        *error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法创建图像缩放上下文"));
        return false;
    }
    if (!(output->oformat->flags & AVFMT_NOFILE)) {
        // The "file:" prefix keeps a colon in the path from being read as the end of a protocol
        // name.
        result = avio_open(&output->pb, (QStringLiteral("file:") + outputPath).toUtf8().constData(), AVIO_FLAG_WRITE);
        if (result < 0) {
            *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法打开输出文件: "), result);
            return false;
        }
    }
    AVDictionary* muxerOptions = nullptr;
    // For the GIF muxer, 0 means loop without end.
    av_dict_set(&muxerOptions, "loop", "0", 0);
    result = avformat_write_header(output, &muxerOptions);
    av_dict_free(&muxerOptions);
    if (result < 0) {
        *error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法写入文件头: "), result);
        return false;
    }
    return true;
}

// Decodes and encodes one packet (null drains the decoder), keeping the
// frames that fall on their own slot of `rate` frames per second.
class GifFrameWriter {
public:
    // The input must be open and videoIndex set. An unknown start time counts as 0, and the writer
    // keeps a reference to gif, which must outlive it.
    GifFrameWriter(GifContext& gif, double inputRate, int rate)
        : gif_(gif)
        , pacer_(gif.input->streams[gif.videoIndex]->time_base,
                 gif.input->start_time == AV_NOPTS_VALUE ? 0 : gif.input->start_time, AVRational{1, rate},
                 inputRate, rate)
    {
    }

    // Must be true before write or finish is called, since the three allocations can fail.
    bool ready() const { return encoded_ && decoded_ && picture_; }

    void write(const AVPacket* packet)
    {
        // A packet the decoder rejects is skipped, so one damaged packet does not end the
        // conversion. After the null packet the decoder takes no more, so that call has to come
        // last.
        if (avcodec_send_packet(gif_.decoder.get(), packet) < 0)
            return;
        AVFrame* frame = decoded_.get();
        while (avcodec_receive_frame(gif_.decoder.get(), frame) >= 0) {
            FrameUnref unref(frame);
            const qint64 pts = pacer_.place(frame);
            // A negative slot means the pacer drops this frame.
            if (pts < 0)
                continue;
            if (!gif_.scaler.scale(frame, picture_.get()))
                continue;
            picture_->pts = pts;
            if (!encodeAndWrite(gif_.encoder.get(), picture_.get(), gif_.output.get(), 0, encoded_.get()))
                return;
            // Counts just the frames that encodeAndWrite accepted; videoToGifInto treats a final
            // count of 0 as a failure.
            ++framesWritten_;
        }
    }

    // A null frame makes the encoder hand over what it still holds. Call it once, after the last
    // write and before the trailer.
    void finish() { encodeAndWrite(gif_.encoder.get(), nullptr, gif_.output.get(), 0, encoded_.get()); }
    qint64 framesWritten() const { return framesWritten_; }

private:
    GifContext& gif_;
    FramePacer pacer_;
    qint64 framesWritten_ = 0;
    PacketHandle encoded_{av_packet_alloc()};
    FrameHandle decoded_{av_frame_alloc()};
    FrameHandle picture_{av_frame_alloc()};
};

} // namespace

AVConvertResult AVConverter::videoToGif(const QString& inputPath, const QString& outputPath, int width, int fps,
                                        const AVProgressCallback& progress) const
{
    return intoStagedOutput(outputPath, [&](const QString& stagingPath) {
        return videoToGifInto(inputPath, stagingPath, width, fps, progress);
    });
}

AVConvertResult AVConverter::videoToGifInto(const QString& inputPath, const QString& outputPath, int width,
                                            int fps, const AVProgressCallback& progress) const
{
    qDebug() << "[AVConverter] Starting video to GIF:" << inputPath << "->" << outputPath;
    AVConvertResult result;
    GifContext gif;
    QString error;
    // Expects error to be set. The output is closed before the removal, because Windows does not
    // delete a file that is still open.
    auto fail = [&] {
        gif.release();
        QFile::remove(outputPath);
        result.message = error;
        return result;
    };
    if (!openGifInput(gif, inputPath, &error)) {
        gif.release();
        result.message = error;
        return result;
    }
    const int rotation = displayRotationDegrees(gif.input->streams[gif.videoIndex]);
    int shownWidth = 0;
    int shownHeight = 0;
    // The GIF takes its shape from the picture as shown: 1920 × 1080 turned by 90 degrees counts
    // as 1080 × 1920 and gives 800 × 1422 automatically.
    displayedSize(gif.decoder->width, gif.decoder->height, rotation, &shownWidth, &shownHeight);
    const GifSize size = gifSizeFor(width, shownWidth, shownHeight);
    if (!size.width) {
        error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "视频画面尺寸无效"));
        gif.release();
        result.message = error;
        return result;
    }
    const int rate = fps >= 1 ? fps : 10;
    if (QFile::exists(outputPath) && !QFile::remove(outputPath)) {
        result.message = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法覆盖已有输出文件，请关闭占用该文件的程序后重试"));
        return result;
    }
    // From here on a partial file may exist, so failures go through fail, which removes it.
    if (!openGifOutput(gif, outputPath, size, rate, rotation, &error))
        return fail();

    const AVStream* stream = gif.input->streams[gif.videoIndex];
    GifFrameWriter writer(gif, rateValue(streamFrameRate(stream)), rate);
    PacketHandle packet(av_packet_alloc());
    if (!packet || !writer.ready()) {
        error = failureWithFfmpegText(QT_TRANSLATE_NOOP("ConvErrors", "无法打开GIF编码器: "), AVERROR(ENOMEM));
        return fail();
    }
    bool cancelled = false;
    while (av_read_frame(gif.input.get(), packet.get()) >= 0) {
        PacketUnref unref(packet.get());
        if (packet->stream_index != gif.videoIndex)
            continue;
        // The position needs a pts and the percentage a known duration, so the callback is skipped
        // without them. When it returns false, the conversion is cancelled.
        if (progress && gif.durationUs > 0 && packet->pts != AV_NOPTS_VALUE
            && !progress(packetPositionUs(gif.input.get(), packet.get()), gif.durationUs)) {
            cancelled = true;
            break;
        }
        writer.write(packet.get());
    }
    // A cancelled run skips the frames left in the decoder, but still flushes the encoder and
    // writes the trailer, which also frees the muxer's private data.
    if (!cancelled)
        writer.write(nullptr);
    writer.finish();
    // The trailer is written before outputWriteError looks at the I/O context, so errors from
    // those last bytes are seen too.
    const QString writeError = outputWriteError(gif.output.get(), av_write_trailer(gif.output.get()));
    // Cancellation is tested first, so a stopped run reports that and not a write error or a lack
    // of frames.
    if (cancelled) {
        error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "转换已取消"));
        return fail();
    }
    if (!writeError.isEmpty()) {
        error = writeError;
        return fail();
    }
    if (writer.framesWritten() == 0) {
        error = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "视频中没有可写入 GIF 的画面"));
        return fail();
    }
    result.success = true;
    // This is the input's duration, 0 when unknown. Returning destroys gif and closes the file
    // before intoStagedOutput commits it.
    result.durationMs = gif.durationUs / 1000;
    return result;
}

} // namespace AVConvert
