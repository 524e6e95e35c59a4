#pragma once

#include "pdf/line_segment.h"

#include <vector>

namespace Varnethert {

// Splits a page's rulings into connected sets: a horizontal and a vertical
// ruling are connected when they cross or stop short of each other by at most
// 3 x tolerance; two parallel rulings on one line (mid coordinates less than
// 2 x tolerance apart) when the gap between them is at most 5 x tolerance.
// Connection is transitive, so every separately ruled table of a page is one
// set. Rulings that are neither horizontal nor vertical are dropped. The sets
// are ordered by their first ruling, and each keeps its rulings in the order
// given, so a page whose rulings all touch gives one set equal to the input.
std::vector<std::vector<LineSegment>> connectedRulingSets(const std::vector<LineSegment>& rulings, double tolerance);

} // namespace Varnethert
