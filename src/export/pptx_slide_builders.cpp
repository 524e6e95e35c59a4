/*
 * Turns one PDF page into the PresentationML of one slide: pictures first, then tables, then text
 * boxes, so that later shapes lie over earlier ones. A SlideGeometry is worked out beforehand,
 * either by sizing a slide to the page or by fitting the page into a given slide, and its scale
 * and offsets carry page points to slide points. The page builder applies that mapping to pictures
 * and tables before their builders run, while the text block builder applies it itself. Conversion
 * to EMU comes last, when attributes are written. Builders return an empty string for content that
 * yields no shape, and the page builder then keeps the shape id for the next one.
 */
#include "export/pptx_slide_builders.h"

#include "export/page_text_boxes.h"
#include "export/table_occupancy.h"
#include "ooxml/hex_color.h"
#include "ooxml/ooxml_names.h"
#include "ooxml/slide_frame.h"
#include "ooxml/xml_escape_text.h"
#include "pdf/pdf_page_model.h"
#include "pdf/text_block.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace Varnethert {

namespace {

// Smallest width or height of a picture or text box, in EMU: a little under 8 points. It keeps a
// hairline or zero-sized rectangle from becoming a shape without extent. Table frames don't pass
// through it.
constexpr int64_t kMinShapeExtent = 100000;
// The run sizes a text run may have, in hundredths of a point
// (ST_TextFontSize).
constexpr int64_t kMinRunSize = 100;
constexpr int64_t kMaxRunSize = 400000;

// One point is 12700 EMU. The cast drops the fraction, so a result can be just under one EMU short
// of the exact value.
int64_t emu(double points)
{
    return static_cast<int64_t>(points * 12700.0);
}

std::string num(int64_t value)
{
    return std::to_string(value);
}

std::string offsetAndExtent(int64_t x, int64_t y, int64_t cx, int64_t cy)
{
    return "<a:off x=\"" + num(x) + "\" y=\"" + num(y) + "\"/><a:ext cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\"/>";
}

// The minimum extent is applied after conversion and leaves x and y alone, so a shape that is too
// small grows to the right and downwards.
std::string shapeTransform(double x, double y, double width, double height)
{
    return "<a:xfrm>"
           + offsetAndExtent(emu(x), emu(y), std::max(emu(width), kMinShapeExtent),
                             std::max(emu(height), kMinShapeExtent))
           + "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>";
}

// Keeps the sz attribute within the range the schema allows, since a value outside it makes the
// slide invalid.
int64_t runSize(int64_t hundredths)
{
    return std::clamp(hundredths, kMinRunSize, kMaxRunSize);
}

std::string solidFill(const std::string& color)
{
    return "<a:solidFill><a:srgbClr val=\"" + color + "\"/></a:solidFill>";
}

// Names the same font for Latin and East Asian characters, so mixed text doesn't fall back to the
// theme's font for one of them. The elements must stay in the order latin, ea, cs, which the
// schema fixes.
std::string typefaces(const std::string& font, bool complexScript)
{
    const std::string face = "typeface=\"" + xmlEscapeText(font) + "\"/>";
    std::string xml = "<a:latin " + face + "<a:ea " + face;
    if (complexScript)
        xml += "<a:cs " + face;
    return xml;
}

std::string emphasis(bool bold, bool italic)
{
    return std::string(bold ? " b=\"1\"" : "") + (italic ? " i=\"1\"" : "");
}

// A run's text; lines of a multi-line text are kept apart by line breaks,
// each under the same run properties.
std::string runsOfText(const std::string& runProperties, const std::string& text)
{
    std::string xml;
    std::size_t start = 0;
    // The loop ends after the piece that has no newline behind it, so empty text still gives one
    // empty run and "a\n\nb" gives a, break, empty run, break, b. The newline itself never reaches
    // the a:t element.
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        xml += "<a:r>" + runProperties + "<a:t>" + xmlEscapeText(line) + "</a:t></a:r>";
        if (end == std::string::npos)
            break;
        xml += "<a:br>" + runProperties + "</a:br>";
        start = end + 1;
    }
    return xml;
}

// One-point solid black lines for the four sides. Their order, left, right, top, bottom, is the
// schema's, and they must come before the cell's fill.
std::string cellBorders()
{
    std::string xml;
    for (const char* side : {"lnL", "lnR", "lnT", "lnB"})
        xml += std::string("<a:") + side + " w=\"12700\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\">" + solidFill("000000")
               + "<a:prstDash val=\"solid\"/></a:" + side + ">";
    return xml;
}

// Font sizes are in half points, so times 50 gives hundredths of a point: 24 becomes 1200, which
// is 12 points. Anything below 8 points, an unset size of 0 included, is written as 10.5 points:
// 15 gives 750 and so 1050, while 16 gives 800 and stays.
int64_t cellTextSize(const TableCell& cell)
{
    const int64_t size = int64_t(cell.fontSize) * 50;
    return runSize(size < 800 ? 1050 : size);
}

// What the cells of a table share: the text size of an empty cell (the
// smallest of the table's texts, so an empty paragraph never makes a row
// taller than its text does) and the rows' heights in EMU.
struct TableLayout {
    int64_t emptyTextSize = 1050;
    std::vector<int64_t> rowHeights;
};

TableLayout tableLayout(const DetectedTable& table)
{
    TableLayout layout;
    bool found = false;
    for (const TableCell& cell : table.cells) {
        if (cell.text.empty())
            continue;
        // The first text replaces the default instead of being compared with it; otherwise a table
        // set wholly in 14 points would keep 10.5 for its empty cells.
        layout.emptyTextSize = found ? std::min(layout.emptyTextSize, cellTextSize(cell)) : cellTextSize(cell);
        found = true;
    }
    // A row without a recorded height takes an equal share of the table's height. The division
    // relies on the caller having turned away tables with no rows.
    for (int r = 0; r < table.rows; ++r)
        layout.rowHeights.push_back(
            emu(r < int(table.rowHeights.size()) ? table.rowHeights[std::size_t(r)] : table.height / table.rows));
    return layout;
}

// The cell's margins. The top and bottom ones shrink, down to none, where
// the row is too low for the text between them: a presentation program grows
// such a row, and the table then runs over what lies below it on the page.
std::string cellProperties(const DetectedTable& table, int64_t height, int lines, int64_t textSize)
{
    // Estimated text height in EMU, at 1.2 times the font size per line. One line of 10.5 points
    // needs about 160020; in a row of 15 points, 190500 EMU, that leaves margins of about 15240
    // each, and in a row of 12 points the difference is negative and the margins become 0. The
    // upper bound of 45720 is 3.6 points.
    const int64_t line = int64_t(double(textSize) / 100.0 * 1.2 * 12700.0) * std::max(lines, 1);
    const int64_t vertical = std::clamp<int64_t>((height - line) / 2, 0, 45720);
    std::string xml = "<a:tcPr marL=\"91440\" marR=\"91440\" marT=\"" + num(vertical) + "\" marB=\"" + num(vertical)
                      + "\">";
    if (table.hasBorders)
        xml += cellBorders();
    return xml + solidFill("FFFFFF") + "</a:tcPr>";
}

// Gives the paragraph's end mark an explicit size. In an empty cell this mark alone sets the line
// height, so without it the program's larger default size could stretch the row.
std::string endOfParagraph(int64_t textSize)
{
    return "<a:endParaRPr lang=\"zh-CN\" sz=\"" + num(textSize) + "\" dirty=\"0\"/>";
}

// Writes the cell at grid position r, c. `index` points into the table's cells, and a negative one
// means that no cell covers the position. Covered positions still need an a:tc of their own,
// because a row must hold as many cells as the grid has columns.
std::string cellXml(const DetectedTable& table, const TableLayout& layout, int index, int r, int c)
{
    const int64_t rowHeight = layout.rowHeights[std::size_t(r)];
    if (index < 0)
        return "<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p>" + endOfParagraph(layout.emptyTextSize)
               + "</a:p></a:txBody>" + cellProperties(table, rowHeight, 1, layout.emptyTextSize) + "</a:tc>";
    const TableCell& cell = table.cells[std::size_t(index)];
    // A merged cell's text and spans belong to its top left position; the other positions it
    // covers are written with an empty paragraph and a merge mark.
    const bool origin = r == cell.row && c == cell.col;
    std::string xml = "<a:tc";
    if (origin) {
        if (cell.rowSpan > 1)
            xml += " rowSpan=\"" + std::to_string(cell.rowSpan) + "\"";
        if (cell.colSpan > 1)
            xml += " gridSpan=\"" + std::to_string(cell.colSpan) + "\"";
    } else if (r == cell.row) {
        xml += " hMerge=\"1\"";
    } else {
        xml += " vMerge=\"1\"";
    }
    xml += "><a:txBody><a:bodyPr/><a:lstStyle/><a:p>";
    const bool hasText = origin && !cell.text.empty();
    const int64_t size = hasText ? cellTextSize(cell) : layout.emptyTextSize;
    if (hasText) {
        const std::string properties = "<a:rPr lang=\"zh-CN\" sz=\"" + num(size) + "\"" + emphasis(cell.bold, cell.italic)
                                       + " dirty=\"0\">" + solidFill("000000")
                                       + typefaces(cell.fontName.empty() ? "SimSun" : cell.fontName, false)
                                       + "</a:rPr>";
        xml += runsOfText(properties, cell.text);
    }
    // Height of the whole span, cut off at the table's last row, so that text in a merged cell is
    // measured against all the rows it may fill. A cell over two rows of 12 points has 24 points
    // for its lines. The lower bounds keep a span of 0 at one row and a negative row number from
    // indexing before the first height.
    int64_t height = 0;
    for (int k = cell.row; k < cell.row + std::max(cell.rowSpan, 1) && k < table.rows; ++k)
        height += layout.rowHeights[std::size_t(std::max(k, 0))];
    const int lines = hasText ? int(std::count(cell.text.begin(), cell.text.end(), '\n')) + 1 : 1;
    xml += endOfParagraph(size) + "</a:p></a:txBody>" + cellProperties(table, origin ? height : rowHeight, lines, size)
           + "</a:tc>";
    return xml;
}

// Works on its own copy, so the caller's table stays in page coordinates. Row heights, column
// widths and font sizes shrink or grow with the frame; if one were left out, the grid or the text
// would no longer match it. Sizes round to whole half points and never reach 0.
DetectedTable placedTable(DetectedTable table, const SlideGeometry& g)
{
    const double scale = g.scale;
    if (scale == 1.0 && g.offsetX == 0 && g.offsetY == 0)
        return table;
    table.x = scale * table.x + g.offsetX;
    table.y = scale * table.y + g.offsetY;
    table.width *= scale;
    table.height *= scale;
    for (double& h : table.rowHeights)
        h *= scale;
    for (double& w : table.colWidths)
        w *= scale;
    for (TableCell& cell : table.cells)
        cell.fontSize = std::max(1, int(std::lround(cell.fontSize * scale)));
    return table;
}

// Size of a run that has none recorded, in half points: 10.5 points, the same as the default in
// table cells.
constexpr int kDefaultHalfPoints = 21;
// Factor for the line length of a wrapping paragraph: 2 percent more, so a box 400 points wide
// becomes 408.
constexpr double kParagraphSpare = 1.02;

// Leaves p:sp and p:txBody open. The caller adds the body properties, the list style and the
// opening a:p, in that order, and textBoxClosing ends the paragraph along with the shape.
std::string textBoxOpening(double x, double y, double width, double height, int shapeId)
{
    const std::string id = std::to_string(shapeId);
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + id + "\" name=\"TextBox" + id
           + "\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/></p:nvSpPr><p:spPr>" + shapeTransform(x, y, width, height)
           + "<a:noFill/></p:spPr><p:txBody>";
}

// The insets are zero because the box is the text's own rectangle on the page; the format's
// default insets would shift the text and narrow its lines. Horizontal is the default direction,
// so it is not written.
std::string bodyProperties(const char* wrap, const char* direction)
{
    std::string xml = std::string("<a:bodyPr");
    if (std::string(direction) != "horz")
        xml += std::string(" vert=\"") + direction + "\"";
    return xml + " wrap=\"" + wrap + "\" lIns=\"0\" tIns=\"0\" rIns=\"0\" bIns=\"0\" rtlCol=\"0\" anchor=\"t\"/>";
}

std::string textBoxClosing()
{
    return "<a:endParaRPr lang=\"zh-CN\"/></a:p></p:txBody></p:sp>";
}

std::string textRunXml(const std::string& text, const std::string& fontName, int fontSize, bool bold, bool italic,
                       const std::string& color)
{
    std::string xml = "<a:r><a:rPr lang=\"zh-CN\" sz=\"" + num(runSize(int64_t(fontSize) * 50)) + "\""
                      + emphasis(bold, italic) + " dirty=\"0\">";
    // Black, an empty color and anything that is not a hex color write no fill, and the run then
    // takes the inherited text color. The check also keeps malformed values out of the srgbClr
    // attribute.
    if (!color.empty() && color != "000000" && isHexColor(color))
        xml += solidFill(color);
    return xml + typefaces(fontName, true) + "</a:rPr><a:t>" + xmlEscapeText(text) + "</a:t></a:r>";
}

std::string joinedText(const TextBlock& block)
{
    std::string text;
    for (const TextRun& run : block.runs)
        text += run.text;
    return text;
}

} // namespace

// Picks a slide size for a page and the scale that goes with it. A page whose longer side is too
// large shrinks; one whose shorter side is too small grows, but no further than the longer side
// allows. Sides count as at least one point, which keeps the divisions away from zero.
SlideGeometry slideGeometryForPage(double widthPoints, double heightPoints)
{
    const double width = std::max(widthPoints, 1.0) * 12700.0;
    const double height = std::max(heightPoints, 1.0) * 12700.0;
    const double longest = std::max(width, height);
    const double shortest = std::min(width, height);
    SlideGeometry geometry;
    if (longest > double(kMaxSlideSide))
        geometry.scale = double(kMaxSlideSide) / longest;
    else if (shortest < double(kMinSlideSide))
        geometry.scale = std::min(double(kMinSlideSide) / shortest, double(kMaxSlideSide) / longest);
    // For a very long, narrow page no single scale brings both sides into range, so the short side
    // is raised to the minimum here and the slide ends up wider in proportion than the page. The
    // clamp also catches a side that truncation left just below the limit.
    geometry.cx = std::clamp(static_cast<int64_t>(width * geometry.scale), kMinSlideSide, kMaxSlideSide);
    geometry.cy = std::clamp(static_cast<int64_t>(height * geometry.scale), kMinSlideSide, kMaxSlideSide);
    return geometry;
}

SlideGeometry fitPageToSlide(double widthPoints, double heightPoints, int64_t cx, int64_t cy)
{
    SlideGeometry geometry{cx, cy, 1.0, 0, 0};
    const double width = std::max(widthPoints, 1.0) * 12700.0;
    const double height = std::max(heightPoints, 1.0) * 12700.0;
    // Within a point of the slide's size counts as the same size.
    if (std::abs(width - double(cx)) <= 12700.0 && std::abs(height - double(cy)) <= 12700.0)
        return geometry;
    geometry.scale = std::min(double(cx) / width, double(cy) / height);
    // Half of the space left over, converted back from EMU to points, because the offsets are
    // added to coordinates before emu runs.
    geometry.offsetX = (double(cx) - width * geometry.scale) / 2.0 / 12700.0;
    geometry.offsetY = (double(cy) - height * geometry.scale) / 2.0 / 12700.0;
    return geometry;
}

// Expects slide points, already scaled and moved. The relationship id must be one that the slide's
// own relationships define, or the picture can't be resolved.
std::string buildPictureXml(double x, double y, double width, double height, const std::string& relId, int shapeId)
{
    const std::string id = std::to_string(shapeId);
    return "<p:pic><p:nvPicPr><p:cNvPr id=\"" + id + "\" name=\"Picture" + id
           + "\"/><p:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></p:cNvPicPr><p:nvPr/></p:nvPicPr>"
             "<p:blipFill><a:blip r:embed=\""
           + xmlEscapeText(relId) + "\"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>"
           + shapeTransform(x, y, width, height) + "</p:spPr></p:pic>";
}

std::string buildTextBoxXml(double x, double y, double width, double height, const std::string& text,
                            const std::string& fontName, int fontSize, bool bold, bool italic,
                            const std::string& color, int shapeId)
{
    // A text rectangle is one line of the page. Wrapped at the box's width,
    // a substitute font only a little wider breaks its words apart; grown to
    // fit its text, the box moves its left edge.
    return textBoxOpening(x, y, width, height, shapeId) + bodyProperties("none", "horz") + "<a:lstStyle/><a:p>"
           + textRunXml(text, fontName, fontSize, bold, italic, color) + textBoxClosing();
}

// Takes the block in page points and applies the geometry itself, unlike the picture and table
// builders. Returns an empty string when no run has text.
std::string buildTextBlockBoxXml(const TextBlock& block, const SlideGeometry& geometry, int shapeId)
{
    const double s = geometry.scale;
    std::string runs;
    int largest = 0;
    for (const TextRun& run : block.runs) {
        if (run.text.empty())
            continue;
        // Sizes are scaled here, so `largest` below is already a slide size, to be compared with
        // the scaled box.
        int size = run.fontSize >= 1 ? run.fontSize : kDefaultHalfPoints;
        if (s != 1.0)
            size = std::max(1, int(std::lround(size * s)));
        largest = std::max(largest, size);
        runs += textRunXml(run.text, run.fontName.empty() ? "SimSun" : run.fontName, size, run.bold, run.italic,
                           run.color);
    }
    if (runs.empty())
        return {};
    // A line keeps to one line whatever the substitute font's width; a
    // paragraph wraps at its box's width, with a little to spare for a
    // wider font. The box of turned text is the one on the page.
    const bool turned = block.quarterTurns == 1 || block.quarterTurns == 3;
    // Extent of the block across its lines: the height, or the width for text turned by a quarter.
    const double across = turned ? block.width : block.height;
    // `largest` is in half points, hence the division by 2. With 12-point text the limit is 1.7 *
    // 12 = 20.4 points: a block 14.4 high is one line, while two lines at 28.8 wrap.
    const bool oneLine = largest > 0 && across * s < 1.7 * largest / 2.0;
    double width = s * block.width;
    double height = s * block.height;
    // The spare room goes along the lines, which run down the page in turned text, so there the
    // height grows.
    if (!oneLine)
        (turned ? height : width) *= kParagraphSpare;
    return textBoxOpening(s * block.x + geometry.offsetX, s * block.y + geometry.offsetY, width, height, shapeId)
           + bodyProperties(oneLine ? "none" : "square", textBoxDirection(block)) + "<a:lstStyle/><a:p>" + runs
           + textBoxClosing();
}

// Expects a table already placed in slide points. The id is used up only if the result is not
// empty.
std::string buildTableGraphicFrameXml(const DetectedTable& table, int shapeId)
{
    // A DrawingML table needs a grid; a record without rows or columns
    // writes nothing.
    if (table.rows <= 0 || table.cols <= 0)
        return {};
    const int64_t x = emu(table.x);
    const int64_t y = emu(table.y);
    const int64_t cx = emu(table.width);
    const int64_t cy = emu(table.height);
    qDebug() << "[PptxConverter] Table EMU: x=" << x << "y=" << y << "w=" << cx << "h=" << cy;

    const std::string id = std::to_string(shapeId);
    std::string xml = "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"" + id + "\" name=\"Table" + id
                      + "\"/><p:cNvGraphicFramePr><a:graphicFrameLocks noGrp=\"1\"/></p:cNvGraphicFramePr><p:nvPr/>"
                        "</p:nvGraphicFramePr><p:xfrm>"
                      + offsetAndExtent(x, y, cx, cy) + "</p:xfrm><a:graphic><a:graphicData uri=\""
                      + OoxmlNames::kNsDrawingTable + "\"><a:tbl><a:tblPr firstRow=\"0\" bandRow=\"0\"/><a:tblGrid>";
    // Recorded widths are used as a set or not at all: with fewer widths than columns, every
    // column gets an equal share, since mixing the two could miss the table's width.
    const bool widthsComplete = int(table.colWidths.size()) >= table.cols;
    for (int c = 0; c < table.cols; ++c) {
        const double width = widthsComplete ? table.colWidths[std::size_t(c)] : table.width / table.cols;
        xml += "<a:gridCol w=\"" + num(emu(width)) + "\"/>";
    }
    xml += "</a:tblGrid>";

    // Row-major grid, one entry per position, holding the index of the cell that covers it or a
    // negative number.
    const std::vector<int> grid = tableOccupancy(table);
    const TableLayout layout = tableLayout(table);
    for (int r = 0; r < table.rows; ++r) {
        xml += "<a:tr h=\"" + num(layout.rowHeights[std::size_t(r)]) + "\">";
        for (int c = 0; c < table.cols; ++c)
            xml += cellXml(table, layout, grid[std::size_t(r) * std::size_t(table.cols) + std::size_t(c)], r, c);
        xml += "</a:tr>";
    }
    xml += "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>";
    return xml;
}

// Assembles the slide's XML between the frame's opening and closing. Shape ids start at the first
// one the frame leaves free and must be unique within the slide, so a new kind of shape has to
// draw from the same counter.
std::string buildPageSlideXml(const PdfPageModel& page, const std::vector<SlidePicture>& pictures,
                              const std::vector<DetectedTable>& tables, const SlideGeometry& geometry,
                              const HeaderFooterInfo& headerFooter)
{
    const double s = geometry.scale;
    std::string xml = slideFrameOpening(geometry.cx, geometry.cy);
    int shapeId = kFirstSlideShapeId;

    for (const SlidePicture& picture : pictures)
        xml += buildPictureXml(s * picture.x + geometry.offsetX, s * picture.y + geometry.offsetY, s * picture.width,
                               s * picture.height, picture.relId, shapeId++);

    std::vector<DetectedTable> written;
    for (const DetectedTable& table : tables) {
        qDebug() << "[PptxConverter] Adding table:" << table.rows << "x" << table.cols << "at (" << table.x << ","
                 << table.y << ")";
        // The frame is built from the placed copy, while `written` keeps the table in page
        // coordinates, the system in which the page's text blocks are still expressed.
        const std::string frame = buildTableGraphicFrameXml(placedTable(table, geometry), shapeId);
        if (frame.empty())
            continue;
        xml += frame;
        ++shapeId;
        written.push_back(table);
    }

    // Text boxes are requested with just the tables that got a frame, so a table that wrote
    // nothing is not counted as present on the slide.
    for (const TextBlock& block : pageTextBoxes(page, written)) {
        // The test uses the block's unscaled position and the page's own height, so it must come
        // before any mapping to the slide.
        if (headerFooter.isHeaderFooterAt(joinedText(block), block.y, block.y + block.height, page.height()))
            continue;
        const std::string box = buildTextBlockBoxXml(block, geometry, shapeId);
        if (box.empty())
            continue;
        xml += box;
        ++shapeId;
    }
    xml += slideFrameClosing();
    return xml;
}

} // namespace Varnethert
