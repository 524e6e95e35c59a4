/*
 * Stores PNG bytes as picture parts of a Word package and returns the relationship ids and
 * geometry that the body refers to. Extracted and page pictures both pass through add, which draws
 * one number for the part name and the id. Rendering a page is separate and touches no package
 * state.
 */
#include "export/docx_picture_parts.h"

#include <algorithm>
#include <cstdio>

#include "ooxml/picture_part.h"
#include "pdf/pdf_page_model.h"

namespace Varnethert {

namespace {

// The buffer cuts a result off at 63 characters. The %03d pattern only pads: 7 gives img007.png,
// 1000 gives img1000.png.
std::string numbered(const char* pattern, int k)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, k);
    return text;
}

} // namespace

DocxPictureParts::DocxPictureParts(opcContainer* container, opcPart document)
    : m_container(container), m_document(document)
{
}

std::string DocxPictureParts::add(const char* namePattern, const char* idPattern,
                                  const std::vector<uint8_t>& png)
{
    // The number is spent even if storing fails, so a later picture does not reuse its name or id.
    const int k = m_next++;
    const std::string id = numbered(idPattern, k);
    if (!addPicturePart(m_container, m_document, numbered(namePattern, k), id, png))
        return {};
    return id;
}

PlacedImage DocxPictureParts::addExtracted(const ExtractedImage& image)
{
    PlacedImage placed;
    if (image.png.empty())
        return placed;
    placed.relId = add("word/media/img%03d.png", "rIdImg%d", image.png);
    placed.x = image.x;
    placed.y = image.y;
    placed.width = image.width;
    placed.height = image.height;
    placed.cx = image.cx;
    placed.cy = image.cy;
    return placed;
}

std::vector<uint8_t> DocxPictureParts::pagePicturePng(const PdfPageModel& page, double dpi)
{
    std::vector<uint8_t> pixels;
    int w = 0, h = 0, stride = 0;
    // A dpi of 300 renders at 150, 96 stays 96, and 0 or less becomes 120.
    const double renderDpi = dpi > 0 ? std::min(dpi, 150.0) : 120.0;
    if (!renderPageBgra(page, renderDpi, pixels, w, h, stride))
        return {};
    return encodePngBgra(pixels.data(), w, h, stride);
}

PlacedImage DocxPictureParts::addPagePicture(const std::vector<uint8_t>& png, double width, double height)
{
    PlacedImage placed;
    if (png.empty())
        return placed;
    placed.relId = add("word/media/page%03d.png", "rIdPage%d", png);
    placed.width = width;
    placed.height = height;
    return placed;
}

} // namespace Varnethert
