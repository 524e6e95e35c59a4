#pragma once

#include "pdf/pdf_page_model.h"

#include <memory>
#include <vector>

namespace Varnethert {

// The pages of one conversion: pages firstPage .. firstPage + pageCount - 1
// of an open document, each loaded the first time it is asked for and kept
// until the converter releases it. A converter that asks for every page once
// in order and releases each after its last use holds only the pages it is
// still reading (header and footer detection samples the first pages up
// front, so those stay open until their turn comes):
//
//     PdfDocumentModel pages(document, options.firstPageIndex, pageCount);
//     const HeaderFooterInfo headerFooter = LayoutAnalyzer::detectHeaderFooter(pages);
//     for (int i = 0; i < pageCount; ++i) {
//         const PdfPageModel& page = pages.page(i);
//         ... extractParagraphs(page), TableDetector().detect(page), ...
//         pages.release(i);
//     }
//
// The document stays open and locked by the caller for the model's life.
class PdfDocumentModel {
public:
    PdfDocumentModel(FPDF_DOCUMENT document, int firstPage, int pageCount);

    FPDF_DOCUMENT document() const { return m_document; }
    int firstPage() const { return m_firstPage; }
    int pageCount() const { return int(m_pages.size()); }

    // Page `i` of the range (0-based); loaded on the first call. A page asked
    // for again after release is loaded again.
    const PdfPageModel& page(int i);
    // Closes page `i` and drops what was read from it.
    void release(int i);

private:
    FPDF_DOCUMENT m_document;
    int m_firstPage;
    std::vector<std::unique_ptr<PdfPageModel>> m_pages;
};

} // namespace Varnethert
