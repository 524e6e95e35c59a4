// GIF through giflib: every frame quantised to one palette of its own by
// libimagequant, dithered; pixels with alpha below 128 become the
// transparent colour.
#include "platform/imaging/imaging_internal.h"

#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace Imaging {

namespace {

// Caps what libimagequant may choose and also sizes the giflib map, so a remapped index of 0 to
// 255 has an entry in the map and fits one byte.
constexpr int kPaletteSize = 256;
constexpr uint8_t kAlphaThreshold = 128;

class GifWriter {
public:
    explicit GifWriter(const OutputFile& file)
    {
        int error = 0;
        // giflib keeps this pointer as UserData and write() reads it back, so the OutputFile has
        // to outlive the writer. The cast is needed because giflib takes a plain void pointer. A
        // failed open leaves the handle null, which writeGif tests through get().
        gif = EGifOpen(const_cast<OutputFile*>(&file), &GifWriter::write, &error);
        if (gif)
            EGifSetGifVersion(gif, true);
    }
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;
    ~GifWriter() { close(); }
    GifFileType* get() const { return gif; }
    // Writes the trailer and frees the handle.
    bool close()
    {
        // A second call does nothing and answers false, which lets the destructor run after an
        // explicit close.
        if (!gif)
            return false;
        int error = 0;
        const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
        // Cleared whatever the result was, so the handle is not closed twice.
        gif = nullptr;
        return closed;
    }

private:
    // giflib compares the returned count with the one it asked for; 0 makes the write fail.
    static int write(GifFileType* gif, const GifByteType* bytes, int length)
    {
        const auto* file = static_cast<const OutputFile*>(gif->UserData);
        return file->writeAll(bytes, std::size_t(length)) ? length : 0;
    }

    GifFileType* gif = nullptr;
};

class ColorMap {
public:
    // The allocation can yield null; quantise refuses the frame in that case.
    ColorMap() : map(GifMakeMapObject(kPaletteSize, nullptr)) {}
    ColorMap(const ColorMap&) = delete;
    ColorMap& operator=(const ColorMap&) = delete;
    ~ColorMap()
    {
        if (map)
            GifFreeMapObject(map);
    }
    ColorMapObject* get() const { return map; }

private:
    ColorMapObject* map = nullptr;
};

struct LiqAttrFree {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
};
struct LiqImageFree {
    void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct LiqResultFree {
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};
using LiqAttr = std::unique_ptr<liq_attr, LiqAttrFree>;
using LiqImage = std::unique_ptr<liq_image, LiqImageFree>;
using LiqResult = std::unique_ptr<liq_result, LiqResultFree>;

// What quantise hands to putFrame: one index byte per pixel, row after row without padding.
struct IndexedFrame {
    ColorMap palette;
    std::vector<GifPixelType> indices;
    int transparentIndex = -1; // -1: every pixel is visible
};

// The frame as straight RGBA with its alpha cut to what GIF holds: pixels
// with alpha below 128 are fully transparent (and black, so that they all
// share one palette entry), the others opaque.
std::vector<uint8_t> gifRgba(const RasterFrame& frame)
{
    std::vector<uint8_t> rgba(frame.bgra.size());
    for (std::size_t i = 0; i + 3 < frame.bgra.size(); i += 4) {
        const uint8_t* pixel = frame.bgra.data() + i;
        if (pixel[3] < kAlphaThreshold)
            continue; // stays 0, 0, 0, 0
        // Red and blue swap places: B, G, R, A of 10, 20, 30, 200 becomes 30, 20, 10, 255, while
        // the same pixel with alpha 127 stays all zero.
        rgba[i] = pixel[2];
        rgba[i + 1] = pixel[1];
        rgba[i + 2] = pixel[0];
        rgba[i + 3] = 0xFF;
    }
    return rgba;
}

// A palette of at most 256 colours chosen by libimagequant and the frame
// mapped onto it with Floyd-Steinberg dithering, as pngquant does.
bool quantise(const RasterFrame& frame, IndexedFrame& indexed)
{
    if (!indexed.palette.get() || frame.width < 1 || frame.height < 1)
        return false;
    const std::vector<uint8_t> rgba = gifRgba(frame);
    const LiqAttr attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), kPaletteSize) != LIQ_OK || liq_set_speed(attr.get(), 4) != LIQ_OK)
        return false;
    // The image refers to `rgba` without copying it, so the vector is declared first and destroyed
    // last. The final 0 selects the library's default gamma.
    const LiqImage image(liq_image_create_rgba(attr.get(), rgba.data(), frame.width, frame.height, 0));
    if (!image)
        return false;
    liq_result* quantised = nullptr;
    if (liq_image_quantize(image.get(), attr.get(), &quantised) != LIQ_OK || !quantised)
        return false;
    const LiqResult result(quantised);
    if (liq_set_dithering_level(result.get(), 1.0f) != LIQ_OK)
        return false;
    indexed.indices.resize(rgba.size() / 4);
    if (liq_write_remapped_image(result.get(), image.get(), indexed.indices.data(), indexed.indices.size()) != LIQ_OK)
        return false;
    // Read after the remapping, because dithering and remapping may still adjust the palette. The
    // pointer belongs to `result`.
    const liq_palette* palette = liq_get_palette(result.get());
    if (!palette || palette->count < 1 || palette->count > unsigned(kPaletteSize))
        return false;
    GifColorType* colors = indexed.palette.get()->Colors;
    // The map has 256 entries even when fewer colours were chosen; the rest become black.
    std::fill(colors, colors + kPaletteSize, GifColorType{0, 0, 0});
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& colour = palette->entries[i];
        colors[i] = GifColorType{colour.r, colour.g, colour.b};
        // The GIF colour map has no alpha, so the first entry below the threshold is remembered by
        // its index; without one it stays -1.
        if (colour.a < kAlphaThreshold && indexed.transparentIndex < 0)
            indexed.transparentIndex = int(i);
    }
    return true;
}

bool putTransparency(GifFileType* gif, int transparentIndex)
{
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = transparentIndex;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK;
}

bool putFrame(GifFileType* gif, const RasterFrame& frame, const IndexedFrame& indexed)
{
    // A graphics control block applies to the image that follows it, so it goes before the image
    // descriptor. Fully opaque frames get none.
    if (indexed.transparentIndex >= 0 && !putTransparency(gif, indexed.transparentIndex))
        return false;
    if (EGifPutImageDesc(gif, 0, 0, frame.width, frame.height, false, indexed.palette.get()) != GIF_OK)
        return false;
    // EGifPutLine takes a writable row and may mask its pixels in place, so it gets a copy and
    // `indexed` stays unchanged.
    std::vector<GifPixelType> row(std::size_t(frame.width));
    for (int y = 0; y < frame.height; ++y) {
        const GifPixelType* source = indexed.indices.data() + std::size_t(y) * std::size_t(frame.width);
        std::copy(source, source + frame.width, row.begin());
        if (EGifPutLine(gif, row.data(), frame.width) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

bool gifAcceptsSize(int width, int height)
{
    // GIF stores sizes in 16 bits. Only the upper limit is tested here; quantise turns away sizes
    // below 1.
    return width <= 65535 && height <= 65535;
}

bool writeGif(const OutputFile& file, const std::vector<RasterFrame>& frames)
{
    // The screen descriptor precedes all frames, so the largest width and height are gathered
    // first, each on its own: 100x50 and 40x80 give a 100x80 screen.
    int screenWidth = 0;
    int screenHeight = 0;
    for (const RasterFrame& frame : frames) {
        screenWidth = std::max(screenWidth, frame.width);
        screenHeight = std::max(screenHeight, frame.height);
    }
    GifWriter writer(file);
    if (!writer.get() || EGifPutScreenDesc(writer.get(), screenWidth, screenHeight, 8, 0, nullptr) != GIF_OK)
        return false;
    for (const RasterFrame& frame : frames) {
        IndexedFrame indexed;
        if (!quantise(frame, indexed) || !putFrame(writer.get(), frame, indexed))
            return false;
    }
    // Closed explicitly so that its result reaches the caller; on the early returns the destructor
    // closes the handle and drops the result.
    return writer.close();
}

} // namespace Imaging
