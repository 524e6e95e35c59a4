#include "export/pdf2docx_converter.h"

#include "conversion/convert_options.h"
#include "export/docx_layout_writer.h"
#include "export/docx_package_build.h"
#include "export/docx_page_ocr.h"
#include "export/docx_picture_parts.h"
#include "export/pdf_page_helpers.h"
#include "export/wordprocessing_builders.h"
#include "pdf/flow_text.h"
#include "pdf/layout_analyzer.h"
#include "pdf/page_rendering.h"
#include "pdf/pdf_document_model.h"

#include <QDebug>

#include <algorithm>
#include <string>
#include <vector>

namespace Varnethert {

namespace {

constexpr char kFlowParagraphOpen[] =
    "<w:p><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>";
// A paragraph of Hebrew or Arabic runs from the right edge.
constexpr char kFlowRightToLeftParagraphOpen[] =
    "<w:p><w:pPr><w:bidi/><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>";
constexpr char kPageBreakParagraph[] = "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
constexpr char kEmptyParagraph[] = "<w:p/>";
constexpr int kFlowMargin = 720; // twips

// Everything the body needs of one page, kept until the body is written.
struct FlowPage {
    std::vector<PlacedImage> pictures;
    PageSize size;           // 595 x 842 until the page has loaded
    bool ownContent = false; // text or pictures before paragraphs were joined across pages
    // A page without content of its own shows as a picture of itself, stored
    // while the page is open, in page order with the extracted pictures.
    PlacedImage pagePicture;
};

std::string paragraphXml(const TextParagraph& paragraph)
{
    std::string xml = readsRightToLeft(paragraph) ? kFlowRightToLeftParagraphOpen : kFlowParagraphOpen;
    for (const TextRun& run : paragraph)
        xml += buildRunXml(run);
    xml += "</w:p>";
    return xml;
}

std::vector<PlacedImage> storePagePictures(const PdfPageModel& page, double dpi, DocxPictureParts& package)
{
    std::vector<PlacedImage> pictures;
    for (const ExtractedImage& image : ExtractPageImages(page, dpi)) {
        // The bytes are in the package already; the body needs only the geometry.
        PlacedImage placed = package.addExtracted(image);
        if (!placed.relId.empty())
            pictures.push_back(std::move(placed));
    }
    return pictures;
}

} // namespace

QString Pdf2DocxConverter::name() const { return QStringLiteral("Word 转换器"); }
QString Pdf2DocxConverter::extension() const { return QStringLiteral("docx"); }
QString Pdf2DocxConverter::description() const { return QStringLiteral("Word 文档 (.docx)"); }

bool Pdf2DocxConverter::doConvert(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                                  const ConvertOptions& options, PageProgressCallback progress)
{
    if (options.pdfToWordMode == 1)
        return writeDocxLayout(document, pageCount, outputPath, options, progress, cancelled);
    return writeDocxFlow(document, pageCount, outputPath, options, progress);
}

bool Pdf2DocxConverter::writeDocxFlow(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                                      const ConvertOptions& options, const PageProgressCallback& progress)
{
    DocxPackageBuild build(kDocxFlowStylesXml);
    if (!build.open(outputPath))
        return false;
    DocxPictureParts& package = build.pictures();

    reportProgress(progress, 0, pageCount);
    std::string body = docxDocumentOpening(false);
    PdfDocumentModel model(document, options.firstPageIndex, pageCount);
    const HeaderFooterInfo headerFooter = LayoutAnalyzer::detectHeaderFooter(model);

    std::vector<FlowPage> pages;
    std::vector<std::vector<TextParagraph>> paragraphs;
    pages.reserve(static_cast<size_t>(std::clamp(pageCount, 0, 1024)));
    paragraphs.reserve(pages.capacity());
    for (int i = 0; i < pageCount && !cancelled; ++i) {
        FlowPage slot;
        std::vector<TextParagraph> text;
        const PdfPageModel& page = model.page(i);
        if (page.loaded()) {
            slot.size = {page.width(), page.height()};
            text = bodyParagraphs(extractPlacedParagraphs(page), headerFooter, page.height());
            applyFlowPageOcr(page, i, options, headerFooter, text);
            if (options.extractImages)
                slot.pictures = storePagePictures(page, options.dpi, package);
        }
        slot.ownContent = !text.empty() || !slot.pictures.empty();
        if (!slot.ownContent)
            slot.pagePicture = package.addPagePicture(DocxPictureParts::pagePicturePng(page, options.dpi),
                                                      slot.size.width, slot.size.height);
        model.release(i);
        pages.push_back(std::move(slot));
        paragraphs.push_back(std::move(text));
        reportProgress(progress, i + 1, pageCount);
    }

    joinParagraphsAcrossPages(paragraphs);
    std::vector<PageSize> sizes;
    for (const FlowPage& page : pages)
        sizes.push_back(page.size);
    const double scale = fitToA4Scale(sizes);

    // A stop during the page loop still writes the pages gathered so
    // far; a stop from here on ends the body early.
    const bool stoppedWhileReading = cancelled;
    bool anyContent = false;
    int drawingId = 1;
    for (size_t i = 0; i < pages.size() && (stoppedWhileReading || !cancelled); ++i) {
        if (i > 0)
            body += kPageBreakParagraph;
        for (const TextParagraph& paragraph : paragraphs[i])
            body += paragraphXml(paragraph);
        for (const PlacedImage& picture : pages[i].pictures)
            body += buildAnchoredImageXml(picture, drawingId++, scale);
        if (pages[i].ownContent) {
            anyContent = true;
            // A page whose only text went on the previous page's last
            // paragraph keeps its place, not a picture of that text.
            if (paragraphs[i].empty() && pages[i].pictures.empty())
                body += kEmptyParagraph;
            continue;
        }
        const PlacedImage& picture = pages[i].pagePicture;
        body += picture.relId.empty() ? std::string(kEmptyParagraph)
                                      : buildAnchoredImageXml(picture, drawingId++, scale);
    }
    if (pageCount < 1 || !anyContent)
        body += kEmptyParagraph;

    const PageSize first = pages.empty() ? PageSize{} : pages.front().size;
    const double width = scale * first.width;
    const double height = scale * first.height;
    // Half an inch all round, as in the layout writer: without a
    // margin the reflowed text runs to the paper's edge, where a
    // printer cuts it.
    body += buildSectPrXml(width, height, width > height ? 1 : 0, kFlowMargin);
    body += kDocxDocumentClosing;
    return build.commit(body);
}

} // namespace Varnethert
