/*
 * Converts pictures of changing source size and format into one fixed target. setTarget comes
 * first; scale then runs prepare on each picture, which keeps the swscale context while the source
 * geometry stays the same.
 */
#include "media/frame_scaler.h"

namespace AVConvert {

void FrameScaler::setTarget(int width, int height, AVPixelFormat format)
{
    targetWidth_ = width;
    targetHeight_ = height;
    targetFormat_ = format;
    // The context is bound to the old target, and prepare compares only the source side, so it
    // must go here.
    reset();
}

bool FrameScaler::prepare(int width, int height, AVPixelFormat format)
{
    if (width < 1 || height < 1 || format == AV_PIX_FMT_NONE || targetWidth_ < 1 || targetHeight_ < 1)
        return false;
    if (scaler_ && width == sourceWidth_ && height == sourceHeight_ && format == sourceFormat_)
        return true;
    scaler_.reset(sws_getContext(width, height, format, targetWidth_, targetHeight_, targetFormat_,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr));
    sourceWidth_ = width;
    sourceHeight_ = height;
    sourceFormat_ = format;
    return scaler_ != nullptr;
}

bool FrameScaler::scale(const AVFrame* source, AVFrame* target)
{
    if (!prepare(source->width, source->height, AVPixelFormat(source->format)))
        return false;
    // A writable target is reused as it is; one that is still referenced elsewhere is let go and
    // gets new buffers.
    if (!target->buf[0] || !av_frame_is_writable(target)) {
        av_frame_unref(target);
        target->format = targetFormat_;
        target->width = targetWidth_;
        target->height = targetHeight_;
        if (av_frame_get_buffer(target, 0) < 0)
            return false;
    }
    sws_scale(scaler_.get(), source->data, source->linesize, 0, source->height, target->data, target->linesize);
    return true;
}

void FrameScaler::reset()
{
    scaler_.reset();
    sourceWidth_ = 0;
    sourceHeight_ = 0;
    sourceFormat_ = AV_PIX_FMT_NONE;
}

} // namespace AVConvert
