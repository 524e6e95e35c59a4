/*
 * Turns a parsed Word document into presentation slides. Body items are first grouped per slide,
 * each group is then laid out on one or more pages of paragraphs and table row ranges, and each
 * page is finally written out as slide XML into the package. The pages hold pointers into the
 * parsed document, which must therefore stay alive and unchanged until the slides are written.
 * Layout and XML building each compute vertical positions from the same margins, row height and
 * gap, so a change to one side has to be made on the other too.
 */
#include "office/docx_to_pptx_converter.h"

#include "app/tr_conv_error.h"
#include "office/office_conversion.h"
#include "office/docx_body_reader.h"
#include "office/docx_table_grid.h"
#include "ooxml/hex_color.h"
#include "office/office_package_output.h"
#include "ooxml/ooxml_names.h"
#include "ooxml/presentation_skeleton.h"
#include "ooxml/slide_frame.h"
#include "ooxml/xml_escape_text.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

namespace {

// Vertical space in EMU below the text box and below each table slice; 91440 is a tenth of an
// inch.
constexpr int64_t kGap = 91440;
// Layout counts how many rows fit by this height without measuring any text, so a row whose text
// needs more room can grow past the planned space when shown.
constexpr int64_t kRowHeight = 279400; // 22 points, as every frame declares
// Font sizes in DrawingML are hundredths of a point, and 400000 (4000 points) is the largest the
// format accepts.
constexpr int kLargestRunSize = 400000;

// Slide size and margins cut down to whole EMU, since the XML takes integers for coordinates.
struct Geometry {
    int64_t w, h, ml, mt, mr, mb;
    explicit Geometry(const DocxToPptxOptions& o)
        : w(int64_t(o.slideWidth)), h(int64_t(o.slideHeight)), ml(int64_t(o.marginLeft)),
          mt(int64_t(o.marginTop)), mr(int64_t(o.marginRight)), mb(int64_t(o.marginBottom))
    {
    }
    int64_t contentWidth() const { return w - mr - ml; }
    // The text box takes the full height between the margins, or the upper half when tables share
    // the slide: with the default options 5943600 or 2971800 EMU.
    int64_t textHeight(bool withTables) const { return withTables ? (h - mb - mt) / 2 : h - mb - mt; }
};

std::string num(int64_t value)
{
    return std::to_string(value);
}

std::string esc(const QString& text)
{
    return xmlEscapeText(text.toStdString());
}

// Heading levels count from zero, so 0 is Heading 1. The kind is tested first because the index of
// a table item points into another list.
bool isHeading1(const DocxBodyItem& item, const DocxDocument& document)
{
    return item.kind == DocxBodyItemKind::Paragraph && document.paragraphs.at(item.index).headingLevel == 0;
}


// Maps Word alignment words to DrawingML ones; an empty or unknown value falls back to left.
const char* drawingAlignment(const QString& jc)
{
    if (jc == u"center")
        return "ctr";
    if (jc == u"right")
        return "r";
    if (jc == u"both" || jc == u"justify")
        return "just";
    return "l";
}

// The name goes into XML attributes, so it is escaped first. The same face is given for Latin and
// East Asian text, and for complex scripts only on request.
std::string fontElements(const QString& font, bool withComplexScript)
{
    const std::string face = esc(font.isEmpty() ? QStringLiteral("SimSun") : font);
    std::string xml = "<a:latin typeface=\"" + face + "\"/><a:ea typeface=\"" + face + "\"/>";
    if (withComplexScript)
        xml += "<a:cs typeface=\"" + face + "\"/>";
    return xml;
}

// Writes one paragraph with a text run for each Word run. A paragraph without runs still yields an
// empty line, so blank lines of the source keep their place.
std::string textParagraphXml(const DocxParagraph& paragraph)
{
    const int level = paragraph.headingLevel;
    std::string xml = std::string("<a:p><a:pPr algn=\"") + drawingAlignment(paragraph.alignment) + "\"/>";
    for (const DocxRun& run : paragraph.runs) {
        // Half points times 50 give hundredths of a point: 24 becomes 1200, which is 12 points.
        // Anything under 799 is replaced, so 15 (750) becomes 1100 while 16 (800) stays.
        int size = run.sizeHalfPoints * 50;
        if (size < 799)
            size = 1100;
        // The heading minimum comes after the fallback, so a Heading 1 run without a usable size
        // ends at 2800 and not at 1100; larger sizes are kept.
        if (level == 0)
            size = std::max(size, 2800);
        else if (level == 1)
            size = std::max(size, 2000);
        size = std::min(size, kLargestRunSize);
        xml += "<a:r><a:rPr lang=\"zh-CN\" sz=\"" + num(size) + "\"";
        if (run.bold || level == 0 || level == 1)
            xml += " b=\"1\"";
        if (run.italic)
            xml += " i=\"1\"";
        xml += " dirty=\"0\">";
        // With no usable colour the fill is left out and the run inherits its colour. When
        // present, the fill has to precede the font elements, as the schema fixes their order.
        const std::string color = Varnethert::hexColorOrEmpty(run.color.toStdString());
        if (!color.empty())
            xml += "<a:solidFill><a:srgbClr val=\"" + color + "\"/></a:solidFill>";
        xml += fontElements(run.font, true) + "</a:rPr><a:t>" + esc(run.text) + "</a:t></a:r>";
    }
    return xml + "<a:endParaRPr lang=\"zh-CN\" dirty=\"0\"/></a:p>";
}

// Must be called with at least one paragraph, because a text body without any is invalid. The box
// has a fixed height and asks for its text to be shrunk on overflow.
std::string textBoxXml(const DocxSlidePage& page, const Geometry& g, int id)
{
    const std::string sid = num(id);
    std::string xml = "<p:sp><p:nvSpPr><p:cNvPr id=\"" + sid + "\" name=\"Content" + sid
                      + "\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/></p:nvSpPr>";
    xml += "<p:spPr><a:xfrm><a:off x=\"" + num(g.ml) + "\" y=\"" + num(g.mt) + "\"/><a:ext cx=\""
           + num(g.contentWidth()) + "\" cy=\"" + num(g.textHeight(!page.tables.empty()))
           + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/></p:spPr>";
    xml += "<p:txBody><a:bodyPr wrap=\"square\" lIns=\"91440\" tIns=\"45720\" rIns=\"91440\" bIns=\"45720\""
           " rtlCol=\"0\" anchor=\"t\"><a:normAutofit/></a:bodyPr><a:lstStyle/>";
    for (const DocxParagraph* paragraph : page.paragraphs)
        xml += textParagraphXml(*paragraph);
    return xml + "</p:txBody></p:sp>";
}

// The cell's text, and the font, size and bold of its first run that
// changes the font from the start value.
std::string tableCellXml(const DocxTableCell* cell, int gridSpan = 1, bool mergedIntoLeft = false)
{
    std::string xml = "<a:tc";
    if (gridSpan > 1)
        xml += " gridSpan=\"" + num(gridSpan) + "\"";
    if (mergedIntoLeft)
        xml += " hMerge=\"1\"";
    xml += "><a:txBody><a:bodyPr/><a:lstStyle/><a:p>";
    // A null cell gives an empty one with the same borders and fill, used for merged columns and
    // for grid places where no cell starts.
    if (cell) {
        QString text;
        QString font = QStringLiteral("SimSun");
        int size = 22;
        bool bold = false;
        for (qsizetype i = 0; i < cell->paragraphs.size(); ++i) {
            // All paragraphs of a cell are joined into one run with line breaks between them, so
            // formatting can't differ inside a cell.
            if (i > 0)
                text += QLatin1Char('\n');
            for (const DocxRun& run : cell->paragraphs.at(i).runs) {
                text += run.text;
                // Runs keep overwriting size and bold until one brings in another font, which ends
                // the search. If none does, the last run with text decides.
                if (!run.text.isEmpty() && font == u"SimSun") {
                    size = run.sizeHalfPoints;
                    bold = run.bold;
                    if (!run.font.isEmpty())
                        font = run.font;
                }
            }
        }
        if (!text.isEmpty()) {
            // Same scaling as for body text but with a smaller fallback: 15 half points give 750
            // and become 1050.
            int sz = size * 50;
            if (sz < 799)
                sz = 1050;
            sz = std::min(sz, kLargestRunSize);
            xml += "<a:r><a:rPr lang=\"zh-CN\" sz=\"" + num(sz) + "\"" + (bold ? " b=\"1\"" : "") + " dirty=\"0\">"
                   + fontElements(font, false) + "</a:rPr><a:t>" + esc(text) + "</a:t></a:r>";
        }
    }
    // Written even for an empty cell, and followed by the cell properties, in which the border
    // lines must come before the fill.
    xml += "<a:endParaRPr lang=\"zh-CN\" dirty=\"0\"/></a:p></a:txBody>";
    xml += "<a:tcPr marL=\"91440\" marR=\"91440\" marT=\"45720\" marB=\"45720\">";
    for (const char* line : {"lnL", "lnR", "lnT", "lnB"})
        xml += std::string("<a:") + line + " w=\"12700\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"><a:solidFill>"
               "<a:srgbClr val=\"000000\"/></a:solidFill><a:prstDash val=\"solid\"/></a:" + line + ">";
    return xml + "<a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill></a:tcPr></a:tc>";
}

} // namespace

// Any Heading 1 in the document switches the whole document to cutting at headings; items before
// the first heading then form a group of their own. An empty document gives no groups.
std::vector<std::vector<DocxBodyItem>> groupSlides(const DocxDocument& document)
{
    std::vector<std::vector<DocxBodyItem>> slides;
    std::vector<DocxBodyItem> group;
    const auto close = [&] {
        if (!group.empty())
            slides.push_back(std::move(group));
        // A moved-from vector has no promised content, so it is cleared before it is used again.
        group.clear();
    };
    const bool byHeadings = std::any_of(document.items.begin(), document.items.end(),
                                        [&](const DocxBodyItem& item) { return isHeading1(item, document); });
    int paragraphs = 0;
    for (const DocxBodyItem& item : document.items) {
        if (byHeadings) {
            if (isHeading1(item, document))
                close();
            group.push_back(item);
            // A table ends its group unless it opened it. Heading, T1, T2, T3 become two groups,
            // heading with T1 and T2 with T3.
            if (item.kind == DocxBodyItemKind::Table && group.size() > 1)
                close();
        } else if (item.kind == DocxBodyItemKind::Table) {
            // Paragraphs collected so far go out before the table, which then stands alone, and
            // counting starts again.
            close();
            paragraphs = 0;
            group.push_back(item);
            close();
        } else {
            group.push_back(item);
            // Seventeen paragraphs in a row become groups of 8, 8 and 1, the last one closed after
            // the loop.
            if (++paragraphs == 8) {
                close();
                paragraphs = 0;
            }
        }
    }
    close();
    return slides;
}

// All paragraphs of the group go on the first page, above the tables, even those that followed a
// table in the source. Tables without grid columns are dropped, and a group with nothing else
// still gives one blank page.
std::vector<DocxSlidePage> layoutSlidePages(const std::vector<DocxBodyItem>& group, const DocxDocument& document,
                                            const DocxToPptxOptions& options)
{
    const Geometry g(options);
    std::vector<DocxSlidePage> pages(1);
    std::vector<const DocxTable*> tables;
    for (const DocxBodyItem& item : group) {
        if (item.kind == DocxBodyItemKind::Paragraph)
            pages.front().paragraphs.push_back(&document.paragraphs.at(item.index));
        else if (gridColumnCount(document.tables.at(item.index)) > 0)
            tables.push_back(&document.tables.at(item.index));
    }
    // Has to match the start offset that buildSlideXml computes, or tables would overlap the text
    // or run past the bottom margin.
    int64_t y = g.mt;
    if (!pages.front().paragraphs.empty())
        y += g.textHeight(!tables.empty()) + kGap;
    const int64_t bottom = g.h - g.mb;
    for (const DocxTable* table : tables) {
        const int rows = int(table->rows.size());
        for (int first = 0; first < rows;) {
            // With the default options and text above, tables start at 3520440 and 10 rows fit; a
            // page without text holds 21. A table of 40 rows is thus cut into 10, 21 and 9.
            int64_t fits = (bottom - y) / kRowHeight;
            // A new page is started only if the current one holds something; an empty page with
            // too little height would gain nothing from another.
            if (fits < 1 && (!pages.back().tables.empty() || !pages.back().paragraphs.empty())) {
                pages.emplace_back();
                y = g.mt;
                fits = (bottom - y) / kRowHeight;
            }
            // At least one row is placed each time, so the loop ends even when margins leave no
            // room. The upper bound is never below 1, as first is less than rows here.
            const int count = int(std::clamp<int64_t>(fits, 1, rows - first));
            pages.back().tables.push_back({table, first, count});
            y += count * kRowHeight + kGap;
            first += count;
        }
    }
    return pages;
}

// Returns an empty string and leaves the shape id alone when the table has no columns or the slice
// no rows.
std::string buildTableFrameXml(const DocxTableSlice& slice, const DocxToPptxOptions& options, int64_t y,
                               int& shapeId)
{
    const DocxTable& table = *slice.table;
    const int k = gridColumnCount(table);
    if (k == 0 || slice.rowCount <= 0)
        return {};
    const Geometry g(options);
    std::vector<int64_t> widths;
    // Points times 12700 give EMU, so 72 points become 914400. Columns without a width each get an
    // equal share of the content width, and widths beyond the grid are cut off.
    for (double width : table.columnWidthsPt)
        widths.push_back(int64_t(width * 12700));
    while (int(widths.size()) < k)
        widths.push_back(g.contentWidth() / k);
    widths.resize(size_t(k));

    const std::string id = num(shapeId);
    std::string xml = "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"" + id + "\" name=\"Table" + id
                      + "\"/><p:cNvGraphicFramePr><a:graphicFrameLocks noGrp=\"1\"/></p:cNvGraphicFramePr><p:nvPr/>"
                        "</p:nvGraphicFramePr>";
    xml += "<p:xfrm><a:off x=\"" + num(g.ml) + "\" y=\"" + num(y) + "\"/><a:ext cx=\"" + num(g.contentWidth())
           + "\" cy=\"" + num(slice.rowCount * kRowHeight) + "\"/></p:xfrm>";
    xml += std::string("<a:graphic><a:graphicData uri=\"") + OoxmlNames::kNsDrawingTable
           + "\"><a:tbl><a:tblPr firstRow=\"0\" bandRow=\"0\"/><a:tblGrid>";
    for (int64_t width : widths)
        xml += "<a:gridCol w=\"" + num(width) + "\"/>";
    xml += "</a:tblGrid>";
    // Cells stand at their grid columns; a cell spanning columns merges
    // the ones to its right, and the rows below a vertical merge stay empty.
    const std::vector<DocxGridCell> placed = placeTableCells(table);
    // Skips to the first cell of the slice. The search and the walk below rely on the cells being
    // ordered by row and then by column.
    auto next = std::lower_bound(placed.begin(), placed.end(), slice.firstRow,
                                 [](const DocxGridCell& cell, int row) { return cell.row < row; });
    for (int r = slice.firstRow; r < slice.firstRow + slice.rowCount; ++r) {
        xml += "<a:tr h=\"" + num(kRowHeight) + "\">";
        for (int c = 0; c < k;) {
            if (next != placed.end() && next->row == r && next->column == c) {
                // A span reaching past the grid is clipped, so that each row ends up with exactly
                // k cells.
                const int span = std::min(next->colSpan, k - c);
                xml += tableCellXml(next->cell, span);
                // DrawingML wants a cell element for each grid column, so the columns under a span
                // get empty ones marked as merged to the left.
                for (int covered = 1; covered < span; ++covered)
                    xml += tableCellXml(nullptr, 1, true);
                c += span;
                ++next;
            } else {
                xml += tableCellXml(nullptr);
                ++c;
            }
        }
        // Passes over cells of this row that were not placed; otherwise the walk would stay stuck
        // on them and the rows below would come out empty.
        while (next != placed.end() && next->row == r)
            ++next;
        xml += "</a:tr>";
    }
    xml += "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>";
    ++shapeId;
    return xml;
}

// The text box takes the first shape id and each table frame the next, which keeps ids distinct
// within the slide. Offsets advance by the same steps as in layoutSlidePages.
std::string buildSlideXml(const DocxSlidePage& page, const DocxToPptxOptions& options)
{
    const Geometry g(options);
    std::string xml = slideFrameOpening(g.w, g.h);
    int shapeId = kFirstSlideShapeId;
    int64_t y = g.mt;
    if (!page.paragraphs.empty()) {
        xml += textBoxXml(page, g, shapeId++);
        y += g.textHeight(!page.tables.empty()) + kGap;
    }
    for (const DocxTableSlice& slice : page.tables) {
        xml += buildTableFrameXml(slice, options, y, shapeId);
        y += slice.rowCount * kRowHeight + kGap;
    }
    return xml + slideFrameClosing();
}

bool writePptx(const DocxDocument& document, const QString& output, const DocxToPptxOptions& options)
{
    OfficePackageOutput package("[DocxToPptx]");
    if (!package.open(output, "DOCX to PPTX"))
        return false;
    const opcPart presentation = writePresentationSkeleton(package.container(), PresentationPropertyParts::Omitted);
    if (!presentation)
        return false;
    // Pages of all groups are gathered first, as one group can fill several slides. They point
    // into the document and not into the groups, so they outlive the temporary groups.
    std::vector<DocxSlidePage> pages;
    for (const std::vector<DocxBodyItem>& group : groupSlides(document))
        for (DocxSlidePage& page : layoutSlidePages(group, document, options))
            pages.push_back(std::move(page));
    qDebug().noquote() << "[DocxToPptx] Split into" << pages.size() << "slides";
    for (size_t i = 0; i < pages.size(); ++i) {
        // Slide numbers start at 1, while the page index starts at 0.
        const opcPart slide = addSlidePart(package.container(), presentation, int(i) + 1);
        if (!slide)
            return false;
        package.fillPart(slide, buildSlideXml(pages[i], options));
    }
    // The slide count given here has to equal the number of slide parts added above.
    const Geometry g(options);
    package.fillPart(presentation, buildPresentationXml(int(pages.size()), g.w, g.h));
    if (!package.commit())
        return false;
    qDebug().noquote() << "[DocxToPptx] Created" << pages.size() << "slides";
    return true;
}

OfficeConvertResult DocxToPptxConverter::convert(const QString& input, const QString& output,
                                                 const DocxToPptxOptions& options,
                                                 const std::function<void(int)>& progress) const
{
    // Shared by both steps through reference capture: reading fills it and writing uses it, so it
    // must outlive the run below.
    DocxDocument document;
    OfficeConversionSteps steps;
    steps.read = [&] {
        if (!parseDocx(input, DocxReaderVariant::Pptx, document))
            return false;
        qDebug().noquote() << "[DocxToPptx] Parsed:" << document.paragraphs.size() << "paragraphs,"
                           << document.tables.size() << "tables";
        return true;
    };
    steps.readError = QT_TRANSLATE_NOOP("ConvErrors", "无法解析 DOCX 文件");
    steps.write = [&] { return writePptx(document, output, options); };
    steps.writeError = trConvError(QT_TRANSLATE_NOOP("ConvErrors", "无法生成 PPTX 文件"));
    steps.successLog = "[DocxToPptx] Conversion successful:";
    return runOfficeConversion(input, output, progress, steps);
}
