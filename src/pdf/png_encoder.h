#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class QImage;
class QIODevice;

namespace Varnethert {

// What a PNG stores of 32-bit BGRA pixels (QImage's RGB32/ARGB32 in memory).
enum class PngColour { Grey, Rgb, Rgba };

// zlib levels: the OCR page image lives for one request and only needs to be
// cheap; files and document parts are kept, so they get a little more.
constexpr int kPngLevelTransient = 1;
constexpr int kPngLevelKept = 3;

// The density Qt's writer gives a picture of its own (96 dpi). Tesseract
// sizes its page analysis by the density of the file; the OCR image and the
// document pictures keep the one they always had.
constexpr int kPngScreenDotsPerMeter = 3780;

// Receives the file in pieces; false stops the encoding.
using PngSink = std::function<bool(const uint8_t* data, std::size_t length)>;

// Writes BGRA pixels as an 8-bit PNG of `colour`. libpng (behind Qt's PNG
// writer) tries every row filter on every row, which costs more than the
// rendering of a text page; here every row takes the "Sub" filter, which
// suits rendered pages. Grey is (11 R + 16 G + 5 B) / 32, alpha ignored.
// `dotsPerMeter` above 0 writes a pHYs chunk. False on bad pixels or when the
// sink fails.
bool writePng(const uint8_t* pixels, int width, int height, int stride, PngColour colour, int level,
              int dotsPerMeter, const PngSink& sink);

// The same into memory; empty on any failure.
std::vector<uint8_t> encodePng(const uint8_t* pixels, int width, int height, int stride, PngColour colour,
                               int level, int dotsPerMeter);

// Writes an opaque picture as an 8-bit RGB PNG. False when the device fails.
bool writeOpaquePng(const QImage& image, QIODevice& device);

} // namespace Varnethert
