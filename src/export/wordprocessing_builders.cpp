/*
 * Assembles WordprocessingML as strings: runs, tables and section properties for text in the flow,
 * and text boxes and pictures anchored at page coordinates. Lengths arrive in points and leave as
 * twips for Word's own elements or as EMU for drawings. Anchored objects share one opening and one
 * closing fragment, with the shape or picture written in between. The functions keep no state: the
 * caller hands out drawing ids and joins the fragments between docxDocumentOpening and
 * kDocxDocumentClosing. The prefixes w, wp and r are used without being declared in the fragments,
 * so they resolve only inside that opening.
 */
#include "export/wordprocessing_builders.h"

#include "export/page_text_boxes.h"
#include "export/table_occupancy.h"
#include "ooxml/ooxml_names.h"
#include "ooxml/xml_escape_text.h"
#include "pdf/font_names.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Varnethert {

namespace {

// Scaled points to twips and EMU, truncated toward zero.
int64_t twips(double scaledPoints)
{
    // A twip is a twentieth of a point: 72.04 points are 1440.8 twips and are written as 1440.
    return static_cast<int64_t>(scaledPoints * 20.0);
}

int64_t emu(double scaledPoints)
{
    return static_cast<int64_t>(scaledPoints * 12700.0);
}

// Font sizes are half-points, so 21 means 10.5 pt. The scaled size is rounded to the nearest
// half-point (18 x 0.75 = 13.5 becomes 14) and kept at 1 or more, so a tiny or zero size never
// writes a w:sz of 0.
int scaledHalfPoints(int fontSize, double scale)
{
    return std::max(1, static_cast<int>(fontSize * scale + 0.5));
}

std::string num(int64_t value)
{
    return std::to_string(value);
}

// The result begins with a space, so calls can be chained straight after an element name. The
// value goes in as it is; text taken from the page has to pass through xmlEscapeText first, as
// fontAttributes does.
std::string attr(const char* name, const std::string& value)
{
    return std::string(" ") + name + "=\"" + value + "\"";
}

// The frame shared by text boxes and pictures, up to wp:docPr included.
std::string anchorOpening(int drawingId, bool behindText, int64_t x, int64_t y, int64_t cx, int64_t cy,
                          const char* namePrefix)
{
    const std::string id = std::to_string(drawingId);
    // The drawing id doubles as stacking order: where objects of the same layer overlap, the one
    // with the higher id lies on top. behindDoc puts pictures under the body text, while text
    // boxes stay in front of it.
    std::string xml = "<w:r><w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\""
                      " relativeHeight=\"" + id + "\" behindDoc=\"" + (behindText ? "1" : "0") + "\""
                      " locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\">";
    // The schema requires this element, but with the attribute simplePos="0" Word ignores it and
    // uses positionH and positionV.
    xml += "<wp:simplePos x=\"0\" y=\"0\"/>";
    // Offsets count from the page's edge, not from its margins, so the margin given to
    // buildSectPrXml does not move anchored objects.
    xml += "<wp:positionH relativeFrom=\"page\"><wp:posOffset>" + num(x) + "</wp:posOffset></wp:positionH>";
    xml += "<wp:positionV relativeFrom=\"page\"><wp:posOffset>" + num(y) + "</wp:posOffset></wp:positionV>";
    xml += "<wp:extent cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\"/>";
    xml += "<wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/><wp:wrapNone/>";
    xml += "<wp:docPr id=\"" + id + "\" name=\"" + namePrefix + id + "\"/>";
    return xml;
}

// Closes what anchorOpening leaves open and also the a:graphic and a:graphicData that the caller
// opens after it.
const char* const kAnchorClosing = "</a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";

std::string paragraphOf(const std::string& run)
{
    return "<w:p>" + run + "</w:p>";
}

// Whether the block's text fits on one line of its largest size: such a box
// must not wrap (a page number "2/9" would break at its slash).
bool singleLine(const TextBlock& block)
{
    // Run sizes are half-points and the height is in points, hence the division by 2. With a
    // largest size of 24 (12 pt) the limit is 20.4 pt: a box 14 pt high is one line, a box 28 pt
    // high is not. Without a positive size the answer is false and the box wraps.
    int largest = 0;
    for (const TextRun& run : block.runs)
        largest = std::max(largest, run.fontSize);
    return largest > 0 && block.height < 1.7 * largest / 2.0;
}

// The offset stays 0 because the anchor carries the position. The extent repeats the anchor's
// wp:extent, so callers pass the same cx and cy to both.
std::string shapeFrame(int64_t cx, int64_t cy)
{
    return "<a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" + num(cx) + "\" cy=\"" + num(cy)
           + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>";
}

// Word chooses the font by character: ascii and hAnsi serve Latin and similar text, eastAsia
// serves CJK characters.
std::string fontAttributes(const std::string& ascii, const std::string& eastAsia)
{
    return "<w:rFonts" + attr("w:ascii", xmlEscapeText(ascii)) + attr("w:hAnsi", xmlEscapeText(ascii))
           + attr("w:eastAsia", xmlEscapeText(eastAsia)) + "/>";
}

// The schema fixes this order of the border elements inside w:tblBorders.
const char* const kBorderNames[] = {"top", "left", "bottom", "right", "insideH", "insideV"};

std::string tableBorders()
{
    std::string xml = "<w:tblBorders>";
    for (const char* name : kBorderNames)
        xml += std::string("<w:") + name + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>";
    xml += "</w:tblBorders>";
    return xml;
}

// Writes the w:tc at grid position (r, c). A cell that spans downwards comes here again in the
// rows below: its text and the start of the merge go out only at its own row and column, the other
// calls write a bare w:vMerge that continues the merge.
std::string cellXml(const DetectedTable& table, const TableCell& cell, int r, int c, double scale)
{
    const bool origin = r == cell.row && c == cell.col;
    const int span = std::max(cell.colSpan, 1);
    double w = 0;
    // The cell's own width wins at its origin; otherwise the widths of the spanned columns are
    // added, stopping at the end of colWidths. For columns of 50, 60 and 70 points, a cell at
    // column 1 with colSpan 2 gets 130 points, which is 2600 twips at scale 1.
    if (origin && cell.width > 0) {
        w = cell.width;
    } else {
        for (int k = c; k < c + span && k < int(table.colWidths.size()); ++k)
            w += table.colWidths[size_t(k)];
    }
    if (w <= 0 && c < int(table.colWidths.size()))
        w = table.colWidths[size_t(c)];

    std::string xml = "<w:tc><w:tcPr><w:tcW w:w=\"" + num(twips(scale * w)) + "\" w:type=\"dxa\"/>";
    if (cell.colSpan > 1)
        xml += "<w:gridSpan w:val=\"" + std::to_string(span) + "\"/>";
    if (!origin)
        xml += "<w:vMerge/>";
    else if (cell.rowSpan > 1)
        xml += "<w:vMerge w:val=\"restart\"/>";
    // Text that runs up or down the page keeps its direction in the cell.
    if (cell.quarterTurns == 1)
        xml += "<w:textDirection w:val=\"btLr\"/>";
    else if (cell.quarterTurns == 3)
        xml += "<w:textDirection w:val=\"tbRl\"/>";
    xml += "<w:vAlign w:val=\"center\"/></w:tcPr><w:p>";
    // The text is written once, at the origin. The w:p around it is written in every case, because
    // Word treats a w:tc without a paragraph as damage.
    if (origin && !cell.text.empty()) {
        const std::string font = cell.fontName.empty() ? std::string("SimSun") : cell.fontName;
        xml += "<w:r><w:rPr>" + fontAttributes(font, font);
        if (cell.bold)
            xml += "<w:b/>";
        if (cell.italic)
            xml += "<w:i/>";
        const std::string size = std::to_string(scaledHalfPoints(cell.fontSize, scale));
        xml += "<w:sz w:val=\"" + size + "\"/><w:szCs w:val=\"" + size + "\"/>";
        xml += "</w:rPr><w:t xml:space=\"preserve\">" + xmlEscapeText(cell.text) + "</w:t></w:r>";
    }
    xml += "</w:p></w:tc>";
    return xml;
}

// The width a block's text needs in Word. Font sizes are rounded to half
// points, up as often as down, so the text can be wider than on the page by
// that rounding; the fonts Word substitutes are wider still. A line that
// wraps breaks a page number "2/9" in two: a single line gets an em to
// spare, a paragraph a few hundredths of its width.
double textBoxWidth(const TextBlock& block, double scale)
{
    // The largest growth that rounding gives a run, never below 1, so the box is not narrowed when
    // sizes round down. A size of 18 at scale 0.75 becomes 14 instead of 13.5, a factor of about
    // 1.037.
    double widest = 1.0;
    int largest = 0;
    for (const TextRun& run : block.runs) {
        // A size of zero would make the division below divide by zero.
        if (run.fontSize <= 0)
            continue;
        widest = std::max(widest, scaledHalfPoints(run.fontSize, scale) / (run.fontSize * scale));
        largest = std::max(largest, scaledHalfPoints(run.fontSize, scale));
    }
    constexpr double kParagraphSpare = 1.02;
    // Continuing with the factor 1.037, a block 100 points wide needs about 77.8 points. As a
    // single line it gets 14 / 2 = 7 points more, since half of a half-point size is one em in
    // points; as a paragraph it gets 2 %.
    const double width = scale * block.width * widest;
    return singleLine(block) ? width + largest / 2.0 : width * kParagraphSpare;
}

} // namespace

// The size is written as it stands, with no scaling and no lower limit, so a caller that scales
// the page has to scale the run first.
std::string buildRunXml(const TextRun& run)
{
    const std::string font = run.fontName.empty() ? std::string("SimSun") : run.fontName;
    // A Latin font often lacks CJK glyphs, so an East Asian run set in one names SimSun for those
    // characters and keeps its own font for the rest.
    const std::string eastAsian = (!run.eastAsian || isCjkFontName(font)) ? font : std::string("SimSun");
    // Run properties in the schema's order, which strict readers insist on.
    std::string xml = "<w:r><w:rPr>" + fontAttributes(font, eastAsian);
    if (run.bold)
        xml += "<w:b/>";
    if (run.italic)
        xml += "<w:i/>";
    // Black needs no element: text without w:color takes the automatic colour, which is black on a
    // light page.
    if (!run.color.empty() && run.color != "000000")
        xml += "<w:color w:val=\"" + xmlEscapeText(run.color) + "\"/>";
    const std::string size = std::to_string(run.fontSize);
    xml += "<w:sz w:val=\"" + size + "\"/><w:szCs w:val=\"" + size + "\"/>";
    // Without xml:space="preserve" Word drops blanks at the ends of a w:t, and the words of
    // neighbouring runs would run together.
    xml += "</w:rPr><w:t xml:space=\"preserve\">" + xmlEscapeText(run.text) + "</w:t></w:r>";
    return xml;
}

std::string buildTableXml(const DetectedTable& table, double scale, bool keepPageGeometry)
{
    // Word refuses a table without rows or columns; such a record writes only
    // the separating paragraph.
    if (table.rows <= 0 || table.cols <= 0)
        return "<w:p/>";

    std::string xml = "<w:tbl><w:tblPr>";
    // The lines are also written directly as w:tblBorders below, so they do not depend on a styles
    // part that defines TableGrid; kDocxFlowStylesXml does not.
    if (table.hasBorders)
        xml += "<w:tblStyle w:val=\"TableGrid\"/>";
    xml += "<w:tblW w:w=\"" + num(twips(scale * table.width)) + "\" w:type=\"dxa\"/>";
    if (table.hasBorders)
        xml += tableBorders();
    // Word's default cell margins (5.4 pt a side) would wrap text that fits
    // its column on the page.
    if (keepPageGeometry)
        xml += "<w:tblCellMar><w:left w:w=\"20\" w:type=\"dxa\"/><w:right w:w=\"20\" w:type=\"dxa\"/></w:tblCellMar>";
    xml += "</w:tblPr><w:tblGrid>";
    for (double width : table.colWidths)
        xml += "<w:gridCol w:w=\"" + num(twips(scale * width)) + "\"/>";
    xml += "</w:tblGrid>";

    const int rows = table.rows;
    const int cols = table.cols;
    // Rows and cols are at least 1 here, so the grid has exactly rows x cols entries and r * cols
    // + c finds position (r, c).
    const std::vector<int> grid = tableOccupancy(table);

    for (int r = 0; r < rows; ++r) {
        xml += "<w:tr>";
        // A row past the end of rowHeights gets no height and is sized by its content. The exact
        // rule holds a row at its height even when its text is taller.
        if (r < int(table.rowHeights.size()))
            xml += "<w:trPr><w:trHeight w:val=\"" + num(twips(scale * table.rowHeights[size_t(r)]))
                   + (keepPageGeometry ? "\" w:hRule=\"exact\"/></w:trPr>" : "\"/></w:trPr>");
        bool anyCell = false;
        for (int c = 0; c < cols;) {
            const int index = grid[size_t(r) * size_t(cols) + size_t(c)];
            if (index < 0) {
                ++c;
                continue;
            }
            const TableCell& cell = table.cells[size_t(index)];
            xml += cellXml(table, cell, r, c, scale);
            anyCell = true;
            // The gridSpan already takes up the spanned columns, so the walk jumps over them:
            // after a cell at column 1 with colSpan 3 it goes on at column 4. Stepping by one
            // would write the same cell again.
            c += std::max(cell.colSpan, 1);
        }
        if (!anyCell) {
            // A row must hold a cell; a row that no cell covers gets one
            // empty cell across the grid.
            xml += "<w:tc><w:tcPr><w:tcW w:w=\"" + num(twips(scale * table.width)) + "\" w:type=\"dxa\"/>";
            if (cols > 1)
                xml += "<w:gridSpan w:val=\"" + std::to_string(cols) + "\"/>";
            xml += "</w:tcPr><w:p/></w:tc>";
        }
        xml += "</w:tr>";
    }
    // Word joins two tables that follow each other directly; the empty paragraph keeps them apart.
    xml += "</w:tbl><w:p/>";
    return xml;
}

std::string buildAnchoredTextBoxXml(const TextBlock& block, int drawingId, double scale)
{
    return paragraphOf(buildAnchoredTextBoxRunXml(block, drawingId, scale));
}

std::string buildAnchoredTextBoxRunXml(const TextBlock& block, int drawingId, double scale)
{
    const int64_t x = emu(scale * block.x);
    const int64_t y = emu(scale * block.y);
    // One point (12700 EMU) is the least for either side, so a block without extent still has a
    // box.
    const int64_t cx = std::max<int64_t>(12700, emu(textBoxWidth(block, scale)));
    const int64_t cy = std::max<int64_t>(12700, emu(scale * block.height));

    std::string xml = anchorOpening(drawingId, false, x, y, cx, cy, "TextBox");
    xml += "<wp:cNvGraphicFramePr/>";
    // The wps prefix is declared on the shape itself, so the fragment resolves even when
    // docxDocumentOpening was called without word shapes.
    xml += std::string("<a:graphic xmlns:a=\"") + OoxmlNames::kNsDrawingMain + "\"><a:graphicData uri=\""
           + OoxmlNames::kNsWordShape + "\"><wps:wsp xmlns:wps=\"" + OoxmlNames::kNsWordShape + "\">";
    xml += "<wps:cNvSpPr txBox=\"1\"/><wps:spPr>" + shapeFrame(cx, cy)
           + "<a:noFill/><a:ln><a:noFill/></a:ln></wps:spPr><wps:txbx><w:txbxContent>";
    // A block is one paragraph whose runs change where the style changes
    // (a bold word, a coloured phrase): they share one paragraph, which Word
    // wraps at the box's width. A paragraph per run would put every styled
    // word on a line of its own.
    xml += "<w:p><w:pPr><w:spacing w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>";
    for (const TextRun& run : block.runs) {
        // buildRunXml writes sizes unscaled, so it gets a scaled copy and the block stays as it
        // was.
        TextRun scaled = run;
        scaled.fontSize = scaledHalfPoints(run.fontSize, scale);
        xml += buildRunXml(scaled);
    }
    xml += "</w:p>";
    xml += "</w:txbxContent></wps:txbx>";
    // Zero insets start the text at the block's corner instead of inside Word's default margins.
    // With spAutoFit the shape follows the height of its text, which matters when a substituted
    // font runs taller.
    xml += std::string("<wps:bodyPr rot=\"0\" vert=\"") + textBoxDirection(block) + "\" wrap=\""
           + (singleLine(block) ? "none" : "square")
           + "\" lIns=\"0\" tIns=\"0\" rIns=\"0\" bIns=\"0\" anchor=\"t\" anchorCtr=\"0\"><a:spAutoFit/></wps:bodyPr></wps:wsp>";
    xml += kAnchorClosing;
    return xml;
}

std::string buildAnchoredImageXml(const PlacedImage& image, int drawingId, double scale)
{
    return paragraphOf(buildAnchoredImageRunXml(image, drawingId, scale));
}

std::string buildAnchoredImageRunXml(const PlacedImage& image, int drawingId, double scale)
{
    // An extent cannot be negative; a degenerate box is written empty.
    const int64_t cx = std::max<int64_t>(0, image.cx >= 1 ? static_cast<int64_t>(double(image.cx) * scale)
                                                          : emu(scale * image.width));
    // A stored size of at least 1 is already in EMU and is only scaled; otherwise the size in
    // points is converted. With cy 0, height 10 and scale 0.5 the extent is 63500. Width and
    // height make this choice separately.
    const int64_t cy = std::max<int64_t>(0, image.cy >= 1 ? static_cast<int64_t>(double(image.cy) * scale)
                                                          : emu(scale * image.height));
    const int64_t x = emu(scale * image.x);
    const int64_t y = emu(scale * image.y);

    std::string xml = anchorOpening(drawingId, true, x, y, cx, cy, "Image");
    xml += std::string("<wp:cNvGraphicFramePr><a:graphicFrameLocks xmlns:a=\"") + OoxmlNames::kNsDrawingMain
           + "\" noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>";
    xml += std::string("<a:graphic xmlns:a=\"") + OoxmlNames::kNsDrawingMain + "\"><a:graphicData uri=\""
           + OoxmlNames::kNsPicture + "\"><pic:pic xmlns:pic=\"" + OoxmlNames::kNsPicture + "\">";
    xml += "<pic:nvPicPr><pic:cNvPr id=\"0\" name=\"\"/><pic:cNvPicPr/></pic:nvPicPr>";
    // The empty fillRect stretches the picture over the whole extent, so its proportions follow cx
    // and cy, not the image's own.
    xml += "<pic:blipFill><a:blip r:embed=\"" + xmlEscapeText(image.relId)
           + "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>";
    xml += "<pic:spPr>" + shapeFrame(cx, cy) + "</pic:spPr></pic:pic>";
    xml += kAnchorClosing;
    return xml;
}

std::string buildSectPrXml(double width, double height, int landscape, int margin)
{
    // The landscape flag adds only the orientation mark: width and height are written as given, so
    // they must already be turned. A page of 595 x 842 points gives 11900 x 16840 twips. The
    // margin also sets the header and footer distance.
    const std::string m = std::to_string(std::max(margin, 0));
    std::string xml = "<w:sectPr><w:pgSz w:w=\"" + num(static_cast<int64_t>(width * 20)) + "\" w:h=\""
                      + num(static_cast<int64_t>(height * 20)) + "\"";
    if (landscape == 1)
        xml += " w:orient=\"landscape\"";
    xml += "/><w:pgMar w:top=\"" + m + "\" w:right=\"" + m + "\" w:bottom=\"" + m + "\" w:left=\"" + m
           + "\" w:header=\"" + m + "\" w:footer=\"" + m + "\" w:gutter=\"0\"/></w:sectPr>";
    return xml;
}

// The font size of the paragraph mark is lowered to 1 pt along with the line height. Both
// arguments are inserted as finished XML without escaping, and sectPr has to follow w:rPr because
// the schema orders them so.
std::string buildHairlineParagraphXml(const std::string& content, const std::string& sectPr)
{
    return "<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"20\" w:lineRule=\"exact\"/>"
           "<w:rPr><w:sz w:val=\"2\"/><w:szCs w:val=\"2\"/></w:rPr>"
           + sectPr + "</w:pPr>" + content + "</w:p>";
}

// These macros expand to string literals that the compiler joins, so both style sheets are
// constants ready before any code runs. The default size 21 is 10.5 pt.
#define KM_DOC_DEFAULTS                                                                                            \
    "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"SimSun\" w:hAnsi=\"SimSun\" w:eastAsia=\"SimSun\"/>" \
    "<w:sz w:val=\"21\"/></w:rPr></w:rPrDefault></w:docDefaults>"
#define KM_STYLES_OPENING                                                                                          \
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"                                                                 \
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
// The side must be a string literal, since it is joined to its neighbours. The attributes match
// those of tableBorders, so styled and direct borders look alike.
#define KM_BORDER(side) "<w:" side " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"

const char* const kDocxFlowStylesXml = KM_STYLES_OPENING KM_DOC_DEFAULTS "</w:styles>\n";

const char* const kDocxLayoutStylesXml =
    KM_STYLES_OPENING KM_DOC_DEFAULTS
    "<w:style w:type=\"table\" w:styleId=\"TableGrid\"><w:name w:val=\"Table Grid\"/><w:tblPr><w:tblBorders>"
    KM_BORDER("top") KM_BORDER("left") KM_BORDER("bottom") KM_BORDER("right") KM_BORDER("insideH")
    KM_BORDER("insideV") "</w:tblBorders></w:tblPr></w:style></w:styles>\n";

const char* const kDocxDocumentClosing = "</w:body></w:document>";

std::string docxDocumentOpening(bool declareWordShapes)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:document";
    // attr supplies the leading space, so the declarations follow the open w:document tag
    // directly.
    xml += attr("xmlns:w", OoxmlNames::kNsWordMain);
    xml += attr("xmlns:r", OoxmlNames::kNsRelationships);
    xml += attr("xmlns:wp", OoxmlNames::kNsWordDrawing);
    xml += attr("xmlns:a", OoxmlNames::kNsDrawingMain);
    xml += attr("xmlns:pic", OoxmlNames::kNsPicture);
    if (declareWordShapes)
        xml += attr("xmlns:wps", OoxmlNames::kNsWordShape);
    xml += "><w:body>";
    return xml;
}

} // namespace Varnethert
