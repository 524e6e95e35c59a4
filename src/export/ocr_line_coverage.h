#pragma once

#include <cstddef>
#include <vector>

namespace Varnethert {

// A rectangle on a page (x, y, width, height, points, top-down).
struct LayoutRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The boxes of things placed on a page by x, y, width and height (text
// blocks, pictures), in their order.
template <typename Placed>
std::vector<LayoutRect> rectsOf(const std::vector<Placed>& placed)
{
    std::vector<LayoutRect> rects;
    rects.reserve(placed.size());
    for (const Placed& p : placed)
        rects.push_back({p.x, p.y, p.width, p.height});
    return rects;
}

// The indices of the lines (line i has box i) that no rectangle covers by
// more than half of the line's box; lines without a box are dropped. Each
// rectangle is judged alone, overlaps are not added up.
std::vector<std::size_t> linesOutsideRects(std::size_t lineCount, const std::vector<LayoutRect>& boxes,
                                           const std::vector<LayoutRect>& rects);

// The recognised lines that the page's own text does not already cover, in
// their order.
template <typename Line>
std::vector<Line> filterOverlappingOcrLines(const std::vector<Line>& lines, const std::vector<LayoutRect>& boxes,
                                            const std::vector<LayoutRect>& rects)
{
    std::vector<Line> kept;
    for (std::size_t i : linesOutsideRects(lines.size(), boxes, rects))
        kept.push_back(lines[i]);
    return kept;
}

} // namespace Varnethert
