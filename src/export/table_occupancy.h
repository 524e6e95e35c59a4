#pragma once

#include "pdf/detected_table.h"

#include <vector>

namespace Varnethert {

// Which cell covers each position of a table's grid: max(rows, 1) x
// max(cols, 1) entries in row-major order, each the index in `cells` of the
// last cell that covers the position, or -1 where no cell does. Spans that
// run past the grid are cut at its edge.
std::vector<int> tableOccupancy(const DetectedTable& table);

} // namespace Varnethert
