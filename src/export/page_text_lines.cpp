#include "export/page_text_lines.h"

#include "conversion/convert_options.h"
#include "pdf/pdf_page_model.h"
#include "pdf/positioned_text.h"

namespace Varnethert {

std::vector<TextParagraph> pageTextLines(const PdfPageModel& page, int /*indexInRange*/, const ConvertOptions& /*options*/,
                                         const char* /*logTag*/)
{
    // Recognition of scanned pages is not part of this build yet: every page
    // is written from its own text, as with OCR switched off.
    return extractTextLines(page);
}

} // namespace Varnethert
