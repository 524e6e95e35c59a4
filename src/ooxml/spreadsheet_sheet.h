#pragma once

#include <map>
#include <string>
#include <vector>

// The kind of a cell's value; its number is also the cell's number-format
// slot in the generated styles part.
namespace CellValueKind {
enum : int { Text = 0, Date = 1, Percent = 2, Integer = 3, Decimal = 4 };
}

// One cell of a generated worksheet.
struct PdfXlsxCell {
    int row = 0; // zero-based
    int col = 0; // zero-based
    std::string text; // UTF-8
    bool bold = false;
    bool italic = false;
    int kind = CellValueKind::Text;
    double value = 0; // used when kind is not Text
    std::string numberFormat; // format code of a number; empty: the kind's own
};

// One generated worksheet.
struct PdfXlsxSheet {
    std::string name;
    std::vector<PdfXlsxCell> cells; // in the order they were added
    std::map<int, double> columnWidths; // zero-based column -> width in character units
    std::map<int, double> rowHeights;   // zero-based row -> height in points
    std::vector<std::string> mergeRanges; // "A1:B2": top-left, then bottom-right
};
