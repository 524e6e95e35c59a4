#pragma once

#include "export/ocr_line_coverage.h"
#include "ocr/ocr_layout_job.h"
#include "ocr/ocr_page_layout.h"
#include "pdf/page_content_kind.h"

namespace Varnethert {

class PdfPageModel;
struct ConvertOptions;

// The recognition of a scanned or mixed page by the writers that keep the
// page's layout (Word layout, Excel): with automatic detection and OCR on,
// the page's kind and, for those kinds, its OCR layout.
struct LayoutPageOcr {
    PageContentKind kind = PageContentKind::Text;
    OcrPageLayout layout;

    bool scanned() const { return layout.ok && kind == PageContentKind::Scanned; }
    bool mixed() const { return layout.ok && kind == PageContentKind::Mixed; }
};

// A failed recognition is logged at debug level as `logTag` "OCR layout
// failed page" `logPage` and the error and leaves the layout not ok; a page
// without text of its own then counts as not recognised (UnrecognisedPagesScope,
// `rangeIndex` 0-based in the range).
LayoutPageOcr recogniseLayoutPage(const PdfPageModel& page, int rangeIndex, int logPage,
                                  const ConvertOptions& options, const char* logTag);

// recogniseLayoutPage in two steps: the start classifies the page and, for a
// scanned or mixed one, leaves its recognition running; the caller may read
// the page meanwhile (its pictures), and the finish waits for the lines.
struct LayoutPageOcrJob {
    PageContentKind kind = PageContentKind::Text;
    OcrLayoutJob job;
    bool started = false;
    bool withoutOwnText = false; // the page has no text of its own
};
// With `after`, the page's request waits for that page's to be answered.
LayoutPageOcrJob startLayoutPageOcr(const PdfPageModel& page, const ConvertOptions& options,
                                    const LayoutPageOcrJob* after = nullptr);
LayoutPageOcr finishLayoutPageOcr(LayoutPageOcrJob& job, int rangeIndex, int logPage, const char* logTag);

// The layout's line boxes, one per line.
std::vector<LayoutRect> ocrLineBoxes(const OcrPageLayout& layout);

} // namespace Varnethert
