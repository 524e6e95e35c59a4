#pragma once

#include "platform/fpdf/fpdf.h"

#include <cstdint>
#include <vector>

class QIODevice;

namespace Varnethert {
class PdfPageModel;
}

// What the PDF library keeps for later renders once a page is drawn: its
// decoded pictures (kept), or not (released: for a caller that draws every
// page once, so that memory holds one page's pictures rather than a cache of
// up to 256 MB). Fonts are kept either way.
enum class RenderCache { Kept, Released };

// Renders the page at `dpi` into 32-bit BGRA pixels, rows top down, on white,
// with annotations. Each side is round(dpi / 72 × points), at least 1; a page
// that would exceed 4096 pixels per side or 16,777,216 pixels is shrunk by
// 0.75 steps while the scale stays above 0.2. False only when no bitmap could
// be made.
bool renderPageBgra(FPDF_PAGE page, double dpi, std::vector<uint8_t>& pixels, int& width, int& height,
                    int& stride, RenderCache cache = RenderCache::Kept);
// The same for a page of a conversion; false for a page that did not load.
bool renderPageBgra(const Varnethert::PdfPageModel& page, double dpi, std::vector<uint8_t>& pixels, int& width,
                    int& height, int& stride);

// Encodes BGRA pixels as a PNG file, grey or without alpha when that holds
// them exactly; empty on any failure.
std::vector<uint8_t> encodePngBgra(const uint8_t* pixels, int width, int height, int stride);

// The same pixels as an 8-bit grey PNG (alpha ignored) for a recogniser to
// read once: stored uncompressed, with `dpi` as its density, written straight
// to `device`. False on bad pixels or a failed write.
bool writeOcrPngGrey(const uint8_t* pixels, int width, int height, int stride, double dpi, QIODevice& device);

namespace Varnethert {

// One picture of a page, cut from the page's rendering.
struct ExtractedImage {
    double x = 0;      // points from the page's left edge
    double y = 0;      // points down from the page's top edge
    double width = 0;  // points
    double height = 0; // points
    std::vector<uint8_t> png;
    int64_t cx = 0; // width in EMU
    int64_t cy = 0; // height in EMU
};

// The page's pictures in the order of its object tree (forms included), each
// a PNG of what the page shows in the picture's rectangle at `dpi`.
// Renders the page only when it holds pictures.
std::vector<ExtractedImage> ExtractPageImages(const PdfPageModel& page, double dpi);
std::vector<ExtractedImage> ExtractPageImages(FPDF_PAGE page, double dpi);

} // namespace Varnethert
