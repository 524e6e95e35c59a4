/*
 * Opens the decoder for an input stream, and passes frames through an encoder into a muxer. Both
 * functions report failure by returning false, but only the opening one supplies an error text.
 */
#include "media/codec_io.h"

#include "app/tr_conv_error.h"
#include "image/image_allocation_limit.h"
#include "media/media_errors.h"
#include "media/media_input.h"

namespace AVConvert {

bool openStreamDecoder(const AVStream* stream, CodecContextHandle* decoder, QString* error,
                       const char* notFoundText, const char* cannotOpenText)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        *error = trConvError(notFoundText);
        return false;
    }
    decoder->reset(avcodec_alloc_context3(codec));
    if (!*decoder) {
        *error = failureWithFfmpegText(cannotOpenText, AVERROR(ENOMEM));
        return false;
    }
    // Only pictures have dimensions to check, and the check comes before the decoder is opened. An
    // empty text means the size is accepted.
    if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
        *error = oversizedPictureError(stream->codecpar->width, stream->codecpar->height);
        if (!error->isEmpty())
            return false;
    }
    int result = avcodec_parameters_to_context(decoder->get(), stream->codecpar);
    if (result >= 0) {
        (*decoder)->pkt_timebase = stream->time_base;
        (*decoder)->thread_count = 0;
        // Every frame stays within the image engine's limit, also one whose
        // size changes in the middle of the stream.
        (*decoder)->max_pixels = imagePixelLimit();
        result = avcodec_open2(decoder->get(), codec, nullptr);
    }
    if (result < 0) {
        *error = failureWithFfmpegText(cannotOpenText, result);
        return false;
    }
    return true;
}

bool encodeAndWrite(AVCodecContext* encoder, const AVFrame* frame, AVFormatContext* output,
                    int streamIndex, AVPacket* scratch, qint64* written)
{
    // A null frame starts the flush, in which the encoder gives up the packets it held back.
    // AVERROR_EOF says that it was already flushed, which is harmless.
    int result = avcodec_send_frame(encoder, frame);
    if (result < 0 && result != AVERROR_EOF)
        return false;
    // Read at each call because writing the header may have changed it.
    const AVRational streamTimeBase = output->streams[streamIndex]->time_base;
    for (;;) {
        result = avcodec_receive_packet(encoder, scratch);
        // One frame may yield no packet or several. EAGAIN means more input is needed, EOF that
        // the flush is complete.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0)
            return false;
        scratch->stream_index = streamIndex;
        // With an encoder time base of 1/25 and a stream time base of 1/90000, timestamp 10
        // becomes 36000.
        av_packet_rescale_ts(scratch, encoder->time_base, streamTimeBase);
        // The muxer takes the packet's reference, also on failure.
        if (av_interleaved_write_frame(output, scratch) < 0)
            return false;
        if (written)
            ++*written;
    }
}

} // namespace AVConvert
