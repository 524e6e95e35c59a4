#pragma once

#include "pdf/text_run.h"

#include <vector>

namespace Varnethert {

struct ConvertOptions;
class PdfPageModel;

// The text lines of one page for the text and HTML converters, one paragraph
// per line of the page. With OCR on, a page with too little text of its own
// (needsOcr) is recognised and its recognised paragraphs take the place of
// the lines; a failed or empty recognition keeps the page's own lines (the
// failure is logged at debug level with `logTag` and `indexInRange`).
std::vector<TextParagraph> pageTextLines(const PdfPageModel& page, int indexInRange, const ConvertOptions& options,
                                         const char* logTag);

} // namespace Varnethert
