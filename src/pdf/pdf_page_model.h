#pragma once

#include "pdf/page_object_entry.h"
#include "pdf/pdf_page_handle.h"
#include "pdf/text_block.h"
#include "pdf/text_page_handle.h"

#include <optional>
#include <vector>

namespace Varnethert {

// One page of a conversion, loaded once, and what the page analysis reads
// from it, each made on first use and kept for every later reader: the text
// page, the walk over the page's objects and the text rectangles. A page that
// could not be loaded is an empty model (loaded() false): no text, no
// objects. The page is rendered only by the readers that need a picture.
//
// The analysis functions take the model (extractParagraphs,
// extractLayoutBlocks, TableDetector::detect, classifyPageContent,
// ExtractPageImages, ...) and keep their FPDF_PAGE forms for one-off calls,
// which build a short-lived model over the page. A converter gets its models
// from a PdfDocumentModel. Used under the PDF lock, on one thread.
class PdfPageModel {
public:
    // Loads page `pageIndex` (0-based) of the document and owns it.
    PdfPageModel(FPDF_DOCUMENT document, int pageIndex);
    // A model over a page that the caller keeps open for the model's life.
    explicit PdfPageModel(FPDF_PAGE borrowedPage);

    PdfPageModel(const PdfPageModel&) = delete;
    PdfPageModel& operator=(const PdfPageModel&) = delete;

    bool loaded() const { return m_page != nullptr; }
    FPDF_PAGE page() const { return m_page; }
    double width() const { return m_width; }   // points; 0 when not loaded
    double height() const { return m_height; } // points; 0 when not loaded

    // Null when the page is not loaded or has no text page.
    FPDF_TEXTPAGE textPage() const;
    // Every object of the page in the order of PageObjectVisitor.
    const std::vector<PageObjectEntry>& objects() const;
    // True when an image object is on the page or in one of its forms.
    bool holdsImages() const;
    // extractTextRects of the page.
    const std::vector<TextBlock>& textRects() const;

private:
    PdfPageHandle m_owned;
    FPDF_PAGE m_page = nullptr;
    double m_width = 0;
    double m_height = 0;
    mutable TextPageHandle m_textPage;
    mutable bool m_textPageBuilt = false;
    mutable std::optional<std::vector<PageObjectEntry>> m_objects;
    mutable std::optional<std::vector<TextBlock>> m_textRects;
};

} // namespace Varnethert
