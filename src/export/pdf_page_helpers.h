#pragma once

#include "pdf/header_footer_info.h"
#include "pdf/page_classification.h"
#include "pdf/pdf_handles.h"
#include "pdf/placed_paragraph.h"
#include "pdf/text_block.h"
#include "pdf/text_run.h"

#include <vector>

namespace Varnethert {

struct ConvertOptions;

// Page helpers shared by the PDF to Word writers and the PDF to Excel
// converter. They run under the PDF lock held by the converter framework.

// classifyPageContent of pdf/page_classification.h with the options'
// minimum of characters.
PageContentKind classifyPageContent(FPDF_PAGE page, const ConvertOptions& options);

struct PageSize {
    double width = 595.0;
    double height = 842.0;
};

// The one scale, at most 1, that fits every page into A4 portrait; pages
// within A4 plus half a point never lower it.
double fitToA4Scale(const std::vector<PageSize>& pages);

// The page's flowed paragraphs without its running headers and footers: a
// paragraph goes only where it lies in the band its signature was found in;
// the others keep their order.
std::vector<TextParagraph> bodyParagraphs(std::vector<PlacedParagraph> paragraphs, const HeaderFooterInfo& info,
                                          double pageHeight);
// Removes, in place, every paragraph of recognised text, which has no
// position, whose text is a running header or footer.
void removeHeaderFooterParagraphs(std::vector<TextParagraph>& paragraphs, const HeaderFooterInfo& info);
// Removes, in place, every block that is a running header or footer in its
// band. Nothing happens when no header or footer was detected.
void removeHeaderFooterBlocks(std::vector<TextBlock>& blocks, const HeaderFooterInfo& info, double pageHeight);

// Joins `source` to the end of `target`: a space goes between them only when
// an ASCII letter or digit meets another; the runs are appended unchanged.
void appendLineRuns(TextParagraph& target, const TextParagraph& source);

// Joins a paragraph that a page break cut in two: the last paragraph of each
// page takes the first paragraph of the next when it does not end a sentence
// and both meet in the same style. `pages` holds every page's paragraphs in
// page order; a joined paragraph leaves the later page.
void joinParagraphsAcrossPages(std::vector<std::vector<TextParagraph>>& pages);

} // namespace Varnethert
