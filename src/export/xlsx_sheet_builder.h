#pragma once

#include "export/cell_value_classification.h"
#include "ooxml/spreadsheet_sheet.h"
#include "pdf/detected_table.h"

#include <set>
#include <string>
#include <vector>

namespace Varnethert {

// A table's rectangle on its page, top-down points.
struct TableRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// True when some rectangle holds the point, edges included.
bool pointInAnyTable(const std::vector<TableRect>& tables, double x, double y);

// Fills one worksheet from the top down: tables (each followed by an empty
// row), then one row per text in column A. Every cell's text is classified
// as a date, percentage or number shown in its printed form, the commas of
// a table read alike for all its figures; the texts of text cells are gathered in
// `distinctTexts` for the shared-string part.
class XlsxSheetBuilder {
public:
    XlsxSheetBuilder(std::string sheetName, std::set<std::string>& distinctTexts);

    // The table's grid from column A at the next free row: widths, heights,
    // cells and merges; a first row of words above a body of numbers turns
    // bold. Records the table's rectangle.
    void addTable(const DetectedTable& table);
    // One cell in column A of the next free row; empty texts are skipped.
    void addTextRow(const std::string& text, bool bold, bool italic);

    int nextRow() const { return m_nextRow; }
    const std::vector<TableRect>& tableRects() const { return m_tableRects; }
    const PdfXlsxSheet& sheet() const { return m_sheet; }

private:
    PdfXlsxCell classifiedCell(int row, int col, const std::string& text, bool bold, bool italic,
                               CommaReading reading) const;
    void appendCell(const PdfXlsxCell& cell);

    PdfXlsxSheet m_sheet;
    std::set<std::string>& m_distinctTexts;
    std::vector<TableRect> m_tableRects;
    int m_nextRow = 0;
};

} // namespace Varnethert
