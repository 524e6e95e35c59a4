/*
 * Builds the parts' XML by joining strings, from cell level helpers up to whole documents. A
 * worksheet names a cell format by its bare index in cellXfs, so styleIndex,
 * SpreadsheetNumberFormats::styleIndexOf and the loops of buildStylesXml must keep to one
 * numbering and change together. For the same reason buildWorksheetXml and buildStylesXml need the
 * same registered formats. Numbers go through std::to_chars, which ignores the locale; a decimal
 * comma would make the XML unreadable as numbers.
 */
#include "ooxml/spreadsheet_part_texts.h"

#include "ooxml/ooxml_names.h"
#include "ooxml/xml_escape_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

namespace {

const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Puts the value in as it stands, so callers pass text from outside through xmlEscapeText first.
std::string attr(const char* name, const std::string& value)
{
    return std::string(" ") + name + "=\"" + value + "\"";
}

bool hasEdgeSpace(const std::string& text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    return !text.empty() && (isSpace(text.front()) || isSpace(text.back()));
}

// A `t` element; readers trim edge white space unless told to keep it.
std::string textElement(const std::string& text)
{
    return std::string(hasEdgeSpace(text) ? "<t xml:space=\"preserve\">" : "<t>") + xmlEscapeText(text) + "</t>";
}

bool insideGrid(int row, int col)
{
    return row >= 0 && row < SpreadsheetParts::kMaxRows && col >= 0 && col < SpreadsheetParts::kMaxColumns;
}

int styleIndex(const PdfXlsxCell& cell, const SpreadsheetNumberFormats& formats)
{
    // The same test as in addFormatsOf, which registers the codes. A code that was not registered
    // gives -1 and falls through to the format of the cell's kind.
    if (cell.kind != CellValueKind::Text && !cell.numberFormat.empty()) {
        if (const int index = formats.styleIndexOf(cell.numberFormat, cell.bold, cell.italic); index >= 0)
            return index;
    }
    // Bold italic Percent gives 10 + 5 + 2 = 17. The clamp keeps an unknown kind inside its font's
    // block of five; without it, kind 5 in plain would land on bold Text.
    return (cell.italic ? 10 : 0) + (cell.bold ? 5 : 0) + std::clamp(cell.kind, 0, 4);
}

std::string cellXml(const PdfXlsxCell& cell, const SpreadsheetNumberFormats& formats)
{
    // A v element has no numeric form for infinity or NaN, so such a cell shows its text instead.
    // The copy is turned into a Text cell as well, so that styleIndex does not pick a number
    // format for it.
    const bool asText = cell.kind == CellValueKind::Text || !std::isfinite(cell.value);
    PdfXlsxCell shown = cell;
    if (asText)
        shown.kind = CellValueKind::Text;
    // References count rows from 1: row 0, column 27 becomes "AB1".
    std::string xml = "<c" + attr("r", columnLetters(cell.col) + std::to_string(cell.row + 1));
    // Format 0 is what a cell without an s attribute has, so plain text cells leave it out.
    if (const int s = styleIndex(shown, formats); s != 0)
        xml += attr("s", std::to_string(s));
    if (asText)
        return xml + " t=\"inlineStr\"><is>" + textElement(cell.text) + "</is></c>";
    return xml + "><v>" + shortestNumberText(cell.value) + "</v></c>";
}

// Row index -> cells of that row in column order; the first cell added at a
// place wins, as a sheet cannot hold two cells with one reference.
std::map<int, std::vector<const PdfXlsxCell*>> rowsOf(const PdfXlsxSheet& sheet)
{
    // The pointers refer into sheet.cells, so the result must not outlive the sheet or a change to
    // its cells.
    std::map<int, std::vector<const PdfXlsxCell*>> rows;
    std::set<std::pair<int, int>> taken;
    for (const PdfXlsxCell& cell : sheet.cells) {
        // The grid test comes first, so a cell outside the grid never claims a place; insert
        // reports false for a place already taken.
        if (insideGrid(cell.row, cell.col) && taken.insert({cell.row, cell.col}).second)
            rows[cell.row].push_back(&cell);
    }
    for (auto& [row, cells] : rows) {
        std::stable_sort(cells.begin(), cells.end(),
                         [](const PdfXlsxCell* a, const PdfXlsxCell* b) { return a->col < b->col; });
    }
    return rows;
}

std::string colsXml(const std::map<int, double>& widths)
{
    std::string xml;
    for (const auto& [col, width] : widths) {
        if (col < 0 || col >= SpreadsheetParts::kMaxColumns || !std::isfinite(width))
            continue;
        const std::string n = std::to_string(col + 1);
        xml += "<col" + attr("min", n) + attr("max", n) + attr("width", fixedSixDecimals(width))
               + " customWidth=\"1\"/>";
    }
    // The schema wants at least one col inside cols, so without usable widths the element is left
    // out altogether. mergeCellsXml does the same for its ranges.
    return xml.empty() ? xml : "<cols>" + xml + "</cols>";
}

std::string mergeCellsXml(const std::vector<std::string>& ranges)
{
    if (ranges.empty())
        return {};
    std::string xml = "<mergeCells" + attr("count", std::to_string(ranges.size())) + ">";
    for (const std::string& range : ranges)
        xml += "<mergeCell" + attr("ref", xmlEscapeText(range)) + "/>";
    return xml + "</mergeCells>";
}

std::string rootOpening(const char* element, bool withRelationships)
{
    std::string xml = std::string(kDeclaration) + "<" + element + attr("xmlns", OoxmlNames::kNsSpreadsheetMain);
    if (withRelationships)
        xml += attr("xmlns:r", OoxmlNames::kNsRelationships);
    return xml + ">";
}

std::string cellFormatXml(const std::string& numFmtId, int font)
{
    return "<xf" + attr("numFmtId", numFmtId) + attr("fontId", std::to_string(font))
           + " fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\" applyFont=\"1\"/>";
}

// The codes that are not built in, each under its id.
std::string numFmtsXml(const SpreadsheetNumberFormats& formats)
{
    std::string xml;
    int count = 0;
    for (std::size_t i = 0; i < formats.codes().size(); ++i) {
        const std::string& code = formats.codes()[i];
        if (SpreadsheetNumberFormats::builtInId(code) >= 0)
            continue;
        xml += "<numFmt" + attr("numFmtId", std::to_string(formats.numFmtIdOf(i)))
               + attr("formatCode", xmlEscapeText(code)) + "/>";
        // Counted here rather than taken from codes().size(), since built-in codes are skipped and
        // the count attribute should match the elements written.
        ++count;
    }
    return count == 0 ? xml : "<numFmts" + attr("count", std::to_string(count)) + ">" + xml + "</numFmts>";
}

} // namespace

std::string shortestNumberText(double value)
{
    if (!std::isfinite(value))
        return "0";
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code needs no test.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string fixedSixDecimals(double value)
{
    // The largest double has 309 digits before the point; with sign, point and six decimals that
    // makes 317 characters. Callers here test for finite values first, as to_chars would write the
    // words inf or nan.
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return result.ec == std::errc() ? std::string(text, result.ptr) : std::string("0.000000");
}

std::string columnLetters(int index)
{
    if (index < 0)
        return {};
    std::string letters;
    // Letters count from 1 with no zero digit, hence the n - 1 in both places. Index 26 starts at
    // n = 27: 26 % 26 gives 'A', n becomes 1 and gives another 'A', then 0 ends the loop with
    // "AA". The 64-bit n keeps the + 1 from overflowing for the largest int.
    for (int64_t n = int64_t(index) + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    return letters;
}

std::string buildWorksheetXml(const PdfXlsxSheet& sheet, const SpreadsheetNumberFormats& formats)
{
    std::string xml = rootOpening("worksheet", true);
    // The schema fixes the order of the children: cols, then sheetData, then mergeCells. Excel
    // reports a file as damaged when they are swapped.
    xml += colsXml(sheet.columnWidths);
    xml += "<sheetData>";
    for (const auto& [row, cells] : rowsOf(sheet)) {
        xml += "<row" + attr("r", std::to_string(row + 1));
        if (const auto height = sheet.rowHeights.find(row);
            height != sheet.rowHeights.end() && std::isfinite(height->second))
            xml += attr("ht", fixedSixDecimals(height->second)) + " customHeight=\"1\"";
        xml += ">";
        for (const PdfXlsxCell* cell : cells)
            xml += cellXml(*cell, formats);
        xml += "</row>";
    }
    xml += "</sheetData>";
    xml += mergeCellsXml(sheet.mergeRanges);
    return xml + "</worksheet>";
}

std::string buildStylesXml(const SpreadsheetNumberFormats& formats)
{
    // The position is the font id, 2 * italic + bold, as fontOf and styleIndex reckon it.
    static const char* const kFontFaces[] = {"", "<b/>", "<i/>", "<b/><i/>"};
    // In the order of CellValueKind, so that the kind can serve as the offset; a new kind needs a
    // slot here and a larger kKindStyleCount.
    static const char* const kSlotFormats[] = {"0", "14", "10", "1", "4"};
    std::string xml = rootOpening("styleSheet", false);
    xml += numFmtsXml(formats);
    xml += "<fonts count=\"4\">";
    for (const char* face : kFontFaces)
        xml += std::string("<font>") + face
               + "<sz val=\"11\"/><name val=\"SimSun\"/><family val=\"2\"/><charset val=\"134\"/></font>";
    xml += "</fonts>";
    // Excel reserves the first two fills for none and gray125, so both are written although the
    // cell formats use fill 0 alone.
    xml += "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
           "<fill><patternFill patternType=\"gray125\"/></fill></fills>";
    xml += "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>";
    xml += "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>";
    const std::size_t styleCount = SpreadsheetNumberFormats::kKindStyleCount + 4 * formats.codes().size();
    xml += "<cellXfs" + attr("count", std::to_string(styleCount)) + ">";
    // Font outside, kind inside, which puts a format at 5 * font + kind: italic Integer is 5 * 2 +
    // 3 = 13.
    for (int font = 0; font < 4; ++font)
        for (const char* format : kSlotFormats)
            xml += cellFormatXml(format, font);
    // Here the code is the outer loop and the font the inner one, matching 20 + 4 * position +
    // font in styleIndexOf.
    for (std::size_t i = 0; i < formats.codes().size(); ++i)
        for (int font = 0; font < 4; ++font)
            xml += cellFormatXml(std::to_string(formats.numFmtIdOf(i)), font);
    xml += "</cellXfs>";
    xml += "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>";
    return xml + "</styleSheet>";
}

std::string buildSharedStringsXml(const std::vector<std::string>& strings)
{
    const std::string count = std::to_string(strings.size());
    std::string xml = std::string(kDeclaration) + "<sst" + attr("xmlns", OoxmlNames::kNsSpreadsheetMain)
                      + attr("count", count) + attr("uniqueCount", count) + ">";
    // Repeated strings are not merged, so a string's index in the table equals its index in the
    // vector.
    for (const std::string& text : strings)
        xml += "<si>" + textElement(text) + "</si>";
    return xml + "</sst>";
}

std::string buildWorkbookXml(const std::vector<WorkbookSheetEntry>& sheets)
{
    std::string xml = rootOpening("workbook", true) + "<sheets>";
    // The sheetId is the position counted from 1, while r:id must equal the relationship id under
    // which the package lists the worksheet part.
    for (size_t i = 0; i < sheets.size(); ++i)
        xml += "<sheet" + attr("name", xmlEscapeText(sheets[i].first)) + attr("sheetId", std::to_string(i + 1))
               + attr("r:id", xmlEscapeText(sheets[i].second)) + "/>";
    return xml + "</sheets></workbook>";
}
