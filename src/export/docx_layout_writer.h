#pragma once

#include "conversion/page_progress_callback.h"
#include "pdf/pdf_handles.h"

#include <QString>

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace Varnethert {

struct ConvertOptions;

// Writes the pages options.firstPageIndex .. + pageCount - 1 as a Word
// document that keeps their layout: one section per page size, text in
// anchored text boxes (or flowed paragraphs where the page's text is too
// fragmented), the page's tables as Word tables and its pictures behind the
// text; a page that shows nothing of that becomes a picture of itself.
// `cancelled` ends the work early; what was written is still committed.
// Runs under the PDF lock held by the caller.
bool writeDocxLayout(FPDF_DOCUMENT document, int pageCount, const QString& outputPath, const ConvertOptions& options,
                     const PageProgressCallback& progress, const std::atomic<bool>& cancelled);

// A text box (x, y, width, height, points, top-down).
struct LayoutRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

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
