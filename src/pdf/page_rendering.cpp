#include "pdf/page_rendering.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

constexpr int kMaxSide = 4096;
constexpr double kMaxPixels = 16777216.0;

int scaledSide(double scale, double points)
{
    // std::round rounds halves away from zero.
    return std::max(1, int(std::round(scale * points)));
}

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// The product that applies `inner` first, then `outer`.
Matrix concat(const Matrix& inner, const Matrix& outer)
{
    return {inner.a * outer.a + inner.b * outer.c,
            inner.a * outer.b + inner.b * outer.d,
            inner.c * outer.a + inner.d * outer.c,
            inner.c * outer.b + inner.d * outer.d,
            inner.e * outer.a + inner.f * outer.c + outer.e,
            inner.e * outer.b + inner.f * outer.d + outer.f};
}

struct PageRaster {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    int stride = 0;
    double pageWidth = 0;
    double pageHeight = 0;
};

void cutImage(FPDF_PAGE page, const PageRaster& raster, FPDF_PAGEOBJECT object, const Matrix& m,
              std::vector<Varnethert::ExtractedImage>& out)
{
    float left = 0, bottom = 0, right = 0, top = 0;
    if (!FPDFPageObj_GetBounds(object, &left, &bottom, &right, &top))
        return;
    const double xs[4] = {left, right, right, left};
    const double ys[4] = {bottom, bottom, top, top};
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        const double x = m.a * xs[i] + m.c * ys[i] + m.e;
        const double y = m.b * xs[i] + m.d * ys[i] + m.f;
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

void walkObject(FPDF_PAGE page, const PageRaster& raster, FPDF_PAGEOBJECT object, const Matrix& m,
                std::vector<Varnethert::ExtractedImage>& out)
{
    if (!object)
        return;
    const int type = FPDFPageObj_GetType(object);
    if (type == FPDF_PAGEOBJ_FORM) {
        FS_MATRIX f{1, 0, 0, 1, 0, 0};
        if (!FPDFPageObj_GetMatrix(object, &f))
            f = FS_MATRIX{1, 0, 0, 1, 0, 0};
        const Matrix inner = concat(Matrix{f.a, f.b, f.c, f.d, f.e, f.f}, m);
        const int count = FPDFFormObj_CountObjects(object);
        for (int i = 0; i < count; ++i)
            walkObject(page, raster, FPDFFormObj_GetObject(object, (unsigned long)i), inner, out);
    } else if (type == FPDF_PAGEOBJ_IMAGE) {
        cutImage(page, raster, object, m, out);
    }
}

bool holdsImageObject(FPDF_PAGEOBJECT object)
{
    if (!object)
        return false;
    switch (FPDFPageObj_GetType(object)) {
    case FPDF_PAGEOBJ_IMAGE:
        return true;
    case FPDF_PAGEOBJ_FORM:
        for (int i = 0, n = FPDFFormObj_CountObjects(object); i < n; ++i)
            if (holdsImageObject(FPDFFormObj_GetObject(object, static_cast<unsigned long>(i))))
                return true;
        return false;
    default:
        return false;
    }
}

// Cutting pictures out renders the whole page; most text pages hold none,
// and a walk over their objects is far cheaper than a rendering.
bool pageHoldsImages(FPDF_PAGE page)
{
    for (int i = 0, n = FPDFPage_CountObjects(page); i < n; ++i)
        if (holdsImageObject(FPDFPage_GetObject(page, i)))
            return true;
    return false;
}

} // namespace

bool renderPageBgra(FPDF_PAGE page, double dpi, std::vector<uint8_t>& pixels, int& width, int& height,
                    int& stride)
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

    // Paint straight into the caller's buffer, made opaque white in the same
    // pass that sizes it (0xFFFFFFFF is every byte 0xFF): a fresh buffer is
    // written once, not zeroed first and then filled.
    stride = width * 4;
    try {
        pixels.assign(size_t(stride) * size_t(height), 0xFF);
    } catch (const std::bad_alloc&) {
        return false;
    }
    FPDF_BITMAP bitmap = FPDFBitmap_CreateEx(width, height, FPDFBitmap_BGRA, pixels.data(), stride);
    if (!bitmap)
        return false;
    FPDF_RenderPageBitmap(bitmap, page, 0, 0, width, height, 0, FPDF_ANNOT | FPDF_LCD_TEXT);
    FPDFBitmap_Destroy(bitmap);
    return true;
}

std::vector<uint8_t> encodePngBgra(const uint8_t* pixels, int width, int height, int stride)
{
    if (!pixels || width <= 0 || height <= 0 || stride < width * 4)
        return {};
    // BGRA bytes in memory are what QImage calls ARGB32 on a little-endian
    // machine; the image only borrows the caller's pixels.
    const QImage image(pixels, width, height, stride, QImage::Format_ARGB32);
    QByteArray bytes;
    QBuffer device(&bytes);
    if (!device.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&device, "png");
    // Qt's default is zlib's slowest level; page pictures are written many
    // times a document, and a light level costs about a tenth more bytes for
    // twice the speed.
    writer.setQuality(70);
    if (!writer.write(image))
        return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

namespace Varnethert {

std::vector<ExtractedImage> ExtractPageImages(FPDF_PAGE page, double dpi)
{
    std::vector<ExtractedImage> images;
    if (!page || !pageHoldsImages(page))
        return images;
    PageRaster raster;
    raster.pageWidth = FPDF_GetPageWidthF(page);
    raster.pageHeight = FPDF_GetPageHeightF(page);
    if (!renderPageBgra(page, dpi, raster.pixels, raster.width, raster.height, raster.stride))
        return images;
    const int count = FPDFPage_CountObjects(page);
    for (int i = 0; i < count; ++i)
        walkObject(page, raster, FPDFPage_GetObject(page, i), Matrix{}, images);
    return images;
}

} // namespace Varnethert
