#pragma once

#include "pdf/text_run.h"

#include <vector>

namespace Varnethert {

// A positioned piece of page text: box in points, y measured down from the
// top of the page.
struct TextBlock {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::vector<TextRun> runs;
    // Writing direction of its text (text_direction.h): 1 reads upwards, 3
    // downwards; the box is the one on the page.
    int quarterTurns = 0;
};

// Top to bottom by the blocks' vertical centres; centres within half a point
// of each other count as one row, ordered left to right. Not a strict weak
// order, so the blocks are sorted with mergeSort.
bool readingOrderBefore(const TextBlock& a, const TextBlock& b);
void sortByReadingOrder(std::vector<TextBlock>& blocks);

} // namespace Varnethert
