/*
 * Writes a page range as a workbook with one sheet per page that loads. For each page, doConvert
 * gathers tables, pictures, the page's own text and any recognised lines, fills an
 * XlsxSheetBuilder with them and hands it to WorkbookParts, which writes the sheet and its drawing
 * into the package. Number formats, distinct texts and the sheet list build up over the whole run,
 * so the styles, shared strings and workbook parts are written by finish, after the last sheet and
 * before the build is committed.
 */
#include "export/pdf2xlsx_converter.h"

#include "conversion/convert_options.h"
#include "export/layout_page_ocr.h"
#include "export/page_text_boxes.h"
#include "export/xlsx_drawing_xml.h"
#include "export/xlsx_sheet_builder.h"
#include "ooxml/office_package_build.h"
#include "ooxml/ooxml_names.h"
#include "ooxml/opc_package_writer.h"
#include "ooxml/spreadsheet_part_texts.h"
#include "pdf/flow_text.h"
#include "pdf/layout_analyzer.h"
#include "pdf/merge_sort.h"
#include "pdf/page_rendering.h"
#include "pdf/pdf_document_model.h"
#include "pdf/table_detector.h"

#include <QDebug>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace Varnethert {

namespace {

constexpr char kCtDrawing[] = "application/vnd.openxmlformats-officedocument.drawing+xml";

// The pattern must hold exactly one %d: "rIdImg%d" with 7 gives "rIdImg7". Results longer than 63
// characters are cut off by the buffer.
std::string numbered(const char* pattern, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

// The page's text outside its tables, top first; a page set glyph by glyph
// keeps the reading order of its flowed paragraphs.
std::vector<TextBlock> pageTextBlocks(const PdfPageModel& page, const std::vector<DetectedTable>& tables)
{
    std::vector<TextBlock> blocks = pageTextBoxes(page, tables);
    if (!isFragmentedTextPage(page))
        mergeSort(blocks, [](const TextBlock& a, const TextBlock& b) { return a.y < b.y; });
    return blocks;
}

// Each block becomes one row with its runs joined without a separator. The row has a single style,
// taken from the block's last run: a bold label followed by a plain value gives a plain row.
void addTextBlocks(XlsxSheetBuilder& sheet, const std::vector<TextBlock>& blocks,
                   const HeaderFooterInfo& headerFooter, double pageHeight)
{
    for (const TextBlock& block : blocks) {
        std::string text;
        for (const TextRun& run : block.runs)
            text += run.text;
        if (text.empty() || headerFooter.isHeaderFooterAt(text, block.y, block.y + block.height, pageHeight))
            continue;
        const bool bold = !block.runs.empty() && block.runs.back().bold;
        const bool italic = !block.runs.empty() && block.runs.back().italic;
        sheet.addTextRow(text, bold, italic);
    }
}

// With picture extraction off, `images` is empty, so recognised words inside pictures are not
// covered here and can still become rows.
std::vector<LayoutRect> coveredRects(const std::vector<TextBlock>& blocks, const std::vector<ExtractedImage>& images)
{
    std::vector<LayoutRect> rects = rectsOf(blocks);
    const std::vector<LayoutRect> pictures = rectsOf(images);
    rects.insert(rects.end(), pictures.begin(), pictures.end());
    return rects;
}

// One row per recognised line outside the page's tables and, on a mixed
// page, outside the page's own text and pictures (`textRects`).
void addOcrLines(XlsxSheetBuilder& sheet, const OcrPageLayout& layout, const std::vector<LayoutRect>& textRects)
{
    const std::vector<LayoutRect> boxes = ocrLineBoxes(layout);
    // An index j names both a line and its box. Lines without a box never come back from
    // linesOutsideRects, so boxes[j] exists; with no rectangles at all, those are the only lines
    // it drops.
    for (std::size_t j : linesOutsideRects(std::size_t(layout.lines.size()), boxes, textRects)) {
        const OcrLine& line = layout.lines[qsizetype(j)];
        const LayoutRect& box = boxes[j];
        // The tables are tested with the middle of the line's box: x 100 and width 40 give 120.
        // The text of such a line belongs to a table already on the sheet.
        if (line.text.trimmed().isEmpty()
            || pointInAnyTable(sheet.tableRects(), box.x + box.width / 2, box.y + box.height / 2))
            continue;
        sheet.addTextRow(line.text.toStdString(), false, false);
    }
}

// The workbook being written: its package, its sheets and the running
// numbers of its parts.
class WorkbookParts {
public:
    // The container is borrowed from the build, which must therefore outlive this object.
    explicit WorkbookParts(OfficePackageBuild& build) : m_container(build.container()) {}

    // Has to run before addSheet and finish, which hang their relations on m_workbook and write
    // into m_styles.
    void start()
    {
        opcExtensionRegister(m_container, "rels", OoxmlNames::kCtRelationships);
        opcExtensionRegister(m_container, "xml", OoxmlNames::kCtXml);
        opcExtensionRegister(m_container, "png", OoxmlNames::kCtPng);
        writeCoreProperties(m_container, "PDF to XLSX", "Varneth");
        writeAppProperties(m_container, "Varneth");
        m_workbook = opcPartCreate(m_container, SpreadsheetParts::kWorkbookPart, SpreadsheetParts::kCtWorkbook, 0);
        // The null source makes this a relation of the package itself, through which a reader
        // finds the workbook.
        opcRelationAdd(m_container, nullptr, SpreadsheetParts::kWorkbookRelId, SpreadsheetParts::kWorkbookPart,
                       OoxmlNames::kRelOfficeDocument);
        m_styles = opcPartCreate(m_container, SpreadsheetParts::kStylesPart, SpreadsheetParts::kCtStyles, 0);
        opcRelationAdd(m_container, m_workbook, SpreadsheetParts::kStylesRelId, SpreadsheetParts::kStylesPart,
                       OoxmlNames::kRelStyles);
    }

    // Writes the sheet of page n (1-based in the range) with its pictures.
    void addSheet(int n, const XlsxSheetBuilder& sheet, const std::vector<ExtractedImage>& images)
    {
        const std::string partName = numbered(SpreadsheetParts::kWorksheetPartPattern, n);
        const std::string relId = numbered(SpreadsheetParts::kWorksheetRelIdPattern, n);
        const opcPart part = opcPartCreate(m_container, partName.c_str(), SpreadsheetParts::kCtWorksheet, 0);
        opcRelationAdd(m_container, m_workbook, relId.c_str(), partName.c_str(), OoxmlNames::kRelWorksheet);
        m_sheets.push_back({sheet.sheet().name, relId});

        // The sheet's formats join the shared collection before the XML is built from it; the
        // other way round, the sheet would be built from a collection that lacks them.
        m_numberFormats.addFormatsOf(sheet.sheet());
        std::string xml = buildWorksheetXml(sheet.sheet(), m_numberFormats);
        if (addDrawing(n, part, sheet, images)) {
            const std::string closing = "</worksheet>";
            // Relies on the XML ending exactly in the closing tag, which is 12 characters long: in
            // a text of 500 the element goes in at 488. Anything after the tag, even a line break,
            // would shift the element into the tag itself.
            xml.insert(xml.size() - closing.size(), "<drawing r:id=\"" + numbered("rIdDrawing%d", n) + "\"/>");
        }
        writePartBytes(m_container, part, xml);
    }

    int sheetCount() const { return int(m_sheets.size()); }

    // The styles hold the number formats of all sheets, so they come last.
    void finish(const std::set<std::string>& distinctTexts)
    {
        writePartBytes(m_container, m_styles, buildStylesXml(m_numberFormats));
        if (!distinctTexts.empty()) {
            const opcPart strings = opcPartCreate(m_container, SpreadsheetParts::kSharedStringsPart,
                                                  SpreadsheetParts::kCtSharedStrings, 0);
            // The set hands over each text once, in byte order.
            writePartBytes(m_container, strings,
                           buildSharedStringsXml({distinctTexts.begin(), distinctTexts.end()}));
            opcRelationAdd(m_container, m_workbook, SpreadsheetParts::kSharedStringsRelId,
                           SpreadsheetParts::kSharedStringsPart, OoxmlNames::kRelSharedStrings);
        }
        // Needs the entries of all sheets, so no addSheet may follow.
        writePartBytes(m_container, m_workbook, buildWorkbookXml(m_sheets));
    }

private:
    // The drawing of sheet n with every picture outside the page's tables;
    // false when there is none to show.
    bool addDrawing(int n, opcPart worksheet, const XlsxSheetBuilder& sheet, const std::vector<ExtractedImage>& images)
    {
        // These pointers refer into the caller's `images`, which stays unchanged during the call.
        std::vector<const ExtractedImage*> shown;
        for (const ExtractedImage& image : images) {
            // The picture's top left corner decides here, not its middle as for recognised lines.
            if (!image.png.empty() && !pointInAnyTable(sheet.tableRects(), image.x, image.y))
                shown.push_back(&image);
        }
        // Leaving before any part is created keeps the package free of an empty drawing, and the
        // false result keeps addSheet from writing a reference to one.
        if (shown.empty())
            return false;
        const std::string drawingName = numbered("xl/drawings/drawing%d.xml", n);
        const opcPart drawing = opcPartCreate(m_container, drawingName.c_str(), kCtDrawing, 0);
        if (!drawing)
            return false;
        // The id must equal the one addSheet puts into the worksheet's drawing element; both are
        // formed from n.
        opcRelationAdd(m_container, worksheet, numbered("rIdDrawing%d", n).c_str(), drawingName.c_str(),
                       OoxmlNames::kRelDrawing);

        std::vector<XlsxPictureAnchor> anchors;
        for (const ExtractedImage* image : shown) {
            const int k = m_nextPicture;
            const std::string name = numbered("xl/media/image%d.png", k);
            const opcPart picture = opcPartCreate(m_container, name.c_str(), OoxmlNames::kCtPng, 0);
            if (!picture
                || !writePartBytes(m_container, picture, reinterpret_cast<const char*>(image->png.data()),
                                   uint32_t(image->png.size())))
                continue;
            const std::string relId = numbered("rIdImg%d", k);
            opcRelationAdd(m_container, drawing, relId.c_str(), name.c_str(), OoxmlNames::kRelImage);
            // Pictures start at the sheet's next row, each one row below the last: with next row
            // 12, three pictures are anchored at 12, 13 and 14. Only stored pictures are counted,
            // so a skipped one takes no row.
            anchors.push_back({k, relId, sheet.nextRow() + int(anchors.size()), image->width, image->height});
            ++m_nextPicture;
        }
        writePartBytes(m_container, drawing, buildXlsxDrawingXml(anchors));
        return true;
    }

    opcContainer* m_container;
    opcPart m_workbook = nullptr;
    opcPart m_styles = nullptr;
    SpreadsheetNumberFormats m_numberFormats;
    std::vector<WorkbookSheetEntry> m_sheets;
    // Runs on across the sheets, because the media names of all drawings share one package.
    int m_nextPicture = 1;
};

} // namespace

QString Pdf2XlsxConverter::name() const { return QStringLiteral("Excel 转换器"); }
QString Pdf2XlsxConverter::extension() const { return QStringLiteral("xlsx"); }
QString Pdf2XlsxConverter::description() const { return QStringLiteral("Excel 表格 (.xlsx)"); }

bool Pdf2XlsxConverter::doConvert(FPDF_DOCUMENT document, int pageCount, const QString& outputPath,
                                  const ConvertOptions& options, PageProgressCallback progress)
{
    OfficePackageBuild build("[XlsxConverter]");
    if (!build.open(outputPath))
        return false;
    WorkbookParts workbook(build);
    workbook.start();
    reportProgress(progress, 0, pageCount);

    TableDetector detector;
    detector.detectBorderless = options.detectBorderlessTables;
    PdfDocumentModel model(document, options.firstPageIndex, pageCount);
    // Running headers show only by comparing pages, so they are looked for over the range before
    // the first sheet is filled.
    const HeaderFooterInfo headerFooter = LayoutAnalyzer::detectHeaderFooter(model);
    // Shared by the builders of all sheets and then read by finish, hence declared outside the
    // loop.
    std::set<std::string> distinctTexts;

    // A stop only ends the loop: if at least one sheet exists by then, the code below still
    // finishes and commits the workbook.
    for (int i = 0; i < pageCount && !cancelled; ++i) {
        const PdfPageModel& page = model.page(i);
        if (!page.loaded()) {
            // A page that does not load leaves a gap in the numbering: if the second of three
            // fails, the sheets are Page1 and Page3.
            model.release(i);
            continue;
        }
        const int n = i + 1;
        XlsxSheetBuilder sheet("Page" + std::to_string(n), distinctTexts);
        // A scanned page is written from its recognition alone; a mixed one
        // adds what its own text lacks.
        const LayoutPageOcr ocr = recogniseLayoutPage(page, i, n, options, "[XlsxConverter]");
        std::vector<DetectedTable> tables;
        if (options.detectTables) {
            tables = detector.detect(page);
            qDebug() << "[XlsxConverter] Page" << n << "detected" << tables.size() << "tables";
        }
        // On a scanned page the recognised tables replace the detector's, on a mixed page they are
        // merged with them, and otherwise the detector's stand alone.
        if (ocr.scanned())
            tables = ocr.layout.tables;
        else if (ocr.mixed())
            tables = mergeTables(tables, ocr.layout.tables, 0.3);
        // Tables go in before any text, because addOcrLines and addDrawing later ask the sheet for
        // its table rectangles.
        for (const DetectedTable& table : tables)
            sheet.addTable(table);
        std::vector<ExtractedImage> images;
        if (options.extractImages) {
            images = ExtractPageImages(page, options.dpi);
            // Pictures are anchored in list order, so sorting by y keeps their order down the
            // page.
            mergeSort(images, [](const ExtractedImage& a, const ExtractedImage& b) { return a.y < b.y; });
        }
        if (ocr.scanned()) {
            addOcrLines(sheet, ocr.layout, {});
        } else {
            const std::vector<TextBlock> blocks = pageTextBlocks(page, tables);
            // Blocks skipped here as running headers or footers still count in coveredRects below,
            // so a recognised copy lying over one does not bring it back as a row.
            addTextBlocks(sheet, blocks, headerFooter, page.height());
            // The words of a picture anchored on the sheet are the picture's.
            if (ocr.mixed())
                addOcrLines(sheet, ocr.layout, coveredRects(blocks, images));
        }
        // Comes after all rows are added, since the pictures are placed from the sheet's next free
        // row.
        workbook.addSheet(n, sheet, images);
        model.release(i);
        reportProgress(progress, n, pageCount);
    }

    // A workbook needs at least one sheet: without one, spreadsheet
    // programs refuse the file, so it is not written.
    if (workbook.sheetCount() == 0) {
        qWarning() << "[XlsxConverter] No page of the range could be read";
        return false;
    }
    // Must precede the commit, as the styles, shared strings and workbook parts get their content
    // only here.
    workbook.finish(distinctTexts);
    if (!build.commit())
        return false;
    qDebug() << "[XlsxConverter] Created" << workbook.sheetCount() << "sheets";
    return true;
}

} // namespace Varnethert
