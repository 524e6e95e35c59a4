/*
 * Puts page text blocks in reading order by handing a row-then-column comparison to mergeSort.
 */
#include "pdf/text_block.h"

#include "pdf/merge_sort.h"

#include <cmath>

namespace Varnethert {

bool readingOrderBefore(const TextBlock& a, const TextBlock& b)
{
    const double ca = a.y + a.height / 2;
    const double cb = b.y + b.height / 2;
    // Centres 10, 10.4 and 10.8 tie as neighbours, yet 10 still comes before 10.8.
    if (std::abs(ca - cb) > 0.5)
        return ca < cb;
    return a.x < b.x;
}

void sortByReadingOrder(std::vector<TextBlock>& blocks)
{
    mergeSort(blocks, readingOrderBefore);
}

} // namespace Varnethert
