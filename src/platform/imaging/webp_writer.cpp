// WebP through libwebp: one lossy still picture, alpha kept.
#include "platform/imaging/imaging_internal.h"

#include <webp/encode.h>

#include <algorithm>

namespace Imaging {

namespace {

constexpr float kDefaultQuality = 0.75f;

// Frees the buffer that libwebp allocates in WebPEncodeBGRA; WebPFree accepts the null left by a
// failed encode.
class WebpBuffer {
public:
    WebpBuffer() = default;
    WebpBuffer(const WebpBuffer&) = delete;
    WebpBuffer& operator=(const WebpBuffer&) = delete;
    ~WebpBuffer() { WebPFree(bytes); }
    uint8_t** out() { return &bytes; }
    const uint8_t* data() const { return bytes; }

private:
    uint8_t* bytes = nullptr;
};

} // namespace

bool webpAcceptsSize(int width, int height)
{
    return width <= WEBP_MAX_DIMENSION && height <= WEBP_MAX_DIMENSION;
}

bool writeWebp(const OutputFile& file, const std::vector<RasterFrame>& frames)
{
    // This writer makes a single still picture, so no frame or several are refused.
    if (frames.size() != 1)
        return false;
    const RasterFrame& frame = frames.front();
    // libwebp counts quality from 0 to 100: -1 becomes 0.75 and then 75, while 1.4 is clamped to 1
    // and gives 100.
    const float quality = frame.options.imageQuality < 0 ? kDefaultQuality
                                                         : std::clamp(frame.options.imageQuality, 0.0f, 1.0f);
    WebpBuffer encoded;
    // A size of 0 is libwebp's sign of failure.
    const std::size_t size =
        WebPEncodeBGRA(frame.bgra.data(), frame.width, frame.height, frame.width * 4, quality * 100.0f, encoded.out());
    return size > 0 && file.writeAll(encoded.data(), size);
}

} // namespace Imaging
