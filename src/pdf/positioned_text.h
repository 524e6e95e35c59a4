#pragma once

#include "pdf/pdf_handles.h"
#include "pdf/text_block.h"
#include "pdf/text_run.h"

#include <vector>

namespace Varnethert {

class PdfPageModel;

// One block per text rectangle of the PDF library, each with a single run
// styled after the rectangle's top-left character; in the library's order.
std::vector<TextBlock> extractTextRects(const PdfPageModel& page);
std::vector<TextBlock> extractTextRects(FPDF_PAGE page);

// What extractTextRects returns, read afresh from the page's text page (the
// page model keeps it).
std::vector<TextBlock> readTextRects(const PdfPageModel& page);

// The text rectangles joined into lines and the lines into paragraphs, in
// reading order; `pageHeight` turns the boxes of turned text back.
std::vector<TextBlock> layoutBlocksOf(std::vector<TextBlock> rects, double pageHeight);

// Positioned paragraphs in reading order: the text rectangles joined into
// lines, and the lines into paragraphs.
std::vector<TextBlock> extractLayoutBlocks(const PdfPageModel& page);
std::vector<TextBlock> extractLayoutBlocks(FPDF_PAGE page);

// The page's text lines as the library breaks them, one paragraph per line,
// runs split only where the style changes, spaces and TABs kept.
std::vector<TextParagraph> extractTextLines(const PdfPageModel& page);
std::vector<TextParagraph> extractTextLines(FPDF_PAGE page);

} // namespace Varnethert
