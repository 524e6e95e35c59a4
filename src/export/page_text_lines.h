#pragma once

#include "pdf/text_run.h"

#include <vector>

namespace Varnethert {

struct ConvertOptions;
class PdfPageModel;

// The text lines of one page for the text and HTML converters, one paragraph
// per line of the page.
std::vector<TextParagraph> pageTextLines(const PdfPageModel& page, int indexInRange, const ConvertOptions& options,
                                         const char* logTag);

} // namespace Varnethert
