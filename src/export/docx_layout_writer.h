#pragma once

#include "conversion/page_progress_callback.h"
#include "export/ocr_line_coverage.h"
#include "pdf/pdf_handles.h"

#include <QString>

#include <atomic>
#include <string>

namespace Varnethert {

struct ConvertOptions;

// Writes the pages options.firstPageIndex .. + pageCount - 1 as a Word
// document that keeps their layout: one section per page size, text in
// anchored text boxes (or flowed paragraphs where the page's text is too
// fragmented), the page's tables as Word tables and its pictures behind the
// text; a page that shows nothing of that becomes a picture of itself.
// `cancelled` ends the work early; what was written is still committed.
// Runs under the PDF lock held by the caller.
bool writeDocxLayout(FPDF_DOCUMENT document, int pageCount, const QString& outputPath, const ConvertOptions& options,
                     const PageProgressCallback& progress, const std::atomic<bool>& cancelled);

} // namespace Varnethert
