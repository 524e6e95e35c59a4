#pragma once

// One move-only owner for every kind of FFmpeg object the media engine
// creates; each frees its object the way FFmpeg asks for it.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

namespace AVConvert {

// Frees also what openMediaInput keeps in the context's opaque field.
struct InputFormatCloser {
    void operator()(AVFormatContext* context) const;
};
using InputFormatHandle = std::unique_ptr<AVFormatContext, InputFormatCloser>;

// Closes the output file (when the container has one) before the context.
struct OutputFormatCloser {
    void operator()(AVFormatContext* context) const
    {
        if (context->pb && context->oformat && !(context->oformat->flags & AVFMT_NOFILE))
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
using OutputFormatHandle = std::unique_ptr<AVFormatContext, OutputFormatCloser>;

struct CodecContextFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
using CodecContextHandle = std::unique_ptr<AVCodecContext, CodecContextFreer>;

struct ScalerFreer {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
using ScalerHandle = std::unique_ptr<SwsContext, ScalerFreer>;

struct ResamplerFreer {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};
using ResamplerHandle = std::unique_ptr<SwrContext, ResamplerFreer>;

struct AudioFifoFreer {
    void operator()(AVAudioFifo* fifo) const { av_audio_fifo_free(fifo); }
};
using AudioFifoHandle = std::unique_ptr<AVAudioFifo, AudioFifoFreer>;

struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using PacketHandle = std::unique_ptr<AVPacket, PacketFreer>;

struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FrameHandle = std::unique_ptr<AVFrame, FrameFreer>;

// Drops a packet's or frame's reference when the scope that received it ends.
class PacketUnref {
public:
    explicit PacketUnref(AVPacket* packet) : packet_(packet) {}
    ~PacketUnref() { av_packet_unref(packet_); }
    PacketUnref(const PacketUnref&) = delete;
    PacketUnref& operator=(const PacketUnref&) = delete;

private:
    AVPacket* packet_;
};

class FrameUnref {
public:
    explicit FrameUnref(AVFrame* frame) : frame_(frame) {}
    ~FrameUnref() { av_frame_unref(frame_); }
    FrameUnref(const FrameUnref&) = delete;
    FrameUnref& operator=(const FrameUnref&) = delete;

private:
    AVFrame* frame_;
};

} // namespace AVConvert
