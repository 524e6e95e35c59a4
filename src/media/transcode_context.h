#pragma once

#include "media/ffmpeg_handles.h"
#include "media/frame_scaler.h"

namespace AVConvert {

// The state of one transcode. Its members are released in the order below
// (audio FIFO, scaler, resampler, codec contexts, output, input) whenever the
// context is released or destroyed.
struct TranscodeContext {
    InputFormatHandle input;
    OutputFormatHandle output;
    CodecContextHandle videoDecoder;
    CodecContextHandle audioDecoder;
    CodecContextHandle videoEncoder;
    CodecContextHandle audioEncoder;
    FrameScaler scaler;
    ResamplerHandle resampler;
    int inVideoIndex = -1;
    int inAudioIndex = -1;
    int outVideoIndex = -1;
    int outAudioIndex = -1;
    qint64 durationUs = 0;
    double inputFps = 25.0;
    double outputFps = 25.0;
    bool dropFrames = false;
    AudioFifoHandle audioFifo;
    qint64 audioSamplesSent = 0;
    // Packets the muxer took, per stream: what the output really holds.
    qint64 videoPacketsWritten = 0;
    qint64 audioPacketsWritten = 0;

    TranscodeContext() = default;
    TranscodeContext(const TranscodeContext&) = delete;
    TranscodeContext& operator=(const TranscodeContext&) = delete;
    ~TranscodeContext() { release(); }

    void release()
    {
        audioFifo.reset();
        scaler.reset();
        resampler.reset();
        videoDecoder.reset();
        audioDecoder.reset();
        videoEncoder.reset();
        audioEncoder.reset();
        output.reset();
        input.reset();
    }
};

} // namespace AVConvert
