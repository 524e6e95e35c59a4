// WebP through libwebp: one lossy still picture, alpha kept, with its ICC
// profile in an ICCP chunk when it has one.
#include "platform/imaging/imaging_internal.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>

namespace Imaging {

namespace {

// Stands in for a negative imageQuality, and reaches the encoder as 75.
constexpr float kDefaultQuality = 0.75f;

// Owns the memory libwebp allocates for an encoded picture, which has to go back through WebPFree.
// It stays null when encoding fails, and out is meant for a single encode call, since a second
// would overwrite the pointer without freeing it.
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

// Owns a libwebp mux object. Creation can fail, so get may return null and is tested before use.
class Mux {
public:
    Mux() : mux(WebPMuxNew()) {}
    Mux(const Mux&) = delete;
    Mux& operator=(const Mux&) = delete;
    ~Mux() { WebPMuxDelete(mux); }
    WebPMux* get() const { return mux; }

private:
    WebPMux* mux = nullptr;
};

class AssembledData {
public:
    // Initialised to empty so that the destructor can clear it even when assembly was not reached.
    AssembledData() { WebPDataInit(&data); }
    AssembledData(const AssembledData&) = delete;
    AssembledData& operator=(const AssembledData&) = delete;
    ~AssembledData() { WebPDataClear(&data); }
    WebPData data;
};

// The encoded picture with an ICCP chunk added.
bool writeWithProfile(const OutputFile& file, const uint8_t* picture, std::size_t size, const QByteArray& profile)
{
    const Mux mux;
    const WebPData image{picture, size};
    const WebPData icc{reinterpret_cast<const uint8_t*>(profile.constData()), std::size_t(profile.size())};
    AssembledData assembled;
    // The 0 arguments tell libwebp not to copy, so the picture and profile bytes must stay in
    // place until assembly is done. The tests run left to right and stop at the first failure, so
    // nothing is written unless the whole file was assembled.
    return mux.get() && WebPMuxSetImage(mux.get(), &image, 0) == WEBP_MUX_OK &&
           WebPMuxSetChunk(mux.get(), "ICCP", &icc, 0) == WEBP_MUX_OK &&
           WebPMuxAssemble(mux.get(), &assembled.data) == WEBP_MUX_OK &&
           file.writeAll(assembled.data.bytes, assembled.data.size);
}

} // namespace

bool webpAcceptsSize(int width, int height)
{
    return width <= WEBP_MAX_DIMENSION && height <= WEBP_MAX_DIMENSION;
}

bool writeWebp(const OutputFile& file, const std::vector<RasterFrame>& frames)
{
    // A still picture holds one frame, so an empty list and several frames are both refused.
    if (frames.size() != 1)
        return false;
    const RasterFrame& frame = frames.front();
    // Values from 0 to 1 are used as given and larger ones count as 1; the encoder's own scale is
    // 0 to 100, so 0.9 is passed as 90.
    const float quality = frame.options.imageQuality < 0 ? kDefaultQuality
                                                         : std::clamp(frame.options.imageQuality, 0.0f, 1.0f);
    WebpBuffer encoded;
    const std::size_t size =
        WebPEncodeBGRA(frame.bgra.data(), frame.width, frame.height, frame.width * 4, quality * 100.0f, encoded.out());
    // The encoder reports failure as a size of zero.
    if (size == 0)
        return false;
    if (!frame.options.iccProfile.isEmpty())
        return writeWithProfile(file, encoded.data(), size, frame.options.iccProfile);
    return file.writeAll(encoded.data(), size);
}

} // namespace Imaging
