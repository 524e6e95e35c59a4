/*
 * Returns a page's own lines unless needsOcr asks for recognition and that recognition yields
 * paragraphs.
 */
#include "export/page_text_lines.h"

#include "conversion/convert_options.h"
#include "conversion/unrecognised_pages_scope.h"
#include "ocr/page_ocr.h"
#include "pdf/pdf_page_model.h"
#include "pdf/positioned_text.h"

#include <QDebug>

namespace Varnethert {

std::vector<TextParagraph> pageTextLines(const PdfPageModel& page, int indexInRange, const ConvertOptions& options,
                                         const char* logTag)
{
    std::vector<TextParagraph> lines = extractTextLines(page);
    if (!needsOcr(lines, options))
        return lines;
    QString error;
    std::vector<TextParagraph> recognised = ocrPageParagraphs(page.page(), options, &error);
    if (!recognised.empty())
        return recognised;
    // An empty result without an error falls through silently. A failure is recorded for the run
    // only if the page's own lines hold nothing visible, since otherwise the page still gives
    // text.
    if (!error.isEmpty()) {
        qDebug().noquote() << logTag << "OCR failed page" << indexInRange << error;
        if (!holdsVisibleText(lines))
            UnrecognisedPagesScope::record(indexInRange, error);
    }
    return lines;
}

} // namespace Varnethert
