#pragma once

#include "export/docx_layout_writer.h"
#include "ocr/ocr_page_layout.h"
#include "pdf/header_footer_info.h"
#include "pdf/page_content_kind.h"
#include "pdf/text_run.h"

#include <vector>

namespace Varnethert {

class PdfPageModel;
struct ConvertOptions;

// The OCR steps of the two Word writers: which pages are recognised and how
// the recognised text takes the place of, or joins, the page's own text.
// Every failure keeps the page's own text.

// The flow writer: recognises the page when OCR is on and the page is
// scanned (automatic detection) or has too little text of its own; a
// non-empty result, less running headers and footers, replaces `paragraphs`.
void applyFlowPageOcr(const PdfPageModel& page, int pageIndex, const ConvertOptions& options,
                      const HeaderFooterInfo& headerFooter, std::vector<TextParagraph>& paragraphs);

// The layout writer's recognition of a scanned or mixed page (with automatic
// detection and OCR on): the page's kind and, for those kinds, its OCR layout.
struct LayoutPageOcr {
    PageContentKind kind = PageContentKind::Text;
    OcrPageLayout layout;

    bool scanned() const { return layout.ok && kind == PageContentKind::Scanned; }
    bool mixed() const { return layout.ok && kind == PageContentKind::Mixed; }
};
LayoutPageOcr recogniseLayoutPage(const PdfPageModel& page, int pageIndex, const ConvertOptions& options);

// Plain page OCR for a page whose own text is too little (needsOcr on
// `paragraphs`), unless a mixed page's OCR layout already covers it. True
// when the recognised paragraphs replaced `paragraphs`.
bool replaceWithPageOcr(const PdfPageModel& page, const ConvertOptions& options, const LayoutPageOcr& ocr,
                        std::vector<TextParagraph>& paragraphs);

// A mixed page's recognised lines that no rectangle of the page's own text
// covers by more than half, as paragraphs.
std::vector<TextParagraph> uncoveredOcrParagraphs(const LayoutPageOcr& ocr, const std::vector<LayoutRect>& textRects);

} // namespace Varnethert
