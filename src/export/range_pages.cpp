#include "export/range_pages.h"

#include "conversion/base_converter.h"
#include "conversion/convert_options.h"
#include "platform/fpdf/fpdf.h"

namespace Varnethert {

int forEachRangePage(FPDF_DOCUMENT document, int pageCount, const ConvertOptions& options,
                     const std::atomic<bool>& cancelled, const PageProgressCallback& progress,
                     const std::function<void(FPDF_PAGE page, int index)>& pageWork)
{
    int loaded = 0;
    for (int i = 0; i < pageCount && !cancelled; ++i) {
        if (FPDF_PAGE page = FPDF_LoadPage(document, options.firstPageIndex + i)) {
            ++loaded;
            pageWork(page, i);
            FPDF_ClosePage(page);
        }
        BaseConverter::reportProgress(progress, i + 1, pageCount);
    }
    return loaded;
}

} // namespace Varnethert
