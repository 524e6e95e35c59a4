#include "export/docx_layout_writer.h"

#include "conversion/base_converter.h"
#include "conversion/convert_options.h"
#include "export/docx_package_build.h"
#include "export/docx_page_ocr.h"
#include "export/docx_picture_parts.h"
#include "export/pdf_page_helpers.h"
#include "export/wordprocessing_builders.h"
#include "pdf/flow_text.h"
#include "pdf/layout_analyzer.h"
#include "pdf/page_rendering.h"
#include "pdf/pdf_document_model.h"
#include "pdf/positioned_text.h"
#include "pdf/table_detector.h"
#include "pdf/text_outside_tables.h"

#include <QDebug>

#include <algorithm>
#include <limits>

namespace Varnethert {

namespace {

constexpr int kSectionMargin = 720;
constexpr char kEmptyParagraph[] = "<w:p/>";

// A recognised line in the page's paragraph font, as LibreOffice and Word
// lay it out at least.
constexpr double kRecognisedLineHeight = 12;

std::string paragraphXml(const TextParagraph& paragraph, long spaceBeforeTwips = 0)
{
    std::string xml = "<w:p>";
    if (spaceBeforeTwips > 0)
        xml += "<w:pPr><w:spacing w:before=\"" + std::to_string(spaceBeforeTwips) + "\"/></w:pPr>";
    for (const TextRun& run : paragraph)
        xml += buildRunXml(run);
    xml += "</w:p>";
    return xml;
}

bool insideOrOnEdge(double x, double y, const LayoutRect& r)
{
    return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

// The table floats at its place on the page. Left in the flow, every table
// would start at the top of its page, over the text boxes above it.
// The last column of a table found by alignment ends where its widest text
// ends on the page; the fonts Word substitutes are wider, and a word that
// wraps in a row of fixed height is cut off. It gets an em to spare.
DetectedTable withRoomInLastColumn(DetectedTable table)
{
    if (table.hasBorders || table.colWidths.empty())
        return table;
    int largest = 0;
    for (const TableCell& cell : table.cells)
        largest = std::max(largest, cell.fontSize);
    const double spare = largest / 2.0;
    table.colWidths.back() += spare;
    table.width += spare;
    for (TableCell& cell : table.cells)
        if (cell.col + cell.colSpan == table.cols)
            cell.width += spare;
    return table;
}

// Rows keep their page height: rows that grow with their text (the fonts
// Word substitutes are wider and taller) push the table off its page.
std::string floatingTableXml(const DetectedTable& detected, double scale)
{
    const DetectedTable table = withRoomInLastColumn(detected);
    std::string xml = buildTableXml(table, scale, true);
    // The paragraph that must follow a table takes no room either.
    static const std::string trailing = "<w:p/>";
    if (xml.size() >= trailing.size() && xml.compare(xml.size() - trailing.size(), trailing.size(), trailing) == 0)
        xml.replace(xml.size() - trailing.size(), trailing.size(), buildHairlineParagraphXml(std::string()));
    const std::string open = "<w:tblPr>";
    std::size_t at = xml.find(open);
    if (at == std::string::npos)
        return xml;
    at += open.size();
    static const std::string style = "<w:tblStyle ";
    if (xml.compare(at, style.size(), style) == 0) // tblpPr follows the style
        at = xml.find("/>", at) + 2;
    // Measured down from the top margin, not the page's edge: LibreOffice
    // lays a table anchored to the page below the middle of the page back
    // into the flow, at the top of the page over its title.
    const long x = long(scale * table.x * 20);
    const long y = long(scale * table.y * 20) - kSectionMargin;
    xml.insert(at, "<w:tblpPr w:leftFromText=\"0\" w:rightFromText=\"0\" w:topFromText=\"0\" "
                   "w:bottomFromText=\"0\" w:vertAnchor=\"margin\" w:horzAnchor=\"page\" w:tblpX=\""
                       + std::to_string(x) + "\" w:tblpY=\"" + std::to_string(y) + "\"/>");
    return xml;
}

// What the body shows of one page, read while the page is open.
struct PageContent {
    std::vector<TextParagraph> paragraphs; // a page written as flowed paragraphs
    std::vector<TextBlock> blocks;         // or as text boxes
    std::vector<DetectedTable> tables;
    bool recognisedScan = false; // a scanned page written as its recognised text
    std::vector<double> paragraphTops; // a recognised scan's, points from the page's top
    double pageHeight = 0;             // points
    bool any() const { return !paragraphs.empty() || !blocks.empty() || !tables.empty(); }
};

void append(std::vector<TextParagraph>& to, std::vector<TextParagraph> more)
{
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The top of each of the layout's paragraphs: that of its first line (a
// paragraph holds a run for each line, in the order of the lines).
std::vector<double> paragraphTopsOf(const OcrPageLayout& layout)
{
    std::vector<double> tops;
    qsizetype line = 0;
    for (const TextParagraph& paragraph : layout.paragraphs) {
        tops.push_back(line < layout.lineBoxes.size() ? layout.lineBoxes[line].top() : 0);
        line += qsizetype(paragraph.size());
    }
    return tops;
}

// `ocr` is the page's recognition, started before its pictures were cut.
// Recognised lines over a picture of the page are the picture's words,
// shown by the picture itself.
PageContent readPageContent(const PdfPageModel& page, int pageIndex, const ConvertOptions& options,
                            const TableDetector& detector, const HeaderFooterInfo& headerFooter,
                            LayoutPageOcrJob& recognition, const std::vector<LayoutRect>& pictureRects)
{
    PageContent content;
    const LayoutPageOcr ocr = finishLayoutPageOcr(recognition, pageIndex, pageIndex, "[DocxConverter]");
    if (options.detectTables)
        content.tables = detector.detect(page);
    if (ocr.scanned())
        content.tables = ocr.layout.tables;
    else if (ocr.mixed())
        content.tables = mergeTables(content.tables, ocr.layout.tables, 0.3);
    std::vector<LayoutRect> tableRects;
    for (const DetectedTable& t : content.tables) {
        const PageArea area = textAreaOf(t);
        tableRects.push_back({area.x, area.y, area.width, area.height});
    }

    if (ocr.scanned()) {
        content.paragraphs = ocr.layout.paragraphs;
        content.paragraphTops = paragraphTopsOf(ocr.layout);
        content.pageHeight = page.height();
        content.recognisedScan = content.any();
        return content;
    }
    if (!options.positionedText || isFragmentedTextPage(page)) {
        // The cells' text is in the tables.
        std::vector<PlacedParagraph> paragraphs = extractPlacedParagraphs(page);
        std::erase_if(paragraphs, [&](const PlacedParagraph& p) {
            const double centreX = (p.left + p.right) / 2;
            const double centreY = (p.top + p.bottom) / 2;
            return std::any_of(tableRects.begin(), tableRects.end(),
                               [&](const LayoutRect& r) { return insideOrOnEdge(centreX, centreY, r); });
        });
        content.paragraphs = bodyParagraphs(std::move(paragraphs), headerFooter, page.height());
        if (replaceWithPageOcr(page, options, ocr, content.paragraphs))
            removeHeaderFooterParagraphs(content.paragraphs, headerFooter);
        std::vector<LayoutRect> writtenRects = rectsOf(extractTextRects(page));
        writtenRects.insert(writtenRects.end(), pictureRects.begin(), pictureRects.end());
        append(content.paragraphs, uncoveredOcrParagraphs(ocr, writtenRects));
        return content;
    }
    // The cells' text is in the tables, to the character: a paragraph set
    // just under a table, read as one block with a column of its cells,
    // keeps only its own lines.
    std::vector<TextBlock> blocks = layoutBlocksOutside(page, content.tables);
    removeHeaderFooterBlocks(blocks, headerFooter, page.height());
    if (blocks.empty() && content.tables.empty())
        replaceWithPageOcr(page, options, ocr, content.paragraphs);
    // Recognised lines over a table are its cells' text. The others stand
    // where they were recognised, as the page's own text does.
    std::vector<LayoutRect> writtenRects = rectsOf(blocks);
    writtenRects.insert(writtenRects.end(), tableRects.begin(), tableRects.end());
    writtenRects.insert(writtenRects.end(), pictureRects.begin(), pictureRects.end());
    content.blocks = std::move(blocks);
    for (TextBlock& block : uncoveredOcrBlocks(ocr, writtenRects))
        content.blocks.push_back(std::move(block));
    return content;
}

// One page of the body. Its text boxes and pictures are anchored in one
// paragraph of next to no height, and its tables float after such
// paragraphs: a paragraph per box would take a line each and run the page's
// flow onto a second page.
std::string pageContentXml(const PageContent& content, const std::vector<const PlacedImage*>& pictures, double scale,
                           int& drawingId)
{
    // The tables float at their place; a recognised paragraph below the top
    // of one follows them, spaced down to where it was read, or it would
    // stand at the top of the page above them.
    double firstTableTop = std::numeric_limits<double>::max();
    for (const DetectedTable& table : content.tables)
        firstTableTop = std::min(firstTableTop, table.y);
    const bool placedBelowTables =
        content.recognisedScan && content.paragraphTops.size() == content.paragraphs.size();
    std::vector<std::size_t> belowTables;
    double flow = 0; // how far the flow has come below the top margin, points as written
    std::string xml;
    for (std::size_t i = 0; i < content.paragraphs.size(); ++i) {
        if (placedBelowTables && content.paragraphTops[i] >= firstTableTop) {
            belowTables.push_back(i);
            continue;
        }
        xml += paragraphXml(content.paragraphs[i]);
        flow += kRecognisedLineHeight * double(content.paragraphs[i].size());
    }
    std::string anchors;
    for (const TextBlock& block : content.blocks)
        anchors += buildAnchoredTextBoxRunXml(block, drawingId++, scale);
    for (const PlacedImage* picture : pictures)
        anchors += buildAnchoredImageRunXml(*picture, drawingId++, scale);
    // LibreOffice anchors a floating table to the paragraph before it;
    // without one (at the start of a section) it stacks the tables of all
    // pages on the first.
    if (!anchors.empty() || !content.tables.empty())
        xml += buildHairlineParagraphXml(anchors);
    for (const DetectedTable& table : content.tables)
        xml += floatingTableXml(table, scale);
    // What follows keeps to the page, with room for lines taller than
    // estimated: a line read at the foot of the page would otherwise run
    // onto a page of its own.
    const double margin = kSectionMargin / 20.0;
    const double room = scale * content.pageHeight - 2 * margin;
    const auto roomFor = [](const TextParagraph& paragraph) {
        return 1.5 * kRecognisedLineHeight * double(paragraph.size());
    };
    double needed = 0;
    for (std::size_t i : belowTables)
        needed += roomFor(content.paragraphs[i]);
    for (std::size_t i : belowTables) {
        const double top = std::min(scale * content.paragraphTops[i] - margin, room - needed);
        const long spaceBefore = long(std::max(0.0, top - flow) * 20);
        xml += paragraphXml(content.paragraphs[i], spaceBefore);
        flow = std::max(flow, top) + kRecognisedLineHeight * double(content.paragraphs[i].size());
        needed -= roomFor(content.paragraphs[i]);
    }
    return xml;
}

// Everything the body needs of one page, kept until the body is written:
// the scale of every text box depends on the sizes of all pages.
struct LayoutPage {
    bool loaded = false;
    double width = 0;
    double height = 0;
    PageContent content;
    std::vector<PlacedImage> pictures;
    // A page that shows nothing of the above becomes a picture of itself.
    PlacedImage pagePicture;
};

} // namespace

bool writeDocxLayout(FPDF_DOCUMENT document, int pageCount, const QString& outputPath, const ConvertOptions& options,
                     const PageProgressCallback& progress, const std::atomic<bool>& cancelled)
{
    DocxPackageBuild build(kDocxLayoutStylesXml);
    if (!build.open(outputPath))
        return false;
    BaseConverter::reportProgress(progress, 0, pageCount);
    DocxPictureParts& package = build.pictures();

    TableDetector detector;
    detector.detectBorderless = options.detectBorderlessTables;
    PdfDocumentModel model(document, options.firstPageIndex, pageCount);
    const HeaderFooterInfo headerFooter = LayoutAnalyzer::detectHeaderFooter(model);

    std::vector<LayoutPage> pages(std::size_t(std::max(pageCount, 0)));
    std::vector<PageSize> sizes;
    // A scanned page is recognised on a thread of its own while this one
    // cuts out its pictures and reads the next page's image, which is then
    // queued behind it: the worker goes from page to page without waiting.
    LayoutPageOcrJob nextRecognition;
    int nextRecognised = -1;
    int read = 0;
    for (; read < pageCount && !cancelled; ++read) {
        const PdfPageModel& page = model.page(read);
        LayoutPage& slot = pages[std::size_t(read)];
        if (page.loaded()) {
            slot.loaded = true;
            slot.width = page.width();
            slot.height = page.height();
            sizes.push_back({slot.width, slot.height});
            LayoutPageOcrJob recognition =
                nextRecognised == read ? std::move(nextRecognition) : startLayoutPageOcr(page, options);
            nextRecognised = -1;
            std::vector<ExtractedImage> images;
            if (options.extractImages)
                images = ExtractPageImages(page, options.dpi);
            if (recognition.started && read + 1 < pageCount && !cancelled) {
                nextRecognition = startLayoutPageOcr(model.page(read + 1), options, &recognition);
                nextRecognised = read + 1;
            }
            slot.content = readPageContent(page, read, options, detector, headerFooter, recognition, rectsOf(images));
            // A recognised scan is shown as its text: the scan behind it
            // would show every word a second time.
            if (!slot.content.recognisedScan) {
                for (const ExtractedImage& image : images) {
                    PlacedImage placed = package.addExtracted(image);
                    if (!placed.relId.empty())
                        slot.pictures.push_back(std::move(placed));
                }
            }
            // Stored at once, in page order with the extracted pictures, so
            // that no rendering waits in memory for the end of the document.
            if (slot.pictures.empty() && !slot.content.any())
                slot.pagePicture = package.addPagePicture(DocxPictureParts::pagePicturePng(page, options.dpi),
                                                          slot.width, slot.height);
            BaseConverter::reportProgress(progress, read + 1, pageCount);
        }
        model.release(read);
    }
    // A stop leaves the pages not yet read out; their sizes still count.
    for (int i = read; i < pageCount; ++i) {
        const PdfPageModel& page = model.page(i);
        LayoutPage& slot = pages[std::size_t(i)];
        slot.loaded = page.loaded();
        slot.width = page.width();
        slot.height = page.height();
        if (slot.loaded)
            sizes.push_back({slot.width, slot.height});
        model.release(i);
    }
    const double scale = fitToA4Scale(sizes);

    std::string body = docxDocumentOpening(true);
    int drawingId = 1;
    bool lastPageWrote = false;
    for (int u = 0; u < read; ++u) {
        const LayoutPage& page = pages[std::size_t(u)];
        if (!page.loaded)
            continue;
        std::vector<const PlacedImage*> pictures;
        for (const PlacedImage& picture : page.pictures)
            pictures.push_back(&picture);
        if (pictures.empty() && !page.content.any() && !page.pagePicture.relId.empty())
            pictures.push_back(&page.pagePicture);
        body += pageContentXml(page.content, pictures, scale, drawingId);
        const bool landscape = page.width > page.height;
        if ((options.keepPageSize || options.keepPageBreaks) && u != pageCount - 1)
            body += buildHairlineParagraphXml(
                std::string(),
                buildSectPrXml(page.width * scale, page.height * scale, landscape ? 1 : 0, kSectionMargin));
        if (u == pageCount - 1)
            lastPageWrote = page.content.any() || !page.pictures.empty();
    }
    if (pageCount < 1) {
        body += kEmptyParagraph;
        body += "<w:sectPr/>";
    } else {
        if (!lastPageWrote)
            body += kEmptyParagraph;
        const LayoutPage& last = pages.back();
        if (last.loaded) {
            body += buildSectPrXml(last.width * scale, last.height * scale, last.width > last.height ? 1 : 0,
                                   kSectionMargin);
        } else {
            body += "<w:sectPr/>";
        }
    }
    body += kDocxDocumentClosing;
    return build.commit(body);
}

} // namespace Varnethert
