/*
 * Brings decoded pictures to one fixed size and pixel format, and turns them by quarter turns
 * where needed. Scaling comes first, into the size the picture has before turning, and the turn
 * then copies pixels plane by plane into the target. The scaler context and the intermediate
 * picture are kept between calls and dropped when the target or rotation changes. Large planes are
 * split into bands of target rows that threads fill independently.
 */
#include "media/frame_scaler.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace AVConvert {

namespace {

// Wrapping the bytes in a struct lets a whole pixel be copied by one assignment. Its alignment is
// 1, so 3-byte and 6-byte pixels can lie at any address.
template <int Bytes>
struct Pixel {
    uint8_t value[Bytes];
};

// One plane and how it is turned: `width` x `height` pixels of the source,
// clockwise by `degrees`.
struct PlaneTurn {
    const uint8_t* source;
    // Strides are in bytes and may exceed width times pixel size because of row padding, so rows
    // are found by stride and only pixels within a row by index.
    int sourceStride;
    uint8_t* target;
    int targetStride;
    // Width and height describe the source plane; at 90 and 270 degrees the target has them
    // swapped.
    int width;
    int height;
    int degrees;
};

// Rows `firstRow` to `endRow` of the turned plane, in blocks so that the
// rows read and written stay in cache.
template <int Bytes>
void turnRows(const PlaneTurn& plane, int firstRow, int endRow)
{
    using P = Pixel<Bytes>;
    // A quarter turn reads down source columns while writing along target rows. Blocks of 32 by 32
    // pixels limit how many source rows are in use at once.
    constexpr int kBlock = 32;
    const uint8_t* source = plane.source;
    const int sourceStride = plane.sourceStride;
    const int width = plane.width;
    const int height = plane.height;
    const int degrees = plane.degrees;
    const int turnedWidth = degrees == 180 ? width : height;
    for (int by = firstRow; by < endRow; by += kBlock) {
        for (int bx = 0; bx < turnedWidth; bx += kBlock) {
            const int yEnd = std::min(by + kBlock, endRow);
            const int xEnd = std::min(bx + kBlock, turnedWidth);
            for (int y = by; y < yEnd; ++y) {
                P* row = reinterpret_cast<P*>(plane.target + std::ptrdiff_t(y) * plane.targetStride);
                for (int x = bx; x < xEnd; ++x) {
                    // Goes from target to source, so every target pixel is written exactly once.
                    // With a 4x2 source turned by 90 degrees, target (0,0) reads source (0,1): the
                    // bottom left corner moves to the top left. At 270 degrees it reads (3,0), the
                    // top right corner.
                    int sx = width - 1 - x; // 180
                    int sy = height - 1 - y;
                    if (degrees == 90) {
                        sx = y;
                        sy = height - 1 - x;
                    } else if (degrees == 270) {
                        sx = width - 1 - y;
                        sy = x;
                    }
                    row[x] = reinterpret_cast<const P*>(source + std::ptrdiff_t(sy) * sourceStride)[sx];
                }
            }
        }
    }
}

// A large plane is turned in bands on several threads, as the encoder
// waits for it.
template <int Bytes>
void turnPlane(const PlaneTurn& plane)
{
    constexpr int64_t kBandPixels = 512 * 1024;
    const int turnedHeight = plane.degrees == 180 ? plane.height : plane.width;
    const int64_t pixels = int64_t(plane.width) * plane.height;
    // One band per full 524288 pixels, from 1 to 4. A 1920x1080 plane has 2073600 pixels and gets
    // 3 bands; turned by 90 degrees, it has 1920 rows, 640 for each band.
    const int bands = int(std::clamp<int64_t>(pixels / kBandPixels, 1, 4));
    if (bands == 1) {
        turnRows<Bytes>(plane, 0, turnedHeight);
        return;
    }
    const int rowsPerBand = (turnedHeight + bands - 1) / bands;
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band) {
        const int first = band * rowsPerBand;
        const int end = std::min(turnedHeight, first + rowsPerBand);
        // Rounding up can use up the rows early: 5 rows in 4 bands make 2 per band, so the last
        // band would start at row 6 and has nothing to do.
        if (first >= end)
            continue;
        try {
            // Bands write separate target rows and only read the source, so no lock is needed. The
            // lambda holds a reference to plane, which is why every helper must be joined before
            // this function returns.
            helpers.emplace_back([&plane, first, end] { turnRows<Bytes>(plane, first, end); });
        } catch (const std::system_error&) {
            turnRows<Bytes>(plane, first, end); // no thread to be had: this one does the band
        }
    }
    turnRows<Bytes>(plane, 0, std::min(turnedHeight, rowsPerBand));
    for (std::thread& helper : helpers)
        helper.join();
}

// Copies `from` into `to` turned clockwise by `degrees` (90, 180 or 270);
// `to` has the turned size and the same pixel format. False for pixel
// formats whose samples are not whole bytes.
bool turnPicture(const AVFrame* from, AVFrame* to, int degrees)
{
    const AVPixelFormat format = AVPixelFormat(from->format);
    const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(format);
    if (!description || (description->flags & (AV_PIX_FMT_FLAG_BITSTREAM | AV_PIX_FMT_FLAG_HWACCEL)))
        return false;
    const int planes = av_pix_fmt_count_planes(format);
    for (int plane = 0; plane < planes; ++plane) {
        // Planes 1 and 2 are subsampled only in YUV formats; planar RGB and an alpha plane have
        // full size. The shift rounds up, so a 5 pixel wide 4:2:0 picture has 3 chroma columns.
        const bool chroma = (plane == 1 || plane == 2) && !(description->flags & AV_PIX_FMT_FLAG_RGB);
        const int width = chroma ? AV_CEIL_RSHIFT(from->width, description->log2_chroma_w) : from->width;
        const int height = chroma ? AV_CEIL_RSHIFT(from->height, description->log2_chroma_h) : from->height;
        const int rowBytes = av_image_get_linesize(format, from->width, plane);
        // The row must divide evenly into pixels for the copy to work. An NV12 chroma row of a
        // 1920 wide picture has 1920 bytes for 960 pixels, so each U and V pair moves as one
        // 2-byte pixel.
        if (width < 1 || height < 1 || rowBytes < width || rowBytes % width)
            return false;
        const PlaneTurn turn{from->data[plane], from->linesize[plane], to->data[plane], to->linesize[plane],
                             width, height, degrees};
        switch (rowBytes / width) { // bytes per pixel of this plane
        case 1: turnPlane<1>(turn); break;
        case 2: turnPlane<2>(turn); break;
        case 3: turnPlane<3>(turn); break;
        case 4: turnPlane<4>(turn); break;
        case 6: turnPlane<6>(turn); break;
        case 8: turnPlane<8>(turn); break;
        default: return false;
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

// Any angle but 90, 180 and 270 counts as no turn, including -90 and 450. The reset is needed
// because the size to scale to depends on the rotation.
void FrameScaler::setRotation(int degrees)
{
    rotation_ = (degrees == 90 || degrees == 180 || degrees == 270) ? degrees : 0;
    reset();
}

// The size before turning: a 1080x1920 target with a 90 degree turn is scaled to 1920x1080 first.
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
    // Reuses the context while the source stays the same. After a failed creation scaler_ is null,
    // so the next call tries again instead of trusting the remembered size.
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
    // A frame that an encoder still references is not writable. Letting go of it here leaves the
    // encoder's reference intact, while the new picture gets its own buffers.
    if (frame->buf[0] && av_frame_is_writable(frame) && frame->width == width && frame->height == height)
        return true;
    av_frame_unref(frame);
    // av_frame_get_buffer reads format and size from the frame, and av_frame_unref has just
    // cleared them, so they are set in between.
    frame->format = targetFormat_;
    frame->width = width;
    frame->height = height;
    return av_frame_get_buffer(frame, 0) >= 0;
}

bool FrameScaler::scale(const AVFrame* source, AVFrame* target)
{
    if (!prepare(source->width, source->height, AVPixelFormat(source->format)))
        return false;
    if (!allocate(target, targetWidth_, targetHeight_))
        return false;
    if (!rotation_) {
        sws_scale(scaler_.get(), source->data, source->linesize, 0, source->height, target->data, target->linesize);
        return true;
    }
    // A picture that already has the size and format to turn is turned as
    // it is.
    if (source->width == scaledWidth() && source->height == scaledHeight() && source->format == targetFormat_)
        return turnPicture(source, target, rotation_);
    // The intermediate frame is made on first need, so streams that are not turned never allocate
    // it.
    if (!upright_)
        upright_.reset(av_frame_alloc());
    if (!upright_ || !allocate(upright_.get(), scaledWidth(), scaledHeight()))
        return false;
    sws_scale(scaler_.get(), source->data, source->linesize, 0, source->height, upright_->data, upright_->linesize);
    return turnPicture(upright_.get(), target, rotation_);
}

// Keeps the target and rotation, and forgets only what was derived from them and from the last
// source; the next prepare() builds a new context.
void FrameScaler::reset()
{
    scaler_.reset();
    upright_.reset();
    sourceWidth_ = 0;
    sourceHeight_ = 0;
    sourceFormat_ = AV_PIX_FMT_NONE;
}

} // namespace AVConvert
