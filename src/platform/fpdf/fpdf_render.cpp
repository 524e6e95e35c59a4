// Bitmaps, page rendering and the page-to-device mapping.

#include "platform/fpdf/fpdf_internal.h"


#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <limits>
#include <unordered_set>

namespace kfpdf {
namespace {

constexpr int kMaxFormDepth = 32;

// Takes a picture out of MuPDF's store. The last hold is given up through
// the picture's own drop rather than the store's, which is what lets the
// store reap the decoded pixels it keeps under the picture.
void forgetPicture(fz_context* ctx, pdf_obj* xobject)
{
    auto* image = static_cast<fz_image*>(pdf_find_item(ctx, fz_drop_image_imp, xobject));
    if (!image)
        return;
    fz_try(ctx) pdf_remove_item(ctx, fz_drop_image_imp, xobject);
    fz_always(ctx) fz_drop_image(ctx, image);
    fz_catch(ctx) fz_rethrow(ctx);
}

// Takes out of MuPDF's store the pictures that `resources` names, those of
// its forms included (each form once). Fonts and the rest stay for later
// pages: a font loaded again for every page costs time and, through the
// glyph cache that holds the old copies, memory.
void forgetPictures(fz_context* ctx, pdf_obj* resources, std::unordered_set<int>& seenForms, int depth)
{
    pdf_obj* xobjects = pdf_dict_get(ctx, resources, PDF_NAME(XObject));
    const int count = pdf_dict_len(ctx, xobjects);
    for (int i = 0; i < count; ++i) {
        pdf_obj* xobject = pdf_dict_get_val(ctx, xobjects, i);
        pdf_obj* subtype = pdf_dict_get(ctx, xobject, PDF_NAME(Subtype));
        if (pdf_name_eq(ctx, subtype, PDF_NAME(Image)))
            forgetPicture(ctx, xobject);
        else if (pdf_name_eq(ctx, subtype, PDF_NAME(Form)) && depth < kMaxFormDepth
                 && seenForms.insert(pdf_to_num(ctx, xobject)).second)
            forgetPictures(ctx, pdf_dict_get(ctx, xobject, PDF_NAME(Resources)), seenForms, depth + 1);
    }
}

void forgetPagePictures(fz_context* ctx, pdf_page* page)
{
    std::unordered_set<int> seenForms;
    fz_try(ctx) forgetPictures(ctx, pdf_page_resources(ctx, page), seenForms, 0);
    fz_catch(ctx) logWarning("releasing pictures", fz_caught_message(ctx));
}

// Displayed page space (y up) to device pixels of the rectangle
// (startX, startY, sizeX, sizeY), turned by `rotate` quarter turns clockwise.
fz_matrix displayToDevice(const Page& page, int startX, int startY, int sizeX, int sizeY, int rotate)
{
    const float w = page.width > 0 ? page.width : 1;
    const float h = page.height > 0 ? page.height : 1;
    // First to y down, origin at the top-left corner.
    fz_matrix m = fz_make_matrix(1, 0, 0, -1, 0, h);
    switch (((rotate % 4) + 4) % 4) {
    case 1: // x' = (h - y) * sizeX / h, y' = x * sizeY / w
        m = fz_concat(m, fz_make_matrix(0, sizeY / w, -sizeX / h, 0, float(sizeX), 0));
        break;
    case 2:
        m = fz_concat(m, fz_make_matrix(-sizeX / w, 0, 0, -sizeY / h, float(sizeX), float(sizeY)));
        break;
    case 3: // x' = y * sizeX / h, y' = (w - x) * sizeY / w
        m = fz_concat(m, fz_make_matrix(0, -sizeY / w, sizeX / h, 0, 0, float(sizeY)));
        break;
    default:
        m = fz_concat(m, fz_scale(sizeX / w, sizeY / h));
        break;
    }
    return fz_concat(m, fz_translate(float(startX), float(startY)));
}

} // namespace
} // namespace kfpdf

using namespace kfpdf;

extern "C" {

FPDF_BITMAP FPDFBitmap_Create(int width, int height, int alpha)
{
    if (width <= 0 || height <= 0 || width > (std::numeric_limits<int>::max() / 4))
        return nullptr;
    const size_t stride = size_t(width) * 4;
    if (size_t(height) > (size_t(1) << 31) / stride)
        return nullptr;
    // calloc hands out zeroed pages lazily, so a large bitmap costs nothing
    // until it is painted.
    auto* pixels = static_cast<unsigned char*>(std::calloc(size_t(height), stride));
    if (!pixels)
        return nullptr;
    auto* bitmap = new (std::nothrow) Bitmap;
    if (!bitmap) {
        std::free(pixels);
        return nullptr;
    }
    bitmap->width = width;
    bitmap->height = height;
    bitmap->stride = int(stride);
    bitmap->alpha = alpha != 0;
    bitmap->pixels = pixels;
    bitmap->ownsPixels = true;
    return reinterpret_cast<FPDF_BITMAP>(bitmap);
}

FPDF_BITMAP FPDFBitmap_CreateEx(int width, int height, int format, void* firstScan, int stride)
{
    if (format != FPDFBitmap_BGRA && format != FPDFBitmap_BGRx)
        return nullptr;
    if (!firstScan)
        return FPDFBitmap_Create(width, height, format == FPDFBitmap_BGRA);
    if (width <= 0 || height <= 0 || width > (std::numeric_limits<int>::max() / 4) || stride < width * 4)
        return nullptr;
    auto* bitmap = new (std::nothrow) Bitmap;
    if (!bitmap)
        return nullptr;
    bitmap->width = width;
    bitmap->height = height;
    bitmap->stride = stride;
    bitmap->alpha = format == FPDFBitmap_BGRA;
    bitmap->pixels = static_cast<unsigned char*>(firstScan);
    return reinterpret_cast<FPDF_BITMAP>(bitmap);
}

FPDF_BOOL FPDFBitmap_FillRect(FPDF_BITMAP handle, int left, int top, int width, int height, FPDF_DWORD color)
{
    Bitmap* bitmap = toBitmap(handle);
    if (!bitmap)
        return 0;
    int x0 = std::max(0, left), y0 = std::max(0, top);
    int x1 = std::min(bitmap->width, left + width), y1 = std::min(bitmap->height, top + height);
    if (x0 >= x1 || y0 >= y1)
        return 1;
    // The colour is 0xAARRGGBB; pixels are stored B, G, R, A.
    const unsigned char pixel[4] = {static_cast<unsigned char>(color & 0xFF),
                                    static_cast<unsigned char>((color >> 8) & 0xFF),
                                    static_cast<unsigned char>((color >> 16) & 0xFF),
                                    static_cast<unsigned char>(bitmap->alpha ? (color >> 24) & 0xFF : 0xFF)};
    const size_t rowBytes = size_t(x1 - x0) * 4;
    unsigned char* first = bitmap->pixels + size_t(y0) * size_t(bitmap->stride) + size_t(x0) * 4;
    if (pixel[0] == pixel[1] && pixel[1] == pixel[2] && pixel[2] == pixel[3]) {
        for (int y = y0; y < y1; ++y)
            std::memset(first + size_t(y - y0) * size_t(bitmap->stride), pixel[0], rowBytes);
        return 1;
    }
    for (int x = x0; x < x1; ++x)
        std::memcpy(first + size_t(x - x0) * 4, pixel, 4);
    for (int y = y0 + 1; y < y1; ++y)
        std::memcpy(first + size_t(y - y0) * size_t(bitmap->stride), first, rowBytes);
    return 1;
}

int FPDFBitmap_GetWidth(FPDF_BITMAP handle)
{
    Bitmap* bitmap = toBitmap(handle);
    return bitmap ? bitmap->width : 0;
}

int FPDFBitmap_GetHeight(FPDF_BITMAP handle)
{
    Bitmap* bitmap = toBitmap(handle);
    return bitmap ? bitmap->height : 0;
}

int FPDFBitmap_GetStride(FPDF_BITMAP handle)
{
    Bitmap* bitmap = toBitmap(handle);
    return bitmap ? bitmap->stride : 0;
}

void* FPDFBitmap_GetBuffer(FPDF_BITMAP handle)
{
    Bitmap* bitmap = toBitmap(handle);
    return bitmap ? bitmap->pixels : nullptr;
}

void FPDFBitmap_Destroy(FPDF_BITMAP handle)
{
    Bitmap* bitmap = toBitmap(handle);
    if (!bitmap)
        return;
    if (bitmap->ownsPixels)
        std::free(bitmap->pixels);
    delete bitmap;
}

void FPDF_RenderPageBitmap(FPDF_BITMAP bitmapHandle, FPDF_PAGE pageHandle, int startX, int startY, int sizeX,
                           int sizeY, int rotate, int flags)
{
    Bitmap* bitmap = toBitmap(bitmapHandle);
    Page* page = toPage(pageHandle);
    if (!bitmap || !page || sizeX <= 0 || sizeY <= 0)
        return;
    countPageRender();
    fz_context* ctx = context();
    // MuPDF applies the page's own transform first; ctm continues from there.
    const fz_matrix ctm =
        fz_concat(page->fitzToDisplay, displayToDevice(*page, startX, startY, sizeX, sizeY, rotate));
    fz_irect clip = fz_make_irect(std::max(0, startX), std::max(0, startY), std::min(bitmap->width, startX + sizeX),
                                  std::min(bitmap->height, startY + sizeY));
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1)
        return;

    fz_pixmap* pixmap = nullptr;
    fz_device* device = nullptr;
    fz_var(pixmap);
    fz_var(device);
    fz_try(ctx)
    {
        pixmap = fz_new_pixmap_with_data(ctx, fz_device_bgr(ctx), bitmap->width, bitmap->height, nullptr, 1,
                                         bitmap->stride, bitmap->pixels);
        device = fz_new_draw_device_with_bbox(ctx, fz_identity, pixmap, &clip);
        if (flags & FPDF_ANNOT)
            fz_run_page(ctx, reinterpret_cast<fz_page*>(page->page), device, ctm, nullptr);
        else
            fz_run_page_contents(ctx, reinterpret_cast<fz_page*>(page->page), device, ctm, nullptr);
        fz_close_device(ctx, device);
    }
    fz_always(ctx)
    {
        fz_drop_device(ctx, device);
        fz_drop_pixmap(ctx, pixmap);
    }
    fz_catch(ctx)
    {
        logWarning("rendering", fz_caught_message(ctx));
    }
    // MuPDF keeps decoded pictures in its store (up to 256 MB) for the next
    // render; a caller that renders each page once gains nothing from them.
    if (flags & FPDF_RENDER_LIMITEDIMAGECACHE)
        forgetPagePictures(ctx, page->page);
}

FPDF_BOOL FPDF_PageToDevice(FPDF_PAGE handle, int startX, int startY, int sizeX, int sizeY, int rotate,
                            double pageX, double pageY, int* deviceX, int* deviceY)
{
    Page* page = toPage(handle);
    if (!page || !deviceX || !deviceY)
        return 0;
    fz_matrix m = displayToDevice(*page, startX, startY, sizeX, sizeY, rotate);
    double x = pageX * m.a + pageY * m.c + m.e;
    double y = pageX * m.b + pageY * m.d + m.f;
    *deviceX = int(std::lround(x));
    *deviceY = int(std::lround(y));
    return 1;
}

} // extern "C"
