#pragma once

#include "office/docx_document.h"

#include <vector>

// A cell of a Word table placed on the table's grid. A vertically merged
// area is one placed cell: its first cell, with the rows it covers.
struct DocxGridCell {
    const DocxTableCell* cell = nullptr;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int colSpan = 1;
};

// The placed cells in row order, then column order.
std::vector<DocxGridCell> placeTableCells(const DocxTable& table);

// Columns of the widest row, counting the grid columns each cell spans.
int gridColumnCount(const DocxTable& table);
