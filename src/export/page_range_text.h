#pragma once

#include "conversion/page_progress_callback.h"
#include "pdf/pdf_handles.h"

#include <QString>

#include <atomic>
#include <functional>

namespace Varnethert {

struct ConvertOptions;
class PdfPageModel;

// The text file of a page range: `head`, then what appendPage adds for every
// page that loads, then `tail`, written as one UTF-8 text file (see
// writeTextOutputFile). A stopped run, one in which no page loaded and a
// failed write return false and leave no file.
struct PageRangeText {
    QString head;
    QString tail;
    std::function<void(QString& text, const PdfPageModel& page, int index)> appendPage;
    const char* logTag = "";
};

bool writePageRangeText(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                        const ConvertOptions& options, const std::atomic<bool>& cancelled,
                        const PageProgressCallback& progress, const PageRangeText& layout);

} // namespace Varnethert
