/*
 * Lays out a worksheet from top to bottom, with one row counter that both tables and text rows
 * advance. A table is classified as a whole before its cells are stored, because the reading of
 * commas and the header test depend on all its cells. Cells pass through a common step that also
 * collects the strings for the shared-string part. Table rectangles are kept beside the sheet, so
 * that a caller can test page positions against them with pointInAnyTable.
 */
#include "export/xlsx_sheet_builder.h"

#include "export/cell_value_classification.h"
#include "ooxml/spreadsheet_part_texts.h"

#include <algorithm>

namespace Varnethert {

namespace {

// Excel's column width unit is about seven points of the default font.
constexpr double kPointsPerWidthUnit = 7;
// Widths are in Excel's units and heights in points; 255 is the widest column Excel accepts.
constexpr double kMinColumnWidth = 8;
constexpr double kMaxColumnWidth = 255;
constexpr double kMinRowHeight = 15;

// Rows count from zero inside the builder and from one in a reference: row 4, column 0 is "A5".
std::string cellReference(int row, int col)
{
    return columnLetters(col) + std::to_string(row + 1);
}

// A first row of words above a body that is at least 70 % numbers is a
// header row.
bool looksLikeHeaderRow(const std::vector<PdfXlsxCell>& cells, int firstRow)
{
    // Any cell of the first row that is not text rules a header out. Blank body cells do not
    // count, and a body without filled cells gives false. In whole numbers, 7 numeric of 10 filled
    // passes (70 >= 70), while 2 of 3 fails (20 >= 21).
    int filled = 0;
    int numeric = 0;
    for (const PdfXlsxCell& cell : cells) {
        if (cell.row == firstRow) {
            if (cell.kind != CellValueKind::Text)
                return false;
            continue;
        }
        if (cell.text.empty())
            continue;
        ++filled;
        numeric += cell.kind != CellValueKind::Text;
    }
    return filled > 0 && 10 * numeric >= 7 * filled;
}

} // namespace

bool pointInAnyTable(const std::vector<TableRect>& tables, double x, double y)
{
    return std::any_of(tables.begin(), tables.end(), [x, y](const TableRect& t) {
        return t.left <= x && x <= t.right && t.top <= y && y <= t.bottom;
    });
}

// The set stays the caller's and is held by reference, so it must outlive the builder.
XlsxSheetBuilder::XlsxSheetBuilder(std::string sheetName, std::set<std::string>& distinctTexts)
    : m_distinctTexts(distinctTexts)
{
    m_sheet.name = std::move(sheetName);
}

PdfXlsxCell XlsxSheetBuilder::classifiedCell(int row, int col, const std::string& text, bool bold, bool italic,
                                             CommaReading reading) const
{
    PdfXlsxCell cell;
    cell.row = row;
    cell.col = col;
    cell.text = text;
    cell.bold = bold;
    cell.italic = italic;
    CellValue value = classifyCellValue(text, reading);
    cell.kind = numberFormatSlot(value.kind);
    cell.value = value.value;
    cell.numberFormat = std::move(value.numberFormat);
    return cell;
}

void XlsxSheetBuilder::appendCell(const PdfXlsxCell& cell)
{
    if (cell.kind == CellValueKind::Text && !cell.text.empty())
        m_distinctTexts.insert(cell.text);
    m_sheet.cells.push_back(cell);
}

void XlsxSheetBuilder::addTable(const DetectedTable& table)
{
    const int top = m_nextRow;
    // A column 140 points wide becomes 20 units, one of 35 points is raised from 5 to 8. A later
    // table on the sheet overwrites the widths of the columns it shares.
    for (int c = 0; c < table.cols && c < int(table.colWidths.size()); ++c)
        m_sheet.columnWidths[c] =
            std::min(kMaxColumnWidth, std::max(kMinColumnWidth, table.colWidths[std::size_t(c)] / kPointsPerWidthUnit));

    std::vector<std::string> texts;
    texts.reserve(table.cells.size());
    for (const TableCell& source : table.cells)
        texts.push_back(source.text);
    // A table prints its figures in one convention: its commas read alike.
    const CommaReading reading = commaReadingOf(texts);
    // Cells wait here because appendCell stores copies: the header row has to turn bold before
    // they are appended.
    std::vector<PdfXlsxCell> cells;
    cells.reserve(table.cells.size());
    for (const TableCell& source : table.cells)
        cells.push_back(
            classifiedCell(top + source.row, source.col, source.text, source.bold, source.italic, reading));
    if (looksLikeHeaderRow(cells, top)) {
        for (PdfXlsxCell& cell : cells)
            cell.bold = cell.bold || cell.row == top;
    }
    for (const PdfXlsxCell& cell : cells)
        appendCell(cell);

    // A span below one would give a range whose corners are swapped, which
    // spreadsheet programs reject as a damaged file.
    for (const TableCell& source : table.cells) {
        const int rowSpan = std::max(1, source.rowSpan);
        const int colSpan = std::max(1, source.colSpan);
        if (rowSpan == 1 && colSpan == 1)
            continue;
        const int row = top + source.row;
        // The range ends at the last covered cell, hence the - 1: row 4, column 1 with rowSpan 2
        // and colSpan 3 gives "B5:D6".
        m_sheet.mergeRanges.push_back(cellReference(row, source.col) + ":"
                                      + cellReference(row + rowSpan - 1, source.col + colSpan - 1));
    }

    for (int r = 0; r < table.rows && r < int(table.rowHeights.size()); ++r)
        m_sheet.rowHeights[top + r] = std::max(kMinRowHeight, table.rowHeights[std::size_t(r)]);

    const PageArea area = textAreaOf(table);
    m_tableRects.push_back({area.x, area.y, area.x + area.width, area.y + area.height});
    // The extra 1 is the empty row after the table: three rows from row 0 leave row 3 blank and
    // continue at row 4.
    m_nextRow = top + std::max(table.rows, 0) + 1;
}

void XlsxSheetBuilder::addTextRow(const std::string& text, bool bold, bool italic)
{
    if (text.empty())
        return;
    // The text stands alone, so its commas are read from itself.
    appendCell(classifiedCell(m_nextRow, 0, text, bold, italic, commaReadingOf({text})));
    ++m_nextRow;
}

} // namespace Varnethert
