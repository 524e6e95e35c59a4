/*
 * Flattens a table's cells and their spans into one index per grid position, so that a writer can
 * look up a position directly.
 */
#include "export/table_occupancy.h"

#include <algorithm>
#include <cstddef>

namespace Varnethert {

std::vector<int> tableOccupancy(const DetectedTable& table)
{
    const int rows = std::max(table.rows, 1);
    const int cols = std::max(table.cols, 1);
    std::vector<int> grid(std::size_t(rows) * std::size_t(cols), -1);
    for (std::size_t i = 0; i < table.cells.size(); ++i) {
        const TableCell& cell = table.cells[i];
        // A span below 1 counts as 1. With 3 rows, a cell at row 1 with rowSpan 3 marks rows 1 and
        // 2.
        for (int j = 0; j < std::max(cell.rowSpan, 1) && cell.row + j < rows; ++j)
            for (int k = 0; k < std::max(cell.colSpan, 1) && cell.col + k < cols; ++k) {
                const int r = cell.row + j;
                const int c = cell.col + k;
                if (r >= 0 && c >= 0)
                    grid[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = int(i);
            }
    }
    return grid;
}

} // namespace Varnethert
