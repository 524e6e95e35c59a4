/*
 * Picks out the recognised lines whose boxes no single text rectangle covers by more than half.
 */
#include "export/ocr_line_coverage.h"

#include <algorithm>

namespace Varnethert {

std::vector<std::size_t> linesOutsideRects(std::size_t lineCount, const std::vector<LayoutRect>& boxes,
                                           const std::vector<LayoutRect>& rects)
{
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < lineCount && i < boxes.size(); ++i) {
        const LayoutRect& box = boxes[i];
        // The floor keeps a box of zero size from causing a division by zero.
        const double area = std::max(box.width * box.height, 0.000001);
        const bool covered = std::any_of(rects.begin(), rects.end(), [&](const LayoutRect& r) {
            const double w = std::min(box.x + box.width, r.x + r.width) - std::max(box.x, r.x);
            const double h = std::min(box.y + box.height, r.y + r.height) - std::max(box.y, r.y);
            // A 100 x 10 box overlapped on 60 x 10 gives 0.6 and is covered; exactly 0.5 is kept.
            return w > 0 && h > 0 && w * h / area > 0.5;
        });
        if (!covered)
            kept.push_back(i);
    }
    return kept;
}

} // namespace Varnethert
