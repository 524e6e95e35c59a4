#include "pdf/page_rendering.h"

#include "pdf/pdf_bitmap_handle.h"
#include "pdf/pdf_page_model.h"
#include "pdf/png_encoder.h"

#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

constexpr int kMaxSide = 4096;
constexpr double kMaxPixels = 16777216.0;

int scaledSide(double scale, double points)
{
    // std::round rounds halves away from zero. A side past any cap is held
    // at a large finite value so that the conversion to int stays defined.
    const double side = std::round(scale * points);
    if (!(side >= 1.0))
        return 1;
    return int(std::min(side, 1.0e9));
}

bool overCaps(int width, int height)
{
    return width > kMaxSide || height > kMaxSide || double(width) * double(height) > kMaxPixels;
}

// The stepwise shrink gives up at a fifth of the resolution; a huge page (a
// large /UserUnit, a giant media box) is still over the caps then, so the
// scale is set straight to the largest one that fits, and the sides are
// clamped against rounding.
void fitWithinCaps(double& scale, double pageWidth, double pageHeight, int& width, int& height)
{
    if (!overCaps(width, height))
        return;
    const double w = std::max(pageWidth, 1e-6);
    const double h = std::max(pageHeight, 1e-6);
    scale = std::min({kMaxSide / w, kMaxSide / h, std::sqrt(kMaxPixels / (w * h))});
    width = std::min(kMaxSide, scaledSide(scale, pageWidth));
    height = std::min(kMaxSide, scaledSide(scale, pageHeight));
    while (double(width) * double(height) > kMaxPixels) {
        if (width >= height)
            --width;
        else
            --height;
    }
}

struct PageRaster {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    int stride = 0;
    double pageWidth = 0;
    double pageHeight = 0;
};

void cutImage(FPDF_PAGE page, const PageRaster& raster, FPDF_PAGEOBJECT object, const Varnethert::PageMatrix& m,
              std::vector<Varnethert::ExtractedImage>& out)
{
    float left = 0, bottom = 0, right = 0, top = 0;
    if (!FPDFPageObj_GetBounds(object, &left, &bottom, &right, &top))
        return;
    const double xs[4] = {left, right, right, left};
    const double ys[4] = {bottom, bottom, top, top};
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        double x = 0, y = 0;
        m.map(xs[i], ys[i], x, y);
        if (i == 0) {
            minX = maxX = x;
            minY = maxY = y;
        } else {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX - minX < 5 || maxY - minY < 5)
        return;
    if (maxX < 0 || minX > raster.pageWidth || maxY < 0 || minY > raster.pageHeight)
        return;

    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    FPDF_PageToDevice(page, 0, 0, raster.width, raster.height, 0, minX, maxY, &x0, &y0);
    FPDF_PageToDevice(page, 0, 0, raster.width, raster.height, 0, maxX, minY, &x1, &y1);
    const int px0 = std::max(0, std::min(x0, x1));
    const int pw = std::min(std::max(x0, x1), raster.width) - px0;
    const int py0 = std::max(0, std::min(y0, y1));
    const int ph = std::min(std::max(y0, y1), raster.height) - py0;
    if (pw <= 4 || ph <= 4)
        return;

    std::vector<uint8_t> block(size_t(pw) * 4 * size_t(ph));
    for (int row = 0; row < ph; ++row) {
        const uint8_t* source = raster.pixels.data() + size_t(py0 + row) * size_t(raster.stride) + size_t(px0) * 4;
        std::memcpy(block.data() + size_t(row) * size_t(pw) * 4, source, size_t(pw) * 4);
    }
    std::vector<uint8_t> png = encodePngBgra(block.data(), pw, ph, pw * 4);
    if (png.empty())
        return;

    Varnethert::ExtractedImage image;
    image.x = minX;
    image.y = raster.pageHeight - maxY;
    image.width = maxX - minX;
    image.height = maxY - minY;
    image.png = std::move(png);
    image.cx = int64_t(image.width * 12700);
    image.cy = int64_t(image.height * 12700);
    out.push_back(std::move(image));
}

} // namespace

bool renderPageBgra(FPDF_PAGE page, double dpi, std::vector<uint8_t>& pixels, int& width, int& height,
                    int& stride, RenderCache cache)
{
    const double pageWidth = FPDF_GetPageWidthF(page);
    const double pageHeight = FPDF_GetPageHeightF(page);
    double scale = dpi / 72.0;
    width = scaledSide(scale, pageWidth);
    height = scaledSide(scale, pageHeight);
    while ((width > kMaxSide || height > kMaxSide || double(width) * double(height) > kMaxPixels) && scale > 0.2) {
        scale *= 0.75;
        width = scaledSide(scale, pageWidth);
        height = scaledSide(scale, pageHeight);
    }
    fitWithinCaps(scale, pageWidth, pageHeight, width, height);

    // Paint straight into the caller's buffer, made opaque white in the same
    // pass that sizes it (0xFFFFFFFF is every byte 0xFF): a fresh buffer is
    // written once, not zeroed first and then filled.
    stride = width * 4;
    try {
        pixels.assign(size_t(stride) * size_t(height), 0xFF);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const Varnethert::PdfBitmapHandle bitmap(
        FPDFBitmap_CreateEx(width, height, FPDFBitmap_BGRA, pixels.data(), stride));
    if (!bitmap)
        return false;
    const int cacheFlag = cache == RenderCache::Released ? FPDF_RENDER_LIMITEDIMAGECACHE : 0;
    FPDF_RenderPageBitmap(bitmap.get(), page, 0, 0, width, height, 0, FPDF_ANNOT | FPDF_LCD_TEXT | cacheFlag);
    return true;
}

bool renderPageBgra(const Varnethert::PdfPageModel& page, double dpi, std::vector<uint8_t>& pixels, int& width,
                    int& height, int& stride)
{
    return page.loaded() && renderPageBgra(page.page(), dpi, pixels, width, height, stride);
}

std::vector<uint8_t> encodePngBgra(const uint8_t* pixels, int width, int height, int stride)
{
    // A page's picture is mostly an opaque photo or scan: without an alpha
    // (and for a scan without colour) channel there is a quarter to three
    // quarters less to filter and compress, and the part is that much smaller.
    return Varnethert::encodePng(pixels, width, height, stride,
                                 Varnethert::narrowestPngColour(pixels, width, height, stride),
                                 Varnethert::kPngLevelKept, Varnethert::kPngScreenDotsPerMeter);
}

bool writeOcrPngGrey(const uint8_t* pixels, int width, int height, int stride, double dpi, QIODevice& device)
{
    return Varnethert::writePng(pixels, width, height, stride, Varnethert::PngColour::Grey,
                                Varnethert::kPngLevelStored, Varnethert::pngDotsPerMeter(dpi),
                                [&device](const uint8_t* data, std::size_t n) {
                                    return device.write(reinterpret_cast<const char*>(data), qint64(n)) == qint64(n);
                                });
}

namespace Varnethert {

std::vector<ExtractedImage> ExtractPageImages(const PdfPageModel& page, double dpi)
{
    std::vector<ExtractedImage> images;
    // Cutting pictures out renders the whole page; most text pages hold
    // none, and their object walk is far cheaper than a rendering.
    if (!page.loaded() || !page.holdsImages())
        return images;
    PageRaster raster;
    raster.pageWidth = page.width();
    raster.pageHeight = page.height();
    if (!renderPageBgra(page.page(), dpi, raster.pixels, raster.width, raster.height, raster.stride))
        return images;
    for (const PageObjectEntry& entry : page.objects()) {
        if (entry.type == FPDF_PAGEOBJ_IMAGE)
            cutImage(page.page(), raster, entry.object, entry.formMatrix, images);
    }
    return images;
}

std::vector<ExtractedImage> ExtractPageImages(FPDF_PAGE page, double dpi)
{
    if (!page)
        return {};
    return ExtractPageImages(PdfPageModel(page), dpi);
}

} // namespace Varnethert
