#pragma once

#include "pdf/pdf_handles.h"
#include "pdf/text_run.h"

#include <vector>

namespace Varnethert {

struct ConvertOptions;

// The text lines of one page for the text and HTML converters, one paragraph
// per line of the page.
std::vector<TextParagraph> pageTextLines(FPDF_PAGE page, int indexInRange, const ConvertOptions& options,
                                         const char* logTag);

} // namespace Varnethert
