/*
 * Recognises a page's layout in two halves, so that a caller can do other work between them. The
 * start classifies the page and queues a request only if it is not plain text; the job carries the
 * kind and the request to the finish, which collects the lines and reports a failure.
 */
#include "export/layout_page_ocr.h"

#include "conversion/convert_options.h"
#include "conversion/unrecognised_pages_scope.h"
#include "ocr/page_ocr.h"
#include "pdf/page_classification.h"
#include "pdf/pdf_page_model.h"

#include <QDebug>

namespace Varnethert {

LayoutPageOcr recogniseLayoutPage(const PdfPageModel& page, int rangeIndex, int logPage,
                                  const ConvertOptions& options, const char* logTag)
{
    LayoutPageOcrJob job = startLayoutPageOcr(page, options);
    return finishLayoutPageOcr(job, rangeIndex, logPage, logTag);
}

LayoutPageOcrJob startLayoutPageOcr(const PdfPageModel& page, const ConvertOptions& options,
                                    const LayoutPageOcrJob* after)
{
    LayoutPageOcrJob job;
    // The kind stays Text on this way out, so even a scanned page then reports neither scanned nor
    // mixed.
    if (!options.ocrAutoDetect || !options.ocrEnabled || !page.loaded())
        return job;
    job.kind = classifyPageContent(page, options.minTextChars);
    if (job.kind == PageContentKind::Text)
        return job;
    // A predecessor that never started has no request to wait for, so it is passed on as null.
    job.job = startOcrPageLayout(page.page(), options, after && after->started ? &after->job : nullptr);
    job.started = true;
    // Noted now because the finish is not given the page.
    job.withoutOwnText = page.textRects().empty();
    return job;
}

LayoutPageOcr finishLayoutPageOcr(LayoutPageOcrJob& job, int rangeIndex, int logPage, const char* logTag)
{
    LayoutPageOcr ocr;
    ocr.kind = job.kind;
    if (!job.started)
        return ocr;
    QString error;
    ocr.layout = finishOcrPageLayout(job.job, &error);
    if (!ocr.layout.ok && !error.isEmpty()) {
        qDebug().noquote() << logTag << "OCR layout failed page" << logPage << error;
        if (job.withoutOwnText)
            UnrecognisedPagesScope::record(rangeIndex, error);
    }
    return ocr;
}

std::vector<LayoutRect> ocrLineBoxes(const OcrPageLayout& layout)
{
    std::vector<LayoutRect> boxes;
    for (const QRectF& box : layout.lineBoxes)
        boxes.push_back({box.x(), box.y(), box.width(), box.height()});
    return boxes;
}

} // namespace Varnethert
