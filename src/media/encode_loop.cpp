/*
 * Turns input packets into encoded output one at a time: each is routed by stream index, then
 * decoded, converted and encoded before the next is read. Pictures go through the pacer and, where
 * needed, the scaler; sound goes through the resampler into a FIFO that cuts it into frames of the
 * encoder's size. Both paths share the decoded frame and the packet for encoded data in LoopState,
 * so they must take turns. At the end decoders are drained before encoders are flushed, because an
 * encoder takes no more frames after its flush.
 */
#include "media/encode_loop.h"

#include "media/codec_io.h"
#include "media/frame_pacer.h"
#include "media/media_input.h"

#include <QDebug>

#include <optional>

extern "C" {
#include <libavutil/samplefmt.h>
}

namespace AVConvert {

namespace {

// One run's buffers and counters.
struct LoopState {
    explicit LoopState(TranscodeContext& transcode) : context(transcode) {}

    TranscodeContext& context;
    PacketHandle encoded{av_packet_alloc()};
    FrameHandle decoded{av_frame_alloc()};
    FrameHandle picture{av_frame_alloc()};
    FrameHandle samples{av_frame_alloc()};
    // Filled by runEncodeLoop when there is a video encoder; processVideoPacket uses it unchecked,
    // so it must not run before that.
    std::optional<FramePacer> pacer;

    bool ready() const { return encoded && decoded && picture && samples; }
    // Encoders that take any number of samples, such as PCM, report a frame size of 0; they are
    // fed blocks of 1024.
    int audioFrameSize() const
    {
        const int size = context.audioEncoder->frame_size;
        return size > 0 ? size : 1024;
    }
};

// A decoded picture that already has the encoder's size and pixel format.
bool fitsEncoder(const AVFrame* frame, const AVCodecContext* encoder)
{
    return frame->width == encoder->width && frame->height == encoder->height && frame->format == encoder->pix_fmt;
}

// A null packet drains the decoder.
void processVideoPacket(LoopState& state, const AVPacket* packet)
{
    TranscodeContext& context = state.context;
    AVCodecContext* decoder = context.videoDecoder.get();
    // A packet the decoder refuses is dropped and the run goes on with the next one.
    if (avcodec_send_packet(decoder, packet) < 0)
        return;
    AVFrame* frame = state.decoded.get();
    while (avcodec_receive_frame(decoder, frame) >= 0) {
        FrameUnref unref(frame);
        const qint64 pts = state.pacer->place(frame);
        // A negative position means this picture is left out of the output.
        if (pts < 0)
            continue;
        AVFrame* picture = frame;
        // The rotation is tested as well as the fit: a picture to be turned by 180 degrees can
        // have the right size and format already, and would otherwise go out upside down.
        if (context.scaler.rotation() || !fitsEncoder(frame, context.videoEncoder.get())) {
            if (!context.scaler.scale(frame, state.picture.get()))
                continue;
            picture = state.picture.get();
        }
        picture->pts = pts;
        picture->pict_type = AV_PICTURE_TYPE_NONE; // the encoder chooses
        // A fixed-quantiser encoder takes each picture's quantiser from the
        // picture itself.
        if (context.videoEncoder->flags & AV_CODEC_FLAG_QSCALE)
            picture->quality = context.videoEncoder->global_quality;
        if (!encodeAndWrite(context.videoEncoder.get(), picture, context.output.get(), context.outVideoIndex,
                            state.encoded.get(), &context.videoPacketsWritten))
            return;
    }
}

// Encodes `count` samples (count <= frame size) from the FIFO; with `pad`
// the frame is filled up to the encoder's frame size with silence.
bool encodeFifoSamples(LoopState& state, int count, bool pad)
{
    TranscodeContext& context = state.context;
    AVCodecContext* encoder = context.audioEncoder.get();
    AVFrame* frame = state.samples.get();
    FrameUnref unref(frame);
    // Sample count, format and layout must be set before av_frame_get_buffer, which sizes the
    // buffer from them.
    frame->nb_samples = pad ? state.audioFrameSize() : count;
    frame->format = encoder->sample_fmt;
    frame->sample_rate = encoder->sample_rate;
    if (av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout) < 0 || av_frame_get_buffer(frame, 0) < 0)
        return false;
    // Silence goes in first and the read then overwrites the start: with 300 samples left and a
    // frame size of 1024, the last 724 stay silent.
    if (pad)
        av_samples_set_silence(frame->extended_data, 0, frame->nb_samples, encoder->ch_layout.nb_channels,
                               encoder->sample_fmt);
    if (av_audio_fifo_read(context.audioFifo.get(), reinterpret_cast<void**>(frame->extended_data), count) < count)
        return false;
    // The timestamp counts samples, matching the encoder's time base of 1/sample rate: frames of
    // 1024 start at 0, 1024, 2048. Padding is not counted.
    frame->pts = context.audioSamplesSent;
    context.audioSamplesSent += count;
    return encodeAndWrite(encoder, frame, context.output.get(), context.outAudioIndex, state.encoded.get(),
                          &context.audioPacketsWritten);
}

// Takes full frames out of the FIFO and leaves a shorter rest for the next call or for
// flushEncoders.
void encodeWholeFifoFrames(LoopState& state)
{
    AVAudioFifo* fifo = state.context.audioFifo.get();
    const int frameSize = state.audioFrameSize();
    while (av_audio_fifo_size(fifo) >= frameSize) {
        // A frame that fails before the FIFO is read leaves the size unchanged, and the loop would
        // then never end. A failure in the encoder comes after the read, so the size has dropped
        // and the next frame is tried.
        const int before = av_audio_fifo_size(fifo);
        encodeFifoSamples(state, frameSize, false);
        if (av_audio_fifo_size(fifo) >= before) {
            qWarning() << "[AVConverter] Audio FIFO drain stalled at size" << av_audio_fifo_size(fifo);
            return;
        }
    }
}

// Resamples `frame` (null: what the resampler still holds) into the FIFO.
bool resampleIntoFifo(LoopState& state, const AVFrame* frame)
{
    TranscodeContext& context = state.context;
    const AVCodecContext* encoder = context.audioEncoder.get();
    const int inputSamples = frame ? frame->nb_samples : 0;
    // An upper bound that also counts samples the resampler holds from earlier calls, so it can
    // exceed what inputSamples alone would give.
    int capacity = swr_get_out_samples(context.resampler.get(), inputSamples);
    if (capacity < 1)
        capacity = inputSamples;
    // With nothing to convert, a real frame still counts as success, while a null one returns
    // false and so ends the drain loop in drainDecoders.
    if (capacity < 1)
        return frame != nullptr;
    uint8_t** buffer = nullptr;
    if (av_samples_alloc_array_and_samples(&buffer, nullptr, encoder->ch_layout.nb_channels, capacity,
                                           encoder->sample_fmt, 0) < 0)
        return false;
    const int converted = swr_convert(context.resampler.get(), buffer, capacity,
                                      frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr,
                                      inputSamples);
    bool written = true;
    if (converted > 0 && av_audio_fifo_write(context.audioFifo.get(), reinterpret_cast<void**>(buffer), converted) < converted) {
        qWarning() << "[AVConverter] FIFO write error";
        written = false;
    }
    // The planes share one block that starts at buffer[0], so it is freed before the pointer array
    // that leads to it.
    av_freep(&buffer[0]);
    av_freep(&buffer);
    // For a real frame, getting no samples is no failure, as the resampler may hold them back.
    // When draining, true means samples came out and another call is worthwhile.
    return written && (frame || converted > 0);
}

// A null packet drains the decoder.
void processAudioPacket(LoopState& state, const AVPacket* packet)
{
    AVCodecContext* decoder = state.context.audioDecoder.get();
    if (avcodec_send_packet(decoder, packet) < 0)
        return;
    AVFrame* frame = state.decoded.get();
    while (avcodec_receive_frame(decoder, frame) >= 0) {
        FrameUnref unref(frame);
        if (!resampleIntoFifo(state, frame))
            return;
        encodeWholeFifoFrames(state);
    }
}

// The null packet makes a decoder hand out the frames it still holds. The resampler is emptied
// after the audio decoder, since those last frames pass through it too.
void drainDecoders(LoopState& state, bool video, bool audio)
{
    if (video)
        processVideoPacket(state, nullptr);
    if (audio) {
        processAudioPacket(state, nullptr);
        while (resampleIntoFifo(state, nullptr))
            encodeWholeFifoFrames(state);
        encodeWholeFifoFrames(state);
    }
}

// The rest of the FIFO has to be encoded before the null frame is sent, or the last samples would
// be lost.
void flushEncoders(LoopState& state)
{
    TranscodeContext& context = state.context;
    if (context.videoEncoder)
        encodeAndWrite(context.videoEncoder.get(), nullptr, context.output.get(), context.outVideoIndex,
                       state.encoded.get(), &context.videoPacketsWritten);
    if (context.audioFifo && context.audioEncoder) {
        encodeWholeFifoFrames(state);
        const int rest = av_audio_fifo_size(context.audioFifo.get());
        if (rest > 0) {
            // Encoders that take a short last frame get the samples as they
            // are; the others get them padded with silence.
            const int capabilities = context.audioEncoder->codec->capabilities;
            const bool shortFrameOk = capabilities & (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE);
            encodeFifoSamples(state, rest, !shortFrameOk);
        }
    }
    if (context.audioEncoder) {
        encodeAndWrite(context.audioEncoder.get(), nullptr, context.output.get(), context.outAudioIndex,
                       state.encoded.get(), &context.audioPacketsWritten);
        qDebug() << "[AVConverter] Flushed audio packets";
    }
}

} // namespace

bool runEncodeLoop(TranscodeContext& context, bool videoEnabled, bool audioEnabled,
                   const AVProgressCallback& progress)
{
    LoopState state(context);
    PacketHandle packet(av_packet_alloc());
    if (!packet || !state.ready())
        return false;
    if (context.videoEncoder) {
        // start_time is in microseconds, not in the stream's time base, which is passed beside it;
        // an unknown start counts as 0.
        const qint64 origin = context.input->start_time == AV_NOPTS_VALUE ? 0 : context.input->start_time;
        state.pacer.emplace(context.input->streams[context.inVideoIndex]->time_base, origin,
                            context.videoEncoder->time_base, context.inputFps, context.outputFps);
    }
    // A path runs only when its whole chain exists, which is why the packet functions use decoder,
    // encoder, resampler and FIFO without testing them.
    const bool video = videoEnabled && context.videoDecoder && context.videoEncoder;
    const bool audio = audioEnabled && context.audioDecoder && context.audioEncoder && context.resampler
        && context.audioFifo;
    qDebug() << "[AVConverter] Starting encoding loop..." << "videoEnabled:" << videoEnabled
             << "audioEnabled:" << audioEnabled << "videoStreamIdx:" << context.inVideoIndex
             << "audioStreamIdx:" << context.inAudioIndex << "outAudioStreamIdx:" << context.outAudioIndex;

    int totalPackets = 0;
    int videoPackets = 0;
    int audioPackets = 0;
    int timedPackets = 0;
    bool cancelled = false;
    while (av_read_frame(context.input.get(), packet.get()) >= 0) {
        // The one packet is reused for each read, so its data has to be released every round, also
        // when the loop is left by break.
        PacketUnref unref(packet.get());
        ++totalPackets;
        // The counter is last in the chain, so packets without a timestamp don't advance it.
        // Packets of unused streams do: the callback runs at the 24th, 48th, 72nd timed packet of
        // the whole input.
        if (progress && context.durationUs > 0 && packet->pts != AV_NOPTS_VALUE && ++timedPackets % 24 == 0
            && !progress(packetPositionUs(context.input.get(), packet.get()), context.durationUs)) {
            cancelled = true;
            break;
        }
        if (video && packet->stream_index == context.inVideoIndex) {
            ++videoPackets;
            processVideoPacket(state, packet.get());
        } else if (audio && packet->stream_index == context.inAudioIndex) {
            ++audioPackets;
            processAudioPacket(state, packet.get());
        }
    }
    // After a cancel the frames still inside the decoders are given up, but the encoders are
    // flushed all the same, so that what they already took is written.
    if (!cancelled)
        drainDecoders(state, video, audio);
    qDebug() << "[AVConverter] Encoding loop finished - totalPackets:" << totalPackets << "videoPackets:" << videoPackets
             << "audioPackets:" << audioPackets << "audioPts:" << context.audioSamplesSent;
    flushEncoders(state);
    qDebug() << "[AVConverter] Packets written - video:" << context.videoPacketsWritten
             << "audio:" << context.audioPacketsWritten;
    return cancelled;
}

} // namespace AVConvert
