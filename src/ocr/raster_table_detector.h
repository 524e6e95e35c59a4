#pragma once

#include "ocr/raster_table_params.h"
#include "pdf/detected_table.h"

#include <vector>

namespace Varnethert {

// A straight stretch of dark pixels: for a horizontal run its row and first
// and last column, for a vertical run its column and first and last row.
struct RasterRun {
    int position = 0;
    int first = 0;
    int last = 0;
};

// Runs merged into one ruling; position may fall between pixel rows.
struct RasterLine {
    double position = 0;
    int start = 0;
    int end = 0;
};

// The ruled tables that a page image shows in dark pixels (BGRA, rows top
// down, `stride` bytes apart), in points with a top-down y, `hasBorders` set
// and empty cell texts, top first. Each table is one group of rulings that
// meet, with inner rulings that cross: a page frame, a box around the page
// or rules between paragraphs are no table, and separately ruled tables
// stay separate.
std::vector<DetectedTable> detectRasterTables(const unsigned char* pixels, int width, int height, int stride,
                                              const RasterTableParams& params);

// Joins runs at nearly the same position that overlap or nearly touch.
std::vector<RasterLine> mergeRasterRuns(std::vector<RasterRun> runs, int posTol, int overlapTol);

// The means of the clusters of positions that lie within `tol` above the
// first of their cluster, ascending.
std::vector<double> clusterPositions(std::vector<double> positions, int tol);

} // namespace Varnethert
