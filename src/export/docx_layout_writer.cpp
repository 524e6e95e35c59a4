#include "export/docx_layout_writer.h"

#include "conversion/base_converter.h"
#include "conversion/convert_options.h"
#include "export/docx_package_build.h"
#include "export/docx_picture_parts.h"
#include "export/pdf_page_helpers.h"
#include "export/wordprocessing_builders.h"
#include "pdf/flow_text.h"
#include "pdf/layout_analyzer.h"
#include "pdf/page_rendering.h"
#include "pdf/positioned_text.h"
#include "pdf/table_detector.h"
#include "platform/fpdf/fpdf.h"

#include <QDebug>

#include <algorithm>

namespace Varnethert {

namespace {

constexpr int kSectionMargin = 720;
constexpr char kEmptyParagraph[] = "<w:p/>";

std::string paragraphXml(const TextParagraph& paragraph)
{
    std::string xml = "<w:p>";
    for (const TextRun& run : paragraph)
        xml += buildRunXml(run);
    xml += "</w:p>";
    return xml;
}

// Takes the lines of the table's cells off the front of a block that came
// joined to them; false when nothing of the block is left.
bool stripLeadingCellText(TextBlock& block, const DetectedTable& table)
{
    std::vector<std::string> cellLines;
    for (const TableCell& cell : table.cells) {
        std::size_t start = 0;
        while (start <= cell.text.size()) {
            std::size_t end = cell.text.find('\n', start);
            if (end == std::string::npos)
                end = cell.text.size();
            std::string line = cell.text.substr(start, end - start);
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            if (!line.empty())
                cellLines.push_back(std::move(line));
            start = end + 1;
        }
    }
    auto& runs = block.runs;
    while (!runs.empty()) {
        std::string& text = runs.front().text;
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) {
            runs.erase(runs.begin());
            continue;
        }
        bool stripped = false;
        for (const std::string& line : cellLines) {
            const std::size_t end = first + line.size();
            const bool boundary = end == text.size() || text[end] == ' ' || static_cast<unsigned char>(text[end]) >= 0x80;
            if (text.compare(first, line.size(), line) == 0 && boundary) {
                text.erase(0, end);
                stripped = true;
                break;
            }
        }
        if (!stripped)
            break;
    }
    return !runs.empty();
}

bool insideOrOnEdge(double x, double y, const LayoutRect& r)
{
    return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

std::vector<std::vector<PlacedImage>> storePictures(FPDF_DOCUMENT document, int pageCount,
                                                    const ConvertOptions& options, DocxPictureParts& package,
                                                    const std::atomic<bool>& cancelled)
{
    std::vector<std::vector<PlacedImage>> pictures(std::size_t(std::max(pageCount, 0)));
    if (!options.extractImages)
        return pictures;
    for (int i = 0; i < pageCount && !cancelled; ++i) {
        FPDF_PAGE page = FPDF_LoadPage(document, options.firstPageIndex + i);
        if (!page)
            continue;
        for (const ExtractedImage& image : ExtractPageImages(page, options.dpi)) {
            PlacedImage placed = package.addExtracted(image);
            if (!placed.relId.empty())
                pictures[std::size_t(i)].push_back(std::move(placed));
        }
        FPDF_ClosePage(page);
    }
    return pictures;
}

// The page as a picture of itself behind the text; empty when rendering fails.
std::string pagePictureXml(FPDF_PAGE page, double width, double height, const ConvertOptions& options,
                           double scale, int& drawingId, DocxPictureParts& package)
{
    const PlacedImage placed = package.addPagePicture(page, options.dpi, width, height);
    if (placed.relId.empty())
        return {};
    return buildAnchoredImageXml(placed, drawingId++, scale);
}

// The table floats at its place on the page. Left in the flow, every table
// would start at the top of its page, over the text boxes above it.
std::string floatingTableXml(const DetectedTable& table, double scale)
{
    std::string xml = buildTableXml(table, scale);
    const std::string open = "<w:tblPr>";
    std::size_t at = xml.find(open);
    if (at == std::string::npos)
        return xml;
    at += open.size();
    static const std::string style = "<w:tblStyle ";
    if (xml.compare(at, style.size(), style) == 0) // tblpPr follows the style
        at = xml.find("/>", at) + 2;
    const long x = long(scale * table.x * 20);
    const long y = long(scale * table.y * 20);
    xml.insert(at, "<w:tblpPr w:leftFromText=\"0\" w:rightFromText=\"0\" w:topFromText=\"0\" "
                   "w:bottomFromText=\"0\" w:vertAnchor=\"page\" w:horzAnchor=\"page\" w:tblpX=\""
                       + std::to_string(x) + "\" w:tblpY=\"" + std::to_string(y) + "\"/>");
    return xml;
}

struct PageOutcome {
    std::string xml;
    bool wroteContent = false; // a paragraph, text box or table
};

PageOutcome pageBody(FPDF_PAGE page, const ConvertOptions& options, const TableDetector& detector,
                     const HeaderFooterInfo& headerFooter, double scale, int& drawingId)
{
    PageOutcome out;
    // Recognition of scanned pages is not wired into this writer yet: every
    // page is written from its own text, as with OCR switched off.
    std::vector<DetectedTable> tables;
    if (options.detectTables)
        tables = detector.detect(page);
    std::vector<LayoutRect> tableRects;
    for (const DetectedTable& t : tables)
        tableRects.push_back({t.x, t.y, t.width, t.height});

    if (!options.positionedText || isFragmentedTextPage(page)) {
        std::vector<TextParagraph> paragraphs = extractParagraphs(page);
        removeHeaderFooterParagraphs(paragraphs, headerFooter);
        for (const TextParagraph& paragraph : paragraphs) {
            out.xml += paragraphXml(paragraph);
            out.wroteContent = true;
        }
    } else {
        std::vector<TextBlock> blocks = extractLayoutBlocks(page);
        removeHeaderFooterBlocks(blocks, headerFooter);
        for (TextBlock block : blocks) {
            // Text that starts inside a table is written in the table's cells.
            // So is text centred in one: a text box's top reaches above the
            // glyphs, over a table's top border when the cells have no top
            // padding.
            const double centreX = block.x + block.width / 2;
            const double centreY = block.y + block.height / 2;
            const auto inTable = std::find_if(tableRects.begin(), tableRects.end(), [&](const LayoutRect& r) {
                return insideOrOnEdge(block.x, block.y, r) || insideOrOnEdge(centreX, centreY, r);
            });
            if (inTable != tableRects.end()) {
                // A paragraph under a table, at the left edge of the table's
                // first column, can come joined to that column's cells. It
                // keeps its own text; its box starts below the table.
                const double lineHeight = block.runs.empty() ? 12.0 : std::max(block.runs.front().fontSize / 2.0, 4.0);
                const double tableBottom = inTable->y + inTable->height;
                if (block.y + block.height <= tableBottom + lineHeight
                    || !stripLeadingCellText(block, tables[std::size_t(inTable - tableRects.begin())]))
                    continue;
                block.height = block.y + block.height - tableBottom;
                block.y = tableBottom;
            }
            out.xml += buildAnchoredTextBoxXml(block, drawingId++, scale);
            out.wroteContent = true;
        }
    }
    for (const DetectedTable& table : tables) {
        // LibreOffice anchors a floating table to the paragraph before it;
        // without one (at the start of a section) it stacks the tables of
        // all pages on the first.
        out.xml += kEmptyParagraph;
        out.xml += floatingTableXml(table, scale);
        out.wroteContent = true;
    }
    return out;
}

} // namespace

std::vector<std::size_t> linesOutsideRects(std::size_t lineCount, const std::vector<LayoutRect>& boxes,
                                           const std::vector<LayoutRect>& rects)
{
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < lineCount && i < boxes.size(); ++i) {
        const LayoutRect& box = boxes[i];
        const double area = std::max(box.width * box.height, 0.000001);
        const bool covered = std::any_of(rects.begin(), rects.end(), [&](const LayoutRect& r) {
            const double w = std::min(box.x + box.width, r.x + r.width) - std::max(box.x, r.x);
            const double h = std::min(box.y + box.height, r.y + r.height) - std::max(box.y, r.y);
            return w > 0 && h > 0 && w * h / area > 0.5;
        });
        if (!covered)
            kept.push_back(i);
    }
    return kept;
}

bool writeDocxLayout(FPDF_DOCUMENT document, int pageCount, const QString& outputPath, const ConvertOptions& options,
                     const PageProgressCallback& progress, const std::atomic<bool>& cancelled)
{
    DocxPackageBuild build(kDocxLayoutStylesXml);
    if (!build.open(outputPath))
        return false;
    BaseConverter::reportProgress(progress, 0, pageCount);

    DocxPictureParts& package = build.pictures();
    const std::vector<std::vector<PlacedImage>> pictures =
        storePictures(document, pageCount, options, package, cancelled);

    TableDetector detector;
    detector.detectBorderless = options.detectBorderlessTables;
    const HeaderFooterInfo headerFooter =
        LayoutAnalyzer::detectHeaderFooter(document, options.firstPageIndex, pageCount);

    std::string body = docxDocumentOpening(true);

    std::vector<PageSize> sizes;
    for (int i = 0; i < pageCount; ++i) {
        FPDF_PAGE page = FPDF_LoadPage(document, options.firstPageIndex + i);
        if (!page)
            continue;
        sizes.push_back({FPDF_GetPageWidthF(page), FPDF_GetPageHeightF(page)});
        FPDF_ClosePage(page);
    }
    const double scale = fitToA4Scale(sizes);

    int drawingId = 1;
    bool lastPageWrote = false;
    for (int u = 0; u < pageCount && !cancelled; ++u) {
        FPDF_PAGE page = FPDF_LoadPage(document, options.firstPageIndex + u);
        if (!page)
            continue;
        const double width = FPDF_GetPageWidthF(page);
        const double height = FPDF_GetPageHeightF(page);
        const bool landscape = width > height;

        PageOutcome outcome = pageBody(page, options, detector, headerFooter, scale, drawingId);
        body += outcome.xml;
        const std::vector<PlacedImage>& pagePictures = pictures[std::size_t(u)];
        if (!pagePictures.empty()) {
            for (const PlacedImage& picture : pagePictures)
                body += buildAnchoredImageXml(picture, drawingId++, scale);
        } else if (!outcome.wroteContent) {
            body += pagePictureXml(page, width, height, options, scale, drawingId, package);
        }
        const bool wroteOwn = outcome.wroteContent || !pagePictures.empty();
        if ((options.keepPageSize || options.keepPageBreaks) && u != pageCount - 1)
            body += "<w:p><w:pPr>" + buildSectPrXml(width * scale, height * scale, landscape ? 1 : 0, kSectionMargin)
                + "</w:pPr></w:p>";
        if (u == pageCount - 1)
            lastPageWrote = wroteOwn;
        FPDF_ClosePage(page);
        BaseConverter::reportProgress(progress, u + 1, pageCount);
    }
    if (pageCount < 1) {
        body += kEmptyParagraph;
        body += "<w:sectPr/>";
    } else {
        if (!lastPageWrote)
            body += kEmptyParagraph;
        FPDF_PAGE last = FPDF_LoadPage(document, options.firstPageIndex + pageCount - 1);
        if (last) {
            const double width = FPDF_GetPageWidthF(last);
            const double height = FPDF_GetPageHeightF(last);
            body += buildSectPrXml(width * scale, height * scale, width > height ? 1 : 0, kSectionMargin);
            FPDF_ClosePage(last);
        } else {
            body += "<w:sectPr/>";
        }
    }
    body += kDocxDocumentClosing;
    return build.commit(body);
}

} // namespace Varnethert
