#include "media/frame_scaler.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <cstring>

namespace AVConvert {

namespace {

// Copies `from` into `to` turned clockwise by `degrees` (90, 180 or 270);
// `to` has the turned size. False for pixel formats whose samples are not
// whole bytes.
bool turnPicture(const AVFrame* from, AVFrame* to, int degrees)
{
    const AVPixelFormat format = AVPixelFormat(from->format);
    const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(format);
    if (!description || (description->flags & (AV_PIX_FMT_FLAG_BITSTREAM | AV_PIX_FMT_FLAG_HWACCEL)))
        return false;
    const int planes = av_pix_fmt_count_planes(format);
    for (int plane = 0; plane < planes; ++plane) {
        const bool chroma = (plane == 1 || plane == 2) && !(description->flags & AV_PIX_FMT_FLAG_RGB);
        const int width = chroma ? AV_CEIL_RSHIFT(from->width, description->log2_chroma_w) : from->width;
        const int height = chroma ? AV_CEIL_RSHIFT(from->height, description->log2_chroma_h) : from->height;
        const int rowBytes = av_image_get_linesize(format, from->width, plane);
        if (width < 1 || height < 1 || rowBytes < width || rowBytes % width)
            return false;
        const int bytes = rowBytes / width; // per pixel of this plane
        const uint8_t* source = from->data[plane];
        const int sourceStride = from->linesize[plane];
        const int turnedWidth = degrees == 180 ? width : height;
        const int turnedHeight = degrees == 180 ? height : width;
        for (int y = 0; y < turnedHeight; ++y) {
            uint8_t* row = to->data[plane] + std::ptrdiff_t(y) * to->linesize[plane];
            for (int x = 0; x < turnedWidth; ++x) {
                int sx = 0;
                int sy = 0;
                if (degrees == 90) {
                    sx = y;
                    sy = height - 1 - x;
                } else if (degrees == 270) {
                    sx = width - 1 - y;
                    sy = x;
                } else {
                    sx = width - 1 - x;
                    sy = height - 1 - y;
                }
                std::memcpy(row + std::ptrdiff_t(x) * bytes, source + std::ptrdiff_t(sy) * sourceStride + sx * bytes,
                            std::size_t(bytes));
            }
        }
    }
    return true;
}

} // namespace

void FrameScaler::setTarget(int width, int height, AVPixelFormat format)
{
    targetWidth_ = width;
    targetHeight_ = height;
    targetFormat_ = format;
    reset();
}

void FrameScaler::setRotation(int degrees)
{
    rotation_ = (degrees == 90 || degrees == 180 || degrees == 270) ? degrees : 0;
    reset();
}

int FrameScaler::scaledWidth() const
{
    return rotation_ == 90 || rotation_ == 270 ? targetHeight_ : targetWidth_;
}

int FrameScaler::scaledHeight() const
{
    return rotation_ == 90 || rotation_ == 270 ? targetWidth_ : targetHeight_;
}

bool FrameScaler::prepare(int width, int height, AVPixelFormat format)
{
    if (width < 1 || height < 1 || format == AV_PIX_FMT_NONE || targetWidth_ < 1 || targetHeight_ < 1)
        return false;
    if (scaler_ && width == sourceWidth_ && height == sourceHeight_ && format == sourceFormat_)
        return true;
    scaler_.reset(sws_getContext(width, height, format, scaledWidth(), scaledHeight(), targetFormat_, SWS_BILINEAR,
                                 nullptr, nullptr, nullptr));
    sourceWidth_ = width;
    sourceHeight_ = height;
    sourceFormat_ = format;
    return scaler_ != nullptr;
}

// Gives `frame` buffers of the size and the target's format that nobody else
// holds.
bool FrameScaler::allocate(AVFrame* frame, int width, int height) const
{
    if (frame->buf[0] && av_frame_is_writable(frame) && frame->width == width && frame->height == height)
        return true;
    av_frame_unref(frame);
    frame->format = targetFormat_;
    frame->width = width;
    frame->height = height;
    return av_frame_get_buffer(frame, 0) >= 0;
}

bool FrameScaler::scale(const AVFrame* source, AVFrame* target)
{
    if (!prepare(source->width, source->height, AVPixelFormat(source->format)))
        return false;
    if (!rotation_) {
        if (!allocate(target, targetWidth_, targetHeight_))
            return false;
        sws_scale(scaler_.get(), source->data, source->linesize, 0, source->height, target->data, target->linesize);
        return true;
    }
    if (!upright_)
        upright_.reset(av_frame_alloc());
    if (!upright_ || !allocate(upright_.get(), scaledWidth(), scaledHeight()) ||
        !allocate(target, targetWidth_, targetHeight_))
        return false;
    sws_scale(scaler_.get(), source->data, source->linesize, 0, source->height, upright_->data, upright_->linesize);
    return turnPicture(upright_.get(), target, rotation_);
}

void FrameScaler::reset()
{
    scaler_.reset();
    upright_.reset();
    sourceWidth_ = 0;
    sourceHeight_ = 0;
    sourceFormat_ = AV_PIX_FMT_NONE;
}

} // namespace AVConvert
