#pragma once

#include "export/layout_page_ocr.h"
#include "export/ocr_line_coverage.h"
#include "pdf/header_footer_info.h"
#include "pdf/text_block.h"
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

// Plain page OCR for a page whose own text is too little (needsOcr on
// `paragraphs`), unless a mixed page's OCR layout already covers it. True
// when the recognised paragraphs replaced `paragraphs`.
bool replaceWithPageOcr(const PdfPageModel& page, const ConvertOptions& options, const LayoutPageOcr& ocr,
                        std::vector<TextParagraph>& paragraphs);

// A mixed page's recognised lines that no rectangle of the page's own text
// covers by more than half, as paragraphs.
std::vector<TextParagraph> uncoveredOcrParagraphs(const LayoutPageOcr& ocr, const std::vector<LayoutRect>& textRects);

// The same lines as text boxes in the boxes they were recognised in, the
// text set to the line's height.
std::vector<TextBlock> uncoveredOcrBlocks(const LayoutPageOcr& ocr, const std::vector<LayoutRect>& textRects);

} // namespace Varnethert
