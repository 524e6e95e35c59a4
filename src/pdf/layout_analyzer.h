#pragma once

#include "pdf/header_footer_info.h"
#include "pdf/pdf_handles.h"

#include <string>

namespace Varnethert {

class PdfDocumentModel;

// Finds the running headers and footers of a conversion by sampling its
// first pages once, before the page loop.
class LayoutAnalyzer {
public:
    // Samples up to 20 pages from firstPage (0-based) within a range of
    // pageCount pages; a text near the top or bottom edge that repeats on at
    // least 60 % of them is a running header or footer. The caller holds the
    // PDF lock.
    static HeaderFooterInfo detectHeaderFooter(FPDF_DOCUMENT document, int firstPage, int pageCount);
    // The same over the pages of a conversion; the sampled pages stay loaded
    // in `pages` for the page loop.
    static HeaderFooterInfo detectHeaderFooter(PdfDocumentModel& pages);

    static constexpr int kSampledPages = 20;

    // The text with blanks dropped, ASCII lower-cased and every run of digits
    // folded into one '#': "Page 12 of 240" -> "page#of#", "第 3 页" -> "第#页".
    static std::string normalizeSignature(const std::string& utf8);

private:
    static HeaderFooterInfo sampleHeaderFooter(PdfDocumentModel& pages, bool keepSampledPages);
};

} // namespace Varnethert
