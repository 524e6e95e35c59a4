#pragma once

#include "pdf/pdf_handles.h"
#include "pdf/placed_paragraph.h"
#include "pdf/text_run.h"

#include <vector>

namespace Varnethert {

class PdfPageModel;

// The page's text as flowed paragraphs of styled runs, in content order,
// without positions. A word space goes where the library reports a blank
// between two characters (never between two CJK characters), collapsed to one.
// Empty when the page has no text. The caller holds the PDF lock.
std::vector<TextParagraph> extractParagraphs(const PdfPageModel& page);
std::vector<TextParagraph> extractParagraphs(FPDF_PAGE page);
// The same paragraphs with the vertical extent of their lines.
std::vector<PlacedParagraph> extractPlacedParagraphs(const PdfPageModel& page);

// True when the page's text is scattered over so many text rectangles (more
// than one per two characters, at 100 characters or more) that positioned
// blocks would be fragments.
bool isFragmentedTextPage(const PdfPageModel& page);
bool isFragmentedTextPage(FPDF_PAGE page);

} // namespace Varnethert
