#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class QByteArray;
class QImage;
class QIODevice;

namespace Varnethert {

// What a PNG stores of 32-bit BGRA pixels (QImage's RGB32/ARGB32 in memory).
enum class PngColour { Grey, Rgb, Rgba };

// zlib levels. The OCR page image lives for one request: it is stored
// uncompressed (and unfiltered), which costs the writer a copy and the reader
// less than inflating a compressed page. Files and document parts are kept,
// so they are compressed a little.
constexpr int kPngLevelStored = 0;
constexpr int kPngLevelKept = 3;

// The density Qt's writer gives a picture of its own (96 dpi), which the
// document pictures keep.
constexpr int kPngScreenDotsPerMeter = 3780;

// `dpi` as a pHYs density.
int pngDotsPerMeter(double dpi);

// Receives the file in pieces; false stops the encoding.
using PngSink = std::function<bool(const uint8_t* data, std::size_t length)>;

// Writes BGRA pixels as an 8-bit PNG of `colour`. libpng (behind Qt's PNG
// writer) tries every row filter on every row, which costs more than the
// rendering of a text page; here every row takes the "Sub" filter, which
// suits rendered pages, or none at the stored level (nothing to compress). Grey is (11 R + 16 G + 5 B) / 32, alpha ignored.
// `dotsPerMeter` above 0 writes a pHYs chunk. False on bad pixels or when the
// sink fails.
bool writePng(const uint8_t* pixels, int width, int height, int stride, PngColour colour, int level,
              int dotsPerMeter, const PngSink& sink);

// The narrowest colour that holds the pixels exactly: Grey when every pixel
// is opaque with equal red, green and blue (a scan), Rgb when every pixel is
// opaque, else Rgba.
PngColour narrowestPngColour(const uint8_t* pixels, int width, int height, int stride);

// The same into memory; empty on any failure.
std::vector<uint8_t> encodePng(const uint8_t* pixels, int width, int height, int stride, PngColour colour,
                               int level, int dotsPerMeter);

// Writes an opaque picture as an 8-bit RGB PNG. False when the device fails.
bool writeOpaquePng(const QImage& image, QIODevice& device);

// A picture as the PNG file a user keeps, at zlib-like `level` 0 (stored)
// .. 9 (smallest), with its colour profile, density and texts as Qt's
// writer stores them. In a photograph each row takes the filter whose bytes
// sum smallest (libpng's adaptive choice); a drawn picture stays unfiltered.
// The whole stream is deflated in one piece by libdeflate, which at a given
// level is faster than zlib and smaller on photographs. Takes 8-bit grey,
// RGB and ARGB pictures; false for other pixel formats (left to Qt's writer)
// and on failure. Level 0 needs no copy of the rows; other levels hold one.
bool encodePngPicture(const QImage& image, int level, QByteArray& encoded);

} // namespace Varnethert
