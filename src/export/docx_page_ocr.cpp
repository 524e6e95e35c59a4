/*
 * Decides when recognised text replaces a page's own text in the Word writers and when it is added
 * beside it. The two replacing functions run a plain recognition of their own and touch the
 * caller's paragraphs only once it has returned some. The two uncovered ones start no recognition:
 * they filter the lines of a layout finished earlier and return nothing unless the page is mixed.
 */
#include "export/docx_page_ocr.h"

#include "conversion/convert_options.h"
#include "conversion/unrecognised_pages_scope.h"
#include "export/pdf_page_helpers.h"
#include "ocr/page_ocr.h"
#include "pdf/page_classification.h"
#include "pdf/pdf_page_model.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace Varnethert {

void applyFlowPageOcr(const PdfPageModel& page, int pageIndex, const ConvertOptions& options,
                      const HeaderFooterInfo& headerFooter, std::vector<TextParagraph>& paragraphs)
{
    if (!options.ocrEnabled || !page.loaded())
        return;
    // A mixed page counts as scanned here too. With automatic detection off the page is not
    // classified, and the amount of its own text alone decides.
    const bool scanned = options.ocrAutoDetect
        && classifyPageContent(page, options.minTextChars) != PageContentKind::Text;
    if (!scanned && !needsOcr(paragraphs, options))
        return;
    QString error;
    std::vector<TextParagraph> recognised = ocrPageParagraphs(page.page(), options, &error);
    if (recognised.empty()) {
        if (!options.ocrOnlyWhenLittleText && !error.isEmpty())
            qDebug().noquote() << "[DocxConverter] OCR failed page" << pageIndex << error;
        // A page that still shows text of its own is not recorded as unrecognised.
        if (!error.isEmpty() && !holdsVisibleText(paragraphs))
            UnrecognisedPagesScope::record(pageIndex, error);
        return;
    }
    // Recognition reads the whole page, so running headers and footers come back with it and have
    // to be taken out again.
    removeHeaderFooterParagraphs(recognised, headerFooter);
    paragraphs = std::move(recognised);
}

bool replaceWithPageOcr(const PdfPageModel& page, const ConvertOptions& options, const LayoutPageOcr& ocr,
                        std::vector<TextParagraph>& paragraphs)
{
    // A mixed page's lines are added by the uncovered functions; replacing the text as well would
    // write them twice.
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
    const std::vector<OcrLine> kept = filterOverlappingOcrLines(lines, ocrLineBoxes(ocr.layout), textRects);
    return ocrLinesToParagraphs(QList<OcrLine>(kept.begin(), kept.end()));
}

std::vector<TextBlock> uncoveredOcrBlocks(const LayoutPageOcr& ocr, const std::vector<LayoutRect>& textRects)
{
    if (!ocr.mixed())
        return {};
    // A line's box is about 1.2 times its text's size.
    constexpr double kLineToTextSize = 1 / 1.2;
    const std::vector<LayoutRect> boxes = ocrLineBoxes(ocr.layout);
    std::vector<TextBlock> blocks;
    // The index i picks both the line and its box, so the two lists must stay parallel.
    for (std::size_t i : linesOutsideRects(std::size_t(ocr.layout.lines.size()), boxes, textRects)) {
        std::vector<TextParagraph> line = ocrLinesToParagraphs({ocr.layout.lines[qsizetype(i)]});
        if (line.empty())
            continue;
        const LayoutRect& box = boxes[i];
        TextBlock block{box.x, box.y, box.width, box.height, std::move(line.front())};
        // Font sizes count half-points: a box 12 high gives 12 / 1.2 * 2 = 20, which is 10 point
        // text. The floor of 2 keeps a very flat box at 1 point.
        for (TextRun& run : block.runs)
            run.fontSize = std::max(2, int(std::lround(box.height * kLineToTextSize * 2)));
        blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace Varnethert
