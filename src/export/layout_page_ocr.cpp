#include "export/layout_page_ocr.h"

#include "conversion/convert_options.h"
#include "ocr/page_ocr.h"
#include "pdf/page_classification.h"
#include "pdf/pdf_page_model.h"

#include <QDebug>

namespace Varnethert {

LayoutPageOcr recogniseLayoutPage(const PdfPageModel& page, int logPage, const ConvertOptions& options,
                                  const char* logTag)
{
    LayoutPageOcr ocr;
    if (!options.ocrAutoDetect || !options.ocrEnabled || !page.loaded())
        return ocr;
    ocr.kind = classifyPageContent(page, options.minTextChars);
    if (ocr.kind == PageContentKind::Text)
        return ocr;
    QString error;
    ocr.layout = ocrPageLayout(page.page(), options, &error);
    if (!ocr.layout.ok && !error.isEmpty())
        qDebug().noquote() << logTag << "OCR layout failed page" << logPage << error;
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
