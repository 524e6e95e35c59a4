#pragma once

#include "media/ffmpeg_handles.h"

namespace AVConvert {

// Scales decoded pictures to one fixed size and pixel format with bilinear
// filtering, and turns them when the stream is shown turned. The scaler is
// made for the size and format of the pictures it gets, and made anew when a
// stream changes them in mid-stream.
class FrameScaler {
public:
    // Where every picture goes: the size is that of the turned picture.
    void setTarget(int width, int height, AVPixelFormat format);
    // Pictures are turned clockwise by 0, 90, 180 or 270 degrees after
    // scaling.
    void setRotation(int degrees);
    int rotation() const { return rotation_; }

    // Prepares for pictures of this source; false when no scaler can be made.
    bool prepare(int width, int height, AVPixelFormat format);

    // Scales `source` into `target`, giving it buffers of the target's size
    // and format that nobody else holds: an encoder that kept a reference to
    // the previous picture keeps it, and this one goes into fresh buffers
    // rather than into a copy. False when the source has no usable picture.
    bool scale(const AVFrame* source, AVFrame* target);

    void reset();

private:
    int scaledWidth() const;
    int scaledHeight() const;
    bool allocate(AVFrame* frame, int width, int height) const;

    ScalerHandle scaler_;
    FrameHandle upright_; // the scaled picture before it is turned
    int rotation_ = 0;
    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
    AVPixelFormat sourceFormat_ = AV_PIX_FMT_NONE;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    AVPixelFormat targetFormat_ = AV_PIX_FMT_NONE;
};

} // namespace AVConvert
