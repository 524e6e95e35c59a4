#pragma once

#include "pdf/detected_table.h"
#include "pdf/piece_line.h"

#include <vector>

namespace Varnethert {

// Tables of figures set without a grid, as statistical tables are: a label
// column on the left (indented for a hierarchy, often with leader dots),
// figures in columns aligned on their right edges or decimal points, and a
// header of one to three lines whose upper line may span groups of columns.
// Columns come from the gaps no body line's figures cross, rows from the
// lines. Captions, notes and running text around a table are not rows of it.
class FigureTableFinder {
public:
    // `lines` top to bottom, page space (y up); tables top-down, top first.
    static std::vector<DetectedTable> find(const std::vector<PieceLine>& lines, double pageHeight);
};

} // namespace Varnethert
