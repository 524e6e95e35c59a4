#pragma once

namespace Varnethert {

// The settings of one raster table search (values as page OCR passes them).
struct RasterTableParams {
    double dpi = 200;            // pixels per inch; 200 is used when 1 or less
    int minRunPx = 40;           // a dark run must span more than this
    int darkThreshold = 128;     // a pixel is dark below this luminance
    int maxGapPx = 2;            // light pixels tolerated inside a run
    int mergePosTolPx = 2;       // position difference of runs merged into one line
    int mergeOverlapTolPx = 8;   // gap along the line tolerated between merged runs
    int clusterTolPx = 3;        // line positions this close form one grid line
    int minRows = 2;
    int minCols = 2;
    int minBorderedCells = 2;    // cells with all four borders drawn
    double edgeCoverage = 0.8;   // share of a grid edge a line must cover
};

} // namespace Varnethert
