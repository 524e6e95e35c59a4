/*
 * Runs a caller's work over a range of pages one at a time, releasing each page before asking for
 * the next.
 */
#include "export/range_pages.h"

#include "conversion/base_converter.h"
#include "conversion/convert_options.h"
#include "pdf/pdf_document_model.h"

namespace Varnethert {

int forEachRangePage(FPDF_DOCUMENT document, int pageCount, const ConvertOptions& options,
                     const std::atomic<bool>& cancelled, const PageProgressCallback& progress,
                     const std::function<void(const PdfPageModel& page, int index)>& pageWork)
{
    PdfDocumentModel pages(document, options.firstPageIndex, pageCount);
    int loaded = 0;
    // `cancelled` is read only between pages, so a page already begun is still released and
    // reported.
    for (int i = 0; i < pageCount && !cancelled; ++i) {
        const PdfPageModel& page = pages.page(i);
        if (page.loaded()) {
            ++loaded;
            pageWork(page, i);
        }
        // `page` refers into `pages`, so the release must follow pageWork.
        pages.release(i);
        BaseConverter::reportProgress(progress, i + 1, pageCount);
    }
    return loaded;
}

} // namespace Varnethert
