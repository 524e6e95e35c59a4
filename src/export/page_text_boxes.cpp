/*
 * Ordinary pages get their text boxes straight from layoutBlocksOutside; pages set glyph by glyph
 * get them from flowed paragraphs, dropping those whose middle lies in a table.
 */
#include "export/page_text_boxes.h"

#include "pdf/flow_text.h"
#include "pdf/pdf_page_model.h"
#include "pdf/text_outside_tables.h"

#include <algorithm>

namespace Varnethert {

namespace {

// Only the centre counts: a paragraph spanning 100 to 200 across and 40 to 60 down is tested at
// (150, 50), so one that merely touches a table's edge is kept.
bool centredInTable(const PlacedParagraph& paragraph, const std::vector<DetectedTable>& tables)
{
    const double x = (paragraph.left + paragraph.right) / 2;
    const double y = (paragraph.top + paragraph.bottom) / 2;
    return std::any_of(tables.begin(), tables.end(), [x, y](const DetectedTable& t) {
        return PageArea{t.x, t.y, t.width, t.height}.holds(x, y);
    });
}

} // namespace

std::vector<TextBlock> pageTextBoxes(const PdfPageModel& page, const std::vector<DetectedTable>& tables)
{
    if (!isFragmentedTextPage(page))
        return layoutBlocksOutside(page, tables);
    std::vector<TextBlock> blocks;
    for (PlacedParagraph& paragraph : extractPlacedParagraphs(page)) {
        if (paragraph.runs.empty() || centredInTable(paragraph, tables))
            continue;
        TextBlock block;
        block.x = paragraph.left;
        block.y = paragraph.top;
        block.width = paragraph.right - paragraph.left;
        block.height = paragraph.bottom - paragraph.top;
        block.runs = std::move(paragraph.runs);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

const char* textBoxDirection(const TextBlock& block)
{
    // A half turn (2) has no case of its own and is written as "horz".
    switch (block.quarterTurns) {
    case 1: return "vert270";
    case 3:
        return std::any_of(block.runs.begin(), block.runs.end(), [](const TextRun& r) { return r.eastAsian; })
                   ? "eaVert"
                   : "vert";
    default: return "horz";
    }
}

} // namespace Varnethert
