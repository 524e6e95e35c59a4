#pragma once

#include <string>
#include <vector>

namespace Varnethert {

// One cell of a page table. Positions are top-down: x from the left page
// edge, y measured down from the top page edge, in points.
struct TableCell {
    int row = 0; // grid position of the cell's top-left grid cell
    int col = 0;
    int rowSpan = 1;
    int colSpan = 1;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::string text;     // UTF-8
    std::string fontName; // font of the cell's first character
    int fontSize = 21;    // half-points
    bool bold = false;
    bool italic = false;
    int quarterTurns = 0; // writing direction of its text (text_direction.h)
};

// One table of one page. A grid position that lies under a merged cell has no
// entry in `cells`, so a table with merged cells has fewer than rows x cols.
struct DetectedTable {
    double x = 0; // top-left corner, top-down y
    double y = 0;
    double width = 0;
    double height = 0;
    int rows = 0;
    int cols = 0;
    std::vector<double> rowHeights; // top row first
    std::vector<double> colWidths;  // left column first
    std::vector<TableCell> cells;   // row-major
    bool hasBorders = false;        // ruled or raster table; false when found by text alignment
    // A table read from text turned on the page stands upright at the corner
    // of the page area that text covers (top-down), which is kept here; the
    // text outside tables leaves it out. Zero size for other tables.
    double turnedTextX = 0;
    double turnedTextY = 0;
    double turnedTextWidth = 0;
    double turnedTextHeight = 0;
};

// The page area whose text a table's cells hold (top-down): the table's own
// rectangle, or for a table read from turned text the area of that text.
// Text inside it is written in the table, not beside it.
struct PageArea {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool holds(double px, double py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
};
PageArea textAreaOf(const DetectedTable& table);

// Gives every grid position that no cell covers an empty cell, placed by the
// column widths and by the other cells of its row (or the row heights), and
// keeps the cells in row-major order: writers list a row's cells one after
// another, and a gap would shift the cells after it into the wrong columns.
void fillGridHoles(DetectedTable& table);

// Overlap of candidate c by table t as a share of c's own area (at least 1).
double overlapShareOf(const DetectedTable& c, const DetectedTable& t);

// `existing` followed by every candidate that no table of `existing` overlaps
// by more than `threshold` of the candidate's area. Candidates are not
// compared with each other.
std::vector<DetectedTable> mergeTables(const std::vector<DetectedTable>& existing,
                                       const std::vector<DetectedTable>& candidates, double threshold);

} // namespace Varnethert
