#pragma once

#include "conversion/page_progress_callback.h"
#include "pdf/pdf_handles.h"
#include "pdf/pdf_page_model.h"

#include <atomic>
#include <functional>

namespace Varnethert {

struct ConvertOptions;

// Walks the pages options.firstPageIndex .. + pageCount - 1 in order until
// `cancelled` is set: every page that loads is handed to pageWork with its
// 0-based index within the range, then released; progress is reported after
// every index, whether its page loaded or not. Returns how many pages
// loaded. Runs under the PDF lock held by the caller.
int forEachRangePage(FPDF_DOCUMENT document, int pageCount, const ConvertOptions& options,
                     const std::atomic<bool>& cancelled, const PageProgressCallback& progress,
                     const std::function<void(const PdfPageModel& page, int index)>& pageWork);

} // namespace Varnethert
