#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "export/placed_image.h"
#include "pdf/page_rendering.h"
#include "platform/opc/opc.h"

namespace Varnethert {

class PdfPageModel;

// The picture parts of a Word document under one running number, each with
// its relationship from the main document part. Extracted pictures and
// rendered page pictures share the numbering.
class DocxPictureParts {
public:
    DocxPictureParts(opcContainer* container, opcPart document);

    // Stores the PNG as the next picture part, named by namePattern and
    // related under idPattern (printf patterns taking the running number).
    // Returns the relationship id, or empty when the part could not be made.
    std::string add(const char* namePattern, const char* idPattern, const std::vector<uint8_t>& png);

    // Stores a picture cut from a page, placed where the page showed it.
    // The relationship id is empty when it could not be stored.
    PlacedImage addExtracted(const ExtractedImage& image);

    // The page rendered as a picture of itself, at no more than 150 dpi (120
    // when dpi is not set) to keep the package small; empty on failure.
    static std::vector<uint8_t> pagePicturePng(const PdfPageModel& page, double dpi);

    // Stores a page picture (pagePicturePng) as a picture of width x height
    // points at the page's origin. The relationship id is empty when the
    // picture is empty or could not be stored.
    PlacedImage addPagePicture(const std::vector<uint8_t>& png, double width, double height);

private:
    opcContainer* m_container;
    opcPart m_document;
    int m_next = 1;
};

} // namespace Varnethert
