/*
 * Collects the text of a page range in memory and writes it in one go at the end, so the early
 * returns leave no file.
 */
#include "export/page_range_text.h"

#include "export/range_pages.h"
#include "export/text_output_file.h"

#include <QDebug>

namespace Varnethert {

bool writePageRangeText(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                        const ConvertOptions& options, const std::atomic<bool>& cancelled,
                        const PageProgressCallback& progress, const PageRangeText& layout)
{
    QString text = layout.head;
    const int loaded = forEachRangePage(document, pageCount, options, cancelled, progress,
                                        [&](const PdfPageModel& page, int i) { layout.appendPage(text, page, i); });
    // Tested before the count, so that a stop before the first page is not logged as a range that
    // failed to load.
    if (cancelled)
        return false;
    if (loaded == 0) {
        qWarning().noquote() << layout.logTag << "No page of the range could be loaded";
        return false;
    }
    text += layout.tail;
    return writeTextOutputFile(outputPath, text, layout.logTag);
}

} // namespace Varnethert
