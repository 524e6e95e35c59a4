// GIF through giflib: every frame quantised to one palette of its own (median
// cut); pixels with alpha below 128 become the transparent colour.
#include "platform/imaging/imaging_internal.h"

#include <gif_lib.h>

#include <algorithm>
#include <climits>

namespace Imaging {

namespace {

constexpr int kPaletteSize = 256;
// Index 255 is kept free of colours only in frames that have transparent pixels; an opaque frame
// may use it as an ordinary entry.
constexpr GifPixelType kTransparentIndex = kPaletteSize - 1;
constexpr uint8_t kAlphaThreshold = 128;

// Owns the giflib handle. The output file is only borrowed and must stay open until close, which
// still writes to it.
class GifWriter {
public:
    explicit GifWriter(const OutputFile& file)
    {
        int error = 0;
        // giflib carries the user pointer as non-const void; the cast is undone in write, which
        // reads it back as const.
        gif = EGifOpen(const_cast<OutputFile*>(&file), &GifWriter::write, &error);
        if (gif)
            EGifSetGifVersion(gif, true);
    }
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;
    // Covers the early returns of writeGif; after an explicit close the handle is null and nothing
    // happens here.
    ~GifWriter() { close(); }
    GifFileType* get() const { return gif; }
    // Writes the trailer and frees the handle.
    bool close()
    {
        if (!gif)
            return false;
        int error = 0;
        const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
        gif = nullptr;
        return closed;
    }

private:
    // giflib compares the returned count with the length it asked for, so 0 reports a failed
    // write.
    static int write(GifFileType* gif, const GifByteType* bytes, int length)
    {
        const auto* file = static_cast<const OutputFile*>(gif->UserData);
        return file->writeAll(bytes, std::size_t(length)) ? length : 0;
    }

    GifFileType* gif = nullptr;
};

class ColorMap {
public:
    // The map is null when the allocation fails; quantise tests for that before using it.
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

struct IndexedFrame {
    ColorMap palette;
    // One index per pixel, row after row without padding, transparent pixels included.
    std::vector<GifPixelType> indices;
    bool hasTransparency = false;
};

// giflib's median cut works on 5 bits per channel and names each box by its
// 5-bit corner, so pure white would come out as 248: every entry becomes the
// mean of the true colours it stands for instead.
void refinePalette(const std::vector<GifByteType>& red, const std::vector<GifByteType>& green,
                   const std::vector<GifByteType>& blue, const std::vector<GifByteType>& indices,
                   GifColorType* colors)
{
    // The sums are 64 bits wide because 4200 by 4200 white pixels already add up to more than 32
    // bits hold.
    struct Sum {
        uint64_t r = 0, g = 0, b = 0, count = 0;
    };
    std::vector<Sum> sums(kPaletteSize);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        Sum& sum = sums[indices[i]];
        sum.r += red[i];
        sum.g += green[i];
        sum.b += blue[i];
        ++sum.count;
    }
    for (int i = 0; i < kPaletteSize; ++i) {
        const Sum& sum = sums[std::size_t(i)];
        // An entry that no pixel uses keeps its colour, and the division by zero is avoided.
        if (sum.count == 0)
            continue;
        // Half the count is added to round to nearest: values 254 and 255 give (509 + 1) / 2 =
        // 255, where plain division gives 254.
        const uint64_t half = sum.count / 2;
        colors[i] = GifColorType{GifByteType((sum.r + half) / sum.count), GifByteType((sum.g + half) / sum.count),
                                 GifByteType((sum.b + half) / sum.count)};
    }
}

// Quantises the visible pixels only, so that transparent ones take no
// palette entry from them.
bool quantise(const RasterFrame& frame, IndexedFrame& indexed)
{
    if (!indexed.palette.get())
        return false;
    const std::size_t pixelCount = std::size_t(frame.width) * std::size_t(frame.height);
    std::vector<GifByteType> red, green, blue;
    red.reserve(pixelCount);
    green.reserve(pixelCount);
    blue.reserve(pixelCount);
    for (std::size_t i = 0; i < pixelCount; ++i) {
        const uint8_t* pixel = frame.bgra.data() + i * 4;
        if (pixel[3] < kAlphaThreshold) {
            indexed.hasTransparency = true;
            continue;
        }
        blue.push_back(pixel[0]);
        green.push_back(pixel[1]);
        red.push_back(pixel[2]);
    }
    // Everything starts as transparent, and the visible pixels are overwritten below. In an opaque
    // frame that replaces each index.
    indexed.indices.assign(pixelCount, kTransparentIndex);
    GifColorType* colors = indexed.palette.get()->Colors;
    std::fill(colors, colors + kPaletteSize, GifColorType{0, 0, 0});
    // A wholly transparent frame has nothing to quantise and is complete with index 255
    // throughout.
    if (red.empty())
        return true;
    // The visible pixels are handed over as a single row, whose width giflib takes as an unsigned
    // int.
    if (red.size() > std::size_t(UINT_MAX))
        return false;

    std::vector<GifByteType> visibleIndices(red.size());
    // With transparency the quantiser gets 255 colours, indices 0 to 254, so no visible pixel can
    // land on the transparent index.
    int colorCount = indexed.hasTransparency ? kPaletteSize - 1 : kPaletteSize;
    if (GifQuantizeBuffer(unsigned(red.size()), 1, &colorCount, red.data(), green.data(), blue.data(),
                          visibleIndices.data(), colors)
        != GIF_OK)
        return false;
    // Spreads the packed results back over the frame: alphas 255, 0, 200 yield visible index 0,
    // then 255, then visible index 1 of the packed list. The alpha test must match the one in the
    // gathering loop, or the two run out of step.
    std::size_t next = 0;
    for (std::size_t i = 0; i < pixelCount; ++i)
        if (frame.bgra[i * 4 + 3] >= kAlphaThreshold)
            indexed.indices[i] = visibleIndices[next++];
    refinePalette(red, green, blue, visibleIndices, colors);
    return true;
}

// Must come directly before the image it applies to, since a graphic control extension affects the
// next image only.
bool putTransparency(GifFileType* gif)
{
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = kTransparentIndex;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK;
}

bool putFrame(GifFileType* gif, const RasterFrame& frame, const IndexedFrame& indexed)
{
    if (indexed.hasTransparency && !putTransparency(gif))
        return false;
    if (EGifPutImageDesc(gif, 0, 0, frame.width, frame.height, false, indexed.palette.get()) != GIF_OK)
        return false;
    // EGifPutLine takes a mutable row, so each line is copied out of the const frame first.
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
    // GIF stores widths and heights in 16 bits. The lower bound is checked by
    // FrameEncoder::setSize.
    return width <= 65535 && height <= 65535;
}

bool writeGif(const OutputFile& file, const std::vector<RasterFrame>& frames)
{
    // The screen takes the largest width and height separately: frames of 100 by 20 and 30 by 80
    // give 100 by 80. Frames are put at the top left corner, so each fits.
    int screenWidth = 0;
    int screenHeight = 0;
    for (const RasterFrame& frame : frames) {
        screenWidth = std::max(screenWidth, frame.width);
        screenHeight = std::max(screenHeight, frame.height);
    }
    GifWriter writer(file);
    // No global colour map is given, because each frame brings its own.
    if (!writer.get() || EGifPutScreenDesc(writer.get(), screenWidth, screenHeight, 8, 0, nullptr) != GIF_OK)
        return false;
    for (const RasterFrame& frame : frames) {
        IndexedFrame indexed;
        if (!quantise(frame, indexed) || !putFrame(writer.get(), frame, indexed))
            return false;
    }
    // Closing writes the trailer, so its result decides whether the file is complete.
    return writer.close();
}

} // namespace Imaging
