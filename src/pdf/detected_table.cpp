/*
 * Works on tables after detection: it picks the page area a table's text came from, completes a
 * grid that has gaps, and joins the results of two detection passes. The functions share no state;
 * fillGridHoles changes its table in place, while mergeTables returns a new list built on
 * overlapShareOf.
 */
#include "pdf/detected_table.h"

#include <algorithm>

namespace Varnethert {

PageArea textAreaOf(const DetectedTable& t)
{
    if (t.turnedTextWidth > 0 && t.turnedTextHeight > 0)
        return {t.turnedTextX, t.turnedTextY, t.turnedTextWidth, t.turnedTextHeight};
    return {t.x, t.y, t.width, t.height};
}

void fillGridHoles(DetectedTable& table)
{
    if (table.rows <= 0 || table.cols <= 0)
        return;
    const std::size_t rows = std::size_t(table.rows);
    const std::size_t cols = std::size_t(table.cols);
    std::vector<bool> covered(rows * cols, false);
    // The first cell of each row that spans just that row; a taller cell would give a hole the
    // height of several rows. The pointers lead into table.cells, so the holes are gathered apart
    // and inserted after the last use of a sample.
    std::vector<const TableCell*> rowSample(rows, nullptr);
    for (const TableCell& cell : table.cells) {
        // A span of 0 or less counts as 1, and positions outside the grid are passed over.
        for (int r = cell.row; r < cell.row + std::max(cell.rowSpan, 1); ++r)
            for (int c = cell.col; c < cell.col + std::max(cell.colSpan, 1); ++c)
                if (r >= 0 && c >= 0 && std::size_t(r) < rows && std::size_t(c) < cols)
                    covered[std::size_t(r) * cols + std::size_t(c)] = true;
        if (cell.row >= 0 && std::size_t(cell.row) < rows && std::max(cell.rowSpan, 1) == 1 && !rowSample[std::size_t(cell.row)])
            rowSample[std::size_t(cell.row)] = &cell;
    }
    std::vector<TableCell> holes;
    double rowTop = table.y;
    for (std::size_t r = 0; r < rows; ++r) {
        const double rowHeight = r < table.rowHeights.size() ? table.rowHeights[r] : 0;
        double x = table.x;
        for (std::size_t c = 0; c < cols; ++c) {
            const double width = c < table.colWidths.size() ? table.colWidths[c] : 0;
            if (!covered[r * cols + c]) {
                TableCell cell;
                cell.row = int(r);
                cell.col = int(c);
                cell.x = x;
                cell.width = width;
                cell.y = rowSample[r] ? rowSample[r]->y : rowTop;
                cell.height = rowSample[r] ? rowSample[r]->height : rowHeight;
                holes.push_back(cell);
            }
            // Moves on past covered positions too, so that a hole after a merged cell still starts
            // at its own column's left edge.
            x += width;
        }
        rowTop += rowHeight;
    }
    if (holes.empty())
        return;
    table.cells.insert(table.cells.end(), holes.begin(), holes.end());
    std::stable_sort(table.cells.begin(), table.cells.end(), [](const TableCell& a, const TableCell& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
}

double overlapShareOf(const DetectedTable& c, const DetectedTable& t)
{
    const double overlapX = std::min(c.x + c.width, t.x + t.width) - std::max(c.x, t.x);
    const double overlapY = std::min(c.y + c.height, t.y + t.height) - std::max(c.y, t.y);
    if (overlapX <= 0 || overlapY <= 0)
        return 0;
    // A 100 x 20 candidate overlapped on 50 x 20 gives 1000 / 2000 = 0.5. The floor of 1 avoids a
    // division by zero for a candidate without area.
    return overlapX * overlapY / std::max(c.width * c.height, 1.0);
}

std::vector<DetectedTable> mergeTables(const std::vector<DetectedTable>& existing,
                                       const std::vector<DetectedTable>& candidates, double threshold)
{
    std::vector<DetectedTable> result = existing;
    for (const DetectedTable& candidate : candidates) {
        const bool covered = std::any_of(existing.begin(), existing.end(), [&](const DetectedTable& t) {
            // A share equal to the threshold still lets the candidate in.
            return overlapShareOf(candidate, t) > threshold;
        });
        if (!covered)
            result.push_back(candidate);
    }
    return result;
}

} // namespace Varnethert
