#include "export/docx_page_ocr.h"

#include "conversion/convert_options.h"
#include "export/pdf_page_helpers.h"
#include "ocr/page_ocr.h"
#include "pdf/page_classification.h"
#include "pdf/pdf_page_model.h"

#include <QDebug>

namespace Varnethert {

void applyFlowPageOcr(const PdfPageModel& page, int pageIndex, const ConvertOptions& options,
                      const HeaderFooterInfo& headerFooter, std::vector<TextParagraph>& paragraphs)
{
    if (!options.ocrEnabled || !page.loaded())
        return;
    const bool scanned = options.ocrAutoDetect
        && classifyPageContent(page, options.minTextChars) != PageContentKind::Text;
    if (!scanned && !needsOcr(paragraphs, options))
        return;
    QString error;
    std::vector<TextParagraph> recognised = ocrPageParagraphs(page.page(), options, &error);
    if (recognised.empty()) {
        if (!options.ocrOnlyWhenLittleText && !error.isEmpty())
            qDebug().noquote() << "[DocxConverter] OCR failed page" << pageIndex << error;
        return;
    }
    removeHeaderFooterParagraphs(recognised, headerFooter);
    paragraphs = std::move(recognised);
}

LayoutPageOcr recogniseLayoutPage(const PdfPageModel& page, int pageIndex, const ConvertOptions& options)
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
        qDebug().noquote() << "[DocxConverter] OCR layout failed page" << pageIndex << error;
    return ocr;
}

bool replaceWithPageOcr(const PdfPageModel& page, const ConvertOptions& options, const LayoutPageOcr& ocr,
                        std::vector<TextParagraph>& paragraphs)
{
    if (ocr.mixed() || !needsOcr(paragraphs, options))
        return false;
    QString error;
    std::vector<TextParagraph> recognised = ocrPageParagraphs(page.page(), options, &error);
    if (recognised.empty())
        return false;
    paragraphs = std::move(recognised);
    return true;
}

std::vector<TextParagraph> uncoveredOcrParagraphs(const LayoutPageOcr& ocr, const std::vector<LayoutRect>& textRects)
{
    if (!ocr.mixed() || ocr.layout.lines.isEmpty())
        return {};
    const std::vector<OcrLine> lines(ocr.layout.lines.begin(), ocr.layout.lines.end());
    std::vector<LayoutRect> boxes;
    for (const QRectF& box : ocr.layout.lineBoxes)
        boxes.push_back({box.x(), box.y(), box.width(), box.height()});
    const std::vector<OcrLine> kept = filterOverlappingOcrLines(lines, boxes, textRects);
    return ocrLinesToParagraphs(QList<OcrLine>(kept.begin(), kept.end()));
}

} // namespace Varnethert
