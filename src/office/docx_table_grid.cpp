/*
 * Walks each row from left to right, adding up spans to find the grid column where a cell starts,
 * and folds vertical merges into the cell that began them. The placed cells point into the table,
 * so it must outlive them. gridColumnCount adds the same spans to find the widest row.
 */
#include "office/docx_table_grid.h"

#include <algorithm>
#include <map>

std::vector<DocxGridCell> placeTableCells(const DocxTable& table)
{
    std::vector<DocxGridCell> placed;
    // Indexes stay valid when placed grows, where pointers could dangle.
    std::map<int, size_t> openMerges; // grid column -> placed cell a continuation extends
    for (int r = 0; r < int(table.rows.size()); ++r) {
        int column = 0;
        for (const DocxTableCell& cell : table.rows.at(r).cells) {
            const int span = std::max(cell.gridSpan, 1);
            const auto open = openMerges.find(column);
            if (cell.verticalMerge == DocxVerticalMerge::Continue && open != openMerges.end()) {
                DocxGridCell& first = placed[open->second];
                // A merge begun in row 1 and continued in row 3 covers 3 - 1 + 1 = 3 rows.
                first.rowSpan = r - first.row + 1;
            } else {
                // A continuation with no merge open in its column is placed as a cell and opens
                // one.
                placed.push_back({&cell, r, column, 1, span});
                if (cell.verticalMerge == DocxVerticalMerge::None)
                    openMerges.erase(column);
                else
                    openMerges[column] = placed.size() - 1;
            }
            column += span;
        }
    }
    return placed;
}

int gridColumnCount(const DocxTable& table)
{
    int widest = 0;
    for (const DocxTableRow& row : table.rows) {
        int columns = 0;
        for (const DocxTableCell& cell : row.cells)
            columns += std::max(cell.gridSpan, 1);
        widest = std::max(widest, columns);
    }
    return widest;
}
